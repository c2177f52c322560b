/*
 * Runs the time keys: digits are typed into an hh:mm:ss entry with separators added as it goes,
 * "+" adds the time to a running total kept as a fraction of a day, and the difference key takes a
 * start and an end time and prints the span between them. Every line goes to the time tape through
 * Anotar, which passes the formatted total and the count of summands. e_.inicioFijado and
 * e_.finFijado carry a difference across two key presses, and a sum discards one under way.
 * Finished steps set the shared nuevaEntrada flag so the next key starts a fresh entry.
 */
#include "MaquinaTiempo.h"

#include "FechaHora.h"
#include "Funcion.h"
#include "LineasTira.h"
#include "TotalHoras.h"

#include <cmath>

using namespace Funcion;

namespace {

const QChar DosPuntos(QLatin1Char(':'));

QString HoraTexto(double t) { return FormatearFecha(t, QStringLiteral("hh:mm:ss")); }

// Day fractions do not add up exactly (24 times 1/24 falls short of one
// day, and the total would lose that day); every time typed is a whole
// number of milliseconds, so the total is kept as one.
double SumarHoras(double total, double t)
{
    constexpr double MsDia = 86400000.0;
    // Rounding after each addition keeps the error from building up over many summands.
    return std::round((total + t) * MsDia) / MsDia;
}

} // namespace

void MaquinaTiempo::Anotar(const QString &texto, QChar marca, int marcas)
{
    Tira::EstadoTiempo estado;
    // The total goes in already formatted by VerTotalHoras; LineasTiempo also returns the result
    // text shown with the lines.
    estado.totalHoras = VerTotalHoras(e_.total);
    estado.marcas = marcas;
    estado.sumandos = e_.sumandos;
    QString resultado;
    const QStringList lineas = Tira::LineasTiempo(texto, marca, estado, &resultado);
    salida_.Lineas(Tira::TipoTira::Tiempo, lineas, resultado);
}

void MaquinaTiempo::QuitarSeparadorFinal()
{
    if (e_.entrada.endsWith(DosPuntos))
        e_.entrada.chop(1);
}

void MaquinaTiempo::EmpezarEntrada(bool &nuevaEntrada)
{
    if (!nuevaEntrada)
        return;
    nuevaEntrada = false;
    e_.entrada.clear();
}

void MaquinaTiempo::Digito(QChar digito, bool &nuevaEntrada)
{
    EmpezarEntrada(nuevaEntrada);
    // Eight characters is a full hh:mm:ss. n is the length before the digit, so after the hours'
    // second digit and the minutes' second a ':' follows: "1", "2" gives "12:".
    if (e_.entrada.length() > 7)
        return;
    const int n = e_.entrada.length();
    e_.entrada += digito;
    if (n == 1 || n == 4)
        e_.entrada += DosPuntos;
    salida_.Tecleado(e_.entrada);
    VerPantalla();
}

void MaquinaTiempo::Separador(bool &nuevaEntrada)
{
    // A separator typed first starts a new time as a digit does, so that
    // ":15" after a sum is a quarter of an hour and not 15 hours.
    EmpezarEntrada(nuevaEntrada);
    if (e_.entrada.length() > 7)
        return;
    const int n = e_.entrada.length();
    // The typed part is completed to a full field before the ':': shorter entries are rewritten
    // through EnteroConCeros, "12:" becomes "12:00:" and "12:3" becomes "12:03:".
    if (n <= 2)
        e_.entrada = EnteroConCeros(TextoAEntero(e_.entrada), 2);
    else if (n == 3)
        e_.entrada += QStringLiteral("00");
    else if (n == 4)
        e_.entrada.insert(3, QLatin1Char('0'));
    e_.entrada += DosPuntos;
    salida_.Tecleado(e_.entrada);
    VerPantalla();
}

bool MaquinaTiempo::Sumar(bool &nuevaEntrada)
{
    if (e_.entrada.isEmpty())
        return false;
    // A trailing ':' is dropped before parsing; the difference under way is cleared and
    // nuevaEntrada set even if the time is then refused.
    QuitarSeparadorFinal();
    nuevaEntrada = true;
    e_.inicio = e_.fin = 0;
    e_.inicioFijado = e_.finFijado = false;
    double t = 0;
    if (!TextoAHora(e_.entrada, t)) {
        VerPantalla();
        salida_.Aviso(QStringLiteral("Hora incorrecta  entre las 00:00 y las 23:59"));
        return false;
    }
    e_.sumando = t;
    // The entry is normalised to hh:mm:ss for the tape and the total advanced through SumarHoras;
    // returning true tells the caller a time was added.
    e_.entrada = HoraTexto(t);
    e_.total = SumarHoras(e_.total, t);
    Anotar(e_.entrada, QLatin1Char('+'));
    VerPantalla();
    ++e_.sumandos;
    salida_.Sumandos(e_.sumandos);
    salida_.Resultado(VerTotalHoras(e_.total));
    e_.entrada.clear();
    VerPantalla();
    return true;
}

void MaquinaTiempo::Diferencia(bool &nuevaEntrada)
{
    QuitarSeparadorFinal();
    nuevaEntrada = true;
    double t = 0;
    const bool valida = TextoAHora(e_.entrada, t);
    if (!valida) {
        VerPantalla();
        salida_.Aviso(QStringLiteral("Hora errónea  (Valores entre 00:00:00 y 23:59:59)"));
    }
    // A refused time still runs on: as a start it leaves nothing fixed, as an end it keeps the
    // start, so another end can be typed.
    if (e_.inicioFijado) {
        e_.finFijado = valida;
        e_.fin = valida ? t : 0;
        if (valida)
            Anotar(e_.entrada, QLatin1Char('H'));
    } else {
        e_.inicioFijado = valida;
        e_.inicio = valida ? t : 0;
        if (valida) {
            e_.entrada = HoraTexto(t);
            VerPantalla();
            Anotar(QString(), QLatin1Char(' '));
            Anotar(e_.entrada, QLatin1Char('H'));
        }
    }
    if (!e_.finFijado)
        return;
    // An end before the start is on the next day: 22:00 to 02:00 is four hours.
    double diferencia = e_.fin - e_.inicio;
    // Only a negative span wraps, so equal times give 0:00:00, not 24 hours.
    if (diferencia < 0)
        diferencia += 1;
    e_.entrada = FormatearFecha(diferencia, QStringLiteral("h:mm:ss"));
    Anotar(QString(), QLatin1Char('_'));
    Anotar(e_.entrada, QLatin1Char('R'));
    VerPantalla();
    Anotar(QString(), QLatin1Char('_'));
    e_.inicio = e_.fin = 0;
    e_.inicioFijado = e_.finFijado = false;
    nuevaEntrada = true;
}

void MaquinaTiempo::Total()
{
    if (e_.sumandos <= 0)
        return;
    salida_.Tecleado(FormatearFecha(e_.total, QStringLiteral("h:mm:ss")));
    Anotar(QString(), QLatin1Char('_'));
    Anotar(QString(), QLatin1Char('T'));
    Anotar(QString(), QLatin1Char('F'));
    // The count is shown before being zeroed, so the label keeps the closed block's count while
    // the next sum starts from nothing.
    salida_.Sumandos(e_.sumandos);
    e_.sumandos = 0;
    const QString total = VerTotalHoras(e_.total);
    salida_.Resultado(total);
    salida_.Pantalla(total);
    e_.total = 0;
    e_.entrada.clear();
}

void MaquinaTiempo::Subtotal()
{
    if (e_.sumandos <= 0)
        return;
    const QString total = VerTotalHoras(e_.total);
    Anotar(QString(), QLatin1Char('_'));
    Anotar(QString(), QLatin1Char('N'));
    // The subtotal line is built by Tira::LineaSubtotalHoras and sent straight to the tape between
    // separators written through Anotar; the total stays open.
    salida_.Lineas(Tira::TipoTira::Tiempo, {Tira::LineaSubtotalHoras(total)}, total);
    Anotar(QString(), QLatin1Char('_'));
    salida_.Resultado(total);
}

void MaquinaTiempo::BorrarUno()
{
    if (!e_.entrada.isEmpty()) {
        // Dropping a trailing ':' first makes one deletion remove the separator and the digit
        // before it: "12:" becomes "1".
        QuitarSeparadorFinal();
        e_.entrada.chop(1);
    }
    salida_.Tecleado(e_.entrada);
    VerPantalla();
}

void MaquinaTiempo::PonerEntrada(const QString &texto)
{
    e_.entrada = texto;
    VerPantalla();
}

void MaquinaTiempo::BorrarTodo()
{
    // Resetting e_ to a default Estado clears entry, total, summands and difference at once; the
    // tape is emptied, then a "0" 'C' line and a blank line start it.
    e_ = Estado{};
    VerPantalla();
    salida_.Resultado(QStringLiteral("0"));
    salida_.Sumandos(0);
    salida_.VaciarTira(Tira::TipoTira::Tiempo);
    Anotar(QStringLiteral("0"), QLatin1Char('C'));
    Anotar(QString(), QLatin1Char(' '));
}
