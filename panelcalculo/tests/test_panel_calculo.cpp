// The calculator's panels alone: what they show for the calculator's
// options, what each click and each change tells the window, and the peseta
// box as it opens, closes and is typed into.

#include "PanelCalculo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(MaquinaCalculo::VistaOpciones)

namespace {

// Every signal of the panel as one line, in the order told.
QStringList *Registrar(TPanelCalculo &p, QObject *dueno)
{
    auto *r = new QStringList;
    QObject::connect(dueno, &QObject::destroyed, [r] { delete r; });
    auto n = [r](const char *s) { return [r, s] { r->append(QLatin1String(s)); }; };
    auto b = [r](const char *s) { return [r, s](bool v) { r->append(QStringLiteral("%1(%2)").arg(QLatin1String(s), v ? "1" : "0")); }; };
    auto i = [r](const char *s) { return [r, s](int v) { r->append(QStringLiteral("%1(%2)").arg(QLatin1String(s)).arg(v)); }; };
    QObject::connect(&p, &TPanelCalculo::DecimalesElegidos, dueno, i("DecimalesElegidos"));
    QObject::connect(&p, &TPanelCalculo::MasDecimales, dueno, n("MasDecimales"));
    QObject::connect(&p, &TPanelCalculo::MenosDecimales, dueno, n("MenosDecimales"));
    QObject::connect(&p, &TPanelCalculo::FlotantePedida, dueno, n("FlotantePedida"));
    QObject::connect(&p, &TPanelCalculo::FijaCambiada, dueno, b("FijaCambiada"));
    QObject::connect(&p, &TPanelCalculo::FijaPulsada, dueno, n("FijaPulsada"));
    QObject::connect(&p, &TPanelCalculo::PorcentajeCambiado, dueno, b("PorcentajeCambiado"));
    QObject::connect(&p, &TPanelCalculo::PorcentajePulsado, dueno, n("PorcentajePulsado"));
    QObject::connect(&p, &TPanelCalculo::RedondeoElegido, dueno, i("RedondeoElegido"));
    QObject::connect(&p, &TPanelCalculo::PesetasPulsadas, dueno, b("PesetasPulsadas"));
    QObject::connect(&p, &TPanelCalculo::PesetasTecleadas, dueno,
                     [r](const QString &t) { r->append(QStringLiteral("PesetasTecleadas(%1)").arg(t)); });
    return r;
}

MaquinaCalculo::VistaOpciones V(int decimales, int maximo, bool fija, bool porcentaje, int redondeo, bool pesetas)
{
    MaquinaCalculo::VistaOpciones v;
    v.decimales = decimales;
    v.maxDecimales = maximo;
    v.fijaDecimales = fija;
    v.porcentajeAcumulado = porcentaje;
    v.botonRedondeo = redondeo;
    v.pesetas = pesetas;
    return v;
}

} // namespace

class TestPanelCalculo : public QObject {
    Q_OBJECT
private slots:
    void muestra_data();
    void muestra();
    void pulsaciones_data();
    void pulsaciones();
    void cajaPesetas();
};

void TestPanelCalculo::muestra_data()
{
    QTest::addColumn<MaquinaCalculo::VistaOpciones>("vista");
    QTest::newRow("de fábrica") << V(2, 8, false, false, 1, false);
    QTest::newRow("flotante con máximo 4") << V(4, 4, false, false, 0, false);
    QTest::newRow("todo marcado, redondeo 9") << V(0, 8, true, true, 2, true);
    QTest::newRow("máximo 0") << V(0, 0, true, false, 1, false);
}

// Painting the model's options shows them and tells the window nothing: a
// window that took its own painting for a change would write it back.
void TestPanelCalculo::muestra()
{
    QFETCH(MaquinaCalculo::VistaOpciones, vista);
    QObject dueno;
    TPanelCalculo p;
    // From other options than the row's, so that every control has to move.
    p.Mostrar(V(vista.decimales == 2 ? 3 : 2, 8, !vista.fijaDecimales, !vista.porcentajeAcumulado,
                (vista.botonRedondeo + 1) % 3, !vista.pesetas));
    QStringList *dicho = Registrar(p, &dueno);
    p.Mostrar(vista);
    auto *sel = p.findChild<QSlider *>(QStringLiteral("TDecimales"));
    QCOMPARE(sel->maximum(), vista.maxDecimales);
    QCOMPARE(sel->value(), vista.decimales);
    QCOMPARE(p.findChild<QCheckBox *>(QStringLiteral("FijaDec"))->isChecked(), vista.fijaDecimales);
    QCOMPARE(p.findChild<QCheckBox *>(QStringLiteral("PorcenAcum"))->isChecked(), vista.porcentajeAcumulado);
    QCOMPARE(p.findChild<QCheckBox *>(QStringLiteral("CKPtas"))->isChecked(), vista.pesetas);
    const char *const botones[] = {"RB0", "RB5", "RB9"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p.findChild<QRadioButton *>(QLatin1String(botones[i]))->isChecked(), i == vista.botonRedondeo);
    QCOMPARE(*dicho, QStringList());
}

void TestPanelCalculo::pulsaciones_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("dicho");
    QTest::newRow("BMASDEC") << "BMASDEC" << QStringList{"MasDecimales"};
    QTest::newRow("BMENOSDEC") << "BMENOSDEC" << QStringList{"MenosDecimales"};
    QTest::newRow("FL") << "FL" << QStringList{"FlotantePedida"};
    // The option changes before the click is told, as the window redraws after it.
    QTest::newRow("FijaDec") << "FijaDec" << QStringList{"FijaCambiada(1)", "FijaPulsada"};
    QTest::newRow("PorcenAcum") << "PorcenAcum" << QStringList{"PorcentajeCambiado(1)", "PorcentajePulsado"};
    QTest::newRow("RB0") << "RB0" << QStringList{"RedondeoElegido(0)"};
    QTest::newRow("RB5 ya marcado") << "RB5" << QStringList{"RedondeoElegido(1)"};
    QTest::newRow("RB9") << "RB9" << QStringList{"RedondeoElegido(2)"};
    QTest::newRow("CKPtas") << "CKPtas" << QStringList{"PesetasPulsadas(1)"};
    QTest::newRow("TDecimales") << "TDecimales" << QStringList{"DecimalesElegidos(5)"};
}

// Each control tells its own change once, and nothing else.
void TestPanelCalculo::pulsaciones()
{
    QFETCH(QString, control);
    QFETCH(QStringList, dicho);
    QObject dueno;
    TPanelCalculo p;
    p.Mostrar(V(2, 8, false, false, 1, false));
    QStringList *r = Registrar(p, &dueno);
    QWidget *w = p.findChild<QWidget *>(control);
    QVERIFY(w);
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->click();
    else if (auto *s = qobject_cast<QSlider *>(w))
        s->setValue(5);
    else
        QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(*r, dicho);
}

// The box opens in place of the equivalent's label with its text selected,
// so that the first digit replaces it; only what is typed into it is told.
void TestPanelCalculo::cajaPesetas()
{
    QObject dueno;
    TPanelCalculo p;
    p.show();
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    auto *caja = p.findChild<QLineEdit *>(QStringLiteral("EditPtas"));
    auto *etiqueta = p.findChild<QLabel *>(QStringLiteral("LPtas"));
    QStringList *r = Registrar(p, &dueno);

    p.MostrarPesetas(QStringLiteral("1.664"), QStringLiteral("1.664 Ptas"));
    QCOMPARE(caja->text(), QStringLiteral("1.664"));
    QCOMPARE(etiqueta->text(), QStringLiteral("1.664 Ptas"));

    p.AbrirPesetas(true);
    QVERIFY(caja->isVisible() && caja->isEnabled());
    QVERIFY(!etiqueta->isVisible());
    QTRY_VERIFY(caja->hasFocus());
    QTest::keyClicks(caja, QStringLiteral("25"));
    QCOMPARE(caja->text(), QStringLiteral("25"));
    // The model's equivalent written back while the user types is not typing.
    p.MostrarPesetas(QStringLiteral("25"), QStringLiteral("0,15"));
    QCOMPARE(*r, (QStringList{"PesetasTecleadas(2)", "PesetasTecleadas(25)"}));

    r->clear();
    p.AbrirPesetas(false);
    QVERIFY(!caja->isVisible());
    QVERIFY(etiqueta->isVisible());
    caja->setText(QStringLiteral("99")); // set without the focus: no typing
    QCOMPARE(*r, QStringList());
}

QTEST_MAIN(TestPanelCalculo)
#include "test_panel_calculo.moc"
