// The memory panel alone: what it shows for a view of the registers, and
// what each click on it tells the window.

#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "PanelMemorias.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

// Lets Tecla and Vista travel inside QVariant, which QFETCH, addColumn and QSignalSpy's
// value<Tecla>() need.
Q_DECLARE_METATYPE(Tecla)
Q_DECLARE_METATYPE(RegistrosMemoria::Vista)

namespace {

// The botones array is ordered as recuperar, sumar, restar, borrar. Passing {} for either array
// leaves every entry false.
RegistrosMemoria::Vista V(int primero, int seleccionado, const char *texto, std::array<bool, 4> botones,
                          std::array<bool, 5> marcas)
{
    RegistrosMemoria::Vista v;
    v.primero = primero;
    v.seleccionado = seleccionado;
    v.texto = QString::fromUtf8(texto);
    v.recuperar = botones[0];
    v.sumar = botones[1];
    v.restar = botones[2];
    v.borrar = botones[3];
    v.marcas = marcas;
    return v;
}

} // namespace

class TestPanelMemorias : public QObject {
    Q_OBJECT
private slots:
    void inicial();
    void muestra_data();
    void muestra();
    void botones_data();
    void botones();
    void etiquetas_data();
    void etiquetas();
    void selector();
};

// Before the model says anything: register 1 of 1..5, nothing to recall.
void TestPanelMemorias::inicial()
{
    // Checks that the outer widget carries no name, and that the named child is a plain QWidget
    // and not this class.
    TPanelMemorias p;
    QVERIFY(p.objectName().isEmpty());
    auto *panel = p.findChild<QWidget *>(QStringLiteral("PanelMemorias"));
    QVERIFY(panel);
    QCOMPARE(QString::fromLatin1(panel->metaObject()->className()), QStringLiteral("QWidget"));
    auto *sel = p.findChild<QSlider *>(QStringLiteral("TMemorias"));
    QVERIFY(sel);
    QCOMPARE(sel->minimum(), 1);
    QCOMPARE(sel->maximum(), 5);
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("LMemoria"))->text(), QStringLiteral("0"));
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("Label6"))->text(), QStringLiteral("Memorias"));
    for (const char *n : {"RM", "SM", "MM", "CM"})
        QVERIFY2(!p.findChild<QToolButton *>(QLatin1String(n))->isEnabled(), n);
    for (const char *n : {"BGM", "CTM", "BMASMEM", "BMENOSMEM"})
        QVERIFY2(p.findChild<QToolButton *>(QLatin1String(n))->isEnabled(), n);
    QCOMPARE(p.Guardar()->objectName(), QStringLiteral("BGM"));
    QCOMPARE(p.Recuperar()->objectName(), QStringLiteral("RM"));
    QVERIFY(p.Guardar()->isCheckable() && p.Recuperar()->isCheckable());
}

void TestPanelMemorias::muestra_data()
{
    QTest::addColumn<RegistrosMemoria::Vista>("vista");
    // The ranges start at 1 or 6, and seleccionado always lies inside the five registers shown, so
    // the range and the value can both be checked.
    QTest::newRow("calculadora, nada guardado") << V(1, 1, "0", {false, true, true, false}, {});
    QTest::newRow("calculadora, la 3 con valor")
        << V(1, 3, "12,50", {true, true, true, true}, {false, false, true, false, true});
    QTest::newRow("fechas, la 8 con fecha")
        << V(6, 8, "01/02/2024", {true, false, false, true}, {true, false, true, false, false});
    // Empty text with every mark set, so the label text and the marks are shown independently of
    // each other.
    QTest::newRow("fechas, la 10 vacía") << V(6, 10, "", {false, false, false, false}, {true, true, true, true, true});
}

// Painting a view shows it whole, and the selector's move is no choice of the
// user's: it tells nothing.
void TestPanelMemorias::muestra()
{
    QFETCH(RegistrosMemoria::Vista, vista);
    TPanelMemorias p;
    // The spy is attached before Mostrar, so a count of zero at the end proves the blocker held
    // through the range and value changes.
    QSignalSpy elegida(&p, &TPanelMemorias::Elegida);
    p.Mostrar(vista);
    auto *sel = p.findChild<QSlider *>(QStringLiteral("TMemorias"));
    QCOMPARE(sel->minimum(), vista.primero);
    QCOMPARE(sel->maximum(), vista.primero + 4);
    QCOMPARE(sel->value(), vista.seleccionado);
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("LMemoria"))->text(), vista.texto);
    QCOMPARE(p.findChild<QToolButton *>(QStringLiteral("RM"))->isEnabled(), vista.recuperar);
    QCOMPARE(p.findChild<QToolButton *>(QStringLiteral("SM"))->isEnabled(), vista.sumar);
    QCOMPARE(p.findChild<QToolButton *>(QStringLiteral("MM"))->isEnabled(), vista.restar);
    QCOMPARE(p.findChild<QToolButton *>(QStringLiteral("CM"))->isEnabled(), vista.borrar);
    for (int i = 0; i < 5; ++i) {
        auto *lm = p.findChild<QLabel *>(QStringLiteral("LM%1").arg(i + 1));
        QCOMPARE(lm->text(), QString::number(vista.primero + i));
        QCOMPARE(Controles::Marcada(lm), vista.marcas[i]);
    }
    QCOMPARE(elegida.count(), 0);
}

void TestPanelMemorias::botones_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<Tecla>("tecla");
    QTest::newRow("BGM") << "BGM" << Tecla::GuardarMemoria;
    QTest::newRow("RM") << "RM" << Tecla::RecuperarMemoria;
    QTest::newRow("SM") << "SM" << Tecla::SumarMemoria;
    QTest::newRow("MM") << "MM" << Tecla::RestarMemoria;
    QTest::newRow("CM") << "CM" << Tecla::BorrarMemoria;
    QTest::newRow("CTM") << "CTM" << Tecla::BorrarMemorias;
    QTest::newRow("BMASMEM") << "BMASMEM" << Tecla::SiguienteMemoria;
    QTest::newRow("BMENOSMEM") << "BMENOSMEM" << Tecla::AnteriorMemoria;
}

// Each key tells its own memory key once, and only that.
void TestPanelMemorias::botones()
{
    QFETCH(QString, nombre);
    QFETCH(Tecla, tecla);
    TPanelMemorias p;
    // Enables all four buttons first. click() on a disabled button does nothing, so the RM, SM, MM
    // and CM rows would otherwise see no signal at all.
    p.Mostrar(V(1, 2, "5", {true, true, true, true}, {false, true, false, false, false}));
    QSignalSpy pulsada(&p, &TPanelMemorias::Pulsada);
    QSignalSpy elegida(&p, &TPanelMemorias::Elegida);
    QSignalSpy etiqueta(&p, &TPanelMemorias::EtiquetaPulsada);
    auto *b = p.findChild<QToolButton *>(nombre);
    QVERIFY(b);
    b->click();
    QCOMPARE(pulsada.count(), 1);
    QCOMPARE(pulsada.at(0).at(0).value<Tecla>(), tecla);
    QCOMPARE(elegida.count(), 0);
    QCOMPARE(etiqueta.count(), 0);
}

void TestPanelMemorias::etiquetas_data()
{
    QTest::addColumn<int>("primero");
    QTest::addColumn<int>("i");
    // Ten rows in all: each of the five labels, once in the range starting at 1 and once in the
    // range starting at 6.
    for (int primero : {1, 6})
        for (int i = 0; i < 5; ++i)
            QTest::addRow("LM%d desde %d", i + 1, primero) << primero << i;
}

// A register's label tells its place, whatever register it shows.
void TestPanelMemorias::etiquetas()
{
    QFETCH(int, primero);
    QFETCH(int, i);
    TPanelMemorias p;
    p.Mostrar(V(primero, primero, "0", {}, {}));
    QSignalSpy etiqueta(&p, &TPanelMemorias::EtiquetaPulsada);
    QSignalSpy pulsada(&p, &TPanelMemorias::Pulsada);
    // The expected value is the place, not the register. For example, LM2 in the range from 6 must
    // tell 1, not 7.
    QTest::mouseClick(p.findChild<QLabel *>(QStringLiteral("LM%1").arg(i + 1)), Qt::LeftButton);
    QCOMPARE(etiqueta.count(), 1);
    QCOMPARE(etiqueta.at(0).at(0).toInt(), i);
    QCOMPARE(pulsada.count(), 0);
}

// Moving the selector tells the register chosen, in the range shown.
void TestPanelMemorias::selector()
{
    TPanelMemorias p;
    // Range 6..10, starting at 6, so both setValue calls below change the value.
    p.Mostrar(V(6, 6, "", {}, {}));
    QSignalSpy elegida(&p, &TPanelMemorias::Elegida);
    auto *sel = p.findChild<QSlider *>(QStringLiteral("TMemorias"));
    sel->setValue(9);
    // QSlider clamps 20 to the maximum of 10. The value still changes from 9 to 10, which gives
    // the second signal.
    sel->setValue(20); // beyond the range: the last register
    QCOMPARE(elegida.count(), 2);
    QCOMPARE(elegida.at(0).at(0).toInt(), 9);
    QCOMPARE(elegida.at(1).at(0).toInt(), 10);
}

// The test class is declared in this .cpp file, so its moc output is included at the end.
QTEST_MAIN(TestPanelMemorias)
#include "test_panel_memorias.moc"
