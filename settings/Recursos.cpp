// The program's shipped files, looked for in the build tree and in the
// installed layout.

#include "Recursos.h"

#include <QDir>
#include <QFileInfo>

QStringList DirectoriosRecursos(const QString &dirEjecutable)
{
    if (dirEjecutable.isEmpty())
        return {};
    const QDir bin(dirEjecutable);
    QStringList dirs{bin.absolutePath() + QLatin1Char('/'),
                     QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/tallyra"))) + QLatin1Char('/')};
    dirs.removeDuplicates();
    return dirs;
}

QString BuscarRecurso(const QString &nombre, const QStringList &directorios)
{
    for (const QString &dir : directorios) {
        if (dir.isEmpty())
            continue;
        const QString ruta = QDir(dir).filePath(nombre);
        if (QFileInfo(ruta).isFile())
            return ruta;
    }
    return QString();
}
