// Clicks and edits on tape lines: which lines answer, what they carry, and
// the recomputation of a block after a summand is corrected.

#include "EdicionTira.h"
#include "LineasTira.h"

#include <QTest>

using namespace Tira;

// QTest columns and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(Tira::TipoTira)
Q_DECLARE_METATYPE(Tira::AjustesEdicion)

namespace {

// Builds a laid-out value line from a number and its one-letter mark.
QString V(const QString &numero, char marca) { return LineaValor(numero, QLatin1Char(marca)); }

// Two calculations: the first subtotalled and totalled, the second still open.
QStringList DosBloques()
{
    return {V("10,00", '+'), V("20,00", '+'), LineaRaya(), LineaCuenta(2), V("30,00", 'S'), LineaRaya(),
            V("5,00", '-'), LineaRaya(), V("25,00", 'T'), LineaCuenta(3), LineaTilde(),
            V("1,00", '+'), V("2,00", '+')};
}

// One calculation, closed by its total, nothing after it.
QStringList Cerrado()
{
    // Rows: summands 0 and 1, rule 2, total 3, count 4, tilde 5.
    return {V("1,00", '+'), V("2,00", '+'), LineaRaya(), V("3,00", 'T'), LineaCuenta(2), LineaTilde()};
}

AjustesEdicion Ajustes(int decimales = 2, bool flotante = false, const QString &modo = QStringLiteral("5"))
{
    AjustesEdicion a;
    a.decimales = decimales;
    a.flotante = flotante;
    // The mask follows the decimals: 2 gives "#,##0.00" and 0 drops the decimal part.
    a.mascara = decimales == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(decimales, u'0');
    a.modoRedondeo = modo;
    return a;
}

using Cambios = QList<QPair<int, QString>>;

} // namespace

class TestEdicionTira : public QObject {
    Q_OBJECT
private slots:
    void clic_data();
    void clic();
    void leerNumero_data();
    void leerNumero();
    void edicion_data();
    void edicion();
    void sinEdicion_data();
    void sinEdicion();
    void sumandosReleidos_data();
    void sumandosReleidos();
    void anotacionesNoCuentan();
    void avisoEscritoComoNota();
    void fechas();
    void fechasEnFormaExponencial_data();
    void fechasEnFormaExponencial();
};

void TestEdicionTira::clic_data()
{
    QTest::addColumn<TipoTira>("tipo");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<bool>("anotacion");
    QTest::addColumn<bool>("responde");
    QTest::addColumn<QString>("texto");
    const auto C = TipoTira::Calculadora;
    const auto F = TipoTira::Fechas;
    const auto H = TipoTira::Tiempo;
    // Thousands points are dropped and the decimal comma kept, so the text can go straight back
    // into the editor.
    QTest::newRow("summand, points drop") << C << V("1.234,56", '+') << false << true << "1234,56";
    QTest::newRow("negative subtracted") << C << V("-5,00", '-') << false << true << "-5,00";
    QTest::newRow("total") << C << V("25,00", 'T') << false << true << "25,00";
    QTest::newRow("22-digit number") << C << V("1234567890123456789012", 'X') << false << true
                                     << "1234567890123456789012";
    // Reset, count, rule and error lines never answer a click.
    QTest::newRow("reset line C") << C << V("0,00", 'C') << false << false << "";
    QTest::newRow("count line") << C << LineaCuenta(12) << false << false << "";
    QTest::newRow("rule") << C << LineaRaya() << false << false << "";
    QTest::newRow("error line") << C << LineaError() << false << false << "";
    // Notes that merely end like value lines are refused: a value needs its laid-out blanks before
    // the number and before the mark.
    QTest::newRow("note ending in T") << C << "Pagado a Juan T" << false << false << "";
    QTest::newRow("note ending in digits and +") << C << "Recibo 12 +" << false << false << "";
    QTest::newRow("no blank before the mark") << C << "   12+" << false << false << "";
    QTest::newRow("no blank before the number") << C << "12 +" << false << false << "";
    // A flagged note is refused even when its text has exactly a summand's layout.
    QTest::newRow("flagged annotation laid out as a summand") << C << V("3,00", '+') << true << false << "";
    QTest::newRow("date entered") << F << "          01/03/2024 F" << false << true << "01/03/2024";
    QTest::newRow("days with options") << F << "AH                  15 R" << false << true << "15";
    QTest::newRow("date subtotal") << F << V("1.015", 'S') << false << true << "1015";
    // On the date tape a coefficient line does not answer, while entered dates, days with leading
    // options and subtotals do.
    QTest::newRow("coefficient line") << F << " Cf.: 0,5           8 C" << false << false << "";
    QTest::newRow("date note ending in S") << F << "Vacaciones de Ana S" << false << false << "";
    // Past the masks a number prints in exponent form, on both tapes; the
    // exponent once went missing ("1,520") and such date lines did not answer.
    QTest::newRow("exponent form, calculator") << C << V("1,5E20", 'X') << false << true << "1,5E20";
    QTest::newRow("exponent form, date summand") << F << V("1E20", '-') << false << true << "1E20";
    QTest::newRow("exponent form, date total") << F << V("-1,23456789012345E25", 'T') << false << true
                                               << "-1,23456789012345E25";
    // On the time tape summands and differences answer, but laps and the total do not.
    QTest::newRow("time summand") << H << V("01:30:00", '+') << false << true << "01:30:00";
    QTest::newRow("time difference") << H << V("00:45:00", 'R') << false << true << "00:45:00";
    QTest::newRow("lap") << H << "Lap          00:01:02 L" << false << false << "";
    QTest::newRow("time total is not clicked") << H << V("12:00:00", 'T') << false << false << "";
}

void TestEdicionTira::clic()
{
    QFETCH(TipoTira, tipo);
    QFETCH(QString, linea);
    QFETCH(bool, anotacion);
    QFETCH(bool, responde);
    QFETCH(QString, texto);
    const std::optional<QString> r = TextoDeClic(tipo, linea, anotacion);
    QCOMPARE(r.has_value(), responde);
    if (responde)
        QCOMPARE(*r, texto);
}

void TestEdicionTira::leerNumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("valor");
    QTest::newRow("whole") << "15" << true << 15.0;
    QTest::newRow("comma") << "3,14159" << true << 3.14159;
    QTest::newRow("blanks and sign") << "  -2,5 " << true << -2.5;
    QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
    // LeerNumero takes only the decimal comma; the point is turned into a comma earlier, by
    // EditarSumando, as the "12.5" edit row shows.
    QTest::newRow("point is not a separator here") << "12.5" << false << 0.0;
    QTest::newRow("thousands point") << "1.234,5" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("comma alone") << "," << false << 0.0;
    // 1E400 overflows a double, so it is refused instead of read as infinity.
    QTest::newRow("beyond a double") << "1E400" << false << 0.0;
}

void TestEdicionTira::leerNumero()
{
    QFETCH(QString, texto);
    QFETCH(bool, ok);
    QFETCH(double, valor);
    // v starts at -1 and is compared only when the read succeeds.
    double v = -1;
    QCOMPARE(LeerNumero(texto, v), ok);
    if (ok)
        QCOMPARE(v, valor);
}

void TestEdicionTira::edicion_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("nuevo");
    QTest::addColumn<AjustesEdicion>("ajustes");
    QTest::addColumn<Cambios>("cambios");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<bool>("vivos");
    QTest::addColumn<int>("sumandos");
    QTest::addColumn<double>("suma");
    QTest::addColumn<bool>("cerrada");

    // Row 0 goes from 10 to 15: subtotal 15 + 20 = 35, total 35 - 5 = 30. Count lines are
    // untouched, and the live counters stay put because the edit is not in the last block.
    QTest::newRow("earlier block: its subtotal and total only, live counters alone")
        << DosBloques() << 0 << "15" << Ajustes()
        << Cambios{{0, V("15,00", '+')}, {4, V("35,00", 'S')}, {8, V("30,00", 'T')}} << "15" << false << 3 << 30.0
        << true;
    // Row 6 is below the subtotal, so only the total moves: 30 - 10 = 20. The line keeps its "-"
    // mark.
    QTest::newRow("summand below the subtotal leaves the subtotal")
        << DosBloques() << 6 << "10" << Ajustes() << Cambios{{6, V("10,00", '-')}, {8, V("20,00", 'T')}} << "10"
        << false << 3 << 20.0 << true;
    // An open block has no subtotal or total to rewrite, so only the line changes, and the
    // counters take the new sum 1 + 4 = 5.
    QTest::newRow("open last block: counters follow")
        << DosBloques() << 12 << "4" << Ajustes() << Cambios{{12, V("4,00", '+')}} << "4" << true << 2 << 5.0
        << false;
    // Row 1 goes from 2 to 7: the total becomes 1 + 7 = 8, and since no block follows, the
    // counters are live.
    QTest::newRow("closed last block, nothing after it")
        << Cerrado() << 1 << "7" << Ajustes() << Cambios{{1, V("7,00", '+')}, {3, V("8,00", 'T')}} << "7" << true
        << 2 << 8.0 << true;
    // The point is turned into a comma, giving the entry "12,5" and the total 12.5 + 2 = 14.5.
    QTest::newRow("a point read as the decimal comma")
        << Cerrado() << 0 << "12.5" << Ajustes() << Cambios{{0, V("12,50", '+')}, {3, V("14,50", 'T')}} << "12,5"
        << true << 2 << 14.5 << true;
    // The summand keeps all five decimals, while the total is shown with the chosen two: 5.14159
    // gives "5,14".
    QTest::newRow("more decimals than chosen are all shown")
        << Cerrado() << 0 << "3,14159" << Ajustes()
        << Cambios{{0, V("3,14159", '+')}, {3, V("5,14", 'T')}}
        << "3,14159" << true << 2 << 5.14159 << true;
    QTest::newRow("fewer decimals padded by the mask")
        << Cerrado() << 0 << "3,1" << Ajustes() << Cambios{{0, V("3,10", '+')}, {3, V("5,10", 'T')}} << "3,1" << true
        << 2 << 5.1 << true;
    // The subtotal is written at full precision, 3,0051, and only the total is rounded to two
    // decimals, 3,01.
    QTest::newRow("rounded total, unrounded subtotal")
        << QStringList{V("1,00", '+'), V("2,00", '+'), V("3,00", 'S'), V("3,00", 'T')} << 0 << "1,0051" << Ajustes()
        << Cambios{{0, V("1,0051", '+')}, {2, V("3,0051", 'S')}, {3, V("3,01", 'T')}} << "1,0051" << true << 2
        << 3.0051 << true;
    // With mode "0" the total 3.999 is cut to 3,99 instead of rounded.
    QTest::newRow("truncating mode")
        << Cerrado() << 0 << "1,999" << Ajustes(2, false, QStringLiteral("0"))
        << Cambios{{0, V("1,999", '+')}, {3, V("3,99", 'T')}} << "1,999" << true << 2 << 3.999 << true;
    // In floating mode the total keeps every decimal of the sum.
    QTest::newRow("floating: no rounding of the total")
        << QStringList{V("1", '+'), V("2", '+'), V("3", 'T')} << 0 << "1,0051" << Ajustes(10, true)
        << Cambios{{0, V("1,0051", '+')}, {2, V("3,0051", 'T')}} << "1,0051" << true << 2 << 3.0051 << true;
    // A whole result in floating mode shows no decimals but does get thousands points: 1000
    // becomes "1.000" and 1000 + 2 becomes "1.002".
    QTest::newRow("floating, whole value")
        << QStringList{V("1,5", '+'), V("2", '+'), V("3,5", 'T')} << 0 << "1000" << Ajustes(10, true)
        << Cambios{{0, V("1.000", '+')}, {2, V("1.002", 'T')}} << "1000" << true << 2 << 1002.0 << true;
    // Here the notice takes rows 2 and 3. Editing row 0 changes only that row, the block above the
    // notice sums 15 + 20 = 35 and is not closed, and the counters belong to the block below.
    QTest::newRow("sums not brought back end the block above them")
        << (QStringList{V("10,00", '+'), V("20,00", '+')} + LineasSumasPerdidas(false)
            + QStringList{V("5,00", '+'), LineaRaya(), V("5,00", 'T'), LineaCuenta(1)})
        << 0 << "15" << Ajustes() << Cambios{{0, V("15,00", '+')}} << "15" << false << 2 << 35.0 << false;
    // Row 4 holds the 5 below the notice. It becomes 2 and the total at row 7 becomes 2 + 1 = 3.
    QTest::newRow("a summand below the notice sums from it")
        << (QStringList{V("10,00", '+'), V("20,00", '+')} + LineasSumasPerdidas(false)
            + QStringList{V("5,00", '+'), V("1,00", '+'), LineaRaya(), V("6,00", 'T'), LineaCuenta(2)})
        << 4 << "2" << Ajustes() << Cambios{{4, V("2,00", '+')}, {7, V("3,00", 'T')}} << "2" << true << 2 << 3.0
        << true;
    // A negative summand still counts as one, and the count line is never rewritten.
    QTest::newRow("count line keeps its old count")
        << Cerrado() << 0 << "-1" << Ajustes() << Cambios{{0, V("-1,00", '+')}, {3, V("1,00", 'T')}} << "-1" << true
        << 2 << 1.0 << true;
}

void TestEdicionTira::edicion()
{
    QFETCH(QStringList, lineas);
    QFETCH(int, fila);
    QFETCH(QString, nuevo);
    QFETCH(AjustesEdicion, ajustes);
    QFETCH(Cambios, cambios);
    QFETCH(QString, entrada);
    QFETCH(bool, vivos);
    QFETCH(int, sumandos);
    QFETCH(double, suma);
    QFETCH(bool, cerrada);
    const std::optional<Edicion> e = EditarSumando(TipoTira::Calculadora, lineas, {}, fila, nuevo, ajustes);
    QVERIFY(e);
    QCOMPARE(e->cambios, cambios);
    QCOMPARE(e->entrada, entrada);
    QCOMPARE(e->contadoresVivos, vivos);
    QCOMPARE(e->sumandos, sumandos);
    QVERIFY(qFuzzyCompare(e->suma, suma));
    QCOMPARE(e->cerrada, cerrada);
}

void TestEdicionTira::sinEdicion_data()
{
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("nuevo");
    // Rows 8, 4 and 3 of DosBloques are the total, subtotal and count lines, which are not
    // summands.
    QTest::newRow("total line") << 8 << "1";
    QTest::newRow("subtotal line") << 4 << "1";
    QTest::newRow("count line") << 3 << "1";
    QTest::newRow("cancelled dialog") << 0 << "";
    QTest::newRow("same text") << 0 << "10,00";
    QTest::newRow("not a number") << 0 << "diez";
    QTest::newRow("thousands point and comma") << 0 << "1.234,5";
    QTest::newRow("sum beyond a double") << 0 << "1,7E308";
    // Row 40 lies beyond the 13 rows of DosBloques.
    QTest::newRow("no such line") << 40 << "1";
}

void TestEdicionTira::sinEdicion()
{
    QFETCH(int, fila);
    QFETCH(QString, nuevo);
    QStringList lineas = DosBloques();
    // Row 1 is set to 1,7E308, so that a new 1,7E308 at row 0 makes the sum overflow a double.
    lineas[1] = V("1,7E308", '+');
    QVERIFY(!EditarSumando(TipoTira::Calculadora, lineas, {}, fila, nuevo, Ajustes()));
}

// The summands the recomputation reads back, in every shape a line may
// hold them: the block's sum is what the number reader makes of each.
void TestEdicionTira::sumandosReleidos_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<double>("valor");
    QTest::newRow("thousands points") << "1.234.567,89" << 1234567.89;
    QTest::newRow("negative amount") << "-5,5" << -5.5;
    // Unlike the editor's reader, the reader of lines already on the tape takes thousands points,
    // a trailing point and no leading digit.
    QTest::newRow("no digit before the comma") << ",5" << 0.5;
    QTest::newRow("trailing point") << "12." << 12.0;
    QTest::newRow("point after the comma, dropped") << "1.234,5.6" << 1234.56;
    QTest::newRow("exponent") << "1,5E20" << 1.5e20;
    QTest::newRow("negative exponent") << "2,5E-3" << 0.0025;
    QTest::newRow("22 digits") << "1234567890123456789012" << 1.234567890123456789012e21;
    // Malformed summands are read as zero, so the block's sum is just the edited 2.
    QTest::newRow("two signs read as nothing") << "--5" << 0.0;
    QTest::newRow("sign inside read as nothing") << "5-3" << 0.0;
}

void TestEdicionTira::sumandosReleidos()
{
    QFETCH(QString, numero);
    QFETCH(double, valor);
    // Row 0 holds the shape under test, row 1 is edited to 2 and the total at row 3 is rewritten,
    // so the sum is the value plus 2.
    const QStringList lineas{V(numero, '+'), V("1,00", '+'), LineaRaya(), V("0,00", 'T')};
    const std::optional<Edicion> e = EditarSumando(TipoTira::Calculadora, lineas, {}, 1, QStringLiteral("2"), Ajustes(10, true));
    QVERIFY(e);
    // One is added on both sides because qFuzzyCompare cannot compare against zero, as in the rows
    // read as nothing.
    QVERIFY2(qFuzzyCompare(1 + e->suma, 1 + valor + 2), qPrintable(QString::number(e->suma, 'g', 17)));
}

// A note inside a block, whatever it ends with, is neither summed, rewritten,
// nor taken for the total that closes the block.
void TestEdicionTira::anotacionesNoCuentan()
{
    const QStringList lineas{V("1,00", '+'), "Pagado a Juan T", V("9,00", '+'), V("5,00", '+'), V("15,00", 'T')};
    // Row 1 is not flagged but lacks a value layout, and row 2 is a flagged note laid out as a
    // summand.
    const std::vector<bool> anotada{false, false, true, false, false};
    const std::optional<Edicion> e = EditarSumando(TipoTira::Calculadora, lineas, anotada, 0, "2", Ajustes());
    QVERIFY(e);
    // The 9 of the note is skipped and the line ending in T is not taken for the total: 2 + 5 = 7,
    // rewritten at row 4.
    QCOMPARE(e->cambios, (Cambios{{0, V("2,00", '+')}, {4, V("7,00", 'T')}}));
    QCOMPARE(e->sumandos, 2);
    // A flagged line is never edited, and it never answers a click either.
    QVERIFY(!EditarSumando(TipoTira::Calculadora, lineas, anotada, 2, "1", Ajustes()));
    QVERIFY(!TextoDeClic(TipoTira::Calculadora, lineas[2], true));
}

// The notice is read as a notice only where the tape wrote it: typed as a
// note it is a note, which never ends a block.
void TestEdicionTira::avisoEscritoComoNota()
{
    const QStringList lineas{V("10,00", '+'), QStringLiteral("Sumas no recuperadas"), V("5,00", '+'), V("15,00", 'T')};
    // The second argument, true here, makes the same text count as a note, not as the notice.
    QVERIFY(EsSumasPerdidas(lineas[1]));
    QVERIFY(!EsSumasPerdidas(lineas[1], true));
    // With row 1 flagged, the block runs on through it: 20 + 5 = 25 at row 3.
    const std::optional<Edicion> e = EditarSumando(TipoTira::Calculadora, lineas, {false, true}, 0, "20", Ajustes());
    QVERIFY(e);
    QCOMPARE(e->cambios, (Cambios{{0, V("20,00", '+')}, {3, V("25,00", 'T')}}));
    // And on the date tape, whose rule differs, the same notice ends a block.
    const QStringList dias = QStringList{V("10", '+')} + LineasSumasPerdidas(false) + QStringList{V("3", '+'), V("3", 'T')};
    const std::optional<Edicion> d = EditarSumando(TipoTira::Fechas, dias, {}, 0, "12", Ajustes());
    QVERIFY(d);
    // On the date tape the notice ends the block above it, so only row 0 changes and the counters
    // stay with the block below.
    QCOMPARE(d->cambios, (Cambios{{0, V("12", '+')}}));
    QVERIFY(!d->contadoresVivos);
    // The first line of the time-tape notice is the time tilde line.
    QCOMPARE(LineasSumasPerdidas(true).constFirst(), LineaTildeHora());
}

void TestEdicionTira::fechas()
{
    const QStringList lineas{V("10", '+'), V("5", '+'), LineaRayaFecha(), V("15", 'S'), V("2", '-'),
                             LineaRayaFecha(), V("13", 'T'), QString(), LineaCuenta(3), LineaTilde()};
    // Four decimals are asked for, but the date tape keeps whole days: 12,5 is shown as 13, the
    // subtotal is 13 + 5 = 18 and the total 18 - 2 = 16.
    const std::optional<Edicion> e = EditarSumando(TipoTira::Fechas, lineas, {}, 0, "12,5", Ajustes(4));
    QVERIFY(e);
    // Shown as whole days and summed as shown.
    QCOMPARE(e->cambios, (Cambios{{0, V("13", '+')}, {3, V("18", 'S')}, {6, V("16", 'T')}}));
    QCOMPARE(e->entrada, QStringLiteral("12,5"));
    QVERIFY(e->contadoresVivos);
    QCOMPARE(e->sumandos, 3);
    QCOMPARE(e->suma, 16.0);
    // Day counts take thousands points: 1500 is written as "1.500".
    const std::optional<Edicion> miles = EditarSumando(TipoTira::Fechas, lineas, {}, 1, "1500", Ajustes());
    QVERIFY(miles);
    QCOMPARE(miles->cambios.first(), (QPair<int, QString>(1, V("1.500", '+'))));
}

// Days beyond the masks print in exponent form ("1E20 -"), as a large sum
// or a summand corrected to 99999999999999999999 leaves them: read back,
// such a summand still counts and such a total still closes its block.
// They were once taken for foreign text, and the counters drifted from the tape.
void TestEdicionTira::fechasEnFormaExponencial_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("nuevo");
    QTest::addColumn<Cambios>("cambios");
    QTest::addColumn<int>("sumandos");
    QTest::addColumn<double>("suma");
    QTest::addColumn<bool>("cerrada");

    // 1E20 counts as a summand, so there are 3 summands summing to 1e20 + 5 + 6.
    QTest::newRow("summand in exponent form is summed")
        << QStringList{V("1E20", '+'), V("5", '+'), V("4", '+')} << 2 << "6" << Cambios{{2, V("6", '+')}} << 3
        << 1e20 + 11 << false;
    // A negative value under the "-" mark is subtracted, which adds 1.5e20 to the sum.
    QTest::newRow("subtracted, with decimals in its mantissa")
        << QStringList{V("-1,5E20", '-'), V("1", '+')} << 1 << "2" << Cambios{{1, V("2", '+')}} << 2 << 1.5e20 + 2
        << false;
    // The exponent-form total at row 3 closes its block, so the edit at row 7 starts a fresh one:
    // one summand, sum 3.
    QTest::newRow("total in exponent form closes its block")
        << QStringList{V("1E20", '+'), V("5", '+'), LineaRayaFecha(), V("1E20", 'T'), QString(), LineaCuenta(2),
                       LineaTilde(), V("4", '+')}
        << 7 << "3" << Cambios{{7, V("3", '+')}} << 1 << 3.0 << false;
    // 99999999999999999999 is 1e20 as a double and prints as "1E20". At that size a double cannot
    // tell 1e20 + 5 from 1e20, so the subtotal and total print the same.
    QTest::newRow("sums and total rewritten in exponent form")
        << QStringList{V("10", '+'), V("5", '+'), LineaRayaFecha(), V("15", 'S'), V("15", 'T')} << 0
        << "99999999999999999999"
        << Cambios{{0, V("1E20", '+')}, {3, V("1E20", 'S')}, {4, V("1E20", 'T')}} << 2 << 1e20 + 5 << true;
}

void TestEdicionTira::fechasEnFormaExponencial()
{
    QFETCH(QStringList, lineas);
    QFETCH(int, fila);
    QFETCH(QString, nuevo);
    QFETCH(Cambios, cambios);
    QFETCH(int, sumandos);
    QFETCH(double, suma);
    QFETCH(bool, cerrada);
    const std::optional<Edicion> e = EditarSumando(TipoTira::Fechas, lineas, {}, fila, nuevo, Ajustes());
    QVERIFY(e);
    QCOMPARE(e->cambios, cambios);
    QVERIFY(e->contadoresVivos);
    QCOMPARE(e->sumandos, sumandos);
    QCOMPARE(e->suma, suma);
    QCOMPARE(e->cerrada, cerrada);
}

QTEST_GUILESS_MAIN(TestEdicionTira)
#include "test_edicion_tira.moc"
