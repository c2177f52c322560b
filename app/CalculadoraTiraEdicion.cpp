// Clicks and double clicks on the tapes, and the annotation strip: the
// handlers read the line, ask for the new value and apply what the tape
// library computes.

#include "Calculadora.h"
#include "ArchivoTira.h"
#include "EdicionTira.h"
#include "Entrada.h"
#include "Interfaz.h"
#include "MDatos.h"
#include "PanelAnota.h"
#include "PilaTiras.h"
#include "TiraLista.h"
#include "TragarCaracteres.h"

#include <QApplication>
#include <cmath>

using Tira::TipoTira;

// Each of the three tape views gets the same TragarCaracteres filter, a single object owned by the
// window. A single click is wired on all three tapes, but a double click only on the calculator
// and dates tapes, so time tape lines cannot be edited this way. The annotation panel's four
// signals cover sending the note, leaving it, and focus entering and leaving the field.
void TFormCalculadora::ConectarTiras()
{
    auto *tragar = new TragarCaracteres(this);
    for (QListView *t : {Papel, Papel1, Papel2})
        t->installEventFilter(tragar);
    connect(Papel, &QListView::clicked, this, &TFormCalculadora::PapelClick);
    connect(Papel1, &QListView::clicked, this, &TFormCalculadora::Papel1Click);
    connect(Papel2, &QListView::clicked, this, &TFormCalculadora::Papel2Click);
    connect(Papel, &QListView::doubleClicked, this, &TFormCalculadora::PapelDblClick);
    connect(Papel1, &QListView::doubleClicked, this, &TFormCalculadora::Papel1DblClick);
    auto *panel = static_cast<TPanelAnota *>(PanelAnota);
    connect(panel, &TPanelAnota::AnotacionPedida, this, &TFormCalculadora::BotAnotaClick);
    connect(panel, &TPanelAnota::Abandonada, this, &TFormCalculadora::ReponerFoco);
    connect(panel, &TPanelAnota::Entrada, this, &TFormCalculadora::EditAnotaEnter);
    connect(panel, &TPanelAnota::Salida, this, &TFormCalculadora::EditAnotaExit);
    connect(PanelConfiguracion->HabAnota, &QCheckBox::clicked, this, &TFormCalculadora::HabAnotaClick);
}

QListView *TFormCalculadora::VistaDeTira(TipoTira tira) const { return pilaTiras_->Vista(tira); }

// Returns null for modes that have no tape, because TiraDelModo gives an empty optional for them;
// callers must check before using the view.
QListView *TFormCalculadora::TiraDeModo(Modo modo) const
{
    const auto tira = TiraDelModo(modo);
    return tira ? VistaDeTira(*tira) : nullptr;
}

void TFormCalculadora::PapelClick() { TomarDeTira(TipoTira::Calculadora); }
void TFormCalculadora::Papel1Click() { TomarDeTira(TipoTira::Fechas); }
void TFormCalculadora::Papel2Click() { TomarDeTira(TipoTira::Tiempo); }

// With no current item the row is -1 and nothing is taken. TextoDeClic can also refuse a line and
// return nullopt. In both cases focus still goes back to the calculator.
void TFormCalculadora::TomarDeTira(TipoTira tipo)
{
    const int fila = VistaDeTira(tipo)->currentIndex().row();
    const Tira::ModeloTira &m = Tiras.Modelo(tipo);
    if (const auto t = fila >= 0 ? Tira::TextoDeClic(tipo, m.Texto(fila), m.EsAnotacion(fila)) : std::nullopt)
        Maq.TomarDeLaTira(tipo, *t);
    ReponerFoco();
}

// Returns nullopt, without opening any dialog, when no row is selected or when TextoSumando does
// not treat the line as an addend. Otherwise the entry dialog opens pre-filled with the old text,
// in mode "modsum" for the calculator or "modsum1" for dates. The inner block destroys the dialog
// before the machine edits the tape. Its Resultado is passed on as it is; EditarSumando decides
// what an empty or rejected value does.
std::optional<Tira::Edicion> TFormCalculadora::EditarSumandoDe(TipoTira tipo)
{
    const int i = VistaDeTira(tipo)->currentIndex().row();
    const Tira::ModeloTira &m = Tiras.Modelo(tipo);
    const auto anterior = i >= 0 ? Tira::TextoSumando(tipo, m.Texto(i), m.EsAnotacion(i)) : std::nullopt;
    if (!anterior)
        return std::nullopt;
    QString nuevo;
    {
        TFormEntrada f(ui_, this);
        f.setWindowTitle(QStringLiteral("Introduzca el nuevo valor"));
        f.Modo = tipo == TipoTira::Calculadora ? QStringLiteral("modsum") : QStringLiteral("modsum1");
        f.Edit3->setText(*anterior);
        ui_.Modal(f);
        nuevo = f.Resultado;
    }
    return Maq.EditarSumando(Tiras, tipo, i, nuevo);
}

// The result of the edit is not needed here; the machine has already applied it to the tape.
void TFormCalculadora::PapelDblClick()
{
    EditarSumandoDe(TipoTira::Calculadora);
    ReponerFoco();
}

void TFormCalculadora::Papel1DblClick()
{
    EditarSumandoDe(TipoTira::Fechas);
    ReponerFoco();
}

// The note goes to the tape of the current mode. In modes without a tape it returns early and
// leaves the typed text in the field.
void TFormCalculadora::BotAnotaClick()
{
    QListView *tira = TiraDeModo(ModoActual());
    if (!tira)
        return;
    const QString texto = EditAnota->text();
    const QString fuera = Tira::CaracteresFuera1252(texto);
    if (!fuera.isEmpty()) {
        // Kept in the field for the user to change: the tape files and the
        // rest of the program hold only what code page 1252 holds.
        SuperioresBajados guarda(ui_);
        ui_.Aviso(QStringLiteral("La anotación no se ha pasado a la tira: los caracteres %1 no se pueden guardar "
                                 "en los archivos de tira de papel. Cámbielos por otros.")
                      .arg(fuera));
        return;
    }
    // TiraDelModo must have a value here, because the early return above handled the mode with no
    // tape.
    Tiras.Anotar(*TiraDelModo(ModoActual()), texto);
    Tira::MostrarUltimas(tira);
    ReponerFoco();
    EditAnota->clear();
    // Runs pending non-input events now, such as the repaint of the scrolled tape. Keys and clicks
    // wait until the handler returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// KeyPreview stays cleared while the annotation field has focus; EditAnotaExit sets it again.
void TFormCalculadora::EditAnotaEnter() { KeyPreview = false; }

void TFormCalculadora::EditAnotaExit()
{
    KeyPreview = true;
    // The keys go back to the calculator, unless the user clicked into another field.
    if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        ReponerFoco();
}

// Reads the stored setting, not the checkbox state. The panel shows only when notes are enabled
// and the current mode has a tape. When the panel is hidden, the tapes get 20 more pixels, going
// from 212 to 232.
void TFormCalculadora::HabAnotaClick()
{
    const bool habilitadas = md_.Campos.HabAnota;
    PanelAnota->setVisible(habilitadas && TiraDelModo(ModoActual()));
    for (QListView *t : {Papel, Papel1, Papel2})
        t->setMinimumHeight(habilitadas ? 212 : 232);
}
