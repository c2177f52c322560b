// The five modes and what each one shows.

#include "Calculadora.h"
#include "EtiquetaPulsable.h"
#include "Formato.h"
#include "MDatos.h"
#include "PanelDigitos.h"
#include "Secundaria.h"
#include "Varios.h"

#include <QGroupBox>
#include <QCoreApplication>
#include <QLayout>

using namespace Funcion;

namespace {

void Pintar(QToolButton *b, const QString &texto, const QColor &color)
{
    b->setText(texto);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, color);
    b->setPalette(p);
}

void Mostrar(const QList<QWidget *> &piezas, bool visibles)
{
    for (QWidget *w : piezas)
        w->setVisible(visibles);
}

} // namespace

void TFormCalculadora::TTipoChange()
{
    ModoActual = TTipo->value();
    static const int contextos[] = {1002, 2002, 3002, 4002, 5002};
    switch (ModoActual) {
    case 0: BotonesCalculadora(); break;
    case 1: BotonesFechas(); break;
    case 2: BotonesTiempo(); break;
    case 3: BotonesDigitos(); break;
    default: BotonesConfiguracion(); break;
    }
    HelpContext = contextos[qBound(0, ModoActual, 4)];
    NombrarTeclasDelModo();
    Memoria.Rango(ModoActual);
    TMemoriasChange();
    AjustarTamano();
    ReponerFoco();
    emit ModoCambiado(ModoActual);
}

// The window only grows: once a mode has needed some room, every mode keeps
// it, so switching modes never makes the window jump. The two page modes
// stretch to the window and ask only for their minimum, so that the wide
// "Varios" page does not widen the calculator.
void TFormCalculadora::AjustarTamano()
{
    // The panels just shown or hidden have their layouts' requests pending,
    // and a panel that settles posts the window's own request only after the
    // pass that settled it. Passes go on until the window's layout has nothing
    // left to redo, lest the size be read from the columns' figures of the
    // mode just left.
    QLayout *raiz = layout();
    raiz->invalidate();
    for (int pasada = 0; pasada < 8; ++pasada) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (!raiz->activate())
            break;
    }
    const QSize necesita = ModoActual >= 3 ? raiz->totalMinimumSize() : raiz->totalSizeHint();
    tamanoVentana_ = tamanoVentana_.expandedTo(necesita);
    setFixedSize(tamanoVentana_);
}

void TFormCalculadora::ColorearModos(int modo)
{
    EtiquetaPulsable *etiquetas[] = {LModo0, LModo1, LModo2, LModo3, LModo4};
    for (int i = 0; i < 5; ++i) {
        QPalette p = etiquetas[i]->palette();
        p.setColor(QPalette::Window, palette().color(i == modo ? QPalette::ToolTipBase : QPalette::Button));
        p.setColor(QPalette::WindowText, palette().color(i == modo ? QPalette::ToolTipText : QPalette::ButtonText));
        etiquetas[i]->setPalette(p);
    }
    QPalette luz = EditPtas->palette();
    luz.setColor(QPalette::Base, palette().color(QPalette::Light));
    EditPtas->setPalette(luz);
}

void TFormCalculadora::MostrarDisplay(QLabel *visible)
{
    for (QLabel *l : {TextoPantalla, static_cast<QLabel *>(TextoPantalla1), TextoPantalla2})
        l->setVisible(l == visible);
}

void TFormCalculadora::MostrarTira(QListWidget *visible)
{
    for (QListWidget *t : {Papel, Papel1, Papel2})
        t->setVisible(t == visible);
}

void TFormCalculadora::AjustarPtasVisibles(bool calculadora)
{
    PanelPtas->setVisible(calculadora);
    CKPtas->setVisible(calculadora);
    LPtas->setVisible(calculadora);
    EditPtas->setVisible(false);
    PorcenAcum->setVisible(calculadora);
}

void TFormCalculadora::BotonesCalculadora()
{
    ColorearModos(0);
    Pintar(BPOR, QStringLiteral("x"), QColor(0, 0, 128));
    BPOR->setEnabled(true);
    BMENOS->setEnabled(true);
    BDIV->setEnabled(true);
    BPORCENT->setText(QStringLiteral("%"));
    BPORCENT->setEnabled(true);
    BSIGNO->setEnabled(true);
    BIGUAL->setEnabled(true);
    BotPegPorta->setEnabled(true);
    Fecha->hide();
    BExpresion->show();
    MostrarDisplay(TextoPantalla);
    MostrarTira(Papel);
    Label7->show();
    Label8->show();
    Calculo.MostrarContadores();
    const bool estabaPtas = CKPtas->isChecked();
    CKPtas->setChecked(false);
    if (estabaPtas)
        CKPtasClick();
    AjustarPtasVisibles(true);
    PanelDecimales->show();
    PanelMemorias->show();
    GroupDias->hide();
    PanelCoef->hide();
    PanelTiempo->hide();
    MarcoDigitos->hide();
    PanelConfiguracion->hide();
    Mostrar(PiezasCalculo, true);
    HabAnotaClick();
    const bool copiar = BotPPP->isChecked();
    BotCopPPNum->setVisible(copiar);
    BotCopPPNumLetras->setVisible(copiar);
    BotCopPPPesetas->setVisible(copiar);
}

void TFormCalculadora::BotonesFechas()
{
    ColorearModos(1);
    Pintar(BPOR, QStringLiteral("*"), Qt::red);
    BPOR->setEnabled(true);
    BMENOS->setEnabled(true);
    BDIV->setEnabled(true);
    BPORCENT->setEnabled(false);
    BSIGNO->setEnabled(true);
    BIGUAL->setEnabled(false);
    BotPegPorta->setEnabled(false);
    Fecha->show();
    BExpresion->hide();
    MostrarDisplay(TextoPantalla1);
    VerPantalla1();
    MostrarTira(Papel1);
    Label7->show();
    Label8->show();
    LSumandos->setText(QString::number(Fechas.Valores().sumandos));
    LRe1->setText(FormatearNumero(Fechas.Valores().suma, QStringLiteral("#,##0")));
    AjustarPtasVisibles(false);
    PanelDecimales->hide();
    PanelMemorias->show();
    GroupDias->show();
    PanelCoef->show();
    PanelTiempo->hide();
    MarcoDigitos->hide();
    PanelConfiguracion->hide();
    Mostrar(PiezasCalculo, true);
    if (md_.CalendarioAbierto) {
        Habiles->setEnabled(true);
        Habiles->setChecked(md_.Campos.DiasHab);
    } else {
        Habiles->setEnabled(false);
        Habiles->setChecked(false);
    }
    HabAnotaClick();
    BotCopPPNum->hide();
    BotCopPPNumLetras->hide();
    BotCopPPPesetas->hide();
}

void TFormCalculadora::BotonesTiempo()
{
    ColorearModos(2);
    Pintar(BPOR, QStringLiteral("*"), Qt::red);
    BPOR->setEnabled(true);
    BMENOS->setEnabled(false);
    BDIV->setEnabled(false);
    BPORCENT->setText(QStringLiteral(":"));
    BPORCENT->setEnabled(true);
    BSIGNO->setEnabled(false);
    BIGUAL->setEnabled(false);
    BotPegPorta->setEnabled(false);
    Fecha->hide();
    BExpresion->hide();
    MostrarDisplay(TextoPantalla2);
    MostrarTira(Papel2);
    Label7->show();
    Label8->show();
    LSumandos->clear();
    LRe1->clear();
    AjustarPtasVisibles(false);
    PanelDecimales->hide();
    PanelMemorias->hide();
    GroupDias->hide();
    PanelCoef->hide();
    PanelTiempo->show();
    MarcoDigitos->hide();
    PanelConfiguracion->hide();
    Mostrar(PiezasCalculo, true);
    HabAnotaClick();
    BotCopPPNum->hide();
    BotCopPPNumLetras->hide();
    BotCopPPPesetas->hide();
    Horas.PonerEntrada(QString());
}

// The two panel modes share everything but their panel and title; the
// window's key preview is off while they are set up.
void TFormCalculadora::ConTeclasApagadas(void (TFormCalculadora::*paso)())
{
    KeyPreview = false;
    BPOR->setEnabled(false);
    BDIV->setEnabled(false);
    BSIGNO->setEnabled(false);
    Fecha->hide();
    BExpresion->hide();
    MostrarDisplay(TextoPantalla2);
    MostrarTira(nullptr);
    Label7->hide();
    Label8->hide();
    LSumandos->clear();
    LRe1->clear();
    AjustarPtasVisibles(false);
    PanelDecimales->hide();
    PanelMemorias->hide();
    GroupDias->hide();
    PanelCoef->hide();
    PanelTiempo->hide();
    PanelAnota->hide();
    BotCopPPNum->hide();
    BotCopPPNumLetras->hide();
    BotCopPPPesetas->hide();
    // The page covers the keypad, display, tapes and tools: hidden, they are
    // neither read out nor reached by Tab or by a click meant for the page.
    Mostrar(PiezasCalculo, false);
    (this->*paso)();
    KeyPreview = true;
}

void TFormCalculadora::BotonesDigitos()
{
    ConTeclasApagadas(&TFormCalculadora::PasoDigitos);
}

void TFormCalculadora::PasoDigitos()
{
    ColorearModos(3);
    BPORCENT->setText(QStringLiteral("%"));
    BPORCENT->setEnabled(false);
    TextoPantalla2->setText(QStringLiteral("Varios"));
    PanelConfiguracion->hide();
    // Built while its place is still hidden, so that it shows with it.
    PanelDigitos->VaciarPorcentajes();
    MarcoDigitos->show();
    MarcoDigitos->raise();
}

void TFormCalculadora::BotonesConfiguracion()
{
    ConTeclasApagadas(&TFormCalculadora::PasoConfiguracion);
}

void TFormCalculadora::PasoConfiguracion()
{
    ColorearModos(4);
    BPORCENT->setText(QStringLiteral(":"));
    BPORCENT->setEnabled(true);
    TextoPantalla2->setText(QStringLiteral("Configuración"));
    MarcoDigitos->hide();
    PanelConfiguracion->show();
    PanelConfiguracion->raise();
    LSinCalendario->setVisible(!md_.CalendarioAbierto);
}

void TFormCalculadora::AbrirPrestamos() { AbrirSecundaria<TFormVarios>(*this, ui_, ui_); }
