// A calendar file's holidays in memory for the deadline model.

#include "FuenteCalendario.h"

#include "BaseCalendario.h"
#include "DatosOficiales.h"

namespace Plazos {

FuenteCalendario::FuenteCalendario(const QString &nombre, const QList<::Festivo> &, const Oficiales::Datos *)
    : nombre_(nombre)
{
}

FuenteCalendario FuenteCalendario::DeBase(const BaseCalendario &base, const Oficiales::Datos *datos)
{
    return FuenteCalendario(base.Nombre(), {}, datos);
}

FuenteCalendario FuenteCalendario::DeArchivo(const QString &ruta, const Oficiales::Datos *datos)
{
    return FuenteCalendario(ruta, {}, datos);
}

std::optional<InfoFestivo> FuenteCalendario::Festivo(const QDate &) const { return std::nullopt; }
bool FuenteCalendario::SinDatos(int) const { return false; }
bool FuenteCalendario::SinAutonomicos(int) const { return false; }

} // namespace Plazos
