// The stopwatch, alarm and countdown's controller without the main window:
// its two panels, the tray entries and a scripted desktop, on a clock moved
// by hand and a recorded sound. The tunes of a going-off, the times its
// dialogs refuse and the messages of bad times, bringing the window forward,
// and what reaches the time tape.

#include "Configuracion.h"
#include "GuionTiempos.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <memory>

namespace {

// What the window lends the controller, and what the controller asked of it.
struct PiezasVentana : DispositivosPrueba {
    // The scripted desktop: modal dialogs take their answers from the scripts queued in it, and
    // the messages it shows are kept for Textos.
    InterfazFalsa ui;
    QWidget ventana;
    // Both panels are children of ventana and are deleted with it.
    TPanelTiempo *panel = new TPanelTiempo(&ventana);
    TPanelConfigAlarma *config = new TPanelConfigAlarma(&ventana);
    // The tray entries whose texts the controller changes.
    QAction cronometro{QStringLiteral("Poner cronómetro")};
    QAction alarma{QStringLiteral("Poner alarma")};
    QAction cuentaAtras{QStringLiteral("Poner cuenta atrás")};
    int traidas = 0;       // times it was brought forward
    QStringList titulos;   // every title asked for
    // One call of the window's anotar hook: the line's text, its mark letter and the mark's
    // number.
    struct Linea {
        QString texto;
        QChar marca;
        int marcas;
    };
    QList<Linea> tira;
};

// Bases are built in order, so the clock, sound, window and panels exist before GuionTiempos takes
// references to ui and reloj; t, a member, is destroyed before all of them.
struct BancoTiempos : PiezasVentana, GuionTiempos {
    std::unique_ptr<TControlTiempos> t;

    // The calls follow the controller's order: the script learns the controller before anything
    // ticks, then come connections, clock, sound, options and Empezar. The window is shown and
    // made active, so a going-off finds it active unless a test changes that.
    explicit BancoTiempos(const Configuracion &c = Configuracion()) : GuionTiempos(ui, reloj)
    {
        TControlTiempos::Ventana v;
        v.widget = &ventana;
        v.traerAlFrente = [this] { ++traidas; };
        v.titulo = [this](const QString &titulo) { titulos << titulo; };
        v.anotar = [this](const QString &texto, QChar marca, int marcas) { tira << Linea{texto, marca, marcas}; };
        t = std::make_unique<TControlTiempos>(std::move(v), ui, panel, config,
                                              TControlTiempos::Bandeja{&cronometro, &alarma, &cuentaAtras});
        Sobre(*t);
        t->Conectar();
        t->UsarReloj(reloj);
        t->UsarSonido(so);
        t->LeerOpciones(c);
        t->Empezar();
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        (void)QTest::qWaitForWindowActive(&ventana);
    }
    // Clicks the alarm's ("A") or the countdown's ("R") button.
    void Pulsar(const QString &tecla)
    {
        // Any text other than A clicks the countdown's button.
        QTest::mouseClick(tecla == QLatin1String("A") ? panel->BotAlarma : panel->BotCuentaAtras, Qt::LeftButton);
    }
};

// Default options with only the alarm's sound switch and its repeat count changed.
Configuracion Con(bool sonora, int veces = 3)
{
    Configuracion c;
    c.AlarmaSonora = sonora;
    c.VecesAlarma = veces;
    return c;
}

} // namespace

class TestControlTiempos : public QObject {
    Q_OBJECT
private slots:
    void repeticionesDelSonido_data();
    void repeticionesDelSonido();
    void dialogoRechazaTiemposMalos_data();
    void dialogoRechazaTiemposMalos();
    void mensajesDeTiemposMalos_data();
    void mensajesDeTiemposMalos();
    void sonarTraeLaVentana_data();
    void sonarTraeLaVentana();
    void marcasALaTiraConSuNumero();
};

void TestControlTiempos::repeticionesDelSonido_data()
{
    QTest::addColumn<int>("veces");
    QTest::addColumn<bool>("sonora");
    QTest::addColumn<QList<qint64>>("momentos"); // seconds after going off, dialog open 45 s
    // A count of 0 repeats until the dialog closes; with the sound off no tune plays, yet the beep
    // still does.
    QTest::newRow("tres veces") << 3 << true << QList<qint64>{0, 10, 20};
    QTest::newRow("cero hasta cerrar") << 0 << true << QList<qint64>{0, 10, 20, 30, 40};
    QTest::newRow("una vez") << 1 << true << QList<qint64>{0};
    QTest::newRow("sin sonido solo el pitido") << 3 << false << QList<qint64>{};
}

void TestControlTiempos::repeticionesDelSonido()
{
    QFETCH(int, veces);
    QFETCH(bool, sonora);
    QFETCH(QList<qint64>, momentos);
    BancoTiempos b(Con(sonora, veces));
    // The alarm is set for 8 at 7:59:59.900, so the next 100 ms tick reaches 8:00:00.000 and it
    // goes off; inicio is that tick. The going-off dialog is cancelled after 45 s, which turns the
    // alarm off.
    b.Hora(7, 59, 59, 900);
    b.Responder(QStringLiteral("8"));
    b.Pulsar(QStringLiteral("A"));
    QCOMPARE(b.panel->Bot_So_OFF->isHidden(), sonora);
    const qint64 inicio = b.reloj.Transcurrido() + 100;
    b.Responder(QString(), 45000);
    b.Pasar(100);
    // The setting dialog and the going-off one.
    QCOMPARE(b.dialogos.size(), 2);
    QList<qint64> oidos;
    for (qint64 m : b.so.momentos)
        oidos << (m - inicio) / 1000;
    QCOMPARE(oidos, momentos);
    // One beep, from AlarmaSuena, whatever the sound setting.
    QCOMPARE(b.so.pitidos, 1);
    // The last dialog has closed, so Timer2 stopped with it.
    QVERIFY(!b.t->Timer2->isActive());
    // Closed: nothing more sounds.
    b.Pasar(30000);
    QCOMPARE(b.so.momentos.size(), momentos.size());
}

void TestControlTiempos::dialogoRechazaTiemposMalos_data()
{
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("texto");
    QTest::newRow("cuenta atras de 99:59:59") << "R" << "99:59:59";
    QTest::newRow("alarma a las 25:00") << "A" << "25:00";
    QTest::newRow("alarma con letras") << "A" << "siete";
}

void TestControlTiempos::dialogoRechazaTiemposMalos()
{
    QFETCH(QString, tecla);
    QFETCH(QString, texto);
    BancoTiempos b;
    // Responder types the text and presses OK; the dialog refuses it and is then cancelled, so
    // only the dialog's own message is recorded and neither timer starts.
    b.Responder(texto);
    b.Pulsar(tecla);
    QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("Hora incorrecta, formato hh:ss")});
    QVERIFY(!b.t->AlarmaActiva && !b.t->CuentaAtrasActiva);
    QCOMPARE(b.panel->LAlarma->text(), QStringLiteral("00:00"));
    QCOMPARE(b.panel->LCuentaAtras->text(), QStringLiteral("00:00:00"));
}

void TestControlTiempos::mensajesDeTiemposMalos_data()
{
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<bool>("trasSonar");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("hora de alarma") << "A" << false << "Hora incorrecta,  formato hh:mm";
    QTest::newRow("duracion de cuenta atras") << "R" << false << "Tiempo incorrecto,  formato hh:mm:ss";
    QTest::newRow("demora tras la alarma") << "A" << true << "Hora incorrecta,  formato hh:mm:ss";
    QTest::newRow("tiempo tras la cuenta atras") << "R" << true << "Hora incorrecta,  formato hh:mm:ss";
}

void TestControlTiempos::mensajesDeTiemposMalos()
{
    QFETCH(QString, tecla);
    QFETCH(bool, trasSonar);
    QFETCH(QString, mensaje);
    // Devolver skips the dialog's checks, so the bad time reaches the controller's own: at setting
    // time, or at the going-off when trasSonar. Either way the message is shown with nivelBajado
    // above zero, both timers end off with their buttons hidden and labels at zero, and the next
    // tick stops Timer1.
    BancoTiempos b(Con(true));
    b.Hora(9, 59, 59, 900);
    if (trasSonar) {
        // A valid time that goes off 100 ms later for the alarm (10:00) and 1100 ms later for the
        // countdown, both within the Pasar(1000) below only for the alarm's tick and the
        // countdown's last second.
        b.Responder(tecla == QLatin1String("A") ? QStringLiteral("10:00") : QStringLiteral("00:00:01"));
        b.Pulsar(tecla);
        b.Devolver(QStringLiteral("25:61"));
        b.Pasar(1000);
        QCOMPARE(b.dialogos.size(), 2);
    } else {
        b.Devolver(QStringLiteral("25:61"));
        b.Pulsar(tecla);
    }
    QCOMPARE(b.ui.Textos(), QStringList{mensaje});
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    QVERIFY(!b.t->AlarmaActiva && !b.t->CuentaAtrasActiva);
    for (QToolButton *oculto : {b.panel->BotAlarmaON, b.panel->BotAlarmaOFF, b.panel->BotCuentaAtrasON,
                                b.panel->BotCuentaAtrasOFF, b.panel->Bot_So_ON, b.panel->Bot_So_OFF})
        QVERIFY(oculto->isHidden());
    QCOMPARE(b.panel->LAlarma->text(), QStringLiteral("00:00"));
    QCOMPARE(b.panel->LCuentaAtras->text(), QStringLiteral("00:00:00"));
    b.Pasar(100);
    QVERIFY(!b.t->Timer1->isActive());
}

void TestControlTiempos::sonarTraeLaVentana_data()
{
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<int>("traidas");
    QTest::newRow("alarma con la ventana activa") << "A" << "activa" << 0;
    QTest::newRow("alarma con la ventana minimizada") << "A" << "minimizada" << 1;
    QTest::newRow("alarma con otro programa delante") << "A" << "inactiva" << 1;
    QTest::newRow("cuenta atras con la ventana minimizada") << "R" << "minimizada" << 1;
    QTest::newRow("cuenta atras con otro programa delante") << "R" << "inactiva" << 1;
}

void TestControlTiempos::sonarTraeLaVentana()
{
    QFETCH(QString, tecla);
    QFETCH(QString, estado);
    QFETCH(int, traidas);
    BancoTiempos b;
    b.Hora(9, 59, 59, 900);
    b.Responder(tecla == QLatin1String("A") ? QStringLiteral("10:00") : QStringLiteral("00:00:01"));
    b.Pulsar(tecla);
    // The window's state changes after the setting and before the going-off; only a minimized or
    // inactive window is brought forward, and only once.
    if (estado == QLatin1String("minimizada"))
        b.ventana.setWindowState(Qt::WindowMinimized);
    else if (estado == QLatin1String("inactiva"))
        QApplication::setActiveWindow(nullptr);
    // Answering the question is not bringing the window forward.
    b.Responder(QString());
    b.Pasar(1000);
    QCOMPARE(b.dialogos.size(), 2);
    QCOMPARE(b.traidas, traidas);
    QCOMPARE(b.ui.preguntasSinRespuesta, 0);
}

void TestControlTiempos::marcasALaTiraConSuNumero()
{
    BancoTiempos b;
    // The stopwatch starts; marks fall at 200 and 400 ms, and the title then is the stopwatch's.
    QTest::mouseClick(b.panel->BotGo, Qt::LeftButton);
    QCOMPARE(b.cronometro.text(), QStringLiteral("Parar cronómetro"));
    b.Pasar(200);
    QTest::mouseClick(b.panel->BotMarca, Qt::LeftButton);
    b.Pasar(200);
    QTest::mouseClick(b.panel->BotMarca, Qt::LeftButton);
    QCOMPARE(b.titulos.last(), QStringLiteral("0:00:00 Crono"));
    // Restarted: the numbers start again.
    QTest::mouseClick(b.panel->BotGo, Qt::LeftButton);
    QTest::mouseClick(b.panel->BotGo, Qt::LeftButton);
    b.Pasar(100);
    QTest::mouseClick(b.panel->BotMarca, Qt::LeftButton);
    QCOMPARE(b.tira.size(), 3);
    const int numeros[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(b.tira[i].marca, QLatin1Char('M'));
        QCOMPARE(b.tira[i].marcas, numeros[i]);
    }
    // The second mark came 400 ms after the start: two steps of 200.
    QCOMPARE(b.tira[1].texto, QStringLiteral("00:00:00:400"));
    // Nothing runs any more: the window's own caption comes back.
    QTest::mouseClick(b.panel->BotGo, Qt::LeftButton);
    b.Pasar(100);
    // The tick after the last Go finds nothing running.
    QCOMPARE(b.titulos.last(), QString());
    QVERIFY(!b.t->Timer1->isActive());
}

// QTEST_MAIN builds the application object that the widgets and windows here need.
QTEST_MAIN(TestControlTiempos)
#include "test_control_tiempos.moc"
