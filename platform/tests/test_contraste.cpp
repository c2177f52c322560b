// Contrast ratios against published WCAG figures, and the readable colour
// search: untouched when it reads, nearest of its hue when it does not.

#include "Contraste.h"

#include <QtTest>

using namespace Contraste;

class TestContraste : public QObject
{
    Q_OBJECT

private slots:
    void razon_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("esperada");
        QTest::newRow("negro y blanco") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("blanco y negro") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("igual") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
        QTest::newRow("rojo sobre blanco") << QColor(Qt::red) << QColor(Qt::white) << 3.998;
        QTest::newRow("azul sobre blanco") << QColor(Qt::blue) << QColor(Qt::white) << 8.592;
        QTest::newRow("marino sobre negro") << QColor(0, 0, 128) << QColor(Qt::black) << 1.312;
        QTest::newRow("marino sobre blanco") << QColor(0, 0, 128) << QColor(Qt::white) << 16.0;
        QTest::newRow("#767676 sobre blanco") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.542;
        QTest::newRow("#777777 sobre blanco") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
        QTest::newRow("negro sobre amarillo") << QColor(Qt::black) << QColor(Qt::yellow) << 19.556;
        QTest::newRow("el alfa no cuenta") << QColor(0, 0, 0, 10) << QColor(Qt::white) << 21.0;
    }

    void razon()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, esperada);
        QVERIFY2(qAbs(Razon(a, b) - esperada) < 0.01, qPrintable(QString::number(Razon(a, b))));
    }

    void fondoOscuro_data()
    {
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<bool>("oscuro");
        QTest::newRow("negro") << QColor(Qt::black) << true;
        QTest::newRow("#2b2b2b") << QColor(0x2b, 0x2b, 0x2b) << true;
        QTest::newRow("marino") << QColor(0, 0, 128) << true;
        QTest::newRow("rojo") << QColor(Qt::red) << false; // black reads better on it
        QTest::newRow("#efefef") << QColor(0xef, 0xef, 0xef) << false;
        QTest::newRow("blanco") << QColor(Qt::white) << false;
    }

    void fondoOscuro()
    {
        QFETCH(QColor, fondo);
        QFETCH(bool, oscuro);
        QCOMPARE(FondoOscuro(fondo), oscuro);
    }

    void legible_data()
    {
        QTest::addColumn<QColor>("deseado");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<QColor>("exacto"); // invalid: any colour that passes the checks
        QTest::newRow("marino sobre blanco se queda") << QColor(0, 0, 128) << QColor(Qt::white) << 4.5 << QColor(0, 0, 128);
        QTest::newRow("negro sobre amarillo se queda") << QColor(Qt::black) << QColor(Qt::yellow) << 4.5 << QColor(Qt::black);
        QTest::newRow("negro sobre rojo se queda") << QColor(Qt::black) << QColor(Qt::red) << 4.5 << QColor(Qt::black);
        QTest::newRow("marino sobre #1e1e1e") << QColor(0, 0, 128) << QColor(0x1e, 0x1e, 0x1e) << 4.5 << QColor();
        QTest::newRow("marino sobre #353535") << QColor(0, 0, 128) << QColor(0x35, 0x35, 0x35) << 4.5 << QColor();
        QTest::newRow("rojo sobre #353535") << QColor(Qt::red) << QColor(0x35, 0x35, 0x35) << 4.5 << QColor();
        QTest::newRow("verde azulado sobre #2b2b2b") << QColor(0, 128, 128) << QColor(0x2b, 0x2b, 0x2b) << 4.5 << QColor();
        QTest::newRow("rojo sobre blanco") << QColor(Qt::red) << QColor(Qt::white) << 4.5 << QColor();
        QTest::newRow("gris claro sobre blanco") << QColor(0xe0, 0xe0, 0xe0) << QColor(Qt::white) << 4.5
                                                 << QColor(0x76, 0x76, 0x76);
        QTest::newRow("negro sobre negro") << QColor(Qt::black) << QColor(Qt::black) << 4.5 << QColor();
        QTest::newRow("más exigente") << QColor(0, 0, 128) << QColor(0x1e, 0x1e, 0x1e) << 7.0 << QColor();
        // On a middle grey not even white reaches 7:1; black reads best.
        QTest::newRow("ni el blanco llega") << QColor(0, 0, 128) << QColor(0x77, 0x77, 0x77) << 7.0
                                            << QColor(Qt::black);
    }

    void legible()
    {
        QFETCH(QColor, deseado);
        QFETCH(QColor, fondo);
        QFETCH(double, minimo);
        QFETCH(QColor, exacto);
        const QColor c = Legible(deseado, fondo, minimo);
        const QString visto = c.name() + QStringLiteral(" ") + QString::number(Razon(c, fondo));
        if (exacto.isValid()) {
            QCOMPARE(c, exacto);
            return;
        }
        QVERIFY2(Razon(c, fondo) >= minimo, qPrintable(visto));
        const QColor d = deseado.toHsl(), r = c.toHsl();
        if (d.hslSaturation() > 0 && d.lightness() > 0 && d.lightness() < 255) {
            QVERIFY2(qAbs(r.hslHue() - d.hslHue()) <= 2, qPrintable(visto));
            QVERIFY2(qAbs(r.hslSaturation() - d.hslSaturation()) <= 3, qPrintable(visto));
        }
        // Moved towards the side away from the background, and no further
        // than needed: a step back towards the wanted colour no longer reads.
        const bool oscuro = FondoOscuro(fondo);
        QVERIFY2(oscuro ? r.lightness() > d.lightness() : r.lightness() < d.lightness(), qPrintable(visto));
        const QColor atras = QColor::fromHsl(qMax(0, r.hslHue()), r.hslSaturation(), r.lightness() + (oscuro ? -3 : 3));
        QVERIFY2(Razon(atras, fondo) < minimo, qPrintable(visto + QStringLiteral(" ") + atras.name()));
    }

    void oscura()
    {
        QPalette clara(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef));
        clara.setColor(QPalette::WindowText, Qt::black);
        QVERIFY(!Oscura(clara));
        QPalette oscura = clara;
        oscura.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        oscura.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
        QVERIFY(Oscura(oscura));
    }
};

QTEST_APPLESS_MAIN(TestContraste)
#include "test_contraste.moc"
