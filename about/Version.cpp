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

} // namespace Actualizacion
