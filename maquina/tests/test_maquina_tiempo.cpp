// The time mode without a window: key sequences and the tape lines, display,
// labels and messages they leave.

#include "LineasTira.h"
#include "MaquinaTiempo.h"
#include "SalidaGrabada.h"

#include <QTest>

#include <algorithm>

namespace {

// Keeps what a window would show after each call.
using Registro = SalidaGrabada<SalidaMaquina, Tira::TipoTira::Tiempo>;

// One machine and the new-entry flag the modes share.
struct Banco {
    Registro salida;
    MaquinaTiempo m{salida};
    bool nueva = false;
    int cadenasAnuladas = 0; // sums after which the window drops its chain operation

    // Digits, ":" separator, "+", "*" difference, "t" total, "s" subtotal,
    // "\b" clear one, "\r" Enter, "c" clear all.
    void Pulsar(const QString &secuencia)
    {
        for (QChar c : secuencia) {
            if (c.isDigit())
                m.Digito(c, nueva);
            else if (c == u':')
                m.Separador(nueva);
            else if (c == u'+')
                cadenasAnuladas += m.Sumar(nueva) ? 1 : 0;
            else if (c == u'*')
                m.Diferencia(nueva);
            else if (c == u't')
                m.Total();
            else if (c == u's')
                m.Subtotal();
            else if (c == u'\b')
                m.BorrarUno();
            else if (c == u'\r')
                m.IntroEsTotal(nueva) ? m.Total() : m.Diferencia(nueva);
            else if (c == u'c')
                m.BorrarTodo();
            else
                QFAIL(qPrintable(QStringLiteral("no key for ") + c));
        }
    }
};

QString V(const QString &texto, char marca) { return Tira::LineaValor(texto, QLatin1Char(marca)); }
const QString Blanco = QStringLiteral(" ");
QString Raya() { return Tira::LineaRayaFecha(); }
QString Cnt(int n) { return Tira::LineaCuenta(n); }
QStringList Diferencia(const QString &inicio, const QString &fin, const QString &resultado)
{
    return {Blanco, V(inicio, 'H'), V(fin, 'H'), Raya(), V(resultado, 'R'), Raya()};
}
QStringList Subtotal(int n, const QString &horas) { return {Raya(), Cnt(n), V(horas, 'S'), Raya()}; }
QStringList Total(int n, const QString &horas) { return {Raya(), V(horas, 'T'), Cnt(n), Tira::LineaTildeHora()}; }

const QString Incorrecta = QStringLiteral("Hora incorrecta  entre las 00:00 y las 23:59");
const QString Erronea = QStringLiteral("Hora errónea  (Valores entre 00:00:00 y 23:59:59)");

} // namespace

class TestMaquinaTiempo : public QObject {
    Q_OBJECT
private slots:
    void tecleo_data();
    void tecleo();
    void operaciones_data();
    void operaciones();
    void sumaExacta_data();
    void sumaExacta();
    void borrarTodo();
    void entradaPuesta();
};

void TestMaquinaTiempo::tecleo_data()
{
    QTest::addColumn<QString>("secuencia");
    QTest::addColumn<QString>("entrada");

    QTest::newRow("seis cifras") << "123015" << "12:30:15";
    QTest::newRow("tres cifras") << "130" << "13:0";
    QTest::newRow("hora de una cifra y separador") << "7:" << "07:";
    QTest::newRow("separador solo") << ":" << "00:";
    QTest::newRow("separador tras la hora") << "12:" << "12:00:";
    QTest::newRow("separador tras un minuto") << "123:" << "12:03:";
    QTest::newRow("separador tras los minutos sobra") << "1230:" << "12:30::";
    QTest::newRow("separador tras un segundo") << "12301:" << "12:30:1:";
    QTest::newRow("ocho caracteres como mucho") << "12301599" << "12:30:15";
    QTest::newRow("separador no pasa de ocho") << "123015:" << "12:30:15";
    QTest::newRow("retroceso quita la hora y su separador") << "12\b" << "1";
    QTest::newRow("retroceso quita los minutos y su separador") << "1230\b" << "12:3";
    QTest::newRow("retroceso hasta vaciar y de mas") << "12\b\b\b" << "";
    QTest::newRow("retroceso y otra cifra") << "12\b5" << "15:";
}

void TestMaquinaTiempo::tecleo()
{
    QFETCH(QString, secuencia);
    QFETCH(QString, entrada);
    Banco b;
    b.Pulsar(secuencia);
    QCOMPARE(b.m.Valores().entrada, entrada);
    QCOMPARE(b.salida.pantalla, entrada);
    QCOMPARE(b.salida.tecleado, entrada);
    QCOMPARE(b.salida.tira, QStringList{});
    QCOMPARE(b.salida.mensajes, QStringList{});
}

void TestMaquinaTiempo::operaciones_data()
{
    QTest::addColumn<QString>("secuencia");
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("re1");      // the running total label
    QTest::addColumn<QString>("sumandos"); // the count label
    QTest::addColumn<QStringList>("mensajes");

    const QStringList nada;
    const QString vacio;
    auto fila = [](const char *nombre, const QString &secuencia, const QStringList &tira, const QString &pantalla,
                   const QString &re1, const QString &sumandos, const QStringList &mensajes) {
        QTest::newRow(nombre) << secuencia << tira << pantalla << re1 << sumandos << mensajes;
    };
    fila("hora a medias", "130+", {V("13:00:00", '+')}, vacio, "13h 00m 00s ", "1", nada);
    fila("total de mas de un dia", "2000+0800+t",
         QStringList{V("20:00:00", '+'), V("08:00:00", '+')} + Total(2, "28h 00m 00s "), "28h 00m 00s ",
         "28h 00m 00s ", "2", nada);
    fila("medianoche sumada", "0+t", QStringList{V("00:00:00", '+')} + Total(1, "0h 00m 00s "), "0h 00m 00s ",
         "0h 00m 00s ", "1", nada);
    fila("dos puntos finales", "7:+", {V("07:00:00", '+')}, vacio, "7h 00m 00s ", "1", nada);
    fila("retroceso antes de sumar", "12\b3+", {V("13:00:00", '+')}, vacio, "13h 00m 00s ", "1", nada);
    fila("total y vuelta a empezar", "1+t5+",
         QStringList{V("01:00:00", '+')} + Total(1, "1h 00m 00s ") + QStringList{V("05:00:00", '+')}, vacio,
         "5h 00m 00s ", "1", nada);
    fila("subtotal no borra el total", "0130+0045+s0015+t",
         QStringList{V("01:30:00", '+'), V("00:45:00", '+')} + Subtotal(2, "2h 15m 00s ") +
             QStringList{V("00:15:00", '+')} + Total(3, "2h 30m 00s "),
         "2h 30m 00s ", "2h 30m 00s ", "3", nada);
    fila("subtotal y total sin sumandos", "st", nada, vacio, vacio, vacio, nada);
    fila("suma con la pantalla vacia", "+", nada, vacio, vacio, vacio, nada);
    fila("separador empieza una hora nueva", "0100+:15+", {V("01:00:00", '+'), V("00:15:00", '+')}, vacio,
         "1h 15m 00s ", "2", nada);
    fila("diferencia", "0815*1745*", Diferencia("08:15:00", "17:45:00", "09:30:00"), "9:30:00", vacio, vacio, nada);
    fila("diferencia que cruza medianoche", "2200*0200*", Diferencia("22:00:00", "02:00:00", "04:00:00"), "4:00:00",
         vacio, vacio, nada);
    fila("acaba a medianoche", "1800*0*", Diferencia("18:00:00", "00:00:00", "06:00:00"), "6:00:00", vacio, vacio,
         nada);
    fila("solo el inicio", "0815*", {Blanco, V("08:15:00", 'H')}, "08:15:00", vacio, vacio, nada);
    fila("la diferencia no se suma", "0100+0815*1745*t",
         QStringList{V("01:00:00", '+')} + Diferencia("08:15:00", "17:45:00", "09:30:00") + Total(1, "1h 00m 00s "),
         "1h 00m 00s ", "1h 00m 00s ", "1", nada);
    fila("separador tras una diferencia", "0800*0930*:30+",
         Diferencia("08:00:00", "09:30:00", "01:30:00") + QStringList{V("00:30:00", '+')}, vacio, "0h 30m 00s ", "1",
         nada);
    fila("suma abandona la diferencia", "0800*0100+0900*",
         {Blanco, V("08:00:00", 'H'), V("01:00:00", '+'), Blanco, V("09:00:00", 'H')}, "09:00:00", vacio, "1", nada);
    fila("separador de mas", "1230:+", nada, "12:30:", vacio, vacio, {Incorrecta});
    fila("25 horas no se suman", "0100+2500+t", QStringList{V("01:00:00", '+')} + Total(1, "1h 00m 00s "),
         "1h 00m 00s ", "1h 00m 00s ", "1", {Incorrecta});
    fila("60 minutos", "1060+", nada, "10:60", vacio, vacio, {Incorrecta});
    fila("60 segundos", "100060+", nada, "10:00:60", vacio, vacio, {Incorrecta});
    fila("suma erronea abandona la diferencia", "0800*2500+0900*",
         {Blanco, V("08:00:00", 'H'), Blanco, V("09:00:00", 'H')}, "09:00:00", vacio, vacio, {Incorrecta});
    fila("inicio erroneo", "2500*", nada, "25:00", vacio, vacio, {Erronea});
    fila("fin erroneo conserva el inicio", "0800*2500*0930*", Diferencia("08:00:00", "09:30:00", "01:30:00"),
         "1:30:00", vacio, vacio, {Erronea});
    fila("diferencia sin hora", "*", nada, vacio, vacio, vacio, {Erronea});
    fila("intro tras una suma es total", "0130+0045+\r",
         QStringList{V("01:30:00", '+'), V("00:45:00", '+')} + Total(2, "2h 15m 00s "), "2h 15m 00s ",
         "2h 15m 00s ", "2", nada);
    fila("intro tecleando es diferencia", "0815\r1745\r", Diferencia("08:15:00", "17:45:00", "09:30:00"),
         "9:30:00", vacio, vacio, nada);
    fila("intro tras una cifra es inicio", "12+3\r", {V("12:00:00", '+'), Blanco, V("03:00:00", 'H')}, "03:00:00",
         vacio, "1", nada);
    fila("intro sin nada es diferencia", "\r", nada, vacio, vacio, vacio, {Erronea});
}

void TestMaquinaTiempo::operaciones()
{
    QFETCH(QString, secuencia);
    QFETCH(QStringList, tira);
    QFETCH(QString, pantalla);
    QFETCH(QString, re1);
    QFETCH(QString, sumandos);
    QFETCH(QStringList, mensajes);
    Banco b;
    b.Pulsar(secuencia);
    QCOMPARE(b.salida.tira, tira);
    QCOMPARE(b.salida.pantalla, pantalla);
    QCOMPARE(b.salida.re1, re1);
    QCOMPARE(b.salida.sumandos, sumandos);
    QCOMPARE(b.salida.mensajes, mensajes);
    // Only a time added drops the calculator's pending chain operation.
    QCOMPARE(b.cadenasAnuladas, int(std::count_if(tira.cbegin(), tira.cend(), [](const QString &l) {
                 return l.endsWith(QLatin1String(" +"));
             })));
}

// Durations whose day counts have no exact binary fraction still add up to
// whole days.
void TestMaquinaTiempo::sumaExacta_data()
{
    QTest::addColumn<QString>("sumando");
    QTest::addColumn<int>("veces");
    QTest::addColumn<QString>("total");

    QTest::newRow("24 veces una hora") << "1" << 24 << "24h 00m 00s ";
    QTest::newRow("10 veces 02:24") << "0224" << 10 << "24h 00m 00s ";
    QTest::newRow("10 veces 07:12") << "0712" << 10 << "72h 00m 00s ";
    QTest::newRow("72 veces 20 minutos") << "0020" << 72 << "24h 00m 00s ";
    QTest::newRow("60 veces un minuto") << "0001" << 60 << "1h 00m 00s ";
}

void TestMaquinaTiempo::sumaExacta()
{
    QFETCH(QString, sumando);
    QFETCH(int, veces);
    QFETCH(QString, total);
    Banco b;
    b.Pulsar((sumando + QLatin1Char('+')).repeated(veces) + QLatin1Char('t'));
    QCOMPARE(b.salida.tira.mid(b.salida.tira.size() - 4), Total(veces, total));
    QCOMPARE(b.salida.pantalla, total);
}

void TestMaquinaTiempo::borrarTodo()
{
    Banco b;
    b.Pulsar("0100+0800*12");
    b.Pulsar("c");
    QCOMPARE(b.salida.vaciados, 1);
    QCOMPARE(b.salida.tira, (QStringList{V("00:00:00", 'C'), Blanco}));
    QCOMPARE(b.m.Valores().entrada, QString());
    QCOMPARE(b.salida.pantalla, QString());
    QCOMPARE(b.salida.sumandos, QStringLiteral("0"));
    // The total and the pending start are gone: "*" starts a difference afresh.
    b.Pulsar("0900*0030+t");
    QCOMPARE(b.salida.tira.mid(2), (QStringList{Blanco, V("09:00:00", 'H'), V("00:30:00", '+')} +
                                    Total(1, "0h 30m 00s ")));
}

// A time picked on the tape, or the empty entry of a mode switch, shows and
// is what "+" adds.
void TestMaquinaTiempo::entradaPuesta()
{
    Banco b;
    b.Pulsar("12");
    b.m.PonerEntrada(QStringLiteral("01:30:00"));
    QCOMPARE(b.salida.pantalla, QStringLiteral("01:30:00"));
    b.Pulsar("+");
    QCOMPARE(b.salida.tira, QStringList{V("01:30:00", '+')});
    b.m.PonerEntrada(QString());
    b.Pulsar("+");
    QCOMPARE(b.salida.tira.size(), 1);
}

QTEST_MAIN(TestMaquinaTiempo)
#include "test_maquina_tiempo.moc"
