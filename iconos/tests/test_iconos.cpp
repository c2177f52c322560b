// The icon helper: bundled drawings stand in without a theme, captions stay
// reachable as tooltip and accessible name.

#include "Iconos.h"
#include "DibujoSvg.h"

#include <QDirIterator>
#include <QImage>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

namespace {

// Whether the pixmap has at least one pixel that is not transparent.
bool Pintado(const QPixmap &px)
{
    const QImage im = px.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class TestIconos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QIcon::setThemeName(QString()); }

    // First, while no image plugin can have been loaded by anything else.
    void leerUnIconoNoCargaComplementos()
    {
        // Guessing the format of a drawn icon would load every image plugin
        // installed, before the window is even on the screen.
        QVERIFY(!Iconos::Icono(QStringLiteral("edit-copy")).pixmap(QSize(16, 16)).isNull());
        QVERIFY(!Iconos::Programa().pixmap(QSize(64, 64)).isNull());
        QFile mapa(QStringLiteral("/proc/self/maps"));
        QVERIFY(mapa.open(QIODevice::ReadOnly));
        const QByteArray cargado = mapa.readAll();
        QVERIFY2(!cargado.contains("/imageformats/"), "se han cargado complementos de imagen");
    }

    void dibujosPropios()
    {
        // Every bundled drawing, the program's icon among them, draws at the
        // sizes buttons and windows ask for, and twice as large for 200 %.
        QStringList nombres;
        for (QDirIterator it(QStringLiteral(":/iconos"), QDir::Files); it.hasNext();)
            nombres << QFileInfo(it.next()).completeBaseName();
        QVERIFY(nombres.contains(QStringLiteral("tallyra")));
        QVERIFY(nombres.size() > 10);
        for (const QString &n : nombres) {
            const QIcon icono = Iconos::Icono(n);
            QVERIFY2(!icono.isNull(), qPrintable(n));
            for (int lado : {16, 22, 32}) {
                const QPixmap px = icono.pixmap(QSize(lado, lado), 2.0);
                QCOMPARE(px.size(), QSize(2 * lado, 2 * lado));
                QVERIFY2(Pintado(px), qPrintable(n));
            }
            QVERIFY2(Pintado(icono.pixmap(16, QIcon::Disabled)), qPrintable(n));
        }
    }

    void dibujadosDeAntemano_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QList<int>>("lados");
        for (QDirIterator it(QStringLiteral(":/iconos"), QDir::Files); it.hasNext();) {
            const QString n = QFileInfo(it.next()).completeBaseName();
            // The program's icon at the sides the window system takes; the
            // buttons' at 100, 150 and 200 %.
            QTest::newRow(qPrintable(n)) << n
                                         << (n == QLatin1String("tallyra") ? QList<int>{16, 24, 32, 48, 64, 128}
                                                                           : QList<int>{16, 24, 32});
        }
    }

    void dibujadosDeAntemano()
    {
        // What the build drew is what the program would draw now: a drawing
        // changed and not drawn again would show its old self.
        QFETCH(QString, nombre);
        QFETCH(QList<int>, lados);
        QSvgRenderer dibujo(QStringLiteral(":/iconos/%1.svg").arg(nombre));
        QVERIFY(dibujo.isValid());
        for (int lado : lados) {
            const QImage hecho(Iconos::RutaPrerrenderizada(nombre, lado));
            QVERIFY2(!hecho.isNull(), qPrintable(QString::number(lado)));
            const QImage ahora = Iconos::DibujarSvg(dibujo, QSize(lado, lado));
            QCOMPARE(hecho.convertToFormat(ahora.format()), ahora);
            QCOMPARE(Iconos::Icono(nombre).pixmap(QSize(lado, lado)).toImage().convertToFormat(ahora.format()), ahora);
        }
        // A side the build did not draw is drawn from the SVG, as large as asked.
        QCOMPARE(Iconos::Icono(nombre).pixmap(QSize(20, 20)).size(), QSize(20, 20));
        QVERIFY(Pintado(Iconos::Icono(nombre).pixmap(QSize(20, 20))));
    }

    void sinDibujoNiTema()
    {
        const QIcon icono = Iconos::Icono(QStringLiteral("tallyra-no-existe"));
        QVERIFY(icono.isNull());
        QVERIFY(icono.pixmap(16).isNull());
    }

    void textoComoAyuda_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ayuda");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("sin ayuda") << "Copiar" << "" << "Copiar" << "Copiar";
        QTest::newRow("la ayuda se queda") << "f(x)" << "Evaluador expresiones" << "Evaluador expresiones" << "f(x)";
        QTest::newRow("mnemónico fuera") << "&Nuevo" << "" << "Nuevo" << "Nuevo";
        QTest::newRow("ampersand literal") << "Pérdidas && ganancias" << "" << "Pérdidas & ganancias"
                                           << "Pérdidas & ganancias";
        QTest::newRow("dos líneas en una") << "Comprobar versión \nen internet" << ""
                                           << "Comprobar versión en internet" << "Comprobar versión en internet";
        QTest::newRow("solo dibujo") << "" << "Imprime el calendario" << "Imprime el calendario" << "";
    }

    void textoComoAyuda()
    {
        QFETCH(QString, texto);
        QFETCH(QString, ayuda);
        QFETCH(QString, tooltip);
        QFETCH(QString, nombre);
        QToolButton herramienta;
        QPushButton pulsador;
        for (QAbstractButton *b : {static_cast<QAbstractButton *>(&herramienta), static_cast<QAbstractButton *>(&pulsador)}) {
            b->setText(texto);
            b->setToolTip(ayuda);
            Iconos::Poner(b, QStringLiteral("edit-copy"));
            QVERIFY(!b->icon().isNull());
            QCOMPARE(b->toolTip(), tooltip);
            QCOMPARE(b->accessibleName(), nombre);
            QCOMPARE(b->text(), texto);
        }
    }

    void nombreAccesiblePrevio()
    {
        // A name given on purpose before the icon is not overwritten.
        QToolButton b;
        b.setText(QStringLiteral("^"));
        b.setAccessibleName(QStringLiteral("Siempre visible"));
        Iconos::Poner(&b, QStringLiteral("go-top"));
        QCOMPARE(b.accessibleName(), QStringLiteral("Siempre visible"));
    }
};

QTEST_MAIN(TestIconos)
#include "test_iconos.moc"
