// The deadline rules, their messages and the working's texts.

#include "Plazos.h"

namespace Plazos {

Error::Error(Clase clase, const QStringList &datos)
    : std::runtime_error(Texto(clase, datos).toStdString()), clase_(clase), mensaje_(Texto(clase, datos))
{
}

QString Error::Texto(Clase clase, const QStringList &datos)
{
    auto dato = [&](int i) { return i < datos.size() ? datos.at(i) : QString(); };
    switch (clase) {
    case Clase::FechaInexistente:
        return QStringLiteral("La fecha «%1» no existe.").arg(dato(0));
    case Clase::FechaFueraDeRango:
        return QStringLiteral("La fecha %1 está fuera de los años que admiten los calendarios (1900 a 2100).").arg(dato(0));
    case Clase::HoraInvalida:
        return QStringLiteral("La hora «%1» no es válida: escríbala como HH:MM, de 00:00 a 23:59.").arg(dato(0));
    case Clase::HoraNecesaria:
        return QStringLiteral("Un plazo en horas necesita la hora de la notificación.");
    case Clase::HoraSinHoras:
        return QStringLiteral("La hora de la notificación solo se usa en los plazos en horas.");
    case Clase::CantidadNoPositiva:
        return QStringLiteral("La cantidad del plazo debe ser un número entero mayor que cero.");
    case Clase::CantidadExcesiva:
        return QStringLiteral("Un plazo de %1 %2 es demasiado largo: como mucho %3.").arg(dato(0), dato(1), dato(2));
    case Clase::HorasExcesivas:
        return QStringLiteral("Un plazo de más de 24 horas se da en días.");
    case Clase::UnidadDesconocida:
        return QStringLiteral("Unidad desconocida «%1»: habiles, naturales, meses, anios u horas.").arg(dato(0));
    case Clase::TipoDesconocido:
        return QStringLiteral("Tipo de plazo desconocido «%1»: administrativo, civil, contencioso, social, penal, codigo-civil o tributario.").arg(dato(0));
    case Clase::UnidadNoAdmitida:
        return QStringLiteral("Un plazo %2 no se cuenta en %1.").arg(dato(0), dato(1));
    case Clase::OpcionNoAdmitida:
        return QStringLiteral("La opción «%1» no se aplica a un plazo %2.").arg(dato(0), dato(1));
    case Clase::CalendarioNoEncontrado:
        return QStringLiteral("No se encuentra el calendario %1.").arg(dato(0));
    case Clase::CalendarioDanado:
        return QStringLiteral("No se puede leer el calendario %1: %2").arg(dato(0), dato(1));
    case Clase::DemasiadosCalendarios:
        return QStringLiteral("Un plazo se cuenta con uno o dos calendarios, no más.");
    }
    return {};
}

QString Paso::Texto() const { return {}; }
QString Resultado::LineaFinal() const { return {}; }
QString Resultado::LineaGracia() const { return {}; }
QStringList Resultado::Explicacion() const { return {}; }

Resultado Calcular(const Solicitud &, const FuenteFestivos *, const FuenteFestivos *)
{
    return {};
}

QStringList Resumen(const Solicitud &, const Resultado &) { return {}; }

bool OpcionAdmitida(Tipo, Opcion) { return false; }
bool UnidadAdmitida(Tipo, Unidad) { return true; }
QString NombreUnidad(Unidad) { return {}; }
QString NombreTipo(Tipo) { return {}; }
QString NombreOpcion(Opcion) { return {}; }
std::optional<Unidad> UnidadDeTexto(const QString &) { return std::nullopt; }
std::optional<Tipo> TipoDeTexto(const QString &) { return std::nullopt; }
QString NombreDia(const QDate &) { return {}; }

} // namespace Plazos
