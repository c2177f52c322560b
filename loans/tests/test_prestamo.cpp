// Loan arithmetic: the calculator's results, totals and last payment date,
// the schedule rows and the report rows read back from the grid.

#include "Cuadro.h"
#include "Prestamo.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace Prestamo;

// Qt Test runs each slot that has a _data twin once per row added there, and QFETCH reads that
// row's columns by name, so each column name must match its addColumn exactly.
class TestPrestamo : public QObject {
    Q_OBJECT

private slots:
    void calcular_data();
    void calcular();
    void totales_data();
    void totales();
    void ultimoPago_data();
    void ultimoPago();
    void formulaConTerminosAlAzar();
    void leerEstricto_data();
    void leerEstricto();
    void filtrarTecleado_data();
    void filtrarTecleado();
    void plazosCuadro_data();
    void plazosCuadro();
    void filasDelCuadro_data();
    void filasDelCuadro();
    void tablaDelInforme_data();
    void tablaDelInforme();
    void nombrePdf();
};

// Each row feeds Calcular with capital telling which figure "dado" is: with false it is the
// capital and texto is the instalment, and with true it is the instalment and texto is the
// capital. Invalid rows expect texto "0", valido false and an empty date. The column ilegible
// holds the name of the field that could not be read as a number, and is empty when every field
// could be read.
void TestPrestamo::calcular_data()
{
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QString>("dado");
    QTest::addColumn<QString>("interes");
    QTest::addColumn<QString>("anys");
    QTest::addColumn<QString>("plazos");
    QTest::addColumn<QDate>("primerPago");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("fechaHasta");
    QTest::addColumn<QString>("ilegible");

    // The first payment date. With 12 payments in one year, the last one falls eleven months
    // later, on 15/02/2025.
    const QDate marzo(2024, 3, 15);
    // Worked number: 5 % a year paid monthly gives i = 0.05/12 ≈ 0.0041667, and
    // 10000·i/(1−(1+i)^−12) ≈ 856.0748. Instalments show four decimals and capitals show two.
    QTest::newRow("cuota de 10000 al 5 % en un año") << false << "10000" << "5" << "1" << "12" << marzo
                                                      << "856,0748" << true << "15/02/2025" << "";
    QTest::newRow("capital de una cuota de 856,07") << true << "856,07" << "5" << "1" << "12" << marzo
                                                     << "9.999,94" << true << "15/02/2025" << "";
    // The amount is accepted with dot thousands and a comma decimal, while the years row further
    // down rejects the same form.
    QTest::newRow("cuota con miles") << false << "10.000,00" << "5" << "1" << "12" << marzo << "856,0748" << true
                                     << "15/02/2025" << "";
    // A zero rate is refused rather than divided by, and so are empty years and zero payments in
    // the next two rows.
    QTest::newRow("interés 0") << false << "10000" << "0" << "1" << "12" << marzo << "0" << false << "" << "";
    QTest::newRow("años vacíos") << false << "10000" << "5" << "" << "12" << marzo << "0" << false << "" << "";
    QTest::newRow("plazos 0") << false << "10000" << "5" << "1" << "0" << marzo << "0" << false << "" << "";
    QTest::newRow("dos años mensuales") << false << "10000" << "5" << "2" << "12" << marzo << "438,7139" << true
                                        << "15/02/2026" << "";
    // The last date is filled in only for rows whose per-year text reads "12": the four-a-year row
    // here and the "012" row below give a number but no date.
    QTest::newRow("trimestral sin fecha") << false << "10000" << "5" << "2" << "4" << marzo << "1.321,3314" << true
                                          << "" << "";
    // 2,5 years × 12 = 30 payments, so the last one is 29 months after 15/03/2024, on 15/08/2026.
    QTest::newRow("dos años y medio") << false << "10000" << "5" << "2,5" << "12" << marzo << "355,2936" << true
                                      << "15/08/2026" << "";
    QTest::newRow("\"012\" no es mensual") << false << "10000" << "5" << "1" << "012" << marzo << "856,0748" << true
                                           << "" << "";
    // An empty amount counts as zero: the result is valid and reads 0,0000.
    QTest::newRow("sin capital") << false << "" << "5" << "1" << "12" << marzo << "0,0000" << true << "15/02/2025"
                                 << "";
    // Absurd terms stay finite and readable.
    QTest::newRow("1 000 000 %") << false << "10000" << "1000000" << "1" << "12" << marzo << "8.333.333,3333" << true
                                 << "15/02/2025" << "";
    // With 120 000 payments (1+i)^−n vanishes, leaving capital·i = 10000 × 0.0041667 = 41,6667. No
    // date is given, because the last payment would fall past the year 9999.
    QTest::newRow("10 000 años") << false << "10000" << "5" << "10000" << "12" << marzo << "41,6667" << true << ""
                                 << "";
    // With an almost zero rate the instalment comes close to 10000 / 12 = 833,3333 and stays just
    // above it.
    QTest::newRow("0,0001 %") << false << "10000" << "0,0001" << "1" << "12" << marzo << "833,3338" << true
                              << "15/02/2025" << "";
    // A rate beyond the range of a double makes the result invalid, yet ilegible stays empty:
    // overflow is not reported as an unreadable field.
    QTest::newRow("un interés que no cabe en un double") << false << "10000" << "1" + QString(400, u'0') << "1" << "12"
                                                         << marzo << "0" << false << "" << "";
    QTest::newRow("resultado desbordado") << false << "9" + QString(300, u'9') << "9" + QString(300, u'9') << "1"
                                          << "12" << marzo << "0" << false << "" << "";
    // The rate here is a tiny positive value. The capital then equals the instalment times the
    // number of payments: 100 × 12 = 1.200,00.
    QTest::newRow("capital de un interés minúsculo") << true << "100" << "0," + QString(320, u'0') + "1" << "1"
                                                      << "12" << marzo << "1.200,00" << true << "15/02/2025" << "";
    // A text that got past the key filter and still is no number.
    QTest::newRow("interés con exponente") << false << "10000" << "1E5" << "1" << "12" << marzo << "0" << false << ""
                                           << kInteres;
    QTest::newRow("años con punto") << false << "10000" << "5" << "1.000,5" << "12" << marzo << "0" << false << ""
                                    << kAnys;
    QTest::newRow("plazos con signo") << false << "10000" << "5" << "1" << "+12" << marzo << "0" << false << ""
                                      << kPlazos;
}

void TestPrestamo::calcular()
{
    QFETCH(bool, capital);
    QFETCH(QString, dado);
    QFETCH(QString, interes);
    QFETCH(QString, anys);
    QFETCH(QString, plazos);
    QFETCH(QDate, primerPago);
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(QString, fechaHasta);
    QFETCH(QString, ilegible);

    // The six terms are passed in this order: mode, given figure, rate, years, payments per year
    // and first date.
    const Resultado r = Calcular({capital, dado, interes, anys, plazos, primerPago});
    QCOMPARE(r.texto, texto);
    QCOMPARE(r.valido, valido);
    QCOMPARE(r.fechaHasta, fechaHasta);
    QCOMPARE(r.campoIlegible, ilegible);
}

// The totals are, in order: number of payments, mean interest per payment, total interest and
// total repaid. Worked number: 856,0748 × 12 = 10.272,90, less 10000 gives 272,90, and 272,90 / 12
// = 22,74.
void TestPrestamo::totales_data()
{
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QString>("dado");
    QTest::addColumn<QString>("anys");
    QTest::addColumn<QString>("plazos");
    QTest::addColumn<QStringList>("totales"); // plazos, interés por plazo, intereses, devuelto

    QTest::newRow("cuota calculada") << false << "856,0748" << "10000" << "1" << "12"
                                     << QStringList{"12", "22,74", "272,90", "10.272,90"};
    // In capital mode the repaid total is the instalment times the count: 856,07 × 12 = 10.272,84,
    // and 10.272,84 − 9.999,94 = 272,90.
    QTest::newRow("capital calculado") << true << "9.999,94" << "856,07" << "1" << "12"
                                       << QStringList{"12", "22,74", "272,90", "10.272,84"};
    QTest::newRow("capital con miles ya formateado") << false << "856,0748" << "10.000,00" << "1" << "12"
                                                     << QStringList{"12", "22,74", "272,90", "10.272,90"};
    // 355,2936 × 30 = 10.658,81, and 658,81 / 30 = 21,96.
    QTest::newRow("30 plazos") << false << "355,2936" << "10000" << "2,5" << "12"
                               << QStringList{"30", "21,96", "658,81", "10.658,81"};
    // 1,3 × 12 = 15,6 payments are kept fractional. 100 × 15,6 = 1.560,00, and the 560,00 of
    // interest divided by 15,6 gives 35,90.
    QTest::newRow("plazos fraccionarios") << false << "100" << "1000" << "1,3" << "12"
                                          << QStringList{"15,6", "35,90", "560,00", "1.560,00"};
    // When either count is empty, all four totals stay blank.
    QTest::newRow("años vacíos") << false << "856,0748" << "10000" << "" << "12" << QStringList{"", "", "", ""};
    QTest::newRow("plazos vacíos") << false << "856,0748" << "10000" << "1" << "" << QStringList{"", "", "", ""};
    // With zero years the count is blank and the mean reads 0 rather than a division by zero. The
    // repaid total is 0,00, so the interest is 0,00 − 10000 = −10.000,00.
    QTest::newRow("cero plazos: el promedio no se puede dividir") << false << "0" << "10000" << "0" << "12"
                                                                  << QStringList{"", "0", "-10.000,00", "0,00"};
    // When the products overflow, all four totals are left blank rather than shown as infinite.
    QTest::newRow("totales desbordados") << false << "1E300" << "1" << "1E300" << "12"
                                         << QStringList{"", "", "", ""};
}

void TestPrestamo::totales()
{
    QFETCH(bool, capital);
    QFETCH(QString, resultado);
    QFETCH(QString, dado);
    QFETCH(QString, anys);
    QFETCH(QString, plazos);
    QFETCH(QStringList, totales);
    const Totales t = CalcularTotales(capital, resultado, dado, anys, plazos);
    QCOMPARE((QStringList{t.plazos, t.interesPlazo, t.intereses, t.devuelto}), totales);
}

// The last payment is the first date plus (m·anys − 1) whole months, with the day cut back to the
// end of a shorter month. Example: 24 payments from 15/03/2024 are 23 months on, which is
// 15/02/2026.
void TestPrestamo::ultimoPago_data()
{
    QTest::addColumn<QDate>("primero");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("anys");
    QTest::addColumn<QDate>("ultimo");

    QTest::newRow("dos años") << QDate(2024, 3, 15) << 12.0 << 2.0 << QDate(2026, 2, 15);
    // 0.1 years at 12 a year is 1.2 payments. Only one is whole, so the last payment is the first.
    // At 0.05 years (0.6 payments) no payment is whole and the date is null.
    QTest::newRow("un solo plazo") << QDate(2024, 3, 15) << 12.0 << 0.1 << QDate(2024, 3, 15);
    QTest::newRow("ningún plazo entero") << QDate(2024, 3, 15) << 12.0 << 0.05 << QDate();
    QTest::newRow("31 a un febrero bisiesto") << QDate(2023, 3, 31) << 12.0 << 1.0 << QDate(2024, 2, 29);
    QTest::newRow("31 a un abril") << QDate(2024, 5, 31) << 12.0 << 1.0 << QDate(2025, 4, 30);
    QTest::newRow("30 a un febrero") << QDate(2024, 3, 30) << 12.0 << 1.0 << QDate(2025, 2, 28);
    // 7976 × 12 = 95 712 payments, 95 711 months after 10/01/2024, which lands on 10/12/9999. Any
    // later date gives a null QDate.
    QTest::newRow("hasta el año 9999") << QDate(2024, 1, 10) << 12.0 << 7976.0 << QDate(9999, 12, 10);
    QTest::newRow("más allá del año 9999") << QDate(2024, 1, 10) << 12.0 << 10000.0 << QDate();
    QTest::newRow("años sin medida") << QDate(2024, 1, 10) << 12.0 << 1e300 << QDate();
}

void TestPrestamo::ultimoPago()
{
    QFETCH(QDate, primero);
    QFETCH(double, m);
    QFETCH(double, anys);
    QFETCH(QDate, ultimo);
    QCOMPARE(UltimoPago(primero, m, anys), ultimo);
}

// The instalment formula written the plain way agrees with ours, and the
// capital of an instalment gives back the capital it was computed from.
void TestPrestamo::formulaConTerminosAlAzar()
{
    // A fixed seed makes every run check the same 5000 cases.
    QRandomGenerator azar(20240315);
    for (int k = 0; k < 5000; ++k) {
        // bounded(a, b) excludes b. The cases cover capitals from 1 to 999 999, rates from 0,01 %
        // to 29,99 %, 1, 2, 4 or 12 payments a year, and 0,1 to 39,9 years.
        const double capital = azar.bounded(1, 1000000) * 1.0;
        const double anual = azar.bounded(1, 3000) / 100.0;
        const double m = QList<double>{1, 2, 4, 12}.at(azar.bounded(4));
        const double anys = azar.bounded(1, 400) / 10.0;
        const double i = TipoPeriodo(anual, m);
        const double n = m * anys;
        const double q = Cuota(capital, i, n);
        const double llano = capital * i / (1 - std::pow(1 + i, -n));
        // The check uses a relative tolerance, so it holds equally for small and large
        // instalments.
        QVERIFY2(std::fabs(q - llano) <= 1e-9 * llano, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(capital).arg(anual).arg(m).arg(anys)));
        // Capital must invert Cuota at the same rate and count, within the same relative
        // tolerance.
        QVERIFY(std::fabs(Capital(q, i, n) - capital) <= 1e-9 * capital);
    }
}

// LeerEstricto accepts only ASCII digits with at most one comma, and either side of the comma may
// be empty. It rejects dots, exponents, signs, blanks and digits of other scripts.
void TestPrestamo::leerEstricto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("leido");
    QTest::addColumn<double>("valor");

    QTest::newRow("entero") << "12" << true << 12.0;
    QTest::newRow("decimal") << "2,5" << true << 2.5;
    QTest::newRow("coma al final") << "5," << true << 5.0;
    QTest::newRow("coma al principio") << ",5" << true << 0.5;
    QTest::newRow("vacío") << "" << false << 0.0;
    QTest::newRow("sólo la coma") << "," << false << 0.0;
    QTest::newRow("dos comas") << "1,2,3" << false << 0.0;
    QTest::newRow("punto de miles") << "1.000" << false << 0.0;
    QTest::newRow("exponente") << "1E5" << false << 0.0;
    QTest::newRow("signo") << "-5" << false << 0.0;
    QTest::newRow("blancos") << " 5" << false << 0.0;
    QTest::newRow("cifras árabes") << QString::fromUtf8("\u0665") << false << 0.0;
}

void TestPrestamo::leerEstricto()
{
    QFETCH(QString, texto);
    QFETCH(bool, leido);
    QFETCH(double, valor);
    // v starts at 0, so every failing row requires the call to leave it at 0.
    double v = 0;
    QCOMPARE(LeerEstricto(texto, v), leido);
    QCOMPARE(v, valor);
}

// The filter keeps digits, turns a dot into a comma and keeps only the first comma. With decimales
// false it drops every comma. Example: "hola, mundo" keeps only its comma.
void TestPrestamo::filtrarTecleado_data()
{
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("decimales");
    QTest::addColumn<QString>("queda");

    QTest::newRow("punto decimal") << "12.5" << true << "12,5";
    QTest::newRow("segunda coma") << "1,2,3" << true << "1,23";
    QTest::newRow("letras y blancos") << "a 1b2 %" << true << "12";
    QTest::newRow("basura") << "hola, mundo" << true << ",";
    QTest::newRow("sin decimales") << "12,5" << false << "125";
    QTest::newRow("signo y exponente") << "-1E5" << true << "15";
    QTest::newRow("vacío") << "" << true << "";
}

void TestPrestamo::filtrarTecleado()
{
    QFETCH(QString, pegado);
    QFETCH(bool, decimales);
    QFETCH(QString, queda);
    QCOMPARE(FiltrarTecleado(pegado, decimales), queda);
}

// The schedule row count is clamped to the range 1..600, so zero, negative and huge counts all
// stay inside it.
void TestPrestamo::plazosCuadro_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("filas");
    QTest::newRow("uno") << 1 << 1;
    QTest::newRow("600") << 600 << 600;
    QTest::newRow("601") << 601 << 600;
    QTest::newRow("el mayor entero") << INT_MAX << 600;
    QTest::newRow("cero") << 0 << 1;
    QTest::newRow("negativo") << -3 << 1;
}

void TestPrestamo::plazosCuadro()
{
    QFETCH(int, n);
    QFETCH(int, filas);
    QCOMPARE(PlazosCuadro(n), filas);
    Condiciones c{1000, 10, 0.5, 6, n, QDate(2024, 3, 15), false};
    // The schedule built by Amortizacion must have exactly the clamped number of rows.
    QCOMPARE(int(Amortizacion(c).size()), filas);
}

void TestPrestamo::filasDelCuadro_data()
{
    QTest::addColumn<bool>("fechas");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QStringList>("textos");

    QTest::newRow("primera") << false << 1
                             << QStringList{"1", "41,67", "814,41", "856,07", "9.185,59", "41,67", "41,67"};
    QTest::newRow("última") << false << 12
                            << QStringList{"12", "3,55", "852,52", "10.272,90", "0,00", "272,90", "22,74"};
    QTest::newRow("primera con fecha") << true << 1
                                       << QStringList{"1  -  03/2024", "41,67", "814,41", "856,07", "9.185,59",
                                                      "41,67", "41,67"};
    QTest::newRow("última con fecha") << true << 12
                                      << QStringList{"12  -  02/2025", "3,55", "852,52", "10.272,90", "0,00",
                                                     "272,90", "22,74"};
}

void TestPrestamo::filasDelCuadro()
{
    QFETCH(bool, fechas);
    QFETCH(int, fila);
    QFETCH(QStringList, textos);
    // This is the loan of the calculator rows: 10000 at 5 % in 12 monthly payments of 856.0748,
    // with 0.4166667 being 5/12.
    const Condiciones c{10000, 856.0748, 0.4166667, 5, 12, QDate(2024, 3, 15), fechas};
    const std::vector<Fila> filas = Amortizacion(c);
    QCOMPARE(int(filas.size()), 12);
    // The columns are payment number, interest, capital repaid, cumulative amount paid,
    // outstanding balance, cumulative interest and mean interest. Row 1: 10000 × 0,4166667 % =
    // 41,67 of interest, 856,07 − 41,67 = 814,41 repaid and 9.185,59 outstanding. With dates, the
    // number carries the month paid, so row 12 is 02/2025.
    QCOMPARE(TextosFila(filas[size_t(fila - 1)], fechas), textos);
    // After the last payment the outstanding balance must be within half a cent of zero.
    QVERIFY(std::fabs(filas.back().pendiente) < 0.005);
    QCOMPARE(CabecerasCuadro(fechas).first(), fechas ? QStringLiteral("Nº plazo/Mes") : QStringLiteral("NºPlazo."));
}

// A grid row is read back by LeerFila and written out by TextosInforme. Amounts under ten are
// padded to two integer digits with two decimals ("5,3" becomes "05,30"), thousands are kept, and
// the first column is cut to 15 characters.
void TestPrestamo::tablaDelInforme_data()
{
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("informe");

    QTest::newRow("importes con miles")
        << QStringList{"1  -  03/2024", "41,67", "814,41", "856,07", "9.185,59", "41,67", "1.234.567,89"}
        << QStringList{"1  -  03/2024", "41,67", "814,41", "856,07", "9.185,59", "41,67", "1.234.567,89"};
    QTest::newRow("menos de diez con dos cifras")
        << QStringList{"12", "3,55", "852,52", "10.272,90", "0,00", "272,90", "5,3"}
        << QStringList{"12", "03,55", "852,52", "10.272,90", "00,00", "272,90", "05,30"};
    QTest::newRow("plazo de más de 15 caracteres") << QStringList{"1234567890123456789", "1", "1", "1", "1", "1", "1"}
                                                   << QStringList{"123456789012345", "01,00", "01,00", "01,00",
                                                                  "01,00", "01,00", "01,00"};
}

void TestPrestamo::tablaDelInforme()
{
    QFETCH(QStringList, grid);
    QFETCH(QStringList, informe);
    QCOMPARE(TextosInforme(LeerFila(grid)), informe);
}

// The name uses day, month and two-digit year, then minutes and seconds. The hour is left out, so
// 23:41:22 gives 4122.
void TestPrestamo::nombrePdf()
{
    QCOMPARE(NombrePdf(QDateTime(QDate(2026, 12, 9), QTime(23, 41, 22))),
             QStringLiteral("Amortizacion prestamo_091226_4122.pdf"));
    QCOMPARE(NombrePdf(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))),
             QStringLiteral("Amortizacion prestamo_020124_0405.pdf"));
}

// These tests create no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestPrestamo)
#include "test_prestamo.moc"
