// The real desktop layer on the offscreen platform.

#include "InterfazQt.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QWidget>

class TestInterfazQt : public QObject {
    Q_OBJECT
private slots:
    void portapapelesReal_data();
    void portapapelesReal();
    void bajarSuperioresAnidadoYRestaurado();
    void elegirArchivoNuevo();
    void sinImpresoraNoSeImprime();
};

// Where no printer is installed, QPrinter still calls itself valid and only
// its painter fails: the direct print must report that, not paint in vain.
void TestInterfazQt::sinImpresoraNoSeImprime()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has a printer");
    InterfazQt ui;
    QVERIFY(!ui.HayImpresora());
    int pintadas = 0;
    QVERIFY(!ui.Imprimir([&](QPrinter &) { return ++pintadas > 0; }, false));
    QCOMPARE(pintadas, 0);
}

// The chooser takes a name that is not on disk yet, with the filter's extension.
void TestInterfazQt::elegirArchivoNuevo()
{
    QTemporaryDir carpeta;
    InterfazQt ui;
    QTimer::singleShot(0, [] {
        auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialogo);
        auto *nombre = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nombre);
        nombre->setText(QStringLiteral("Sevilla"));
        QMetaObject::invokeMethod(dialogo, "accept");
    });
    const QString elegido = ui.ArchivoElegir(QStringLiteral("Calendario"), QStringLiteral("Calendarios (*.udb)"), carpeta.path());
    QCOMPARE(elegido, carpeta.path() + QStringLiteral("/Sevilla.udb"));
}

void TestInterfazQt::portapapelesReal_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("lineas") << "12,00\n-5\n";
    QTest::newRow("acentos") << "CIENTO VEINTIÚN EUROS\n";
    QTest::newRow("vacio") << "";
}

void TestInterfazQt::portapapelesReal()
{
    QFETCH(QString, texto);
    InterfazQt ui;
    ui.EscribirPortapapeles(texto);
    QCOMPARE(QApplication::clipboard()->text(), texto);
    QApplication::clipboard()->setText(QStringLiteral("de otro programa\r\n"));
    QCOMPARE(ui.LeerPortapapeles(), QStringLiteral("de otro programa\r\n"));
}

void TestInterfazQt::bajarSuperioresAnidadoYRestaurado()
{
    InterfazQt ui;
    QWidget ventana;
    ventana.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ventana.show();
    ui.BajarSuperiores();
    ui.BajarSuperiores();
    QVERIFY(!(ventana.windowFlags() & Qt::WindowStaysOnTopHint));
    ui.RestaurarSuperiores();
    QVERIFY(!(ventana.windowFlags() & Qt::WindowStaysOnTopHint)); // still inside the outer one
    ui.RestaurarSuperiores();
    QVERIFY(ventana.windowFlags() & Qt::WindowStaysOnTopHint);
    ui.RestaurarSuperiores(); // one too many changes nothing
    QVERIFY(ventana.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(ui.NivelBajado(), 0);
}

QTEST_MAIN(TestInterfazQt)
#include "test_interfazqt.moc"
