#pragma once
// The configuration page: how the window shows itself, the settings that
// outlive it, the alarm options (the timers' controller serves them) and the
// holiday calendar in use. The page keeps the settings' choice of calendar
// and its folder; the window that builds it says how to carry its own
// controls into and out of the settings and how to show its task bar entry
// and tray icon. The handlers keep the names of the controls they serve.

#include <QFrame>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Interfaz;
class TMD;
class TPanelConfigAlarma;
struct Configuracion;

class TPaginaConfiguracion : public QFrame {
    Q_OBJECT
public:
    // What the window does for the page.
    struct Ventana {
        // The calendar dialogs open over it and beside it.
        QWidget *widget = nullptr;
        // Every control of the window into the settings.
        std::function<void()> guardarAjustes;
        // The window afresh from the settings just restored.
        std::function<void()> releerAjustes;
        // Whether Saturdays are working days in the date mode; the calendar editor starts from it.
        std::function<bool()> sabadosNo;
        // The task bar entry as VerBarraTareas says.
        std::function<void()> barraTareas;
        // The tray icon shown or hidden.
        std::function<void(bool ver)> icono;
    };

    TPaginaConfiguracion(Ventana ventana, TMD &md, Interfaz &ui, QWidget *parent = nullptr);
    // Builds the page's controls.
    void Crear();
    // Connects the controls to the handlers.
    void Conectar();
    // The page's options into and out of the settings.
    void LeerOpciones(const Configuracion &c);
    void GuardarOpciones(Configuracion &c) const;

    // ---- controls ----
    QCheckBox *VerBarraTareas = nullptr, *VerIcono = nullptr, *InicioAutomatico = nullptr, *minimizado = nullptr;
    QCheckBox *GuardarSalir = nullptr, *BotPPP = nullptr, *HabAnota = nullptr, *ImpNotas = nullptr;
    // The tapes come back at the next start after a normal close.
    QCheckBox *ConservarTiras = nullptr;
    QLineEdit *EditCalendar = nullptr;
    QLabel *LDirCalendar = nullptr, *LSinCalendario = nullptr;
    QLabel *Label16 = nullptr, *Label17 = nullptr, *Label2 = nullptr;
    QToolButton *BotCalendar2 = nullptr, *BotCalendario = nullptr, *BotNuevo = nullptr, *BotReconstruir = nullptr;
    QPushButton *BotGuardar = nullptr, *BotGuardarPredeterminados = nullptr;
    // The alarm options, which the timers' controller reads and writes.
    TPanelConfigAlarma *PanelConfigAlarma = nullptr;

    // ---- handlers ----
    // The task bar entry and the tray icon: one of them always stays.
    void VerBarraTareasClick();
    void VerIconoClick();
    void InicioAutomaticoClick();
    void BotGuardarClick();
    void BotGuardarPredeterminadosClick();
    void BotCalendarioClick();
    // propuesto: a name for the new calendar the user already typed elsewhere.
    void BotNuevoClick(const QString &propuesto = QString());
    void BotReconstruirClick();
    void BotCalendar2Click();

private:
    Ventana ventana_;
    TMD &md_;
    Interfaz &ui_;
};
