// Number entry on the calculator: the keypad, the display and its peseta
// equivalent, the decimals setting, fixed decimals, rounding and the entry
// of amounts in pesetas.

#include "Banco.h"
#include "EtiquetaPulsable.h"

#include <QButtonGroup>
#include <QtTest>

namespace {

// The keypad button a test names by its caption ("," "CE" "<-" "+" or a
// digit) or by its object name.
QToolButton *Boton(const Banco &b, const QString &nombre)
{
    // Captions are checked before the digit rule, so "," "CE" "<-" and "+" reach their own
    // buttons. Any other text that is not a single digit, such as "BMASDEC", is looked up as an
    // object name exactly as written.
    if (nombre == QLatin1String(","))
        return b.Control<QToolButton>(QStringLiteral("BCOMA"));
    if (nombre == QLatin1String("CE"))
        return b.Control<QToolButton>(QStringLiteral("BBorrarUltimo"));
    if (nombre == QLatin1String("<-"))
        return b.Control<QToolButton>(QStringLiteral("BBorrarUno"));
    if (nombre == QLatin1String("+"))
        return b.Control<QToolButton>(QStringLiteral("BMAS"));
    // The size check keeps a string such as "12" from being read as a digit. A single digit d
    // names the button "B" followed by d, so "7" finds B7.
    if (nombre.size() == 1 && nombre.at(0).isDigit())
        return b.Control<QToolButton>(QLatin1Char('B') + nombre);
    return b.Control<QToolButton>(nombre);
}

// Clicks the keypad buttons named by a blank-separated list, as the mouse does.
void Pulsar(const Banco &b, const QString &teclas)
{
    // Empty parts are skipped, so two blanks in a row never produce an empty button name. For
    // example, "1 2 , 5" clicks B1, B2, BCOMA and B5, in that order.
    for (const QString &t : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QTest::mouseClick(Boton(b, t), Qt::LeftButton);
}

// Puts a blank between characters, so "123" becomes "1 2 3". A long number can then be written as
// one string and still clicked one key per character by Pulsar; a comma in the string becomes the
// "," key.
QString Digitos(const QString &s)
{
    QStringList l;
    for (QChar c : s)
        l << QString(c);
    return l.join(QLatin1Char(' '));
}

} // namespace

// Each slot that has a _data companion runs once per row, and every run builds its own Banco with
// the configuration the row sets.
class TestEntrada : public QObject {
    Q_OBJECT

private slots:
    void teclado_data();
    void teclado();
    void digitoSegunModo_data();
    void digitoSegunModo();
    void tecladoSeSuelta_data();
    void tecladoSeSuelta();
    void verPantalla_data();
    void verPantalla();
    void decimales_data();
    void decimales();
    void decimalesFijos_data();
    void decimalesFijos();
    void decimalesFijosCambianDeEscala();
    void redondeo_data();
    void redondeo();
    void redondeoDesdeAjustes_data();
    void redondeoDesdeAjustes();
    void pesetasActivar();
    void pesetasTeclear_data();
    void pesetasTeclear();
    void pesetasDesactivar();
    void pesetasSeApaganAlVolverACalculadora();
};

// In these rows the entry stops at MaxDigitos plus two characters, and the comma and the sign
// count towards that limit: 16 characters when MaxDigitos is 14, and 7 when it is 5. The pesetas
// column is the euro amount times 166,386, rounded and written with dots between thousands.
void TestEntrada::teclado_data()
{
    QTest::addColumn<int>("maxDigitos");
    QTest::addColumn<QString>("inicio"); // null: the display as the window opens
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("pesetas"); // null: too large to check

    // "0 5" drops the leading zero. 5 × 166,386 = 831,93, which the label shows as 832.
    QTest::newRow("0 0 queda 0") << 14 << QString() << "0 0" << "0" << "0" << "0";
    QTest::newRow("0 5 muestra 5") << 14 << QString() << "0 5" << "5" << "5" << "832";
    QTest::newRow("coma en número nuevo") << 14 << QString() << "," << "0," << "0," << "0";
    // 12,5 × 166,386 = 2079,825, which rounds to 2.080.
    QTest::newRow("12,5 y sus pesetas") << 14 << QString() << "1 2 , 5" << "12,5" << "12,5" << "2.080";
    // The second comma is ignored, but the 2 after it is still appended, giving 1,52. Then 1,52 ×
    // 166,386 = 252,9, shown as 253.
    QTest::newRow("segunda coma rechazada") << 14 << QString() << "1 , 5 , 2" << "1,52" << "1,52" << "253";
    // After "+" a new number starts, so the comma alone begins "0,". The 5 then gives 0,5, and 0,5
    // × 166,386 = 83,19, shown as 83.
    QTest::newRow("coma tras suma") << 14 << QString() << "1 2 + , 5" << "0,5" << "0,5" << "83";
    QTest::newRow("dígito tras suma") << 14 << QString() << "1 2 + 3 4" << "34" << "34" << "5.657";
    QTest::newRow("ceros tras suma") << 14 << QString() << "1 2 + 0 0" << "0" << "0" << "0";
    QTest::newRow("CE") << 14 << QString() << "1 2 CE" << "0" << "0" << "0";
    QTest::newRow("CE y sigue") << 14 << QString() << "1 2 CE 3" << "3" << "3" << "499";
    QTest::newRow("<- último dígito") << 14 << QString() << "1 2 3 <-" << "12" << "12" << "1.997";
    // The backspace removes the trailing comma from "1,", so the next 5 extends the integer to 15.
    QTest::newRow("<- la coma final") << 14 << QString() << "1 , <- 5" << "15" << "15" << "2.496";
    // Removing the only digit leaves an entry that is empty, not "0". A second "<-" on that empty
    // entry leaves it empty as well.
    QTest::newRow("<- el único dígito") << 14 << QString() << "5 <-" << "" << "" << "0";
    QTest::newRow("<- el único y 7") << 14 << QString() << "5 <- 7" << "7" << "7" << "1.165";
    QTest::newRow("<- sobre vacío") << 14 << QString() << "5 <- <-" << "" << "" << "0";
    // "<-" takes the result back as a number being typed.
    QTest::newRow("<- tras suma sigue el número") << 14 << QString() << "1 2 + <- 5" << "15" << "15" << "2.496";

    // The entry starts with 15 characters through PonerEntrada. The 6 fills the sixteenth place
    // and the 7 is refused.
    QTest::newRow("15 caracteres admiten uno más")
        << 14 << "123456789012345" << "6 7" << "1234567890123456" << "1234567890123456"
        << QString();
    QTest::newRow("16 caracteres no admiten más")
        << 14 << "1234567890123456" << "7" << "1234567890123456" << "1234567890123456"
        << QString();
    // Of the twenty keys, only the first 16 characters are kept: 7 digits, the comma and 8
    // decimals. 1234567,89012345 × 166,386 ≈ 205.414.812,9, shown as 205.414.813.
    QTest::newRow("la coma cuenta")
        << 14 << QString() << Digitos("1234567,890123456789") << "1234567,89012345" << "1234567,89012345"
        << "205.414.813";
    // The minus sign takes one of the 16 places. The 15-character start takes the 5 and refuses
    // the 6.
    QTest::newRow("el signo cuenta")
        << 14 << "-12345678901234" << "5 6" << "-123456789012345" << "-123456789012345"
        << QString();
    QTest::newRow("veinte dígitos") << 14 << QString() << Digitos("12345678901234567890") << "1234567890123456"
                                    << "1234567890123456" << QString();
    // With MaxDigitos 5, only 7 of the 9 digits are kept. 1234567 × 166,386 = 205.414.664,86,
    // which rounds to 205.414.665.
    QTest::newRow("límite 5") << 5 << QString() << Digitos("123456789") << "1234567" << "1234567"
                              << "205.414.665";
}

void TestEntrada::teclado()
{
    QFETCH(int, maxDigitos);
    QFETCH(QString, inicio);
    QFETCH(QString, teclas);
    QFETCH(QString, entrada);
    QFETCH(QString, pantalla);
    QFETCH(QString, pesetas);
    Banco b([&](Configuracion &c) { c.MaxDigitos = maxDigitos; });
    // The test uses isNull, not isEmpty: only a null inicio skips the setup. An empty string would
    // still be passed to PonerEntrada.
    if (!inicio.isNull()) {
        b.w->Maq.Calculo.PonerEntrada(inicio);
    }
    Pulsar(b, teclas);
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, entrada);
    QCOMPARE(b.Pantalla(), pantalla);
    // The peseta label is compared only in rows whose amount is small enough to check.
    if (!pesetas.isNull())
        QCOMPARE(b.Control<QLabel>("LPtas")->text(), pesetas);
}

// After "1 2 +" a new entry is pending. Pressing 7 replaces it with "7" only in calculator mode;
// the other modes keep "12". Fechas and tiempo clear the pending flag, while varios and
// configuración leave it set.
void TestEntrada::digitoSegunModo_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<bool>("nuevaDespues");
    QTest::newRow("calculadora") << 0 << "7" << false;
    QTest::newRow("fechas") << 1 << "12" << false;
    QTest::newRow("tiempo") << 2 << "12" << false;
    QTest::newRow("varios") << 3 << "12" << true;
    QTest::newRow("configuración") << 4 << "12" << true;
}

void TestEntrada::digitoSegunModo()
{
    QFETCH(int, modo);
    QFETCH(QString, entrada);
    QFETCH(bool, nuevaDespues);
    Banco b;
    Pulsar(b, QStringLiteral("1 2 +"));
    QVERIFY(b.w->Maq.Calculo.Valores().nuevaEntrada);
    // The mode changes between the sum and the digit, so the digit handler sees the pending new
    // entry under the row's mode.
    b.PonerModo(ModoDeNumero(modo));
    // The digit handler is called directly with B7 as the button it acts for. This reaches modes
    // whose keypad might not be clickable.
    b.w->B1Click(b.Control<QToolButton>("B7"));
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, entrada);
    QCOMPARE(b.w->Maq.Calculo.Valores().nuevaEntrada, nuevaDespues);
    // Bkk is checked after the click: the keypad does not leave the pressed key checked.
    QVERIFY(b.Control<QToolButton>("Bkk")->isChecked());
}

// Every calculator key is clicked in mode 0. Only the digit 4, the comma and the two erase keys
// are clicked in the dates and time modes.
void TestEntrada::tecladoSeSuelta_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("boton");
    const QStringList calculadora{QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("B2"),
                                  QStringLiteral("B3"), QStringLiteral("B4"), QStringLiteral("B5"),
                                  QStringLiteral("B6"), QStringLiteral("B7"), QStringLiteral("B8"),
                                  QStringLiteral("B9"), QStringLiteral("BCOMA"), QStringLiteral("BBorrarUltimo"),
                                  QStringLiteral("BBorrarUno"), QStringLiteral("BMAS"), QStringLiteral("BMENOS"),
                                  QStringLiteral("BPOR"), QStringLiteral("BDIV"), QStringLiteral("BIGUAL"),
                                  QStringLiteral("BPORCENT"), QStringLiteral("BTOTAL"), QStringLiteral("BSS"),
                                  QStringLiteral("BCNT"), QStringLiteral("BSIGNO"), QStringLiteral("BBorrarTodo")};
    for (const QString &n : calculadora)
        QTest::addRow("calc %s", qPrintable(n)) << 0 << n;
    for (const QString &n : {QStringLiteral("B4"), QStringLiteral("BCOMA"), QStringLiteral("BBorrarUltimo"),
                             QStringLiteral("BBorrarUno")}) {
        QTest::addRow("fechas %s", qPrintable(n)) << 1 << n;
        QTest::addRow("tiempo %s", qPrintable(n)) << 2 << n;
    }
}

void TestEntrada::tecladoSeSuelta()
{
    QFETCH(int, modo);
    QFETCH(QString, boton);
    Banco b;
    b.PonerModo(ModoDeNumero(modo));
    // The key must exist and be enabled in the row's mode, otherwise the click would prove
    // nothing.
    QToolButton *t = Boton(b, boton);
    QVERIFY(t);
    QVERIFY(t->isEnabled());
    b.ui.respuestas.enqueue(false); // "C" asks before clearing everything
    QTest::mouseClick(t, Qt::LeftButton);
    QVERIFY(b.Control<QToolButton>("Bkk")->isChecked());
    QVERIFY(!t->isChecked());
    // Bkk must belong to a button group, and that group must report Bkk as its checked button. The
    // clicked key itself must not stay checked.
    QToolButton *suelta = b.Control<QToolButton>(QStringLiteral("Bkk"));
    QVERIFY(suelta->group());
    QCOMPARE(suelta->group()->checkedButton(), suelta);
}

// Only one leading zero is removed, so "007" shows "07". LPtas groups the thousands with dots,
// while EditPtas shows the bare number. For example, 6,01 × 166,386 = 999,98 is shown as 1.000 and
// 1000.
void TestEntrada::verPantalla_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("pesetas");
    QTest::addColumn<QString>("editPtas");
    QTest::newRow("un cero delante") << "05" << "5" << "832" << "832";
    QTest::newRow("solo se quita un cero") << "007" << "07" << "1.165" << "1165";
    QTest::newRow("cero coma") << "0,5" << "0,5" << "83" << "83";
    QTest::newRow("negativo sin cero que quitar") << "-0,5" << "-0,5" << "-83" << "-83";
    QTest::newRow("12,5") << "12,5" << "12,5" << "2.080" << "2080";
    QTest::newRow("coma sola") << "," << "0," << "0" << "0";
    QTest::newRow("cero") << "0" << "0" << "0" << "0";
    QTest::newRow("vacío") << "" << "" << "0" << "0";
    QTest::newRow("redondeo de pesetas") << "6,01" << "6,01" << "1.000" << "1000";
    QTest::newRow("millón") << "1000000" << "1000000" << "166.386.000" << "166386000";
}

void TestEntrada::verPantalla()
{
    QFETCH(QString, texto);
    QFETCH(QString, mostrado);
    QFETCH(QString, pesetas);
    QFETCH(QString, editPtas);
    Banco b;
    b.w->Maq.Calculo.PonerEntrada(texto);
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, mostrado); // the entry is normalised too
    QCOMPARE(b.Pantalla(), mostrado);
    QCOMPARE(b.Control<QLabel>("LPtas")->text(), pesetas);
    QCOMPARE(b.Control<QLineEdit>("EditPtas")->text(), editPtas);
}

// The slider runs from 0 to MaxDecimales. Its top position means floating: the mask is empty, and
// FL jumps straight there. Every other position n gives "#,##0." followed by n zeros, and position
// 0 drops the point. "+" stops at the top and "-" stops at 0.
void TestEntrada::decimales_data()
{
    QTest::addColumn<int>("maxDecimales");
    QTest::addColumn<int>("numDecimales");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QString>("mascara");
    QTest::newRow("al abrir") << 8 << 2 << "" << 2 << "#,##0.00";
    QTest::newRow("al abrir sin decimales") << 8 << 0 << "" << 0 << "#,##0";
    QTest::newRow("menos") << 8 << 2 << "-" << 1 << "#,##0.0";
    QTest::newRow("más") << 8 << 2 << "+" << 3 << "#,##0.000";
    QTest::newRow("menos en cero") << 8 << 0 << "-" << 0 << "#,##0";
    QTest::newRow("más hasta flotante") << 8 << 7 << "+" << 8 << "";
    QTest::newRow("más en flotante") << 8 << 8 << "+" << 8 << "";
    QTest::newRow("menos desde flotante") << 8 << 8 << "-" << 7 << "#,##0.0000000";
    QTest::newRow("FL") << 8 << 2 << "FL" << 8 << "";
    QTest::newRow("FL ya flotante") << 8 << 8 << "FL" << 8 << "";
    QTest::newRow("barra a 5") << 8 << 2 << "5" << 5 << "#,##0.00000";
    QTest::newRow("máximo 4, FL") << 4 << 2 << "FL" << 4 << "";
    QTest::newRow("máximo 4, más") << 4 << 3 << "+" << 4 << "";
    QTest::newRow("máximo 4, barra a 3") << 4 << 2 << "3" << 3 << "#,##0.000";
}

void TestEntrada::decimales()
{
    QFETCH(int, maxDecimales);
    QFETCH(int, numDecimales);
    QFETCH(QString, accion);
    QFETCH(int, posicion);
    QFETCH(QString, mascara);
    Banco b([&](Configuracion &c) {
        c.MaxDecimales = maxDecimales;
        c.NumDecimales = numDecimales;
    });
    // A number with four decimals is typed first, so the test can show that changing the decimals
    // does not rewrite it.
    Pulsar(b, QStringLiteral("1 , 2 3 4 5"));
    if (accion == QLatin1String("+"))
        QTest::mouseClick(b.Control<QToolButton>("BMASDEC"), Qt::LeftButton);
    else if (accion == QLatin1String("-"))
        QTest::mouseClick(b.Control<QToolButton>("BMENOSDEC"), Qt::LeftButton);
    else if (accion == QLatin1String("FL"))
        QTest::mouseClick(b.Control<EtiquetaPulsable>("FL"), Qt::LeftButton);
    else if (!accion.isEmpty())
        b.Control<QSlider>("TDecimales")->setValue(accion.toInt());

    QCOMPARE(b.Control<QSlider>("TDecimales")->value(), posicion);
    QCOMPARE(b.w->Maq.Calculo.Valores().mascara, mascara);
    // An empty mask and Flotante() must agree in every row.
    QCOMPARE(b.w->Maq.Calculo.Valores().mascara.isEmpty(), b.w->Flotante());
    // The mask is for the tape and the sum; what is typed stays as typed.
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("1,2345"));
    QCOMPARE(b.Pantalla(), QStringLiteral("1,2345"));
    // Whichever control was used, the focus goes back to the display E.
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
}

// With FijaDec on, digits fill from the right with n decimals. For example, 1234 with 2 decimals
// shows 12,34, and 5 shows 0,05. The comma key is ignored, so "5 , 3" is 53, shown as 0,53.
// Trailing zeros are dropped on screen, so 1230 shows 12,3.
void TestEntrada::decimalesFijos_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<double>("valor");
    QTest::newRow("1234 con 2") << 2 << "1 2 3 4" << "12,34" << 12.34;
    QTest::newRow("5 con 2") << 2 << "5" << "0,05" << 0.05;
    QTest::newRow("la coma se rechaza") << 2 << "5 , 3" << "0,53" << 0.53;
    QTest::newRow("ceros finales desaparecen") << 2 << "1 2 3 0" << "12,3" << 12.3;
    QTest::newRow("sin decimales") << 0 << "1 2" << "12" << 12.0;
    QTest::newRow("1234 con 3") << 3 << "1 2 3 4" << "1,234" << 1.234;
    // The backspace drops the 4, leaving 123. At the same scale of 2 this shows 1,23.
    QTest::newRow("borrar una cifra conserva la escala") << 2 << "1 2 3 4 <-" << "1,23" << 1.23;
}

void TestEntrada::decimalesFijos()
{
    QFETCH(int, n);
    QFETCH(QString, teclas);
    QFETCH(QString, pantalla);
    QFETCH(double, valor);
    Banco b([&](Configuracion &c) {
        c.FijaDec = true;
        c.NumDecimales = n;
    });
    Pulsar(b, teclas);
    // The entry holds only digits; the decimal comma exists only on the display.
    QVERIFY(!b.w->Maq.Calculo.Valores().entrada.contains(QLatin1Char(',')));
    QCOMPARE(b.Pantalla(), pantalla);
    QCOMPARE(b.w->ValorPantalla(), valor);
}

// Starts at the default scale, under which 1234 shows 12,34. One more decimal shows the same
// digits as 1,234. Turning FijaDec off shows 1234 as typed, and turning it on again brings back
// scale 3. Three "-" presses then reach scale 0.
void TestEntrada::decimalesFijosCambianDeEscala()
{
    Banco b;
    b.Control<QCheckBox>("FijaDec")->click();
    QVERIFY(b.Control<QCheckBox>("FijaDec")->isChecked());
    Pulsar(b, QStringLiteral("1 2 3 4"));
    QCOMPARE(b.Pantalla(), QStringLiteral("12,34"));
    QTest::mouseClick(b.Control<QToolButton>("BMASDEC"), Qt::LeftButton);
    QCOMPARE(b.Pantalla(), QStringLiteral("1,234"));
    b.Control<QCheckBox>("FijaDec")->click();
    QCOMPARE(b.Pantalla(), QStringLiteral("1234"));
    QCOMPARE(b.w->ValorPantalla(), 1234.0);
    b.Control<QCheckBox>("FijaDec")->click();
    QCOMPARE(b.Pantalla(), QStringLiteral("1,234"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(b.Control<QToolButton>("BMENOSDEC"), Qt::LeftButton);
    QCOMPARE(b.Pantalla(), QStringLiteral("1234"));
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("1234"));
}

// Each row starts from a different rounding than the radio button sets, so the comparison proves
// the click changed it.
void TestEntrada::redondeo_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("modo");
    QTest::newRow("truncar") << "RB0" << "5" << "0";
    QTest::newRow("alejar de cero") << "RB9" << "5" << "9";
    QTest::newRow("mitad") << "RB5" << "0" << "5";
}

void TestEntrada::redondeo()
{
    QFETCH(QString, radio);
    QFETCH(QString, antes);
    QFETCH(QString, modo);
    Banco b([&](Configuracion &c) { c.MRedondeo = antes; });
    QCOMPARE(b.w->Maq.Calculo.Ajustes().redondeo, antes);
    // Focus is moved to the tape first, so that the final check shows the radio click sends focus
    // back to E.
    b.Control<QListView>("Papel")->setFocus();
    auto *rb = b.Control<QRadioButton>(radio);
    rb->click();
    QVERIFY(rb->isChecked());
    QCOMPARE(b.w->Maq.Calculo.Ajustes().redondeo, modo);
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
}

void TestEntrada::redondeoDesdeAjustes_data()
{
    QTest::addColumn<QString>("ajuste");
    QTest::addColumn<QString>("radio");
    QTest::newRow("0") << "0" << "RB0";
    QTest::newRow("5") << "5" << "RB5";
    QTest::newRow("9") << "9" << "RB9";
    // An unknown value "7" is kept in the settings as it is, but the window selects RB5 for it.
    QTest::newRow("desconocido") << "7" << "RB5";
}

void TestEntrada::redondeoDesdeAjustes()
{
    QFETCH(QString, ajuste);
    QFETCH(QString, radio);
    Banco b([&](Configuracion &c) { c.MRedondeo = ajuste; });
    QCOMPARE(b.w->Maq.Calculo.Ajustes().redondeo, ajuste);
    auto *rb = b.Control<QRadioButton>(radio);
    QVERIFY(rb->isChecked());
}

// Turning pesetas on shows and enables EditPtas, focuses it, and gives it the window's Base
// colour, while LPtas is hidden. Multiplying, dividing, equals, percent and sign are disabled;
// plus, minus, total and SS stay enabled.
void TestEntrada::pesetasActivar()
{
    Banco b;
    b.Control<QCheckBox>("CKPtas")->click();
    QVERIFY(b.Control<QLineEdit>("EditPtas")->isVisible());
    QVERIFY(b.Control<QLineEdit>("EditPtas")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("EditPtas"));
    QCOMPARE(b.Control<QLineEdit>("EditPtas")->palette().color(QPalette::Base), b.w->palette().color(QPalette::Base));
    QVERIFY(!b.Control<QLabel>("LPtas")->isVisible());
    for (QToolButton *t : {b.Control<QToolButton>("BPOR"), b.Control<QToolButton>("BDIV"), b.Control<QToolButton>("BIGUAL"), b.Control<QToolButton>("BPORCENT"), b.Control<QToolButton>("BSIGNO")})
        QVERIFY2(!t->isEnabled(), qPrintable(t->objectName()));
    for (QToolButton *t : {b.Control<QToolButton>("BMAS"), b.Control<QToolButton>("BMENOS"), b.Control<QToolButton>("BTOTAL"), b.Control<QToolButton>("BSS")})
        QVERIFY2(t->isEnabled(), qPrintable(t->objectName()));
}

// What is typed goes into EditPtas, and the display shows it in euros at NumDecimales. For
// example, 1000 / 166,386 = 6,0101, shown as 6,01, or as 6 with no decimals. With 8 decimals the
// display floats and shows all the digits.
void TestEntrada::pesetasTeclear_data()
{
    QTest::addColumn<int>("numDecimales");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("editPtas");
    QTest::addColumn<QString>("pantalla"); // null: not checked
    QTest::newRow("1000 pesetas") << 2 << "1000" << "1000" << "6,01";
    QTest::newRow("sin decimales") << 0 << "1000" << "1000" << "6";
    QTest::newRow("con puntos de millar") << 2 << "1000000" << "1000000" << "6.010,12";
    QTest::newRow("flotante") << 8 << "1000" << "1000" << "6,01012104383782";
    // The letter is dropped, the first point becomes a comma, and the second point is refused.
    // This gives 12,53, and 12,53 / 166,386 = 0,0753, shown as 0,08.
    QTest::newRow("punto es coma, letras fuera") << 2 << "1q2.5.3" << "12,53" << "0,08";
    QTest::newRow("segunda coma rechazada") << 2 << "166,,386" << "166,386" << "1,00";
    // The refused 13th digit still reaches the keypad, as every typed digit
    // does, so only the field is checked.
    QTest::newRow("doce caracteres a lo sumo") << 2 << "1234567890123" << "123456789012" << QString();
}

void TestEntrada::pesetasTeclear()
{
    QFETCH(int, numDecimales);
    QFETCH(QString, teclas);
    QFETCH(QString, editPtas);
    QFETCH(QString, pantalla);
    Banco b([&](Configuracion &c) { c.NumDecimales = numDecimales; });
    b.Control<QCheckBox>("CKPtas")->click();
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("EditPtas"));
    // The field already shows the current amount in pesetas, so it is cleared first to keep the
    // typed digits from being appended to it.
    b.Control<QLineEdit>("EditPtas")->clear();
    b.Teclear(teclas);
    QCOMPARE(b.Control<QLineEdit>("EditPtas")->text(), editPtas);
    if (pantalla.isNull())
        return;
    QCOMPARE(b.Pantalla(), pantalla);
    // The converted euro amount is also the calculator's entry, not just what the display shows.
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, pantalla);
}

void TestEntrada::pesetasDesactivar()
{
    Banco b;
    b.Control<QCheckBox>("CKPtas")->click();
    b.Control<QLineEdit>("EditPtas")->clear();
    b.Teclear(QStringLiteral("1000"));
    QCOMPARE(b.Pantalla(), QStringLiteral("6,01"));
    b.Control<QCheckBox>("CKPtas")->click();

    QVERIFY(!b.Control<QCheckBox>("CKPtas")->isChecked());
    QVERIFY(!b.Control<QLineEdit>("EditPtas")->isVisible());
    // When pesetas are off, the field takes the Light colour instead of Base.
    QCOMPARE(b.Control<QLineEdit>("EditPtas")->palette().color(QPalette::Base), b.w->palette().color(QPalette::Light));
    QVERIFY(b.Control<QLabel>("LPtas")->isVisible());
    // Back from the euro amount: 6,01 euros are 999,98 pesetas.
    QCOMPARE(b.Control<QLabel>("LPtas")->text(), QStringLiteral("1.000"));
    // Both the label and the field read 1000, while the entry stays the euro amount 6,01.
    QCOMPARE(b.Control<QLineEdit>("EditPtas")->text(), QStringLiteral("1000"));
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("6,01"));
    for (QToolButton *t : {b.Control<QToolButton>("BPOR"), b.Control<QToolButton>("BDIV"), b.Control<QToolButton>("BIGUAL"), b.Control<QToolButton>("BPORCENT"), b.Control<QToolButton>("BSIGNO")})
        QVERIFY2(t->isEnabled(), qPrintable(t->objectName()));
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
}

void TestEntrada::pesetasSeApaganAlVolverACalculadora()
{
    Banco b;
    b.Control<QCheckBox>("CKPtas")->click();
    b.Control<QLineEdit>("EditPtas")->clear();
    b.Teclear(QStringLiteral("1000"));
    // The mode labels are clicked as the user would. Leaving calculator mode and coming back turns
    // the pesetas entry off, with the same result as unchecking CKPtas.
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo1"), Qt::LeftButton);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo0"), Qt::LeftButton);
    QVERIFY(!b.Control<QCheckBox>("CKPtas")->isChecked());
    QVERIFY(!b.Control<QLineEdit>("EditPtas")->isVisible());
    QVERIFY(b.Control<QLabel>("LPtas")->isVisible());
    QCOMPARE(b.Control<QLabel>("LPtas")->text(), QStringLiteral("1.000"));
    for (QToolButton *t : {b.Control<QToolButton>("BPOR"), b.Control<QToolButton>("BDIV"), b.Control<QToolButton>("BIGUAL"), b.Control<QToolButton>("BPORCENT"), b.Control<QToolButton>("BSIGNO")})
        QVERIFY2(t->isEnabled(), qPrintable(t->objectName()));
    QCOMPARE(b.Pantalla(), QStringLiteral("6,01"));
}

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestEntrada)
#include "test_entrada.moc"
