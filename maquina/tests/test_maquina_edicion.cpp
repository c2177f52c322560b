// Correcting a summand on a tape: the one operation that rewrites the block
// in the tape store and brings the mode's running count and sum along, so
// that what the user types next adds up with the corrected figures.

#include "LineasTira.h"
#include "Maquina.h"
#include "SalidaGrabada.h"

#include <QRegularExpression>
#include <QTest>

using Tira::TipoTira;

namespace {

// A window's output that writes the lines into the store, as the window does.
template <class Base, TipoTira Tipo>
struct SalidaEnAlmacen : SalidaGrabada<Base, Tipo> {
    Tira::AlmacenTiras *almacen = nullptr;
    void Lineas(TipoTira t, const QStringList &l, const QString &r) override
    {
        almacen->Anadir(t, l);
        SalidaGrabada<Base, Tipo>::Lineas(t, l, r);
    }
    void VaciarTira(TipoTira t) override
    {
        almacen->Vaciar(t);
        SalidaGrabada<Base, Tipo>::VaciarTira(t);
    }
};

struct SalidaCalculoEnAlmacen : SalidaEnAlmacen<SalidaCalculo, TipoTira::Calculadora> {
    void Cifras(int, int) override {}
    void Pesetas(const QString &, const QString &) override {}
};

struct Banco {
    Tira::AlmacenTiras tiras;
    SalidaCalculoEnAlmacen calculo;
    SalidaEnAlmacen<SalidaMaquina, TipoTira::Fechas> fechas;
    SalidaEnAlmacen<SalidaMaquina, TipoTira::Tiempo> tiempo;
    Maquina m{calculo, fechas, tiempo, {}};
    explicit Banco(Modo modo)
    {
        calculo.almacen = fechas.almacen = tiempo.almacen = &tiras;
        m.CambiarModo(modo);
    }
};

QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

} // namespace

class TestMaquinaEdicion : public QObject {
    Q_OBJECT
private slots:
    void editar_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("nota");      // typed as a note after the keys, when not empty
        QTest::addColumn<QString>("linea");     // the line edited, found by its text
        QTest::addColumn<QString>("nuevo");
        QTest::addColumn<QStringList>("cambios"); // each "old|new", in tape order; none: nothing changes
        QTest::addColumn<int>("sumandos");
        QTest::addColumn<double>("suma");
        QTest::addColumn<QString>("despues");   // typed after the edit
        QTest::addColumn<QString>("ultima");    // the tape's last value line then

        const auto c = [](const QString &a, const QString &b) { return a + '|' + b; };
        QTest::newRow("bloque vivo")
            << 0 << "10+20+" << "" << V("10,00", '+') << "15"
            << QStringList{c(V("10,00", '+'), V("15,00", '+'))} << 2 << 35.0 << "5+T" << V("40,00", 'T');
        QTest::newRow("bloque anterior: el vivo no se toca")
            << 0 << "10+20+S5-T1+2+" << "" << V("10,00", '+') << "15"
            << QStringList{c(V("10,00", '+'), V("15,00", '+')), c(V("30,00", 'S'), V("35,00", 'S')),
                           c(V("25,00", 'T'), V("30,00", 'T'))}
            << 2 << 3.0 << "T" << V("3,00", 'T');
        QTest::newRow("último bloque cerrado: lo siguiente empieza de cero")
            << 0 << "1+2+T" << "" << V("2,00", '+') << "7"
            << QStringList{c(V("2,00", '+'), V("7,00", '+')), c(V("3,00", 'T'), V("8,00", 'T'))} << 0 << 0.0
            << "4+T" << V("4,00", 'T');
        QTest::newRow("resta") << 0 << "10+4-" << "" << V("4,00", '-') << "1"
                               << QStringList{c(V("4,00", '-'), V("1,00", '-'))} << 2 << 9.0 << "T"
                               << V("9,00", 'T');
        QTest::newRow("mismo valor") << 0 << "1+2+" << "" << V("1,00", '+') << "1,00" << QStringList{} << 2 << 3.0
                                     << "T" << V("3,00", 'T');
        QTest::newRow("ilegible") << 0 << "1+2+" << "" << V("1,00", '+') << "uno" << QStringList{} << 2 << 3.0
                                  << "T" << V("3,00", 'T');
        QTest::newRow("diálogo cancelado") << 0 << "1+2+" << "" << V("1,00", '+') << "" << QStringList{} << 2
                                           << 3.0 << "T" << V("3,00", 'T');
        QTest::newRow("línea de total") << 0 << "1+2+T3+" << "" << V("3,00", 'T') << "9" << QStringList{} << 1
                                        << 3.0 << "T" << V("3,00", 'T');
        QTest::newRow("nota con forma de sumando")
            << 0 << "1+" << V("9,00", '+') << V("9,00", '+') << "5" << QStringList{} << 1 << 1.0 << "T"
            << V("1,00", 'T');
        QTest::newRow("fechas: días") << 1 << "10+5+" << "" << V("10", '+') << "12,5"
                                      << QStringList{c(V("10", '+'), V("13", '+'))} << 2 << 18.0 << "T"
                                      << V("18", 'T');
        // The next sum after a corrected closed block is its own, as after
        // any total: it once went on from the corrected block's days.
        QTest::newRow("fechas: último bloque cerrado") << 1 << "10+5+T" << "" << V("10", '+') << "12,5"
            << QStringList{c(V("10", '+'), V("13", '+')), c(V("15", 'T'), V("18", 'T'))} << 0 << 0.0 << "4+T"
            << V("4", 'T');
        // Days are whole: the value typed in the edit stays on the display,
        // and what is added or taken next counts the whole days its line
        // prints, rounded as the edited line was. It once went into the sum
        // with its decimals while its line printed the whole days.
        QTest::newRow("fechas: los decimales de la entrada no llegan a la suma")
            << 1 << "4-4-" << "" << V("4", '-') << "0,005" << QStringList{c(V("4", '-'), V("0", '-'))} << 2 << -4.0
            << "-T" << V("-4", 'T');
        QTest::newRow("fechas: la entrada corregida se suma como su línea")
            << 1 << "10+5+" << "" << V("10", '+') << "12,5" << QStringList{c(V("10", '+'), V("13", '+'))} << 2 << 18.0
            << "+T" << V("31", 'T');
        QTest::newRow("tiempo: nunca se corrige") << 2 << "1+2+" << "" << "" << "5" << QStringList{} << -1 << 0.0
                                                  << "" << "";
    }
    void editar()
    {
        QFETCH(int, modo);
        QFETCH(QString, teclas);
        QFETCH(QString, nota);
        QFETCH(QString, linea);
        QFETCH(QString, nuevo);
        QFETCH(QStringList, cambios);
        QFETCH(int, sumandos);
        QFETCH(double, suma);
        QFETCH(QString, despues);
        QFETCH(QString, ultima);

        Banco b(ModoDeNumero(modo));
        const auto tipo = static_cast<TipoTira>(modo);
        b.m.Teclear(teclas);
        if (!nota.isEmpty())
            b.tiras.Anotar(tipo, nota);
        const QStringList antes = b.tiras.Lineas(tipo);
        const int fila = linea.isEmpty() ? antes.size() - 1 : int(antes.lastIndexOf(linea));
        QVERIFY2(fila >= 0, qPrintable(antes.join('\n')));

        const auto e = b.m.EditarSumando(b.tiras, tipo, fila, nuevo);

        QStringList esperada = antes;
        for (const QString &c : cambios) {
            const QStringList par = c.split('|');
            const int i = int(esperada.indexOf(par[0], fila));
            QVERIFY2(i >= 0, qPrintable(par[0]));
            esperada[i] = par[1];
        }
        QCOMPARE(b.tiras.Lineas(tipo), esperada);
        QCOMPARE(e.has_value(), !cambios.isEmpty());
        if (e)
            QCOMPARE(e->cambios.size(), cambios.size());
        if (sumandos < 0)
            return;
        const auto &v = modo == 0 ? b.m.Calculo.Valores().sumandos : b.m.Fechas.Valores().sumandos;
        QCOMPARE(v, sumandos);
        QCOMPARE(modo == 0 ? b.m.Calculo.Valores().suma : b.m.Fechas.Valores().suma, suma);
        b.m.Teclear(despues);
        const QStringList final = b.tiras.Lineas(tipo);
        QVERIFY2(final.contains(ultima), qPrintable(final.join('\n')));
        QCOMPARE(final.filter(QRegularExpression(QStringLiteral(" [T]$"))).constLast(), ultima);
    }

    // Corrections one after another: the lines a correction wrote are read
    // back by the next as what they are. A date line in exponent form
    // ("1E20 +", "1E20 T") was once read as foreign text: the summand no
    // longer counted, the total no longer closed its block, and the
    // counters drifted from the tape.
    void correccionesSeguidas_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("ediciones"); // each "line|new value", in order
        QTest::addColumn<int>("sumandos");
        QTest::addColumn<double>("suma");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("total");          // the tape's last total then

        const auto c = [](const QString &a, const QString &b) { return a + '|' + b; };
        const QString grande = QStringLiteral("99999999999999999999");
        QTest::newRow("fechas: el sumando en forma exponencial sigue contando")
            << 1 << "10+5+4+" << QStringList{c(V("10", '+'), grande), c(V("4", '+'), "6")} << 3 << 1e20 + 11
            << "T" << V("1E20", 'T');
        QTest::newRow("fechas: el total en forma exponencial cierra su bloque")
            << 1 << "10+5+T4+" << QStringList{c(V("10", '+'), grande), c(V("4", '+'), "3")} << 1 << 3.0 << "T"
            << V("3", 'T');
        QTest::newRow("calculadora: el sumando en forma exponencial sigue contando")
            << 0 << "10+5+4+" << QStringList{c(V("10,00", '+'), grande), c(V("4,00", '+'), "6")} << 3
            << 1e20 + 11 << "T" << V("1E20", 'T');
    }
    void correccionesSeguidas()
    {
        QFETCH(int, modo);
        QFETCH(QString, teclas);
        QFETCH(QStringList, ediciones);
        QFETCH(int, sumandos);
        QFETCH(double, suma);
        QFETCH(QString, despues);
        QFETCH(QString, total);

        Banco b(ModoDeNumero(modo));
        const auto tipo = static_cast<TipoTira>(modo);
        b.m.Teclear(teclas);
        for (const QString &e : ediciones) {
            const QStringList par = e.split('|');
            const int fila = int(b.tiras.Lineas(tipo).lastIndexOf(par[0]));
            QVERIFY2(fila >= 0, qPrintable(b.tiras.Lineas(tipo).join('\n')));
            QVERIFY(b.m.EditarSumando(b.tiras, tipo, fila, par[1]));
        }
        QCOMPARE(modo == 0 ? b.m.Calculo.Valores().sumandos : b.m.Fechas.Valores().sumandos, sumandos);
        QCOMPARE(modo == 0 ? b.m.Calculo.Valores().suma : b.m.Fechas.Valores().suma, suma);
        b.m.Teclear(despues);
        const QStringList final = b.tiras.Lineas(tipo);
        QCOMPARE(final.filter(QRegularExpression(QStringLiteral(" [T]$"))).constLast(), total);
    }

    // Rows outside the tape are refused, whatever the value.
    void filaFuera()
    {
        Banco b(Modo::Calculadora);
        b.m.Teclear("1+");
        const QStringList antes = b.tiras.Lineas(TipoTira::Calculadora);
        for (int fila : {-1, int(antes.size()), 1000})
            QVERIFY(!b.m.EditarSumando(b.tiras, TipoTira::Calculadora, fila, "5"));
        QCOMPARE(b.tiras.Lineas(TipoTira::Calculadora), antes);
    }
};

QTEST_GUILESS_MAIN(TestMaquinaEdicion)
#include "test_maquina_edicion.moc"
