// Percentages, currency exchange and the small text rules of the digits page.

#include "Calculos.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Turns infinities and NaN into nothing, so callers can leave the field empty instead of showing
// them.
std::optional<double> Finito(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

} // namespace

std::optional<double> ResolverPorcentaje(Incognita incognita, bool aumento, double n, double p, double r)
{
    switch (incognita) {
    case Incognita::Resultado:
        // With n = 200 and p = 15, an increase gives 230 and a decrease gives 170.
        return Finito(aumento ? n + n * p / 100 : n - n * p / 100);
    case Incognita::Numero: {
        // Solves r = n(100 ± p)/100 for n. For example, r = 230 with a 15% increase gives 200,
        // while a 100% decrease makes the divisor 0 and returns nothing.
        const double divisor = aumento ? p + 100 : 100 - p;
        if (divisor == 0)
            return std::nullopt;
        return Finito(r * 100 / divisor);
    }
    case Incognita::Porcentaje:
        if (n == 0)
            return std::nullopt;
        // The change relative to n, in percent: n = 200 and r = 230 give 15 for an increase.
        return Finito(aumento ? (r * 100 - n * 100) / n : (n * 100 - r * 100) / n);
    }
    // Reached only for a value outside the three enumerators.
    return std::nullopt;
}

std::optional<double> CambioDirecto(double cambio, double importe1) { return Finito(cambio * importe1); }

std::optional<double> CambioInverso(double cambio, double importe2)
{
    if (cambio == 0)
        return std::nullopt;
    return Finito(importe2 / cambio);
}

QString AgruparDeCuatro(const QString &texto)
{
    QString agrupado;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        agrupado += texto.at(i);
        // Adds a blank after indices 3, 7 and so on, so ABCDEFGH becomes "ABCD EFGH ".
        if (i % 4 == 3)
            agrupado += u' ';
    }
    return agrupado;
}

std::optional<int> EnteroEstricto(const QString &texto)
{
    // Only leading blanks are allowed here; a trailing blank fails the pattern. A value too large
    // for int makes toInt fail, which also gives nothing.
    static const QRegularExpression forma(QStringLiteral("^ *[+-]?[0-9]+$"));
    if (!forma.match(texto).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

std::optional<double> NumeroEstricto(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]+) *$"));
    if (!forma.match(texto).hasMatch())
        return std::nullopt;
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double x = t.toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}
