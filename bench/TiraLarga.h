#pragma once
// Long tapes for the benchmarks, laid out by the tape writers' own formats,
// and the journal that makes a starting window recover them: the quickest
// way to a window with 100 000 lines on its tapes, and the one the program
// itself takes after a crash or a close that kept the tapes.

#include "LineasTira.h"
#include "RegistroDiario.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace TiraLarga {

// lineas calculator lines. bloque > 0: closed blocks of that many summands,
// each with its rule, total, count and tildes, as a clerk who totals every
// few amounts leaves them. bloque == 0: one open block, a subtotal every ten
// summands, so that an edit of its first summand recomputes the whole tape.
inline QStringList LineasCalculadora(int lineas, int bloque)
{
    QStringList r;
    r.reserve(lineas + 8);
    Tira::EstadoCalculadora e;
    double suma = 0;
    unsigned semilla = 12345;
    while (r.size() < lineas) {
        semilla = semilla * 1103515245u + 12345u;
        const double v = (semilla >> 8) % 1000000 / 100.0;
        suma += v;
        ++e.sumandos;
        r << Tira::LineasCalculadora(QLatin1Char('+'), v, e);
        if (bloque > 0 && e.sumandos == bloque) {
            r << Tira::LineasCalculadora(QLatin1Char('_'), 0, e) << Tira::LineasCalculadora(QLatin1Char('T'), suma, e)
              << Tira::LineasCalculadora(QLatin1Char('F'), 0, e);
            suma = 0;
            e.sumandos = 0;
        } else if (bloque == 0 && e.sumandos % 10 == 0) {
            r << Tira::LineasCalculadora(QLatin1Char('S'), suma, e);
        }
    }
    r.resize(lineas);
    return r;
}

// lineas date lines: days added up, a total every ten.
inline QStringList LineasFechas(int lineas)
{
    QStringList r;
    r.reserve(lineas + 8);
    Tira::EstadoFechas e;
    int suma = 0;
    for (int i = 0; r.size() < lineas; ++i) {
        suma += i % 365;
        ++e.sumandos;
        r << Tira::LineasFechas(QString::number(i % 365), QLatin1Char('+'), e);
        if (e.sumandos == 10) {
            r << Tira::LineasFechas(QString::number(suma), QLatin1Char('T'), e);
            suma = 0;
            e.sumandos = 0;
        }
    }
    r.resize(lineas);
    return r;
}

// lineas time lines: times of day added up, a total every ten.
inline QStringList LineasTiempo(int lineas)
{
    QStringList r;
    r.reserve(lineas + 8);
    Tira::EstadoTiempo e;
    for (int i = 0; r.size() < lineas; ++i) {
        ++e.sumandos;
        r << Tira::LineasTiempo(QStringLiteral("%1:%2:00").arg(i % 24).arg(i % 60), QLatin1Char('+'), e);
        if (e.sumandos == 10) {
            e.totalHoras = QStringLiteral("100:00:00");
            r << Tira::LineasTiempo(QString(), QLatin1Char('T'), e);
            e.sumandos = 0;
        }
    }
    r.resize(lineas);
    return r;
}

// Leaves in carpeta the journal of a session closed with its tapes kept, so
// that the next window started on that folder puts them back without a word.
inline bool DejarDiario(const QString &carpeta, const Diario::TirasDiario &tiras)
{
    if (!QDir().mkpath(carpeta))
        return false;
    QFile f(QDir(carpeta).filePath(QStringLiteral("tiras-1.diario")));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Diario::Instantanea(tiras, true)) >= 0
           && f.flush();
}

} // namespace TiraLarga
