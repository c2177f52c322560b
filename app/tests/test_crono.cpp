// The stopwatch in the main window from its keys and buttons, the
// application's title while timers run, the tray captions and the closing
// question, on a clock moved by hand.

#include "BancoCrono.h"

#include <QAction>
#include <QGuiApplication>

// Each slot builds its own BancoCrono, and every time value checked follows from that test's own
// Pasar and Hora calls.
class TestCrono : public QObject {
    Q_OBJECT
private slots:
    void panelConTextosYAyudas();
    void cronometroDesdeElTeclado();
    void marcasNumeradasDesdeCadaInicio();
    void tituloSegunLosTemporizadores();
    void timer1SeApagaSoloYVuelveElTitulo();
    void menuDeBandeja();
    void cierreVeLosTemporizadoresReales();
};

void TestCrono::panelConTextosYAyudas()
{
    BancoCrono b;
    // Each row pairs a button with its expected text and tooltip. The literals hold accented
    // characters, hence QString::fromUtf8 in the comparison, and an empty text requires the
    // button's text to be empty.
    const struct {
        QToolButton *boton;
        const char *texto;
        const char *ayuda;
    } botones[] = {
        {b.Control<QToolButton>("BotGo"), "Crono", "Pone en marcha / a cero el cronómetro ( C )"},
        {b.Control<QToolButton>("BotLap"), "Lap", "Pausa el cronómetro ( L )"},
        {b.Control<QToolButton>("BotMarca"), "Marca", "Anota en la tira de papel la marca, pausa, stop ( M )"},
        {b.Control<QToolButton>("BotStop"), "Stop", "Para el cronómetro / continúa si está parado  ( S )"},
        {b.Control<QToolButton>("BotAlarma"), "Alarma", "Introducir al hora de la alarma ( A)"},
        {b.Control<QToolButton>("BotAlarmaON"), "", "Alarma activada , pulsar para desconectar   ( Q )"},
        {b.Control<QToolButton>("BotAlarmaOFF"), "", "Alarma desactivada, pulsar para activar  ( Q )"},
        {b.Control<QToolButton>("BotCuentaAtras"), "Cuenta atrás", "Introducir el tiempo de cuenta atrás ( R )"},
        {b.Control<QToolButton>("BotCuentaAtrasON"), "", "Cuenta atrás en marcha, pulsar para interrumpir   ( W )"},
        {b.Control<QToolButton>("BotCuentaAtrasOFF"), "", "Marcha atrás desactivada, pulsar para activar ( W )"},
    };
    for (const auto &c : botones) {
        QCOMPARE(c.boton->text(), QString::fromUtf8(c.texto));
        QCOMPARE(c.boton->toolTip(), QString::fromUtf8(c.ayuda));
    }
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:00:000"));
    QCOMPARE(b.Control<QLabel>("LAlarma")->text(), QStringLiteral("00:00"));
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:00:00"));
    // Lap, Marca and Stop act on a running stopwatch, so all three start disabled.
    for (QToolButton *apagado : {b.Control<QToolButton>("BotLap"), b.Control<QToolButton>("BotMarca"),
                                 b.Control<QToolButton>("BotStop")})
        QVERIFY(!apagado->isEnabled());
    // The alarm, countdown and sound indicators all start hidden while nothing is armed.
    for (QToolButton *oculto : {b.Control<QToolButton>("BotAlarmaON"), b.Control<QToolButton>("BotAlarmaOFF"),
                                b.Control<QToolButton>("BotCuentaAtrasON"), b.Control<QToolButton>("BotCuentaAtrasOFF"),
                                b.Control<QToolButton>("Bot_So_ON"), b.Control<QToolButton>("Bot_So_OFF")})
        QVERIFY(oculto->isHidden());
    QVERIFY(!b.w->Temporizador->Timer1->isActive());
    // Timer1 ticks every 100 ms and Timer2 every 10000 ms, and Timer1 stays idle until something
    // is started.
    QCOMPARE(b.w->Temporizador->Timer1->interval(), 100);
    QCOMPARE(b.w->Temporizador->Timer2->interval(), 10000);
}

// Drives the stopwatch by its key letters and traces the elapsed time. It runs 1500 ms, then 1000
// ms more while Lap freezes the display, then 100 ms after Lap releases it, giving 2600. Stop
// holds that through 5000 ms, and 400 ms after Cont. gives 3000.
void TestCrono::cronometroDesdeElTeclado()
{
    BancoCrono b;
    b.Teclear(QStringLiteral("C"));
    QVERIFY(b.w->Temporizador->CronoEnMarcha);
    QCOMPARE(b.Control<QToolButton>("BotGo")->text(), QStringLiteral("a 0"));
    // Starting the stopwatch also changes the tray entry's caption from Poner to Parar.
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCronometro)->text(), QStringLiteral("Parar cronómetro"));
    QVERIFY(b.Control<QToolButton>("BotLap")->isEnabled() && b.Control<QToolButton>("BotMarca")->isEnabled()
            && b.Control<QToolButton>("BotStop")->isEnabled());
    QVERIFY(b.w->Temporizador->Timer1->isActive());

    b.Pasar(1500);
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:01:500"));
    // The title shows the elapsed time as h:mm:ss with the milliseconds dropped, so 1500 ms reads
    // 0:00:01.
    QCOMPARE(b.Titulo(), QStringLiteral("0:00:01 Crono"));

    // Lap freezes the display while time runs on; Marca writes the split.
    b.Teclear(QStringLiteral("L"));
    b.Pasar(1000);
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:01:500"));
    b.Teclear(QStringLiteral("M"));
    // While Lap holds the display, Marca writes a Lap line with the frozen split and the letter L.
    QCOMPARE(b.TiraTiempo().last(), QStringLiteral("Lap       00:00:01:500 L"));
    b.Teclear(QStringLiteral("L"));
    b.Pasar(100);
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:02:600"));

    // Stop, time passes, Cont. resumes from the stopped time.
    b.Teclear(QStringLiteral("S"));
    QCOMPARE(b.Control<QToolButton>("BotStop")->text(), QStringLiteral("Cont."));
    // While stopped, Lap is disabled, but the M key still writes a line, labelled Stop this time.
    QVERIFY(!b.Control<QToolButton>("BotLap")->isEnabled());
    b.Pasar(5000);
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:02:600"));
    b.Teclear(QStringLiteral("M"));
    QCOMPARE(b.TiraTiempo().last(), QStringLiteral("Stop      00:00:02:600 S"));
    b.Teclear(QStringLiteral("S"));
    QCOMPARE(b.Control<QToolButton>("BotStop")->text(), QStringLiteral("Stop"));
    QVERIFY(b.Control<QToolButton>("BotLap")->isEnabled());
    b.Pasar(400);
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:03:00"));
    b.Teclear(QStringLiteral("M"));
    // A plain mark is numbered, and this is the first mark since the stopwatch was started.
    QCOMPARE(b.TiraTiempo().last(), QStringLiteral("Marca   1=00:00:03:000 M"));

    // Changing the wall clock does not move it.
    b.Hora(7, 0);
    b.Pasar(100);
    // 3000 + 100 ms: the wall clock's jump added nothing, so the stopwatch counts elapsed ticks,
    // not clock time.
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:03:100"));

    // A second C resets everything: the display goes back to zero, Go's caption to Crono, the tray
    // entry to Poner, and the three split buttons are disabled again.
    b.Teclear(QStringLiteral("C"));
    QVERIFY(!b.w->Temporizador->CronoEnMarcha);
    QCOMPARE(b.Control<QToolButton>("BotGo")->text(), QStringLiteral("Crono"));
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:00:00:000"));
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCronometro)->text(), QStringLiteral("Poner cronómetro"));
    QVERIFY(!b.Control<QToolButton>("BotLap")->isEnabled() && !b.Control<QToolButton>("BotMarca")->isEnabled()
            && !b.Control<QToolButton>("BotStop")->isEnabled());
}

// Mark numbers restart with each start. Marks at 200 and 400 ms are 1 and 2; clicking BotGo twice
// resets and starts again, and the mark 100 ms later is 1 again.
void TestCrono::marcasNumeradasDesdeCadaInicio()
{
    BancoCrono b;
    QTest::mouseClick(b.Control<QToolButton>("BotGo"), Qt::LeftButton);
    b.Pasar(200);
    QTest::mouseClick(b.Control<QToolButton>("BotMarca"), Qt::LeftButton);
    b.Pasar(200);
    QTest::mouseClick(b.Control<QToolButton>("BotMarca"), Qt::LeftButton);
    QTest::mouseClick(b.Control<QToolButton>("BotGo"), Qt::LeftButton);
    QTest::mouseClick(b.Control<QToolButton>("BotGo"), Qt::LeftButton);
    b.Pasar(100);
    QTest::mouseClick(b.Control<QToolButton>("BotMarca"), Qt::LeftButton);
    // mid(size - 3) keeps the last three lines of the strip.
    QCOMPARE(b.TiraTiempo().mid(b.TiraTiempo().size() - 3),
             (QStringList{QStringLiteral("Marca   1=00:00:00:200 M"), QStringLiteral("Marca   2=00:00:00:400 M"),
                          QStringLiteral("Marca   1=00:00:00:100 M")}));
}

// The title shows one timer at a time. An armed alarm gives hh:mm Alarma, a running countdown
// takes over from it, and a running stopwatch takes over from both. The answer "5" sets five
// minutes, so 1000 ms later the title reads 0:04:59.
void TestCrono::tituloSegunLosTemporizadores()
{
    BancoCrono b;
    QVERIFY(b.tituloVentana.contains(QStringLiteral("       Ver.: ")));
    // The desktop glues the display name to every window's caption.
    const QString nombre = QGuiApplication::applicationDisplayName();
    b.Hora(6, 0);
    b.Responder(QStringLiteral("7:30"));
    b.Teclear(QStringLiteral("A"));
    b.Pasar(100);
    QCOMPARE(b.Titulo(), QStringLiteral("07:30 Alarma"));
    b.Responder(QStringLiteral("5"));
    b.Teclear(QStringLiteral("R"));
    b.Pasar(1000);
    QCOMPARE(b.Titulo(), QStringLiteral("0:04:59 Cuenta atrás"));
    b.Teclear(QStringLiteral("C"));
    b.Pasar(2000);
    QCOMPARE(b.Titulo(), QStringLiteral("0:00:02 Crono"));
    // The display name is unchanged while timers run, so the timer caption goes only into the
    // window title.
    QCOMPARE(QGuiApplication::applicationDisplayName(), nombre);
    // A dialog opened meanwhile keeps its own caption.
    b.Responder(QString());
    // This prompt has an empty answer queued; the dialog records its own title while the main
    // title keeps showing the stopwatch.
    b.Teclear(QStringLiteral("A"));
    QCOMPARE(b.dialogos.last().titulo, QStringLiteral("A L A R M A"));
    QCOMPARE(b.Titulo(), QStringLiteral("0:00:02 Crono"));
    b.Responder(QStringLiteral("7:30"));
    b.Teclear(QStringLiteral("A"));
    // C now resets the running stopwatch, so the countdown shows again: 1000 + 2000 + 100 ms taken
    // from five minutes leaves 0:04:56.
    b.Teclear(QStringLiteral("C"));
    b.Pasar(100);
    QCOMPARE(b.Titulo(), QStringLiteral("0:04:56 Cuenta atrás"));
    b.Teclear(QStringLiteral("W")); // countdown paused: the alarm shows again
    b.Pasar(100);
    QCOMPARE(b.Titulo(), QStringLiteral("07:30 Alarma"));
    b.Teclear(QStringLiteral("Q")); // disarmed: the window's own caption is back
    b.Pasar(100);
    // With nothing armed or running, the title returns to the window's own caption.
    QCOMPARE(b.Titulo(), b.tituloVentana);
    QCOMPARE(QGuiApplication::applicationDisplayName(), nombre);
}

// Resetting the stopwatch leaves Timer1 active until its next tick. Calling the tick handler
// directly lets it find nothing running, stop itself and restore the window title.
void TestCrono::timer1SeApagaSoloYVuelveElTitulo()
{
    BancoCrono b;
    b.Teclear(QStringLiteral("C"));
    b.Pasar(1000);
    QCOMPARE(b.Titulo(), QStringLiteral("0:00:01 Crono"));
    b.Teclear(QStringLiteral("C"));
    QVERIFY(b.w->Temporizador->Timer1->isActive());
    b.w->Temporizador->Timer1Timer();
    QVERIFY(!b.w->Temporizador->Timer1->isActive());
    QCOMPARE(b.Titulo(), b.tituloVentana);
}

// The tray menu has one entry per timer. Triggering an entry arms or stops that timer, its caption
// follows, and the alarm's caption carries the time.
void TestCrono::menuDeBandeja()
{
    BancoCrono b;
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCronometro)->text(), QStringLiteral("Poner cronómetro"));
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Poner alarma"));
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCuentaAtras)->text(), QStringLiteral("Poner cuenta atrás"));
    b.EntradaBandeja(BancoCrono::EntradaCronometro)->trigger();
    QVERIFY(b.w->Temporizador->CronoEnMarcha);
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCronometro)->text(), QStringLiteral("Parar cronómetro"));

    b.Responder(QStringLiteral("10:15"));
    b.EntradaBandeja(BancoCrono::EntradaAlarma)->trigger();
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Parar alarma 10:15"));
    // Disarmed and armed again with the same time: the caption follows.
    b.Teclear(QStringLiteral("Q"));
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Poner alarma"));
    b.Teclear(QStringLiteral("Q"));
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Parar alarma 10:15"));

    // "1:00:00" arms the countdown from the tray; a second trigger, with an empty answer queued,
    // leaves it stopped.
    b.Responder(QStringLiteral("1:00:00"));
    b.EntradaBandeja(BancoCrono::EntradaCuentaAtras)->trigger();
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCuentaAtras)->text(), QStringLiteral("Parar cuenta atrás"));
    b.Responder(QString());
    b.EntradaBandeja(BancoCrono::EntradaCuentaAtras)->trigger();
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCuentaAtras)->text(), QStringLiteral("Poner cuenta atrás"));
    // Three dialogs were opened; the first two record the alarm and countdown prompts with their
    // titles, modes and messages.
    QCOMPARE(b.dialogos.size(), 3);
    QCOMPARE(b.dialogos[0].titulo, QStringLiteral("A L A R M A"));
    QCOMPARE(b.dialogos[0].modo, QStringLiteral("alarma"));
    QCOMPARE(b.dialogos[0].mensaje, QStringLiteral("Introduzca la hora de la alarma"));
    QCOMPARE(b.dialogos[1].titulo, QStringLiteral("CUENTA ATRAS"));
    QCOMPARE(b.dialogos[1].modo, QStringLiteral("cuentaatras"));
    QCOMPARE(b.dialogos[1].mensaje, QStringLiteral("Introduzca el tiempo de cuenta atrás"));
}

// Closing with the stopwatch and a countdown running asks first. The queued false declines, so
// close returns false, the question names both timers, and Timer1 keeps running.
void TestCrono::cierreVeLosTemporizadoresReales()
{
    BancoCrono b;
    b.Teclear(QStringLiteral("C"));
    b.Responder(QStringLiteral("5"));
    b.Teclear(QStringLiteral("R"));
    b.ui.respuestas.enqueue(false);
    QVERIFY(!b.w->close());
    QCOMPARE(b.ui.Textos().last(),
             QStringLiteral("Tiene el cronómetro, la cuenta atrás en marcha. Confime que quiere cerrar todo?"));
    QVERIFY(b.w->Temporizador->Timer1->isActive());
    // C resets the stopwatch. Once nothing runs, close goes through with no question and Timer1
    // stops.
    b.Teclear(QStringLiteral("C"));
    b.Teclear(QStringLiteral("W")); // paused: nothing runs any more
    b.ui.Limpiar();
    QVERIFY(b.w->close());
    QVERIFY(b.ui.mensajes.isEmpty());
    QVERIFY(!b.w->Temporizador->Timer1->isActive());
}

QTEST_MAIN(TestCrono)
#include "test_crono.moc"
