#include "GuardarArchivo.h"

#include "ArchivoTira.h"
#include "Interfaz.h"

namespace Tira {

Escritura GuardarEnArchivo(Interfaz &ui, const QString &carpeta, const QString &titulo, const QString &filtro,
                           const QString &extension, const std::function<QByteArray()> &bytes)
{
    QString ruta = ui.ArchivoGuardar(titulo, filtro, carpeta);
    if (!ruta.isEmpty())
        ruta = ui.ConExtension(ruta, extension);
    if (ruta.isEmpty())
        return Escritura::Cancelada;
    const auto error = EscribirArchivo(ruta, bytes());
    if (!error)
        return Escritura::Hecha;
    ui.Aviso(error->Mensaje());
    return Escritura::Fallida;
}

} // namespace Tira
