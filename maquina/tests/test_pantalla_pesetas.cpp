// What the calculator's display and peseta box hold, as the model keeps it
// for whoever copies them: the display's text, and the box's equivalent in
// pesetas or, while the box is being typed in, what the user typed.

#include "MaquinaCalculo.h"
#include "SalidaGrabada.h"

#include <QTest>

namespace {

struct Registro : SalidaGrabada<SalidaCalculo, Tira::TipoTira::Calculadora> {
    QString caja;
    int cajas = 0;
    void Cifras(int, int) override {}
    void Pesetas(const QString &c, const QString &) override
    {
        caja = c;
        ++cajas;
    }
};

} // namespace

class TestPantallaPesetas : public QObject {
    Q_OBJECT

private slots:
    void secuencias_data();
    void secuencias();
};

void TestPantallaPesetas::secuencias_data()
{
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("enviada"); // the last box text the window was sent

    // Steps: digits and "," typed, "+" a sum, "C" clear all, "[" the box
    // takes the focus, "]" it loses it, "p=TEXT" the box's text as typed.
    QTest::newRow("nada tecleado") << QStringList{} << "0" << "" << "";
    QTest::newRow("euros tecleados") << QStringList{"1", "0"} << "10" << "1664" << "1664";
    QTest::newRow("con decimales") << QStringList{"6", ",", "0", "1"} << "6,01" << "1000" << "1000";
    QTest::newRow("tras una suma") << QStringList{"6", "+", "4", "+"} << "4" << "666" << "666";
    QTest::newRow("pesetas tecleadas")
        << QStringList{"[", "p=1", "p=10", "p=100", "p=1000,5"} << "6,01" << "1000,5" << "";
    // The equivalent computed while the box keeps what was typed does not replace it.
    QTest::newRow("suma con la caja en uso") << QStringList{"[", "p=1000", "+"} << "6,01" << "1000" << "";
    QTest::newRow("caja vaciada") << QStringList{"[", "p=1000", "p="} << "0,00" << "" << "";
    QTest::newRow("caja abandonada") << QStringList{"[", "p=1000", "]", "+"} << "6,01" << "1000" << "";
    QTest::newRow("abandonada y otra cifra") << QStringList{"[", "p=1000", "]", "+", "1"} << "1" << "166" << "166";
    QTest::newRow("abandonada y tecleado")
        << QStringList{"[", "p=500", "]", "C", "2"} << "2" << "333" << "333";
    // Text put in the box from outside its typing is no typing.
    QTest::newRow("sin el foco") << QStringList{"p=1000,5"} << "6,01" << "1000" << "1000";
}

void TestPantallaPesetas::secuencias()
{
    QFETCH(QStringList, pasos);
    QFETCH(QString, pantalla);
    QFETCH(QString, caja);
    QFETCH(QString, enviada);
    Registro salida;
    MaquinaCalculo m(salida);
    for (const QString &p : pasos) {
        if (p == QLatin1String("["))
            m.TeclearPesetas(true);
        else if (p == QLatin1String("]"))
            m.TeclearPesetas(false);
        else if (p.startsWith(QLatin1String("p=")))
            m.PonerPesetas(p.mid(2));
        else if (p == QLatin1String("+"))
            m.Sumar(QLatin1Char('+'));
        else if (p == QLatin1String(","))
            m.Coma();
        else if (p == QLatin1String("C"))
            m.BorrarTodo();
        else
            m.Digito(p.at(0));
    }
    QCOMPARE(m.Pantalla(), pantalla);
    if (!pasos.isEmpty())
        QCOMPARE(salida.pantalla, pantalla); // what the window was last told to show
    QCOMPARE(m.CajaPesetas(), caja);
    QCOMPARE(salida.caja, enviada);
}

QTEST_GUILESS_MAIN(TestPantallaPesetas)
#include "test_pantalla_pesetas.moc"
