// Tape lines as spreadsheet rows: which lines carry a number and a mark on
// each tape, the lines the writers lay out, and the bytes of the file
// (mark, quoting, formula guard, line ends).

#include "ExportarCsv.h"
#include "LineasTira.h"

#include <QtTest>

using Tira::TipoTira;

// Registers TipoTira with the meta-type system, so it can be a column in the QTest data tables and
// be read back with QFETCH.
Q_DECLARE_METATYPE(TipoTira)

namespace {

// Lays out a value line as the tape writes one, via LineaValor. Rows use it to imitate lines
// edited by hand that no writer produced.
QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

// n spaces, used to spell out the padding between an option prefix and the number on date lines.
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// First line a writer returned, dropping any count or empty line that follows it. Returns an empty
// string when there is none, since first() on an empty list is undefined.
QString Unica(const QStringList &lineas)
{
    return lineas.isEmpty() ? QString() : lineas.first();
}

} // namespace

// Each private slot is a test function. A slot ending in _data feeds rows to the slot of the same
// name.
class TestExportarCsv : public QObject
{
    Q_OBJECT

private slots:
    void filas_data();
    void filas();
    void archivo();
    void camposDelicados_data();
    void camposDelicados();
    void anotacionesCortas();
};

void TestExportarCsv::filas_data()
{
    // linea is the tape line and anotacion flags it as a user note. numero is the number as the
    // sheet gets it, with thousands dots removed and the comma kept; marca is the mark, and texto
    // is the trimmed line.
    QTest::addColumn<TipoTira>("tipo");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<bool>("anotacion");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("texto");

    // Short aliases keep each row on as few lines as possible.
    const auto C = TipoTira::Calculadora;
    const auto F = TipoTira::Fechas;
    const auto H = TipoTira::Tiempo;

    // Calculator: every mark the operations write, amounts in every shape.
    for (const char m : {'+', '-', 'X', '/', '=', '%', 'R', 'S', 'T', 'C'})
        QTest::addRow("calc %c", m) << C << V("1.234,50", m) << false << "1234,50" << QString(QLatin1Char(m))
                                    << QStringLiteral("1.234,50 ") + QLatin1Char(m);
    // The sign stays in the number column, independent of the mark.
    QTest::newRow("calc negative") << C << V("-12,00", '+') << false << "-12,00" << "+" << "-12,00 +";
    // Every thousands dot is removed, not just the first: "-1.000.000,25" gives "-1000000,25".
    QTest::newRow("calc negative subtracted") << C << V("-1.000.000,25", '-') << false << "-1000000,25" << "-"
                                              << "-1.000.000,25 -";
    // The number column keeps all six decimals as written; nothing is rounded.
    QTest::newRow("calc floating decimals") << C << V("1.234,567891", '+') << false << "1234,567891" << "+"
                                            << "1.234,567891 +";
    QTest::newRow("calc whole") << C << V("3", '+') << false << "3" << "+" << "3 +";
    // The number is taken as text: the dots are dropped and every digit is kept as written.
    QTest::newRow("calc 22 digits") << C << V("1.234.567.890.123.456,7", 'T') << false << "1234567890123456,7"
                                    << "T" << "1.234.567.890.123.456,7 T";
    // Exponent form has no thousands dots and passes through unchanged.
    QTest::newRow("calc beyond masks") << C << V("1,5E20", 'X') << false << "1,5E20" << "X" << "1,5E20 X";
    // Unica keeps just the total line. With a default state the value 1234.5 is laid out as
    // "1.234,50".
    QTest::newRow("calc total") << C << Unica(Tira::LineasCalculadora(QLatin1Char('T'), 1234.5, {})) << false
                                << "1234,50" << "T" << "1.234,50 T";
    // Structural lines (count, rules, tildes, blank, error) give neither number nor mark. The
    // rule's text is trimmed because the line starts with blanks.
    QTest::newRow("calc count") << C << Tira::LineaCuenta(12) << false << "" << "" << "CNT: 12";
    QTest::newRow("calc rule") << C << Tira::LineaRaya() << false << "" << "" << Tira::LineaRaya().trimmed();
    QTest::newRow("calc tildes") << C << Tira::LineaTilde() << false << "" << "" << Tira::LineaTilde();
    QTest::newRow("calc blank") << C << Tira::LineaBlanco() << false << "" << "" << "";
    QTest::newRow("calc error") << C << Tira::LineaError() << false << "" << "" << "ERROR";
    // A note is never read as an amount, even laid out as one.
    QTest::newRow("calc note like a summand") << C << V("99,00", '+') << true << "" << "" << "99,00 +";
    // Blanks around a note are trimmed. The quotes and semicolon stay in the text for the file
    // writer to quote.
    QTest::newRow("calc note") << C << QStringLiteral("  Pagado a José; \"caja\" ") << true << "" << ""
                               << "Pagado a José; \"caja\"";
    // A foreign line that ends in a mark but is no value line.
    QTest::newRow("calc foreign text") << C << QStringLiteral("Factura 12 T") << false << "" << ""
                                       << "Factura 12 T";
    // Digit groups that are not three wide make the number unreadable, but the mark is still
    // taken.
    QTest::newRow("calc broken number") << C << V("1.23,4", '+') << false << "" << "+" << "1.23,4 +";

    // Dates: days are numbers, dates are dates.
    Tira::EstadoFechas e;
    // Days are laid out with a thousands dot ("1.234") and read back without it.
    QTest::newRow("dates summand") << F << Unica(Tira::LineasFechas("1234", QLatin1Char('+'), e)) << false << "1234"
                                   << "+" << "1.234 +";
    QTest::newRow("dates negative days") << F << Unica(Tira::LineasFechas("-30", QLatin1Char('A'), e)) << false
                                         << "-30" << "A" << "-30 A";
    QTest::newRow("dates subtotal") << F << Unica(Tira::LineasFechas("45", QLatin1Char('S'), e)) << false << "45"
                                    << "S" << "45 S";
    QTest::newRow("dates total") << F << Unica(Tira::LineasFechas("45", QLatin1Char('T'), e)) << false << "45"
                                 << "T" << "45 T";
    QTest::newRow("dates empty line after total") << F << Tira::LineasFechas("45", QLatin1Char('T'), e).at(1) << false
                                                  << "" << "" << "";
    QTest::newRow("dates total beyond masks") << F << Unica(Tira::LineasFechas("1E20", QLatin1Char('T'), e)) << false
                                              << "1E20" << "T" << "1E20 T";
    // Mark D is written as F, and the row reports F.
    QTest::newRow("dates date") << F << Unica(Tira::LineasFechas("15/03/2024", QLatin1Char('D'), e)) << false
                                << "15/03/2024" << "F" << "15/03/2024 F";
    // Lines edited by hand: only a real day in the tape's own form is a date.
    QTest::newRow("dates impossible date") << F << V("31/02/2024", 'F') << false << "" << "F" << "31/02/2024 F";
    // A two-digit year is not the tape's form, so no number is read.
    QTest::newRow("dates short year") << F << V("15/03/24", 'F') << false << "" << "F" << "15/03/24 F";
    // Empty text with mark B gives a reset line, "0 C", whose number is read as 0.
    QTest::newRow("dates reset") << F << Unica(Tira::LineasFechas("", QLatin1Char('B'), e)) << false << "0" << "C"
                                 << "0 C";
    Tira::EstadoFechas opciones;
    // Turning on all three options makes the writers prefix "AHS". The number column skips that
    // prefix and reads only the laid-out value.
    opciones.ambosInc = opciones.habiles = opciones.sabadosNo = true;
    opciones.coeficiente = QStringLiteral("0,5");
    QTest::newRow("dates result with options") << F << Unica(Tira::LineasFechas("1250", QLatin1Char('R'), opciones))
                                               << false << "1250" << "R" << "AHS" + Blancos(14) + "1.250 R";
    QTest::newRow("dates resulting date with options")
        << F << Unica(Tira::LineasFechas("14/04/2024", QLatin1Char('Q'), opciones)) << false << "14/04/2024" << "F"
        << "AHS" + Blancos(9) + "14/04/2024 F";
    // The number read is the day count 182, not the 0,5 in the coefficient prefix.
    QTest::newRow("dates coefficient") << F << Unica(Tira::LineasFechas("182", QLatin1Char('C'), opciones)) << false
                                       << "182" << "C" << "Cf.: 0,5" + Blancos(10) + "182 C";
    // Likewise the "1,5" in the factor prefix is ignored; the number is 3.
    QTest::newRow("dates factor 1,5") << F << Unica(Tira::LineasFechas("3", QLatin1Char('M'), opciones)) << false
                                      << "3" << "M" << "X 1,5" + Blancos(15) + "3 M";
    // A period line has no mark, so the whole line is text.
    QTest::newRow("dates period") << F << Unica(Tira::LineasFechas("1 año,2 meses,16 dias", QLatin1Char('K'), e))
                                  << false << "" << "" << "1 año,2 meses,16 dias";
    // The number comes after the colon, with its thousands dot dropped, and there is no mark.
    QTest::newRow("dates week day count") << F << QStringLiteral("Miércoles: 1.052") << false << "1052" << ""
                                          << "Miércoles: 1.052";
    QTest::newRow("dates count") << F << Tira::LineaCuenta(2) << false << "" << "" << "CNT: 2";
    // The date rule is trimmed like the calculator's.
    QTest::newRow("dates rule") << F << Tira::LineaRayaFecha() << false << "" << "" << Tira::LineaRayaFecha().trimmed();
    QTest::newRow("dates tildes") << F << Tira::LineaTilde() << false << "" << "" << Tira::LineaTilde();
    QTest::newRow("dates error") << F << Tira::LineaError() << false << "" << "" << "ERROR";
    QTest::newRow("dates note") << F << QStringLiteral("Plazo del recurso") << true << "" << ""
                                << "Plazo del recurso";

    // Time: times of day and durations as hours, minutes and seconds, the
    // hours never wrapped at 24; stopwatch readings with their milliseconds.
    Tira::EstadoTiempo t;
    // The total row takes its hours from totalHoras, and the stopwatch mark row takes its counter
    // 7 from marcas.
    t.totalHoras = QStringLiteral("28h 00m 00s ");
    t.marcas = 7;
    // "13:0" is normalised to "13:00:00" on the tape, and the row reads that.
    QTest::newRow("time summand") << H << Unica(Tira::LineasTiempo("13:0", QLatin1Char('+'), t)) << false << "13:00:00"
                                  << "+" << "13:00:00 +";
    // The tape keeps "08:15:00", but the number column drops the leading hour zero: "8:15:00".
    QTest::newRow("time start") << H << Unica(Tira::LineasTiempo("08:15", QLatin1Char('H'), t)) << false << "8:15:00"
                                << "H" << "08:15:00 H";
    QTest::newRow("time difference") << H << Unica(Tira::LineasTiempo("9:30:00", QLatin1Char('R'), t)) << false
                                     << "9:30:00" << "R" << "09:30:00 R";
    QTest::newRow("time reset") << H << Unica(Tira::LineasTiempo("0", QLatin1Char('C'), t)) << false << "0:00:00"
                                << "C" << "00:00:00 C";
    // The total uses the state's "28h 00m 00s ", and the 28 hours are not wrapped to 4.
    QTest::newRow("time total") << H << Unica(Tira::LineasTiempo("", QLatin1Char('T'), t)) << false << "28:00:00"
                                << "T" << "28h 00m 00s  T";
    QTest::newRow("time subtotal") << H << Tira::LineaSubtotalHoras(t.totalHoras) << false << "28:00:00" << "S"
                                   << "28h 00m 00s  S";
    // Hours of any width carry over: "1026h 05m 09s" becomes "1026:05:09".
    QTest::newRow("time hundreds of hours") << H << Tira::LineaSubtotalHoras(QStringLiteral("1026h 05m 09s "))
                                            << false << "1026:05:09" << "S" << "1026h 05m 09s  S";
    // The sign is kept even when the hours are zero: "-0h 30m" becomes "-0:30:00".
    QTest::newRow("time negative under an hour") << H << Tira::LineaSubtotalHoras(QStringLiteral("-0h 30m 00s "))
                                                 << false << "-0:30:00" << "S" << "-0h 30m 00s  S";
    QTest::newRow("time negative") << H << Tira::LineaSubtotalHoras(QStringLiteral("-2h 30m 00s ")) << false
                                   << "-2:30:00" << "S" << "-2h 30m 00s  S";
    // Lines edited by hand: only a time in the tape's own form is a time.
    QTest::newRow("time without seconds") << H << V("12:30", '+') << false << "" << "+" << "12:30 +";
    // Minutes above 59 make the time unreadable, but the mark stays.
    QTest::newRow("time minutes past 59") << H << V("00:75:00", '+') << false << "" << "+" << "00:75:00 +";
    // Seconds of 60 in the total form are rejected too.
    QTest::newRow("time total seconds past 59") << H << Tira::LineaSubtotalHoras(QStringLiteral("2h 00m 60s "))
                                                << false << "" << "S" << "2h 00m 60s  S";
    // The last stopwatch field becomes milliseconds, padded to three digits: "50" gives ",050",
    // and "05" below gives ",005".
    QTest::newRow("time lap") << H << Unica(Tira::LineasTiempo("00:01:02:50", QLatin1Char('L'), t)) << false
                              << "0:01:02,050" << "L" << "Lap        00:01:02:50 L";
    QTest::newRow("time lap few milliseconds") << H << Unica(Tira::LineasTiempo("00:00:01:05", QLatin1Char('L'), t))
                                               << false << "0:00:01,005" << "L" << "Lap        00:00:01:05 L";
    QTest::newRow("time stop") << H << Unica(Tira::LineasTiempo("00:01:02:50", QLatin1Char('S'), t)) << false
                               << "0:01:02,050" << "S" << "Stop       00:01:02:50 S";
    // The mark counter 7 comes from the state, and the three-digit milliseconds are kept as
    // written.
    QTest::newRow("time mark") << H << Unica(Tira::LineasTiempo("00:01:02:500", QLatin1Char('M'), t)) << false
                               << "0:01:02,500" << "M" << "Marca   7=00:01:02:500 M";
    QTest::newRow("time count") << H << Tira::LineaCuenta(3) << false << "" << "" << "CNT: 3";
    QTest::newRow("time tildes") << H << Tira::LineaTildeHora() << false << "" << "" << Tira::LineaTildeHora();
    // A three-digit counter fills the gap before "=", and the reading after it is still found.
    QTest::newRow("time hundredth mark") << H << QStringLiteral("Marca 100=00:00:03:250 M") << false << "0:00:03,250"
                                         << "M" << "Marca 100=00:00:03:250 M";
    // Text that merely ends in S takes the mark but yields no reading.
    QTest::newRow("time stop that is no reading") << H << QStringLiteral("Stop en obra S") << false << "" << "S"
                                                  << "Stop en obra S";
    // The same text flagged as a note loses the mark too.
    QTest::newRow("time note ending in a mark") << H << QStringLiteral("Stop en obra S") << true << "" << ""
                                                << "Stop en obra S";
}

void TestExportarCsv::filas()
{
    QFETCH(TipoTira, tipo);
    QFETCH(QString, linea);
    QFETCH(bool, anotacion);
    QFETCH(QString, numero);
    QFETCH(QString, marca);
    QFETCH(QString, texto);
    // FilaDeLinea reads one line alone, so each row is independent of the rows around it.
    const Tira::FilaCsv f = Tira::FilaDeLinea(tipo, linea, anotacion);
    QCOMPARE(f.numero, numero);
    QCOMPARE(f.marca, marca);
    QCOMPARE(f.texto, texto);
}

// The whole file of a short tape of each kind, byte for byte.
void TestExportarCsv::archivo()
{
    // The last flag marks "Año 2024" as a note. The other five are read as tape lines.
    const QStringList lineas{V("1.234,50", '+'), V("-12,00", '-'), Tira::LineaRaya(), V("1.222,50", 'T'),
                             Tira::LineaCuenta(2), QStringLiteral("Año 2024")};
    // The file starts with the UTF-8 byte order mark, separates fields with ';' and ends every row
    // with CRLF. Only the text field of "-12,00 -" gets the leading apostrophe; the number field
    // "-12,00" stays as it is.
    const QByteArray esperado = "\xEF\xBB\xBF"
                                "1234,50;+;1.234,50 +\r\n"
                                "-12,00;-;'-12,00 -\r\n"
                                ";;_____________________\r\n"
                                "1222,50;T;1.222,50 T\r\n"
                                ";;CNT: 2\r\n"
                                ";;A\xC3\xB1o 2024\r\n";
    QCOMPARE(Tira::Csv(TipoTira::Calculadora, lineas, {false, false, false, false, false, true}), esperado);
    // An empty tape still gives the byte order mark and nothing else.
    QCOMPARE(Tira::Csv(TipoTira::Calculadora, {}, {}), QByteArray("\xEF\xBB\xBF"));

    const QStringList horas{V("01:30:00", '+'), V("02:45:00", '+'), Tira::LineaSubtotalHoras("4h 15m 00s "),
                            Tira::LineaSubtotalHoras("26h 15m 00s ")};
    // An empty flag list reads every line as a tape line. "01:30:00" is written as "1:30:00" in
    // the number field.
    QCOMPARE(Tira::Csv(TipoTira::Tiempo, horas, {}), QByteArray("\xEF\xBB\xBF"
                                                                "1:30:00;+;01:30:00 +\r\n"
                                                                "2:45:00;+;02:45:00 +\r\n"
                                                                "4:15:00;S;4h 15m 00s  S\r\n"
                                                                "26:15:00;S;26h 15m 00s  S\r\n"));
    // A fresh state, so the dates are laid out with no option prefix.
    Tira::EstadoFechas e;
    const QStringList fechas{Unica(Tira::LineasFechas("01/01/2024", QLatin1Char('D'), e)),
                             Unica(Tira::LineasFechas("30", QLatin1Char('+'), e))};
    QCOMPARE(Tira::Csv(TipoTira::Fechas, fechas, {}), QByteArray("\xEF\xBB\xBF"
                                                                 "01/01/2024;F;01/01/2024 F\r\n"
                                                                 "30;+;30 +\r\n"));
}

// Notes hold whatever the user typed: the text field is quoted where it
// must be and never starts a formula.
void TestExportarCsv::camposDelicados_data()
{
    // nota is written as one line flagged as a note. fila is the expected row after the byte order
    // mark.
    QTest::addColumn<QString>("nota");
    QTest::addColumn<QByteArray>("fila");
    QTest::newRow("plain") << "Caja chica" << QByteArray(";;Caja chica\r\n");
    // A ';' in the text forces quoting.
    QTest::newRow("separator") << "IVA; 21 %" << QByteArray(";;\"IVA; 21 %\"\r\n");
    // Inner quotes are doubled and the field is wrapped in quotes.
    QTest::newRow("quotes") << "el \"bueno\"" << QByteArray(";;\"el \"\"bueno\"\"\"\r\n");
    // A bare line feed or carriage return forces quoting and is kept raw inside the quotes.
    QTest::newRow("line break") << "dos\nlíneas" << QByteArray(";;\"dos\nl\xC3\xADneas\"\r\n");
    QTest::newRow("carriage return") << "a\rb" << QByteArray(";;\"a\rb\"\r\n");
    // A leading '=', '+', '-' or '@' is guarded with an apostrophe.
    QTest::newRow("formula") << "=SUMA(A1:A9)" << QByteArray(";;'=SUMA(A1:A9)\r\n");
    QTest::newRow("plus") << "+34 600 000 000" << QByteArray(";;'+34 600 000 000\r\n");
    QTest::newRow("minus") << "-2+3+cmd|' /C calc'!A0" << QByteArray(";;'-2+3+cmd|' /C calc'!A0\r\n");
    QTest::newRow("at") << "@SUMA(1)" << QByteArray(";;'@SUMA(1)\r\n");
    // Leading blanks are trimmed first, so the guard still sees the '='.
    QTest::newRow("formula after blanks") << "   =1+1" << QByteArray(";;'=1+1\r\n");
    // Guard and quoting combine: the apostrophe goes inside the quotes.
    QTest::newRow("formula and separator") << "=A1;B1" << QByteArray(";;\"'=A1;B1\"\r\n");
    // An '=' that is not the first character is left alone.
    QTest::newRow("equals inside") << "Total = 5" << QByteArray(";;Total = 5\r\n");
    // A comma is not the separator, so no quoting is needed; the accents and € are written as
    // UTF-8.
    QTest::newRow("accents") << "Peñíscola, €" << QByteArray(";;Pe\xC3\xB1\xC3\xADscola, \xE2\x82\xAC\r\n");
}

void TestExportarCsv::camposDelicados()
{
    QFETCH(QString, nota);
    QFETCH(QByteArray, fila);
    // Notes must come out the same bytes whatever the tape kind.
    for (const TipoTira tipo : {TipoTira::Calculadora, TipoTira::Fechas, TipoTira::Tiempo})
        QCOMPARE(Tira::Csv(tipo, {nota}, {true}), QByteArray("\xEF\xBB\xBF") + fila);
}

// Lines past the end of the annotation flags are tape lines.
void TestExportarCsv::anotacionesCortas()
{
    // The single flag covers only the first line, which becomes text alone. The second line has no
    // flag, so it is read as a value.
    const QByteArray csv = Tira::Csv(TipoTira::Calculadora, {V("1,00", '+'), V("2,00", '+')}, {true});
    QCOMPARE(csv, QByteArray("\xEF\xBB\xBF;;1,00 +\r\n2,00;+;2,00 +\r\n"));
}

// Builds main with an application object and runs every test slot.
QTEST_MAIN(TestExportarCsv)
#include "test_exportar_csv.moc"
