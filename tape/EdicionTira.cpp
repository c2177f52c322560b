// Tape lines read back for clicks and edits, and the block recomputation.

#include "EdicionTira.h"

#include "Formato.h"
#include "Funcion.h"
#include "LineasTira.h"

#include <QLocale>

#include <charconv>
#include <cmath>

using namespace Funcion;

namespace Tira {

namespace {

bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// The characters a number of that tape may be written with. Past the reach
// of the masks a number prints in exponent form ("1,5E20"), on the date
// tape too: a sum or a corrected summand of 1E18 days or more.
bool CaracterDeNumero(TipoTira tipo, QChar c)
{
    if (EsDigito(c))
        return true;
    switch (tipo) {
    case TipoTira::Calculadora: return c == u'.' || c == u',' || c == u'-' || c == u'E';
    case TipoTira::Fechas: return c == u'.' || c == u',' || c == u'-' || c == u'E' || c == u'/';
    case TipoTira::Tiempo: return c == u':';
    }
    return false;
}

// The line without its mark, keeping only the characters in quedan.
QString Conservar(const QString &linea, bool (*quedan)(QChar))
{
    QString r;
    for (qsizetype i = 0; i + 1 < linea.size(); ++i)
        if (quedan(linea.at(i)))
            r += linea.at(i);
    return r;
}

// The exponent stays with its number: without it "1,5E20" would read as 1,520.
bool DeCalculadora(QChar c) { return EsDigito(c) || c == u',' || c == u'-' || c == u'E'; }
bool DeFechas(QChar c) { return DeCalculadora(c) || c == u'/'; }
bool DeTiempo(QChar c) { return EsDigito(c) || c == u':'; }

// Characters after the decimal comma of a number text, its exponent left out;
// -1 without a comma.
int DecimalesDe(const QString &texto)
{
    const qsizetype coma = texto.indexOf(u',');
    if (coma < 0)
        return -1;
    qsizetype fin = coma + 1;
    while (fin < texto.size() && EsDigito(texto.at(fin)))
        ++fin;
    return int(fin - coma - 1);
}

// The mask of an edited value or a recomputed sum: every decimal it has when
// they are at least the chosen ones or decimals float, the window's mask otherwise.
QString MascaraSegun(const QString &texto, const AjustesEdicion &a)
{
    const int c = DecimalesDe(texto);
    if ((c >= 0 && c >= a.decimales) || a.flotante)
        return c > 0 ? QStringLiteral("#,##0.") + QString(c, u'#') : QStringLiteral("#,##0");
    return a.mascara;
}

// The amount of a summand line, as TextoANumero reads its number. An edit
// near the top of a long block reads every later summand again, so the
// usual layout (blanks, a sign, digits with thousands points, a decimal
// comma) is read in place without building strings; anything else, an
// exponent for one, goes the long way.
double ValorSumando(const QString &linea)
{
    char c[64];
    int n = 0;
    qsizetype i = 0;
    const qsizetype fin = linea.size() - 1;
    while (i < fin && linea.at(i) == u' ')
        ++i;
    if (i < fin && linea.at(i) == u'-')
        c[n++] = '-', ++i;
    int cifras = 0;
    bool coma = false;
    for (; i < fin && n < int(sizeof c) - 1; ++i) {
        const QChar q = linea.at(i);
        if (EsDigito(q))
            c[n++] = char(q.unicode()), ++cifras;
        else if (q == u'.' && !coma)
            continue;
        else if (q == u',' && !coma)
            c[n++] = '.', coma = true;
        else
            break;
    }
    while (i < fin && linea.at(i) == u' ')
        ++i;
    double v = 0;
    if (i == fin && cifras > 0) {
        const auto r = std::from_chars(c, c + n, v);
        if (r.ec == std::errc() && r.ptr == c + n && std::isfinite(v))
            return v;
    }
    return TextoANumero(QuitarEspacios(linea.chopped(1)));
}

} // namespace

QChar MarcaValor(TipoTira tipo, const QString &linea, bool anotacion)
{
    const qsizetype n = linea.size();
    if (anotacion || n < 3 || linea.at(n - 2) != u' ' || linea.at(n - 1) == u' ')
        return {};
    qsizetype i = 0;
    const qsizetype fin = n - 2;
    // Result lines of the date tape lead with the option letters.
    if (tipo == TipoTira::Fechas)
        while (i < fin && i < 3 && (linea.at(i) == u'A' || linea.at(i) == u'H' || linea.at(i) == u'S'))
            ++i;
    const qsizetype antes = i;
    while (i < fin && linea.at(i) == u' ')
        ++i;
    if (i == antes || i == fin)
        return {};
    bool digito = false;
    for (; i < fin; ++i) {
        const QChar c = linea.at(i);
        if (!CaracterDeNumero(tipo, c))
            return {};
        digito = digito || EsDigito(c);
    }
    return digito ? linea.at(n - 1) : QChar();
}

std::optional<QString> TextoDeClic(TipoTira tipo, const QString &linea, bool anotacion)
{
    const QChar m = MarcaValor(tipo, linea, anotacion);
    if (m.isNull())
        return std::nullopt;
    switch (tipo) {
    case TipoTira::Calculadora:
        if (QStringLiteral("%+-/=RSTX").contains(m))
            return Conservar(linea, DeCalculadora);
        break;
    case TipoTira::Fechas:
        if (QStringLiteral("+-FRST").contains(m))
            return Conservar(linea, DeFechas);
        break;
    case TipoTira::Tiempo:
        if (QStringLiteral("+HR").contains(m))
            return Conservar(linea, DeTiempo);
        break;
    }
    return std::nullopt;
}

std::optional<QString> TextoSumando(TipoTira tipo, const QString &linea, bool anotacion)
{
    if (tipo == TipoTira::Tiempo)
        return std::nullopt;
    const QChar m = MarcaValor(tipo, linea, anotacion);
    if (m != u'+' && m != u'-')
        return std::nullopt;
    return Conservar(linea, DeCalculadora);
}

bool LeerNumero(const QString &texto, double &valor)
{
    const QString t = QuitarEspacios(texto);
    qsizetype i = 0;
    auto digitos = [&] {
        const qsizetype desde = i;
        while (i < t.size() && EsDigito(t.at(i)))
            ++i;
        return i - desde;
    };
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    qsizetype mantisa = digitos();
    if (i < t.size() && t.at(i) == u',') {
        ++i;
        mantisa += digitos();
    }
    if (mantisa == 0)
        return false;
    if (i < t.size() && (t.at(i) == u'E' || t.at(i) == u'e')) {
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            ++i;
        if (digitos() == 0)
            return false;
    }
    if (i != t.size())
        return false;
    // Read apart from TextoANumero, which gives 0 for a number beyond a double.
    bool ok = false;
    const double v = QLocale::c().toDouble(QString(t).replace(u',', u'.'), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

std::optional<Edicion> EditarSumando(TipoTira tipo, const QStringList &lineas, const std::vector<bool> &anotaciones,
                                     int i, const QString &nuevo, const AjustesEdicion &ajustes)
{
    const auto anotada = [&](qsizetype j) { return j < qsizetype(anotaciones.size()) && anotaciones[j]; };
    const auto marca = [&](qsizetype j) { return MarcaValor(tipo, lineas.at(j), anotada(j)); };
    if (i < 0 || i >= lineas.size())
        return std::nullopt;
    const std::optional<QString> anterior = TextoSumando(tipo, lineas.at(i), anotada(i));
    if (!anterior || nuevo == *anterior)
        return std::nullopt;
    QString r = nuevo;
    double v = 0;
    if (!LeerNumero(r, v)) {
        r.replace(u'.', u','); // a point typed as the decimal separator
        if (!LeerNumero(r, v))
            return std::nullopt;
    }
    const bool fechas = tipo == TipoTira::Fechas;
    const QString enteros = QStringLiteral("#,##0");
    const QChar k = marca(i);
    const QString editada = LineaValor(FormatearNumero(v, fechas ? enteros : MascaraSegun(r, ajustes)), k);

    // A block runs from the line after a total to its own total; the
    // notice of sums not brought back ends it too, with no total: what
    // follows it was summed afresh, so the live counters are not this block's.
    const auto perdidas = [&](qsizetype j) { return EsSumasPerdidas(lineas.at(j), anotada(j)); };
    qsizetype a = 0;
    for (qsizetype j = i - 1; j >= 0; --j)
        if (marca(j) == u'T' || perdidas(j)) {
            a = j + 1;
            break;
        }
    qsizetype e = lineas.size() - 1;
    bool seguida = false;
    for (qsizetype j = i; j < lineas.size(); ++j) {
        if (marca(j) == u'T') {
            e = j;
            break;
        }
        if (perdidas(j)) {
            e = j - 1;
            seguida = true;
            break;
        }
    }
    for (qsizetype j = e + 1; j < lineas.size() && !seguida; ++j) {
        const QChar m = marca(j);
        seguida = m == u'+' || m == u'-' || m == u'T';
    }

    Edicion r_;
    r_.entrada = r;
    double suma = 0;
    int cuenta = 0;
    for (qsizetype j = a; j <= e; ++j) {
        const QString linea = j == i ? editada : lineas.at(j);
        const QChar m = j == i ? k : marca(j);
        QString nueva;
        if (m == u'+' || m == u'-') {
            const double valor = ValorSumando(linea);
            suma = m == u'+' ? suma + valor : suma - valor;
            ++cuenta;
            if (j == i)
                nueva = editada;
        } else if (m == u'S') {
            nueva = LineaValor(FormatearNumero(suma, fechas ? enteros : MascaraSegun(FormatoGeneral(suma), ajustes)), m);
        } else if (m == u'T') {
            const double total = fechas || ajustes.flotante ? suma : Redondear(ajustes.decimales, ajustes.modoRedondeo, suma);
            nueva = LineaValor(FormatearNumero(total, fechas ? enteros : MascaraSegun(FormatoGeneral(total), ajustes)), m);
            r_.cerrada = true;
        }
        if (!nueva.isNull() && nueva != lineas.at(j))
            r_.cambios.append({int(j), nueva});
    }
    // A sum that no longer fits a double would print as 0: the edit is refused.
    if (!std::isfinite(suma))
        return std::nullopt;
    r_.contadoresVivos = !seguida;
    r_.sumandos = cuenta;
    r_.suma = suma;
    return r_;
}

} // namespace Tira
