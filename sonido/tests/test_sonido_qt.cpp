// The real player on a machine that may have no sound at all: plays,
// queues and ends without blocking the caller or failing.

#include "SonidoQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

class TestSonidoQt : public QObject {
    Q_OBJECT
private slots:
    void tocarNoBloqueaNiFalla();
};

void TestSonidoQt::tocarNoBloqueaNiFalla()
{
    QElapsedTimer reloj;
    reloj.start();
    {
        SonidoQt so;
        for (int n = 0; n <= 14; ++n) {
            so.Seleccionar(n);
            so.Tocar();
        }
        so.Pitido();
        // The thirteen tunes last far longer than this: the calls only queued them.
        QVERIFY2(reloj.elapsed() < 500, qPrintable(QString::number(reloj.elapsed())));
        QTest::qWait(200);
    }
    // Closing mid-tune, with more queued, ends promptly.
    QVERIFY2(reloj.elapsed() < 4000, qPrintable(QString::number(reloj.elapsed())));
}

QTEST_MAIN(TestSonidoQt)
#include "test_sonido_qt.moc"
