// The configuration mode: settings that outlive the window, saved now or at
// exit, and restored to their defaults. The calendar's buttons are the page's
// own, tested beside it.

#include "Banco.h"
#include "Sesion.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>
#include <QSignalSpy>

class TestConfiguracion : public QObject {
    Q_OBJECT
private slots:
    void ajustesSobrevivenAlReinicio();
    void sinGuardarAlSalirSoloGuardarAhora();
    void guardarEnConfiguracionVuelveALaCalculadora();
    void restaurarValoresIniciales_data();
    void restaurarValoresIniciales();
    void atajosDeLaPaginaUnicos();
    void atajosDeLaPaginaPulsan_data();
    void atajosDeLaPaginaPulsan();
    void botonesCopiarAlMomento_data();
    void botonesCopiarAlMomento();
};

namespace {
// The window's controls that a mnemonic reaches while the page shows.
QList<QAbstractButton *> ConAtajoVisibles(QWidget *ventana)
{
    QList<QAbstractButton *> l;
    // isVisible is true only when the button and all its ancestors are shown, so controls on pages
    // out of view drop out; QKeySequence::mnemonic gives an empty sequence for a text with no &
    // letter, so those drop out too.
    for (QAbstractButton *b : ventana->findChildren<QAbstractButton *>())
        if (b->isVisible() && !QKeySequence::mnemonic(b->text()).isEmpty())
            l << b;
    return l;
}

// On failure QVERIFY returns from this helper alone; the failure is still recorded and the test
// counts as failed, but the caller keeps running.
void EnConfiguracion(Banco &b)
{
    b.PonerModo(Modo::Configuracion);
    QVERIFY(b.Control<TPaginaConfiguracion>("PanelConfiguracion")->isVisible());
}
} // namespace

// Values set in one session are written at exit and must come back in a second session opened on
// the same folder.
void TestConfiguracion::ajustesSobrevivenAlReinicio()
{
    QTemporaryDir carpeta;
    {
        // The inner block destroys this session before the second one opens the same folder, so
        // the second reads only what the first left on disk.
        Sesion primera(carpeta);
        TFormCalculadora *w = primera.w.get();
        // Moving the mode slider to Tiempo's number is what the second session later reports as
        // its current mode.
        Banco::ControlDe<QSlider>(w, "TTipo")->setValue(Numero(Modo::Tiempo));
        Banco::ControlDe<QRadioButton>(w, "RB9")->click();
        // With four decimals, the second session's number mask carries four zeros after the point,
        // as checked below.
        Banco::ControlDe<QSlider>(w, "TDecimales")->setValue(4);
        Banco::ControlDe<QCheckBox>(w, "PorcenAcum")->setChecked(true);
        // Five numbers and five dates are loaded, but only slot 2's number and slot 0's date are
        // set, and only those two are read back.
        w->Maq.Memoria.Cargar({0, 0, 12.5, 0, 0}, {QStringLiteral("01/03/2024"), QString(), QString(), QString(), QString()});
        // Salir must report success and show no message, so the save at exit went through without
        // complaint.
        QVERIFY(primera.Salir());
        QVERIFY(primera.ui.mensajes.isEmpty());
    }
    Sesion segunda(carpeta);
    QVERIFY(segunda.ui.mensajes.isEmpty());
    TFormCalculadora *w = segunda.w.get();
    QCOMPARE(w->ModoActual(), Modo::Tiempo);
    QVERIFY(Banco::ControlDe<QRadioButton>(w, "RB9")->isChecked());
    // Choosing RB9 reaches the calculation engine as the rounding setting "9", not just as a
    // checked button.
    QCOMPARE(w->Maq.Calculo.Ajustes().redondeo, QStringLiteral("9"));
    QCOMPARE(Banco::ControlDe<QSlider>(w, "TDecimales")->value(), 4);
    QCOMPARE(w->Maq.Calculo.Valores().mascara, QStringLiteral("#,##0.0000"));
    QVERIFY(Banco::ControlDe<QCheckBox>(w, "PorcenAcum")->isChecked());
    QCOMPARE(w->Maq.Memoria.Numeros()[2], 12.5);
    QCOMPARE(w->Maq.Memoria.Fechas()[0], QStringLiteral("01/03/2024"));
}

// With saving at exit turned off, only the explicit save reaches the file: RB0 is saved, and RB9
// chosen afterwards is lost.
void TestConfiguracion::sinGuardarAlSalirSoloGuardarAhora()
{
    QTemporaryDir carpeta;
    {
        Sesion primera(carpeta);
        TFormCalculadora *w = primera.w.get();
        Banco::ControlDe<QCheckBox>(w, "GuardarSalir")->setChecked(false);
        Banco::ControlDe<QRadioButton>(w, "RB0")->click();
        Banco::ControlDe<QPushButton>(w, "BotGuardar")->click(); // written now, whatever GuardarSalir says
        Banco::ControlDe<QRadioButton>(w, "RB9")->click();        // lost: not saved at exit
        QVERIFY(primera.Salir());
    }
    // The file is read back with a bare TMD and a fake interface instead of a full session, so the
    // check sees the stored fields with no window built around them.
    InterfazFalsa ui;
    TMD md(Banco::UbicacionesEn(carpeta));
    md.DataModuleCreate(ui);
    QCOMPARE(md.Campos.MRedondeo, QStringLiteral("0"));
    // GuardarSalir is itself stored as off, because it was already unchecked when BotGuardar wrote
    // the file.
    QVERIFY(!md.Campos.GuardarSalir);
}

// Saving from the configuration page switches back to the calculator and records start mode 0 in
// two places: the window's own TMD and the file, which a second TMD on the same folder reads back.
void TestConfiguracion::guardarEnConfiguracionVuelveALaCalculadora()
{
    Banco b;
    b.PonerModo(Modo::Configuracion);
    b.Control<QPushButton>("BotGuardar")->click();
    QCOMPARE(b.w->ModoActual(), Modo::Calculadora);
    QCOMPARE(b.md.Campos.ModoIni, 0);
    TMD otro(Banco::UbicacionesEn(b.carpeta));
    otro.DataModuleCreate(b.ui);
    QCOMPARE(otro.Campos.ModoIni, 0);
}

void TestConfiguracion::restaurarValoresIniciales_data()
{
    QTest::addColumn<bool>("teclado");
    QTest::newRow("con el ratón") << false;
    // Alt+R travels as a user's key does, past the window's key preview.
    QTest::newRow("con Alt+R") << true;
}

// The non-default values are saved before the page opens, so what the restore replaces is a saved
// state and not only unsaved edits; the defaults expected are RB5, two decimals and BotPPP
// checked.
void TestConfiguracion::restaurarValoresIniciales()
{
    QFETCH(bool, teclado);
    Banco b;
    b.Control<QRadioButton>("RB0")->click();
    b.Control<QSlider>("TDecimales")->setValue(5);
    b.Control<QCheckBox>("BotPPP")->setChecked(false);
    b.Control<QPushButton>("BotGuardar")->click();
    EnConfiguracion(b);
    if (teclado) {
        // The key travels through the event loop, so QTRY_VERIFY polls until RB5 is checked or its
        // timeout runs out.
        b.Tecla(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(b.Control<QRadioButton>("RB5")->isChecked());
    } else {
        b.Control<QPushButton>("BotGuardarPredeterminados")->click();
    }
    // The same checks run after both branches, so the mouse row and the key row must end in the
    // same state.
    QVERIFY(b.Control<QRadioButton>("RB5")->isChecked());
    QCOMPARE(b.w->Maq.Calculo.Ajustes().redondeo, QStringLiteral("5"));
    QCOMPARE(b.Control<QSlider>("TDecimales")->value(), 2);
    QVERIFY(b.Control<QCheckBox>("BotPPP")->isChecked());
    // The restore must show no message, whichever way it was triggered.
    QVERIFY(b.ui.mensajes.isEmpty());
}

// A letter shared by two visible controls only moves the focus between them.
void TestConfiguracion::atajosDeLaPaginaUnicos()
{
    Banco b;
    EnConfiguracion(b);
    // Maps each mnemonic already seen to the name of the first control that carried it; a second
    // hit fails, naming both controls and the key.
    QHash<QKeySequence, QString> vistos;
    for (QAbstractButton *boton : ConAtajoVisibles(b.w.get())) {
        const QKeySequence atajo = QKeySequence::mnemonic(boton->text());
        QVERIFY2(!vistos.contains(atajo),
                 qPrintable(vistos.value(atajo) + QStringLiteral(" y ") + boton->objectName() + QStringLiteral(": ")
                            + atajo.toString()));
        vistos.insert(atajo, boton->objectName());
    }
}

void TestConfiguracion::atajosDeLaPaginaPulsan_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("control");
    // Each row is named after the label, and its key is the letter after the &; for example
    // "Conser&var las tiras" gives Key_V.
    QTest::newRow("Guardar &configuración al salir") << int(Qt::Key_C) << "GuardarSalir";
    QTest::newRow("&Habilitar anotaciones") << int(Qt::Key_H) << "HabAnota";
    QTest::newRow("&Imprimir tira papel") << int(Qt::Key_I) << "ImpNotas";
    QTest::newRow("Conser&var las tiras") << int(Qt::Key_V) << "ConservarTiras";
    QTest::newRow("&Nuevo") << int(Qt::Key_N) << "BotNuevo";
    QTest::newRow("Recons&truir") << int(Qt::Key_T) << "BotReconstruir";
    QTest::newRow("&Guardar configuración") << int(Qt::Key_G) << "BotGuardar";
    QTest::newRow("&Restaurar valores iniciales") << int(Qt::Key_R) << "BotGuardarPredeterminados";
}

// Each Alt+letter presses its own control, and only that one.
void TestConfiguracion::atajosDeLaPaginaPulsan()
{
    QFETCH(int, tecla);
    QFETCH(QString, control);
    Banco b;
    EnConfiguracion(b);
    // QSignalSpy is a QObject and cannot be copied, so the hash holds each spy through a
    // shared_ptr; there is one spy on clicked for each visible mnemonic button.
    QHash<QAbstractButton *, std::shared_ptr<QSignalSpy>> pulsados;
    for (QAbstractButton *boton : ConAtajoVisibles(b.w.get()))
        pulsados.insert(boton, std::make_shared<QSignalSpy>(boton, &QAbstractButton::clicked));
    // The expected control is looked up inside the configuration page only. It must also be one of
    // the spied buttons, or its count below could never change.
    auto *esperado = b.Control<TPaginaConfiguracion>("PanelConfiguracion")->findChild<QAbstractButton *>(control);
    QVERIFY(esperado);
    QVERIFY(pulsados.contains(esperado));
    b.Tecla(Qt::Key(tecla), Qt::AltModifier);
    // QTRY_COMPARE waits for the queued key to arrive, and it requires exactly one click, not just
    // at least one.
    QTRY_COMPARE(pulsados.value(esperado)->count(), 1);
    // Every other spy must stay empty; a failure names the control that fired.
    for (auto i = pulsados.cbegin(); i != pulsados.cend(); ++i)
        QVERIFY2(i.key() == esperado || i.value()->isEmpty(), qPrintable(i.key()->objectName()));
}

void TestConfiguracion::botonesCopiarAlMomento_data()
{
    // guardado is the stored BotPPP value the window starts with. With true, the copy buttons
    // start shown and the click removes them; with false it is the reverse.
    QTest::addColumn<bool>("guardado");
    QTest::newRow("quitarlos") << true;
    QTest::newRow("ponerlos") << false;
}

// "Ver botones copiar portapapeles" acts as soon as it is clicked, with
// nothing saved: the calculator shows the copy keys as the box now says.
void TestConfiguracion::botonesCopiarAlMomento()
{
    QFETCH(bool, guardado);
    // The lambda edits the configuration before the window is built, so the start state comes from
    // storage, not from a click.
    Banco b([guardado](Configuracion &c) { c.BotPPP = guardado; });
    auto *copiar = b.w->findChild<QToolButton *>(QStringLiteral("BotCopPPNum"));
    QVERIFY(copiar);
    QCOMPARE(copiar->isVisible(), guardado);
    EnConfiguracion(b);
    auto *casilla = b.w->findChild<QCheckBox *>(QStringLiteral("BotPPP"));
    QVERIFY(casilla);
    QTest::mouseClick(casilla, Qt::LeftButton);
    QCOMPARE(casilla->isChecked(), !guardado);
    // A mouse click on LModo0 returns to the calculator. All three copy buttons must then match
    // the box's new state, with no save in between.
    QTest::mouseClick(b.w->findChild<QWidget *>(QStringLiteral("LModo0")), Qt::LeftButton);
    QCOMPARE(b.w->ModoActual(), Modo::Calculadora);
    for (const char *nombre : {"BotCopPPNum", "BotCopPPNumLetras", "BotCopPPPesetas"})
        QVERIFY2(b.w->findChild<QToolButton *>(QLatin1String(nombre))->isVisible() == !guardado, nombre);
}

// QTEST_MAIN builds the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestConfiguracion)
#include "test_configuracion.moc"
