// The calculator's operations as a clerk types them, read back from the tape.

#include "Banco.h"
#include "LineasTira.h"

#include <QTimer>

namespace {

// Builds the tape line for a value and its marker through Tira::LineaValor. For example, V("5,00",
// '+') gives the line for 5 added.
QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

// Settings for each row: acumular goes into PorcenAcum and fijaDec into FijaDec before the window
// is built.
struct Opciones {
    bool acumular = false;
    bool fijaDec = false;
};

} // namespace

// This lets Opciones be stored in a QVariant, which QTest::addColumn<Opciones> and QFETCH need.
// The macro sits at global scope.
Q_DECLARE_METATYPE(Opciones)

class TestOperaciones : public QObject {
    Q_OBJECT
private slots:
    void secuencias_data();
    void secuencias();
    void divisionPorCeroYLuegoDivisor();
    void desbordamientoNoLlegaAPantalla();
    void totalConDecimalesFijos();
    void porcentajeConDecimalesFijosSeSuma();
    void limpiarTiraConservaLaSuma();
    void borrarTodo_data();
    void borrarTodo();
    void avisosDeTamano();
    void teclaDuranteUnaLineaEspera();
    void cuentaYTotalQuedanALaVista();
    void laUltimaLineaQuedaALaVista();
};

// In the keys string, ',' is the decimal comma, 'x' multiplies, '&' changes sign, and T, S and N
// are total, subtotal and count. Each row lists the tape lines, the display text, and the adding
// register's sum and addend count afterwards.
void TestOperaciones::secuencias_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<Opciones>("opciones");
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<double>("suma");
    QTest::addColumn<int>("sumandos");

    const QString raya = Tira::LineaRaya();
    const QString tilde = Tira::LineaTilde();
    const Opciones normal;
    Opciones acumular;
    acumular.acumular = true;

    // 5 added and 3 subtracted give a total of 2 between a rule and a tilde line, with a count of
    // 2. The total clears the register, so both sum and count end at 0. The display drops the
    // ",00" that the tape prints.
    QTest::newRow("suma, resta y total")
        << "5+3-T" << normal
        << QStringList{V("5,00", '+'), V("3,00", '-'), raya, V("2,00", 'T'), "CNT: 2", tilde} << "2" << 0.0 << 0;
    QTest::newRow("porcentaje sobre una base")
        << "100x21%" << normal << QStringList{" ", V("100,00", 'X'), V("21,00", '%'), V("21,00", '='), " "}
        << "21,00" << 0.0 << 0;
    // With acumular on, the 21 found is added to the base: 100 + 21 = 121, marked R.
    QTest::newRow("porcentaje acumulado a la base")
        << "100x21%" << acumular
        << QStringList{" ", V("100,00", 'X'), V("21,00", '%'), V("21,00", '='), V("121,00", 'R'), " "} << "121,00"
        << 0.0 << 0;
    QTest::newRow("porcentaje contenido en un bruto")
        << "121/21%" << normal << QStringList{" ", V("121,00", '/'), V("21,00", '%'), V("21,00", '='), " "}
        << "21,00" << 0.0 << 0;
    // With acumular on, dividing the gross by 1,21 gives the net: 121 / 1,21 = 100.
    QTest::newRow("neto de un bruto")
        << "121/21%" << acumular
        << QStringList{" ", V("121,00", '/'), V("21,00", '%'), V("21,00", '='), V("100,00", 'R'), " "} << "100,00"
        << 0.0 << 0;
    // The second "=" multiplies the last result by the constant factor: 3 × 4 = 12, then 12 × 4 =
    // 36.
    QTest::newRow("igual repetido multiplica por la constante")
        << "3x4==" << normal
        << QStringList{" ", V("3,00", 'X'), V("4,00", '='), V("12,00", 'R'), " ", V("12,00", '='), V("36,00", 'R'), " "}
        << "36" << 0.0 << 0;
    // "+" adds 100 and ends the multiplication chain, so the following % has nothing to apply to.
    // The 21 stays on the display.
    QTest::newRow("la suma borra la cadena y el porcentaje no hace nada")
        << "100+21%" << normal << QStringList{V("100,00", '+')} << "21" << 100.0 << 1;
    QTest::newRow("mas repetido suma dos veces") << "7++" << normal << QStringList{V("7,00", '+'), V("7,00", '+')}
                                                 << "7" << 14.0 << 2;
    QTest::newRow("subtotal sin sumandos no imprime") << "S" << normal << QStringList{} << "0" << 0.0 << 0;
    QTest::newRow("total sin sumandos") << "T" << normal << QStringList{raya, V("0,00", 'T'), "CNT: 0", tilde} << "0"
                                        << 0.0 << 0;
    // The subtotal prints 3,50 after the count and keeps the register: sum 3,5 with 2 addends. The
    // display still shows the last number typed.
    QTest::newRow("subtotal no cierra la suma")
        << "2,5+1+S" << normal
        << QStringList{V("2,50", '+'), V("1,00", '+'), raya, "CNT: 2", V("3,50", 'S'), raya} << "1" << 3.5 << 2;
    // The 30 typed before T is not added, so the total is 12 and the display shows 12.
    QTest::newRow("total no suma lo tecleado sin mas")
        << "12+30T" << normal << QStringList{V("12,00", '+'), raya, V("12,00", 'T'), "CNT: 1", tilde} << "12" << 0.0 << 0;
    // N prints the count without closing the sum, so the register keeps 3 and 2 addends.
    QTest::newRow("cuenta") << "1+2+N" << normal << QStringList{V("1,00", '+'), V("2,00", '+'), "CNT: 2"} << "2" << 3.0
                            << 2;
    QTest::newRow("cero por cinco solo imprime el factor")
        << "0x5=" << normal << QStringList{" ", V("0,00", 'X')} << "5" << 0.0 << 0;
    // After 4 is added, '&' negates the display and "+" adds -4, leaving the sum at 0 with 2
    // addends.
    QTest::newRow("cambio de signo tras una suma")
        << "4+&+" << normal << QStringList{V("4,00", '+'), V("-4,00", '+')} << "-4" << 0.0 << 2;
    // The addends keep their three decimals, while the total 2,235 is printed and shown as 2,24.
    QTest::newRow("redondeo del total a dos decimales")
        << "1,234+1,001+T" << normal
        << QStringList{V("1,234", '+'), V("1,001", '+'), raya, V("2,24", 'T'), "CNT: 2", tilde} << "2,24" << 0.0 << 0;
    QTest::newRow("division con resultado redondeado")
        << "10/3=" << normal << QStringList{" ", V("10,00", '/'), V("3,00", '='), V("3,33", 'R'), " "} << "3,33" << 0.0
        << 0;
    // The 16 digits the display takes come back as typed, on the tape, in
    // the total shown and in what the next operation reads from it.
    const QString largo = QStringLiteral("1.234.567.890.123.456,00");
    QTest::newRow("total de 16 cifras")
        << "1234567890123456+T" << normal << QStringList{V(largo, '+'), raya, V(largo, 'T'), "CNT: 1", tilde}
        << "1234567890123456" << 0.0 << 0;
    QTest::newRow("el total de 16 cifras se suma tal cual")
        << "1234567890123456+T+" << normal
        << QStringList{V(largo, '+'), raya, V(largo, 'T'), "CNT: 1", tilde, V(largo, '+')} << "1234567890123456"
        << 1234567890123456.0 << 1;
}

// Every row builds a fresh window with its own settings and types the whole sequence through
// Teclear.
void TestOperaciones::secuencias()
{
    QFETCH(QString, teclas);
    QFETCH(Opciones, opciones);
    QFETCH(QStringList, tira);
    QFETCH(QString, pantalla);
    QFETCH(double, suma);
    QFETCH(int, sumandos);

    Banco b([&](Configuracion &c) {
        c.PorcenAcum = opciones.acumular;
        c.FijaDec = opciones.fijaDec;
    });
    b.Teclear(teclas);
    QCOMPARE(b.Tira(), tira);
    QCOMPARE(b.Pantalla(), pantalla);
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, suma);
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, sumandos);
    QVERIFY(b.Control<QToolButton>("Bkk")->isChecked());
}

void TestOperaciones::divisionPorCeroYLuegoDivisor()
{
    Banco b;
    b.Teclear("10/0=");
    // Dividing by zero prints the error line but keeps 10 as the dividend.
    QCOMPARE(b.Tira(), (QStringList{" ", V("10,00", '/'), V("0,00", '='), Tira::LineaError()}));
    QCOMPARE(b.w->Maq.Calculo.Valores().dividendo, 10.0);
    // The zero typed after the operation shows, even though it is a lone zero.
    QCOMPARE(b.Pantalla(), QStringLiteral("0"));
    b.Teclear("4=");
    // Skipping the four lines of the failed division, 4 then divides the kept 10: 10 / 4 = 2,50.
    QCOMPARE(b.Tira().mid(4), (QStringList{V("4,00", '='), V("2,50", 'R'), " "}));
    QCOMPARE(b.Pantalla(), QStringLiteral("2,5"));
}

void TestOperaciones::desbordamientoNoLlegaAPantalla()
{
    Banco b;
    // The first "=" gives about 1e32, and each further "=" multiplies by the 16-digit constant
    // again. Near the nineteenth press the product passes the largest double, about 1.8e308, so 25
    // presses are sure to overflow.
    b.Teclear("9999999999999999x9999999999999999");
    for (int i = 0; i < 25; ++i)
        b.Teclear("=");
    const QStringList tira = b.Tira();
    QVERIFY(tira.contains(Tira::LineaError()));
    for (const QString &linea : tira) {
        QVERIFY2(!linea.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(linea));
        QVERIFY2(!linea.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(linea));
    }
    const QString antes = b.Pantalla();
    QVERIFY(!antes.contains(QLatin1String("inf"), Qt::CaseInsensitive));
    const double multiplicando = b.w->Maq.Calculo.Valores().multiplicando;
    const int lineas = tira.size();
    // Once the limit is reached, another "=" changes neither the display nor the multiplicand, and
    // adds exactly one error line.
    b.Teclear("=");
    QCOMPARE(b.Pantalla(), antes);
    QCOMPARE(b.w->Maq.Calculo.Valores().multiplicando, multiplicando);
    QCOMPARE(b.Tira().size(), lineas + 1);
    QCOMPARE(b.Tira().last(), Tira::LineaError());
    QVERIFY(std::isfinite(b.w->Maq.Calculo.Valores().multiplicando));

    // The adding register refuses an overflowing sum the same way.
    b.Teclear("+");
    const double suma = b.w->Maq.Calculo.Valores().suma;
    b.Teclear("+");
    QVERIFY(std::isfinite(b.w->Maq.Calculo.Valores().suma));
    // The error line is required only when adding twice the display value to the stored sum would
    // overflow. The register must stay finite in every case.
    if (!std::isfinite(suma + 2 * b.w->ValorPantalla()))
        QCOMPARE(b.Tira().last(), Tira::LineaError());
}

void TestOperaciones::totalConDecimalesFijos()
{
    // With FijaDec on, typed digits are hundredths: 150 gives 1,50.
    Banco b([](Configuracion &c) { c.FijaDec = true; });
    b.Teclear("150+");
    QCOMPARE(b.Tira(), QStringList{V("1,50", '+')});
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 1.5);
    b.Teclear("250+T");
    // 1,50 + 2,50 gives a total of 4. The display shows "4" while the entry keeps the digits "400"
    // in hundredths.
    QCOMPARE(b.Pantalla(), QStringLiteral("4"));
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("400"));
    QCOMPARE(b.Tira().at(3), V("4,00", 'T'));
}

void TestOperaciones::porcentajeConDecimalesFijosSeSuma()
{
    Banco b([](Configuracion &c) { c.FijaDec = true; });
    // In hundredths the keys mean 100 × 21%, which gives 21,00. The entry holds 2100, so the
    // following "+" adds 21 and not 2100.
    b.Teclear("10000x2100%");
    QCOMPARE(b.Pantalla(), QStringLiteral("21,00"));
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("2100"));
    b.Teclear("+");
    QCOMPARE(b.Tira().last(), V("21,00", '+'));
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 21.0);
}

// Clearing the tape removes only its lines: the sum, the addend count and the display stay as they
// were.
void TestOperaciones::limpiarTiraConservaLaSuma()
{
    Banco b;
    b.Teclear("5+");
    b.Control<QToolButton>("BBorrarTira")->click();
    QCOMPARE(b.Tira(), QStringList{});
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 5.0);
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, 1);
    QCOMPARE(b.Pantalla(), QStringLiteral("5"));
}

void TestOperaciones::borrarTodo_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("no") << false;
    QTest::newRow("si") << true;
}

// "5+3x" leaves 5 in the sum and 3 as the multiplicand. The queued answer decides whether the
// confirmation clears them.
void TestOperaciones::borrarTodo()
{
    QFETCH(bool, si);
    Banco b;
    b.Teclear("5+3x");
    const QStringList antes = b.Tira();
    b.ui.respuestas.enqueue(si);
    b.Control<QToolButton>("BBorrarTodo")->click();
    QCOMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes.first().texto, QStringLiteral("Quiere borrarlo todo?"));
    QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Confirmacion);
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    QCOMPARE(b.ui.NivelBajado(), 0);
    if (!si) {
        QCOMPARE(b.Tira(), antes);
        QCOMPARE(b.w->Maq.Calculo.Valores().suma, 5.0);
        QCOMPARE(b.w->Maq.Calculo.Valores().multiplicando, 3.0);
        return;
    }
    // Clearing everything prints a zero line marked C followed by a blank line, and resets the
    // register, the multiplicand, the display and both labels.
    QCOMPARE(b.Tira(), (QStringList{V("0,00", 'C'), " "}));
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 0.0);
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, 0);
    QCOMPARE(b.w->Maq.Calculo.Valores().multiplicando, 0.0);
    QCOMPARE(b.Pantalla(), QStringLiteral("0"));
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("0"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("0,00"));
    // The last operator survives, so Enter still knows what to do.
    QCOMPARE(b.w->Maq.Calculo.Valores().ultimaOperacion, QStringLiteral("X"));
}

// Each TiraPapel call with '+' adds one line. The 2000th line shows the first notice once, and the
// 2001st adds nothing.
void TestOperaciones::avisosDeTamano()
{
    Banco b;
    for (int i = 0; i < 1999; ++i)
        b.w->TiraPapel(QLatin1Char('+'), 1);
    QVERIFY(b.ui.mensajes.isEmpty());
    b.w->TiraPapel(QLatin1Char('+'), 1);
    QCOMPARE(b.ui.Textos(), QStringList{"Convendría borrar la tira de papel"});
    QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Informacion);
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    b.w->TiraPapel(QLatin1Char('+'), 1);
    QCOMPARE(b.ui.mensajes.size(), 1);

    // Lines added otherwise pass the threshold silently.
    b.w->Tiras.Vaciar(Tira::TipoTira::Calculadora);
    // Lines added with Anadir give no notice, and a call that jumps straight past 2000 does not
    // trigger it either.
    for (int i = 0; i < 1999; ++i)
        b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, {QStringLiteral(" ")});
    b.w->TiraPapel(QLatin1Char('T'), 1); // two lines: 2000 and 2001 at once
    QCOMPARE(b.ui.mensajes.size(), 1);

    b.w->Tiras.Vaciar(Tira::TipoTira::Calculadora);
    // A call with ' ' and 0 adds one line, so 7999 + 1 = 8000 gives the second notice. Then 8000 +
    // 6999 + 1 = 15000 gives the third, and LPapel shows that count.
    for (int i = 0; i < 7999; ++i)
        b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, {QStringLiteral(" ")});
    b.w->TiraPapel(QLatin1Char(' '), 0);
    QCOMPARE(b.ui.Textos().last(), QStringLiteral("Todavía no quiere borrar la tira?"));
    for (int i = 0; i < 6999; ++i)
        b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, {QStringLiteral(" ")});
    b.w->TiraPapel(QLatin1Char(' '), 0);
    QCOMPARE(b.ui.Textos().last(), QStringLiteral("Si no borra la tira de papel puede tener problemas de memoria"));
    QCOMPARE(b.Control<QLabel>("LPapel")->text(), QStringLiteral("15000"));
}

void TestOperaciones::teclaDuranteUnaLineaEspera()
{
    Banco b;
    b.Teclear("12+");
    // The tape lets timers run between its lines; a key that comes in then
    // must not act inside the total.
    int lineasAlTeclear = -1;
    QTest::qWait(30); // long enough since the last line for the tape to let events through again
    const QAbstractItemModel *tira = b.Control<QListView>("Papel")->model();
    QLineEdit *const entrada = b.Control<QLineEdit>("E");
    // A zero-delay timer fires the next time the tape lets events through while printing the
    // total. It records how many lines are there and types 5.
    QTimer::singleShot(0, b.w.get(), [&] {
        lineasAlTeclear = tira->rowCount();
        QTest::keyClick(entrada, '5');
    });
    b.Teclear("T");
    // The key arrived partway through the total, after at least two lines and before all five.
    QVERIFY(lineasAlTeclear > 1 && lineasAlTeclear < 5);
    // The total printed whole, and the 5 became a new entry only afterwards.
    QCOMPARE(b.Tira(), (QStringList{V("12,00", '+'), Tira::LineaRaya(), V("12,00", 'T'), "CNT: 1", Tira::LineaTilde()}));
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("5"));
    QCOMPARE(b.Pantalla(), QStringLiteral("5"));
}

void TestOperaciones::cuentaYTotalQuedanALaVista()
{
    Banco b;
    b.Teclear("5+3-T");
    // After the total, LSumandos and LRe1 keep its count and amount. The next "+" starts them
    // again from 1 and 1,00.
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("2"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("2,00"));
    b.Teclear("1+");
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("1"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("1,00"));
}

void TestOperaciones::laUltimaLineaQuedaALaVista()
{
    Banco b;
    for (int i = 0; i < 500; ++i)
        b.w->TiraPapel(QLatin1Char('+'), i);
    // Processing events lets the view lay out and scroll before the last row's position is read.
    QCoreApplication::processEvents();
    QListView *tira = b.Control<QListView>("Papel");
    const QRect ultima = tira->visualRect(tira->model()->index(tira->model()->rowCount() - 1, 0));
    // The tape must have scrolled so that the whole of its last line lies inside the visible area.
    QVERIFY(tira->viewport()->rect().contains(ultima));
}

QTEST_MAIN(TestOperaciones)
#include "test_operaciones.moc"
