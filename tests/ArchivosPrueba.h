#pragma once
// Whole files in and out for tests that look at what the program wrote or
// hand it what it must read.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

inline QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
