#pragma once
// The journal writer with its system calls counted and failing on demand,
// and what a crashed instance leaves in a folder, for the journal's tests.

#include "ArchivosPrueba.h"
#include "DiarioAtado.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>

// writer's thread: what they read or count is atomic, and they can be held
// as a slow disk would hold them.
class DiarioProbado : public DiarioAtado {
public:
    using DiarioAtado::DiarioAtado;
    ~DiarioProbado() override
    {
        soltar.release(1000);
        DetenerSincronizacion();
    }
    int escrituras = 0;
    std::atomic<int> sincronizaciones{0};
    int errorApertura = 0;       // errno for every open once set
    int errorEscritura = 0;      // errno for every write once set
    qint64 bytesHastaFallo = -1; // bytes written before a short write, then errorEscritura
    std::atomic<int> errorSincronizacion{0};
    std::atomic<bool> retener{false}; // flushes wait for soltar
    std::atomic<bool> reteniendo{false};
    QSemaphore soltar;

protected:
    int AbrirSistema(const char *ruta, int flags, int modo) override
    {
        if (errorApertura) {
            errno = errorApertura;
            return -1;
        }
        return Diario::DiarioTiras::AbrirSistema(ruta, flags, modo);
    }
    qint64 EscribirSistema(int fd, const char *datos, qint64 tamano) override
    {
        ++escrituras;
        if (bytesHastaFallo >= 0 && tamano > bytesHastaFallo) {
            const qint64 n = bytesHastaFallo;
            bytesHastaFallo = -1;
            if (n > 0)
                return Diario::DiarioTiras::EscribirSistema(fd, datos, n);
        }
        if (errorEscritura) {
            errno = errorEscritura;
            return -1;
        }
        return Diario::DiarioTiras::EscribirSistema(fd, datos, tamano);
    }
    int SincronizarSistema(int fd) override
    {
        ++sincronizaciones;
        if (retener) {
            reteniendo = true;
            // Only a safety net: the test releases it.
            soltar.tryAcquire(1, 30000);
            reteniendo = false;
        }
        if (errorSincronizacion) {
            errno = errorSincronizacion;
            return -1;
        }
        return Diario::DiarioTiras::SincronizarSistema(fd);
    }
};


inline qint64 Tamano(const QString &ruta)
{
    return QFileInfo(ruta).size();
}

// A lock as a crashed instance leaves it: a process that no longer exists.
inline void CerrojoHuerfano(const QString &diario)
{
    QFile f(diario + QStringLiteral(".lock"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("2147483646\ntallyra\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

// Sets when ruta was last written, segundos from now.
inline void Fechar(const QString &ruta, int segundos)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
}

// The journal of a finished writer, moved aside to a name of its own with a
// stale lock, as a crash would have left it.
inline QString DejarHuerfano(Diario::DiarioTiras &d, const QString &nombre)
{
    const QString destino = QFileInfo(d.Ruta()).dir().filePath(nombre);
    d.Sincronizar();
    QFile::copy(d.Ruta(), destino);
    CerrojoHuerfano(destino);
    return destino;
}

// A fresh state folder for each test, not created yet: the writer makes it.
struct CarpetaPrueba {
    QTemporaryDir dir;
    QString estado = dir.filePath(QStringLiteral("estado"));
};
