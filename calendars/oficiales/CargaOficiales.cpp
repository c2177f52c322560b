// The built-in and the downloaded editions of the official holidays.

#include "CargaOficiales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Oficiales {

QString RutaIncorporada()
{
    return QStringLiteral(":/oficiales/festivos.txt");
}

QString RutaDescargada()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("festivos-oficiales.txt"));
}

Datos Incorporados()
{
    QFile f(RutaIncorporada());
    if (!f.open(QIODevice::ReadOnly))
        throw Error(Error::Tipo::NoLegible, 0, {RutaIncorporada()});
    return Datos::Leer(f.readAll());
}

EnUso CargarEnUso(const QString &rutaDescargada)
{
    EnUso enUso{Incorporados(), false, std::nullopt};
    if (!QFileInfo::exists(rutaDescargada))
        return enUso;
    try {
        Datos descargados = Datos::LeerArchivo(rutaDescargada);
        if (descargados.Edicion() > enUso.datos.Edicion()) {
            enUso.datos = std::move(descargados);
            enUso.descargados = true;
        }
    } catch (const Error &e) {
        enUso.errorDescarga = e;
    }
    return enUso;
}

Instalacion InstalarDescarga(const QByteArray &contenido, const QString &ruta)
{
    const Datos nuevos = Datos::Leer(contenido);
    if (nuevos.Edicion() <= CargarEnUso(ruta).datos.Edicion())
        return Instalacion::NoMasNueva;

    const QString nativa = QDir::toNativeSeparators(ruta);
    if (!QDir().mkpath(QFileInfo(ruta).absolutePath()))
        throw Error(Error::Tipo::NoGuardado, 0, {nativa, QStringLiteral("no se puede crear su carpeta")});
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        throw Error(Error::Tipo::NoGuardado, 0, {nativa, f.errorString()});
    f.write(contenido);
    if (!f.commit())
        throw Error(Error::Tipo::NoGuardado, 0, {nativa, f.errorString()});
    return Instalacion::Instalada;
}

} // namespace Oficiales
