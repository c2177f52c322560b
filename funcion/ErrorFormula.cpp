// The messages of a formula's faults, all of them here.

#include "Formula.h"

namespace Funcion {

QString ErrorFormula::Motivo(Clase clase, const QStringList &datos)
{
    switch (clase) {
    case Clase::DemasiadoCompleja:
        return QStringLiteral("demasiado compleja");
    case Clase::DemasiadoAnidada:
        if (datos.size() < 2)
            return QStringLiteral("demasiado anidada");
        return QStringLiteral("demasiado anidada (el paréntesis de la posición %1 pasa de %2 niveles)")
            .arg(datos[0], datos[1]);
    case Clase::DemasiadoLarga:
        if (datos.size() < 2)
            return QStringLiteral("demasiado larga");
        return QStringLiteral("demasiado larga (%1 caracteres; como mucho %2)").arg(datos[0], datos[1]);
    case Clase::PotenciaNoCalculable:
        return QStringLiteral("potencia no calculable");
    case Clase::DivisionPorCero:
        return QStringLiteral("división por cero");
    case Clase::Desbordamiento:
        return QStringLiteral("desbordamiento");
    }
    return QString();
}

QString ErrorFormula::Texto(Clase clase, const QStringList &datos)
{
    QString motivo = Motivo(clase, datos);
    switch (clase) {
    case Clase::DemasiadoCompleja:
    case Clase::DemasiadoAnidada:
    case Clase::DemasiadoLarga:
        // What is too much is the expression as a whole.
        return QStringLiteral("Expresión ") + motivo;
    case Clase::PotenciaNoCalculable:
    case Clase::DivisionPorCero:
    case Clase::Desbordamiento:
        break;
    }
    if (!motivo.isEmpty())
        motivo[0] = motivo[0].toUpper();
    return motivo;
}

} // namespace Funcion
