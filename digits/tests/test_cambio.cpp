// The exchange window worked from the keyboard and the mouse, and its
// opening from the "Varios" page.

#include "Cambio.h"
#include "Pagina.h"

#include <QToolButton>

class TestCambio : public QObject {
    Q_OBJECT
private slots:
    void pasos_data();
    void pasos();
    void coloresDelOrigen();
    void seCierra_data();
    void seCierra();
    void seAbreJuntoALaVentana();
};

namespace {

// The window shown and active, as the page opens it.
struct Ventana {
    InterfazFalsa ui;
    TFormCambio f;
    Ventana()
    {
        f.show();
        QApplication::setActiveWindow(&f);
        (void)QTest::qWaitForWindowActive(&f);
        QCoreApplication::processEvents();
    }
};

} // namespace

void TestCambio::pasos_data()
{
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<Esperado>("esperado");
    QTest::newRow("de Moneda1 a Moneda2") << QStringList{"@ECambio", "1,1", "@EMoneda1", "100"}
                                          << Esperado{{"EMoneda2", "110,00"}, {"EMoneda1", "100"}};
    QTest::newRow("de Moneda2 a Moneda1") << QStringList{"@ECambio", "1.1", "@EMoneda2", "110"}
                                          << Esperado{{"EMoneda1", "100,00"}, {"ECambio", "1,1"}};
    QTest::newRow("cambiar la tasa con Moneda1 de origen")
        << QStringList{"@ECambio", "1,1", "@EMoneda1", "100", "@ECambio", "\b5"} << Esperado{{"EMoneda2", "150,00"}};
    QTest::newRow("cambiar la tasa con Moneda2 de origen")
        << QStringList{"@ECambio", "1", "@EMoneda2", "100", "@ECambio", "\b2"} << Esperado{{"EMoneda1", "50,00"}};
    QTest::newRow("entrar en Moneda2 redondea a unidades")
        << QStringList{"@ECambio", "1", "=EMoneda2=110,60", "@EMoneda2"} << Esperado{{"EMoneda2", "111"}, {"EMoneda1", "111,00"}};
    QTest::newRow("salir pone millares") << QStringList{"@ECambio", "2", "@EMoneda1", "1234", "@ECambio"}
                                         << Esperado{{"EMoneda1", "1.234"}, {"EMoneda2", "2.468,00"}};
    QTest::newRow("sin coma en los importes") << QStringList{"@EMoneda1", "1,5.x"} << Esperado{{"EMoneda1", "15"}};
    QTest::newRow("una sola coma en la tasa") << QStringList{"@ECambio", "1,1,2"} << Esperado{{"ECambio", "1,12"}};
    QTest::newRow("tasa 0 hacia delante") << QStringList{"@ECambio", "0", "@EMoneda1", "100"} << Esperado{{"EMoneda2", "0,00"}};
    QTest::newRow("tasa 0 hacia atrás") << QStringList{"@ECambio", "0", "@EMoneda2", "100"} << Esperado{{"EMoneda1", ""}};
    QTest::newRow("asterisco en un importe vacía los dos")
        << QStringList{"@ECambio", "2", "@EMoneda2", "100*"} << Esperado{{"EMoneda1", ""}, {"EMoneda2", ""}, {"ECambio", "2"}};
    QTest::newRow("asterisco en la tasa vacía tasa y destino")
        << QStringList{"@ECambio", "2", "@EMoneda1", "100", "@ECambio", "*"}
        << Esperado{{"ECambio", ""}, {"EMoneda2", ""}, {"EMoneda1", "100"}};
    QTest::newRow("Intro en la tasa va al origen") << QStringList{"!BotMoneda2", "@ECambio", "3\r"} << Esperado{{"foco", "EMoneda2"}};
    QTest::newRow("Intro en un importe pasa al siguiente") << QStringList{"@EMoneda1", "5\r"} << Esperado{{"foco", "EMoneda2"}};
    QTest::newRow("X lo borra todo") << QStringList{"@ECambio", "2", "@EMoneda1", "100", "!BotBorrarTodo"}
                                     << Esperado{{"ECambio", ""}, {"EMoneda1", ""}, {"EMoneda2", ""}, {"foco", "ECambio"}};
    QTest::newRow("botón de lado da el foco a su importe") << QStringList{"!BotMoneda2"} << Esperado{{"foco", "EMoneda2"}};
    // 16 typed digits come back as typed, and the other side with them.
    QTest::newRow("16 cifras: salir") << QStringList{"@ECambio", "1", "@EMoneda1", "1234567890123456", "@ECambio"}
                                      << Esperado{{"EMoneda1", "1.234.567.890.123.456"},
                                                  {"EMoneda2", "1.234.567.890.123.456,00"}};
    QTest::newRow("16 cifras: volver a entrar")
        << QStringList{"@ECambio", "1", "@EMoneda1", "1234567890123456", "@ECambio", "@EMoneda1"}
        << Esperado{{"EMoneda1", "1234567890123456"}, {"EMoneda2", "1.234.567.890.123.456,00"}};
    QTest::newRow("16 cifras hacia atrás")
        << QStringList{"@ECambio", "2", "@EMoneda2", "2469135780246912", "@ECambio", "@EMoneda2"}
        << Esperado{{"EMoneda2", "2469135780246912"}, {"EMoneda1", "1.234.567.890.123.456,00"}};
}

void TestCambio::pasos()
{
    QFETCH(QStringList, pasos);
    QFETCH(Esperado, esperado);
    Ventana v;
    Ejecutar(&v.f, pasos);
    COMPROBAR(&v.f, v.ui, esperado);
    QVERIFY(v.f.isVisible()); // Enter never closes the window
}

void TestCambio::coloresDelOrigen()
{
    Ventana v;
    auto *m1 = v.f.findChild<QToolButton *>(QStringLiteral("BotMoneda1"));
    auto *m2 = v.f.findChild<QToolButton *>(QStringLiteral("BotMoneda2"));
    const auto color = [](QToolButton *b) { return b->palette().color(QPalette::ButtonText); };
    QCOMPARE(v.f.windowTitle(), QStringLiteral("Cambio moneda"));
    QVERIFY(m1->isChecked());
    QCOMPARE(color(m1), QColor(128, 0, 128));
    QCOMPARE(color(m2), QColor(0, 0, 128));
    Ejecutar(&v.f, {"@EMoneda2"});
    QVERIFY(m2->isChecked());
    QCOMPARE(color(m2), QColor(128, 0, 128));
    QCOMPARE(color(m1), QColor(0, 0, 255));
    Ejecutar(&v.f, {"!BotMoneda1"});
    QVERIFY(m1->isChecked());
    QCOMPARE(color(m1), QColor(128, 0, 128));
    QCOMPARE(Leer(&v.f, v.ui, "foco"), QStringLiteral("EMoneda1"));
}

// Escape closes the window from any field, as it closes the loan window;
// so does its button.
void TestCambio::seCierra_data()
{
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QString>("campo"); // where Escape is pressed; empty: the button instead
    QTest::newRow("Escape en la tasa") << QStringList{"@ECambio", "1,1"} << "ECambio";
    QTest::newRow("Escape en Moneda1") << QStringList{"@ECambio", "2", "@EMoneda1", "100"} << "EMoneda1";
    QTest::newRow("Escape en Moneda2") << QStringList{"@EMoneda2", "5"} << "EMoneda2";
    QTest::newRow("botón Cerrar") << QStringList{"@EMoneda1", "5", "!BotCerrar"} << "";
}

void TestCambio::seCierra()
{
    QFETCH(QStringList, pasos);
    QFETCH(QString, campo);
    Ventana v;
    Ejecutar(&v.f, pasos);
    if (!campo.isEmpty()) {
        QCOMPARE(Leer(&v.f, v.ui, "foco"), campo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QTRY_VERIFY(!v.f.isVisible());
    QCOMPARE(v.f.result(), int(QDialog::Rejected));
}

void TestCambio::seAbreJuntoALaVentana()
{
    Pagina pg;
    pg.ventana.move(200, 150);
    QPoint donde;
    QString titulo;
    pg.ui.modales.enqueue([&](QDialog &d) {
        donde = d.pos();
        titulo = d.windowTitle();
        return 0;
    });
    pg.Hacer({"!SpeedButton5"});
    QVERIFY(pg.ui.modales.isEmpty());
    QCOMPARE(titulo, QStringLiteral("Cambio moneda"));
    QCOMPARE(donde, pg.ventana.frameGeometry().topLeft() + QPoint(96, 60));
}

QTEST_MAIN(TestCambio)
#include "test_cambio.moc"
