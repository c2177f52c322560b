// Alarm, countdown, their sound and the daily alarm: the buttons and keys
// of the time mode, the options of the configuration mode and the tray menu.

#include "Calculadora.h"
#include "Interfaz.h"
#include "TextoDuracion.h"

#include <QAction>

void TFormCalculadora::ConectarTiempo()
{
    connect(Timer1, &QTimer::timeout, this, &TFormCalculadora::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TFormCalculadora::Timer2Timer);
    const std::pair<QToolButton *, void (TFormCalculadora::*)()> botones[] = {
        {BotGo, &TFormCalculadora::BotGoClick},
        {BotLap, &TFormCalculadora::BotLapClick},
        {BotMarca, &TFormCalculadora::BotMarcaClick},
        {BotStop, &TFormCalculadora::BotStopClick},
        {BotAlarma, &TFormCalculadora::BotAlarmaClick},
        {BotAlarmaON, &TFormCalculadora::BotAlarmaONClick},
        {BotAlarmaOFF, &TFormCalculadora::BotAlarmaOFFClick},
        {BotCuentaAtras, &TFormCalculadora::BotCuentaAtrasClick},
        {BotCuentaAtrasON, &TFormCalculadora::BotCuentaAtrasONClick},
        {BotCuentaAtrasOFF, &TFormCalculadora::BotCuentaAtrasOFFClick},
        {Bot_So_ON, &TFormCalculadora::Bot_So_ONClick},
        {Bot_So_OFF, &TFormCalculadora::Bot_So_OFFClick},
        {SpeedButton1, &TFormCalculadora::SpeedButton1Click},
    };
    for (const auto &[boton, manejador] : botones)
        connect(boton, &QToolButton::clicked, this, manejador);
    connect(AlarmaSonora, &QCheckBox::clicked, this, &TFormCalculadora::AlarmaSonoraClick);
    connect(AlarmaDia, &QCheckBox::clicked, this, &TFormCalculadora::AlarmaDiaClick);
    connect(HoraAlarma, &QLineEdit::textChanged, this, &TFormCalculadora::HoraAlarmaChange);
    connect(NSonido, &QSpinBox::valueChanged, this, &TFormCalculadora::NSonidoChange);
    connect(PonerCronometro, &QAction::triggered, this, &TFormCalculadora::PonerCronometroClick);
    connect(PonerAlarma, &QAction::triggered, this, &TFormCalculadora::PonerAlarmaClick);
    connect(PonerCuentaAtras, &QAction::triggered, this, &TFormCalculadora::PonerCuentaAtrasClick);
}

// ---- sound ----

void TFormCalculadora::Bot_So_ONClick()
{
    Bot_So_ON->hide();
    Bot_So_OFF->show();
}

void TFormCalculadora::Bot_So_OFFClick()
{
    Bot_So_OFF->hide();
    Bot_So_ON->show();
}

void TFormCalculadora::IndicadorSonido()
{
    if (AlarmaSonora->isChecked())
        Bot_So_OFFClick();
    else
        Bot_So_ONClick();
}

void TFormCalculadora::OcultarSonido()
{
    Bot_So_ON->hide();
    Bot_So_OFF->hide();
}

void TFormCalculadora::AlarmaSonoraClick()
{
    if (AlarmaSonora->isChecked() && !Bot_So_OFF->isHidden())
        Bot_So_OFFClick();
    else if (!AlarmaSonora->isChecked() && !Bot_So_ON->isHidden())
        Bot_So_ONClick();
}

void TFormCalculadora::NSonidoChange()
{
    // A player not yet loaded takes the tune when it is (So()).
    if (sonido_)
        sonido_->Seleccionar(NSonido->value());
}

void TFormCalculadora::SpeedButton1Click() { So().Tocar(); }

// ---- alarm ----

void TFormCalculadora::BotAlarmaClick()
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
    LAlarma->setText(Tiempos.Alarm.Texto());
    Activar_Alarma();
}

void TFormCalculadora::Activar_Alarma()
{
    BotAlarmaON->hide();
    BotAlarmaOFF->show();
    BotAlarmaOFFClick();
}

void TFormCalculadora::Desactivar_Alarma()
{
    Tiempos.Alarm.Desarmar();
    Tiempos.Alarm.Borrar();
    LAlarma->setText(Tiempos.Alarm.Texto());
    BotAlarmaON->hide();
    BotAlarmaOFF->hide();
    if (!Tiempos.Cuenta.Activa)
        OcultarSonido();
    PonerAlarma->setText(QStringLiteral("Poner alarma"));
}

void TFormCalculadora::BotAlarmaOFFClick()
{
    BotAlarmaON->show();
    BotAlarmaOFF->hide();
    Tiempos.Alarm.Armar();
    Tiempos.VecesSonido = 0;
    IndicadorSonido();
    ArrancarTimer1();
    // The tray offers to stop what is armed.
    PonerAlarma->setText(QStringLiteral("Parar alarma ") + LAlarma->text());
}

void TFormCalculadora::BotAlarmaONClick()
{
    BotAlarmaON->hide();
    BotAlarmaOFF->show();
    Tiempos.Alarm.Desarmar();
    if (!Tiempos.Cuenta.Activa)
        OcultarSonido();
    PonerAlarma->setText(QStringLiteral("Poner alarma"));
}

// ---- countdown ----

void TFormCalculadora::BotCuentaAtrasClick()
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
    LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    Activar_CuentaAtras();
}

void TFormCalculadora::Activar_CuentaAtras()
{
    BotCuentaAtrasON->hide();
    BotCuentaAtrasOFF->show();
    BotCuentaAtrasOFFClick();
    PonerCuentaAtras->setText(QStringLiteral("Parar cuenta atrás"));
}

void TFormCalculadora::Desactivar_CuentaAtras()
{
    Tiempos.Cuenta.Borrar();
    LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    BotCuentaAtrasON->hide();
    BotCuentaAtrasOFF->hide();
    if (!Tiempos.Alarm.Activa)
        OcultarSonido();
    PonerCuentaAtras->setText(QStringLiteral("Poner cuenta atrás"));
}

void TFormCalculadora::BotCuentaAtrasOFFClick()
{
    BotCuentaAtrasON->show();
    BotCuentaAtrasOFF->hide();
    Tiempos.Cuenta.Reanudar();
    Tiempos.VecesSonido = 0;
    IndicadorSonido();
    ArrancarTimer1();
    PonerCuentaAtras->setText(QStringLiteral("Parar cuenta atrás"));
}

void TFormCalculadora::BotCuentaAtrasONClick()
{
    BotCuentaAtrasON->hide();
    BotCuentaAtrasOFF->show();
    Tiempos.Cuenta.Pausar();
    LCuentaAtras->setText(Tiempos.Cuenta.Texto());
    if (!Tiempos.Alarm.Activa)
        OcultarSonido();
}

// ---- daily alarm ----

void TFormCalculadora::FijarHoraAlarmaBloqueada(bool bloqueada)
{
    HoraAlarma->setEnabled(!bloqueada);
    QPalette p = HoraAlarma->palette();
    const QColor color = bloqueada ? palette().color(QPalette::ToolTipBase) : palette().color(QPalette::Base);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, color);
    HoraAlarma->setPalette(p);
}

void TFormCalculadora::AlarmaDiaria()
{
    if (!AlarmaDia->isChecked())
        return;
    if (!Tiempos.Alarm.Fijar(HoraAlarma->text())) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Hora alarma diaria incorrecta"));
        }
        Desactivar_Alarma();
        AlarmaDia->setChecked(false);
        FijarHoraAlarmaBloqueada(false);
        return;
    }
    LAlarma->setText(Tiempos.Alarm.Texto());
    BotAlarmaON->hide();
    BotAlarmaOFF->show();
    BotAlarmaOFFClick();
    FijarHoraAlarmaBloqueada(true);
}

void TFormCalculadora::AlarmaDiaClick()
{
    if (!AlarmaDia->isChecked()) {
        FijarHoraAlarmaBloqueada(false);
        HoraAlarma->setFocus();
        return;
    }
    qint64 ms = 0;
    if (!TextoDuracion::LeerHora(HoraAlarma->text(), ms)) {
        AlarmaDia->setChecked(false);
        HoraAlarma->clear();
        {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Debe especificar una hora correcta"));
        }
        FijarHoraAlarmaBloqueada(false);
        HoraAlarma->setFocus();
        return;
    }
    {
        const QSignalBlocker bloqueo(HoraAlarma);
        HoraAlarma->setText(TextoDuracion::Hms(ms).left(5));
    }
    FijarHoraAlarmaBloqueada(true);
}

void TFormCalculadora::HoraAlarmaKeyPress(QChar &c)
{
    if (c == QLatin1Char('.'))
        c = QLatin1Char(':');
}

void TFormCalculadora::HoraAlarmaChange()
{
    if (HoraAlarma->hasFocus())
        AlarmaDia->setChecked(false);
}

// ---- tray menu: a failure there must not reach the tray ----

void TFormCalculadora::PonerCronometroClick()
{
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
