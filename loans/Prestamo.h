#pragma once
// Loan arithmetic of the French amortisation system (constant instalments)
// and the texts the loan calculator shows for it.

#include <QDate>
#include <QString>

namespace Prestamo {

// Periodic rate of an annual nominal percentage paid m times a year.
double TipoPeriodo(double interesAnual, double m);
// Instalment that repays capital in n periods at periodic rate i; capital / n
// when the rate is too small to tell from 0.
double Cuota(double capital, double i, double n);
// Capital that n instalments of cuota repay at periodic rate i.
double Capital(double cuota, double i, double n);

// The strict reading of a field: digits with at most one decimal comma and at
// least one digit; false for anything else (points, signs, exponents, blanks).
bool LeerEstricto(const QString &texto, double &valor);
// Text as the field's key filter would have let it in: "." becomes ",", a
// second comma and anything but digits are dropped; without decimales the
// commas go too.
QString FiltrarTecleado(const QString &texto, bool decimales);

// Field captions, used to name a field that cannot be read.
inline const QString kInteres = QStringLiteral("Interés año %");
inline const QString kAnys = QStringLiteral("nº años");
inline const QString kPlazos = QStringLiteral("Plazos/año");

// What the calculator window holds when it computes.
struct Datos {
    bool calcularCapital = false; // index 1 of "Calcular: "
    QString dado;                 // the given amount, capital or instalment
    QString interes;
    QString anys;
    QString plazos;
    QDate primerPago;
};

struct Resultado {
    // The result text: the instalment with "#,##0.0000", the capital with
    // "#,##0.00", "0" when the terms give nothing.
    QString texto;
    // Terms complete and the result finite: totals and schedule make sense.
    bool valido = false;
    // Caption of a field whose text could not be read; empty when all could.
    QString campoIlegible;
    // "dd/mm/yyyy" of the last payment for monthly loans, else empty.
    QString fechaHasta;
};

// The computation of the calculator window. A zero or unreadable term, or
// a result too large for a double, gives "0" and no totals.
Resultado Calcular(const Datos &d);

// Date of the last of trunc(m * years) monthly payments (the day clipped to
// the month's length); invalid when there is none or it is past 9999.
QDate UltimoPago(const QDate &primerPago, double m, double anys);

// The four total labels of the window.
struct Totales {
    QString plazos;       // "###.##"
    QString interesPlazo; // "##0.00", "0" when it cannot be divided
    QString intereses;    // "#,##0.00"
    QString devuelto;     // "#,##0.00"
};

// Totals for a result text; all empty when years or instalments per year are
// empty, or when the totals overflow.
Totales CalcularTotales(bool calcularCapital, const QString &resultado, const QString &dado, const QString &anys,
                        const QString &plazos);

} // namespace Prestamo
