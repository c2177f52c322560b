// The state folder and its journal files: where they live, which are
// orphans, and the renames and flushes of the folder around them.
#include "DiarioInterno.h"
#include "DiarioTiras.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Diario {

namespace Interno {

QByteArray Nativa(const QString &ruta)
{
    return QFile::encodeName(ruta);
}

bool Existe(const QString &ruta)
{
    struct stat st;
    return ::lstat(Nativa(ruta).constData(), &st) == 0 || errno != ENOENT;
}

std::unique_ptr<QLockFile> Cerrojo(const QString &diario)
{
    auto c = std::make_unique<QLockFile>(diario + QStringLiteral(".lock"));
    // A journal lives as long as its instance: only a gone owner makes its
    // lock stale, never its age.
    c->setStaleLockTime(0);
    return c;
}

// The orphans of carpeta, locked, most recently written first.
std::vector<Huerfano> Huerfanos(const QString &carpeta, const QString &excluido)
{
    std::vector<Huerfano> r;
    const QDir dir(carpeta);
    const QStringList nombres = dir.entryList({Prefijo + QLatin1Char('*') + Extension},
                                              QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &nombre : nombres) {
        const QString ruta = dir.filePath(nombre);
        struct stat st;
        if (ruta == excluido || ::lstat(Nativa(ruta).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        auto cerrojo = Cerrojo(ruta);
        if (!cerrojo->tryLock(0))
            continue;
        r.push_back({ruta, std::move(cerrojo), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
    }
    std::sort(r.begin(), r.end(), [](const Huerfano &a, const Huerfano &b) {
        return a.modificado != b.modificado ? a.modificado > b.modificado : a.ruta > b.ruta;
    });
    return r;
}

// Renames ruta to a ".bak" name that is free; the new name, empty on failure.
QString Apartar(const QString &ruta)
{
    for (int n = 1; n < 1000; ++n) {
        const QString destino = n == 1 ? ruta + QStringLiteral(".bak") : QStringLiteral("%1.%2.bak").arg(ruta).arg(n);
        if (Existe(destino))
            continue;
        return ::rename(Nativa(ruta).constData(), Nativa(destino).constData()) == 0 ? destino : QString();
    }
    return QString();
}

void SincronizarCarpeta(const QString &carpeta)
{
    const int fd = ::open(Nativa(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace Interno

using namespace Interno;

QString CarpetaEstado()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Tallyra");
}

qint64 TamanoMayorDiario(const QString &carpeta)
{
    qint64 mayor = 0;
    const QFileInfoList archivos = QDir(carpeta).entryInfoList({Prefijo + QLatin1Char('*') + Extension}, QDir::Files);
    for (const QFileInfo &f : archivos)
        mayor = std::max(mayor, f.size());
    return mayor;
}

QStringList DiariosHuerfanos(const QString &carpeta)
{
    QStringList r;
    for (const Huerfano &h : Huerfanos(carpeta, QString()))
        r.append(h.ruta);
    return r;
}

} // namespace Diario
