// Working the window from the keyboard alone.

#include "Banco.h"
#include "LineasTira.h"

namespace {
// Builds an expected tape line from an amount and its mark through Tira::LineaValor, so the
// expectations follow the tape's own formatting rather than hard-coded padding.
QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }
} // namespace

class TestTeclado : public QObject {
    Q_OBJECT
private slots:
    void caracteres_data();
    void caracteres();
    void introAntesDeOperarNoHaceNada();
    void letraTrasOperacionReiniciaSinRedibujar();
    void suprimir();
    void flechasConModificadores_data();
    void flechasConModificadores();
    void teclaDobleCero();
    void teclasDeFuncionEligenMemoria_data();
    void teclasDeFuncionEligenMemoria();
    void escapePideConfirmacion();
    void retrocesoEnPesetasVaciaElCampo();
    void pesetasSoloAdmitenCifras();
    void cierraConTeclas_data();
    void cierraConTeclas();
    void tabuladorSigueMoviendoElFoco();
};

// Each row types a string of characters into the calculator and gives the tape lines and the
// display expected afterwards; an empty list means nothing was printed.
void TestTeclado::caracteres_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("pantalla");

    const QString raya = Tira::LineaRaya();
    const QString tilde = Tira::LineaTilde();
    // Enter after a sum acts as total and drops the pending 3: the tape totals 12 with a count of
    // 1 and the display keeps 12.
    QTest::newRow("intro tras suma es total sin el 3")
        << "12+3\r" << QStringList{V("12,00", '+'), raya, V("12,00", 'T'), "CNT: 1", tilde} << "12";
    QTest::newRow("intro tras multiplicar es igual")
        << "12x3\r" << QStringList{" ", V("12,00", 'X'), V("3,00", '='), V("36,00", 'R'), " "} << "36";
    QTest::newRow("intro tras dividir es igual")
        << "12/3\r" << QStringList{" ", V("12,00", '/'), V("3,00", '='), V("4,00", 'R'), " "} << "4";
    // Both cases of e are ignored, so "1eE2" leaves the digits 1 and 2 on the display as 12.
    QTest::newRow("e minuscula y mayuscula no hacen nada") << "1eE2" << QStringList{} << "12";
    QTest::newRow("asterisco multiplica") << "2*3=" << QStringList{" ", V("2,00", 'X'), V("3,00", '='), V("6,00", 'R'), " "} << "6";
    QTest::newRow("equis multiplica") << "2x3=" << QStringList{" ", V("2,00", 'X'), V("3,00", '='), V("6,00", 'R'), " "} << "6";
    QTest::newRow("punto es la coma") << "1.5+" << QStringList{V("1,50", '+')} << "1,5";
    QTest::newRow("ce con C borra la ultima cifra") << "123c+" << QStringList{V("12,00", '+')} << "12";
    QTest::newRow("retroceso borra la ultima cifra") << "123\b+" << QStringList{V("12,00", '+')} << "12";
    QTest::newRow("n imprime la cuenta") << "4+n" << QStringList{V("4,00", '+'), "CNT: 1"} << "4";
    QTest::newRow("s es subtotal") << "4+s" << QStringList{V("4,00", '+'), raya, "CNT: 1", V("4,00", 'S'), raya} << "4";
    QTest::newRow("ampersand cambia el signo") << "4&" << QStringList{} << "-4";
    // 50x10% gives 5 on its own lines, but the product never entered the running sum, so the
    // following total prints 0,00 with a count of 0.
    QTest::newRow("porcentaje y total por letra")
        << "50x10%t" << QStringList{" ", V("50,00", 'X'), V("10,00", '%'), V("5,00", '='), " ", raya, V("0,00", 'T'), "CNT: 0", tilde}
        << "0";
    QTest::newRow("menos") << "9-" << QStringList{V("9,00", '-')} << "9";
}

// Besides the tape and display, the edit field E must stay empty: the typed characters are taken
// as calculator keys and are not inserted as text.
void TestTeclado::caracteres()
{
    QFETCH(QString, teclas);
    QFETCH(QStringList, tira);
    QFETCH(QString, pantalla);
    Banco b;
    b.Teclear(teclas);
    QCOMPARE(b.Tira(), tira);
    QCOMPARE(b.Pantalla(), pantalla);
    QVERIFY(b.Control<QLineEdit>("E")->text().isEmpty());
}

void TestTeclado::introAntesDeOperarNoHaceNada()
{
    Banco b;
    b.Teclear("7\r");
    QCOMPARE(b.Tira(), QStringList{});
    QCOMPARE(b.Pantalla(), QStringLiteral("7"));
}

// A letter with no meaning after an operation resets the entry to "0" without repainting, so the
// display still shows 12 and no new entry is pending; a following "+" adds 0,00 and leaves the sum
// at 12.
void TestTeclado::letraTrasOperacionReiniciaSinRedibujar()
{
    Banco b;
    b.Teclear("12+z");
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("0"));
    QCOMPARE(b.Pantalla(), QStringLiteral("12"));
    QVERIFY(!b.w->Maq.Calculo.Valores().nuevaEntrada);
    b.Teclear("+");
    QCOMPARE(b.Tira().last(), V("0,00", '+'));
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 12.0);
}

// Delete is checked on press and release separately: on press the display goes to 0 and
// BBorrarUltimo is shown pressed, and on release Bkk becomes the checked button.
void TestTeclado::suprimir()
{
    Banco b;
    b.Teclear("123");
    QTest::keyPress(b.Control<QLineEdit>("E"), Qt::Key_Delete);
    QCOMPARE(b.Pantalla(), QStringLiteral("0"));
    QVERIFY(b.Control<QToolButton>("BBorrarUltimo")->isChecked());
    QTest::keyRelease(b.Control<QLineEdit>("E"), Qt::Key_Delete);
    QVERIFY(b.Control<QToolButton>("Bkk")->isChecked());

    // In the digits page the field with the focus is emptied instead.
    b.Teclear("45");
    // In Varios, Delete only empties EditPor; the calculator's entry of 45 typed before is left as
    // it was.
    b.PonerModo(Modo::Varios);
    auto *por = b.Control<QLineEdit>(QStringLiteral("EditPor"));
    por->setText(QStringLiteral("21"));
    por->setFocus();
    QTRY_VERIFY(por->hasFocus());
    QTest::keyClick(por, Qt::Key_Delete);
    QVERIFY(por->text().isEmpty());
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("45"));
}

// Each row sets a starting mode, an arrow key with one modifier, and the mode, decimals and memory
// expected afterwards. Ctrl changes mode and stops at both ends, Alt moves the decimals from 2 to
// 3 or 1, and Shift moves the memory. Fechas starts on memory 6, so Shift+Right there gives 7.
void TestTeclado::flechasConModificadores_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificador");
    QTest::addColumn<int>("modoFinal");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<int>("memoria");

    QTest::newRow("ctrl derecha pasa a fechas") << 0 << int(Qt::Key_Right) << int(Qt::ControlModifier) << 1 << 2 << 6;
    QTest::newRow("ctrl izquierda en calculadora se queda") << 0 << int(Qt::Key_Left) << int(Qt::ControlModifier) << 0 << 2 << 1;
    QTest::newRow("ctrl derecha en configuracion se queda") << 4 << int(Qt::Key_Right) << int(Qt::ControlModifier) << 4 << 2 << 6;
    QTest::newRow("alt derecha un decimal mas") << 0 << int(Qt::Key_Right) << int(Qt::AltModifier) << 0 << 3 << 1;
    QTest::newRow("alt abajo un decimal menos") << 0 << int(Qt::Key_Down) << int(Qt::AltModifier) << 0 << 1 << 1;
    QTest::newRow("mayusculas derecha siguiente memoria") << 0 << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 0 << 2 << 2;
    QTest::newRow("mayusculas izquierda en la primera se queda") << 0 << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 0 << 2 << 1;
    QTest::newRow("mayusculas derecha en fechas") << 1 << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 1 << 2 << 7;
}

void TestTeclado::flechasConModificadores()
{
    QFETCH(int, modo);
    QFETCH(int, tecla);
    QFETCH(int, modificador);
    QFETCH(int, modoFinal);
    QFETCH(int, decimales);
    QFETCH(int, memoria);
    Banco b;
    b.PonerModo(ModoDeNumero(modo));
    b.Control<QLineEdit>("E")->setFocus();
    b.Tecla(Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
    QCOMPARE(Numero(b.w->ModoActual()), modoFinal);
    QCOMPARE(b.Control<QSlider>("TDecimales")->value(), decimales);
    // The memory slider is compared only when the final mode is 0 or 1, the two modes whose rows
    // give a memory.
    if (modoFinal <= 1)
        QCOMPARE(b.Control<QSlider>("TMemorias")->value(), memoria);
}

// Right appends "00" to the entry. Shift+Right both selects the next memory and appends the zeros.
void TestTeclado::teclaDobleCero()
{
    Banco b;
    b.Teclear("12");
    b.Tecla(Qt::Key_Right);
    QCOMPARE(b.Pantalla(), QStringLiteral("1200"));
    // Shift+Right both moves the memory and appends "00".
    b.Tecla(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(b.Pantalla(), QStringLiteral("120000"));
    QCOMPARE(b.Control<QSlider>("TMemorias")->value(), 2);
    // Not consulted after an operation: the zeros extend the shown result.
    b.Teclear("+");
    b.Tecla(Qt::Key_Right);
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("12000000"));
    // Refused once the text reaches the digit limit.
    b.w->Maq.Calculo.PonerEntrada(QString(14, QLatin1Char('9')));
    b.Tecla(Qt::Key_Right);
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada.length(), 14);
    b.w->Maq.Calculo.PonerEntrada(QString(13, QLatin1Char('9')));
    b.Tecla(Qt::Key_Right);
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada.length(), 15);
}

// F6 selects memory 1 in the calculator and F8 selects memory 8 in Fechas.
void TestTeclado::teclasDeFuncionEligenMemoria_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("memoria");
    QTest::newRow("F6 en calculadora") << 0 << int(Qt::Key_F6) << 1;
    QTest::newRow("F8 en fechas") << 1 << int(Qt::Key_F8) << 8;
}

void TestTeclado::teclasDeFuncionEligenMemoria()
{
    QFETCH(int, modo);
    QFETCH(int, tecla);
    QFETCH(int, memoria);
    Banco b;
    b.PonerModo(ModoDeNumero(modo));
    b.Control<QLineEdit>("E")->setFocus();
    b.Tecla(Qt::Key(tecla));
    QCOMPARE(b.Control<QSlider>("TMemorias")->value(), memoria);
}

void TestTeclado::escapePideConfirmacion()
{
    Banco b;
    b.Teclear("5+");
    // The answer must be queued before Escape, because the confirmation is read from
    // ui.respuestas. A yes clears everything, and the tape shows 0,00 C followed by a blank line.
    b.ui.respuestas.enqueue(true);
    b.Teclear(QString(QChar(27)));
    QCOMPARE(b.ui.Textos(), QStringList{"Quiere borrarlo todo?"});
    QCOMPARE(b.Tira(), (QStringList{V("0,00", 'C'), " "}));
}

// Checking CKPtas moves the focus to EditPtas. 1000 pesetas appear on the display as 6,01 euros,
// and a single Backspace empties the whole field and the LPtas label, not just the last digit.
void TestTeclado::retrocesoEnPesetasVaciaElCampo()
{
    Banco b;
    QLineEdit *ptas = b.Control<QLineEdit>("EditPtas");
    b.Control<QCheckBox>("CKPtas")->click();
    QTRY_VERIFY(ptas->hasFocus());
    QTest::keyClicks(ptas, "1000");
    QCOMPARE(ptas->text(), QStringLiteral("1000"));
    QCOMPARE(b.Pantalla(), QStringLiteral("6,01"));
    QTest::keyClick(ptas, Qt::Key_Backspace);
    QVERIFY(ptas->text().isEmpty());
    QVERIFY(b.Control<QLabel>("LPtas")->text().isEmpty());
    // Delete empties the box too.
    QTest::keyClicks(ptas, "2000");
    QTest::keyClick(ptas, Qt::Key_Delete);
    QVERIFY(ptas->text().isEmpty());
}

// The field keeps only digits and one decimal separator: the letter is dropped, the first '.'
// becomes a comma, and the second '.' is ignored, so "1a2.5.3" reads 12,53.
void TestTeclado::pesetasSoloAdmitenCifras()
{
    Banco b;
    QLineEdit *ptas = b.Control<QLineEdit>("EditPtas");
    b.Control<QCheckBox>("CKPtas")->click();
    QTRY_VERIFY(ptas->hasFocus());
    QTest::keyClicks(ptas, "1a2.5.3");
    QCOMPARE(ptas->text(), QStringLiteral("12,53"));
    // "+" is still the calculator's: the amount in euros is added.
    QTest::keyClick(ptas, '+');
    QCOMPARE(b.Tira(), QStringList{V("0,08", '+')});
}

void TestTeclado::cierraConTeclas_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificador");
    QTest::newRow("F12") << int(Qt::Key_F12) << int(Qt::NoModifier);
    QTest::newRow("alt F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
}

// F12 with no modifier and Alt+F4 both close the window, which is checked by it no longer being
// visible.
void TestTeclado::cierraConTeclas()
{
    QFETCH(int, tecla);
    QFETCH(int, modificador);
    Banco b;
    b.Tecla(Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
    QVERIFY(!b.w->isVisible());
}

// In Varios, Tab still leaves EditNumero rather than being taken as a calculator key.
void TestTeclado::tabuladorSigueMoviendoElFoco()
{
    Banco b;
    b.PonerModo(Modo::Varios);
    auto *numero = b.Control<QLineEdit>(QStringLiteral("EditNumero"));
    numero->setFocus();
    QTRY_VERIFY(numero->hasFocus());
    QTest::keyClick(numero, Qt::Key_Tab);
    QVERIFY(!numero->hasFocus());
}

QTEST_MAIN(TestTeclado)
#include "test_teclado.moc"
