// Each mode's state as text: taken back by another machine it goes on
// exactly as the first one would, and a text that is damaged, of another
// version or of another mode is refused without changing anything.

#include "EstadoMaquina.h"
#include "LineasTira.h"
#include "Maquina.h"
#include "SalidaGrabada.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

struct SalidaCalculoGrabada : SalidaGrabada<SalidaCalculo, Tira::TipoTira::Calculadora> {
    int digitos = -1, decimales = -1;
    void Cifras(int d, int dec) override
    {
        digitos = d;
        decimales = dec;
    }
    void Pesetas(const QString &, const QString &) override {}
};

struct Banco {
    SalidaCalculoGrabada calculo;
    SalidaGrabada<SalidaMaquina, Tira::TipoTira::Fechas> fechas;
    SalidaGrabada<SalidaMaquina, Tira::TipoTira::Tiempo> tiempo;
    Maquina m{calculo, fechas, tiempo, {}};

    explicit Banco(Modo modo, bool fijaDecimales = false)
    {
        MaquinaCalculo::Opciones o;
        o.fijaDecimales = fijaDecimales;
        m.Calculo.PonerOpciones(o);
        m.Calculo.DecimalesCambiados();
        m.CambiarModo(modo);
    }
    QStringList Tira(Tira::TipoTira t) const
    {
        switch (t) {
        case Tira::TipoTira::Fechas: return LineasEscritas(fechas.tira);
        case Tira::TipoTira::Tiempo: return LineasEscritas(tiempo.tira);
        default: return LineasEscritas(calculo.tira);
        }
    }
    QString Pantalla(Tira::TipoTira t) const
    {
        switch (t) {
        case Tira::TipoTira::Fechas: return fechas.pantalla;
        case Tira::TipoTira::Tiempo: return tiempo.pantalla;
        default: return calculo.pantalla;
        }
    }
};

Tira::TipoTira TiraDe(Modo m) { return static_cast<Tira::TipoTira>(static_cast<int>(m)); }

} // namespace

Q_DECLARE_METATYPE(Modo)

class TestEstadoMaquina : public QObject {
    Q_OBJECT
private slots:
    void sigueComoSeDejo_data();
    void sigueComoSeDejo();
    void seMuestraLoRepuesto();
    void rechazados_data();
    void rechazados();
    void bytesAlAzar();
};

void TestEstadoMaquina::sigueComoSeDejo_data()
{
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<bool>("fijaDecimales");
    QTest::addColumn<QString>("antes");   // typed before the state is taken
    QTest::addColumn<QString>("despues"); // typed on both machines afterwards
    QTest::addColumn<QString>("final");   // a line the tape must end up with

    const Modo c = Modo::Calculadora, f = Modo::Fechas, h = Modo::Tiempo;
    QTest::newRow("suma abierta") << c << false << "10+20+" << "5+t" << "35,00 T";
    QTest::newRow("resta y decimales") << c << false << "10,25+0,5-" << "1+t" << "10,75 T";
    QTest::newRow("producto pendiente") << c << false << "12,5x" << "3=" << "37,50 R";
    QTest::newRow("división pendiente") << c << false << "7/" << "2=" << "3,50 R";
    QTest::newRow("porcentaje pendiente") << c << false << "200x" << "15%" << "30,00 =";
    QTest::newRow("entrada a medio teclear") << c << false << "10+4" << "2+t" << "52,00 T";
    QTest::newRow("decimales fijos") << c << true << "1050+25" << "0+t" << "13,00 T";
    QTest::newRow("tras un total") << c << false << "10+t" << "5+t" << "5,00 T";
    QTest::newRow("días sumados") << f << false << "10+20+" << "5+t" << "35 T";
    QTest::newRow("días restados") << f << false << "100+30-" << "1+t" << "71 T";
    QTest::newRow("primera fecha puesta") << f << false << "01/01/2024\r" << "31/01/2024\r" << "30 R";
    QTest::newRow("horas sumadas") << h << false << "0130+0245+" << "0015+t" << "4h 30m 00s T";
    QTest::newRow("inicio de una diferencia") << h << false << "0900*" << "1730*" << "08:30:00 R";
}

// A second machine given the first one's state prints, for the same keys,
// the very lines the first one prints.
void TestEstadoMaquina::sigueComoSeDejo()
{
    QFETCH(Modo, modo);
    QFETCH(bool, fijaDecimales);
    QFETCH(QString, antes);
    QFETCH(QString, despues);
    QFETCH(QString, final);

    const Tira::TipoTira tira = TiraDe(modo);
    Banco primera(modo, fijaDecimales);
    primera.m.Teclear(antes);
    const QString estado = primera.m.Estado(tira);
    const qsizetype lineas = primera.Tira(tira).size();

    Banco segunda(modo, fijaDecimales);
    QVERIFY2(segunda.m.Reponer(tira, estado), qPrintable(estado));
    QCOMPARE(segunda.m.Estado(tira), estado);
    // The shared new-entry flag travels with the calculator's state.
    if (tira != Tira::TipoTira::Calculadora)
        QVERIFY(segunda.m.Reponer(Tira::TipoTira::Calculadora, primera.m.Estado(Tira::TipoTira::Calculadora)));

    primera.m.Teclear(despues);
    segunda.m.Teclear(despues);
    const QStringList esperadas = primera.Tira(tira).mid(lineas);
    QCOMPARE(segunda.Tira(tira), esperadas);
    QCOMPARE(segunda.Pantalla(tira), primera.Pantalla(tira));
    QVERIFY2(esperadas.contains(final), qPrintable(esperadas.join(QLatin1Char('|'))));
}

// What comes back shows at once: each mode's entry and the current count and sum.
void TestEstadoMaquina::seMuestraLoRepuesto()
{
    Banco primera(Modo::Calculadora);
    primera.m.Teclear("10+20+7,5");
    Banco segunda(Modo::Calculadora);
    QVERIFY(segunda.m.Reponer(Tira::TipoTira::Calculadora, primera.m.Estado(Tira::TipoTira::Calculadora)));
    segunda.m.MostrarEstado();
    QCOMPARE(segunda.calculo.pantalla, QStringLiteral("7,5"));
    QCOMPARE(segunda.calculo.sumandos, QStringLiteral("2"));
    QCOMPARE(segunda.calculo.re1, QStringLiteral("30,00"));
    QCOMPARE(segunda.calculo.digitos, 3);
    QCOMPARE(segunda.calculo.decimales, 1);
}

void TestEstadoMaquina::rechazados_data()
{
    QTest::addColumn<int>("tira");
    QTest::addColumn<QString>("texto");

    // A good text of each mode, to damage below.
    const QString c = QStringLiteral("C1;20;1;+;30;20;2;0;0;0;0;2;0");
    const QString f = QStringLiteral("F1;;30;20;2;;");
    const QString h = QStringLiteral("H1;;0.25;0.125;2;0;0;0;0");
    QTest::newRow("vacío") << 0 << QString();
    QTest::newRow("versión desconocida") << 0 << QString(c).replace(0, 2, QStringLiteral("C2"));
    QTest::newRow("de otro modo") << 0 << f;
    QTest::newRow("de la calculadora en tiempo") << 2 << c;
    QTest::newRow("letra del modo en minúscula") << 1 << QString(f).replace(0, 2, QStringLiteral("f1"));
    QTest::newRow("un campo de menos") << 0 << c.left(c.lastIndexOf(u';'));
    QTest::newRow("un campo de más") << 1 << f + QStringLiteral(";0");
    QTest::newRow("número que no lo es") << 0 << QString(c).replace(QStringLiteral(";30;"), QStringLiteral(";3x;"));
    QTest::newRow("número vacío") << 2 << QString(h).replace(QStringLiteral(";0.25;"), QStringLiteral(";;"));
    QTest::newRow("infinito") << 0 << QString(c).replace(QStringLiteral(";30;"), QStringLiteral(";inf;"));
    QTest::newRow("no es un número") << 2 << QString(h).replace(QStringLiteral(";0.25;"), QStringLiteral(";nan;"));
    QTest::newRow("fuera de un double") << 1 << QString(f).replace(QStringLiteral(";30;"), QStringLiteral(";1e999;"));
    QTest::newRow("cuenta negativa") << 1 << QString(f).replace(QStringLiteral(";2;"), QStringLiteral(";-2;"));
    QTest::newRow("cuenta enorme") << 0 << QString(c).replace(QStringLiteral(";2;"), QStringLiteral(";99999999999;"));
    QTest::newRow("bandera que no es 0 ni 1") << 2 << QString(h).replace(h.size() - 1, 1, QStringLiteral("2"));
    QTest::newRow("operación desconocida") << 0 << QString(c).replace(QStringLiteral(";+;"), QStringLiteral(";*;"));
    QTest::newRow("escape a medias") << 0 << QString(c).replace(QStringLiteral(";20;1"), QStringLiteral(";2%4;1"));
    QTest::newRow("escape en minúsculas") << 1 << QStringLiteral("F1;%3b;30;20;2;;");
    QTest::newRow("UTF-8 roto") << 1 << QStringLiteral("F1;%C3;30;20;2;;");
    QTest::newRow("carácter de control") << 2 << QStringLiteral("H1;%0A;0.25;0.125;2;0;0;0;0");
    QTest::newRow("sin escapar fuera de ASCII") << 1 << QStringLiteral("F1;ñ;30;20;2;;");
    QTest::newRow("entrada demasiado larga") << 0 << QString(c).replace(QStringLiteral(";20;1"), QStringLiteral(";%1;1").arg(QString(65, u'9')));
}

void TestEstadoMaquina::rechazados()
{
    QFETCH(int, tira);
    QFETCH(QString, texto);

    const auto t = static_cast<Tira::TipoTira>(tira);
    Banco b(static_cast<Modo>(tira));
    b.m.Teclear("12+3");
    const QString antes = b.m.Estado(t);
    QVERIFY(!b.m.Reponer(t, texto));
    QCOMPARE(b.m.Estado(t), antes);
}

// Garbage of every shape is refused or taken whole, never half taken and
// never a crash; what is taken writes back to itself.
void TestEstadoMaquina::bytesAlAzar()
{
    QRandomGenerator azar(20240601);
    const QString alfabeto = QStringLiteral("CFH1;0123456789.,-+e%ABX/:ñ\t");
    const QString buenos[] = {QStringLiteral("C1;20;1;+;30;20;2;0;0;0;0;2;0"), QStringLiteral("F1;;30;20;2;;"),
                              QStringLiteral("H1;;0.25;0.125;2;0;0;0;0")};
    for (int i = 0; i < 20000; ++i) {
        const int tira = azar.bounded(3);
        QString texto = buenos[azar.bounded(3)];
        for (int k = azar.bounded(1, 4); k > 0; --k)
            texto[azar.bounded(int(texto.size()))] = alfabeto.at(azar.bounded(int(alfabeto.size())));
        const auto t = static_cast<Tira::TipoTira>(tira);
        Banco b(Modo::Calculadora);
        const QString antes = b.m.Estado(t);
        if (b.m.Reponer(t, texto)) {
            Banco otra(Modo::Calculadora);
            QVERIFY2(otra.m.Reponer(t, b.m.Estado(t)), qPrintable(texto));
            QCOMPARE(otra.m.Estado(t), b.m.Estado(t));
        } else {
            QVERIFY2(b.m.Estado(t) == antes, qPrintable(texto));
        }
    }
}

QTEST_GUILESS_MAIN(TestEstadoMaquina)
#include "test_estado_maquina.moc"
