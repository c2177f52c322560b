#pragma once
// The three tapes of a journal as one line a failing comparison can print:
// annotations marked "»", lines split by "|", and the mode of the last file.

#include "RegistroDiario.h"

#include <QStringList>

inline QString Describir(const Diario::TirasDiario &t)
{
    QStringList partes;
    for (int i = 0; i < Diario::NumeroTiras; ++i) {
        QStringList lineas;
        for (qsizetype k = 0; k < t.tiras[i].lineas.size(); ++k)
            lineas.append((t.tiras[i].anotaciones[k] ? QStringLiteral("»") : QString()) + t.tiras[i].lineas[k]);
        partes.append(QStringLiteral("%1:[%2]").arg(i).arg(lineas.join(QLatin1Char('|'))));
    }
    return partes.join(QLatin1Char(' ')) + QStringLiteral(" modo %1").arg(t.modoCargado);
}
