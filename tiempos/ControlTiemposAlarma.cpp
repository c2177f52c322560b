// Alarm, countdown, their sound and the daily alarm: the buttons and keys
// of the time mode, the options of the configuration mode and the tray menu.

#include "ControlTiempos.h"
#include "ColoresFijos.h"
#include "Interfaz.h"
#include "TextoDuracion.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

void TControlTiempos::Conectar()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &TControlTiempos::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TControlTiempos::Timer2Timer);
    const std::pair<QToolButton *, void (TControlTiempos::*)()> botones[] = {
        {PanelTiempo->BotGo, &TControlTiempos::BotGoClick},
        {PanelTiempo->BotLap, &TControlTiempos::BotLapClick},
        {PanelTiempo->BotMarca, &TControlTiempos::BotMarcaClick},
        {PanelTiempo->BotStop, &TControlTiempos::BotStopClick},
        {PanelTiempo->BotAlarma, &TControlTiempos::BotAlarmaClick},
        {PanelTiempo->BotAlarmaON, &TControlTiempos::BotAlarmaONClick},
        {PanelTiempo->BotAlarmaOFF, &TControlTiempos::BotAlarmaOFFClick},
        {PanelTiempo->BotCuentaAtras, &TControlTiempos::BotCuentaAtrasClick},
        {PanelTiempo->BotCuentaAtrasON, &TControlTiempos::BotCuentaAtrasONClick},
        {PanelTiempo->BotCuentaAtrasOFF, &TControlTiempos::BotCuentaAtrasOFFClick},
        {PanelTiempo->Bot_So_ON, &TControlTiempos::Bot_So_ONClick},
        {PanelTiempo->Bot_So_OFF, &TControlTiempos::Bot_So_OFFClick},
        {PanelConfigAlarma->SpeedButton1, &TControlTiempos::SpeedButton1Click},
    };
    for (const auto &[boton, manejador] : botones)
        connect(boton, &QToolButton::clicked, this, manejador);
    connect(PanelConfigAlarma->AlarmaSonora, &QCheckBox::clicked, this, &TControlTiempos::AlarmaSonoraClick);
    connect(PanelConfigAlarma->AlarmaDia, &QCheckBox::clicked, this, &TControlTiempos::AlarmaDiaClick);
    connect(PanelConfigAlarma->HoraAlarma, &QLineEdit::textChanged, this, &TControlTiempos::HoraAlarmaChange);
    connect(PanelConfigAlarma->NSonido, &QSpinBox::valueChanged, this, &TControlTiempos::NSonidoChange);
    connect(bandeja_.cronometro, &QAction::triggered, this, &TControlTiempos::PonerCronometroClick);
    connect(bandeja_.alarma, &QAction::triggered, this, &TControlTiempos::PonerAlarmaClick);
    connect(bandeja_.cuentaAtras, &QAction::triggered, this, &TControlTiempos::PonerCuentaAtrasClick);
}

// ---- sound ----

void TControlTiempos::Bot_So_ONClick()
{
    PanelTiempo->Bot_So_ON->hide();
    PanelTiempo->Bot_So_OFF->show();
}

void TControlTiempos::Bot_So_OFFClick()
{
    PanelTiempo->Bot_So_OFF->hide();
    PanelTiempo->Bot_So_ON->show();
}

void TControlTiempos::IndicadorSonido()
{
    if (PanelConfigAlarma->AlarmaSonora->isChecked())
        Bot_So_OFFClick();
    else
        Bot_So_ONClick();
}

void TControlTiempos::OcultarSonido()
{
    PanelTiempo->Bot_So_ON->hide();
    PanelTiempo->Bot_So_OFF->hide();
}

void TControlTiempos::AlarmaSonoraClick()
{
    if (PanelConfigAlarma->AlarmaSonora->isChecked() && !PanelTiempo->Bot_So_OFF->isHidden())
        Bot_So_OFFClick();
    else if (!PanelConfigAlarma->AlarmaSonora->isChecked() && !PanelTiempo->Bot_So_ON->isHidden())
        Bot_So_ONClick();
}

void TControlTiempos::NSonidoChange()
{
    // A player not yet loaded takes the tune when it is (So()).
    if (sonido_)
        sonido_->Seleccionar(PanelConfigAlarma->NSonido->value());
}

void TControlTiempos::SpeedButton1Click() { So().Tocar(); }

// ---- alarm ----

void TControlTiempos::BotAlarmaClick()
{
    Tiempos.Alarm.Sonada = false;
    const QString hora = PedirTiempo(QStringLiteral("A L A R M A"), QStringLiteral("alarma"),
                                     QStringLiteral("Introduzca la hora de la alarma"));
    if (hora.isEmpty())
        return Desactivar_Alarma();
    if (!Tiempos.Alarm.Fijar(hora)) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Hora incorrecta,  formato hh:mm"));
        }
        return Desactivar_Alarma();
    }
    PanelTiempo->LAlarma->setText(Tiempos.Alarm.Texto());
    Activar_Alarma();
}

void TControlTiempos::Activar_Alarma()
{
    PanelTiempo->BotAlarmaON->hide();
    PanelTiempo->BotAlarmaOFF->show();
    BotAlarmaOFFClick();
}

void TControlTiempos::Desactivar_Alarma()
{
    Tiempos.Alarm.Desarmar();
    Tiempos.Alarm.Borrar();
    PanelTiempo->LAlarma->setText(Tiempos.Alarm.Texto());
    PanelTiempo->BotAlarmaON->hide();
    PanelTiempo->BotAlarmaOFF->hide();
    if (!Tiempos.Cuenta.Activa)
        OcultarSonido();
    bandeja_.alarma->setText(QStringLiteral("Poner alarma"));
}

void TControlTiempos::BotAlarmaOFFClick()
{
    PanelTiempo->BotAlarmaON->show();
    PanelTiempo->BotAlarmaOFF->hide();
    Tiempos.Alarm.Armar();
    Tiempos.VecesSonido = 0;
    IndicadorSonido();
    ArrancarTimer1();
    // The tray offers to stop what is armed.
    bandeja_.alarma->setText(QStringLiteral("Parar alarma ") + PanelTiempo->LAlarma->text());
}

void TControlTiempos::BotAlarmaONClick()
{
    PanelTiempo->BotAlarmaON->hide();
    PanelTiempo->BotAlarmaOFF->show();
    Tiempos.Alarm.Desarmar();
    if (!Tiempos.Cuenta.Activa)
        OcultarSonido();
    bandeja_.alarma->setText(QStringLiteral("Poner alarma"));
}

// ---- countdown ----

void TControlTiempos::BotCuentaAtrasClick()
{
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

void TControlTiempos::Activar_CuentaAtras()
{
    PanelTiempo->BotCuentaAtrasON->hide();
    PanelTiempo->BotCuentaAtrasOFF->show();
    BotCuentaAtrasOFFClick();
    bandeja_.cuentaAtras->setText(QStringLiteral("Parar cuenta atrás"));
}

void TControlTiempos::Desactivar_CuentaAtras()
{
    Tiempos.Cuenta.Borrar();
    PanelTiempo->LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    PanelTiempo->BotCuentaAtrasON->hide();
    PanelTiempo->BotCuentaAtrasOFF->hide();
    if (!Tiempos.Alarm.Activa)
        OcultarSonido();
    bandeja_.cuentaAtras->setText(QStringLiteral("Poner cuenta atrás"));
}

void TControlTiempos::BotCuentaAtrasOFFClick()
{
    PanelTiempo->BotCuentaAtrasON->show();
    PanelTiempo->BotCuentaAtrasOFF->hide();
    Tiempos.Cuenta.Reanudar();
    Tiempos.VecesSonido = 0;
    IndicadorSonido();
    ArrancarTimer1();
    bandeja_.cuentaAtras->setText(QStringLiteral("Parar cuenta atrás"));
}

void TControlTiempos::BotCuentaAtrasONClick()
{
    PanelTiempo->BotCuentaAtrasON->hide();
    PanelTiempo->BotCuentaAtrasOFF->show();
    Tiempos.Cuenta.Pausar();
    PanelTiempo->LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    if (!Tiempos.Alarm.Activa)
        OcultarSonido();
}

// ---- daily alarm ----

void TControlTiempos::FijarHoraAlarmaBloqueada(bool bloqueada)
{
    PanelConfigAlarma->HoraAlarma->setEnabled(!bloqueada);
    // The tooltip face comes with its own text, which themes make readable on it.
    QWidget *hora = PanelConfigAlarma->HoraAlarma;
    ColoresFijos::Rol(hora, QPalette::Base, bloqueada ? QPalette::ToolTipBase : QPalette::Base);
    ColoresFijos::Rol(hora, QPalette::Text, bloqueada ? QPalette::ToolTipText : QPalette::Text);
}

void TControlTiempos::AlarmaDiaria()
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

void TControlTiempos::AlarmaDiaClick()
{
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
        PanelConfigAlarma->HoraAlarma->setText(TextoDuracion::Hms(ms).left(5));
    }
    FijarHoraAlarmaBloqueada(true);
}

void TControlTiempos::HoraAlarmaKeyPress(QChar &c)
{
    if (c == QLatin1Char('.'))
        c = QLatin1Char(':');
}

void TControlTiempos::HoraAlarmaChange()
{
    if (PanelConfigAlarma->HoraAlarma->hasFocus())
        PanelConfigAlarma->AlarmaDia->setChecked(false);
}

// ---- tray menu: a failure there must not reach the tray ----

void TControlTiempos::PonerCronometroClick()
{
    try {
        BotGoClick();
    } catch (...) {
    }
}

void TControlTiempos::PonerAlarmaClick()
{
    try {
        BotAlarmaClick();
    } catch (...) {
    }
}

void TControlTiempos::PonerCuentaAtrasClick()
{
    try {
        BotCuentaAtrasClick();
    } catch (...) {
    }
}
