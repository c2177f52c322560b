// Alarm minute on the wall clock.

#include "Alarma.h"

#include "TextoDuracion.h"

namespace {

// A day has 1440 minutes, so the alarm minute runs from 0 to 1439.
constexpr int MinutosDia = 24 * 60;

// Drops the seconds and milliseconds, keeping the date: 10:05:42.300 becomes 10:05:00 of the same
// day, marked UTC like every time compared here.
QDateTime InicioMinuto(const QDateTime &t)
{
    const QTime h = t.time();
    return QDateTime(t.date(), QTime(h.hour(), h.minute()), Qt::UTC);
}

} // namespace

QString Alarma::Texto() const
{
    return QStringLiteral("%1:%2").arg(minuto_ / 60, 2, 10, QLatin1Char('0')).arg(minuto_ % 60, 2, 10, QLatin1Char('0'));
}

bool Alarma::Fijar(const QString &texto)
{
    qint64 ms = 0;
    if (!TextoDuracion::LeerHora(texto, ms))
        return false;
    // Integer division drops the seconds: a time of 10:05:59 gives minute 605.
    minuto_ = int(ms / 60000);
    return true;
}

bool Alarma::Aplazar(const QString &texto)
{
    qint64 ms = 0;
    if (!TextoDuracion::LeerMinutos(texto, ms))
        return false;
    // Wraps past midnight: minute 1430 (23:50) moved on by 20 minutes gives 1450 % 1440 = 10, that
    // is 00:10.
    minuto_ = int((minuto_ + ms / 60000) % MinutosDia);
    return true;
}

void Alarma::Armar()
{
    Activa = true;
    // Starting the watch at the time of arming keeps a minute that passed before arming from
    // counting as missed.
    visto_ = ParedComoSeLee();
}

QDateTime Alarma::ParedComoSeLee() const
{
    const QDateTime p = reloj_->Pared();
    // Rebuilding the same date and time as UTC drops the zone's offset, so a zone change shows as
    // a jump in the time read.
    return QDateTime(p.date(), p.time(), Qt::UTC);
}

bool Alarma::Suena()
{
    if (Sonada || !Activa)
        return false;
    const QDateTime ahora = ParedComoSeLee();
    // On the first look there is no earlier look, so only the case of being inside the alarm
    // minute can fire.
    const QDateTime antes = visto_.isValid() ? visto_ : ahora;
    visto_ = ahora;
    const QDateTime minutoActual = InicioMinuto(ahora);
    QDateTime cita;
    if (minutoActual.time().hour() * 60 + minutoActual.time().minute() == minuto_) {
        cita = minutoActual;
    } else if (antes < ahora) {
        // The first start of the alarm minute after the last look; it went
        // by unseen when it is not later than now.
        QDateTime siguiente(antes.date(), QTime(minuto_ / 60, minuto_ % 60), Qt::UTC);
        // An alarm minute earlier in the day than the last look falls on the next day: last look
        // 23:50, alarm 00:10, next start is 00:10 of the next day.
        if (siguiente < InicioMinuto(antes))
            siguiente = siguiente.addDays(1);
        if (siguiente <= ahora)
            cita = siguiente;
    }
    // The same minute of the same day never fires twice, even when the clock is set back across
    // it.
    if (!cita.isValid() || cita == sonoEn_)
        return false;
    sonoEn_ = cita;
    Sonada = true;
    Activa = false;
    return true;
}
