// The update check's decisions, kept apart from the window and the network.

#include "Version.h"

#include "Direcciones.h"
#include "Funcion.h"

#include <QRegularExpression>

namespace Actualizacion {

QString DireccionVersion(const QString &servidor)
{
    return ConEsquema(servidor) + QStringLiteral("/public/VerTallyra.txt");
}

QString DireccionFestivos(const QString &servidor, const QString &ruta)
{
    return ConEsquema(servidor) + (ruta.startsWith(QLatin1Char('/')) ? ruta : QStringLiteral("/public/") + ruta);
}

QString DireccionInstalador(const QString &servidor)
{
    return ConEsquema(servidor) + QStringLiteral("/public/Tyrsa.exe");
}

bool EsPosterior(const QString &publicada, const QString &actual)
{
    return QString::compare(publicada, actual, Qt::CaseSensitive) > 0;
}

std::optional<QString> VersionPublicada(const QByteArray &contenido)
{
    QByteArray texto = contenido;
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3);
    if (texto.contains('\0'))
        return std::nullopt;
    const qsizetype fin = texto.indexOf('\n');
    QByteArray linea = fin < 0 ? texto : texto.left(fin);
    if (linea.endsWith('\r'))
        linea.chop(1);
    for (char c : linea)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return std::nullopt;
    linea.replace('\t', ' ');
    const QString palabra = Funcion::ExtraerCampos(QString::fromLatin1(linea), QStringLiteral(" "), 1, 1);
    // Digits and points, with letters after the first point (1.21b): anything
    // else is an error page or garbage, and must never be offered for install.
    static const QRegularExpression numero(QStringLiteral("^[0-9]+(\\.[0-9A-Za-z]+)*$"));
    if (palabra.isEmpty() || palabra.size() > 20 || !numero.match(palabra).hasMatch())
        return std::nullopt;
    return palabra;
}

std::optional<FestivosOfrecidos> FestivosPublicados(const QByteArray &contenido)
{
    if (contenido.contains('\0'))
        return std::nullopt;
    const QList<QByteArray> lineas = contenido.split('\n');
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        QByteArray linea = lineas[i];
        linea.replace('\t', ' ');
        const QList<QByteArray> palabras = linea.simplified().split(' ');
        if (palabras.value(0) != "festivos")
            continue;
        // The first offer is the server's answer, sound or not: a later line
        // never stands in for a broken one.
        if (palabras.size() != 3)
            return std::nullopt;
        static const QRegularExpression fecha(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
        const QString textoFecha = QString::fromLatin1(palabras[1]);
        const QDate edicion = fecha.match(textoFecha).hasMatch() ? QDate::fromString(textoFecha, Qt::ISODate) : QDate();
        // Only a path on the update server itself: never another host, and
        // nothing that climbs out of its folders.
        static const QRegularExpression ruta(QStringLiteral("^/?[A-Za-z0-9._-]+(/[A-Za-z0-9._-]+)*$"));
        const QString textoRuta = QString::fromLatin1(palabras[2]);
        if (!edicion.isValid() || textoRuta.size() > 200 || !ruta.match(textoRuta).hasMatch()
            || textoRuta.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return std::nullopt;
        return FestivosOfrecidos{edicion, textoRuta};
    }
    return std::nullopt;
}

} // namespace Actualizacion
