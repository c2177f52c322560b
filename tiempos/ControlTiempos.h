#pragma once
// The stopwatch, alarm and countdown on the screen: the time mode's panel, the
// alarm options of the configuration page, the tray's three timer entries, the
// going-off dialogs and their tunes. Their state is the timers' model; the
// window that builds this lends it its panels and says how to bring itself
// forward, show a title and write a line on the time tape. The handlers keep
// the names of the controls they serve.

#include "Maquina.h"
#include "PanelConfigAlarma.h"
#include "PanelTiempo.h"
#include "Sonido.h"
#include "Temporizadores.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QTimer;
class QWidget;
class Interfaz;
struct Configuracion;

class TControlTiempos : public QObject {
    Q_OBJECT
public:
    // What the window does for the timers.
    struct Ventana {
        // The dialogs' parent; a going-off brings it forward when it is
        // minimised or the program is not the active one.
        QWidget *widget = nullptr;
        std::function<void()> traerAlFrente;
        // The title a running timer shows; empty for the window's own caption.
        std::function<void(const QString &titulo)> titulo;
        // A stopwatch line on the time tape, with the mark number it prints.
        std::function<void(const QString &texto, QChar marca, int marcas)> anotar;
    };
    // The tray's entries, whose captions say what a click does now.
    struct Bandeja {
        QAction *cronometro = nullptr, *alarma = nullptr, *cuentaAtras = nullptr;
    };

    TControlTiempos(Ventana ventana, Interfaz &ui, TPanelTiempo *panel, TPanelConfigAlarma *config, Bandeja bandeja);
    ~TControlTiempos() override;
    // Builds the two timers and connects the controls to the handlers.
    void Conectar();
    // Step of the window's creation: nothing runs yet, and the daily alarm is
    // armed when it is asked for.
    void Empezar();
    // The alarm options into and out of the settings.
    void LeerOpciones(const Configuracion &c);
    void GuardarOpciones(Configuracion &c) const;
    // No more ticks nor tunes (the window closes or the program ends).
    void Detener();
    // The window is closing: a going-off still waiting opens no dialog.
    void Cerrar() { cerrando_ = true; }
    // What the stopwatch, alarm and countdown offer to the keyboard now.
    Maquina::ControlesTiempo Controles() const;

    // ---- state: the model's ----
private:
    RelojSistema relojSistema_;

public:
    Temporizadores Tiempos{relojSistema_};
    // The flags the closing question reads, kept by the model itself.
    bool &CronoEnMarcha = Tiempos.Crono.EnMarcha;
    bool &AlarmaActiva = Tiempos.Alarm.Activa;
    bool &CuentaAtrasActiva = Tiempos.Cuenta.Activa;
    // The stopwatch's mark number as the time tape prints it.
    int ContadorMarcas = 0;
    // Every 100 ms while a timer runs; every 10 s while a going-off tune repeats.
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // ---- handlers ----
    // Every 100 ms while a timer runs: displays, title, alarm and countdown going off.
    void Timer1Timer();
    // Every 10 s while a going-off dialog is open: the tune again, as often as asked.
    void Timer2Timer();
    void BotGoClick();
    void BotLapClick();
    void BotMarcaClick();
    void BotStopClick();
    void BotAlarmaClick();
    void Activar_Alarma();
    void Desactivar_Alarma();
    void BotAlarmaONClick();
    void BotAlarmaOFFClick();
    void BotCuentaAtrasClick();
    void Activar_CuentaAtras();
    void Desactivar_CuentaAtras();
    void BotCuentaAtrasONClick();
    void BotCuentaAtrasOFFClick();
    void Bot_So_ONClick();
    void Bot_So_OFFClick();
    void AlarmaSonoraClick();
    void NSonidoChange();
    void SpeedButton1Click();
    void AlarmaDiaClick();
    // A "." typed into HoraAlarma becomes ":".
    void HoraAlarmaKeyPress(QChar &c);
    void HoraAlarmaChange();
    void PonerCronometroClick();
    void PonerAlarmaClick();
    void PonerCuentaAtrasClick();
    // Arms the daily alarm when the options ask for it.
    void AlarmaDiaria();
    // The clock and the sound the timers use from now on; the caller keeps them alive.
    void UsarReloj(const Reloj &reloj);
    void UsarSonido(Sonido &sonido);

private:
    // The going-offs a tick found, each run after the tick has returned: a
    // modal dialog opened inside the tick would hold the timer, and with it
    // every display and the other going-off, until it is answered.
    void AlarmaSuena();
    void CuentaAtrasTranscurrida();
    // Brings the window forward, starts the tune and asks for a new time; the answer.
    QString SonarAlarma(const QString &titulo, const QString &modo, const QString &mensaje);
    // The input dialog in a time mode; its answer, empty when cancelled.
    QString PedirTiempo(const QString &titulo, const QString &modo, const QString &mensaje);
    void ArrancarTimer1();
    // The sound indicator as the option AlarmaSonora says.
    void IndicadorSonido();
    void OcultarSonido();
    void FijarHoraAlarmaBloqueada(bool bloqueada);
    // The player, loaded at the first tune unless one was given.
    Sonido &So();

    Ventana ventana_;
    Interfaz &ui_;
    TPanelTiempo *PanelTiempo;
    TPanelConfigAlarma *PanelConfigAlarma;
    Bandeja bandeja_;
    bool cerrando_ = false;
    std::unique_ptr<Sonido> sonidoPropio_;
    Sonido *sonido_ = nullptr;
    // Going-off dialogs open, one over another; the tune repeats until the last closes.
    int dialogosSonando_ = 0;
};
