// Finding and loading the program's optional libraries.

#include "Modulos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace Modulos {

QStringList Carpetas()
{
    const QString programa = QCoreApplication::applicationDirPath();
    return {programa, QDir::cleanPath(programa + QStringLiteral("/../lib/tallyra"))};
}

QFunctionPointer Resolver(const QStringList &carpetas, const char *archivo, const char *funcion)
{
    for (const QString &carpeta : carpetas) {
        const QString ruta = QDir(carpeta).filePath(QLatin1String(archivo));
        // This very file: QLibrary would otherwise go on to variants of the name.
        if (!QFileInfo(ruta).isFile())
            continue;
        // Never unloaded: a player's thread or a pending reply may outlive the caller.
        QLibrary biblioteca(ruta);
        if (QFunctionPointer f = biblioteca.resolve(funcion))
            return f;
    }
    return nullptr;
}

} // namespace Modulos
