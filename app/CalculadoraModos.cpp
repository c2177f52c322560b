// The five modes and what each one shows.

#include "Calculadora.h"
#include "ColoresFijos.h"
#include "EtiquetaPulsable.h"
#include "MDatos.h"
#include "PanelDigitos.h"
#include "Secundaria.h"
#include "Varios.h"

#include <QCoreApplication>
#include <QLayout>


namespace {

void Mostrar(const QList<QWidget *> &piezas, bool visibles)
{
    for (QWidget *w : piezas)
        w->setVisible(visibles);
}

} // namespace

void TFormCalculadora::TTipoChange()
{
    Maq.CambiarModo(static_cast<Modo>(qBound(0, TTipo->value(), 4)));
    AplicarTablaTeclas();
    static const int contextos[] = {1002, 2002, 3002, 4002, 5002};
    switch (ModoActual()) {
    case 0: BotonesCalculadora(); break;
    case 1: BotonesFechas(); break;
    case 2: BotonesTiempo(); break;
    case 3: BotonesDigitos(); break;
    default: BotonesConfiguracion(); break;
    }
    HelpContext = contextos[qBound(0, ModoActual(), 4)];
    NombrarTeclasDelModo();
    TMemoriasChange();
    AjustarTamano();
    ReponerFoco();
    SincronizarTiras();
    emit ModoCambiado(ModoActual());
}

void TFormCalculadora::AplicarTablaTeclas()
{
    const Maquina::TablaTeclas &t = Maq.Tabla();
    const std::pair<QWidget *, std::optional<bool>> activas[] = {
        {BPOR, t.por},       {BMENOS, t.menos}, {BDIV, t.dividir},     {BPORCENT, t.porcentaje},
        {BSIGNO, t.signo},   {BIGUAL, t.igual}, {BotPegPorta, t.pegar},
    };
    for (const auto &[boton, activa] : activas)
        if (activa)
            boton->setEnabled(*activa);
    if (!t.textoPor.isEmpty()) {
        // The calculator's "x" in navy, the date and time key "*" in red.
        BPOR->setText(t.textoPor);
        ColoresFijos::Texto(BPOR, QPalette::ButtonText, t.textoPor == QLatin1String("x") ? QColor(0, 0, 128) : QColor(Qt::red));
    }
    if (!t.textoPorcentaje.isEmpty())
        BPORCENT->setText(t.textoPorcentaje);
}

void TFormCalculadora::ColorearModos(int modo)
{
    EtiquetaPulsable *etiquetas[] = {LModo0, LModo1, LModo2, LModo3, LModo4};
    for (int i = 0; i < 5; ++i) {
        ColoresFijos::Rol(etiquetas[i], QPalette::Window, i == modo ? QPalette::ToolTipBase : QPalette::Button);
        ColoresFijos::Rol(etiquetas[i], QPalette::WindowText, i == modo ? QPalette::ToolTipText : QPalette::ButtonText);
    }
    ColoresFijos::Rol(EditPtas, QPalette::Base, QPalette::Light);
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
    Fecha->hide();
    BExpresion->show();
    MostrarDisplay(TextoPantalla);
    MostrarTira(Papel);
    Label7->show();
    Label8->show();
    Maq.Calculo.MostrarContadores();
    const bool estabaPtas = CKPtas->isChecked();
    CKPtas->setChecked(false);
    if (estabaPtas)
        CKPtasClick();
    AjustarPtasVisibles(true);
    PanelDecimales->show();
    PanelMemorias->show();
    PanelesFechas->Mostrar(false);
    PanelTiempo->hide();
    MarcoDigitos->hide();
    PanelConfiguracion->hide();
    Mostrar(PiezasCalculo, true);
    HabAnotaClick();
    const bool copiar = PanelConfiguracion->BotPPP->isChecked();
    BotCopPPNum->setVisible(copiar);
    BotCopPPNumLetras->setVisible(copiar);
    BotCopPPPesetas->setVisible(copiar);
}

void TFormCalculadora::BotonesFechas()
{
    ColorearModos(1);
    Fecha->show();
    BExpresion->hide();
    MostrarDisplay(TextoPantalla1);
    VerPantalla1();
    MostrarTira(Papel1);
    Label7->show();
    Label8->show();
    Maq.Fechas.MostrarContadores();
    AjustarPtasVisibles(false);
    PanelDecimales->hide();
    PanelMemorias->show();
    PanelesFechas->Mostrar(true);
    PanelTiempo->hide();
    MarcoDigitos->hide();
    PanelConfiguracion->hide();
    Mostrar(PiezasCalculo, true);
    PanelesFechas->PonerCalendario(md_.CalendarioAbierto);
    HabAnotaClick();
    BotCopPPNum->hide();
    BotCopPPNumLetras->hide();
    BotCopPPPesetas->hide();
}

void TFormCalculadora::BotonesTiempo()
{
    ColorearModos(2);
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
    PanelesFechas->Mostrar(false);
    PanelTiempo->show();
    MarcoDigitos->hide();
    PanelConfiguracion->hide();
    Mostrar(PiezasCalculo, true);
    HabAnotaClick();
    BotCopPPNum->hide();
    BotCopPPNumLetras->hide();
    BotCopPPPesetas->hide();
    Maq.Horas.PonerEntrada(QString());
}

// The two panel modes share everything but their panel and title; the
// window's key preview is off while they are set up.
void TFormCalculadora::ConTeclasApagadas(void (TFormCalculadora::*paso)())
{
    KeyPreview = false;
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
    PanelesFechas->Mostrar(false);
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
    TextoPantalla2->setText(QStringLiteral("Configuración"));
    MarcoDigitos->hide();
    PanelConfiguracion->show();
    PanelConfiguracion->raise();
    PanelConfiguracion->LSinCalendario->setVisible(!md_.CalendarioAbierto);
}

void TFormCalculadora::AbrirPrestamos() { AbrirSecundaria<TFormVarios>(*this, ui_, ui_); }
