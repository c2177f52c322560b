// Where the window comes back on the screens there are now, and the tape's
// zoom steps.

#include "GeometriaVentana.h"
#include "ZoomTira.h"

#include <QtTest>

using Pantallas = QList<QRect>;

class TestGeometriaVentana : public QObject
{
    Q_OBJECT

private slots:
    void enPantalla_data()
    {
        QTest::addColumn<QRect>("guardada");
        QTest::addColumn<Pantallas>("pantallas");
        QTest::addColumn<QRect>("esperada");
        const QRect hd(0, 0, 1920, 1080);
        // A panel at the top takes 30 pixels of the screen.
        const QRect conPanel(0, 30, 1366, 738);
        const Pantallas dos{hd, QRect(1920, 0, 1280, 1024)};

        QTest::newRow("nunca guardada: el tamaño de diseño donde estaba")
            << QRect(190, 75, 0, 0) << Pantallas{hd} << QRect(190, 75, 563, 373);
        QTest::newRow("solo el ancho guardado: el alto del diseño")
            << QRect(100, 50, 800, 0) << Pantallas{hd} << QRect(100, 50, 800, 373);
        QTest::newRow("solo el alto guardado: el ancho del diseño")
            << QRect(100, 50, 0, 600) << Pantallas{hd} << QRect(100, 50, 563, 600);
        QTest::newRow("cabe tal cual") << QRect(100, 50, 900, 700) << Pantallas{hd} << QRect(100, 50, 900, 700);
        QTest::newRow("más pequeña que el diseño crece") << QRect(100, 50, 300, 200) << Pantallas{hd}
                                                          << QRect(100, 50, 563, 373);
        QTest::newRow("pantalla menor: se encoge a ella y vuelve dentro")
            << QRect(400, 300, 1900, 1000) << Pantallas{conPanel} << QRect(0, 30, 1366, 738);
        QTest::newRow("asomada por la derecha: vuelve entera")
            << QRect(1700, 900, 800, 600) << Pantallas{hd} << QRect(1120, 480, 800, 600);
        QTest::newRow("por encima del panel: baja bajo él")
            << QRect(50, 0, 800, 600) << Pantallas{conPanel} << QRect(50, 30, 800, 600);
        QTest::newRow("coordenadas negativas") << QRect(-40, -2000, 800, 600) << Pantallas{hd}
                                               << QRect(0, 0, 800, 600);
        QTest::newRow("en la segunda pantalla se queda en ella")
            << QRect(2000, 100, 900, 700) << dos << QRect(2000, 100, 900, 700);
        QTest::newRow("segunda pantalla desconectada: a la principal")
            << QRect(2000, 100, 900, 700) << Pantallas{hd} << QRect(1020, 100, 900, 700);
        QTest::newRow("a caballo: en la que tiene más de ella")
            << QRect(1700, 100, 800, 600) << dos << QRect(1920, 100, 800, 600);
        QTest::newRow("pantalla menor que el diseño: el diseño manda")
            << QRect(10, 10, 563, 373) << Pantallas{QRect(0, 0, 500, 300)} << QRect(0, 0, 563, 373);
    }

    void enPantalla()
    {
        QFETCH(QRect, guardada);
        QFETCH(Pantallas, pantallas);
        QFETCH(QRect, esperada);
        QCOMPARE(Ventana::EnPantalla(guardada, QSize(563, 373), pantallas), esperada);
    }

    void zoom_data()
    {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<int>("mayor");
        QTest::addColumn<int>("menor");
        QTest::addColumn<int>("limitado");
        QTest::newRow("normal") << 10 << 11 << 9 << 10;
        QTest::newRow("mínimo") << 8 << 9 << 8 << 8;
        QTest::newRow("máximo") << 32 << 32 << 28 << 32;
        QTest::newRow("entre pasos") << 13 << 14 << 12 << 13;
        QTest::newRow("guardado por debajo") << 2 << 9 << 8 << 8;
        QTest::newRow("guardado por encima") << 72 << 32 << 28 << 32;
        QTest::newRow("cero de un archivo estropeado") << 0 << 9 << 8 << 8;
    }

    void zoom()
    {
        QFETCH(int, puntos);
        QFETCH(int, mayor);
        QFETCH(int, menor);
        QFETCH(int, limitado);
        QCOMPARE(ZoomTira::Acercar(puntos), mayor);
        QCOMPARE(ZoomTira::Alejar(puntos), menor);
        QCOMPARE(ZoomTira::Limitar(puntos), limitado);
    }

    // Every step from the smallest reaches the largest and back.
    void zoomRecorreTodo()
    {
        int p = ZoomTira::Minimo;
        for (int i = 0; i < 40 && p != ZoomTira::Maximo; ++i)
            p = ZoomTira::Acercar(p);
        QCOMPARE(p, ZoomTira::Maximo);
        for (int i = 0; i < 40 && p != ZoomTira::Minimo; ++i)
            p = ZoomTira::Alejar(p);
        QCOMPARE(p, ZoomTira::Minimo);
    }
};

QTEST_APPLESS_MAIN(TestGeometriaVentana)
#include "test_geometria_ventana.moc"
