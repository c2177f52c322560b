/*
 * Runs the calculator mode on a text entry. Digits, comma and sign build `e_.entrada`, and
 * `ValorPantalla` reads it as a number, scaled down when decimals are fixed. "+" and "-"
 * accumulate into `suma`, while "x" and "/" store a first operand that "=" or "%" completes. Each
 * step writes tape lines through `Anotar` and shows text through `VerPantalla`, which also sends
 * the peseta equivalent. `Sumar`, `EmpezarCadena`, `Igual` and `Porcentaje` set `nuevaEntrada`, so
 * the next digit or comma restarts the entry through `EmpezarEntrada`. Overflow is checked before
 * the registers take a result and prints an "E" line instead.
 */
#include "MaquinaCalculo.h"

#include "Euro.h"
#include "Formato.h"
#include "Funcion.h"
#include "LineasTira.h"
#include "Portapapeles.h"

#include <cmath>

using namespace Funcion;

namespace {

// With fixed decimals the entry holds the digits as an integer, and this factor scales them: entry
// "1234" with 2 decimals stands for 12.34.
double Potencia10(int n) { return std::pow(10.0, n); }

} // namespace

double MaquinaCalculo::ValorPantalla() const
{
    const double v = TextoANumero(e_.entrada);
    return o_.fijaDecimales ? v / Potencia10(o_.decimales) : v;
}

double MaquinaCalculo::Redondeo(double x) const
{
    // At the floating end nothing is rounded; otherwise `Redondear` applies the current decimals
    // and the "0", "5" or "9" mode.
    return o_.flotante ? x : Redondear(o_.decimales, o_.redondeo, x);
}

void MaquinaCalculo::Anotar(QChar marca, double valor)
{
    // Snapshot of the options and the count that `LineasCalculadora` formats the line with; the
    // running sum goes alongside, formatted by the current mask.
    Tira::EstadoCalculadora estado;
    estado.decimales = o_.decimales;
    estado.flotante = o_.flotante;
    estado.mascara = e_.mascara;
    estado.sumandos = e_.sumandos;
    salida_.Lineas(Tira::TipoTira::Calculadora, Tira::LineasCalculadora(marca, valor, estado),
                   FormatearNumero(e_.suma, e_.mascara));
}

void MaquinaCalculo::VerPantalla(QString &t)
{
    // Trims one leading zero unless a comma follows: "07" becomes "7", "0,5" stays. `t` is changed
    // in place, so an entry passed here is normalised too.
    if (t.length() > 1 && t.startsWith(QLatin1Char('0')) && t.at(1) != QLatin1Char(','))
        t.remove(0, 1);
    if (t == QLatin1String(","))
        t = QStringLiteral("0,");
    // Kept for `Pantalla()`; then display, peseta equivalent and typed text are sent in that
    // order.
    pantalla_ = t;
    salida_.Pantalla(t);
    EnviarPesetas(t);
    salida_.Tecleado(t);
}

void MaquinaCalculo::ContarDigDec(const QString &t)
{
    const int coma = t.indexOf(QLatin1Char(','));
    // Every character counts, sign and comma included: "12,34" gives 5 characters and 2 decimals;
    // empty text gives 0 and 0.
    e_.digitosEntrada = t.length();
    e_.decimalesEntrada = coma < 0 ? 0 : t.length() - coma - 1;
    salida_.Cifras(e_.digitosEntrada, e_.decimalesEntrada);
}

// Shows the entry as a digit leaves it: scaled when decimals are fixed.
void MaquinaCalculo::RedibujarTrasDigito()
{
    if (o_.fijaDecimales) {
        // A copy, because `VerPantalla` edits its argument and the entry must keep its raw digits:
        // "1234" shows as 12.34.
        QString copia = FormatoGeneral(TextoANumero(e_.entrada) / Potencia10(o_.decimales));
        VerPantalla(copia);
    } else {
        VerPantalla(e_.entrada);
    }
}

void MaquinaCalculo::AnadirCaracter(const QString &c)
{
    // Under fixed decimals the comma position comes from the scale, so a typed comma is ignored.
    if (o_.fijaDecimales && c == QLatin1String(","))
        return;
    if (e_.entrada == QLatin1String("0") && c == QLatin1String("0")) {
        // No second leading zero, but a fresh "0" must still show.
        RedibujarTrasDigito();
        return;
    }
    // With `maxDigitos` 14, an entry of 15 characters still takes one more; one of 16 takes none.
    if (e_.entrada.length() > e_.maxDigitos + 1)
        return;
    e_.entrada += c;
    ContarDigDec(e_.entrada);
    RedibujarTrasDigito();
}

void MaquinaCalculo::EmpezarEntrada()
{
    // Only the first digit or comma after an operation clears the entry; later ones append to it.
    if (!e_.nuevaEntrada)
        return;
    e_.nuevaEntrada = false;
    e_.entrada = QStringLiteral("0");
    ContarDigDec(QString());
}

void MaquinaCalculo::Digito(QChar digito)
{
    EmpezarEntrada();
    // After "+", pressing 7 turns "0" into "07", which `VerPantalla` trims to "7" in the entry
    // itself when decimals are not fixed.
    AnadirCaracter(QString(digito));
}

void MaquinaCalculo::Coma()
{
    EmpezarEntrada();
    // A second comma is ignored; the first after an operation turns "0" into "0,".
    if (!e_.entrada.contains(QLatin1Char(',')))
        AnadirCaracter(QStringLiteral(","));
}

void MaquinaCalculo::Signo()
{
    // Toggles a leading minus; removing it from a lone "-" leaves "0". `nuevaEntrada` is
    // untouched, so the next digit after an operation still starts afresh.
    if (e_.entrada.startsWith(QLatin1Char('-'))) {
        e_.entrada.remove(0, 1);
        if (e_.entrada.isEmpty())
            e_.entrada = QStringLiteral("0");
    } else {
        e_.entrada.prepend(QLatin1Char('-'));
    }
    RedibujarTrasDigito();
}

void MaquinaCalculo::BorrarUno()
{
    if (e_.entrada.isEmpty())
        return;
    e_.entrada.chop(1);
    // Cleared so that the next digit extends the shortened entry rather than replacing it.
    e_.nuevaEntrada = false;
    e_.digitosEntrada = e_.entrada.length();
    const int coma = e_.entrada.indexOf(QLatin1Char(','));
    e_.decimalesEntrada = coma < 0 ? e_.entrada.length() : e_.entrada.length() - (coma + 1);
    salida_.Cifras(e_.digitosEntrada, e_.decimalesEntrada);
    salida_.Tecleado(e_.entrada);
    // With fixed decimals the shortened digits keep their scale on screen.
    RedibujarTrasDigito();
}

void MaquinaCalculo::BorrarUltimo()
{
    e_.entrada = QStringLiteral("0");
    VerPantalla(e_.entrada);
    ContarDigDec(QString());
}

void MaquinaCalculo::BorrarTodo()
{
    e_.entrada = QStringLiteral("0");
    OlvidarCadena();
    VerPantalla(e_.entrada);
    e_.sumando = e_.suma = 0;
    salida_.Resultado(FormatearNumero(0, e_.mascara));
    e_.sumandos = 0;
    salida_.Sumandos(0);
    ContarDigDec(QString());
    // The tape is emptied first so that the "C" line and the blank after it open the fresh tape.
    salida_.VaciarTira(Tira::TipoTira::Calculadora);
    Anotar(QLatin1Char('C'), 0);
    Anotar(QLatin1Char(' '), 0);
}

void MaquinaCalculo::ResultadoEnPantalla(double r, bool conMascara)
{
    e_.entrada = conMascara ? FormatearNumero(r, e_.mascara) : FormatoGeneral(r);
    VerPantalla(e_.entrada);
    // The display keeps the formatted result while the entry goes back to raw digits: 12.34 with 2
    // fixed decimals is kept as 1234, which `ValorPantalla` divides back.
    if (o_.fijaDecimales)
        e_.entrada = FormatoGeneral(TextoANumero(e_.entrada) * Potencia10(o_.decimales));
}

void MaquinaCalculo::Sumar(QChar signo)
{
    const double v = ValorPantalla();
    const double nueva = signo == QLatin1Char('+') ? e_.suma + v : e_.suma - v;
    // Set even on overflow, so the next digit replaces the rejected entry.
    e_.nuevaEntrada = true;
    if (!std::isfinite(nueva)) {
        // An overflowing result must never reach the registers or the screen.
        Desbordamiento();
        return;
    }
    e_.ultimaOperacion = QString(signo);
    e_.sumando = v;
    e_.suma = nueva;
    // Printed before the count rises, so the line carries the count without this summand.
    Anotar(signo, v);
    ++e_.sumandos;
    salida_.Sumandos(e_.sumandos);
    // A sum drops any pending "x" or "/", so a later "=" does nothing.
    OlvidarCadena();
}

// The first operand of "x" or "/": printed and kept; the other chain
// operation is dropped.
double MaquinaCalculo::EmpezarCadena(QChar marca)
{
    salida_.Sumandos(e_.sumandos);
    const double v = ValorPantalla();
    e_.nuevaEntrada = true;
    e_.ultimaOperacion = QString(marca);
    // A blank line separates the chain from the lines before it.
    Anotar(QLatin1Char(' '), 0);
    Anotar(marca, v);
    return v;
}

void MaquinaCalculo::Por()
{
    e_.multiplicando = EmpezarCadena(QLatin1Char('X'));
    // Only one of `multiplicando` and `dividendo` is nonzero, so `Igual` and `Porcentaje` run a
    // single branch; a first operand of 0 leaves nothing pending.
    e_.dividendo = 0;
}

void MaquinaCalculo::Dividir()
{
    e_.dividendo = EmpezarCadena(QLatin1Char('/'));
    e_.multiplicando = 0;
}

void MaquinaCalculo::Igual()
{
    e_.nuevaEntrada = true;
    const double v = ValorPantalla();
    // Example: 6 x 7 = prints "=" 7, "R" 42 and a blank, and shows 42.
    if (e_.multiplicando != 0) {
        const double r = Redondeo(e_.multiplicando * v);
        if (!std::isfinite(r)) {
            Desbordamiento();
            return;
        }
        e_.multiplicador = v;
        Anotar(QLatin1Char('='), v);
        Anotar(QLatin1Char('R'), r);
        Anotar(QLatin1Char(' '), 0);
        ResultadoEnPantalla(r, false);
    }
    if (e_.dividendo != 0) {
        e_.divisor = v;
        Anotar(QLatin1Char('='), v);
        // Division by zero prints "E" and leaves the display unchanged.
        if (e_.divisor == 0) {
            Anotar(QLatin1Char('E'), 0);
            return;
        }
        const double r = Redondeo(e_.dividendo / e_.divisor);
        if (!std::isfinite(r)) {
            Desbordamiento();
            return;
        }
        Anotar(QLatin1Char('R'), r);
        Anotar(QLatin1Char(' '), 0);
        ResultadoEnPantalla(r, false);
    }
    // Only the second operands are cleared; the first stays, so after 6 x 7 = 42 another "="
    // multiplies 42 by 6 and shows 252.
    e_.multiplicador = 0;
    e_.divisor = 0;
}

void MaquinaCalculo::Porcentaje()
{
    e_.nuevaEntrada = true;
    const double v = ValorPantalla();
    const bool acumulado = o_.porcentajeAcumulado; // read once: the whole press sees one setting
    double p = 0, q = 0;
    // With a multiplicand, the percentage is added: 200 x 15 % gives p 30 and q 230.
    if (e_.multiplicando != 0) {
        const double a = e_.multiplicando;
        p = Redondeo(a * v / 100.0);
        q = Redondeo(a + p);
        if (!std::isfinite(p) || (acumulado && !std::isfinite(q))) {
            Desbordamiento();
            return;
        }
        e_.multiplicador = v;
    } else if (e_.dividendo != 0) {
        const double a = e_.dividendo;
        q = Redondeo(a * 100.0 / (v + 100.0));
        p = a - q;
        if (!std::isfinite(q) || !std::isfinite(p)) {
            Desbordamiento();
            return;
        }
        e_.divisor = v;
    } else {
        // With no chain pending, "%" only marks the next digit as a new entry.
        return;
    }
    Anotar(QLatin1Char('%'), v);
    // Shown with the mask, unlike "=". When accumulated, q then replaces p on the display and in
    // the entry.
    ResultadoEnPantalla(p, true);
    Anotar(QLatin1Char('='), p);
    if (acumulado) {
        ResultadoEnPantalla(q, true);
        Anotar(QLatin1Char('R'), q);
    }
    Anotar(QLatin1Char(' '), 0);
    e_.multiplicador = 0;
    e_.divisor = 0;
}

void MaquinaCalculo::Total()
{
    salida_.Sumandos(e_.sumandos);
    // The total is rounded, shown and printed, and then the registers are zeroed.
    e_.suma = Redondeo(e_.suma);
    e_.entrada = FormatoGeneral(e_.suma);
    VerPantalla(e_.entrada);
    Anotar(QLatin1Char('_'), 0);
    Anotar(QLatin1Char('T'), e_.suma);
    Anotar(QLatin1Char('F'), 0);
    e_.sumandos = 0;
    e_.sumando = 0;
    e_.suma = 0;
    // With fixed decimals the display keeps the total and the entry goes back to raw digits;
    // otherwise the entry is rounded again and shown.
    if (o_.fijaDecimales) {
        e_.entrada = FormatoGeneral(TextoANumero(e_.entrada) * Potencia10(o_.decimales));
    } else {
        e_.entrada = FormatoGeneral(Redondeo(TextoANumero(e_.entrada)));
        VerPantalla(e_.entrada);
    }
}

void MaquinaCalculo::Subtotal()
{
    // With no summands nothing prints. Otherwise the count and the running sum are printed between
    // rule lines, and the registers stay open.
    if (e_.sumandos == 0)
        return;
    Anotar(QLatin1Char('_'), 0);
    Anotar(QLatin1Char('N'), 0);
    Anotar(QLatin1Char('S'), e_.suma);
    Anotar(QLatin1Char('_'), 0);
}

void MaquinaCalculo::Cuenta() { Anotar(QLatin1Char('N'), 0); }

void MaquinaCalculo::DecimalesCambiados()
{
    // For example, 2 decimals give "#,##0.00" and 0 give "#,##0"; at the floating end the mask is
    // empty.
    e_.mascara = QStringLiteral("#,##0");
    if (o_.decimales > 0)
        e_.mascara += QLatin1Char('.') + QString(o_.decimales, QLatin1Char('0'));
    if (o_.flotante)
        e_.mascara.clear();
    if (e_.entrada.isEmpty())
        e_.entrada = QStringLiteral("0");
    RedibujarTrasDigito();
    ContarDigDec(e_.entrada);
}

void MaquinaCalculo::PonerEntrada(const QString &texto)
{
    e_.entrada = texto;
    VerPantalla(e_.entrada);
}

void MaquinaCalculo::PonerPesetas(double pesetas)
{
    e_.entrada = FormatearNumero(pesetas / PesetasPorEuro, e_.mascara);
    // An empty formatted result under a mask falls back to "0".
    if (e_.entrada.isEmpty() && !e_.mascara.isEmpty())
        e_.entrada = QStringLiteral("0");
    VerPantalla(e_.entrada);
}

void MaquinaCalculo::PonerPesetas(const QString &tecleado)
{
    PonerPesetas(TextoANumero(tecleado));
    // While the user is typing pesetas, the box keeps the raw text rather than a reformatted
    // equivalent.
    if (tecleandoPesetas_)
        cajaPesetas_ = tecleado;
}

namespace {
const QString ModosRedondeo[] = {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("9")};
}

// Out-of-range buttons are clamped: 7 selects "9", -1 selects "0".
void MaquinaCalculo::ElegirRedondeo(int boton) { o_.redondeo = ModosRedondeo[qBound(0, boton, 2)]; }

int MaquinaCalculo::BotonRedondeo() const
{
    if (o_.redondeo == ModosRedondeo[0])
        return 0;
    return o_.redondeo == ModosRedondeo[2] ? 2 : 1;
}

void MaquinaCalculo::PonerMaxDecimales(int n)
{
    o_.maxDecimales = qMax(0, n);
    // Lowering the end pulls the decimals down: with a new end of 4, decimals at 6 become 4 and
    // the selector floats.
    o_.decimales = qMin(o_.decimales, o_.maxDecimales);
    o_.flotante = o_.decimales == o_.maxDecimales;
}

bool MaquinaCalculo::PonerDecimales(int n)
{
    const int antes = o_.decimales;
    // For example, 9 with an end of 8 becomes 8, which floats.
    o_.decimales = qBound(0, n, o_.maxDecimales);
    o_.flotante = o_.decimales == o_.maxDecimales;
    return o_.decimales != antes;
}

void MaquinaCalculo::CargarAjustes(const Guardadas &g)
{
    // The end is set first so that the stored decimals are bounded by the new end, not the old
    // one.
    PonerMaxDecimales(g.maxDecimales);
    PonerDecimales(g.numDecimales);
    o_.fijaDecimales = g.fijaDec;
    o_.porcentajeAcumulado = g.porcenAcum;
    o_.redondeo = g.redondeo;
}

MaquinaCalculo::Guardadas MaquinaCalculo::AjustesGuardados() const
{
    return {o_.decimales, o_.maxDecimales, o_.fijaDecimales, o_.porcentajeAcumulado, o_.redondeo};
}

MaquinaCalculo::VistaOpciones MaquinaCalculo::VistaDeOpciones() const
{
    return {o_.decimales, o_.maxDecimales, o_.fijaDecimales, o_.porcentajeAcumulado, BotonRedondeo(), o_.pesetas};
}

void MaquinaCalculo::DobleCero()
{
    // Both zeros go in at once, without `EmpezarEntrada` or the leading-zero check of
    // `AnadirCaracter`.
    if (e_.entrada.length() >= e_.maxDigitos)
        return;
    e_.entrada += QStringLiteral("00");
    ContarDigDec(e_.entrada);
    RedibujarTrasDigito();
}

bool MaquinaCalculo::SumarPegado(double v)
{
    const double nueva = e_.suma + v;
    // On overflow nothing changes and false is returned.
    if (!std::isfinite(nueva))
        return false;
    e_.suma = nueva;
    // Counted before printing, unlike `Sumar`, so the line carries the count including this line.
    ++e_.sumandos;
    salida_.Sumandos(e_.sumandos);
    Anotar(QLatin1Char('+'), v);
    QString copia = FormatoGeneral(e_.suma);
    VerPantalla(copia);
    return true;
}

void MaquinaCalculo::Pegar(const QString &texto)
{
    // The result is ignored, so an overflowing line is skipped and later lines are still added.
    for (const QString &linea : Portapapeles::LineasPegadas(texto))
        SumarPegado(TextoANumero(linea));
}

void MaquinaCalculo::Recuperar(const QString &texto)
{
    e_.entrada = texto;
    // Counted before `VerPantalla` may trim a leading zero from the entry.
    ContarDigDec(e_.entrada);
    VerPantalla(e_.entrada);
}

void MaquinaCalculo::TomarDeLaTira(const QString &texto)
{
    e_.entrada = texto;
    VerPantalla(e_.entrada);
    // Shown as picked, then stored as raw digits under fixed decimals; the counters follow the
    // stored form.
    if (o_.fijaDecimales)
        e_.entrada = FormatoGeneral(TextoANumero(e_.entrada) * Potencia10(o_.decimales));
    ContarDigDec(e_.entrada);
}

void MaquinaCalculo::Corregir(const QString &entrada, bool contadoresVivos, int sumandos, double suma, bool cerrada)
{
    PonerEntrada(entrada);
    // When the corrected block is no longer being summed, only the entry changes.
    if (!contadoresVivos)
        return;
    e_.sumandos = sumandos;
    e_.suma = suma;
    MostrarContadores();
    if (cerrada) {
        // The labels keep the corrected figures; the next calculation starts afresh.
        e_.sumandos = 0;
        e_.sumando = 0;
        e_.suma = 0;
    }
}

void MaquinaCalculo::MostrarPesetas() { EnviarPesetas(e_.entrada); }

void MaquinaCalculo::EnviarPesetas(const QString &euros)
{
    // While the box is being typed in, nothing is sent, so the user's text is not overwritten.
    if (tecleandoPesetas_)
        return;
    const double pesetas = static_cast<double>(EurosAPesetas(TextoANumero(euros)));
    cajaPesetas_ = FormatoGeneral(pesetas);
    // The box gets the plain value, and the label gets it grouped with no decimals.
    salida_.Pesetas(cajaPesetas_, FormatearNumero(pesetas, QStringLiteral("#,##0")));
}

void MaquinaCalculo::MostrarContadores()
{
    salida_.Sumandos(e_.sumandos);
    salida_.Resultado(FormatearNumero(e_.suma, e_.mascara));
}

void MaquinaCalculo::MostrarEntrada()
{
    RedibujarTrasDigito();
    // Resent because `RedibujarTrasDigito` shows the entry but not its counters.
    salida_.Cifras(e_.digitosEntrada, e_.decimalesEntrada);
}

void MaquinaCalculo::Reiniciar()
{
    // Resets entry, sum, count and mask only; the options, `nuevaEntrada` and any pending chain
    // operands stay.
    e_.entrada = QStringLiteral("0");
    e_.sumandos = 0;
    e_.mascara = QStringLiteral("#,##0.00");
    e_.sumando = 0;
    e_.suma = 0;
}
