/*
 * Carries the parts of Interfaz that every desktop shares: a nesting counter that fires the
 * lowering hooks only at the outermost pair, and printing and file-name helpers built on the
 * virtual calls.
 */
#include "Interfaz.h"

#include <QDir>
#include <QFileInfo>

void Interfaz::BajarSuperiores()
{
    if (nivelBajado_++ == 0)
        AlBajarSuperiores();
}

void Interfaz::RestaurarSuperiores()
{
    // A restore without a matching lowering is ignored, so the count never goes below zero.
    if (nivelBajado_ == 0)
        return;
    if (--nivelBajado_ == 0)
        AlRestaurarSuperiores();
}

void Interfaz::ImprimirDirecto(const Pintura &pintar, const QString &que)
{
    SuperioresBajados guarda(*this);
    if (!HayImpresora()) {
        if (Confirmar(QStringLiteral("No hay ninguna impresora instalada. ¿Desea ver la vista previa, desde la que "
                                     "puede guardar %1 en PDF?")
                          .arg(que)))
            Imprimir(pintar, true);
        return;
    }
    if (!Imprimir(pintar, false))
        Aviso(QStringLiteral("No se ha podido imprimir %1 en la impresora predeterminada.").arg(que));
}

QString Interfaz::ConExtension(const QString &ruta, const QString &extension)
{
    // An empty (cancelled) path or a name already carrying a suffix is returned unchanged.
    if (ruta.isEmpty() || !QFileInfo(ruta).suffix().isEmpty())
        return ruta;
    const QString final = ruta + QLatin1Char('.') + extension;
    if (QFileInfo::exists(final)
        && !Confirmar(QStringLiteral("El archivo \"%1\" ya existe. ¿Quiere reemplazarlo?")
                          .arg(QDir::toNativeSeparators(final))))
        return QString();
    return final;
}
