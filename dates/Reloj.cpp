// The machine's clocks and the hand-moved clock of tests.

#include "Reloj.h"

#include <QElapsedTimer>

#ifdef Q_OS_LINUX
#include <time.h>
#endif

QDateTime RelojSistema::Pared() const { return QDateTime::currentDateTime(); }

qint64 RelojSistema::Transcurrido() const
{
#if defined(Q_OS_LINUX) && defined(CLOCK_BOOTTIME)
    // The monotonic clock stops while the machine sleeps; a countdown of ten
    // minutes must still end ten minutes after it started.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
    static QElapsedTimer desde = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return desde.elapsed();
}

void RelojManual::Avanzar(qint64 ms)
{
    pared_ = pared_.addMSecs(ms);
    transcurrido_ += ms;
}
