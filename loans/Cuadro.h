#pragma once
// The amortisation schedule: one row per instalment, the texts the grid
// shows for it, and the rows of the printed report read back from them.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace Prestamo {

// The longest schedule shown and printed.
inline constexpr int kMaxPlazos = 600;

// Instalment count of the schedule: 1 to kMaxPlazos.
int PlazosCuadro(int n);

// What the loan calculator hands to the schedule.
struct Condiciones {
    double capital = 0;
    double cuota = 0;
    double tipo = 0;         // periodic rate in percent (annual rate / m)
    double interesAnual = 0;
    int plazos = 0;
    QDate primerPago;
    bool fechas = false;     // first column with the month (monthly loans)
};

struct Fila {
    int plazo = 0;
    QDate fecha; // the payment date when the schedule shows dates
    double interes = 0;
    double capital = 0;
    double pagado = 0;
    double pendiente = 0;
    double sumaIntereses = 0;
    double promedio = 0;
};

// The rows 1..PlazosCuadro(c.plazos); interest is carried unrounded from
// one row to the next.
std::vector<Fila> Amortizacion(const Condiciones &c);

// Grid column headers; the first depends on the dates.
QStringList CabecerasCuadro(bool fechas);
// The seven grid texts of a row: "k" or "k  -  mm/yyyy", then the amounts
// with "#,##0.00".
QStringList TextosFila(const Fila &f, bool fechas);

// A row of the report's table: the first text and the six amounts read back
// from the grid texts, so rounded to cents as displayed.
struct FilaTabla {
    QString plazo;
    double importes[6] = {};
};
FilaTabla LeerFila(const QStringList &textos);
// The texts the report prints for a table row ("#,#00.00").
QStringList TextosInforme(const FilaTabla &f);

// "Amortizacion prestamo_ddmmyy_nnss.pdf" for the moment given.
QString NombrePdf(const QDateTime &momento);

} // namespace Prestamo
