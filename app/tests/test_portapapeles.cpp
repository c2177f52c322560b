// Tapes and amounts to and from the clipboard.

#include "Banco.h"
#include "AlmacenTiras.h"
#include "Formato.h"
#include "LineasTira.h"

namespace {
// Tests copying tapes and amounts to the bench's clipboard text b.ui.portapapeles and pasting from
// it into the calculator. Each test builds a Banco and fills a tape with Tiras.Anadir or Anotar,
// or by typing. It then clicks a copy or paste tool button and compares the clipboard, the tape
// lines, the running sum or the addend count. V builds an amount line in the tape's own layout
// from the number's text and its one-character mark. The calculator tape is copied as bare
// figures, with some marks left out and signs rewritten, while the date and time tapes are copied
// line for line.
QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }
} // namespace

class TestPortapapeles : public QObject {
    Q_OBJECT
private slots:
    void copiarTiraDeCalculadora_data();
    void copiarTiraDeCalculadora();
    void copiarTiraVaciaNoTocaElPortapapeles();
    void copiarTiraSaltaLasAnotaciones();
    void copiarTirasDeFechasYTiempoLiteral();
    void pegar_data();
    void pegar();
    void pegarFueraDeLaCalculadora();
    void pegarNoSeDetieneEnLosAvisos();
    void copiarNumero_data();
    void copiarNumero();
    void copiarPesetas_data();
    void copiarPesetas();
};

// The expected text shows the rewriting. A '-' line is copied with its sign turned and without
// thousands separators: "1.234,56" marked '-' gives "-1234,56", and "-5,00" gives "5,00". In the
// mixed row only the X, R, % and / lines come out. The blank line, the '=' and 'S' lines, the
// rule, the tilde line, the error line and the CNT count are all dropped.
void TestPortapapeles::copiarTiraDeCalculadora_data()
{
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("copiado");

    QTest::newRow("solo el total, sin la cuenta") << QStringList{V("12,00", 'T'), "CNT: 1"} << "12,00\n";
    QTest::newRow("resta de un negativo queda positiva") << QStringList{V("-5,00", '-')} << "5,00\n";
    QTest::newRow("resta con miles") << QStringList{V("1.234,56", '-')} << "-1234,56\n";
    QTest::newRow("negativo sumado") << QStringList{V("-2,5", '+')} << "-2,5\n";
    QTest::newRow("marcas que se copian y las que no")
        << QStringList{" ", V("3,00", 'X'), V("4,00", '='), V("12,00", 'R'), Tira::LineaRaya(), V("7,00", 'S'),
                       V("21,00", '%'), V("8,00", '/'), Tira::LineaTilde(), Tira::LineaError()}
        << "3,00\n12,00\n21,00\n8,00\n";
}

void TestPortapapeles::copiarTiraDeCalculadora()
{
    QFETCH(QStringList, tira);
    QFETCH(QString, copiado);
    Banco b;
    // Anadir puts the lines straight on the calculator tape, so the copy works on exactly these
    // lines and nothing typed.
    b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, tira);
    b.Control<QToolButton>("BotCopPorta")->click();
    QCOMPARE(b.ui.portapapeles, copiado);
}

// A note that ends like an amount line stays out of the copied figures.
void TestPortapapeles::copiarTiraSaltaLasAnotaciones()
{
    Banco b;
    b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, {V("3,00", '+')});
    // The note ends in " T", like a total line. Both this note and the '+' amount noted below are
    // skipped, leaving only "3,00".
    b.w->Tiras.Anotar(Tira::TipoTira::Calculadora, QStringLiteral("Factura 12 pagada T"));
    b.w->Tiras.Anotar(Tira::TipoTira::Calculadora, V("4,00", '+'));
    b.Control<QToolButton>("BotCopPorta")->click();
    QCOMPARE(b.ui.portapapeles, QStringLiteral("3,00\n"));
}

void TestPortapapeles::copiarTiraVaciaNoTocaElPortapapeles()
{
    Banco b;
    // The preset text shows that an empty tape leaves the clipboard as it was, and so does a
    // filled calculator tape while in Varios mode.
    b.ui.portapapeles = QStringLiteral("de antes");
    b.Control<QToolButton>("BotCopPorta")->click();
    QCOMPARE(b.ui.portapapeles, QStringLiteral("de antes"));
    b.PonerModo(Modo::Varios);
    b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, {V("1,00", '+')});
    b.Control<QToolButton>("BotCopPorta")->click();
    QCOMPARE(b.ui.portapapeles, QStringLiteral("de antes"));
}

void TestPortapapeles::copiarTirasDeFechasYTiempoLiteral()
{
    Banco b;
    b.PonerModo(Modo::Fechas);
    // The date tape goes out literally, with its marks, the empty line (an empty line in the copy)
    // and the CNT line.
    b.w->Tiras.Anadir(Tira::TipoTira::Fechas, {V("01/03/2024", 'F'), QString(), "CNT: 0"});
    b.Control<QToolButton>("BotCopPorta")->click();
    QCOMPARE(b.ui.portapapeles, V("01/03/2024", 'F') + "\n\nCNT: 0\n");
    b.PonerModo(Modo::Tiempo);
    b.w->Tiras.Anadir(Tira::TipoTira::Tiempo, {V("05:00:00", '+')});
    b.Control<QToolButton>("BotCopPorta")->click();
    QCOMPARE(b.ui.portapapeles, V("05:00:00", '+') + "\n");
}

// Each pasted line becomes a '+' line. Text that is not a number is added as 0,00. "\r\n", "\n"
// and a lone "\r" all end a line, and a trailing break adds no line. In the overflow row the
// second 1E308 is skipped, so the tape has two lines: the first 1E308 and 4,00.
void TestPortapapeles::pegar_data()
{
    QTest::addColumn<QString>("portapapeles");
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<double>("suma");
    QTest::addColumn<int>("sumandos");

    QTest::newRow("lo que no es numero cuenta cero")
        << "10\r\nabc\r\n2,5\r\n" << QStringList{V("10,00", '+'), V("0,00", '+'), V("2,50", '+')} << 12.5 << 3;
    QTest::newRow("saltos de linea de unix") << "1.000\n-3" << QStringList{V("1.000,00", '+'), V("-3,00", '+')} << 997.0 << 2;
    QTest::newRow("retornos solos") << "1\r2\r" << QStringList{V("1,00", '+'), V("2,00", '+')} << 3.0 << 2;
    QTest::newRow("un desbordamiento se salta solo") << "1E308\n1E308\n4" << QStringList{"1E308", V("4,00", '+')}
                                                     << 0.0 << 2;
}

void TestPortapapeles::pegar()
{
    QFETCH(QString, portapapeles);
    QFETCH(QStringList, tira);
    QFETCH(double, suma);
    QFETCH(int, sumandos);
    Banco b;
    // The typed 7 is still the entry after the paste, as the last check shows.
    b.Teclear("7");
    b.ui.portapapeles = portapapeles;
    b.Control<QToolButton>("BotPegPorta")->click();
    const QStringList lineas = b.Tira();
    QCOMPARE(lineas.size(), tira.size());
    // For the overflow row only the first line's " +" ending is checked. A sum that is finite and
    // above 1e307 shows that just one 1E308 was added.
    if (tira.first() == QLatin1String("1E308")) {
        QVERIFY(lineas.first().endsWith(QLatin1String(" +")));
        QCOMPARE(lineas.last(), tira.last());
        QVERIFY(std::isfinite(b.w->Maq.Calculo.Valores().suma));
        QVERIFY(b.w->Maq.Calculo.Valores().suma > 1e307);
    } else {
        QCOMPARE(lineas, tira);
        QCOMPARE(b.w->Maq.Calculo.Valores().suma, suma);
        QCOMPARE(b.Pantalla(), Funcion::FormatoGeneral(suma));
    }
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, sumandos);
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QString::number(sumandos));
    // The display shows the sum, but what was typed stays the entry.
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("7"));
}

void TestPortapapeles::pegarFueraDeLaCalculadora()
{
    Banco b;
    b.PonerModo(Modo::Fechas);
    b.ui.portapapeles = QStringLiteral("5");
    b.w->BotPegPortaClick();
    // Outside the calculator, paste only shows this message; the sum and the tape stay empty.
    QCOMPARE(b.ui.Textos(), QStringList{"Esta opción sólo está disponible en modo calculadora"});
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 0.0);
    QVERIFY(b.Tira().isEmpty());
}

// A long paste is written whole; the tape's warning comes once, after it.
void TestPortapapeles::pegarNoSeDetieneEnLosAvisos()
{
    Banco b;
    QStringList lineas;
    // 2500 lines are enough for the tape to raise its length warning.
    for (int i = 0; i < 2500; ++i)
        lineas << QStringLiteral("1");
    b.ui.portapapeles = lineas.join(QLatin1Char('\n'));
    int lineasAlAvisar = -1;
    const QAbstractItemModel *tira = b.Control<QListView>("Papel")->model();
    // Records the row count at the first insertion seen after a message exists. If it stays at -1,
    // every line was written before the warning.
    QObject::connect(tira, &QAbstractItemModel::rowsInserted, b.w.get(), [&] {
        if (!b.ui.mensajes.isEmpty() && lineasAlAvisar < 0)
            lineasAlAvisar = tira->rowCount();
    });
    b.Control<QToolButton>("BotPegPorta")->click();
    QCOMPARE(b.Tira().size(), 2500);
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 2500.0);
    QCOMPARE(b.ui.Textos(), QStringList{"Convendría borrar la tira de papel"});
    QCOMPARE(lineasAlAvisar, -1); // no line was written after the warning
}

// 999999999 is still spelled out in words (the copy contains "EURO"). 999999999,01 is over the
// limit, so the words button copies "Número demasiado largo". The figure button copies the display
// as shown.
void TestPortapapeles::copiarNumero_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("demasiadoLargo");
    QTest::newRow("decimales") << "1234,5" << "1234,5\n" << false;
    QTest::newRow("limite en letras") << "999999999" << "999999999\n" << false;
    QTest::newRow("por encima del limite") << "999999999,01" << "999999999,01\n" << true;
}

void TestPortapapeles::copiarNumero()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, numero);
    QFETCH(bool, demasiadoLargo);
    Banco b;
    b.Teclear(pantalla);
    QCOMPARE(b.Pantalla(), pantalla);
    b.Control<QToolButton>("BotCopPPNum")->click();
    QCOMPARE(b.ui.portapapeles, numero);
    b.Control<QToolButton>("BotCopPPNumLetras")->click();
    if (demasiadoLargo) {
        QCOMPARE(b.ui.portapapeles, QStringLiteral("Número demasiado largo\n"));
    } else {
        QVERIFY(b.ui.portapapeles.contains(QLatin1String("EURO")));
        QVERIFY(!b.ui.portapapeles.contains(QLatin1String("demasiado")));
    }
}

void TestPortapapeles::copiarPesetas_data()
{
    QTest::addColumn<bool>("enLaCaja"); // typed into the open peseta box
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("caja");
    // Typing 6,01 in the euro entry shows 1000 in the peseta box, and that 1000 is what gets
    // copied.
    QTest::newRow("equivalente de los euros") << false << "6,01" << "1000";
    // The box keeps what was typed, not the equivalent of the euros it gave (1000).
    QTest::newRow("tecleadas en la caja") << true << "1000,5" << "1000,5";
}

// The amount the peseta box shows is the one copied.
void TestPortapapeles::copiarPesetas()
{
    QFETCH(bool, enLaCaja);
    QFETCH(QString, tecleado);
    QFETCH(QString, caja);
    Banco b;
    if (enLaCaja) {
        // Opening the box and clearing it makes the typed keys land in the box.
        b.Control<QCheckBox>("CKPtas")->click();
        b.Control<QLineEdit>("EditPtas")->clear();
    }
    b.Teclear(tecleado);
    QCOMPARE(b.Control<QLineEdit>("EditPtas")->text(), caja);
    b.Control<QToolButton>("BotCopPPPesetas")->click();
    QCOMPARE(b.ui.portapapeles, caja + QLatin1Char('\n'));
}

QTEST_MAIN(TestPortapapeles)
#include "test_portapapeles.moc"
