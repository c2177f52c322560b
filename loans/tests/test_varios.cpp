// The loan calculator window driven by keys: results, totals, dates, key
// filters, pasted text, absurd terms, the schedule hand-over and the print.

#include "CuadroAmortiza.h"
#include "InterfazFalsa.h"
#include "LeerPdf.h"
#include "Varios.h"
#include "Ventanas.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// The window as the main window opens it, shown and active.
struct Banco {
    // ui must be declared before f: members are built in declaration order, and f's initializer
    // takes ui. The fake interface records messages, answers questions and hands over modal
    // dialogs.
    InterfazFalsa ui;
    std::unique_ptr<TFormVarios> f = std::make_unique<TFormVarios>(ui);

    // Focus and key tests need the window active. If it fails to activate, only a warning is
    // logged and the test goes on.
    Banco()
    {
        f->show();
        QApplication::setActiveWindow(f.get());
        if (!QTest::qWaitForWindowActive(f.get()))
            qWarning("la ventana no se activó");
    }

    QLineEdit *Campo(const char *nombre) const { return Control<QLineEdit>(*f, nombre); }
    QString Texto(const char *nombre) const { return TextoDe(*f, nombre); }
    // isVisibleTo answers relative to the window, so a control counts as visible only if it would
    // show whenever the window does.
    bool Visible(const char *nombre) const { return Control<QWidget>(*f, nombre)->isVisibleTo(f.get()); }
    QPushButton *Amortiz() const { return Control<QPushButton>(*f, "BotTablaAmortiza"); }

    // Replaces what a field holds by typing, the way a clerk would.
    void Escribir(const char *nombre, const QString &teclas) const
    {
        // The field is cleared with keys rather than setText, so the field's own key handling and
        // recalculation run as they do for a user.
        QLineEdit *c = Campo(nombre);
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_Backspace);
        Teclear(c, teclas);
    }

    // Each field is typed in turn, and the checks read the results only after the last one.
    void Condiciones(const QString &importe, const QString &interes, const QString &anys, const QString &plazos) const
    {
        Escribir("EditVariable", importe);
        Escribir("EditInteres", interes);
        Escribir("EditAnys", anys);
        Escribir("EditPlazos", plazos);
    }
};

} // namespace

class TestVarios : public QObject {
    Q_OBJECT

private slots:
    void controles();
    void ejemplos_data();
    void ejemplos();
    void importeAlEntrarYSalir();
    void importeLargoVuelveIgual_data();
    void importeLargoVuelveIgual();
    void teclas_data();
    void teclas();
    void intro();
    void pegado_data();
    void pegado();
    void terminosAbsurdos_data();
    void terminosAbsurdos();
    void textoIlegible();
    void cambiarLoCalculado();
    void dobleClicMuestraElResultadoCompleto();
    void cuadroDeAmortizacion_data();
    void cuadroDeAmortizacion();
    void imprimirPantalla();
    void imprimirPantallaSinImpresora();
};

// Checks the starting state: instalment mode, 12 payments a year, today's date, schedule button
// disabled, full-precision result and date label hidden, and focus on the amount.
void TestVarios::controles()
{
    Banco b;
    QCOMPARE(b.f->windowTitle(), QStringLiteral("Préstamos (sist. amort. francés)"));
    QVERIFY(b.f->isModal());
    QVERIFY(b.f->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(Control<QRadioButton>(*b.f, "SelecCuota")->isChecked());
    QCOMPARE(Control<QRadioButton>(*b.f, "SelecCuota")->text(), QStringLiteral("&Cuota"));
    QCOMPARE(Control<QRadioButton>(*b.f, "SelecCapital")->text(), QStringLiteral("Ca&pital"));
    QCOMPARE(b.Texto("Label1"), QStringLiteral("Capital"));
    QCOMPARE(b.Texto("Label5"), QStringLiteral("Cuota"));
    QCOMPARE(b.Texto("EditPlazos"), QStringLiteral("12"));
    QCOMPARE(b.Texto("EditVariable"), QString());
    QCOMPARE(b.Texto("LVariablePtas"), QString());
    QCOMPARE(b.Texto("LResultadoPtas"), QString());
    QCOMPARE(Control<QDateEdit>(*b.f, "FDesde")->date(), QDate::currentDate());
    QVERIFY(!b.Amortiz()->isEnabled());
    QCOMPARE(b.Amortiz()->text(), QStringLiteral("&Amortiz."));
    QCOMPARE(Control<QPushButton>(*b.f, "BotCerrar")->text(), QStringLiteral("&Cerrar"));
    QCOMPARE(Control<QToolButton>(*b.f, "BotImprimirPantalla")->toolTip(), QStringLiteral("Imrpimir pantalla"));
    QVERIFY(!b.Visible("LResultado"));
    QVERIFY(!b.Visible("Label13"));
    QVERIFY(!b.Visible("EditResultado"));
    QVERIFY(!b.Visible("BotCalcula"));
    QCOMPARE(b.f->focusWidget(), b.Campo("EditVariable"));
    // Neither button may be autoDefault, so neither becomes the dialog's default button when it
    // takes focus.
    for (const char *boton : {"BotTablaAmortiza", "BotCerrar"})
        QVERIFY(!Control<QPushButton>(*b.f, boton)->autoDefault());
}

// The pesetas column is the result at 166,386 pesetas per euro: 856,0748 × 166,386 ≈ 142.439.
void TestVarios::ejemplos_data()
{
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QStringList>("terminos"); // amount, interest, years, per year
    QTest::addColumn<QDate>("primerPago");
    QTest::addColumn<QStringList>("resultado"); // full, two decimals, pesetas
    QTest::addColumn<QStringList>("totales");   // instalments, interest each, total interest, repaid
    QTest::addColumn<QString>("ultimoPago");

    const QDate marzo(2024, 3, 15);
    QTest::newRow("cuota") << false << QStringList{"10000", "5", "1", "12"} << marzo
                           << QStringList{"856,0748", "856,07", "142.439"}
                           << QStringList{"12", "22,74", "272,90", "10.272,90"} << "15/02/2025";
    QTest::newRow("capital") << true << QStringList{"856,07", "5", "1", "12"} << marzo
                             << QStringList{"9.999,94", "9.999,94", "1.663.850"}
                             << QStringList{"12", "22,74", "272,90", "10.272,84"} << "15/02/2025";
    // A zero rate leaves the result at "0", the pesetas and totals blank, and the schedule button
    // disabled.
    QTest::newRow("interés 0") << false << QStringList{"10000", "0", "1", "12"} << marzo
                               << QStringList{"0", "0,00", ""} << QStringList{"", "", "", ""} << "";
    QTest::newRow("dos años") << false << QStringList{"10000", "5", "2", "12"} << marzo
                              << QStringList{"438,7139", "438,71", "72.996"}
                              << QStringList{"24", "22,05", "529,13", "10.529,13"} << "15/02/2026";
    QTest::newRow("cuatro plazos al año") << false << QStringList{"10000", "5", "2", "4"} << marzo
                                          << QStringList{"1.321,3314", "1.321,33", "219.851"}
                                          << QStringList{"8", "71,33", "570,65", "10.570,65"} << "";
    // "2.5" is typed with a dot, and the key filter turns it into 2,5.
    QTest::newRow("dos años y medio con punto") << false << QStringList{"10000", "5", "2.5", "12"} << marzo
                                                << QStringList{"355,2936", "355,29", "59.116"}
                                                << QStringList{"30", "21,96", "658,81", "10.658,81"}
                                                << "15/08/2026";
    // At 6 % a year the monthly rate is 0,005, giving an instalment of 103,2797. The 31st of March
    // plus 11 months is cut back to 29/02/2024.
    QTest::newRow("un 31 llega a febrero") << false << QStringList{"1200", "6", "1", "12"} << QDate(2023, 3, 31)
                                           << QStringList{"103,2797", "103,28", "17.184"}
                                           << QStringList{"12", "3,28", "39,36", "1.239,36"} << "29/02/2024";
}

void TestVarios::ejemplos()
{
    QFETCH(bool, capital);
    QFETCH(QStringList, terminos);
    QFETCH(QDate, primerPago);
    QFETCH(QStringList, resultado);
    QFETCH(QStringList, totales);
    QFETCH(QString, ultimoPago);

    Banco b;
    if (capital)
        Control<QRadioButton>(*b.f, "SelecCapital")->click();
    Control<QDateEdit>(*b.f, "FDesde")->setDate(primerPago);
    b.Condiciones(terminos[0], terminos[1], terminos[2], terminos[3]);

    QCOMPARE((QStringList{b.Texto("LResultado"), b.Texto("LResultado2dec"), b.Texto("LResultadoPtas")}), resultado);
    QCOMPARE((QStringList{b.Texto("LPlazos"), b.Texto("LInteresPlazo"), b.Texto("LTotIntereses"),
                          b.Texto("LTotDevuelto")}),
             totales);
    QCOMPARE(b.Texto("LFechaHasta"), ultimoPago);
    // The date caption shows exactly when a last date exists.
    QCOMPARE(b.Visible("Label13"), !ultimoPago.isEmpty());
    // The schedule button is enabled exactly when the result is not "0".
    QCOMPARE(b.Amortiz()->isEnabled(), resultado[0] != QLatin1String("0"));
    QVERIFY(b.ui.mensajes.isEmpty());
}

// Leaving the amount formats it; coming back shows it for typing without
// losing its cents.
void TestVarios::importeAlEntrarYSalir()
{
    Banco b;
    b.Condiciones("10000,5", "5", "1", "12");
    // After Tab leaves the per-year field, the mouse puts focus back on the amount, which shows
    // the text as typed, with no thousands dots.
    QTest::keyClick(b.Campo("EditPlazos"), Qt::Key_Tab);
    b.Campo("EditVariable")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(b.Texto("EditVariable"), QStringLiteral("10000,5"));
    // 10000,5 × 166,386 = 1.663.943,19 pesetas.
    QCOMPARE(b.Texto("LVariablePtas"), QStringLiteral("1.663.943,19"));
    b.Campo("EditInteres")->setFocus(Qt::TabFocusReason);
    // Leaving the field formats the amount with thousands dots and two decimals. The instalment,
    // 856,0748 × 10000,5 / 10000 ≈ 856,1176, stays as it was.
    QCOMPARE(b.Texto("EditVariable"), QStringLiteral("10.000,50"));
    QCOMPARE(b.Texto("LResultado"), QStringLiteral("856,1176"));
    b.Campo("EditVariable")->setFocus(Qt::TabFocusReason);
    QCOMPARE(b.Texto("EditVariable"), QStringLiteral("10000,5"));
    QCOMPARE(b.Texto("LResultado"), QStringLiteral("856,1176"));
    // Zero shows as an empty field to type over.
    b.Escribir("EditVariable", "0");
    b.Campo("EditInteres")->setFocus(Qt::TabFocusReason);
    QCOMPARE(b.Texto("EditVariable"), QStringLiteral("0,00"));
    b.Campo("EditVariable")->setFocus(Qt::TabFocusReason);
    QCOMPARE(b.Texto("EditVariable"), QString());
}

// The amounts have 15 or 16 significant digits, with or without cents.
void TestVarios::importeLargoVuelveIgual_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("alSalir");
    QTest::newRow("16 cifras") << "1234567890123456" << "1.234.567.890.123.456,00";
    QTest::newRow("16 cifras con céntimos") << "12345678901234,56" << "12.345.678.901.234,56";
    QTest::newRow("15 cifras") << "123456789012345" << "123.456.789.012.345,00";
}

// An amount of up to 16 digits goes out of the field and back in unchanged,
// and so does the instalment computed from it.
void TestVarios::importeLargoVuelveIgual()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, alSalir);
    Banco b;
    // Rate and years are typed first, so typing the amount last already produces a result. The
    // per-year field keeps its default of 12.
    b.Escribir("EditInteres", "5");
    b.Escribir("EditAnys", "1");
    b.Escribir("EditVariable", tecleado);
    const QString cuota = b.Texto("LResultado");
    QVERIFY(!cuota.isEmpty());
    b.Campo("EditInteres")->setFocus(Qt::TabFocusReason);
    QCOMPARE(b.Texto("EditVariable"), alSalir);
    QCOMPARE(b.Texto("LResultado"), cuota);
    b.Campo("EditVariable")->setFocus(Qt::TabFocusReason);
    QCOMPARE(b.Texto("EditVariable"), tecleado);
    QCOMPARE(b.Texto("LResultado"), cuota);
}

// In these rows '<' stands for Backspace and '~' for Delete, as the row names and results show. In
// the amount field '*', a blank and Delete empty the field before typing goes on. In the rate
// field '*' and blanks are just dropped. The per-year field keeps digits only.
void TestVarios::teclas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("queda");

    QTest::newRow("importe: punto a coma") << "EditVariable" << "12.5" << "12,5";
    QTest::newRow("importe: segunda coma") << "EditVariable" << "1,2.3" << "1,23";
    QTest::newRow("importe: letras y signos") << "EditVariable" << "a1-2+e3%" << "123";
    QTest::newRow("importe: asterisco vacía") << "EditVariable" << "123*4" << "4";
    QTest::newRow("importe: blanco vacía") << "EditVariable" << "123 45" << "45";
    QTest::newRow("importe: Supr vacía") << "EditVariable" << "123~9" << "9";
    QTest::newRow("importe: retroceso") << "EditVariable" << "123<" << "12";
    QTest::newRow("interés: punto a coma") << "EditInteres" << "4.75" << "4,75";
    QTest::newRow("interés: segunda coma") << "EditInteres" << "4,7,5" << "4,75";
    QTest::newRow("interés: asterisco no vacía") << "EditInteres" << "4*5 x" << "45";
    QTest::newRow("años: punto a coma") << "EditAnys" << "2.5.1" << "2,51";
    QTest::newRow("plazos: sólo cifras") << "EditPlazos" << "1,2.4x" << "124";
    QTest::newRow("plazos: retroceso") << "EditPlazos" << "12<6" << "16";
}

void TestVarios::teclas()
{
    QFETCH(QString, campo);
    QFETCH(QString, teclas);
    QFETCH(QString, queda);
    Banco b;
    b.Escribir(qPrintable(campo), teclas);
    QCOMPARE(b.Texto(qPrintable(campo)), queda);
}

// Enter moves focus from amount to rate to years to payments per year. QTRY_COMPARE polls the
// event loop, so a move that arrives later is still seen.
void TestVarios::intro()
{
    Banco b;
    b.Escribir("EditVariable", "1000\r");
    QTRY_COMPARE(b.f->focusWidget(), b.Campo("EditInteres"));
    QCOMPARE(b.Texto("EditVariable"), QStringLiteral("1.000,00"));
    Teclear(b.Campo("EditInteres"), "5\r");
    QTRY_COMPARE(b.f->focusWidget(), b.Campo("EditAnys"));
    Teclear(b.Campo("EditAnys"), "1\r");
    QTRY_COMPARE(b.f->focusWidget(), b.Campo("EditPlazos"));
    // 1000 at 5 % over 12 months is a tenth of 856,0748.
    QCOMPARE(b.Texto("LResultado"), QStringLiteral("85,6075"));
    // Enter is no key of the instalments field: nothing moves, nothing closes.
    QTest::keyClick(b.Campo("EditPlazos"), Qt::Key_Return);
    // The short wait lets queued events run, so a late focus move or close would show up in the
    // checks below.
    QTest::qWait(20);
    QCOMPARE(b.f->focusWidget(), b.Campo("EditPlazos"));
    QVERIFY(b.f->isVisible());
    QCOMPARE(b.Texto("EditPlazos"), QStringLiteral("12"));
}

// Pasted text goes through the same filter as keys. For "unos 1.500,25 euros" the dot becomes a
// comma and the later comma is dropped, leaving 1,50025.
void TestVarios::pegado_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("queda");

    QTest::newRow("importe") << "EditVariable" << "unos 1.500,25 euros" << "1,50025";
    QTest::newRow("interés con letras") << "EditInteres" << "5 % TAE" << "5";
    QTest::newRow("interés decimal") << "EditInteres" << "4.5" << "4,5";
    QTest::newRow("interés sin cifras") << "EditInteres" << "hola" << "";
    QTest::newRow("años con exponente") << "EditAnys" << "1E5" << "15";
    QTest::newRow("años negativos") << "EditAnys" << "-3,5" << "3,5";
    QTest::newRow("plazos con coma") << "EditPlazos" << "12,5" << "125";
    QTest::newRow("plazos con saltos") << "EditPlazos" << "1\n2\t" << "12";
}

void TestVarios::pegado()
{
    QFETCH(QString, campo);
    QFETCH(QString, pegado);
    QFETCH(QString, queda);
    Banco b;
    b.Condiciones("10000", "5", "1", "12");
    QLineEdit *c = b.Campo(qPrintable(campo));
    c->setFocus(Qt::TabFocusReason);
    // The whole field is selected, so the paste replaces the old text.
    c->selectAll();
    QApplication::clipboard()->setText(pegado);
    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c->text(), queda);
    QVERIFY(b.ui.mensajes.isEmpty());
    // After any paste, no label may show an exponent or "nan".
    for (const char *l : {"LResultado", "LTotIntereses", "LTotDevuelto", "LPlazos", "LInteresPlazo"})
        QVERIFY(!b.Texto(l).contains(u'E') && !b.Texto(l).contains(QStringLiteral("nan")));
}

// The expected results match the calcular rows. For 300 nines of years (1+i)^−n vanishes, so the
// instalment is again 41,6667 and the totals stay finite.
void TestVarios::terminosAbsurdos_data()
{
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<bool>("totales");

    QTest::newRow("1 000 000 %") << QStringList{"10000", "1000000", "1", "12"} << "8.333.333,3333" << true;
    QTest::newRow("10 000 años") << QStringList{"10000", "5", "10000", "12"} << "41,6667" << true;
    QTest::newRow("0,0001 %") << QStringList{"10000", "0,0001", "1", "12"} << "833,3338" << true;
    QTest::newRow("todo enorme") << QStringList{QString(300, u'9'), QString(300, u'9'), "1", "12"} << "0" << false;
    QTest::newRow("años sin medida") << QStringList{"10000", "5", QString(300, u'9'), "12"} << "41,6667" << true;
    QTest::newRow("interés que no cabe") << QStringList{"10000", QString(400, u'9'), "1", "12"} << "0" << false;
}

void TestVarios::terminosAbsurdos()
{
    QFETCH(QStringList, terminos);
    QFETCH(QString, resultado);
    QFETCH(bool, totales);
    Banco b;
    b.Condiciones(terminos[0], terminos[1], terminos[2], terminos[3]);
    QCOMPARE(b.Texto("LResultado"), resultado);
    for (const char *l : {"LResultado", "LResultado2dec", "LResultadoPtas", "LTotIntereses", "LTotDevuelto",
                          "LPlazos", "LInteresPlazo", "LFechaHasta"}) {
        // The text is lower-cased so that "inf" and "nan" are caught in any capitalisation.
        const QString t = b.Texto(l).toLower();
        QVERIFY2(!t.contains(QStringLiteral("inf")) && !t.contains(QStringLiteral("nan")), l);
    }
    QCOMPARE(!b.Texto("LTotDevuelto").isEmpty(), totales);
    QCOMPARE(b.Amortiz()->isEnabled(), resultado != QLatin1String("0"));
    QVERIFY(b.ui.mensajes.isEmpty());
}

// Text that reaches a field without the keyboard and still is no number
// stops the computation with a message naming the field.
void TestVarios::textoIlegible()
{
    Banco b;
    b.Condiciones("10000", "5", "1", "12");
    QVERIFY(b.Amortiz()->isEnabled());
    // setText skips the key filter, so "1E2" reaches the field as it is. A single change must give
    // exactly one error message, naming the field by its label.
    b.Campo("EditAnys")->setText(QStringLiteral("1E2"));
    QCOMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes[0].tipo, Interfaz::Tipo::Error);
    QCOMPARE(b.ui.mensajes[0].texto, QStringLiteral("El campo «nº años» no contiene un número válido."));
    QCOMPARE(b.Texto("LResultado"), QStringLiteral("0"));
    QCOMPARE(b.Texto("LTotDevuelto"), QString());
    QVERIFY(!b.Amortiz()->isEnabled());
}

// Switching to capital mode swaps the two captions, returns focus to the amount and leaves it
// empty or "0". The result then reads "0,00" in capital mode and "0,0000" back in instalment mode.
void TestVarios::cambiarLoCalculado()
{
    Banco b;
    b.Condiciones("10000", "5", "1", "12");
    Control<QRadioButton>(*b.f, "SelecCapital")->click();
    QCOMPARE(b.Texto("Label1"), QStringLiteral("Cuota"));
    QCOMPARE(b.Texto("Label5"), QStringLiteral("Capital"));
    QCOMPARE(b.f->focusWidget(), b.Campo("EditVariable"));
    QVERIFY(b.Texto("EditVariable").isEmpty() || b.Texto("EditVariable") == QLatin1String("0"));
    QCOMPARE(b.Texto("LResultado"), QStringLiteral("0,00"));
    Teclear(b.Campo("EditVariable"), "856,07");
    QCOMPARE(b.Texto("LResultado"), QStringLiteral("9.999,94"));
    Control<QRadioButton>(*b.f, "SelecCuota")->click();
    QCOMPARE(b.Texto("Label1"), QStringLiteral("Capital"));
    QCOMPARE(b.Texto("Label5"), QStringLiteral("Cuota"));
    QCOMPARE(b.Texto("LResultado"), QStringLiteral("0,0000"));
    // The years change while the amount stays empty: the totals follow.
    b.Escribir("EditAnys", "2");
    QCOMPARE(b.Texto("LPlazos"), QStringLiteral("24"));
}

// Each double-click on the two-decimal result switches the full-precision label between shown and
// hidden.
void TestVarios::dobleClicMuestraElResultadoCompleto()
{
    Banco b;
    b.Condiciones("10000", "5", "1", "12");
    QWidget *dosDecimales = Control<QWidget>(*b.f, "LResultado2dec");
    QTest::mouseDClick(dosDecimales, Qt::LeftButton);
    QVERIFY(b.Visible("LResultado"));
    QTest::mouseDClick(dosDecimales, Qt::LeftButton);
    QVERIFY(!b.Visible("LResultado"));
}

// The summary labels are read from the schedule window. In the quarterly capital row the first
// interest is 9.999,99 × 1,25 % = 125,00. In the 601 row, 50,1 × 12 = 601,2 and the totals match
// that count: 27.290,63 / 601,2 ≈ 45,39 and 17.290,63 / 601,2 ≈ 28,76. Only 600 rows are shown,
// with the "Máximo 600 plazos" message.
void TestVarios::cuadroDeAmortizacion_data()
{
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<QStringList>("resumen"); // capital, interest, years, per year, count, total interest, total, mean, instalment
    QTest::addColumn<int>("filas");
    QTest::addColumn<QStringList>("primera");
    QTest::addColumn<QStringList>("mensajes");

    QTest::newRow("mensual con fechas")
        << false << QStringList{"10000", "5", "1", "12"}
        << QStringList{"10.000,00", "5", "1", "12", "12", "272,90", "10.272,90", "22,74", "856,07"} << 12
        << QStringList{"1  -  03/2024", "41,67", "814,41", "856,07", "9.185,59", "41,67", "41,67"} << QStringList{};
    QTest::newRow("capital trimestral sin fechas")
        << true << QStringList{"1321,33", "5", "2", "4"}
        << QStringList{"9.999,99", "5", "2", "4", "8", "570,65", "10.570,64", "71,33", "1.321,33"} << 8
        << QStringList{"1", "125,00", "1.196,33", "1.321,33", "8.803,66", "125,00", "125,00"} << QStringList{};
    QTest::newRow("601 plazos")
        << false << QStringList{"10000", "5", "50,1", "12"}
        << QStringList{"10.000,00", "5", "50,1", "12", "601", "17.290,63", "27.290,63", "28,76", "45,39"} << 600
        << QStringList{"1  -  03/2024", "41,67", "3,73", "45,39", "9.996,27", "41,67", "41,67"}
        << QStringList{"Máximo 600 plazos"};
}

void TestVarios::cuadroDeAmortizacion()
{
    QFETCH(bool, capital);
    QFETCH(QStringList, terminos);
    QFETCH(QStringList, resumen);
    QFETCH(int, filas);
    QFETCH(QStringList, primera);
    QFETCH(QStringList, mensajes);

    Banco b;
    if (capital)
        Control<QRadioButton>(*b.f, "SelecCapital")->click();
    Control<QDateEdit>(*b.f, "FDesde")->setDate(QDate(2024, 3, 15));
    b.Condiciones(terminos[0], terminos[1], terminos[2], terminos[3]);

    QStringList visto;
    QStringList vistaPrimera;
    // vistas starts at −1, so if no dialog reaches the handler the row count comparison fails.
    int vistas = -1;
    // The fake interface passes the next modal dialog to this queued handler instead of running
    // it. The handler reads the summary labels and the first model row, then returns 0 as the
    // dialog's result.
    b.ui.modales.enqueue([&](QDialog &d) {
        auto *cuadro = qobject_cast<TFormCuadroAmortiza *>(&d);
        if (!cuadro)
            return 0;
        for (const char *l : {"LCapital", "LInteres", "LNumanyos", "LPlazosAnyo", "LPlazos", "LTotInteres",
                              "LTotaPagar", "LInteresmed", "LCuota2dec"})
            visto << TextoDe(*cuadro, l);
        const QAbstractItemModel *m = Control<QTableView>(*cuadro, "XCuadro")->model();
        vistas = m->rowCount();
        for (int c = 0; c < 7; ++c)
            vistaPrimera << m->index(0, c).data().toString();
        return 0;
    });
    QTest::mouseClick(b.Amortiz(), Qt::LeftButton);
    QCOMPARE(visto, resumen);
    QCOMPARE(vistas, filas);
    QCOMPARE(vistaPrimera, primera);
    QCOMPARE(b.ui.Textos(), mensajes);
    // An empty queue shows that the handler was used by the click.
    QVERIFY(b.ui.modales.isEmpty());
}

void TestVarios::imprimirPantalla()
{
    Banco b;
    QTemporaryDir dir;
    // Printing is sent to a PDF in a temporary folder, which is removed with dir.
    b.ui.rutaImpresion = dir.filePath(QStringLiteral("pantalla.pdf"));
    b.Condiciones("10000", "5", "1", "12");
    QTest::mouseClick(Control<QToolButton>(*b.f, "BotImprimirPantalla"), Qt::LeftButton);
    // One print request without preview is recorded, and the PDF must hold a single page.
    QCOMPARE(b.ui.vistasPrevias, QList<bool>{false});
    QCOMPARE(PaginasPdf(b.ui.rutaImpresion).size(), 1);
}

void TestVarios::imprimirPantallaSinImpresora()
{
    Banco b;
    QTemporaryDir dir;
    // With no printer, the queued answer true accepts the offered preview, and the preview still
    // saves one page.
    b.ui.impresoraInstalada = false;
    b.ui.respuestas.enqueue(true);
    b.ui.rutaImpresion = dir.filePath(QStringLiteral("pantalla.pdf"));
    QTest::mouseClick(Control<QToolButton>(*b.f, "BotImprimirPantalla"), Qt::LeftButton);
    QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("No hay ninguna impresora instalada. ¿Desea ver la vista previa, "
                                                       "desde la que puede guardar la pantalla en PDF?")});
    QCOMPARE(b.ui.vistasPrevias, QList<bool>{true});
    QCOMPARE(PaginasPdf(b.ui.rutaImpresion).size(), 1);
}

// These tests use widgets, so QTEST_MAIN creates a full QApplication.
QTEST_MAIN(TestVarios)
#include "test_varios.moc"
