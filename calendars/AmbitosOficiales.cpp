// The communities and places the calendar windows offer.

#include "AmbitosOficiales.h"

#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "Comunidades.h"
#include "DatosOficiales.h"
#include "FechaHora.h"
#include "ListaAnyos.h"

#include <QComboBox>
#include <QSet>

QString AmbitoOficial::Clave() const
{
    return lugar.isEmpty() ? comunidad : comunidad + u':' + lugar;
}

QList<AmbitoOficial> AmbitosOficiales(const Oficiales::Datos &datos)
{
    QList<AmbitoOficial> ambitos;
    for (const Oficiales::Comunidad &c : Oficiales::Comunidades()) {
        ambitos.append({c.codigo, {}, c.nombre});
        QStringList lugares;
        for (const Oficiales::Dia &d : datos.DiasDe(c.codigo, Oficiales::kPrimerAnyo, Oficiales::kUltimoAnyo, true))
            if (!d.lugar.isEmpty() && !lugares.contains(d.lugar))
                lugares.append(d.lugar);
        std::sort(lugares.begin(), lugares.end(),
                  [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
        for (const QString &lugar : lugares) {
            // Ceuta's and Melilla's place is the city itself: its own days
            // are those of the city as a town.
            const QString texto = lugar == c.nombre ? QStringLiteral("%1 — fiestas locales de la ciudad").arg(c.nombre)
                                                    : QStringLiteral("%1 — %2").arg(c.nombre, lugar);
            ambitos.append({c.codigo, lugar, texto});
        }
    }
    return ambitos;
}

void AnyadirAmbitos(QComboBox &combo, const QList<AmbitoOficial> &ambitos)
{
    for (const AmbitoOficial &a : ambitos)
        combo.addItem(a.texto, a.Clave());
}

const AmbitoOficial *BuscarAmbito(const QList<AmbitoOficial> &ambitos, const QString &clave)
{
    for (const AmbitoOficial &a : ambitos)
        if (a.Clave() == clave)
            return &a;
    return nullptr;
}

QList<int> AnyosOficiales(const Oficiales::Datos &datos, const AmbitoOficial &ambito)
{
    return datos.Anyos(ambito.comunidad);
}

namespace {

QList<int> AnyosDelLugar(const Oficiales::Datos &datos, const AmbitoOficial &ambito)
{
    QList<int> anyos;
    for (const Oficiales::Dia &d : datos.DiasDe(ambito.comunidad, Oficiales::kPrimerAnyo, Oficiales::kUltimoAnyo, true))
        if (d.lugar == ambito.lugar && !anyos.contains(d.fecha.year()))
            anyos.append(d.fecha.year());
    return anyos;
}

} // namespace

QString TextoAnyosOficiales(const Oficiales::Datos &datos, const AmbitoOficial &ambito)
{
    const QList<int> anyos = AnyosOficiales(datos, ambito);
    if (anyos.isEmpty())
        return QStringLiteral("No hay datos oficiales de %1.").arg(ambito.texto);
    QString texto = QStringLiteral("Datos oficiales de %1.").arg(Oficiales::ListaDeAnyos(anyos));
    if (!ambito.lugar.isEmpty()) {
        const QList<int> delLugar = AnyosDelLugar(datos, ambito);
        if (delLugar != anyos)
            texto += QStringLiteral(" Fiestas de %1: %2.").arg(ambito.lugar, Oficiales::ListaDeAnyos(delLugar));
    }
    return texto;
}

DiasPropuestos DiasOficiales(const Oficiales::Datos &datos, const AmbitoOficial &ambito, int desde, int hasta)
{
    // The kinds are those of a new calendar for the scope, so that both
    // windows agree on every day; the names come from the data.
    QMap<qint64, QChar> tipos;
    for (const Festivo &f : Oficiales::FestivosDeComunidad(datos, ambito.comunidad, desde, hasta, ambito.lugar))
        tipos.insert(qint64(f.fecha), f.codigo);
    DiasPropuestos propuestos;
    QSet<QDate> vistos;
    for (const Oficiales::Dia &d : datos.DiasDe(ambito.comunidad, desde, hasta, !ambito.lugar.isEmpty())) {
        if ((!d.lugar.isEmpty() && d.lugar != ambito.lugar) || vistos.contains(d.fecha))
            continue;
        vistos.insert(d.fecha);
        const qint64 serial = qint64(Funcion::FechaASerial(d.fecha));
        propuestos.dias.append({d.fecha, d.lugar.isEmpty() ? d.nombre : QStringLiteral("%1 (%2)").arg(d.nombre, d.lugar), {}});
        propuestos.tipos.insert(serial, tipos.value(serial, u'0'));
    }
    return propuestos;
}

QString &UltimoAmbitoOficial()
{
    static QString clave;
    return clave;
}
