// A calendar file's holidays in memory for the deadline model, named from
// the official data where the day is there.

#include "FuenteCalendario.h"

#include "BaseCalendario.h"
#include "DatosOficiales.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>

namespace Plazos {

namespace {

ClaseFestivo ClaseDe(QChar codigo)
{
    if (codigo == QLatin1Char('1'))
        return ClaseFestivo::Autonomico;
    if (codigo == QLatin1Char('2'))
        return ClaseFestivo::Local;
    return ClaseFestivo::Nacional;
}

// The one name the days in lista agree on; empty when they disagree or there is none.
QString NombreComun(const QList<const Oficiales::Dia *> &lista)
{
    QString nombre;
    for (const Oficiales::Dia *d : lista) {
        if (nombre.isEmpty())
            nombre = d->nombre;
        else if (d->nombre != nombre)
            return {};
    }
    return nombre;
}

} // namespace

FuenteCalendario::FuenteCalendario(const QString &nombre, const QList<::Festivo> &filas, const Oficiales::Datos *datos)
    : nombre_(nombre)
{
    const QDate base(1899, 12, 30);
    for (const ::Festivo &f : filas) {
        const QDate d = base.addDays(qint64(f.fecha));
        if (!d.isValid())
            continue;
        dias_.insert(d.toJulianDay(), InfoFestivo{ClaseDe(f.codigo), {}});
        anyosConDatos_.insert(d.year());
        if (f.codigo == QLatin1Char('1'))
            anyosConAutonomicos_.insert(d.year());
    }
    if (!datos || dias_.isEmpty())
        return;

    // The official days by date, and which community's regional days of
    // each year the calendar holds whole: that community names its days.
    QHash<qint64, QList<const Oficiales::Dia *>> porFecha;
    QMap<QPair<int, QString>, QList<qint64>> regionales;  // (year, community) -> its own days
    for (const Oficiales::Dia &d : datos->Dias()) {
        porFecha[d.fecha.toJulianDay()].append(&d);
        if (!d.nacional && d.lugar.isEmpty())
            regionales[{d.fecha.year(), d.comunidad}].append(d.fecha.toJulianDay());
    }
    QHash<int, QString> comunidadDelAnyo;
    QHash<int, int> empates;
    for (auto it = regionales.cbegin(); it != regionales.cend(); ++it) {
        bool todos = true;
        for (qint64 j : it.value()) {
            auto f = dias_.constFind(j);
            if (f == dias_.cend() || f->clase == ClaseFestivo::Nacional) {
                todos = false;
                break;
            }
        }
        if (!todos)
            continue;
        const int anyo = it.key().first;
        if (comunidadDelAnyo.contains(anyo))
            ++empates[anyo];
        else
            comunidadDelAnyo.insert(anyo, it.key().second);
    }
    for (auto it = dias_.begin(); it != dias_.end(); ++it) {
        const QList<const Oficiales::Dia *> oficiales = porFecha.value(it.key());
        if (oficiales.isEmpty())
            continue;
        const int anyo = QDate::fromJulianDay(it.key()).year();
        QList<const Oficiales::Dia *> candidatos;
        if (it->clase == ClaseFestivo::Nacional) {
            for (const Oficiales::Dia *d : oficiales)
                if (d->nacional)
                    candidatos << d;
        } else {
            const QString comunidad = empates.value(anyo) == 0 ? comunidadDelAnyo.value(anyo) : QString();
            for (const Oficiales::Dia *d : oficiales) {
                const bool local = !d->lugar.isEmpty();
                if (local != (it->clase == ClaseFestivo::Local))
                    continue;
                if (!comunidad.isEmpty() && d->comunidad != comunidad)
                    continue;
                candidatos << d;
            }
        }
        it->nombre = NombreComun(candidatos);
    }
}

FuenteCalendario FuenteCalendario::DeBase(const BaseCalendario &base, const Oficiales::Datos *datos)
{
    return FuenteCalendario(base.Nombre(), base.Festivos(-657434, 2958465), datos);
}

FuenteCalendario FuenteCalendario::DeArchivo(const QString &ruta, const Oficiales::Datos *datos)
{
    const QFileInfo info(ruta);
    if (!info.exists() || !info.isFile())
        throw Error(Error::Clase::CalendarioNoEncontrado, {ruta});
    BaseCalendario base;
    base.FijarDirectorio(info.absolutePath());
    base.FijarNombre(info.fileName());
    try {
        base.Conectar();
        base.Abrir();
        FuenteCalendario fuente(info.fileName(), base.Festivos(-657434, 2958465), datos);
        base.Desconectar();
        return fuente;
    } catch (const ErrorCalendario &e) {
        throw Error(Error::Clase::CalendarioDanado, {ruta, e.Mensaje()});
    }
}

std::optional<InfoFestivo> FuenteCalendario::Festivo(const QDate &fecha) const
{
    const auto it = dias_.constFind(fecha.toJulianDay());
    if (it == dias_.cend())
        return std::nullopt;
    return *it;
}

bool FuenteCalendario::SinDatos(int anyo) const { return !anyosConDatos_.contains(anyo); }

bool FuenteCalendario::SinAutonomicos(int anyo) const
{
    return !anyosConAutonomicos_.isEmpty() && !anyosConAutonomicos_.contains(anyo);
}

} // namespace Plazos
