// Clicks and double clicks on the tapes, and the annotation strip: the
// handlers read the line, ask for the new value and apply what the tape
// library computes.

#include "Calculadora.h"
#include "ArchivoTira.h"
#include "EdicionTira.h"
#include "Entrada.h"
#include "Interfaz.h"
#include "PanelAnota.h"
#include "TiraLista.h"
#include "TragarCaracteres.h"

#include <QApplication>
#include <cmath>

using Tira::TipoTira;

void TFormCalculadora::ConectarTiras()
{
    auto *tragar = new TragarCaracteres(this);
    for (QListWidget *t : {Papel, Papel1, Papel2})
        t->installEventFilter(tragar);
    connect(Papel, &QListWidget::itemClicked, this, &TFormCalculadora::PapelClick);
    connect(Papel1, &QListWidget::itemClicked, this, &TFormCalculadora::Papel1Click);
    connect(Papel2, &QListWidget::itemClicked, this, &TFormCalculadora::Papel2Click);
    connect(Papel, &QListWidget::itemDoubleClicked, this, &TFormCalculadora::PapelDblClick);
    connect(Papel1, &QListWidget::itemDoubleClicked, this, &TFormCalculadora::Papel1DblClick);
    auto *panel = static_cast<TPanelAnota *>(PanelAnota);
    connect(panel, &TPanelAnota::AnotacionPedida, this, &TFormCalculadora::BotAnotaClick);
    connect(panel, &TPanelAnota::Abandonada, this, &TFormCalculadora::ReponerFoco);
    connect(panel, &TPanelAnota::Entrada, this, &TFormCalculadora::EditAnotaEnter);
    connect(panel, &TPanelAnota::Salida, this, &TFormCalculadora::EditAnotaExit);
    connect(PanelConfiguracion->HabAnota, &QCheckBox::clicked, this, &TFormCalculadora::HabAnotaClick);
    connect(BotGuardarPP, &QToolButton::clicked, this, &TFormCalculadora::BotGuardarPPClick);
    connect(BotAbrirPP, &QToolButton::clicked, this, &TFormCalculadora::BotAbrirPPClick);
    connect(BotExportar, &QToolButton::clicked, this, &TFormCalculadora::BotExportarClick);
    connect(BotImprimir, &QToolButton::clicked, this, &TFormCalculadora::BotImprimirClick);
}

QListWidget *TFormCalculadora::TiraDeModo(int modo) const
{
    switch (modo) {
    case 0: return Papel;
    case 1: return Papel1;
    case 2: return Papel2;
    default: return nullptr;
    }
}

void TFormCalculadora::PapelClick() { TomarDeTira(TipoTira::Calculadora); }
void TFormCalculadora::Papel1Click() { TomarDeTira(TipoTira::Fechas); }
void TFormCalculadora::Papel2Click() { TomarDeTira(TipoTira::Tiempo); }

void TFormCalculadora::TomarDeTira(TipoTira tipo)
{
    const QListWidgetItem *item = Tiras.De(tipo)->currentItem();
    if (const auto t = item ? Tira::TextoDeClic(tipo, item->text(), Tira::EsAnotacion(item)) : std::nullopt)
        Maq.TomarDeLaTira(tipo, *t);
    ReponerFoco();
}

std::optional<Tira::Edicion> TFormCalculadora::EditarSumandoDe(QListWidget *tira, TipoTira tipo)
{
    const int i = tira->currentRow();
    const QListWidgetItem *item = tira->currentItem();
    const auto anterior = item ? Tira::TextoSumando(tipo, item->text(), Tira::EsAnotacion(item)) : std::nullopt;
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
    auto e = Tira::EditarSumando(tipo, Tira::LineasDe(tira), Tira::AnotacionesDe(tira), i, nuevo,
                                 Maq.Calculo.AjustesEdicion());
    if (e)
        Tiras.Cambiar(tipo, e->cambios);
    return e;
}

void TFormCalculadora::PapelDblClick()
{
    const auto e = EditarSumandoDe(Papel, TipoTira::Calculadora);
    if (e) {
        Maq.Calculo.Corregir(e->entrada, e->contadoresVivos, e->sumandos, e->suma, e->cerrada);
    }
    ReponerFoco();
}

void TFormCalculadora::Papel1DblClick()
{
    const auto e = EditarSumandoDe(Papel1, TipoTira::Fechas);
    if (e) {
        Maq.Fechas.Corregir(e->entrada, e->contadoresVivos, e->sumandos, e->suma);
    }
    ReponerFoco();
}

void TFormCalculadora::BotAnotaClick()
{
    QListWidget *tira = TiraDeModo(Numero(ModoActual()));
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
    Tiras.Anotar(*TiraDelModo(ModoActual()), texto);
    Tira::MostrarUltimas(tira);
    ReponerFoco();
    EditAnota->clear();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormCalculadora::EditAnotaEnter() { KeyPreview = false; }

void TFormCalculadora::EditAnotaExit()
{
    KeyPreview = true;
    // The keys go back to the calculator, unless the user clicked into another field.
    if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        ReponerFoco();
}

void TFormCalculadora::HabAnotaClick()
{
    const bool habilitadas = PanelConfiguracion->HabAnota->isChecked();
    PanelAnota->setVisible(habilitadas && TiraDelModo(ModoActual()));
    for (QListWidget *t : {Papel, Papel1, Papel2})
        t->setMinimumHeight(habilitadas ? 212 : 232);
}
