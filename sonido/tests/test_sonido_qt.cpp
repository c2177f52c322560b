// The real player, loaded as the program loads it, on a machine that may
// have no sound at all: plays, queues and ends without blocking the caller
// or failing; a missing or broken library gives no player and no crash.

#include "CargaSonido.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSonidoQt : public QObject {
    Q_OBJECT
private slots:
    void tocarNoBloqueaNiFalla();
    void sinBibliotecaNoHayReproductor();
};

void TestSonidoQt::tocarNoBloqueaNiFalla()
{
    QElapsedTimer reloj;
    reloj.start();
    {
        std::unique_ptr<Sonido> so = CargaSonido::Cargar({QStringLiteral(TALLYRA_DIR_BIBLIOTECAS)});
        QVERIFY(so);
        for (int n = 0; n <= 14; ++n) {
            so->Seleccionar(n);
            so->Tocar();
        }
        so->Pitido();
        // The thirteen tunes last far longer than this: the calls only queued them.
        QVERIFY2(reloj.elapsed() < 500, qPrintable(QString::number(reloj.elapsed())));
        QTest::qWait(200);
    }
    // Closing mid-tune, with more queued, ends promptly.
    QVERIFY2(reloj.elapsed() < 4000, qPrintable(QString::number(reloj.elapsed())));
}

void TestSonidoQt::sinBibliotecaNoHayReproductor()
{
    QTemporaryDir vacia, danada;
    QFile falsa(danada.filePath(QLatin1String(CargaSonido::Archivo)));
    QVERIFY(falsa.open(QIODevice::WriteOnly));
    falsa.write("no es una biblioteca");
    falsa.close();
    QVERIFY(!CargaSonido::Cargar({vacia.path(), danada.path(), vacia.filePath(QStringLiteral("no-existe"))}));
    // The folders are tried in order: a broken copy does not hide a good one.
    QVERIFY(CargaSonido::Cargar({danada.path(), QStringLiteral(TALLYRA_DIR_BIBLIOTECAS)}));
}

QTEST_MAIN(TestSonidoQt)
#include "test_sonido_qt.moc"
