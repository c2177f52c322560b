// Duration texts of the timers.

#include "TextoDuracion.h"

#include "FechaHora.h"

#include <cmath>

namespace TextoDuracion {

namespace {

QString Dos(qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString MinutosSegundos(qint64 ms) { return Dos(ms / 60000 % 60) + QLatin1Char(':') + Dos(ms / 1000 % 60); }

} // namespace

QString Hms(qint64 ms)
{
    ms = qMax<qint64>(0, ms);
    return Dos(ms / 3600000) + QLatin1Char(':') + MinutosSegundos(ms);
}

QString HmsCorto(qint64 ms)
{
    ms = qMax<qint64>(0, ms);
    return QString::number(ms / 3600000) + QLatin1Char(':') + MinutosSegundos(ms);
}

QString ConMilesimas(qint64 ms, int cifrasMs)
{
    ms = qMax<qint64>(0, ms);
    return Hms(ms) + QLatin1Char(':') + QStringLiteral("%1").arg(ms % 1000, cifrasMs, 10, QLatin1Char('0'));
}

bool LeerHora(const QString &texto, qint64 &ms)
{
    double serial = 0;
    if (!Funcion::TextoAHora(texto, serial))
        return false;
    ms = std::llround(serial * 86400000.0);
    return true;
}

bool LeerMinutos(const QString &texto, qint64 &ms)
{
    return LeerHora(texto.size() < 3 ? QStringLiteral("00:") + texto : texto, ms);
}

} // namespace TextoDuracion
