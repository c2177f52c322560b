// The calendar of a community and the note for the years it leaves bare.

#include "CalendarioOficial.h"

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "ListaAnyos.h"
#include "Pascua.h"

#include <QSet>
#include <algorithm>

namespace Oficiales {

QList<Festivo> FestivosDeComunidad(const Datos &datos, const QString &comunidad, int desde, int hasta,
                                   const QString &lugar)
{
    const QList<int> conDatos = datos.Anyos(comunidad);
    QList<Festivo> festivos;
    QSet<QDate> fechas;
    // The community's day comes first on a date both have, and a calendar
    // holds one kind per date: the place's day adds nothing there.
    for (const Dia &d : datos.DiasDe(comunidad, desde, hasta, !lugar.isEmpty())) {
        if (!d.lugar.isEmpty() && (d.lugar != lugar || fechas.contains(d.fecha)))
            continue;
        fechas.insert(d.fecha);
        festivos.append({Funcion::FechaASerial(d.fecha), QLatin1Char(!d.lugar.isEmpty() ? '2' : d.nacional ? '0' : '1')});
    }
    for (int anyo = desde; anyo <= hasta; ++anyo)
        if (!conDatos.contains(anyo))
            for (const QDate &dia : Calendarios::FestivosNacionales(anyo))
                if (!fechas.contains(dia))
                    festivos.append({Funcion::FechaASerial(dia), QLatin1Char('0')});
    std::stable_sort(festivos.begin(), festivos.end(),
                     [](const Festivo &a, const Festivo &b) { return a.fecha < b.fecha; });
    return festivos;
}

QList<int> AnyosSinAutonomicos(const QList<Festivo> &festivos, int desde, int hasta)
{
    if (desde > hasta)
        std::swap(desde, hasta);
    QSet<int> conAutonomicos;
    for (const Festivo &f : festivos)
        if (f.codigo == QLatin1Char('1'))
            conAutonomicos.insert(Funcion::SerialAFecha(f.fecha).year());
    QList<int> sin;
    if (conAutonomicos.isEmpty())
        return sin;
    const QDate primero = Funcion::SerialAFecha(desde);
    const QDate ultimo = Funcion::SerialAFecha(hasta);
    // Outside the dates the program accepts (years 100 to 9999) there is
    // nothing to say, and no list of thousands of years to build.
    auto aceptada = [](const QDate &d) { return d.isValid() && d.year() >= 100 && d.year() <= 9999; };
    if (!aceptada(primero) || !aceptada(ultimo))
        return sin;
    for (int anyo = primero.year(); anyo <= ultimo.year(); ++anyo)
        if (!conAutonomicos.contains(anyo))
            sin.append(anyo);
    return sin;
}

QString NotaSinAutonomicos(const QList<int> &anyos)
{
    const QString lista = ListaDeAnyos(anyos);
    if (lista.isEmpty())
        return {};
    return QStringLiteral("Sin festivos autonómicos en el calendario para %1.").arg(lista);
}

} // namespace Oficiales
