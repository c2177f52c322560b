// Numbers as text: the general format and number masks. Both work on the
// decimal digits a clerk sees (CifrasDecimales), so that 1,005 shows as it
// was typed and rounds as a clerk expects, not as its binary approximation
// 1,00499999... would, and a typed 16-digit amount comes back as typed.

#include "Formato.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace Funcion {

namespace {

constexpr int kCifras = 15;
// Below this every integer is a double of its own, so its digits are exact.
constexpr double kEnteroExacto = 9007199254740992.0; // 2^53

// |x| (finite, non-zero) in scientific form with the given significant
// digits, or with the fewest that read back as |x| when digitos is 0.
std::string Cientifico(double x, int digitos)
{
    char buf[64];
    // to_chars never looks at the C locale, unlike printf.
    const auto res = digitos > 0 ? std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                                 std::chars_format::scientific, digitos - 1)
                                 : std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                                 std::chars_format::scientific);
    return std::string(buf, res.ptr);
}

// Digits (trailing zeros dropped) and decimal exponent of a scientific text.
void Partir(const std::string &t, std::string &cifras, int &exponente)
{
    const auto e = t.find('e');
    cifras.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (t[i] != '.')
            cifras += t[i];
    const auto ultima = cifras.find_last_not_of('0');
    cifras.resize(ultima == std::string::npos ? 0 : ultima + 1);
    exponente = std::stoi(t.substr(e + 1));
}

bool LeeIgual(const std::string &t, double x)
{
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    return res.ec == std::errc() && v == std::fabs(x);
}

// Digits rounded half away from zero to their first largo, trailing zeros
// dropped; a carry out of the first digit raises the exponent.
void RedondearCifras(std::string &cifras, int &exponente, long long largo)
{
    if (largo < 0 || (long long)cifras.size() <= largo)
        return;
    const bool subir = cifras[std::size_t(largo)] >= '5';
    cifras.resize(std::size_t(largo));
    if (subir) {
        long long i = largo - 1;
        while (i >= 0 && cifras[std::size_t(i)] == '9')
            cifras[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++cifras[std::size_t(i)];
        } else {
            cifras.insert(cifras.begin(), '1');
            ++exponente;
        }
    }
    const auto ultima = cifras.find_last_not_of('0');
    cifras.resize(ultima == std::string::npos ? 0 : ultima + 1);
}

} // namespace

namespace {

// |x| (finite, non-zero) written out in full, trailing zeros dropped: a
// double is a whole number times a power of two, so its decimal expansion
// ends, at most 52 places after the position of its leading bit.
void CifrasExactas(double x, std::string &cifras, int &exponente)
{
    const int decimales = std::max(0, 52 - std::ilogb(x));
    std::string texto(std::size_t(decimales) + 320, '\0');
    // With a precision, to_chars writes the exact value rounded once.
    const auto res = std::to_chars(texto.data(), texto.data() + texto.size(), std::fabs(x),
                                   std::chars_format::fixed, decimales);
    texto.resize(std::size_t(res.ptr - texto.data()));
    const auto punto = texto.find('.');
    const std::size_t largoEntero = punto == std::string::npos ? texto.size() : punto;
    if (punto != std::string::npos)
        texto.erase(punto, 1);
    const auto primera = texto.find_first_not_of('0');
    exponente = int((long long)largoEntero - 1 - (long long)primera);
    cifras = texto.substr(primera);
    cifras.resize(cifras.find_last_not_of('0') + 1);
}

// The digits of |x| (finite, non-zero) that CifrasDecimales starts from.
// For a long amount, one whose 15 significant digits do not read back as x
// below 2^53 and whose digits go on past the 15th, they are the exact
// expansion of the double, decimales tells how many of its decimals a
// clerk sees, and the result is true; otherwise they are the
// 15-significant-digit form.
bool CifrasDeBase(double x, std::string &cifras, int &exponente, int &decimales)
{
    const std::string quince = Cientifico(x, kCifras);
    Partir(quince, cifras, exponente);
    if (LeeIgual(quince, x) || std::fabs(x) >= kEnteroExacto)
        return false;
    // Past the 15th digit, digits go on down to the cents at most, and only
    // as far as the double holds every amount of that many decimals: noise
    // such as 0,7 + 0,1 = 0,7999999999999999 lies further right.
    const double ulp = std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
    decimales = ulp <= 0.01 ? 2 : ulp <= 0.1 ? 1 : 0;
    std::string exactas;
    int exponenteExacto;
    CifrasExactas(x, exactas, exponenteExacto);
    if (exponenteExacto + decimales < kCifras)
        return false; // the 15 digits already reach that far
    cifras = exactas;
    exponente = exponenteExacto;
    return true;
}

} // namespace

void CifrasDecimales(double x, std::string &cifras, int &exponente)
{
    int decimales = 0;
    if (CifrasDeBase(x, cifras, exponente, decimales))
        RedondearCifras(cifras, exponente, (long long)exponente + 1 + decimales);
}

void CifrasParaRedondear(double x, int decimales, std::string &cifras, int &exponente)
{
    int vistos = 0;
    if (CifrasDeBase(x, cifras, exponente, vistos) && decimales >= vistos)
        RedondearCifras(cifras, exponente, (long long)exponente + 1 + vistos);
}

namespace {

QString Latin(const std::string &s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// |x| rounded half away from zero to dec decimals of the digits a clerk
// sees, once (CifrasParaRedondear): integer digits without leading zeros
// ("" for 0) and exactly dec decimals.
void RedondearDecimal(double x, int dec, std::string &entera, std::string &fraccion)
{
    entera.clear();
    fraccion.assign(std::size_t(dec), '0');
    if (x == 0)
        return;

    std::string cifras;
    int exponente;
    CifrasParaRedondear(x, dec, cifras, exponente);
    const long long corte = (long long)exponente + 1 + dec;
    if (corte < 0)
        return;
    RedondearCifras(cifras, exponente, corte);
    if (cifras.empty())
        return;
    const int largoEntero = exponente + 1;
    const long long total = (long long)largoEntero + dec;
    if ((long long)cifras.size() < total)
        cifras.append(std::size_t(total - (long long)cifras.size()), '0');

    if (largoEntero > 0) {
        entera = cifras.substr(0, std::size_t(largoEntero));
        fraccion = cifras.substr(std::size_t(largoEntero), std::size_t(dec));
    } else {
        fraccion = std::string(std::size_t(-largoEntero), '0') + cifras;
        fraccion.resize(std::size_t(dec));
    }
    const auto primera = entera.find_first_not_of('0');
    entera.erase(0, primera == std::string::npos ? entera.size() : primera);
}

struct Elemento {
    enum Tipo { Entero, Decimal, Coma, Literal } tipo;
    bool obligatorio = false; // "0" rather than "#"
    QString texto;            // for literals
};

struct Mascara {
    std::vector<Elemento> elementos;
    bool millares = false;
    int huecosEnteros = 0;
    int huecosDecimales = 0;
    int minimoEnteros = 0;   // digits from the first integer "0" on
    int minimoDecimales = 0; // decimals up to the last decimal "0"
    bool tieneComa = false;
};

Mascara LeerMascara(const QString &m)
{
    Mascara r;
    bool enDecimales = false;
    int primerCeroEntero = -1;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype cierre = m.indexOf(c, i + 1);
            const qsizetype fin = cierre < 0 ? m.size() : cierre;
            r.elementos.push_back({Elemento::Literal, false, m.mid(i + 1, fin - i - 1)});
            i = fin;
        } else if (c == u'0' || c == u'#') {
            const bool cero = c == u'0';
            if (enDecimales) {
                ++r.huecosDecimales;
                if (cero)
                    r.minimoDecimales = r.huecosDecimales;
                r.elementos.push_back({Elemento::Decimal, cero, {}});
            } else {
                if (cero && primerCeroEntero < 0)
                    primerCeroEntero = r.huecosEnteros;
                ++r.huecosEnteros;
                r.elementos.push_back({Elemento::Entero, cero, {}});
            }
        } else if (c == u'.') {
            // Only the first point places the decimal comma; a later one
            // (the tape appends one for values in exponent form) just lets
            // the decimal section go on.
            if (!enDecimales) {
                enDecimales = true;
                r.tieneComa = true;
                r.elementos.push_back({Elemento::Coma, false, {}});
            }
        } else if (c == u',') {
            r.millares = true;
        } else {
            r.elementos.push_back({Elemento::Literal, false, QString(c)});
        }
    }
    if (primerCeroEntero >= 0)
        r.minimoEnteros = r.huecosEnteros - primerCeroEntero;
    return r;
}

} // namespace

QString FormatoGeneral(double x)
{
    if (!std::isfinite(x) || x == 0)
        return QStringLiteral("0");

    std::string cifras;
    int exponente;
    CifrasDecimales(x, cifras, exponente);

    // Below 2^53 an amount whose digits reach the units is written out in full.
    const bool hastaUnidades = std::fabs(x) < kEnteroExacto && (cifras.size() > std::size_t(kCifras) || std::trunc(x) == x);
    std::string r = x < 0 ? "-" : "";
    if ((exponente >= kCifras && !hastaUnidades) || exponente < -5) {
        r += cifras[0];
        if (cifras.size() > 1)
            r += ',' + cifras.substr(1);
        r += 'E' + std::to_string(exponente);
    } else if (exponente < 0) {
        r += "0," + std::string(std::size_t(-exponente - 1), '0') + cifras;
    } else {
        const std::size_t largoEntero = std::size_t(exponente) + 1;
        if (cifras.size() <= largoEntero) {
            r += cifras + std::string(largoEntero - cifras.size(), '0');
        } else {
            r += cifras.substr(0, largoEntero) + ',' + cifras.substr(largoEntero);
        }
    }
    return Latin(r);
}

QString FormatearNumero(double x, const QString &mascara)
{
    // Beyond 18 integer digits a mask has nothing sensible to show.
    if (mascara.isEmpty() || !std::isfinite(x) || std::fabs(x) >= 1e18)
        return FormatoGeneral(x);

    const Mascara m = LeerMascara(mascara);
    std::string entera, fraccion;
    RedondearDecimal(x, m.huecosDecimales, entera, fraccion);
    const bool esCero = entera.empty() && fraccion.find_first_not_of('0') == std::string::npos;

    std::size_t largoFraccion = fraccion.size();
    while (largoFraccion > std::size_t(m.minimoDecimales) && fraccion[largoFraccion - 1] == '0')
        --largoFraccion;
    fraccion.resize(largoFraccion);
    if (entera.size() < std::size_t(m.minimoEnteros))
        entera.insert(0, std::size_t(m.minimoEnteros) - entera.size(), '0');

    QString r;
    if (x < 0 && !esCero)
        r += u'-';

    const long long n = (long long)entera.size();
    auto ponerCifra = [&](long long j) {
        r += QChar::fromLatin1(entera[std::size_t(j)]);
        const long long quedan = n - 1 - j;
        if (m.millares && quedan > 0 && quedan % 3 == 0)
            r += u'.';
    };
    // The integer digits fill the integer placeholders from the right; any
    // that do not fit go in front, at the first placeholder.
    const long long desfase = n - m.huecosEnteros;
    int hueco = 0;
    int decimal = 0;
    for (const Elemento &e : m.elementos) {
        switch (e.tipo) {
        case Elemento::Entero:
            for (long long j = hueco == 0 ? 0 : desfase + hueco; j <= desfase + hueco; ++j)
                if (j >= 0)
                    ponerCifra(j);
            ++hueco;
            break;
        case Elemento::Coma:
            if (m.huecosEnteros == 0)
                for (long long j = 0; j < n; ++j)
                    ponerCifra(j);
            if (!fraccion.empty())
                r += u',';
            break;
        case Elemento::Decimal:
            if (std::size_t(decimal) < fraccion.size())
                r += QChar::fromLatin1(fraccion[std::size_t(decimal)]);
            ++decimal;
            break;
        case Elemento::Literal:
            r += e.texto;
            break;
        }
    }
    return r;
}

} // namespace Funcion
