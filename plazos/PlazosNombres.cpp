// Error texts, and the names and parsing of units, kinds and options.

#include "PlazosInterno.h"

namespace Plazos {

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

bool OpcionAdmitida(Tipo tipo, Opcion opcion)
{
    switch (opcion) {
    case Opcion::AgostoHabil: return tipo == Tipo::Social;
    // The mailbox rule is the civil procedure's, applied by the other courts;
    // criminal investigation, where every day counts, is left out.
    case Opcion::Buzon: return Interno::TribunalConVacaciones(tipo);
    case Opcion::MoverInhabil: return tipo == Tipo::CodigoCivil;
    case Opcion::Apremio: return tipo == Tipo::Tributario;
    }
    return false;
}

bool UnidadAdmitida(Tipo tipo, Unidad unidad)
{
    switch (tipo) {
    case Tipo::Administrativo: return true;
    case Tipo::Penal: return true;
    // The courts count business days (art. 185.1 LOPJ); periods in hours
    // are left out for lack of a rule the program can cite.
    case Tipo::JudicialCivil:
    case Tipo::Contencioso:
    case Tipo::Social: return unidad == Unidad::DiasHabiles || unidad == Unidad::Meses || unidad == Unidad::Anyos;
    // Art. 5.2 Código Civil: no day is left out.
    case Tipo::CodigoCivil: return unidad == Unidad::DiasNaturales || unidad == Unidad::Meses || unidad == Unidad::Anyos;
    case Tipo::Tributario: return true;
    }
    return false;
}

QString NombreUnidad(Unidad u)
{
    switch (u) {
    case Unidad::DiasHabiles: return QStringLiteral("días hábiles");
    case Unidad::DiasNaturales: return QStringLiteral("días naturales");
    case Unidad::Meses: return QStringLiteral("meses");
    case Unidad::Anyos: return QStringLiteral("años");
    case Unidad::Horas: return QStringLiteral("horas");
    }
    return {};
}

QString NombreTipo(Tipo t)
{
    switch (t) {
    case Tipo::Administrativo: return QStringLiteral("Administrativo");
    case Tipo::JudicialCivil: return QStringLiteral("Judicial civil");
    case Tipo::Contencioso: return QStringLiteral("Contencioso-administrativo");
    case Tipo::Social: return QStringLiteral("Social");
    case Tipo::Penal: return QStringLiteral("Penal (instrucción)");
    case Tipo::CodigoCivil: return QStringLiteral("Civil (Código Civil)");
    case Tipo::Tributario: return QStringLiteral("Pago de deudas tributarias");
    }
    return {};
}

QString NombreOpcion(Opcion o)
{
    switch (o) {
    case Opcion::AgostoHabil: return QStringLiteral("agosto hábil (despido y modalidades urgentes)");
    case Opcion::Buzon: return QStringLiteral("buzón electrónico sin abrir en 3 días hábiles");
    case Opcion::MoverInhabil: return QStringLiteral("mover el último día inhábil al siguiente hábil");
    case Opcion::Apremio: return QStringLiteral("providencia de apremio");
    }
    return {};
}

std::optional<Unidad> UnidadDeTexto(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("habiles") || t == QStringLiteral("hábiles"))
        return Unidad::DiasHabiles;
    if (t == QLatin1String("naturales"))
        return Unidad::DiasNaturales;
    if (t == QLatin1String("meses"))
        return Unidad::Meses;
    if (t == QLatin1String("anios") || t == QStringLiteral("años"))
        return Unidad::Anyos;
    if (t == QLatin1String("horas"))
        return Unidad::Horas;
    return std::nullopt;
}

std::optional<Tipo> TipoDeTexto(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("administrativo"))
        return Tipo::Administrativo;
    if (t == QLatin1String("civil"))
        return Tipo::JudicialCivil;
    if (t == QLatin1String("contencioso"))
        return Tipo::Contencioso;
    if (t == QLatin1String("social"))
        return Tipo::Social;
    if (t == QLatin1String("penal"))
        return Tipo::Penal;
    if (t == QLatin1String("codigo-civil") || t == QStringLiteral("código-civil"))
        return Tipo::CodigoCivil;
    if (t == QLatin1String("tributario"))
        return Tipo::Tributario;
    return std::nullopt;
}

QString NombreDia(const QDate &fecha)
{
    static const char *const kDias[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    if (!fecha.isValid())
        return {};
    return QString::fromUtf8(kDias[fecha.dayOfWeek() - 1]);
}

} // namespace Plazos
