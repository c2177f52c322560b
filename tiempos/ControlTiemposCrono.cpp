// The two timers of the time mode and the stopwatch: every tick asks the
// timers' model what to show and whether the alarm or the countdown goes
// off, and a going-off plays its tune and asks for a new time.

#include "ControlTiempos.h"
#include "CargaSonido.h"
#include "Configuracion.h"
#include "Entrada.h"
#include "Interfaz.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

// Only keeps what it is given; the timers, clock and sound are set afterwards, as the test bench
// does with Conectar, UsarReloj and UsarSonido before LeerOpciones and Empezar.
TControlTiempos::TControlTiempos(Ventana ventana, Interfaz &ui, TPanelTiempo *panel, TPanelConfigAlarma *config,
                                 Bandeja bandeja)
    : ventana_(std::move(ventana)), ui_(ui), PanelTiempo(panel), PanelConfigAlarma(config), bandeja_(bandeja)
{
}

TControlTiempos::~TControlTiempos() = default;

// Clears the running flags and the mark count but leaves Timer1 and Timer2 as they are;
// AlarmaDiaria is called last, once the flags are cleared.
void TControlTiempos::Empezar()
{
    CronoEnMarcha = false;
    AlarmaActiva = false;
    CuentaAtrasActiva = false;
    ContadorMarcas = 0;
    AlarmaDiaria();
}

// Copies the saved alarm options onto the configuration panel; GuardarOpciones reads the same five
// widgets back, so a field added to one needs the other too.
void TControlTiempos::LeerOpciones(const Configuracion &c)
{
    PanelConfigAlarma->AlarmaSonora->setChecked(c.AlarmaSonora);
    PanelConfigAlarma->AlarmaDia->setChecked(c.AlarmaDia);
    PanelConfigAlarma->VecesAlarma->setValue(c.VecesAlarma);
    PanelConfigAlarma->NSonido->setValue(c.NSonido);
    PanelConfigAlarma->HoraAlarma->setText(c.HoraAlarma);
}

void TControlTiempos::GuardarOpciones(Configuracion &c) const
{
    c.AlarmaSonora = PanelConfigAlarma->AlarmaSonora->isChecked();
    c.AlarmaDia = PanelConfigAlarma->AlarmaDia->isChecked();
    c.VecesAlarma = PanelConfigAlarma->VecesAlarma->value();
    c.NSonido = PanelConfigAlarma->NSonido->value();
    c.HoraAlarma = PanelConfigAlarma->HoraAlarma->text();
}

// Stops both timers without clearing any flag or the timers' model.
void TControlTiempos::Detener()
{
    Timer1->stop();
    Timer2->stop();
}

// The stopwatch's buttons count by whether they are enabled, the alarm's and countdown's ON/OFF
// pairs by whether they are shown.
Maquina::ControlesTiempo TControlTiempos::Controles() const
{
    Maquina::ControlesTiempo t;
    t.vuelta = PanelTiempo->BotLap->isEnabled();
    t.marca = PanelTiempo->BotMarca->isEnabled();
    t.parar = PanelTiempo->BotStop->isEnabled();
    t.alarmaActivable = !PanelTiempo->BotAlarmaON->isHidden();
    t.alarmaDesactivable = !PanelTiempo->BotAlarmaOFF->isHidden();
    t.cuentaActivable = !PanelTiempo->BotCuentaAtrasON->isHidden();
    t.cuentaDesactivable = !PanelTiempo->BotCuentaAtrasOFF->isHidden();
    return t;
}

// The timers' model reads the time from this clock; the tests pass one moved by hand.
void TControlTiempos::UsarReloj(const Reloj &reloj) { Tiempos.FijarReloj(reloj); }

// The sound is borrowed, not owned, so it must outlive the controller, which DispositivosPrueba
// arranges by being built before it and destroyed after it; NSonidoChange runs with sonido_
// already set.
void TControlTiempos::UsarSonido(Sonido &sonido)
{
    sonido_ = &sonido;
    NSonidoChange();
}

namespace {
// Without its sound library the program still beeps; the tunes are silent.
class SoloPitido final : public Sonido {
public:
    void Seleccionar(int) override {}
    void Tocar() override {}
    void Pitido() override { QApplication::beep(); }
};
} // namespace

// The first use with no sound given loads one through CargaSonido and keeps it in sonidoPropio_;
// if that fails, a beep-only sound takes its place, so every caller gets a usable Sonido. Either
// way the panel's tune number is selected once, at load.
Sonido &TControlTiempos::So()
{
    if (!sonido_) {
        sonidoPropio_ = CargaSonido::Cargar();
        if (!sonidoPropio_) {
            qWarning("No se ha encontrado %s: las alarmas sonarán sin melodía.", CargaSonido::Archivo);
            sonidoPropio_ = std::make_unique<SoloPitido>();
        }
        sonido_ = sonidoPropio_.get();
        sonido_->Seleccionar(PanelConfigAlarma->NSonido->value());
    }
    return *sonido_;
}

void TControlTiempos::ArrancarTimer1()
{
    // Restarting a running timer would put its next tick off.
    if (!Timer1->isActive())
        Timer1->start();
}

// Each tick runs the stopwatch, the alarm check, the countdown, the title and the countdown's end,
// in that order. With nothing running, the empty title gives the window back its own caption and
// the timer stays stopped until ArrancarTimer1 starts it again.
void TControlTiempos::Timer1Timer()
{
    Temporizadores &t = Tiempos;
    if (!t.AlgunoActivo()) {
        ventana_.titulo(QString());
        Timer1->stop();
        return;
    }
    if (t.Crono.EnMarcha) {
        t.Crono.Tick();
        PanelTiempo->LCronometro->setText(t.Crono.Pantalla());
    }
    // A timer does not tick again while its handler runs, so the dialogs
    // open once this tick is over.
    if (t.Alarm.Suena())
        QMetaObject::invokeMethod(this, &TControlTiempos::AlarmaSuena, Qt::QueuedConnection);
    if (t.Cuenta.Activa) {
        t.Cuenta.Tick();
        PanelTiempo->LCuentaAtras->setText(t.Cuenta.Texto());
    }
    ventana_.titulo(t.Titulo());
    if (t.Cuenta.Termina()) {
        PanelTiempo->LCuentaAtras->setText(t.Cuenta.Texto());
        QMetaObject::invokeMethod(this, &TControlTiempos::CuentaAtrasTranscurrida, Qt::QueuedConnection);
    }
}

// Skipped once the controller is closing. The beep sounds even with the tunes off. An empty answer
// (the dialog cancelled) turns the alarm off; a delay the model refuses is reported under the
// guard, whose braces end it before the alarm is turned off.
void TControlTiempos::AlarmaSuena()
{
    if (cerrando_)
        return;
    Temporizadores &t = Tiempos;
    So().Pitido();
    const QString demora = SonarAlarma(QStringLiteral("  ¡ ¡ ¡  A L A R M A  ! ! !"), QStringLiteral("alarma2"),
                                       QStringLiteral("Introduzca un nuevo tiempo"));
    if (demora.isEmpty())
        return Desactivar_Alarma();
    t.Alarm.Sonada = false;
    if (!t.Alarm.Aplazar(demora)) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Hora incorrecta,  formato hh:mm:ss"));
        }
        return Desactivar_Alarma();
    }
    PanelTiempo->LAlarma->setText(t.Alarm.Texto());
    // repaint draws the new time now instead of waiting for the event loop.
    PanelTiempo->LAlarma->repaint();
    BotAlarmaOFFClick();
}

// Unlike the alarm, no beep sounds here, and Sonada is cleared before the answer is looked at, so
// it is cleared also when the dialog is cancelled.
void TControlTiempos::CuentaAtrasTranscurrida()
{
    if (cerrando_)
        return;
    Temporizadores &t = Tiempos;
    const QString nuevo = SonarAlarma(QStringLiteral(" ¡¡¡ CUENTA ATRAS TRANSCURRIDA !!!"),
                                      QStringLiteral("cuentaatras2"), QStringLiteral("Introduzca un nuevo tiempo: "));
    t.Cuenta.Sonada = false;
    if (nuevo.isEmpty())
        return Desactivar_CuentaAtras();
    if (!t.Cuenta.Fijar(nuevo)) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Hora incorrecta,  formato hh:mm:ss"));
        }
        return Desactivar_CuentaAtras();
    }
    PanelTiempo->LCuentaAtras->setText(t.Cuenta.Texto());
    PanelTiempo->LCuentaAtras->repaint();
    BotCuentaAtrasOFFClick();
}

// RepetirSonido, given the count from the panel, says whether the tune plays again. Traced with
// the tests' ten-second ticks: SonarAlarma plays at 0 s, and a count of 3 gives plays at 10 and 20
// s and none after. A count of 0 plays until the dialog closes: 0, 10, 20, 30 and 40 s with it
// open 45 s.
void TControlTiempos::Timer2Timer()
{
    if (!Tiempos.RepetirSonido(PanelConfigAlarma->VecesAlarma->value())) {
        Timer2->stop();
        return;
    }
    So().Tocar();
}

// Opens the time dialog modally through ui_, giving it the model's wall-clock time as the current
// time, and returns its Resultado, which a cancelled dialog leaves empty in the tests.
QString TControlTiempos::PedirTiempo(const QString &titulo, const QString &modo, const QString &mensaje)
{
    TFormEntrada dialogo(ui_, ventana_.widget, [this] { return Tiempos.Hora().Pared().time(); });
    dialogo.setWindowTitle(titulo);
    dialogo.Modo = modo;
    dialogo.Mensaje->setText(mensaje);
    ui_.Modal(dialogo);
    return dialogo.Resultado;
}

// The window is brought forward only when it is minimized or when no window of the application is
// active. The tune plays and Timer2 starts only while Bot_So_ON is shown.
QString TControlTiempos::SonarAlarma(const QString &titulo, const QString &modo, const QString &mensaje)
{
    if (ventana_.widget->isMinimized() || !QApplication::activeWindow())
        ventana_.traerAlFrente();
    if (!PanelTiempo->Bot_So_ON->isHidden()) {
        So().Tocar();
        Tiempos.EmpezarSonido();
        Timer2->start();
    }
    // Timer1 still ticks while this dialog is open, so a second going-off can open its own dialog
    // inside PedirTiempo.
    ++dialogosSonando_;
    const QString respuesta = PedirTiempo(titulo, modo, mensaje);
    // A dialog still open beneath keeps its tune going.
    if (--dialogosSonando_ == 0)
        Timer2->stop();
    return respuesta;
}

// ---- stopwatch ----

void TControlTiempos::BotGoClick()
{
    // Go's result says whether the stopwatch now runs; Lap, Stop and Mark follow it, and Stop
    // always gets its running label back.
    const bool enMarcha = Tiempos.Crono.Go();
    for (QToolButton *b : {PanelTiempo->BotLap, PanelTiempo->BotStop, PanelTiempo->BotMarca})
        b->setEnabled(enMarcha);
    PanelTiempo->BotStop->setText(QStringLiteral("Stop"));
    // Started even when the stopwatch stops: the next tick then finds nothing running, clears the
    // title and stops Timer1.
    ArrancarTimer1();
    PanelTiempo->LCronometro->setText(Tiempos.Crono.Pantalla());
    if (enMarcha) {
        PanelTiempo->BotGo->setText(QStringLiteral("a 0"));
        bandeja_.cronometro->setText(QStringLiteral("Parar cronómetro"));
    } else {
        PanelTiempo->BotGo->setText(QStringLiteral("Crono"));
        bandeja_.cronometro->setText(QStringLiteral("Poner cronómetro"));
    }
}

void TControlTiempos::BotLapClick() { Tiempos.Crono.PulsarLap(); }

// PulsarStop says whether the stopwatch is now paused; while it is paused, the display shows the
// stopped time and Lap is disabled.
void TControlTiempos::BotStopClick()
{
    const bool parado = Tiempos.Crono.PulsarStop();
    PanelTiempo->BotStop->setText(parado ? QStringLiteral("Cont.") : QStringLiteral("Stop"));
    if (parado)
        PanelTiempo->LCronometro->setText(Tiempos.Crono.Pantalla());
    PanelTiempo->BotLap->setEnabled(!parado);
}

// The mark's number comes from the stopwatch, so it starts again from 1 after a reset and restart;
// the line, its mark letter and that number go to the window's tape.
void TControlTiempos::BotMarcaClick()
{
    const Cronometro::Anotacion linea = Tiempos.Crono.Marca();
    ContadorMarcas = Tiempos.Crono.NumMarca();
    ventana_.anotar(linea.texto, linea.marca, ContadorMarcas);
}
