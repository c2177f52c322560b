/*
 * Runs the date keys of the calculator: it builds the typed entry one key at a time, turns two
 * dates into the days between them, a date plus days into the date reached, and numbers of days
 * into a running total, writing each step to the date tape through Anotar. PorFecha drives the
 * two-date and date-plus-days paths, with e_.primera as the pending first date, while Sumar, Total
 * and Subtotal work on e_.suma and e_.sumandos. Every count reads the day options from o_ and the
 * holiday lookups from festivos_ at the moment of the call. Finished operations set the shared
 * nuevaEntrada flag so the next key clears the entry first.
 */
#include "MaquinaFechas.h"

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "Formato.h"
#include "Funcion.h"
#include "LineasTira.h"
#include "Periodo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Funcion;

namespace {

const QChar SepFecha(QLatin1Char('/'));

// A refused entry is a failed operation, not a reason to crash.
struct FechaIncorrecta : std::runtime_error {
    FechaIncorrecta() : std::runtime_error("fecha") {}
};

// Any text TextoAFecha refuses becomes FechaIncorrecta, which PorFecha's generic std::exception
// handler turns into the date warning.
double LeerFecha(const QString &texto)
{
    double serial = 0;
    if (!TextoAFecha(texto, serial))
        throw FechaIncorrecta();
    return serial;
}

// More days than the whole calendar holds can only land outside it.
int DiasEnRango(double dias)
{
    // The negated test also throws for NaN, which fails every comparison; a value in range is
    // truncated toward zero, so 2,9 days become 2.
    if (!(std::abs(dias) <= double(kUltimoDia - kPrimerDia)))
        throw std::out_of_range("dias");
    return int(dias);
}

QString TextoDias(double n) { return FormatearNumero(n, QStringLiteral("#,##0")); }

// The keys type no decimals here, but a register, a value picked on a tape
// or a corrected summand may bring some: such a number of days counts as
// the whole days its line prints, rounded as the tape rounds them, so that
// the sum is always what its lines add up to.
double DiasEnteros(double n) { return TextoANumero(TextoDias(n)); }

} // namespace

// Only the three options that shape a count go to the day functions; the mask, coefficient, "x
// 1,5" and years-months-days settings stay here.
OpcionesDias MaquinaFechas::OpcionesCuenta() const
{
    OpcionesDias o;
    o.ambosInc = o_.ambosInc;
    o.habiles = o_.habiles;
    o.sabadosNo = o_.sabadosNo;
    return o;
}

// Each line is rendered by Tira::LineasFechas from the current options, coefficient and count of
// summands; when it reports a nonzero date serial the date-picker callback hears of it, and the
// result label is redrawn with the running sum every time.
void MaquinaFechas::Anotar(const QString &texto, QChar marca)
{
    Tira::EstadoFechas estado;
    estado.ambosInc = o_.ambosInc;
    estado.habiles = o_.habiles;
    estado.sabadosNo = o_.sabadosNo;
    estado.coeficiente = o_.coeficiente;
    estado.sumandos = e_.sumandos;
    double fecha = 0;
    const QStringList lineas = Tira::LineasFechas(texto, marca, estado, &fecha);
    if (fecha != 0 && alAnotarFecha_)
        alAnotarFecha_(fecha);
    salida_.Lineas(Tira::TipoTira::Fechas, lineas, TextoDias(e_.suma));
}

void MaquinaFechas::MostrarEntrada()
{
    salida_.Tecleado(e_.entrada);
    VerPantalla();
}

void MaquinaFechas::EmpezarEntrada(bool &nuevaEntrada)
{
    if (!nuevaEntrada)
        return;
    nuevaEntrada = false;
    e_.entrada.clear();
}

void MaquinaFechas::Caracter(QChar c)
{
    // Ten characters is a full dd/mm/yyyy, so any further key, or a null character, is ignored.
    if (e_.entrada.length() > 9 || c.isNull())
        return;
    if (!o_.mascara) {
        e_.entrada += c;
        MostrarEntrada();
        return;
    }
    // n is the length before the key, so n picks the field position: with the mask a typed "/" is
    // refused, the day's first digit may not pass 3, the day may not pass 31, the month's first
    // digit may not pass 1 and the month may not pass 12. Example: "3" then "5" makes 35 and is
    // refused, while "3" then "1" is kept.
    const int n = e_.entrada.length();
    const bool rechazado = c == SepFecha || (n == 0 && c > QLatin1Char('3'))
                           || (n == 1 && (e_.entrada + c).toInt() > 31) || (n == 3 && c > QLatin1Char('1'))
                           || (n == 4 && (QString(e_.entrada.at(3)) + c).toInt() > 12);
    if (rechazado)
        return;
    e_.entrada += c;
    // After the second digit of the day or the month the separator is appended at once, so "3",
    // "1" gives "31/" and the next key lands on the month.
    if (n == 1 || n == 4)
        e_.entrada += SepFecha;
    MostrarEntrada();
}

void MaquinaFechas::Digito(QChar digito, bool &nuevaEntrada)
{
    EmpezarEntrada(nuevaEntrada);
    Caracter(digito);
}

// "/" is ignored once the entry holds a minus sign; under the mask Caracter refuses it in any
// case.
void MaquinaFechas::Barra()
{
    if (!e_.entrada.contains(QLatin1Char('-')))
        Caracter(SepFecha);
}

void MaquinaFechas::ErrorFecha()
{
    // With the mask on, the warning also says that a number of days needs the mask switched off.
    if (o_.mascara)
        salida_.Aviso(QStringLiteral("Fecha incorrecta. Si quiere introducir días\n\rdeberá desactivar la opcion máscara fecha"));
    else
        salida_.Aviso(QStringLiteral("Fecha incorrecta"));
}

// The dates are put in order first, so the count is the same whichever was typed first; business
// days use the calendar's holiday count, calendar days an empty one. With weekdays selected, the
// per-weekday counts in e_.contadorDias are refreshed over the same range for ImprimirDias.
double MaquinaFechas::CalcularDias(double primera, double segunda)
{
    const double desde = std::min(primera, segunda);
    const double hasta = std::max(primera, segunda);
    const OpcionesDias o = OpcionesCuenta();
    const double r = o.habiles ? ::DiasHabiles(int(desde), int(hasta), o, Conteo())
                               : ::CalcularDias(int(desde), int(hasta), o, ConteoFestivos{});
    if (e_.seleccionados > 0)
        e_.contadorDias = ::NumDiasSem(int(desde), int(hasta), o, o.habiles ? Conteo() : ConteoFestivos{});
    return r;
}

std::pair<int, int> MaquinaFechas::DiasContados(int inicio, int fin, bool ambosInc)
{
    // Without "Ambos inclusive" the start steps one day toward fin, the bool comparisons giving
    // +1, -1 or 0. Example: 10 to 15 gives 11..15, 15 to 10 gives 10..14, and 10 to 10 stays
    // 10..10.
    const int primero = ambosInc ? inicio : inicio + (fin > inicio) - (fin < inicio);
    return {std::min(primero, fin), std::max(primero, fin)};
}

void MaquinaFechas::NotaDeLaCuenta(double inicio, double fin)
{
    QString nota;
    // The note is sent even when empty, so a calendar-day count clears a note left by an earlier
    // business-day count.
    if (o_.habiles && festivos_.nota) {
        const auto [desde, hasta] = DiasContados(int(inicio), int(fin), o_.ambosInc);
        nota = festivos_.nota(desde, hasta);
    }
    salida_.NotaCalendario(nota);
}

double MaquinaFechas::CalcularFecha(double fecha, double dias)
{
    const OpcionesDias o = OpcionesCuenta();
    // DiasEnRango throws before any count for a NaN or out-of-calendar number of days;
    // FechaMasDias reports that as "Número Incorrecto".
    if (o.habiles)
        return ::NumDiasHabiles(int(fecha), DiasEnRango(dias), o, Consulta());
    return ::CalcularFecha(int(fecha), DiasEnRango(dias), o, {});
}

void MaquinaFechas::PorFecha(bool &nuevaEntrada)
{
    // An entry without a separator is a number of days to add to the pending first date, read here
    // without checking TextoAFecha's result; FechaMasDias refuses when there is no first date.
    if (!e_.entrada.contains(SepFecha)) {
        double inicio = 0;
        if (!e_.primera.isEmpty())
            TextoAFecha(e_.primera, inicio);
        FechaMasDias(inicio, nuevaEntrada);
        return;
    }
    try {
        const double fecha = LeerFecha(e_.entrada);
        // The first date only opens a difference: a blank line and the date go to the tape, and it
        // waits in e_.primera while the entry empties for the second date.
        if (e_.primera.isEmpty()) {
            Anotar(QString(), QLatin1Char(' '));
            Anotar(e_.entrada, QLatin1Char('D'));
            e_.primera = e_.entrada;
            e_.entrada.clear();
            VerPantalla();
            return;
        }
        const double primera = LeerFecha(e_.primera);
        // Counted before anything is printed, so a failure leaves the tape as it was.
        const double d = CalcularDias(primera, fecha);
        NotaDeLaCuenta(std::min(primera, fecha), std::max(primera, fecha));
        Anotar(e_.entrada, QLatin1Char('D'));
        e_.segunda = e_.entrada;
        e_.entrada.clear();

        Anotar(QString(), QLatin1Char('_'));
        Anotar(FormatoGeneral(d), QLatin1Char('R'));
        e_.entrada = FormatoGeneral(d);
        VerPantalla();
        double c = 0;
        // The coefficient is compared as typed text, so only the exact string "1" skips this step,
        // and then c stays 0 for the "x 1,5" step below.
        if (o_.coeficiente != QLatin1String("1")) {
            // Ties go to the even neighbour (182,5 days give 182).
            c = std::nearbyint(TextoANumero(o_.coeficiente) * d);
            Anotar(FormatoGeneral(c), QLatin1Char('C'));
            e_.entrada = FormatoGeneral(c);
            VerPantalla();
        }
        if (o_.mult15) {
            // Adding 0,999 before the floor rounds any fraction above 0,001 up, and the result
            // never exceeds the full count d. Example: c = 7 gives floor(11,499) = 11, while c = 6
            // gives floor(9,999) = 9.
            double m = std::floor(c * 1.5 + 0.999);
            if (m > d)
                m = d;
            Anotar(FormatoGeneral(m), QLatin1Char('M'));
            e_.entrada = FormatoGeneral(m);
            VerPantalla();
        }
        if (o_.dma)
            Anotar(CalculaDMA(int(std::min(primera, fecha)), int(std::max(primera, fecha))), QLatin1Char('K'));
        Anotar(QString(), QLatin1Char('_'));
        if (e_.seleccionados > 0)
            ImprimirDias();
        // The dates are forgotten but the entry keeps the last figure shown, so "+" can add it
        // straight to the total.
        e_.primera.clear();
        e_.segunda.clear();
        e_.sumando = 0;
        nuevaEntrada = true;
    } catch (const ErrorCalendario &e) {
        salida_.Aviso(e.Mensaje());
    } catch (const std::exception &) {
        ErrorFecha();
    }
}

void MaquinaFechas::FechaMasDias(double inicio, bool &nuevaEntrada)
{
    // The days are rounded as the tape prints them before anything else; a zero count does nothing
    // and leaves the entry as typed.
    const double n = DiasEnteros(TextoANumero(e_.entrada));
    if (n == 0)
        return;
    if (e_.primera.isEmpty()) {
        salida_.Aviso(QStringLiteral("Introduzca primero la fecha y luego el nº de días"));
        e_.entrada.clear();
        VerPantalla();
        return;
    }
    // Days beyond the calendar come back as std::out_of_range, reported as a wrong number rather
    // than a wrong date.
    double r = 0;
    try {
        r = CalcularFecha(inicio, n);
    } catch (const ErrorCalendario &e) {
        salida_.Aviso(e.Mensaje());
        return;
    } catch (const std::exception &) {
        salida_.Aviso(QStringLiteral("Número Incorrecto"));
        return;
    }
    // The calendar note covers the span from the first date to the date reached, which runs
    // backwards for negative days; DiasContados orders it.
    NotaDeLaCuenta(inicio, r);
    Anotar(FormatoGeneral(n), QLatin1Char('A'));
    e_.entrada = FormatearFecha(r, QStringLiteral("dd/mm/yyyy"));
    VerPantalla();
    salida_.Tecleado(e_.entrada);
    Anotar(QString(), QLatin1Char('_'));
    Anotar(e_.entrada, QLatin1Char('Q'));
    Anotar(QString(), QLatin1Char('_'));
    nuevaEntrada = true;
    e_.primera.clear();
    e_.segunda.clear();
    e_.sumando = 0;
}

void MaquinaFechas::Sumar(QChar signo, bool &nuevaEntrada)
{
    // Dates are not summable, and "+" needs something typed, while "-" on an empty entry still
    // goes ahead.
    if (e_.entrada.contains(SepFecha))
        return;
    if (signo == QLatin1Char('+') && e_.entrada.isEmpty())
        return;
    // The difference under way is dropped and a new entry requested before the overflow check, so
    // even a refused sum starts the next entry afresh.
    nuevaEntrada = true;
    e_.primera.clear();
    e_.segunda.clear();
    const double sumando = DiasEnteros(TextoANumero(e_.entrada));
    const double nueva = signo == QLatin1Char('+') ? e_.suma + sumando : e_.suma - sumando;
    if (!std::isfinite(nueva)) {
        // A sum of days past the largest number is not kept: the tape says
        // so and the total stays what it was, as the calculator does.
        Anotar(QString(), QLatin1Char('E'));
        return;
    }
    e_.sumando = sumando;
    e_.suma = nueva;
    // The line is written before e_.sumandos grows, so Anotar sees the count of the summands
    // before this one.
    Anotar(FormatoGeneral(e_.sumando), signo);
    ++e_.sumandos;
    salida_.Sumandos(e_.sumandos);
}

void MaquinaFechas::Total(bool &nuevaEntrada)
{
    // Without summands there is no total; otherwise the sum is shown, closed on the tape with 'T'
    // and 'F' lines, and every counter goes back to zero.
    if (e_.sumandos == 0)
        return;
    e_.entrada = FormatoGeneral(e_.suma);
    MostrarEntrada();
    Anotar(QString(), QLatin1Char('_'));
    Anotar(FormatoGeneral(e_.suma), QLatin1Char('T'));
    Anotar(QString(), QLatin1Char('F'));
    e_.sumando = e_.suma = 0;
    e_.sumandos = 0;
    nuevaEntrada = true;
    e_.primera.clear();
    e_.segunda.clear();
}

// Unlike Total, the running sum is printed between separator lines and the counters stay open.
void MaquinaFechas::Subtotal()
{
    if (e_.sumandos == 0)
        return;
    Anotar(QString(), QLatin1Char('_'));
    Anotar(QString(), QLatin1Char('N'));
    Anotar(FormatoGeneral(e_.suma), QLatin1Char('S'));
    Anotar(QString(), QLatin1Char('_'));
}

void MaquinaFechas::MostrarContadores()
{
    salida_.Sumandos(e_.sumandos);
    salida_.Resultado(FormatearNumero(e_.suma, QStringLiteral("#,##0")));
}

void MaquinaFechas::Corregir(const QString &entrada, bool contadoresVivos, int sumandos, double suma, bool cerrada)
{
    PonerEntrada(entrada);
    if (!contadoresVivos)
        return;
    // The labels are drawn from e_ before a closed block resets it, which is why they keep the
    // corrected figures while the next summand adds from zero.
    e_.sumandos = sumandos;
    e_.suma = suma;
    MostrarContadores();
    if (cerrada) {
        e_.sumandos = 0;
        e_.sumando = 0;
        e_.suma = 0;
    }
}

// The negated test admits every value below 1, and also NaN, which compares false with 1. Example:
// "0,5" admits "x 1,5", "1" does not.
bool MaquinaFechas::AdmiteMult15(const QString &coeficiente) { return !(TextoANumero(coeficiente) >= 1); }

bool MaquinaFechas::PonerCoeficiente(const QString &coeficiente)
{
    // The coefficient is stored even when it turns "x 1,5" off.
    o_.coeficiente = coeficiente;
    const bool admite = AdmiteMult15(coeficiente);
    if (!admite)
        o_.mult15 = false;
    return admite;
}

void MaquinaFechas::Signo()
{
    // A date takes no sign; otherwise the leading minus is toggled and shown on the screen only.
    if (e_.entrada.contains(SepFecha))
        return;
    if (e_.entrada.startsWith(QLatin1Char('-')))
        e_.entrada.remove(0, 1);
    else
        e_.entrada.prepend(QLatin1Char('-'));
    VerPantalla();
}

void MaquinaFechas::BorrarUno()
{
    if (!e_.entrada.isEmpty()) {
        e_.entrada.chop(1);
        // Under the mask the entry never ends at length 2 or 5, where Caracter would have appended
        // a separator: deleting down to one of those lengths also drops the digit before it, so
        // "31/" becomes "3" and "31/12/" becomes "31/1", keeping Caracter's positional checks
        // lined up.
        if (o_.mascara && (e_.entrada.length() == 2 || e_.entrada.length() == 5))
            e_.entrada.chop(1);
    }
    VerPantalla();
}

void MaquinaFechas::PonerEntrada(const QString &texto)
{
    e_.entrada = texto;
    VerPantalla();
}

void MaquinaFechas::BorrarTodo()
{
    // The weekday selection is a setting, not part of the sum: it stays.
    e_.entrada.clear();
    VerPantalla();
    e_.primera.clear();
    e_.segunda.clear();
    e_.sumando = e_.suma = 0;
    e_.sumandos = 0;
    salida_.Resultado(TextoDias(0));
    salida_.Sumandos(0);
    salida_.NotaCalendario(QString());
    // The tape is emptied before the 'B' line, so the cleared tape starts with it.
    salida_.VaciarTira(Tira::TipoTira::Fechas);
    Anotar(QString(), QLatin1Char('B'));
    Anotar(QString(), QLatin1Char(' '));
}

void MaquinaFechas::CambiarMascara(bool mascara)
{
    o_.mascara = mascara;
    // The separators are stripped and put back after the second and the fifth character of the
    // rebuilt text. Example: "3112" becomes "31/12/", and "31/12/" becomes "3112" with the mask
    // off.
    const QString limpio = QString(e_.entrada).remove(SepFecha);
    if (mascara) {
        QString t;
        for (QChar c : limpio) {
            t += c;
            if (t.length() == 2 || t.length() == 5)
                t += SepFecha;
        }
        e_.entrada = t;
    } else {
        e_.entrada = limpio;
    }
    VerPantalla();
}

bool MaquinaFechas::Seleccionar(int dia, bool habilesDisponible)
{
    if (dia < 1 || dia > 7)
        return false;
    // Each call toggles one mark, and seleccionados follows it up or down.
    const bool ahora = !e_.marcados[dia];
    e_.marcados[dia] = ahora;
    e_.seleccionados += ahora ? 1 : -1;
    if (e_.seleccionados > 0) {
        if (habilesDisponible) {
            // habilesAntes is recorded only when the selection first switches "Hábiles" on, so
            // emptying the selection restores the user's setting: 1 turns it back off, 2 leaves it
            // on. Without a calendar nothing is switched and only the first mark warns.
            if (e_.habilesAntes == 0)
                e_.habilesAntes = o_.habiles ? 2 : 1;
            o_.habiles = true;
        } else if (e_.seleccionados == 1) {
            salida_.Aviso(QStringLiteral("No hay calendario de festivos"));
        }
    }
    if (e_.seleccionados == 0) {
        if (e_.habilesAntes == 1)
            o_.habiles = false;
        e_.habilesAntes = 0;
    }
    return ahora;
}

void MaquinaFechas::LimpiarSeleccion()
{
    // Only the marks and their count are cleared; "Hábiles" and habilesAntes are left as they are.
    e_.marcados.fill(false);
    e_.seleccionados = 0;
}

void MaquinaFechas::ImprimirDias()
{
    // Rows run Monday to Saturday, then Sunday, while the numbers follow 1 Sunday .. 7 Saturday;
    // only marked days print, with the counts CalcularDias stored.
    static const struct {
        const char *texto;
        int dia;
    } filas[] = {
        {"Lunes:     ", 2}, {"Martes:    ", 3}, {"Miércoles: ", 4}, {"Jueves:    ", 5},
        {"Viernes:   ", 6}, {"Sábados:   ", 7}, {"Domingos:  ", 1},
    };
    QStringList lineas;
    for (const auto &f : filas)
        if (e_.marcados[f.dia])
            lineas << QString::fromUtf8(f.texto) + FormatearNumero(e_.contadorDias[f.dia], QStringLiteral("#,##0"));
    salida_.Lineas(Tira::TipoTira::Fechas, lineas, TextoDias(e_.suma));
    Anotar(QString(), QLatin1Char('F'));
}
