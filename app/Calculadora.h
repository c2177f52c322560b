#pragma once
// The main window: mode selector, display, keypad, the three paper tapes and
// the panels of every mode. It is a view: what it shows lives elsewhere and
// it only paints it and passes on what the user does.
//   - the adding machine, its modes, options and memories: Maq (maquina/);
//   - the lines of the three tapes: Tiras, the tape store (tape/AlmacenTiras.h),
//     of which the tape lists are views;
//   - what each key means: maquina/Teclas.h and maquina/TeclasEspeciales.h;
//     the keypad is teclado/'s widget;
//   - the settings: TMD (settings/), written by the pages as they change.
// The handlers keep the names of the controls they serve.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QKeyEvent>
#include "ColaTeclas.h"
#include "ControlTiempos.h"
#include "PaginaConfiguracion.h"
#include "PanelesFechas.h"
#include "PanelCalculo.h"
#include "PanelTiempo.h"
#include "Perezoso.h"
#include "Maquina.h"
#include "AlmacenTiras.h"
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGridLayout;
class QFrame;
class TMD;
class Interfaz;
class EtiquetaPulsable;
class TPanelDigitos;
class TTeclado;
class TPilaTiras;
class TSelectorModo;
class TBarraHerramientas;
class TBandeja;
class AjusteVentana;
class ZoomVistas;
namespace Diario {
class DiarioTiras;
class ObservadorDiario;
}
namespace Teclado {
enum class Foco;
}
namespace Tira {
enum class TipoTira;
struct Edicion;
}

class TFormCalculadora : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its creation handler.
    static TFormCalculadora *Crear(TMD &md, Interfaz &ui, QWidget *parent = nullptr);
    // The program's start: the window goes on the screen at the size and
    // place it had before its controls are built, and is whole before it is
    // first painted.
    static TFormCalculadora *CrearEnPantalla(TMD &md, Interfaz &ui);
    ~TFormCalculadora() override;
    // Gives the controls under panel their screen-reader names; call it for
    // every panel built after the window, when it is built.
    void NombrarControles(QWidget *panel);
    // Names the keys whose meaning changes with the mode for the current one.
    void NombrarTeclasDelModo();

    // ---- window state shared by the modes ----
    // The mode shown, which is the adding machine's.
    Modo ModoActual() const { return Maq.ModoActual(); }
    Modo ModoInicial = Modo::Calculadora;
    bool Avisos = true;
    QString Version;

    // ---- stopwatch, alarm and countdown ----
    // Their controls, dialogs and tunes; built with the window's panels.
    std::unique_ptr<TControlTiempos> Temporizador;

    // Where the tapes' lines live; every change of a tape goes through it.
    Tira::AlmacenTiras Tiras;
    // From now on every tape change is journaled in carpeta before it shows,
    // and the tapes a previous session left there come back. Without it the
    // tapes live only in the window.
    void ProtegerTiras(const QString &carpeta);
    // The journal flushed to the disk now: after a total, a file, a mode switch.
    void SincronizarTiras();
    Diario::DiarioTiras *DiarioDeTiras() const { return diario_.get(); }

private:
    // ---- controls ----
    // Nobody outside the window reaches them: tests find them by their
    // object names, as a user finds them by their captions.
    // The mode selector, and its slider, which holds the mode chosen.
    TSelectorModo *PanelModo = nullptr;
    QSlider *TTipo = nullptr;

    QFrame *Panel11 = nullptr;
    QLabel *TextoPantalla = nullptr;
    EtiquetaPulsable *TextoPantalla1 = nullptr;
    QLabel *TextoPantalla2 = nullptr;
    QDateEdit *Fecha = nullptr;
    QLineEdit *E = nullptr;

    // The keypad, and two of its keys the window changes.
    TTeclado *PanelTeclado = nullptr;
    QToolButton *BBorrarUltimo = nullptr, *Bkk = nullptr;

    QLabel *LSumandos = nullptr, *LRe1 = nullptr;
    QLabel *LDigitos = nullptr, *LDecimales = nullptr, *LnumCar = nullptr;
    // The three tapes as the user sees them: views of the store below.
    TPilaTiras *pilaTiras_ = nullptr;
    QListView *Papel = nullptr, *Papel1 = nullptr, *Papel2 = nullptr;
    QLabel *LPapel = nullptr, *LPapel1 = nullptr, *LPapel2 = nullptr;

    // calculator panels; the pointers below are its children.
    TPanelCalculo *PanelCalculo = nullptr;
    QWidget *PanelDecimales = nullptr;
    QSlider *TDecimales = nullptr;
    QCheckBox *CKPtas = nullptr;
    QLineEdit *EditPtas = nullptr;
    QLabel *LPtas = nullptr;
    QCheckBox *PorcenAcum = nullptr;
    TPanelMemorias *PanelMemorias = nullptr;

    // date panels: the day counting options, the weekdays and the coefficient.
    TPanelesFechas *PanelesFechas = nullptr;
    // What the date and time modes typed, for whoever inspects them.
    QLabel *LNumCar1 = nullptr, *LNumCar2 = nullptr;

    // What the two page modes lay their page over: the display, the
    // calculator's panels, the keypad, the tapes and the tools.
    QList<QWidget *> PiezasCalculo;

    // other modes
    // The handlers reach the stopwatch, alarm and countdown controls through it.
    TPanelTiempo *PanelTiempo = nullptr;
    // Built the first time the "Varios" mode is shown, inside MarcoDigitos,
    // which holds its place among the window's controls.
    Perezoso<TPanelDigitos> PanelDigitos{[this] { return CrearPanelDigitos(); }};
    QWidget *MarcoDigitos = nullptr;
    // The configuration page: the window options, the settings and the calendar.
    TPaginaConfiguracion *PanelConfiguracion = nullptr;
    // The province fields of the "Varios" page, which keeps them in the settings
    // itself; null until the page is built.
    QLineEdit *EditProv = nullptr, *EditProv2 = nullptr;
    QWidget *PanelAnota = nullptr;
    QLineEdit *EditAnota = nullptr;

    // The tools under the tape, which connects its buttons by their names,
    // and those the modes show or hide.
    TBarraHerramientas *Herramientas = nullptr;
    QToolButton *BotPegPorta = nullptr, *BExpresion = nullptr;
    QToolButton *BotCopPPNum = nullptr, *BotCopPPNumLetras = nullptr, *BotCopPPPesetas = nullptr;

    // The tray icon and its menu.
    TBandeja *bandeja_ = nullptr;

public:
    int HelpContext = 100;
    bool KeyPreview = true;

    // ---- shell (window and modes) ----
    void FormCreate();
    void FormShow();
    // The closing sequence; false when the user keeps the window open.
    bool FormClose();
    void TTipoChange();
    void BotonesCalculadora();
    void BotonesFechas();
    void BotonesTiempo();
    void BotonesDigitos();
    void BotonesConfiguracion();
    void BotSVisClick();
    void RestaurarAplicacion();
    void Minimizar1Click();
    void uno1Click();
    void IrAModo(Modo modo);
    void BotAcercaClick();
    void BotGuiaRefClick();
    void btnHelpTOCClick();
    void FormClick();
    void EKeyPress();
    void TextoPantalla1Click();
    bool TrayDisponible() const;
    // Whether the window has a task bar entry with these two options: without
    // a tray, or with both options off, it is the only way back to it.
    bool EntradaEnBarra(bool verBarra, bool verIcono) const;
    bool BarraTareasVisible() const { return barraTareasVisible_; }

    // ---- number entry and display ----
    void B1Click(QToolButton *sender);
    void BCOMAClick();
    void BBorrarUltimoClick();
    void BBorrarUnoClick();
    // The decimals selector moved to n.
    void TDecimalesChange(int n);
    void BMASDECClick();
    void BMENOSDECClick();
    void FLClick();
    void FijaDecClick();
    // One of the three rounding buttons, 0 to 2 from left to right.
    void RedondeoClick(int boton);
    // The user typed texto into the peseta box.
    void EditPtasChange(const QString &texto);
    // Value of the calculator display as the operations read it.
    double ValorPantalla() const { return Maq.Calculo.ValorPantalla(); }
    bool Flotante() const;
    int Decimales() const;

    // ---- paper tapes ----
    void TiraPapel(QChar marca, double valor);
    void TiraPapel1(const QString &texto, QChar marca);
    void BBorrarTiraClick();
    void BBorrarTodoClick();

    // ---- tape editing, annotations, files and printing ----
    void PapelClick();
    void Papel1Click();
    void Papel2Click();
    // A new value for the selected summand; later subtotals and the total are recomputed.
    void PapelDblClick();
    void Papel1DblClick();
    void BotAnotaClick();
    void EditAnotaEnter();
    void EditAnotaExit();
    void BotGuardarPPClick();
    void BotAbrirPPClick();
    // The tape of the current mode as a CSV file for spreadsheets.
    void BotExportarClick();
    void BotImprimirClick();
    // The tape of a mode; none for the digits and configuration modes.
    QListView *TiraDeModo(Modo modo) const;
    // The view of a tape.
    QListView *VistaDeTira(Tira::TipoTira tira) const;

    // ---- calculator operations ----
    void BMASClick();
    void BMENOSClick();
    void BPORClick();
    void BDIVClick();
    void BIGUALClick();
    void BPORCENTClick();
    void BTOTALClick();
    void BSSClick();
    void BCNTClick();
    void BSIGNOClick();

    // ---- keyboard ----
    void FormKeyPress(QChar &c);
    void FormKeyDown(int tecla, Qt::KeyboardModifiers mods);
    void FormKeyUp();
    void EditPtasKeyPress(QChar &c);

    // ---- memory registers ----
    void BGMClick();
    void RMClick();
    void SMClick();
    void MMClick();
    void CMClick();
    void CTMClick();
    void BMASMEMClick();
    void BMENOSMEMClick();
    // i = 0..4 for LM1..LM5
    void LMClick(int i);
    // The panel shows the selected register afresh (after a mode switch).
    void TMemoriasChange();

    // ---- date mode (dates are day serials) ----
    void VerPantalla1();
    void FechaChange();
    void FechaCloseUp();

    // ---- time mode ----

    // ---- formula ----
    void BExpresionClick();

    // ---- secondary windows ----
    // "Cálculo préstamos" on the "Varios" page: opens the loan calculator.
    void AbrirPrestamos();
    // "Plazos" in the date mode, its key P and the tray menu: opens the legal deadline window.
    void AbrirPlazos();

    // ---- clipboard ----
    void BotCopPortaClick();
    void BotPegPortaClick();
    void BotCopPPNumClick();
    void BotCopPPNumLetrasClick();
    void BotCopPPPesetasClick();
    // The clipboard lines the tape of the current mode gives.
    QStringList LineasParaCopiar() const;

    // ---- settings ----
    void LeerVariables();
    void GuardarVariables();
private:
    // Shows on the window's controls what the adding machine's modes say.
    class SalidaVentana : public SalidaCalculo {
    public:
        SalidaVentana(TFormCalculadora &w, Tira::TipoTira modo) : w_(w), modo_(modo) {}
        void Lineas(Tira::TipoTira tira, const QStringList &lineas, const QString &resultado) override;
        void VaciarTira(Tira::TipoTira tira) override;
        void Pantalla(const QString &texto) override;
        void Tecleado(const QString &texto) override;
        void Sumandos(int n) override;
        void Resultado(const QString &texto) override;
        void Aviso(const QString &mensaje) override;
        void NotaCalendario(const QString &nota) override;
        void Cifras(int digitos, int decimales) override;
        void Pesetas(const QString &caja, const QString &etiqueta) override;

    private:
        TFormCalculadora &w_;
        Tira::TipoTira modo_; // whose display and echo Pantalla and Tecleado write
    };
    SalidaVentana salidaTiempo_{*this, Tira::TipoTira::Tiempo};
    SalidaVentana salidaFechas_{*this, Tira::TipoTira::Fechas};
    SalidaVentana salidaCalculo_{*this, Tira::TipoTira::Calculadora};
    // The calculator's option controls as its model says.
    void MostrarOpcionesCalculo();
    // The decimals changed in the model: the entry and the controls redrawn.
    void RedibujarDecimales();
    // The peseta box opened or closed, its check box following.
    void PonerPesetas(bool tecleando);
    // The date mode's lookups in the calendar the settings opened, as it is
    // at each count.
    MaquinaFechas::Festivos FestivosDelCalendario();

public:
    // The adding machine: the mode, the calculator, date and time modes and
    // the ten memories. The window turns clicks and keys into its presses.
    Maquina Maq{salidaCalculo_, salidaFechas_, salidaTiempo_, FestivosDelCalendario()};

    // ---- hooks that later features fill ----
    void HabAnotaClick();

    // The tapes' font size in points (Ctrl++, Ctrl+-, Ctrl+0, Ctrl+wheel).
    int PuntosTira() const;
    void PonerPuntosTira(int puntos);

signals:
    void ModoCambiado(Modo modo);

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    void showEvent(QShowEvent *ev) override;
    void hideEvent(QHideEvent *ev) override;
    void mousePressEvent(QMouseEvent *ev) override;

private:
    TFormCalculadora(TMD &md, Interfaz &ui, QWidget *parent);
    // The controls, their connections and the creation handler.
    void Construir();
    // The empty window shown with the title, flags and geometry it will keep.
    void MostrarMarco();
    // Controls built into a window already shown wait for a show of their own.
    void MostrarControles();
    // What the window does the first time it is shown, once it is whole.
    void PrimeraVista();
    void CrearControles();
    QWidget *CrearModo();
    QWidget *CrearPantalla();
    QWidget *CrearTeclado();
    TPanelCalculo *CrearPanelesCalculadora();
    // Builds the date mode's panels over what the window does for them.
    TPanelesFechas *CrearPanelesFechas();
    QWidget *CrearTiras();
    QWidget *CrearHerramientas();
    TPanelDigitos *CrearPanelDigitos();
    // Builds the configuration page over what the window does for it.
    TPaginaConfiguracion *CrearPanelConfiguracion();
    // Builds the stopwatch, alarm and countdown's controller over the panels and connects it.
    void ConectarTiempo();
    // The window's title (its task bar text): what a running timer shows,
    // the window's own caption when titulo is empty.
    void PonerTitulo(const QString &titulo);
    void CrearBandeja();
    void Conectar();
    void ConectarPanelCalculo();
    void ConectarMemorias();
    void ConectarFechas();
    // Builds the date's drop-down month grid, as costly as a mode's panel, and
    // connects it; run once the window is up.
    void ConectarDesplegableFecha();
    void ConectarTiras();
    // A click on a tape line: its number, if it has one, becomes the entry.
    void TomarDeTira(Tira::TipoTira tipo);
    // Asks for the selected summand's new value and rewrites its block on the tape.
    std::optional<Tira::Edicion> EditarSumandoDe(Tira::TipoTira tipo);
    // The memory panel as the registers' model says.
    void MostrarMemorias();
    // A key of the memory panel clicked: its handler runs.
    void MemoriaPulsada(Tecla tecla);
    // The panel shown after a refresh of the model, the focus back on the entry.
    void MemoriaRefrescada();
    // The slider or a key chose a register: the model selects it within the
    // mode's range, and the panel follows when the selection changed.
    void SeleccionarMemoria(int registro);
    // Shows what a mode's view says; each mode's routine adds its own steps.
    void MostrarVista(const Maquina::VistaModo &v);
    void AjustarPtasVisibles(bool calculadora);
    void ReponerFoco();
    void AplicarBarraTareas();
    void EscribirLineas(Tira::TipoTira tipo, const QStringList &lineas, const QString &resultado);
    // The tape's line count in its caption.
    void MostrarCuenta(Tira::TipoTira tipo);
    // A deadline's summary on the date tape, as notes.
    void AnotarPlazo(const QStringList &lineas);
    // A press the keyboard made: its button shows pressed and its handler runs.
    void Pulsar(const Pulsacion &p);
    // The shared keys as the mode table says for the current mode.
    void AplicarTablaTeclas();
    bool TratarTecla(QKeyEvent *k);
    // Where the focus is, as the key table tells fields apart.
    Teclado::Foco FocoTeclado() const;

    TMD &md_;
    Interfaz &ui_;
    bool barraTareasVisible_ = true;
    bool construida_ = false;
    bool mostrado_ = false;
    // The window's size and place as the modes and the user make them.
    AjusteVentana *ajuste_;
    // The tapes' font size.
    ZoomVistas *zoom_ = nullptr;
    bool cerrando_ = false;
    // The keys the window acts on, in their order.
    ColaTeclas teclas_;
    // While a paste writes its lines, the tape's warnings wait for its end.
    bool pegando_ = false;
    QString avisoPendiente_;
    std::unique_ptr<Diario::DiarioTiras> diario_;
    std::unique_ptr<Diario::ObservadorDiario> observadorDiario_;
    // The caption of the window when no timer shows in it.
    QString tituloVentana_;
};
