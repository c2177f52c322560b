// Window life: creation, show, closing, the window options and the tray.

#include "Acercade.h"
#include "AjusteVentana.h"
#include "Bandeja.h"
#include "BarraHerramientas.h"
#include "Ayuda.h"
#include "Calculadora.h"
#include "DiarioTiras.h"
#include "ObservadorDiario.h"
#include "Direcciones.h"
#include "EtiquetaPulsable.h"
#include "FechaHora.h"
#include "Interfaz.h"
#include "MDatos.h"
#include "Secundaria.h"
#include "Temas.h"
#include "VersionTallyra.h"
#include "ZoomVistas.h"
#include "TecladoCalculadora.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <functional>

using namespace Funcion;

namespace {
// Both strings come from build-time macros in VersionTallyra.h.
const QString VersionPrograma = QStringLiteral(TALLYRA_VERSION);
const QString FechaVersion = QStringLiteral(TALLYRA_FECHA_VERSION);

constexpr Qt::WindowFlags BanderasVentana = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                            | Qt::WindowCloseButtonHint;

// Today's date in long form, with the quoted words kept literally by the format, followed by the
// version. FormCreate stores this text as tituloVentana_, the title PonerTitulo falls back to.
QString TituloPrograma()
{
    return FormatearFecha(Hoy(), QStringLiteral("   dddd\",\"  d \"de\" mmmm \"de\" yyyy"))
           + QStringLiteral("       Ver.: ") + VersionPrograma;
}

} // namespace

// The window adjuster is built before any control exists. It gets three callbacks: whether the
// current mode has a tape, whether it is the calculator, and whether the first view has happened.
TFormCalculadora::TFormCalculadora(TMD &md, Interfaz &ui, QWidget *parent)
    : QWidget(parent), md_(md), ui_(ui),
      ajuste_(new AjusteVentana({this, [this] { return TiraDelModo(ModoActual()).has_value(); },
                                 [this] { return ModoActual() == Modo::Calculadora; }, [this] { return mostrado_; }},
                                md_.Campos))
{
}

// Removes the application-wide filter that Conectar installed.
TFormCalculadora::~TFormCalculadora()
{
    qApp->removeEventFilter(this);
}

// Builds the whole window while it is still hidden. The caller shows it, and showEvent then runs
// PrimeraVista.
TFormCalculadora *TFormCalculadora::Crear(TMD &md, Interfaz &ui, QWidget *parent)
{
    auto *w = new TFormCalculadora(md, ui, parent);
    w->setWindowFlags(BanderasVentana);
    w->Construir();
    return w;
}

// Building the controls is mostly the first use of the fonts and the style,
// which takes longer than all the program does before it, so at start the
// window appears first. Qt paints nothing before the event loop runs, and by
// then the window is whole: its first picture is the full window.
TFormCalculadora *TFormCalculadora::CrearEnPantalla(TMD &md, Interfaz &ui)
{
    // Order matters here: frame on screen, controls built, children shown, then the first view.
    // mostrado_ is already true by then, so the later non-spontaneous show path does not repeat
    // it.
    auto *w = new TFormCalculadora(md, ui, nullptr);
    w->MostrarMarco();
    w->Construir();
    w->MostrarControles();
    w->PrimeraVista();
    return w;
}

// construida_ is set last. That way showEvent cannot run PrimeraVista while the controls are still
// being built.
void TFormCalculadora::Construir()
{
    CrearControles();
    Conectar();
    NombrarControles(this);
    FormCreate();
    construida_ = true;
}

void TFormCalculadora::MostrarMarco()
{
    const Configuracion &c = md_.Campos;
    // Decided before the show: changing it on a shown window takes the
    // window off the screen and puts it back.
    barraTareasVisible_ = EntradaEnBarra(c.VerBarraTareas, c.VerIcono);
    // Windows with the Qt::Tool flag get no task bar entry, so the choice between the two flag
    // sets decides whether the window appears there.
    setWindowFlags(barraTareasVisible_ ? BanderasVentana : BanderasVentana | Qt::Tool);
    setWindowTitle(TituloPrograma());
    // Placed as the settings place it: the frame where it was.
    const QRect r = ajuste_->Guardada(TamanoDiseno);
    move(r.topLeft());
    resize(r.size());
    if (c.VentanaMaximizada)
        setWindowState(Qt::WindowMaximized);
    show();
}

void TFormCalculadora::MostrarControles()
{
    // Children made after show() stay hidden until they are shown. This shows only direct children
    // that are not windows of their own and that no code has explicitly shown or hidden.
    for (QWidget *hijo : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!hijo->isWindow() && !hijo->testAttribute(Qt::WA_WState_ExplicitShowHide))
            hijo->show();
}

void TFormCalculadora::PrimeraVista()
{
    // Set before FormShow, so the adjuster's callback already sees the window as shown when
    // Restaurar runs.
    mostrado_ = true;
    FormShow();
    ajuste_->Restaurar();
}

void TFormCalculadora::Conectar()
{
    // An application-wide filter, so it sees events for every widget; the destructor removes it.
    qApp->installEventFilter(this);

    connect(TTipo, &QSlider::valueChanged, this, &TFormCalculadora::TTipoChange);

    connect(PanelTeclado, &TTeclado::Pulsada, this, &TFormCalculadora::Pulsar);
    ConectarPanelCalculo();
    connect(E, &QLineEdit::textChanged, this, &TFormCalculadora::EKeyPress);
    connect(TextoPantalla1, &EtiquetaPulsable::pulsada, this, &TFormCalculadora::TextoPantalla1Click);
    connect(TextoPantalla1, &EtiquetaPulsable::movida, this, &TFormCalculadora::TextoPantalla1Click);
    ConectarMemorias();
    ConectarFechas();
    // Reads bandeja_'s stopwatch, alarm and countdown entries. bandeja_ must therefore exist
    // before Conectar runs, and the Temporizador built here must exist before FormCreate calls
    // Empezar.
    ConectarTiempo();
    ConectarTiras();

    // The tools, by the names of their buttons.
    using Clic = void (TFormCalculadora::*)();
    const std::pair<const char *, Clic> herramientas[] = {
        {"BBorrarTira", &TFormCalculadora::BBorrarTiraClick},
        {"BotImprimir", &TFormCalculadora::BotImprimirClick},
        {"BotCopPorta", &TFormCalculadora::BotCopPortaClick},
        {"BotPegPorta", &TFormCalculadora::BotPegPortaClick},
        {"BotGuardarPP", &TFormCalculadora::BotGuardarPPClick},
        {"BotExportar", &TFormCalculadora::BotExportarClick},
        {"BotAbrirPP", &TFormCalculadora::BotAbrirPPClick},
        {"BExpresion", &TFormCalculadora::BExpresionClick},
        {"BotCopPPNum", &TFormCalculadora::BotCopPPNumClick},
        {"BotCopPPNumLetras", &TFormCalculadora::BotCopPPNumLetrasClick},
        {"BotCopPPPesetas", &TFormCalculadora::BotCopPPPesetasClick},
        {"BotAcerca", &TFormCalculadora::BotAcercaClick},
        {"btnHelpTOC", &TFormCalculadora::btnHelpTOCClick},
        {"BotGuiaRef", &TFormCalculadora::BotGuiaRefClick},
        {"BotSVis", &TFormCalculadora::BotSVisClick},
    };
    // Each button is looked up by its object name and wired to the method paired with it in the
    // table.
    for (const auto &[nombre, clic] : herramientas)
        connect(Herramientas->Boton(QLatin1String(nombre)), &QToolButton::clicked, this, clic);
    connect(Herramientas->Boton(QStringLiteral("btnWhatsThis")), &QToolButton::clicked, this,
            [this] { Ayuda::QueEsEsto(*this); });
    PanelConfiguracion->Conectar();
    // The lambda reads HelpContext when F1 is pressed, so it uses whatever context is current at
    // that moment.
    Ayuda::InstalarF1(*this, ui_, [this] { return HelpContext; });
}

void TFormCalculadora::CrearBandeja()
{
    bandeja_ = new TBandeja(this);
    bandeja_->Crear(VersionPrograma);
    connect(bandeja_, &TBandeja::RestaurarPedido, this, &TFormCalculadora::RestaurarAplicacion);
    connect(bandeja_, &TBandeja::AcercaDePedido, this, &TFormCalculadora::BotAcercaClick);
    connect(bandeja_, &TBandeja::PlazosPedido, this, &TFormCalculadora::AbrirPlazos);
    // Closing from the tray goes through uno1Click, the same close path as the window uses.
    connect(bandeja_, &TBandeja::CerrarPedido, this, &TFormCalculadora::uno1Click);
    connect(bandeja_, &TBandeja::MinimizarPedido, this, &TFormCalculadora::Minimizar1Click);
    connect(bandeja_, &TBandeja::ModoPedido, this, &TFormCalculadora::IrAModo);
}

void TFormCalculadora::FormCreate()
{
    // The settings are read first, because the task bar and icon handlers below apply what they
    // hold.
    LeerVariables();
    PanelConfiguracion->VerBarraTareasClick();
    PanelConfiguracion->VerIconoClick();
    tituloVentana_ = TituloPrograma();
    setWindowTitle(tituloVentana_);
    Maq.Calculo.Reiniciar();
    {
        // Blocks the date control's signals so that setting today's date triggers none of its
        // handlers.
        const QSignalBlocker bloqueo(Fecha);
        Fecha->setDate(QDate::currentDate());
    }
    Temporizador->Empezar();
    // When the data module was not created, the three help buttons are hidden.
    if (!md_.ModuloCreado)
        for (const char *ayuda : {"btnHelpTOC", "btnWhatsThis", "BotGuiaRef"})
            Herramientas->Boton(QLatin1String(ayuda))->hide();
}

void TFormCalculadora::FormShow()
{
    PanelConfiguracion->setMinimumWidth(0);
    Maq.Calculo.PonerDecimales(md_.Campos.NumDecimales);
    RedibujarDecimales();
    // If the slider already holds the starting mode, setValue would emit no valueChanged. In that
    // case TTipoChange is called directly; otherwise setValue triggers it through the connection.
    if (ModoActual() == ModoInicial)
        TTipoChange();
    else
        TTipo->setValue(Numero(ModoInicial));
}

int TFormCalculadora::PuntosTira() const { return zoom_->Puntos(); }

void TFormCalculadora::PonerPuntosTira(int puntos) { zoom_->Poner(puntos); }

void TFormCalculadora::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // Handles the path taken by Crear: the first show that the program itself asks for after
    // building. Spontaneous shows from the window system, such as a restore, are skipped.
    if (construida_ && !mostrado_ && !ev->spontaneous())
        PrimeraVista();
}

bool TFormCalculadora::FormClose()
{
    SuperioresBajados guarda(ui_);
    QStringList enMarcha;
    if (Temporizador->CronoEnMarcha)
        enMarcha << QStringLiteral("el cronómetro");
    if (Temporizador->AlarmaActiva)
        enMarcha << QStringLiteral("la alarma ");
    if (Temporizador->CuentaAtrasActiva)
        enMarcha << QStringLiteral("la cuenta atrás");
    // When any timer is running, declining the question keeps the window open, and nothing is
    // stopped or saved.
    if (!enMarcha.isEmpty()
        && !ui_.Confirmar(QStringLiteral("Tiene ") + enMarcha.join(QStringLiteral(", "))
                          + QStringLiteral(" en marcha. Confime que quiere cerrar todo?")))
        return false;
    Temporizador->Detener();
    GuardarVariables();
    return true;
}

void TFormCalculadora::closeEvent(QCloseEvent *ev)
{
    // A second close after a successful one is accepted without asking again or saving twice.
    if (cerrando_) {
        ev->accept();
        return;
    }
    if (!FormClose()) {
        ev->ignore();
        return;
    }
    cerrando_ = true;
    Temporizador->Cerrar();
    // diario_ may be null, so it is checked first; ConservarTiras is passed on to its Cerrar.
    if (diario_)
        diario_->Cerrar(md_.Campos.ConservarTiras);
    bandeja_->Ocultar();
    ev->accept();
}

void TFormCalculadora::mousePressEvent(QMouseEvent *ev)
{
    QWidget::mousePressEvent(ev);
    FormClick();
}

void TFormCalculadora::FormClick() { ReponerFoco(); }

void TFormCalculadora::ReponerFoco()
{
    // Does nothing before E exists or while the window is hidden.
    if (E && isVisible())
        E->setFocus(Qt::OtherFocusReason);
}

void TFormCalculadora::EKeyPress()
{
    // E never keeps any text. The blocker stops the clear from emitting textChanged and
    // re-entering this handler.
    if (!E->text().isEmpty()) {
        const QSignalBlocker bloqueo(E);
        E->clear();
    }
}

void TFormCalculadora::TextoPantalla1Click()
{
    KeyPreview = true;
    ReponerFoco();
}

// ---- window options ----

void TFormCalculadora::BotSVisClick()
{
    // Once set, the flag is never cleared here. Changing window flags hides the window, so show()
    // brings it back.
    if (windowFlags() & Qt::WindowStaysOnTopHint)
        return;
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    ui_.Informacion(QStringLiteral("Se ha activado la calculadora en primer plano"));
}

bool TFormCalculadora::TrayDisponible() const { return TBandeja::Disponible(); }

// Example: with the task bar option off, the icon option on and a tray available, the result is
// false, and the window becomes a Tool window with only a tray icon. Without a tray the result is
// true, so the window is not left with neither entry.
bool TFormCalculadora::EntradaEnBarra(bool verBarra, bool verIcono) const
{
    return verBarra || !verIcono || !TrayDisponible();
}

void TFormCalculadora::AplicarBarraTareas()
{
    const bool visible = EntradaEnBarra(md_.Campos.VerBarraTareas, md_.Campos.VerIcono);
    // Changing flags hides the window, so nothing is touched when the result is unchanged. It is
    // shown again only if it was visible before.
    if (visible == barraTareasVisible_)
        return;
    barraTareasVisible_ = visible;
    const bool estabaVisible = isVisible();
    setWindowFlag(Qt::Tool, !visible);
    if (estabaVisible)
        show();
}

void TFormCalculadora::RestaurarAplicacion()
{
    // A minimized window needs showNormal; a hidden one only needs show. raise and activateWindow
    // then bring it forward.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TFormCalculadora::Minimizar1Click() { showMinimized(); }

void TFormCalculadora::uno1Click()
{
    if (!close() && !isVisible())
        qApp->quit();
}

void TFormCalculadora::IrAModo(Modo modo)
{
    RestaurarAplicacion();
    // Setting the slider switches the mode through its valueChanged handler.
    TTipo->setValue(Numero(modo));
}

void TFormCalculadora::BotAcercaClick()
{
    // The update path ends the program without this window's closing
    // sequence: main() still lets the data module write what it holds.
    AbrirSecundaria<TFormAcercade>(*this, ui_, ui_, Direcciones::Actuales(), VersionPrograma, FechaVersion, [this] {
        // Only the timers are stopped on this path; GuardarVariables is not called.
        Temporizador->Detener();
        QCoreApplication::exit(0);
    });
}

void TFormCalculadora::BotGuiaRefClick()
{
    Ayuda::Mostrar(*this, ui_, Ayuda::kTeclado);
    // Repaints the window after the help has been shown.
    update();
}

void TFormCalculadora::btnHelpTOCClick() { Ayuda::Mostrar(*this, ui_, Ayuda::kIndice); }

// ---- settings into and out of the window ----

void TFormCalculadora::LeerVariables()
{
    const Configuracion &c = md_.Campos;
    ModoInicial = ModoDeNumero(c.ModoIni);
    // Memories and their dates are loaded together from the settings.
    Maq.Memoria.Cargar(c.Memorias, c.MemoriasFecha);
    Maq.Calculo.PonerMaxDigitos(c.MaxDigitos);
    // The saved number of decimals is taken when the window shows.
    Maq.Calculo.CargarAjustes({Decimales(), c.MaxDecimales, c.FijaDec, c.PorcenAcum, c.MRedondeo});
    MostrarOpcionesCalculo();
    if (EditProv) {
        EditProv->setText(c.Provincia);
        EditProv2->setText(c.Provincia2);
    }
    PanelesFechas->LeerOpciones(c);
    Avisos = c.Avisos;
    PanelConfiguracion->LeerOpciones(c);
    Temporizador->LeerOpciones(c);
    Version = VersionPrograma;
    // The running version is written back into the settings, so they are saved with it.
    md_.Campos.Version = VersionPrograma;
    ajuste_->Leer();
    // Tape zoom is applied last, from the stored point size.
    PonerPuntosTira(c.PuntosTira);
}

void TFormCalculadora::GuardarVariables()
{
    // The configuration page is no place to start in.
    if (ModoActual() == Modo::Configuracion)
        TTipo->setValue(Numero(Modo::Calculadora));
    Configuracion &c = md_.Campos;
    c.ModoIni = Numero(ModoActual());
    c.Memorias = Maq.Memoria.Numeros();
    c.MemoriasFecha = Maq.Memoria.Fechas();
    c.Avisos = Avisos;
    // Until the page is built the settings still hold what it would show.
    if (EditProv) {
        c.Provincia = EditProv->text();
        c.Provincia2 = EditProv2->text();
    }
    PanelesFechas->GuardarOpciones(c);
    // The calculation settings are saved as the machine holds them now, including any changes made
    // during the session.
    const MaquinaCalculo::Guardadas calculo = Maq.Calculo.AjustesGuardados();
    c.NumDecimales = calculo.numDecimales;
    c.PorcenAcum = calculo.porcenAcum;
    c.FijaDec = calculo.fijaDec;
    c.MRedondeo = calculo.redondeo;
    PanelConfiguracion->GuardarOpciones(c);
    Temporizador->GuardarOpciones(c);
    ajuste_->Guardar(c);
    // The zoom is read back from the views, so it keeps the last size the user chose.
    c.PuntosTira = PuntosTira();
}

