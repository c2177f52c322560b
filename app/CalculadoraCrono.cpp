// The two timers of the time mode and the stopwatch: every tick asks the
// timers' model what to show and whether the alarm or the countdown goes
// off, and a going-off plays its tune and asks for a new time.

#include "Calculadora.h"
#include "Entrada.h"
#include "Interfaz.h"
#include "CargaSonido.h"

#include <QAction>
#include <QApplication>

void TFormCalculadora::UsarReloj(const Reloj &reloj) { Tiempos.FijarReloj(reloj); }

void TFormCalculadora::UsarSonido(Sonido &sonido)
{
    // Only a pointer is kept and the caller keeps ownership. This sound takes the place of any
    // that So() would otherwise load.
    sonido_ = &sonido;
    NSonidoChange();
}

namespace {
// Without its sound library the program still beeps; the tunes are silent.
class SoloPitido final : public Sonido {
public:
    // Choosing and playing a tune do nothing here, so only Pitido makes a sound.
    void Seleccionar(int) override {}
    void Tocar() override {}
    void Pitido() override { QApplication::beep(); }
};
} // namespace

Sonido &TFormCalculadora::So()
{
    // The first call made without UsarSonido loads the sound library. If that fails it falls back
    // to SoloPitido. The object is owned by sonidoPropio_, and the tune is chosen from NSonido
    // once, at creation.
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

void TFormCalculadora::PonerTitulo(const QString &titulo)
{
    // The main window's own title, which the task bar shows: the
    // application's display name would be glued to every window's caption.
    const QString texto = titulo.isEmpty() ? tituloVentana_ : titulo;
    // The title is set only when it changes, not on every tick.
    if (windowTitle() != texto)
        setWindowTitle(texto);
}

void TFormCalculadora::ArrancarTimer1()
{
    // Restarting a running timer would put its next tick off.
    if (!Timer1->isActive())
        Timer1->start();
}

void TFormCalculadora::Timer1Timer()
{
    Temporizadores &t = Tiempos;
    // With no timer active, the title goes back to tituloVentana_ and the timer stops itself;
    // ArrancarTimer1 starts it again.
    if (!t.AlgunoActivo()) {
        PonerTitulo(QString());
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
        QMetaObject::invokeMethod(this, &TFormCalculadora::AlarmaSuena, Qt::QueuedConnection);
    if (t.Cuenta.Activa) {
        t.Cuenta.Tick();
        PanelTiempo->LCuentaAtras->setText(t.Cuenta.Texto());
    }
    PonerTitulo(t.Titulo());
    // Termina is checked after this tick's countdown step. The text is set again so the display
    // shows the final value before the queued dialog opens.
    if (t.Cuenta.Termina()) {
        PanelTiempo->LCuentaAtras->setText(t.Cuenta.Texto());
        QMetaObject::invokeMethod(this, &TFormCalculadora::CuentaAtrasTranscurrida, Qt::QueuedConnection);
    }
}

void TFormCalculadora::AlarmaSuena()
{
    // The handler runs from the queue, so it may arrive while the window is closing; then it does
    // nothing.
    if (cerrando_)
        return;
    Temporizadores &t = Tiempos;
    So().Pitido();
    const QString demora = SonarAlarma(QStringLiteral("  ¡ ¡ ¡  A L A R M A  ! ! !"), QStringLiteral("alarma2"),
                                       QStringLiteral("Introduzca un nuevo tiempo"));
    // An empty answer, as from a cancelled dialog, turns the alarm off.
    if (demora.isEmpty())
        return Desactivar_Alarma();
    t.Alarm.Sonada = false;
    // Text that Aplazar rejects gives the hh:mm:ss warning and turns the alarm off.
    if (!t.Alarm.Aplazar(demora)) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Hora incorrecta,  formato hh:mm:ss"));
        }
        return Desactivar_Alarma();
    }
    PanelTiempo->LAlarma->setText(t.Alarm.Texto());
    // repaint draws the label at once instead of waiting for the event loop.
    PanelTiempo->LAlarma->repaint();
    BotAlarmaOFFClick();
}

void TFormCalculadora::CuentaAtrasTranscurrida()
{
    if (cerrando_)
        return;
    Temporizadores &t = Tiempos;
    const QString nuevo = SonarAlarma(QStringLiteral(" ¡¡¡ CUENTA ATRAS TRANSCURRIDA !!!"),
                                      QStringLiteral("cuentaatras2"), QStringLiteral("Introduzca un nuevo tiempo: "));
    // Unlike the alarm, the countdown clears Sonada before it checks whether the answer is empty.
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

void TFormCalculadora::Timer2Timer()
{
    // RepetirSonido is given the VecesAlarma count. When it returns false the repeats are over and
    // Timer2 stops.
    if (!Tiempos.RepetirSonido(PanelConfigAlarma->VecesAlarma->value())) {
        Timer2->stop();
        return;
    }
    So().Tocar();
}

QString TFormCalculadora::PedirTiempo(const QString &titulo, const QString &modo, const QString &mensaje)
{
    // The dialog's clock callback reads the wall-clock time from Tiempos.
    TFormEntrada dialogo(ui_, this, [this] { return Tiempos.Hora().Pared().time(); });
    dialogo.setWindowTitle(titulo);
    dialogo.Modo = modo;
    dialogo.Mensaje->setText(mensaje);
    ui_.Modal(dialogo);
    return dialogo.Resultado;
}

QString TFormCalculadora::SonarAlarma(const QString &titulo, const QString &modo, const QString &mensaje)
{
    // A minimized window, or no active window in the application, is restored first so the dialog
    // can be seen.
    if (isMinimized() || !QApplication::activeWindow())
        RestaurarAplicacion();
    // The tune and its repeats start only while Bot_So_ON is hidden.
    if (!PanelTiempo->Bot_So_ON->isHidden()) {
        So().Tocar();
        Tiempos.EmpezarSonido();
        Timer2->start();
    }
    // Counts the nested dialogs. For example, the alarm dialog is open and the countdown dialog
    // opens over it, giving 2. Closing the top one gives 1, so Timer2 goes on. Closing the last
    // gives 0 and stops it.
    ++dialogosSonando_;
    const QString respuesta = PedirTiempo(titulo, modo, mensaje);
    // A dialog still open beneath keeps its tune going.
    if (--dialogosSonando_ == 0)
        Timer2->stop();
    return respuesta;
}

// ---- stopwatch ----

void TFormCalculadora::BotGoClick()
{
    // Go returns whether the stopwatch is running afterwards. Lap, Stop and Marca are usable only
    // then.
    const bool enMarcha = Tiempos.Crono.Go();
    for (QToolButton *b : {PanelTiempo->BotLap, PanelTiempo->BotStop, PanelTiempo->BotMarca})
        b->setEnabled(enMarcha);
    PanelTiempo->BotStop->setText(QStringLiteral("Stop"));
    ArrancarTimer1();
    PanelTiempo->LCronometro->setText(Tiempos.Crono.Pantalla());
    if (enMarcha) {
        PanelTiempo->BotGo->setText(QStringLiteral("a 0"));
        PonerCronometro->setText(QStringLiteral("Parar cronómetro"));
    } else {
        PanelTiempo->BotGo->setText(QStringLiteral("Crono"));
        PonerCronometro->setText(QStringLiteral("Poner cronómetro"));
    }
}

void TFormCalculadora::BotLapClick() { Tiempos.Crono.PulsarLap(); }

void TFormCalculadora::BotStopClick()
{
    // While paused, the display is set to the held value and Lap is disabled.
    const bool parado = Tiempos.Crono.PulsarStop();
    PanelTiempo->BotStop->setText(parado ? QStringLiteral("Cont.") : QStringLiteral("Stop"));
    if (parado)
        PanelTiempo->LCronometro->setText(Tiempos.Crono.Pantalla());
    PanelTiempo->BotLap->setEnabled(!parado);
}

void TFormCalculadora::BotMarcaClick()
{
    const Cronometro::Anotacion linea = Tiempos.Crono.Marca();
    // ContadorMarcas is taken from the stopwatch after each mark, so it always matches NumMarca.
    ContadorMarcas = Tiempos.Crono.NumMarca();
    TiraPapel2(linea.texto, linea.marca);
}
