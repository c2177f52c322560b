// Text to number conversions and the calculator's rounding.

#include "Formato.h"
#include "Funcion.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace Funcion {

namespace {

int ValorHex(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

int32_t TextoAEntero(const QString &s)
{
    QString t = s;
    t.replace(u'X', u'Z');
    t.remove(u'.');
    t = QuitarEspacios(t);

    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) {
        negativo = t.at(i) == u'-';
        ++i;
    }
    int base = 10;
    if (i < t.size() && (t.at(i) == u'$' || t.at(i) == u'x')) {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t.at(i) == u'0' && t.at(i + 1) == u'x') {
        base = 16;
        i += 2;
    }
    if (i >= t.size())
        return 0;

    const int64_t tope = negativo ? int64_t(INT32_MAX) + 1 : INT32_MAX;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        const int digito = ValorHex(t.at(i));
        if (digito < 0 || digito >= base)
            return 0;
        v = v * base + digito;
        if (v > tope)
            return 0;
    }
    return int32_t(negativo ? -v : v);
}

double TextoANumero(const QString &s)
{
    if (QuitarEspacios(s).isEmpty())
        return 0;
    const QString t = QuitarEspacios(QString(s).remove(u'.'));

    // Check the grammar by hand, [sign] digits [, digits] [E [sign] digits],
    // and hand from_chars a C-style copy: it ignores the system locale and
    // never accepts "inf", "nan" or hexadecimal on its own.
    std::string c;
    qsizetype i = 0;
    auto digitos = [&]() {
        qsizetype n = 0;
        while (i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9') {
            c += char(t.at(i).unicode());
            ++i;
            ++n;
        }
        return n;
    };
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) {
        if (t.at(i) == u'-')
            c += '-';
        ++i;
    }
    qsizetype mantisa = digitos();
    if (i < t.size() && t.at(i) == u',') {
        c += '.';
        ++i;
        mantisa += digitos();
    }
    if (mantisa == 0)
        return 0;
    if (i < t.size() && (t.at(i) == u'E' || t.at(i) == u'e')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            c += char(t.at(i++).unicode());
        if (digitos() == 0)
            return 0;
    }
    if (i != t.size())
        return 0;

    double v = 0;
    const auto res = std::from_chars(c.data(), c.data() + c.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v))
        return 0;
    return v;
}

double Redondear(int d, const QString &modo, double x)
{
    const QChar m = modo.isEmpty() ? QChar() : modo.at(0);
    if ((m != u'0' && m != u'5' && m != u'9') || !std::isfinite(x) || x == 0)
        return x;

    // Rounds the number the user sees, its decimal digits, not its
    // binary approximation: 4,35 is 4,34999... in binary, and a clerk who
    // truncates a total of 4,35 expects 4,35. Rounding half way starts
    // from the same digits the masks round, so that a total rounded to d
    // decimals shows what a mask of d decimals shows of it unrounded.
    std::string cifras;
    int exponente;
    if (m == u'5')
        CifrasParaRedondear(x, d, cifras, exponente);
    else
        CifrasDecimales(x, cifras, exponente);
    const long long corte = (long long)exponente + 1 + d; // digits kept
    if (corte >= (long long)cifras.size())
        return x; // no more decimals than d: nothing to round

    bool subir = false;
    if (m == u'9')
        subir = true; // every dropped digit string ends in a non-zero digit
    else if (m == u'5')
        subir = corte >= 0 && cifras[std::size_t(corte)] >= '5';

    std::string kept = corte > 0 ? cifras.substr(0, std::size_t(corte)) : std::string();
    long long escala = -(long long)d; // exponent of the last kept digit
    if (subir) {
        if (kept.empty()) {
            kept = "1";
        } else {
            int i = int(kept.size()) - 1;
            while (i >= 0 && kept[std::size_t(i)] == '9')
                kept[std::size_t(i--)] = '0';
            if (i >= 0)
                ++kept[std::size_t(i)];
            else
                kept.insert(kept.begin(), '1');
        }
    }
    if (kept.empty())
        return 0.0; // never -0

    // The decimal text read back gives the nearest double to the rounded value.
    const std::string texto = kept + "e" + std::to_string(escala);
    double r = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), r);
    return x < 0 ? -r : r;
}

} // namespace Funcion
