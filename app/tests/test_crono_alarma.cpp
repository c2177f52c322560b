// Alarm, countdown and their tunes in the main window: arming from the keys,
// going off with its dialog while the timers tick underneath, re-arming,
// the daily alarm and the sound options. How often a tune repeats and the
// messages of bad times are the timers' controller's own tests.

#include "BancoCrono.h"

#include <QAction>
#include <QLabel>

// Each slot builds its own BancoCrono; dialogs take the answers queued with Responder before they
// open.
class TestCronoAlarma : public QObject {
    Q_OBJECT
private slots:
    void alarmaSuenaUnaVezYSeRearma();
    void alarmaALas2359PasaLaMedianoche();
    void cuentaAtrasDesde2350();
    void cuentaAtrasPausadaConservaElTiempo();
    void cuentaAtrasSobreDialogoDeAlarma();
    void dialogosNoDetienenLosTemporizadores();
    void alarmaDiariaAlIniciar();
    void alarmaDiariaIncorrecta();
    void casillaAlarmaDia();
    void controlesDeSonido();
};

void TestCronoAlarma::alarmaSuenaUnaVezYSeRearma()
{
    // Sound is on and tune 4 is chosen, so the going-off shows up in the fake sound object's
    // counters.
    BancoCrono b([](Configuracion &c) { c.AlarmaSonora = true; c.NSonido = 4; });
    // The clock is set 100 ms before 07:00; the answer "7" arms the alarm for 07:00, and the label
    // zero-pads it.
    b.Hora(6, 59, 59, 900);
    b.Responder(QStringLiteral("7"));
    b.Teclear(QStringLiteral("A"));
    QCOMPARE(b.Control<QLabel>("LAlarma")->text(), QStringLiteral("07:00"));
    QVERIFY(b.w->Temporizador->AlarmaActiva);
    QVERIFY(!b.Control<QToolButton>("BotAlarmaON")->isHidden());
    QVERIFY(b.Control<QToolButton>("BotAlarmaOFF")->isHidden());
    QVERIFY(!b.Control<QToolButton>("Bot_So_ON")->isHidden());
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Parar alarma 07:00"));

    // "15" is queued for the going-off dialog, which opens once the 100 ms step reaches 07:00;
    // dialog 0 was the arming prompt.
    b.Responder(QStringLiteral("15"));
    b.Pasar(100);
    QCOMPARE(b.dialogos.size(), 2);
    QCOMPARE(b.dialogos[1].abierto, QDateTime(QDate(2024, 3, 1), QTime(7, 0)));
    QCOMPARE(b.dialogos[1].titulo, QStringLiteral("  ¡ ¡ ¡  A L A R M A  ! ! !"));
    QCOMPARE(b.dialogos[1].modo, QStringLiteral("alarma2"));
    QCOMPARE(b.dialogos[1].mensaje, QStringLiteral("Introduzca un nuevo tiempo"));
    // There is one beep and one playing of tune 4, and Timer2 is no longer active once the alarm
    // has gone off.
    QCOMPARE(b.so.pitidos, 1);
    QCOMPARE(b.so.tocadas, QList<int>{4});
    QVERIFY(!b.w->Temporizador->Timer2->isActive());
    // Re-armed 15 minutes after the old time, not again in this minute.
    QCOMPARE(b.Control<QLabel>("LAlarma")->text(), QStringLiteral("07:15"));
    QVERIFY(b.w->Temporizador->AlarmaActiva);
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Parar alarma 07:15"));
    // 59 s later, still within minute 07:00, no second dialog has opened.
    b.Pasar(59000);
    QCOMPARE(b.dialogos.size(), 2);

    // At 07:15 it goes off again; no answer leaves no alarm.
    b.Responder(QString());
    // From 07:00:59.100, 14 min 1 s reaches 07:15:00.100, so the third dialog opens at 07:15.
    b.Pasar(14 * 60000 + 1000);
    QCOMPARE(b.dialogos.size(), 3);
    QCOMPARE(b.dialogos[2].abierto.time().toString(QStringLiteral("hh:mm")), QStringLiteral("07:15"));
    // The empty answer leaves the alarm off: every indicator is hidden and the tray entry is back
    // to Poner alarma.
    QVERIFY(!b.w->Temporizador->AlarmaActiva);
    for (QToolButton *oculto : {b.Control<QToolButton>("BotAlarmaON"), b.Control<QToolButton>("BotAlarmaOFF"),
                                b.Control<QToolButton>("Bot_So_ON"), b.Control<QToolButton>("Bot_So_OFF")})
        QVERIFY(oculto->isHidden());
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Poner alarma"));
    // One more tick lets Timer1 stop with nothing left running, and the title returns to the
    // window's own.
    b.Pasar(100);
    QVERIFY(!b.w->Temporizador->Timer1->isActive());
    QCOMPARE(b.Titulo(), b.tituloVentana);
    QCOMPARE(b.ui.preguntasSinRespuesta, 0);
}

// An alarm at 23:59 re-armed 15 minutes later crosses midnight: the label shows 00:14, and it goes
// off at 00:14 on the next day.
void TestCronoAlarma::alarmaALas2359PasaLaMedianoche()
{
    BancoCrono b;
    b.Hora(23, 58, 59, 900);
    b.Responder(QStringLiteral("23:59"));
    b.Teclear(QStringLiteral("A"));
    b.Responder(QStringLiteral("15"));
    b.Pasar(100);
    QCOMPARE(b.dialogos.size(), 2);
    QCOMPARE(b.Control<QLabel>("LAlarma")->text(), QStringLiteral("00:14"));
    b.Responder(QString());
    b.Pasar(15 * 60000);
    QCOMPARE(b.dialogos.size(), 3);
    QCOMPARE(b.dialogos[2].abierto, QDateTime(QDate(2024, 3, 2), QTime(0, 14)));
}

// A 20-minute countdown from 23:50 ends at 00:10 on the next day. Moving the wall clock back an
// hour and forward again in the middle changes neither the display nor the end time.
void TestCronoAlarma::cuentaAtrasDesde2350()
{
    BancoCrono b([](Configuracion &c) { c.AlarmaSonora = true; });
    b.Hora(23, 50);
    b.Responder(QStringLiteral("20"));
    b.Teclear(QStringLiteral("R"));
    // "20" is read as 20 minutes, so the label shows 00:20:00.
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:20:00"));
    QVERIFY(b.w->Temporizador->CuentaAtrasActiva);
    QVERIFY(!b.Control<QToolButton>("BotCuentaAtrasON")->isHidden());
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCuentaAtras)->text(), QStringLiteral("Parar cuenta atrás"));
    b.Pasar(60000);
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:19:00"));
    // A time zone change on the way moves nothing.
    b.reloj.CambiarPared(b.reloj.Pared().addSecs(-3600));
    b.Pasar(60000);
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:18:00"));
    b.reloj.CambiarPared(b.reloj.Pared().addSecs(3600));

    // 18 more minutes use up the remaining 18:00, so the dialog opens at 00:10, with "5" queued as
    // its answer.
    b.Responder(QStringLiteral("5"));
    b.Pasar(18 * 60000);
    QCOMPARE(b.dialogos.size(), 2);
    QCOMPARE(b.dialogos[1].abierto, QDateTime(QDate(2024, 3, 2), QTime(0, 10)));
    QCOMPARE(b.dialogos[1].titulo, QStringLiteral(" ¡¡¡ CUENTA ATRAS TRANSCURRIDA !!!"));
    QCOMPARE(b.dialogos[1].modo, QStringLiteral("cuentaatras2"));
    QCOMPARE(b.dialogos[1].mensaje, QStringLiteral("Introduzca un nuevo tiempo: "));
    QCOMPARE(b.so.pitidos, 0); // only the alarm beeps
    // The tune still plays once for the countdown.
    QCOMPARE(b.so.tocadas.size(), 1);
    // Five more minutes from the answer.
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:05:00"));
    QVERIFY(b.w->Temporizador->CuentaAtrasActiva);
    // Another 5 minutes, with an empty answer queued, end it: the label is at zero, both
    // indicators are hidden and the tray entry is back to Poner.
    b.Responder(QString());
    b.Pasar(5 * 60000);
    QCOMPARE(b.dialogos.size(), 3);
    QVERIFY(!b.w->Temporizador->CuentaAtrasActiva);
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:00:00"));
    QVERIFY(b.Control<QToolButton>("BotCuentaAtrasON")->isHidden() && b.Control<QToolButton>("BotCuentaAtrasOFF")->isHidden());
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaCuentaAtras)->text(), QStringLiteral("Poner cuenta atrás"));
}

// A paused countdown keeps its remainder. 30 s minus 10 s leaves 20 s, and an hour of pause
// changes nothing. After it is resumed from the OFF indicator, the dialog opens only when the full
// 20 s (19900 + 100 ms) have passed.
void TestCronoAlarma::cuentaAtrasPausadaConservaElTiempo()
{
    BancoCrono b;
    b.Responder(QStringLiteral("00:00:30"));
    b.Teclear(QStringLiteral("R"));
    b.Pasar(10000);
    b.Teclear(QStringLiteral("W"));
    QVERIFY(!b.w->Temporizador->CuentaAtrasActiva);
    // Pausing shows the OFF indicator, which is also the button clicked below to resume.
    QVERIFY(!b.Control<QToolButton>("BotCuentaAtrasOFF")->isHidden());
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:00:20"));
    b.Pasar(3600000);
    QCOMPARE(b.dialogos.size(), 1);
    QCOMPARE(b.Control<QLabel>("LCuentaAtras")->text(), QStringLiteral("00:00:20"));
    QTest::mouseClick(b.Control<QToolButton>("BotCuentaAtrasOFF"), Qt::LeftButton);
    b.Responder(QString());
    b.Pasar(19900);
    QCOMPARE(b.dialogos.size(), 1);
    b.Pasar(100);
    QCOMPARE(b.dialogos.size(), 2);
}

// At 06:59:50 the alarm for 07:00, a 30 s countdown and the stopwatch all start. The alarm goes
// off 10 s later, and the countdown's end at 07:00:20 falls inside the minute its dialog stays
// open.
void TestCronoAlarma::cuentaAtrasSobreDialogoDeAlarma()
{
    BancoCrono b([](Configuracion &c) { c.AlarmaSonora = true; });
    b.Hora(6, 59, 50);
    b.Responder(QStringLiteral("7:00"));
    b.Teclear(QStringLiteral("A"));
    b.Responder(QStringLiteral("00:00:30"));
    b.Teclear(QStringLiteral("R"));
    b.Teclear(QStringLiteral("C"));
    // The alarm's dialog stays open a minute; the countdown ends under it.
    b.Responder(QString(), 60000);
    // Answers go out in the order the dialogs open. The one held 60000 ms goes to the alarm and
    // this one to the countdown; both are empty, so neither timer is re-armed.
    b.Responder(QString());
    b.Pasar(10000);
    // Four dialogs in all: the two arming prompts, then the alarm's going-off and the countdown's.
    QCOMPARE(b.dialogos.size(), 4);
    QCOMPARE(b.dialogos[2].modo, QStringLiteral("alarma2"));
    QCOMPARE(b.dialogos[3].modo, QStringLiteral("cuentaatras2"));
    QCOMPARE(b.dialogos[3].abierto, QDateTime(QDate(2024, 3, 1), QTime(7, 0, 20)));
    // The stopwatch ran on underneath both dialogs.
    QCOMPARE(b.Control<QLabel>("LCronometro")->text(), QStringLiteral("00:01:10:00"));
    QVERIFY(!b.w->Temporizador->AlarmaActiva);
    QVERIFY(!b.w->Temporizador->CuentaAtrasActiva);
    // The stopwatch keeps running: 10 s up to the alarm plus the 60 s its dialog was held make the
    // 70 s on its display.
    QVERIFY(b.w->Temporizador->CronoEnMarcha);
    QCOMPARE(b.ui.preguntasSinRespuesta, 0);
}

// The window's own timers in the real event loop: a going-off dialog holds
// the event loop as the real modal one does, and the ticks go on beneath it.
void TestCronoAlarma::dialogosNoDetienenLosTemporizadores()
{
    // RelojEnMarcha replaces the bench's clock in the window's timer controller, so time here
    // follows the running event loop.
    RelojEnMarcha reloj;
    BancoCrono b([](Configuracion &c) { c.AlarmaSonora = true; });
    b.w->Temporizador->UsarReloj(reloj);
    QLabel *crono = b.Control<QLabel>("LCronometro");

    // Holds one record per going-off dialog, filled partly when the dialog opens and partly just
    // before it closes.
    struct Visto {
        QString titulo, modo;
        bool sobreOtro = false;      // opened while another going-off dialog was open
        bool cronoAvanzo = false;    // the stopwatch display moved while it was open
        QString tituloVentana;       // the main window's title meanwhile
    };
    QList<Visto> vistos;
    int abiertos = 0, cerrados = 0;
    // Each going-off dialog stays open until the stopwatch has moved under
    // it and, the first one, until a second has come and gone over it.
    for (int i = 0; i < 2; ++i) {
        // The same script is queued twice, once for each going-off dialog. It captures locals by
        // reference; they stay alive because the test waits below until both dialogs have closed.
        b.ui.modales.enqueue([&](QDialog &d) {
            auto &e = static_cast<TFormEntrada &>(d);
            // n is this dialog's index, taken before the append. The entry is later reached by
            // index rather than by reference, because a nested dialog appending meanwhile can
            // reallocate the list.
            const int n = int(vistos.size());
            vistos << Visto{e.windowTitle(), e.Modo, abiertos > 0, false, QString()};
            ++abiertos;
            const QString alAbrir = crono->text();
            // BucleHasta runs events until the condition holds. The first dialog (n == 0) also
            // waits for cerrados, so it stays open until the second has closed inside it.
            BucleHasta([&] { return crono->text() != alAbrir && (n > 0 || cerrados > 0); });
            vistos[n].cronoAvanzo = crono->text() != alAbrir;
            vistos[n].tituloVentana = b.w->windowTitle();
            --abiertos;
            ++cerrados;
            // Closing with the cancel button hands the dialog's result back to the code that
            // opened it.
            e.botAnularClick();
            return e.result();
        });
    }
    // Scripts for the arming dialogs go before the going-offs'.
    b.ui.modales.prepend([](QDialog &d) {
        auto &e = static_cast<TFormEntrada &>(d);
        e.Edit1->setText(QStringLiteral("00:00:03"));
        e.BotOKClick();
        return e.result();
    });
    // This script is prepended after the 00:00:03 one, so it ends at the front: 7:00 answers the A
    // key's prompt, then 00:00:03 answers R's, both ahead of the going-off scripts.
    b.ui.modales.prepend([](QDialog &d) {
        auto &e = static_cast<TFormEntrada &>(d);
        e.Edit1->setText(QStringLiteral("7:00"));
        e.BotOKClick();
        return e.result();
    });
    // 06:59:59 puts the alarm about one second away; the 3 s countdown then ends while the alarm's
    // dialog is still open.
    reloj.Poner(QDateTime(QDate(2024, 3, 1), QTime(6, 59, 59)));
    b.Teclear(QStringLiteral("A"));
    b.Teclear(QStringLiteral("R"));
    b.Teclear(QStringLiteral("C"));
    QVERIFY(b.w->Temporizador->AlarmaActiva && b.w->Temporizador->CuentaAtrasActiva && b.w->Temporizador->CronoEnMarcha);

    // Real time passes here, so the wait allows up to 90 s for both dialogs to close.
    QTRY_VERIFY_WITH_TIMEOUT(cerrados == 2, 90000);
    QCOMPARE(vistos.size(), 2);
    QCOMPARE(vistos[0].modo, QStringLiteral("alarma2"));
    QCOMPARE(vistos[0].titulo, QStringLiteral("  ¡ ¡ ¡  A L A R M A  ! ! !"));
    QCOMPARE(vistos[1].modo, QStringLiteral("cuentaatras2"));
    QCOMPARE(vistos[1].titulo, QStringLiteral(" ¡¡¡ CUENTA ATRAS TRANSCURRIDA !!!"));
    // The countdown's dialog opened while the alarm's was still open, and the stopwatch display
    // moved under each of them.
    QVERIFY(vistos[1].sobreOtro);
    QVERIFY(vistos[0].cronoAvanzo);
    QVERIFY(vistos[1].cronoAvanzo);
    // With the stopwatch running, the main title shows the stopwatch during the nested dialog.
    QVERIFY(vistos[1].tituloVentana.endsWith(QStringLiteral(" Crono")));
    // Both going-off dialogs were cancelled, so the alarm and countdown end off while the
    // stopwatch keeps running.
    QVERIFY(!b.w->Temporizador->AlarmaActiva && !b.w->Temporizador->CuentaAtrasActiva && b.w->Temporizador->CronoEnMarcha);
    QCOMPARE(b.ui.preguntasSinRespuesta, 0);
}

// A stored daily alarm arms itself at start: the label shows 09:30 zero-padded, the time field is
// locked and Timer1 runs. Within the 30 minutes passed, the dialog opens at exactly 09:30.
void TestCronoAlarma::alarmaDiariaAlIniciar()
{
    BancoCrono b([](Configuracion &c) {
        c.AlarmaDia = true;
        c.HoraAlarma = QStringLiteral("9:30");
    });
    QCOMPARE(b.Control<QLabel>("LAlarma")->text(), QStringLiteral("09:30"));
    QVERIFY(b.w->Temporizador->AlarmaActiva);
    QVERIFY(!b.Control<QToolButton>("BotAlarmaON")->isHidden());
    QVERIFY(!b.Control<QLineEdit>("HoraAlarma")->isEnabled());
    QCOMPARE(b.EntradaBandeja(BancoCrono::EntradaAlarma)->text(), QStringLiteral("Parar alarma 09:30"));
    QVERIFY(b.w->Temporizador->Timer1->isActive());
    QVERIFY(b.ui.mensajes.isEmpty());
    b.Responder(QString());
    b.Pasar(30 * 60000);
    QCOMPARE(b.dialogos.size(), 1);
    QCOMPARE(b.dialogos[0].abierto.time(), QTime(9, 30));
}

// An impossible stored time, 25:00, gives one message at start; it also unchecks the daily option,
// leaves the field editable and arms nothing.
void TestCronoAlarma::alarmaDiariaIncorrecta()
{
    BancoCrono b([](Configuracion &c) {
        c.AlarmaDia = true;
        c.HoraAlarma = QStringLiteral("25:00");
    });
    QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("Hora alarma diaria incorrecta")});
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    QVERIFY(!b.Control<QCheckBox>("AlarmaDia")->isChecked());
    QVERIFY(b.Control<QLineEdit>("HoraAlarma")->isEnabled());
    QVERIFY(!b.w->Temporizador->AlarmaActiva);
    QVERIFY(b.Control<QToolButton>("BotAlarmaON")->isHidden() && b.Control<QToolButton>("BotAlarmaOFF")->isHidden());
}

void TestCronoAlarma::casillaAlarmaDia()
{
    BancoCrono b;
    b.PonerModo(Modo::Configuracion);
    QCOMPARE(b.Control<QCheckBox>("AlarmaDia")->text(), QStringLiteral("Al iniciar fijar alarma a las: "));
    QCOMPARE(b.Control<QCheckBox>("AlarmaDia")->toolTip(), QStringLiteral("Permite fijar una alarma cada vez que se inicie la calcularoa"));
    // A typed point is the time separator.
    b.Control<QLineEdit>("HoraAlarma")->clear();
    b.Control<QLineEdit>("HoraAlarma")->setFocus();
    // The typed text goes into the time field, which has the focus.
    b.Teclear(QStringLiteral("7.5"));
    QCOMPARE(b.Control<QLineEdit>("HoraAlarma")->text(), QStringLiteral("7:5"));
    // Checking the box turns 7:5 into 07:05 and locks the field, giving it a background different
    // from the window's.
    QTest::mouseClick(b.Control<QCheckBox>("AlarmaDia"), Qt::LeftButton);
    QVERIFY(b.Control<QCheckBox>("AlarmaDia")->isChecked());
    QCOMPARE(b.Control<QLineEdit>("HoraAlarma")->text(), QStringLiteral("07:05"));
    QVERIFY(!b.Control<QLineEdit>("HoraAlarma")->isEnabled());
    QVERIFY(!b.w->Temporizador->AlarmaActiva); // only at the next start
    QVERIFY(b.Control<QLineEdit>("HoraAlarma")->palette().color(QPalette::Base) != b.w->palette().color(QPalette::Base));
    // Unchecking unlocks the field, gives it the focus and restores the window's base colour.
    QTest::mouseClick(b.Control<QCheckBox>("AlarmaDia"), Qt::LeftButton);
    QVERIFY(b.Control<QLineEdit>("HoraAlarma")->isEnabled());
    QVERIFY(b.Control<QLineEdit>("HoraAlarma")->hasFocus());
    QCOMPARE(b.Control<QLineEdit>("HoraAlarma")->palette().color(QPalette::Base), b.w->palette().color(QPalette::Base));

    // Editing the time unchecks the option; a bad time refuses it.
    b.Control<QCheckBox>("AlarmaDia")->setChecked(true);
    // The field still has the focus, so the typed x goes into it, and editing unchecks the option.
    b.Teclear(QStringLiteral("x"));
    QVERIFY(!b.Control<QCheckBox>("AlarmaDia")->isChecked());
    // Checking the box with that bad text gives one message; the box stays unchecked and the field
    // is emptied for a new entry.
    QTest::mouseClick(b.Control<QCheckBox>("AlarmaDia"), Qt::LeftButton);
    QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("Debe especificar una hora correcta")});
    QVERIFY(!b.Control<QCheckBox>("AlarmaDia")->isChecked());
    QVERIFY(b.Control<QLineEdit>("HoraAlarma")->text().isEmpty());
    QVERIFY(b.Control<QLineEdit>("HoraAlarma")->isEnabled());

    // A good time, checked and then written by GuardarVariables, reaches the stored fields padded
    // as 06:45.
    b.Control<QLineEdit>("HoraAlarma")->setText(QStringLiteral("6:45"));
    QTest::mouseClick(b.Control<QCheckBox>("AlarmaDia"), Qt::LeftButton);
    b.w->GuardarVariables();
    QVERIFY(b.md.Campos.AlarmaDia);
    QCOMPARE(b.md.Campos.HoraAlarma, QStringLiteral("06:45"));
}

// The stored tune 9 is selected at start. The spin box spans 1 to 13 and repeats go up to 99;
// changing the spin box selects the tune, and SpeedButton1 plays the selected one.
void TestCronoAlarma::controlesDeSonido()
{
    BancoCrono b([](Configuracion &c) {
        c.AlarmaSonora = false;
        c.NSonido = 9;
    });
    QCOMPARE(b.so.seleccionada, 9);
    QCOMPARE(b.Control<QCheckBox>("AlarmaSonora")->text(), QStringLiteral("Activar sonido de la alarma"));
    QCOMPARE(b.Control<QCheckBox>("AlarmaSonora")->toolTip(), QStringLiteral("Activa el sonido en la alarma o cuenta atrás"));
    QCOMPARE(b.Control<QSpinBox>("NSonido")->minimum(), 1);
    QCOMPARE(b.Control<QSpinBox>("NSonido")->maximum(), 13);
    QCOMPARE(b.Control<QSpinBox>("VecesAlarma")->maximum(), 99);
    b.Control<QSpinBox>("NSonido")->setValue(12);
    QCOMPARE(b.so.seleccionada, 12);
    QTest::mouseClick(b.Control<QToolButton>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(b.so.tocadas, QList<int>{12});

    // Armed without sound; the option switches the indicator either way.
    b.Responder(QStringLiteral("5"));
    b.Teclear(QStringLiteral("R"));
    // Sound is off in the configuration, so arming the countdown shows the OFF sound indicator.
    QVERIFY(!b.Control<QToolButton>("Bot_So_OFF")->isHidden() && b.Control<QToolButton>("Bot_So_ON")->isHidden());
    b.PonerModo(Modo::Configuracion);
    // Each click on the sound option in the configuration page swaps the ON and OFF indicators at
    // once.
    QTest::mouseClick(b.Control<QCheckBox>("AlarmaSonora"), Qt::LeftButton);
    QVERIFY(!b.Control<QToolButton>("Bot_So_ON")->isHidden() && b.Control<QToolButton>("Bot_So_OFF")->isHidden());
    QTest::mouseClick(b.Control<QCheckBox>("AlarmaSonora"), Qt::LeftButton);
    QVERIFY(!b.Control<QToolButton>("Bot_So_OFF")->isHidden());
    b.PonerModo(Modo::Tiempo);
    // In the Tiempo mode the indicators themselves toggle the sound, and each click shows the
    // other indicator.
    QTest::mouseClick(b.Control<QToolButton>("Bot_So_OFF"), Qt::LeftButton);
    QVERIFY(!b.Control<QToolButton>("Bot_So_ON")->isHidden());
    QTest::mouseClick(b.Control<QToolButton>("Bot_So_ON"), Qt::LeftButton);
    QVERIFY(!b.Control<QToolButton>("Bot_So_OFF")->isHidden());
    // Pausing the only timer hides the indicator.
    b.Teclear(QStringLiteral("W"));
    QVERIFY(b.Control<QToolButton>("Bot_So_ON")->isHidden() && b.Control<QToolButton>("Bot_So_OFF")->isHidden());
}

QTEST_MAIN(TestCronoAlarma)
#include "test_crono_alarma.moc"
