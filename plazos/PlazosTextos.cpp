// The working's texts and the tape summary of a deadline.

#include "PlazosInterno.h"

namespace Plazos {

namespace Interno {

const QString kSinDia = QStringLiteral("dd/MM/yyyy");

QString Fecha(const QDate &d) { return d.toString(kSinDia); }

QString FechaDia(const QDate &d) { return Fecha(d) + QLatin1Char(' ') + NombreDia(d); }

QString Hora(const QTime &t)
{
    // The end of a day is kept as 23:59:59.999 and said as 24:00.
    if (t == QTime(23, 59, 59, 999))
        return QStringLiteral("24:00");
    return t.toString(QStringLiteral("HH:mm"));
}

} // namespace Interno

using namespace Interno;

QString Paso::Texto() const
{
    QString cuando = desde == hasta || !hasta.isValid() ? FechaDia(desde)
                                                          : QStringLiteral("%1 a %2").arg(Fecha(desde), Fecha(hasta));
    if (clase == Clase::Gracia)
        cuando += QStringLiteral(" hasta las ") + Hora(hora);
    else if (hora.isValid())
        cuando += QStringLiteral(" ") + Hora(hora);
    const QString fuente = articulo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(articulo);
    if (clase == Clase::Excluido)
        return QStringLiteral("%1: %2%3").arg(cuando, motivo, fuente);
    if (clase == Clase::Aviso)
        return motivo + fuente;
    return QStringLiteral("%1: %2%3").arg(motivo, cuando, fuente);
}

QString Resultado::LineaFinal() const
{
    if (!ultimoDia.isValid())
        return {};
    QString t = Fecha(ultimoDia);
    if (hora.isValid())
        t += QLatin1Char(' ') + Hora(hora);
    return t + QLatin1Char(' ') + NombreDia(ultimoDia);
}

QString Resultado::LineaGracia() const
{
    if (!gracia.isValid())
        return {};
    return QStringLiteral("hasta las 15:00 del %1").arg(Fecha(gracia));
}

QStringList Resultado::Explicacion() const
{
    QStringList lineas;
    if (!descripcion.isEmpty())
        lineas << QStringLiteral("Plazo: ") + descripcion;
    for (const QString &o : opciones)
        lineas << QStringLiteral("Regla: ") + o;
    for (const Paso &p : pasos)
        lineas << p.Texto();
    for (const QString &a : avisos)
        lineas << QStringLiteral("Aviso: ") + a;
    return lineas;
}

QStringList Resumen(const Solicitud &s, const Resultado &r)
{
    static const char *const kTipos[] = {"ADM", "CIV", "CONT", "SOC", "PEN", "CC", "TRIB"};
    static const char *const kUnidades[] = {"D.HAB", "D.NAT", "MES", "AÑO", "HORA"};
    const QString tipo = QString::fromUtf8(kTipos[int(s.tipo)]);
    QStringList lineas;
    if (s.tipo == Tipo::Tributario)
        lineas << QStringLiteral("%1 %2 %3").arg(Fecha(s.notificacion), s.apremio ? QStringLiteral("APREMIO")
                                                                                  : QStringLiteral("PAGO"), tipo);
    else
        lineas << QStringLiteral("%1 %2 %3 %4").arg(Fecha(s.notificacion)).arg(s.cantidad)
                      .arg(QString::fromUtf8(kUnidades[int(s.unidad)]), tipo);
    if (r.hora.isValid())
        lineas << QStringLiteral("VENCE %1 %2").arg(Fecha(r.ultimoDia), Hora(r.hora));
    else
        lineas << QStringLiteral("VENCE %1 %2").arg(Fecha(r.ultimoDia), NombreDia(r.ultimoDia).left(3).toUpper());
    if (r.gracia.isValid())
        lineas << QStringLiteral("GRACIA %1 15H").arg(Fecha(r.gracia));
    return lineas;
}

} // namespace Plazos
