// The loan calculator's arithmetic: instalment, capital, totals and the last
// payment date, all from the texts of the window's fields.

#include "Prestamo.h"

#include "Formato.h"
#include "Funcion.h"

#include <cmath>
#include <limits>

namespace Prestamo {

namespace {

// 1 - (1 + i)^-n without the cancellation that ruins tiny rates.
double Descuento(double i, double n)
{
    // Since (1+i)^-n = exp(−n·log1p(i)), 1 − (1+i)^-n equals −expm1(−n·log1p(i)).
    return -std::expm1(-n * std::log1p(i));
}

} // namespace

double TipoPeriodo(double interesAnual, double m)
{
    // For example, 6% a year paid 12 times a year gives 0.005 per period.
    return interesAnual / (m * 100.0);
}

double Cuota(double capital, double i, double n)
{
    const double d = Descuento(i, n);
    // With a zero rate the capital is split evenly; with n = 4 and capital 1000 that gives 250.
    if (i == 0 || d == 0)
        return capital / n;
    // This is the annuity formula. For capital 1000, i 0.01 and n 2, d = 1 − 1/1.0201 ≈ 0.019704,
    // so the instalment ≈ 507.51.
    return capital * i / d;
}

double Capital(double cuota, double i, double n)
{
    if (i == 0)
        return cuota * n;
    // This inverts Cuota: an instalment of 507.51 at i 0.01 over 2 periods gives back about 1000.
    return Descuento(i, n) / i * cuota;
}

bool LeerEstricto(const QString &texto, double &valor)
{
    int digitos = 0;
    int comas = 0;
    for (QChar c : texto) {
        // Only ASCII digits and commas pass, so "1,5" is accepted while "1.5", "-1" and " 1" are
        // rejected.
        if (c.isDigit() && c.unicode() < 128)
            ++digitos;
        else if (c == u',')
            ++comas;
        else
            return false;
    }
    // A lone "," or "1,2,3" is refused.
    if (digitos == 0 || comas > 1)
        return false;
    valor = Funcion::TextoANumero(texto);
    return true;
}

QString FiltrarTecleado(const QString &texto, bool decimales)
{
    QString r;
    r.reserve(texto.size());
    bool coma = false;
    for (QChar c : texto) {
        // A typed dot becomes a comma, so "1.2.3" filters to "1,23", and without decimals "1.5"
        // becomes "15".
        if (c == u'.')
            c = u',';
        if (c >= u'0' && c <= u'9') {
            r += c;
        } else if (c == u',' && decimales && !coma) {
            r += c;
            coma = true;
        }
    }
    return r;
}

QDate UltimoPago(const QDate &primerPago, double m, double anys)
{
    // The count of payments is truncated: 12 a year for 2.5 years gives 30, and the last payment
    // falls 29 months after the first.
    const double k = std::trunc(m * anys);
    // Past 120 000 months the date leaves the calendar the window shows.
    if (!primerPago.isValid() || !(k > 0) || k > 120000)
        return {};
    const QDate d = primerPago.addMonths(int(k) - 1);
    if (!d.isValid() || d.year() > 9999)
        return {};
    return d;
}

Resultado Calcular(const Datos &d)
{
    Resultado r;
    r.texto = Funcion::FormatearNumero(0, QStringLiteral("#,##0.##"));
    const double interes = Funcion::TextoANumero(d.interes);
    const double m = Funcion::TextoANumero(d.plazos);
    const double anys = Funcion::TextoANumero(d.anys);
    // Any of the three fields reading as zero gives the zero text and no error field.
    if (interes == 0 || m == 0 || anys == 0)
        return r;

    double leido = 0;
    // The checks run in field order, so only the first unreadable field is reported.
    if (!LeerEstricto(d.interes, leido))
        r.campoIlegible = kInteres;
    else if (!LeerEstricto(d.plazos, leido))
        r.campoIlegible = kPlazos;
    else if (!LeerEstricto(d.anys, leido))
        r.campoIlegible = kAnys;
    if (!r.campoIlegible.isEmpty())
        return r;

    const double dado = Funcion::TextoANumero(d.dado);
    const double i = TipoPeriodo(interes, m);
    const double n = m * anys;
    // A capital is shown with two decimals and an instalment with four.
    const double valor = d.calcularCapital ? Capital(dado, i, n) : Cuota(dado, i, n);
    if (!std::isfinite(valor))
        return r;
    r.valido = true;
    r.texto = Funcion::FormatearNumero(valor, d.calcularCapital ? QStringLiteral("#,##0.00")
                                                                : QStringLiteral("#,##0.0000"));
    // The date is computed only when the field text is exactly "12"; a text such as "12,0" gives
    // no date.
    if (d.plazos == QLatin1String("12")) {
        const QDate ultimo = UltimoPago(d.primerPago, m, anys);
        if (ultimo.isValid())
            r.fechaHasta = ultimo.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return r;
}

Totales CalcularTotales(bool calcularCapital, const QString &resultado, const QString &dado, const QString &anys,
                        const QString &plazos)
{
    Totales t;
    if (anys.isEmpty() || plazos.isEmpty())
        return t;
    const double valor = Funcion::TextoANumero(resultado);
    const double given = Funcion::TextoANumero(dado);
    const double n = Funcion::TextoANumero(anys) * Funcion::TextoANumero(plazos);
    // With an instalment of 507.51 on a loan of 1000 over n 2, the total repaid is 1015.02 and the
    // interest 15.02.
    const double devuelto = calcularCapital ? given * n : valor * n;
    const double intereses = calcularCapital ? devuelto - valor : devuelto - given;
    if (!std::isfinite(devuelto) || !std::isfinite(intereses))
        return t;
    t.intereses = Funcion::FormatearNumero(intereses, QStringLiteral("#,##0.00"));
    t.devuelto = Funcion::FormatearNumero(devuelto, QStringLiteral("#,##0.00"));
    t.plazos = Funcion::FormatearNumero(n, QStringLiteral("###.##"));
    // A zero count makes the average NaN, which shows as "0" instead of a number.
    const double medio = n != 0 ? intereses / n : std::numeric_limits<double>::quiet_NaN();
    t.interesPlazo = std::isfinite(medio) ? Funcion::FormatearNumero(medio, QStringLiteral("##0.00"))
                                          : QStringLiteral("0");
    return t;
}

} // namespace Prestamo
