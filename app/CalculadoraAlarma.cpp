// Alarm, countdown, their sound and the daily alarm: the buttons and keys
// of the time mode, the options of the configuration mode and the tray menu.

#include "Calculadora.h"
#include "Interfaz.h"
#include "TextoDuracion.h"

#include <QAction>

// Connects both timers, the time panel's buttons, the alarm options of the configuration page and
// the three tray actions to their handlers. Every one of those objects is dereferenced here, so
// they must all exist before this runs.
void TFormCalculadora::ConectarTiempo()
{
    connect(Timer1, &QTimer::timeout, this, &TFormCalculadora::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TFormCalculadora::Timer2Timer);
    // A table pairing each button with its member handler, so one loop connects them all; a new
    // button needs only one more row.
    const std::pair<QToolButton *, void (TFormCalculadora::*)()> botones[] = {
        {PanelTiempo->BotGo, &TFormCalculadora::BotGoClick},
        {PanelTiempo->BotLap, &TFormCalculadora::BotLapClick},
        {PanelTiempo->BotMarca, &TFormCalculadora::BotMarcaClick},
        {PanelTiempo->BotStop, &TFormCalculadora::BotStopClick},
        {PanelTiempo->BotAlarma, &TFormCalculadora::BotAlarmaClick},
        {PanelTiempo->BotAlarmaON, &TFormCalculadora::BotAlarmaONClick},
        {PanelTiempo->BotAlarmaOFF, &TFormCalculadora::BotAlarmaOFFClick},
        {PanelTiempo->BotCuentaAtras, &TFormCalculadora::BotCuentaAtrasClick},
        {PanelTiempo->BotCuentaAtrasON, &TFormCalculadora::BotCuentaAtrasONClick},
        {PanelTiempo->BotCuentaAtrasOFF, &TFormCalculadora::BotCuentaAtrasOFFClick},
        {PanelTiempo->Bot_So_ON, &TFormCalculadora::Bot_So_ONClick},
        {PanelTiempo->Bot_So_OFF, &TFormCalculadora::Bot_So_OFFClick},
        {PanelConfigAlarma->SpeedButton1, &TFormCalculadora::SpeedButton1Click},
    };
    for (const auto &[boton, manejador] : botones)
        connect(boton, &QToolButton::clicked, this, manejador);
    connect(PanelConfigAlarma->AlarmaSonora, &QCheckBox::clicked, this, &TFormCalculadora::AlarmaSonoraClick);
    connect(PanelConfigAlarma->AlarmaDia, &QCheckBox::clicked, this, &TFormCalculadora::AlarmaDiaClick);
    connect(PanelConfigAlarma->HoraAlarma, &QLineEdit::textChanged, this, &TFormCalculadora::HoraAlarmaChange);
    // The spin box's int signal goes to a slot with no arguments, which Qt accepts; NSonidoChange
    // reads the value from the box itself.
    connect(PanelConfigAlarma->NSonido, &QSpinBox::valueChanged, this, &TFormCalculadora::NSonidoChange);
    // The tray actions go through the guarded wrappers at the end of the file, not straight to the
    // button handlers.
    connect(PonerCronometro, &QAction::triggered, this, &TFormCalculadora::PonerCronometroClick);
    connect(PonerAlarma, &QAction::triggered, this, &TFormCalculadora::PonerAlarmaClick);
    connect(PonerCuentaAtras, &QAction::triggered, this, &TFormCalculadora::PonerCuentaAtrasClick);
}

// ---- sound ----

void TFormCalculadora::Bot_So_ONClick()
{
    // Bot_So_ON and Bot_So_OFF are shown one at a time: each click only swaps which of the two is
    // visible.
    PanelTiempo->Bot_So_ON->hide();
    PanelTiempo->Bot_So_OFF->show();
}

void TFormCalculadora::Bot_So_OFFClick()
{
    PanelTiempo->Bot_So_OFF->hide();
    PanelTiempo->Bot_So_ON->show();
}

// Makes the indicator match AlarmaSonora. When it is checked, Bot_So_ON is left visible; when it
// is not, Bot_So_OFF is.
void TFormCalculadora::IndicadorSonido()
{
    if (PanelConfigAlarma->AlarmaSonora->isChecked())
        Bot_So_OFFClick();
    else
        Bot_So_ONClick();
}

// Both indicators are hidden when neither the alarm nor the countdown uses them.
void TFormCalculadora::OcultarSonido()
{
    PanelTiempo->Bot_So_ON->hide();
    PanelTiempo->Bot_So_OFF->hide();
}

void TFormCalculadora::AlarmaSonoraClick()
{
    // Swaps only when the indicator on show contradicts the box. When both are hidden, because
    // nothing is armed, the check box changes nothing visible.
    if (PanelConfigAlarma->AlarmaSonora->isChecked() && !PanelTiempo->Bot_So_OFF->isHidden())
        Bot_So_OFFClick();
    else if (!PanelConfigAlarma->AlarmaSonora->isChecked() && !PanelTiempo->Bot_So_ON->isHidden())
        Bot_So_ONClick();
}

void TFormCalculadora::NSonidoChange()
{
    // A player not yet loaded takes the tune when it is (So()).
    if (sonido_)
        sonido_->Seleccionar(PanelConfigAlarma->NSonido->value());
}

void TFormCalculadora::SpeedButton1Click() { So().Tocar(); }

// ---- alarm ----

void TFormCalculadora::BotAlarmaClick()
{
    // Cleared first, so an alarm set again starts as not yet rung.
    Tiempos.Alarm.Sonada = false;
    const QString hora = PedirTiempo(QStringLiteral("A L A R M A"), QStringLiteral("alarma"),
                                     QStringLiteral("Introduzca la hora de la alarma"));
    // An empty answer disarms and clears the alarm. The return only ends the handler, since
    // Desactivar_Alarma returns void.
    if (hora.isEmpty())
        return Desactivar_Alarma();
    if (!Tiempos.Alarm.Fijar(hora)) {
        {
            // The guard lives in its own block, so its effect covers the warning and ends before
            // the alarm is cleared.
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Hora incorrecta,  formato hh:mm"));
        }
        return Desactivar_Alarma();
    }
    // The label must hold the new time before arming, because BotAlarmaOFFClick copies it into the
    // tray caption.
    PanelTiempo->LAlarma->setText(Tiempos.Alarm.Texto());
    Activar_Alarma();
}

// Ends with BotAlarmaON shown, BotAlarmaOFF hidden and the alarm armed, as BotAlarmaOFFClick
// leaves them.
void TFormCalculadora::Activar_Alarma()
{
    PanelTiempo->BotAlarmaON->hide();
    PanelTiempo->BotAlarmaOFF->show();
    BotAlarmaOFFClick();
}

void TFormCalculadora::Desactivar_Alarma()
{
    Tiempos.Alarm.Desarmar();
    Tiempos.Alarm.Borrar();
    PanelTiempo->LAlarma->setText(Tiempos.Alarm.Texto());
    PanelTiempo->BotAlarmaON->hide();
    PanelTiempo->BotAlarmaOFF->hide();
    // The sound indicators are shared with the countdown, so they are hidden only when the
    // countdown is not running either.
    if (!Tiempos.Cuenta.Activa)
        OcultarSonido();
    PonerAlarma->setText(QStringLiteral("Poner alarma"));
}

// Arms the alarm at the time already set. The sound count restarts at zero, the indicator follows
// AlarmaSonora and Timer1 is started.
void TFormCalculadora::BotAlarmaOFFClick()
{
    PanelTiempo->BotAlarmaON->show();
    PanelTiempo->BotAlarmaOFF->hide();
    Tiempos.Alarm.Armar();
    Tiempos.VecesSonido = 0;
    IndicadorSonido();
    ArrancarTimer1();
    // The tray offers to stop what is armed.
    PonerAlarma->setText(QStringLiteral("Parar alarma ") + PanelTiempo->LAlarma->text());
}

void TFormCalculadora::BotAlarmaONClick()
{
    PanelTiempo->BotAlarmaON->hide();
    PanelTiempo->BotAlarmaOFF->show();
    // Disarms the alarm without clearing its time, so BotAlarmaOFF can arm it again at the same
    // hour.
    Tiempos.Alarm.Desarmar();
    if (!Tiempos.Cuenta.Activa)
        OcultarSonido();
    PonerAlarma->setText(QStringLiteral("Poner alarma"));
}

// ---- countdown ----

void TFormCalculadora::BotCuentaAtrasClick()
{
    // Paused while the dialog is open, so it does not run down as the user types. An empty or
    // rejected answer clears it.
    Tiempos.Cuenta.Pausar();
    const QString tiempo = PedirTiempo(QStringLiteral("CUENTA ATRAS"), QStringLiteral("cuentaatras"),
                                       QStringLiteral("Introduzca el tiempo de cuenta atrás"));
    if (tiempo.isEmpty())
        return Desactivar_CuentaAtras();
    if (!Tiempos.Cuenta.Fijar(tiempo)) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Tiempo incorrecto,  formato hh:mm:ss"));
        }
        return Desactivar_CuentaAtras();
    }
    PanelTiempo->LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    Activar_CuentaAtras();
}

// As with the alarm, BotCuentaAtrasOFFClick leaves BotCuentaAtrasON shown and the countdown
// running.
void TFormCalculadora::Activar_CuentaAtras()
{
    PanelTiempo->BotCuentaAtrasON->hide();
    PanelTiempo->BotCuentaAtrasOFF->show();
    BotCuentaAtrasOFFClick();
    PonerCuentaAtras->setText(QStringLiteral("Parar cuenta atrás"));
}

void TFormCalculadora::Desactivar_CuentaAtras()
{
    Tiempos.Cuenta.Borrar();
    PanelTiempo->LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    PanelTiempo->BotCuentaAtrasON->hide();
    PanelTiempo->BotCuentaAtrasOFF->hide();
    if (!Tiempos.Alarm.Activa)
        OcultarSonido();
    PonerCuentaAtras->setText(QStringLiteral("Poner cuenta atrás"));
}

// Resumes from the point where Pausar stopped.
void TFormCalculadora::BotCuentaAtrasOFFClick()
{
    PanelTiempo->BotCuentaAtrasON->show();
    PanelTiempo->BotCuentaAtrasOFF->hide();
    Tiempos.Cuenta.Reanudar();
    Tiempos.VecesSonido = 0;
    IndicadorSonido();
    ArrancarTimer1();
    PonerCuentaAtras->setText(QStringLiteral("Parar cuenta atrás"));
}

void TFormCalculadora::BotCuentaAtrasONClick()
{
    PanelTiempo->BotCuentaAtrasON->hide();
    PanelTiempo->BotCuentaAtrasOFF->show();
    // Pausing keeps the time left, and the label is refreshed to show it.
    Tiempos.Cuenta.Pausar();
    PanelTiempo->LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    if (!Tiempos.Alarm.Activa)
        OcultarSonido();
}

// ---- daily alarm ----

void TFormCalculadora::FijarHoraAlarmaBloqueada(bool bloqueada)
{
    // The field is locked while the daily alarm is on. Its background is set in all three colour
    // groups because a disabled widget paints with the Disabled group.
    PanelConfigAlarma->HoraAlarma->setEnabled(!bloqueada);
    QPalette p = PanelConfigAlarma->HoraAlarma->palette();
    const QColor color = bloqueada ? palette().color(QPalette::ToolTipBase) : palette().color(QPalette::Base);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, color);
    PanelConfigAlarma->HoraAlarma->setPalette(p);
}

// Runs only with AlarmaDia checked. It arms the alarm at HoraAlarma's time, or on a bad time
// clears the alarm, unchecks the box and unlocks the field.
void TFormCalculadora::AlarmaDiaria()
{
    if (!PanelConfigAlarma->AlarmaDia->isChecked())
        return;
    if (!Tiempos.Alarm.Fijar(PanelConfigAlarma->HoraAlarma->text())) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Hora alarma diaria incorrecta"));
        }
        Desactivar_Alarma();
        PanelConfigAlarma->AlarmaDia->setChecked(false);
        FijarHoraAlarmaBloqueada(false);
        return;
    }
    PanelTiempo->LAlarma->setText(Tiempos.Alarm.Texto());
    PanelTiempo->BotAlarmaON->hide();
    PanelTiempo->BotAlarmaOFF->show();
    BotAlarmaOFFClick();
    FijarHoraAlarmaBloqueada(true);
}

void TFormCalculadora::AlarmaDiaClick()
{
    // Unchecking only unlocks the field and focuses it; arming is left to AlarmaDiaria.
    if (!PanelConfigAlarma->AlarmaDia->isChecked()) {
        FijarHoraAlarmaBloqueada(false);
        PanelConfigAlarma->HoraAlarma->setFocus();
        return;
    }
    qint64 ms = 0;
    if (!TextoDuracion::LeerHora(PanelConfigAlarma->HoraAlarma->text(), ms)) {
        PanelConfigAlarma->AlarmaDia->setChecked(false);
        PanelConfigAlarma->HoraAlarma->clear();
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Debe especificar una hora correcta"));
        }
        FijarHoraAlarmaBloqueada(false);
        PanelConfigAlarma->HoraAlarma->setFocus();
        return;
    }
    {
        const QSignalBlocker bloqueo(PanelConfigAlarma->HoraAlarma);
        // Writes back the first five characters of the text Hms gives for ms. The blocker keeps
        // this rewrite from reaching HoraAlarmaChange, which unchecks AlarmaDia whenever the field
        // has focus.
        PanelConfigAlarma->HoraAlarma->setText(TextoDuracion::Hms(ms).left(5));
    }
    FijarHoraAlarmaBloqueada(true);
}

void TFormCalculadora::HoraAlarmaKeyPress(QChar &c)
{
    // The character is changed in place, so a typed "7.30" enters the field as "7:30".
    if (c == QLatin1Char('.'))
        c = QLatin1Char(':');
}

void TFormCalculadora::HoraAlarmaChange()
{
    // Typing a new time unchecks the daily alarm, so the change must be confirmed by checking the
    // box again. Changes made while the field lacks focus leave the box as it is.
    if (PanelConfigAlarma->HoraAlarma->hasFocus())
        PanelConfigAlarma->AlarmaDia->setChecked(false);
}

// ---- tray menu: a failure there must not reach the tray ----

void TFormCalculadora::PonerCronometroClick()
{
    // Any exception from the handler is swallowed here, so it never leaves the tray action's slot.
    try {
        BotGoClick();
    } catch (...) {
    }
}

void TFormCalculadora::PonerAlarmaClick()
{
    try {
        BotAlarmaClick();
    } catch (...) {
    }
}

void TFormCalculadora::PonerCuentaAtrasClick()
{
    try {
        BotCuentaAtrasClick();
    } catch (...) {
    }
}
