// Years in a sentence.

#include "ListaAnyos.h"

#include <QStringList>
#include <algorithm>

namespace Oficiales {

QString ListaDeAnyos(const QList<int> &anyos)
{
    QList<int> ordenados = anyos;
    std::sort(ordenados.begin(), ordenados.end());
    ordenados.erase(std::unique(ordenados.begin(), ordenados.end()), ordenados.end());
    QStringList partes;
    for (qsizetype i = 0; i < ordenados.size();) {
        qsizetype j = i;
        while (j + 1 < ordenados.size() && ordenados[j + 1] == ordenados[j] + 1)
            ++j;
        if (j - i >= 2) {
            partes << QStringLiteral("%1 a %2").arg(ordenados[i]).arg(ordenados[j]);
        } else {
            for (qsizetype k = i; k <= j; ++k)
                partes << QString::number(ordenados[k]);
        }
        i = j + 1;
    }
    if (partes.size() <= 1)
        return partes.value(0);
    return QStringList(partes.mid(0, partes.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" y ") + partes.last();
}

} // namespace Oficiales
