// The checks of a data file as a whole.

#include "Comprobaciones.h"

#include "Pascua.h"

#include <QMap>

namespace Oficiales {

QStringList Incoherencias(const Datos &datos)
{
    struct Cuenta {
        int nacionales = 0;
        int fueraDeDomingo = 0;
    };
    QMap<QPair<QString, int>, Cuenta> cuentas;
    QStringList faltas;
    for (const Dia &d : datos.Dias()) {
        const QString donde = QStringLiteral("%1 %2 (línea %3)").arg(d.Ambito()).arg(d.fecha.year()).arg(d.linea);
        if (d.nacional && !Calendarios::FestivosNacionales(d.fecha.year()).contains(d.fecha))
            faltas << QStringLiteral("%1: el %2 no es fiesta nacional y está como N")
                          .arg(donde, d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        if (!d.lugar.isEmpty()) {
            if (d.nacional)
                faltas << QStringLiteral("%1: un día de isla o municipio está como N").arg(donde);
            if (!datos.Anyos(d.comunidad).contains(d.fecha.year()))
                faltas << QStringLiteral("%1: la comunidad no tiene festivos ese año").arg(donde);
            continue;
        }
        Cuenta &c = cuentas[{d.comunidad, d.fecha.year()}];
        c.nacionales += d.nacional;
        c.fueraDeDomingo += d.fecha.dayOfWeek() != Qt::Sunday;
    }
    for (auto it = cuentas.cbegin(); it != cuentas.cend(); ++it) {
        const auto &[comunidad, anyo] = it.key();
        const Verificacion *v = datos.VerificacionDe(anyo, comunidad);
        if (v && !v->excepcion.isEmpty())
            continue;
        const QString donde = QStringLiteral("%1 %2").arg(comunidad).arg(anyo);
        if (it->nacionales < 7)
            faltas << QStringLiteral("%1: %2 fiestas nacionales en su fecha, menos de 7").arg(donde).arg(it->nacionales);
        if (it->fueraDeDomingo < 12)
            faltas << QStringLiteral("%1: %2 festivos fuera de domingo, menos de 12").arg(donde).arg(it->fueraDeDomingo);
    }
    return faltas;
}

} // namespace Oficiales
