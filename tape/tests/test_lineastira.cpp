/*
 * Checks the tape line writers by comparing each returned QStringList with the exact padded text.
 * It covers the fixed lines, the calculator, date and time writers, and the long-tape warnings.
 * Each writer takes a number or text, a mark and a state struct. The state's sumandos becomes the
 * "CNT:" line that follows a total. The rows pin the layout: a value line is 24 characters, with
 * the number right-aligned and the mark last, and the blank before the number never drops below
 * one.
 */
#include "LineasTira.h"

#include <QTest>

using namespace Tira;

namespace {
// Gives n spaces, so each expected row spells out its padding.
QString B(int n) { return QString(n, QLatin1Char(' ')); }

// Fills only the calculator state fields these rows vary. sumandos defaults to 0, but every row
// here passes 4, so totals and counts read "CNT: 4".
EstadoCalculadora Calc(int decimales, bool flotante, const QString &mascara, int sumandos = 0)
{
    EstadoCalculadora e;
    e.decimales = decimales;
    e.flotante = flotante;
    e.mascara = mascara;
    e.sumandos = sumandos;
    return e;
}
} // namespace

class TestLineasTira : public QObject {
    Q_OBJECT
private slots:
    void lineasFijas();
    void calculadora_data();
    void calculadora();
    void numeroLargoEmpujaLaMarca();
    void fechas_data();
    void fechas();
    void fechaLeidaSeDevuelve();
    void tiempo_data();
    void tiempo();
    void avisosDeLongitud_data();
    void avisosDeLongitud();
};

// Warnings come only at exactly 2000, 8000 and 15000 lines. The neighbours 1999 and 2001 give an
// empty string, and so does 100000, past the last threshold.
void TestLineasTira::avisosDeLongitud_data()
{
    QTest::addColumn<int>("lineas");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("antes del primero") << 1999 << QString();
    QTest::newRow("primero") << 2000 << QStringLiteral("Convendría borrar la tira de papel");
    QTest::newRow("pasado el primero") << 2001 << QString();
    QTest::newRow("segundo") << 8000 << QStringLiteral("Todavía no quiere borrar la tira?");
    QTest::newRow("tercero") << 15000 << QStringLiteral("Si no borra la tira de papel puede tener problemas de memoria");
    QTest::newRow("muy larga") << 100000 << QString();
}

// A tape warns once as it reaches each threshold, never in between.
void TestLineasTira::avisosDeLongitud()
{
    QFETCH(int, lineas);
    QFETCH(QString, aviso);
    QCOMPARE(AvisoLongitud(lineas), aviso);
}

void TestLineasTira::lineasFijas()
{
    // 16 blanks plus "ERROR" and two trailing blanks make 23 characters, one short of a value
    // line.
    QCOMPARE(LineaError(), B(16) + "ERROR  ");
    QCOMPARE(LineaError().length(), 23);
    QCOMPARE(LineaTilde().count(QLatin1Char('~')), 13);
    QCOMPARE(LineaTildeHora().count(QLatin1Char('~')), 12);
    // Both rules come to 24 characters: 3 + 21 for the calculator and 8 + 16 for dates.
    QCOMPARE(LineaRaya(), B(3) + QString(21, QLatin1Char('_')));
    QCOMPARE(LineaRayaFecha(), B(8) + QString(16, QLatin1Char('_')));
    QCOMPARE(LineaBlanco(), QStringLiteral(" "));
    // Relleno is clamped: zero or negative widths still give one blank, which keeps the number
    // apart from whatever precedes it.
    QCOMPARE(Relleno(0), B(1));
    QCOMPARE(Relleno(-4), B(1));
}

void TestLineasTira::calculadora_data()
{
    QTest::addColumn<QChar>("marca");
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<bool>("flotante");
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QStringList>("lineas");

    // The mask groups thousands with dots and prints at least two decimals, with a comma as the
    // separator.
    const QString m2 = QStringLiteral("#,##0.00");
    // 3.0 prints as "3,00" (4 characters). With " +" that is 6, so 18 blanks bring it to 24.
    QTest::newRow("suma de 3 a dos decimales") << QChar('+') << 3.0 << 2 << false << m2 << QStringList{B(18) + "3,00 +"};
    QTest::newRow("menos decimales que n se rellenan") << QChar('-') << 1234.5 << 2 << false << m2 << QStringList{B(14) + "1.234,50 -"};
    // With 2 decimals requested, 1234.567 keeps all three decimals rather than being cut to two.
    QTest::newRow("mas decimales que n se imprimen todos") << QChar('X') << 1234.567 << 2 << false << m2 << QStringList{B(13) + "1.234,567 X"};
    // In floating mode the mask is empty and trailing zeros go: 1234.5 prints as "1.234,5", not
    // "1.234,50".
    QTest::newRow("flotante sin ceros") << QChar('=') << 1234.5 << 8 << true << QString() << QStringList{B(15) + "1.234,5 ="};
    QTest::newRow("flotante entero") << QChar('R') << 3.0 << 8 << true << QString() << QStringList{B(21) + "3 R"};
    // A total also emits the count line built from sumandos (4).
    QTest::newRow("total con su cuenta") << QChar('T') << 2.0 << 2 << false << m2 << QStringList{B(18) + "2,00 T", "CNT: 4"};
    // Under the mask the total 2.345 is rounded to "2,35". The floating row below keeps "2,345".
    QTest::newRow("total redondea con la mascara") << QChar('T') << 2.345 << 2 << false << m2 << QStringList{B(18) + "2,35 T", "CNT: 4"};
    QTest::newRow("total flotante") << QChar('T') << 2.345 << 8 << true << QString() << QStringList{B(17) + "2,345 T", "CNT: 4"};
    // The count mark gives only the count line, with no value line.
    QTest::newRow("cuenta") << QChar('N') << 0.0 << 2 << false << m2 << QStringList{"CNT: 4"};
    QTest::newRow("error") << QChar('E') << 0.0 << 2 << false << m2 << QStringList{LineaError()};
    QTest::newRow("raya") << QChar('_') << 0.0 << 2 << false << m2 << QStringList{LineaRaya()};
    QTest::newRow("tilde") << QChar('F') << 0.0 << 2 << false << m2 << QStringList{LineaTilde()};
    // The clear mark prints a zero value through the mask, "0,00".
    QTest::newRow("borrado") << QChar('C') << 0.0 << 2 << false << m2 << QStringList{B(18) + "0,00 C"};
    // The sign takes one column of the number: "-0,50" is 5 characters, so 17 blanks.
    QTest::newRow("negativo") << QChar('-') << -0.5 << 2 << false << m2 << QStringList{B(17) + "-0,50 -"};
}

void TestLineasTira::calculadora()
{
    QFETCH(QChar, marca);
    QFETCH(double, valor);
    QFETCH(int, decimales);
    QFETCH(bool, flotante);
    QFETCH(QString, mascara);
    QFETCH(QStringList, lineas);
    // Every row uses sumandos 4, which is where "CNT: 4" comes from.
    QCOMPARE(LineasCalculadora(marca, valor, Calc(decimales, flotante, mascara, 4)), lineas);
}

void TestLineasTira::numeroLargoEmpujaLaMarca()
{
    // A 22-digit number overflows the 24 columns. The line grows to 25 with a single leading blank
    // rather than truncating the number or dropping the mark.
    const QString veintidos(22, QLatin1Char('9'));
    const QString linea = LineaValor(veintidos, QLatin1Char('+'));
    QCOMPARE(linea.length(), 25);
    QCOMPARE(linea, " " + veintidos + " +");
    // 21 digits plus one blank and " +" fill exactly 24.
    QCOMPARE(LineaValor(QString(21, QLatin1Char('9')), QLatin1Char('+')).length(), 24);
}

void TestLineasTira::fechas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("marca");
    QTest::addColumn<bool>("ambos");
    QTest::addColumn<bool>("habiles");
    QTest::addColumn<bool>("sabados");
    QTest::addColumn<QStringList>("lineas");

    // Option letters head the line: A for ambosInc, H for habiles, and (below) S for sabadosNo.
    // "AH" + 18 blanks + "15 R" keeps 24 columns.
    QTest::newRow("resultado con opciones") << "15" << QChar('R') << true << true << false << QStringList{"AH" + B(18) + "15 R"};
    QTest::newRow("resultado sin opciones") << "15" << QChar('R') << false << false << false << QStringList{B(20) + "15 R"};
    // Typed mark D is written on the tape as F.
    QTest::newRow("fecha tecleada") << "01/03/2024" << QChar('D') << false << false << false << QStringList{B(12) + "01/03/2024 F"};
    // "1/3/2024" is written back zero-padded as "01/03/2024".
    QTest::newRow("fecha resultante con opciones") << "1/3/2024" << QChar('Q') << true << false << true << QStringList{"AS" + B(10) + "01/03/2024 F"};
    // Text that is no date leaves the value field blank but keeps the width: 22 blanks plus " F".
    QTest::newRow("no fecha queda vacia") << "abc" << QChar('D') << false << false << false << QStringList{B(22) + " F"};
    // A date total is followed by an empty line and then the count, 3 from sumandos.
    QTest::newRow("total, vacia y cuenta") << "1234" << QChar('T') << false << false << false << QStringList{B(17) + "1.234 T", QString(), "CNT: 3"};
    // Empty text with mark B is written as a reset: "0" with mark C.
    QTest::newRow("reinicio") << QString() << QChar('B') << false << false << false << QStringList{B(21) + "0 C"};
    // The coefficient shown comes from the state ("0,5"), not from the typed text.
    QTest::newRow("coeficiente") << "15" << QChar('C') << false << false << false << QStringList{" Cf.: 0,5" + B(11) + "15 C"};
    QTest::newRow("factor 1,5") << "15" << QChar('M') << false << false << false << QStringList{" X 1,5 " + B(13) + "15 M"};
    // Mark K lays the text out after 8 blanks with no mark at all.
    QTest::newRow("texto libre sin marca") << "1 años 2 meses" << QChar('K') << false << false << false << QStringList{B(8) + "1 años 2 meses"};
    QTest::newRow("suma de dias") << "30" << QChar('+') << false << false << false << QStringList{B(20) + "30 +"};
    // Text that is no number is written as 0.
    QTest::newRow("no numero es cero") << "x" << QChar('-') << false << false << false << QStringList{B(21) + "0 -"};
    QTest::newRow("raya") << QString() << QChar('_') << false << false << false << QStringList{LineaRayaFecha()};
}

void TestLineasTira::fechas()
{
    QFETCH(QString, texto);
    QFETCH(QChar, marca);
    QFETCH(bool, ambos);
    QFETCH(bool, habiles);
    QFETCH(bool, sabados);
    QFETCH(QStringList, lineas);
    EstadoFechas e;
    e.ambosInc = ambos;
    e.habiles = habiles;
    e.sabadosNo = sabados;
    // Sets the coefficient that the "coeficiente" row prints; sumandos 3 feeds "CNT: 3".
    e.coeficiente = QStringLiteral("0,5");
    e.sumandos = 3;
    QCOMPARE(LineasFechas(texto, marca, e), lineas);
}

void TestLineasTira::fechaLeidaSeDevuelve()
{
    // The optional fourth argument receives the date read from the text as a day number. It starts
    // at -1 so the test shows it is written.
    double fecha = -1;
    LineasFechas(QStringLiteral("01/03/2024"), QLatin1Char('D'), EstadoFechas{}, &fecha);
    QCOMPARE(fecha, 45352.0);
    // An impossible date writes 0 into the same variable, overwriting the previous 45352.
    LineasFechas(QStringLiteral("31/02/2024"), QLatin1Char('D'), EstadoFechas{}, &fecha);
    QCOMPARE(fecha, 0.0);
}

void TestLineasTira::tiempo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("marca");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QString>("resultado");

    // resultado is what the fourth argument receives. For M, L and S it is the stopwatch reading,
    // and for T it is the state's total text. For the other rows the out string is expected to
    // stay empty.
    QTest::newRow("marca del cronometro") << "00:01:02:500" << QChar('M') << QStringList{"Marca   7=00:01:02:500 M"} << "00:01:02:500";
    QTest::newRow("vuelta") << "00:00:10:100" << QChar('L') << QStringList{"Lap  " + B(5) + "00:00:10:100 L"} << "00:00:10:100";
    QTest::newRow("parada") << "00:00:10:100" << QChar('S') << QStringList{"Stop " + B(5) + "00:00:10:100 S"} << "00:00:10:100";
    // A bare number counts as hours: "5" becomes "05:00:00".
    QTest::newRow("numero suelto son horas") << "5" << QChar('+') << QStringList{B(14) + "05:00:00 +"} << QString();
    QTest::newRow("hora") << "10:30:15" << QChar('H') << QStringList{B(14) + "10:30:15 H"} << QString();
    QTest::newRow("no hora es cero") << "zz" << QChar('R') << QStringList{B(14) + "00:00:00 R"} << QString();
    QTest::newRow("reinicio") << "0" << QChar('C') << QStringList{B(14) + "00:00:00 C"} << QString();
    // Unlike the date total, the time total has no empty line between total and count. Its text
    // comes from totalHoras, since the typed text is empty.
    QTest::newRow("total y cuenta sin vacia") << QString() << QChar('T') << QStringList{B(10) + "27h 04m 05s  T", "CNT: 2"} << "27h 04m 05s ";
    QTest::newRow("tilde") << QString() << QChar('F') << QStringList{LineaTildeHora()} << QString();
}

void TestLineasTira::tiempo()
{
    QFETCH(QString, texto);
    QFETCH(QChar, marca);
    QFETCH(QStringList, lineas);
    QFETCH(QString, resultado);
    EstadoTiempo e;
    // totalHoras feeds the total row, marcas 7 the "Marca   7=" prefix, and sumandos 2 the "CNT:
    // 2" line.
    e.totalHoras = QStringLiteral("27h 04m 05s ");
    e.marcas = 7;
    e.sumandos = 2;
    QString r;
    QCOMPARE(LineasTiempo(texto, marca, e, &r), lineas);
    QCOMPARE(r, resultado);
}

// Builds main without an application object, which these string-only tests do not need.
QTEST_APPLESS_MAIN(TestLineasTira)
#include "test_lineastira.moc"
