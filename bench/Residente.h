#pragma once
// The resident memory of this process, as the benchmarks print it.

#include <QByteArray>
#include <QFile>

// VmRSS in kB, 0 when /proc is not there.
inline long ResidenteKB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
