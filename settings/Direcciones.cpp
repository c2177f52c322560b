// Addresses of the outside world, with their environment overrides.

#include "Direcciones.h"

#include <QtGlobal>

namespace {

QString DelEntorno(const char *variable, const QString &predeterminado)
{
    const QString valor = qEnvironmentVariable(variable).trimmed();
    return valor.isEmpty() ? predeterminado : valor;
}

} // namespace

Direcciones Direcciones::Predeterminadas()
{
    Direcciones d;
    d.servidorActualizacion = QStringLiteral("www.tallyra.es");
    d.correo = QStringLiteral("soporte@tallyra.es");
    d.web = QStringLiteral("www.tallyra.es");
    d.servidorCalendario = QStringLiteral("www.seg-social.es");
    d.credito = QStringLiteral("Tallyra, calculadora de oficina para gestores y administrativos");
    return d;
}

Direcciones Direcciones::Actuales()
{
    Direcciones d = Predeterminadas();
    d.servidorActualizacion = DelEntorno("TALLYRA_SERVIDOR_ACTUALIZACION", d.servidorActualizacion);
    d.correo = DelEntorno("TALLYRA_CORREO", d.correo);
    d.web = DelEntorno("TALLYRA_WEB", d.web);
    d.servidorCalendario = DelEntorno("TALLYRA_SERVIDOR_CALENDARIO", d.servidorCalendario);
    return d;
}

QString ConEsquema(const QString &host)
{
    QString h = host.trimmed();
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    if (h.contains(QLatin1String("://")))
        return h;
    // A program that hands an installer to the browser fetches it over TLS.
    return QStringLiteral("https://") + h;
}
