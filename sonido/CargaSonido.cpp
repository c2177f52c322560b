#include "CargaSonido.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace CargaSonido {

QStringList Carpetas()
{
    const QString programa = QCoreApplication::applicationDirPath();
    return {programa, QDir::cleanPath(programa + QStringLiteral("/../lib/tallyra"))};
}

std::unique_ptr<Sonido> Cargar(const QStringList &carpetas)
{
    using Crear = Sonido *(*)();
    for (const QString &carpeta : carpetas) {
        const QString ruta = QDir(carpeta).filePath(QLatin1String(Archivo));
        if (!QFileInfo(ruta).isFile())
            continue;
        // Never unloaded: the player's thread may outlive a stuck audio back end.
        QLibrary biblioteca(ruta);
        if (auto crear = reinterpret_cast<Crear>(biblioteca.resolve(Fabrica)))
            return std::unique_ptr<Sonido>(crear());
    }
    return nullptr;
}

} // namespace CargaSonido
