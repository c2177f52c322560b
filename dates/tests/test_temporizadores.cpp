// Stopwatch, alarm and countdown driven by a clock moved by hand.

#include "Temporizadores.h"
#include "TextoDuracion.h"

#include <QTest>

namespace {

QDateTime En(int d, int h, int m, int s = 0, int ms = 0)
{
    return QDateTime(QDate(2024, 3, d), QTime(h, m, s, ms));
}

} // namespace

class TestTemporizadores : public QObject {
    Q_OBJECT
private slots:
    void pantallaCronometro_data();
    void pantallaCronometro();
    void stopYContinuar();
    void lapCongelaYMarcaLaEscribe();
    void marcasNumeradasDesdeCadaInicio();
    void cronometroNoSigueAlRelojDePared();

    void horaDeAlarma_data();
    void horaDeAlarma();
    void aplazamiento_data();
    void aplazamiento();
    void alarmaSuenaUnaVezEnSuMinuto();
    void alarmaALas2359();
    void alarmaArmadaTrasSuMinutoEsperaAlDiaSiguiente();
    void relojQueSaltaSobreElMinuto_data();
    void relojQueSaltaSobreElMinuto();

    void duracionCuentaAtras_data();
    void duracionCuentaAtras();
    void cuentaAtrasCruzaMedianoche_data();
    void cuentaAtrasCruzaMedianoche();
    void pausaConservaElRestante();

    void tituloSegunPrioridad_data();
    void tituloSegunPrioridad();
    void repeticionesDelSonido_data();
    void repeticionesDelSonido();
};

void TestTemporizadores::pantallaCronometro_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("cero") << qint64(0) << "00:00:00:00" << "0:00:00 Crono";
    QTest::newRow("milesimas de una cifra") << qint64(5) << "00:00:00:05" << "0:00:00 Crono";
    QTest::newRow("tres cifras") << qint64(1234) << "00:00:01:234" << "0:00:01 Crono";
    QTest::newRow("horas") << qint64(((3 * 60 + 25) * 60 + 7) * 1000 + 80) << "03:25:07:80" << "3:25:07 Crono";
    QTest::newRow("mas de un dia") << qint64(25) * 3600000 << "25:00:00:00" << "25:00:00 Crono";
}

void TestTemporizadores::pantallaCronometro()
{
    QFETCH(qint64, ms);
    QFETCH(QString, pantalla);
    QFETCH(QString, titulo);
    RelojManual r(En(1, 10, 0));
    Cronometro c(r);
    QVERIFY(c.Go());
    r.Avanzar(ms);
    c.Tick();
    QCOMPARE(c.Pantalla(), pantalla);
    QCOMPARE(c.Titulo(), titulo);
    QVERIFY(!c.Go());
    QCOMPARE(c.Pantalla(), QStringLiteral("00:00:00:000"));
}

void TestTemporizadores::stopYContinuar()
{
    RelojManual r(En(1, 10, 0));
    Cronometro c(r);
    c.Go();
    r.Avanzar(5000);
    c.Tick();
    r.Avanzar(40); // pressed between two ticks: the stop keeps these too
    QVERIFY(c.PulsarStop());
    QCOMPARE(c.Pantalla(), QStringLiteral("00:00:05:40"));
    r.Avanzar(60000);
    c.Tick();
    QCOMPARE(c.Pantalla(), QStringLiteral("00:00:05:40"));
    QCOMPARE(c.Marca().marca, QLatin1Char('S'));
    QVERIFY(!c.PulsarStop());
    r.Avanzar(2000);
    c.Tick();
    QCOMPARE(c.Tiempo(), qint64(7040));
    QCOMPARE(c.Pantalla(), QStringLiteral("00:00:07:40"));
}

void TestTemporizadores::lapCongelaYMarcaLaEscribe()
{
    RelojManual r(En(1, 10, 0));
    Cronometro c(r);
    c.Go();
    r.Avanzar(3000);
    c.Tick();
    c.PulsarLap();
    r.Avanzar(2500);
    c.Tick();
    QCOMPARE(c.Pantalla(), QStringLiteral("00:00:03:00"));
    QCOMPARE(c.Titulo(), QStringLiteral("0:00:03 Crono"));
    const Cronometro::Anotacion a = c.Marca();
    QCOMPARE(a.marca, QLatin1Char('L'));
    QCOMPARE(a.texto, QStringLiteral("00:00:03:00"));
    QCOMPARE(c.NumMarca(), 0);
    c.PulsarLap();
    c.Tick();
    QCOMPARE(c.Pantalla(), QStringLiteral("00:00:05:500"));

    // Stopping a frozen display shows the time stopped at.
    c.PulsarLap();
    r.Avanzar(1000);
    c.PulsarStop();
    QVERIFY(!c.Lap);
    QCOMPARE(c.Pantalla(), QStringLiteral("00:00:06:500"));
}

void TestTemporizadores::marcasNumeradasDesdeCadaInicio()
{
    RelojManual r(En(1, 10, 0));
    Cronometro c(r);
    c.Go();
    r.Avanzar(1050);
    Cronometro::Anotacion a = c.Marca();
    QCOMPARE(a.marca, QLatin1Char('M'));
    QCOMPARE(a.texto, QStringLiteral("00:00:01:050"));
    QCOMPARE(c.NumMarca(), 1);
    r.Avanzar(1000);
    QCOMPARE(c.Marca().texto, QStringLiteral("00:00:02:050"));
    QCOMPARE(c.NumMarca(), 2);
    c.Go(); // reset
    c.Go(); // start again
    QCOMPARE(c.NumMarca(), 0);
    r.Avanzar(7);
    QCOMPARE(c.Marca().texto, QStringLiteral("00:00:00:007"));
    QCOMPARE(c.NumMarca(), 1);
}

void TestTemporizadores::cronometroNoSigueAlRelojDePared()
{
    RelojManual r(En(1, 10, 0));
    Cronometro c(r);
    c.Go();
    r.Avanzar(1000);
    r.CambiarPared(En(1, 9, 0));
    c.Tick();
    QCOMPARE(c.Tiempo(), qint64(1000));
    r.CambiarPared(En(2, 9, 0));
    r.Avanzar(1000);
    c.Tick();
    QCOMPARE(c.Tiempo(), qint64(2000));
}

void TestTemporizadores::horaDeAlarma_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QString>("etiqueta");
    QTest::newRow("numero solo es la hora") << "7" << true << "07:00";
    QTest::newRow("horas y minutos") << "10:30" << true << "10:30";
    QTest::newRow("segundos se descartan") << "10:30:59" << true << "10:30";
    QTest::newRow("ultimo minuto del dia") << "23:59" << true << "23:59";
    QTest::newRow("hora 24") << "24:00" << false << "12:34";
    QTest::newRow("minuto 60") << "10:60" << false << "12:34";
    QTest::newRow("letras") << "diez" << false << "12:34";
    QTest::newRow("vacio") << "" << false << "12:34";
}

void TestTemporizadores::horaDeAlarma()
{
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QFETCH(QString, etiqueta);
    RelojManual r(En(1, 10, 0));
    Alarma a(r);
    QVERIFY(a.Fijar(QStringLiteral("12:34")));
    QCOMPARE(a.Fijar(texto), valida);
    QCOMPARE(a.Texto(), etiqueta);
}

void TestTemporizadores::aplazamiento_data()
{
    QTest::addColumn<QString>("hora");
    QTest::addColumn<QString>("demora");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QString>("nueva");
    QTest::newRow("quince minutos") << "07:00" << "15" << true << "07:15";
    QTest::newRow("un minuto") << "07:00" << "1" << true << "07:01";
    QTest::newRow("hora y media") << "07:00" << "1:30" << true << "08:30";
    QTest::newRow("pasa la medianoche") << "23:59" << "15" << true << "00:14";
    QTest::newRow("cero deja la hora") << "07:00" << "0" << true << "07:00";
    QTest::newRow("noventa minutos no es hora") << "07:00" << "90" << false << "07:00";
    QTest::newRow("texto") << "07:00" << "xx" << false << "07:00";
}

void TestTemporizadores::aplazamiento()
{
    QFETCH(QString, hora);
    QFETCH(QString, demora);
    QFETCH(bool, valida);
    QFETCH(QString, nueva);
    RelojManual r(En(1, 10, 0));
    Alarma a(r);
    QVERIFY(a.Fijar(hora));
    QCOMPARE(a.Aplazar(demora), valida);
    QCOMPARE(a.Texto(), nueva);
}

void TestTemporizadores::alarmaSuenaUnaVezEnSuMinuto()
{
    RelojManual r(En(1, 6, 59, 59, 950));
    Alarma a(r);
    a.Fijar(QStringLiteral("07:00"));
    a.Armar();
    QVERIFY(!a.Suena());
    r.Avanzar(100);
    QVERIFY(a.Suena());
    QVERIFY(a.Sonada);
    QVERIFY(!a.Activa);
    // Re-armed at once at the same time: not again in this minute, nor when
    // the clock is set back over it.
    a.Sonada = false;
    a.Armar();
    int veces = 0;
    for (int i = 0; i < 700; ++i) {
        r.Avanzar(100);
        veces += a.Suena();
    }
    r.CambiarPared(En(1, 6, 59, 30));
    for (int i = 0; i < 700; ++i) {
        r.Avanzar(100);
        veces += a.Suena();
    }
    QCOMPARE(veces, 0);
    QVERIFY(a.Activa);
    // The next day it goes off again.
    r.CambiarPared(En(2, 6, 59, 59, 990));
    QVERIFY(!a.Suena());
    r.Avanzar(100);
    QVERIFY(a.Suena());
}

void TestTemporizadores::alarmaALas2359()
{
    RelojManual r(En(1, 23, 58, 59, 900));
    Alarma a(r);
    a.Fijar(QStringLiteral("23:59"));
    a.Armar();
    QVERIFY(!a.Suena());
    r.Avanzar(100);
    QCOMPARE(r.Pared(), En(1, 23, 59));
    QVERIFY(a.Suena());
    QVERIFY(a.Aplazar(QStringLiteral("15")));
    QCOMPARE(a.Texto(), QStringLiteral("00:14"));
    a.Sonada = false;
    a.Armar();
    int veces = 0;
    while (r.Pared() < En(2, 0, 14)) {
        r.Avanzar(100);
        veces += a.Suena();
    }
    QCOMPARE(veces, 1);
    QVERIFY(a.Sonada);
}

void TestTemporizadores::alarmaArmadaTrasSuMinutoEsperaAlDiaSiguiente()
{
    RelojManual r(En(1, 8, 0));
    Alarma a(r);
    a.Fijar(QStringLiteral("07:00"));
    a.Armar();
    int veces = 0;
    while (r.Pared() < En(2, 6, 59)) {
        r.Avanzar(30000);
        veces += a.Suena();
    }
    QCOMPARE(veces, 0);
    r.Avanzar(60000);
    QVERIFY(a.Suena());
}

void TestTemporizadores::relojQueSaltaSobreElMinuto_data()
{
    QTest::addColumn<QDateTime>("salto");
    QTest::addColumn<bool>("suena");
    QTest::newRow("suspendido hasta pasada la hora") << En(1, 7, 40) << true;
    QTest::newRow("hasta el dia siguiente") << En(2, 6, 0) << true;
    QTest::newRow("hasta justo antes") << En(1, 6, 59, 59) << false;
    QTest::newRow("hacia atras") << En(1, 5, 0) << false;
}

void TestTemporizadores::relojQueSaltaSobreElMinuto()
{
    QFETCH(QDateTime, salto);
    QFETCH(bool, suena);
    RelojManual r(En(1, 6, 50));
    Alarma a(r);
    a.Fijar(QStringLiteral("07:00"));
    a.Armar();
    QVERIFY(!a.Suena());
    r.CambiarPared(salto);
    QCOMPARE(a.Suena(), suena);
    QVERIFY(!a.Suena());
}

void TestTemporizadores::duracionCuentaAtras_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QString>("etiqueta");
    QTest::newRow("numero corto son minutos") << "5" << true << "00:05:00";
    QTest::newRow("dos cifras") << "45" << true << "00:45:00";
    QTest::newRow("como la deja el dialogo") << "00:5" << true << "00:05:00";
    QTest::newRow("horas minutos segundos") << "23:59:59" << true << "23:59:59";
    QTest::newRow("tres cifras son horas") << "100" << false << "00:00:00";
    QTest::newRow("mas de un dia") << "99:59:59" << false << "00:00:00";
    QTest::newRow("minutos de mas") << "75" << false << "00:00:00";
    QTest::newRow("vacio") << "" << false << "00:00:00";
}

void TestTemporizadores::duracionCuentaAtras()
{
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QFETCH(QString, etiqueta);
    RelojManual r(En(1, 10, 0));
    CuentaAtras c(r);
    QCOMPARE(c.Fijar(texto), valida);
    QCOMPARE(c.Texto(), etiqueta);
}

void TestTemporizadores::cuentaAtrasCruzaMedianoche_data()
{
    QTest::addColumn<qint64>("saltoPared");
    QTest::newRow("reloj quieto") << qint64(0);
    QTest::newRow("reloj atrasado una hora") << qint64(-3600000);
    QTest::newRow("reloj adelantado una hora") << qint64(3600000);
    QTest::newRow("reloj adelantado un dia") << qint64(86400000);
}

void TestTemporizadores::cuentaAtrasCruzaMedianoche()
{
    QFETCH(qint64, saltoPared);
    RelojManual r(En(1, 23, 50));
    CuentaAtras c(r);
    QVERIFY(c.Fijar(QStringLiteral("20")));
    c.Reanudar();
    int veces = 0;
    qint64 terminoEn = -1;
    for (qint64 t = 100; t <= 30 * 60000; t += 100) {
        r.Avanzar(100);
        if (t == 5 * 60000)
            r.CambiarPared(r.Pared().addMSecs(saltoPared));
        c.Tick();
        if (c.Termina()) {
            ++veces;
            terminoEn = t;
            if (saltoPared == 0)
                QCOMPARE(r.Pared(), En(2, 0, 10));
        }
    }
    QCOMPARE(veces, 1);
    QCOMPARE(terminoEn, qint64(20 * 60000));
    QVERIFY(c.Sonada);
    QVERIFY(!c.Activa);
    QCOMPARE(c.Texto(), QStringLiteral("00:00:00"));
}

void TestTemporizadores::pausaConservaElRestante()
{
    RelojManual r(En(1, 10, 0));
    CuentaAtras c(r);
    c.Fijar(QStringLiteral("10"));
    c.Reanudar();
    r.Avanzar(100);
    c.Tick();
    QCOMPARE(c.Texto(), QStringLiteral("00:09:59"));
    r.Avanzar(3 * 60000 - 100);
    c.Pausar();
    QCOMPARE(c.Texto(), QStringLiteral("00:07:00"));
    r.Avanzar(3600000);
    c.Tick();
    QVERIFY(!c.Termina());
    QCOMPARE(c.Texto(), QStringLiteral("00:07:00"));
    c.Reanudar();
    r.Avanzar(7 * 60000 - 100);
    c.Tick();
    QVERIFY(!c.Termina());
    r.Avanzar(100);
    QVERIFY(c.Termina());
}

void TestTemporizadores::tituloSegunPrioridad_data()
{
    QTest::addColumn<bool>("crono");
    QTest::addColumn<bool>("cuenta");
    QTest::addColumn<bool>("alarma");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("ninguno") << false << false << false << "";
    QTest::newRow("solo la alarma") << false << false << true << "07:30 Alarma";
    QTest::newRow("cuenta atras sobre alarma") << false << true << true << "0:04:00 Cuenta atrás";
    QTest::newRow("cronometro sobre cuenta atras") << true << true << true << "0:01:00 Crono";
    QTest::newRow("cronometro sobre alarma") << true << false << true << "0:01:00 Crono";
}

void TestTemporizadores::tituloSegunPrioridad()
{
    QFETCH(bool, crono);
    QFETCH(bool, cuenta);
    QFETCH(bool, alarma);
    QFETCH(QString, titulo);
    RelojManual r(En(1, 6, 0));
    Temporizadores t(r);
    if (crono)
        t.Crono.Go();
    if (cuenta) {
        t.Cuenta.Fijar(QStringLiteral("5"));
        t.Cuenta.Reanudar();
    }
    if (alarma) {
        t.Alarm.Fijar(QStringLiteral("7:30"));
        t.Alarm.Armar();
    }
    r.Avanzar(60000);
    t.Crono.Tick();
    t.Cuenta.Tick();
    QCOMPARE(t.AlgunoActivo(), crono || cuenta || alarma);
    QCOMPARE(t.Titulo(), titulo);
}

void TestTemporizadores::repeticionesDelSonido_data()
{
    QTest::addColumn<int>("veces");
    QTest::addColumn<int>("tocadas"); // within ten minutes of repetitions
    QTest::newRow("una") << 1 << 1;
    QTest::newRow("tres") << 3 << 3;
    QTest::newRow("noventa y nueve") << 99 << 61;
    QTest::newRow("cero es sin fin") << 0 << 61;
}

void TestTemporizadores::repeticionesDelSonido()
{
    QFETCH(int, veces);
    QFETCH(int, tocadas);
    RelojManual r(En(1, 6, 0));
    Temporizadores t(r);
    t.EmpezarSonido();
    int n = 1;
    for (int i = 0; i < 60; ++i)
        if (t.RepetirSonido(veces))
            ++n;
        else
            break;
    QCOMPARE(n, tocadas);
}

QTEST_GUILESS_MAIN(TestTemporizadores)
#include "test_temporizadores.moc"
