#pragma once
// What the update check decides without any network: where the version file
// and the installer are, what version a downloaded file announces, and
// whether that version is newer than the running one.

#include <QByteArray>
#include <QString>
#include <optional>

namespace Actualizacion {

// The version file and the installer on the update server (a host, with or
// without a scheme; https when it names none).
QString DireccionVersion(const QString &servidor);
QString DireccionInstalador(const QString &servidor);

// True when publicada sorts after actual comparing character codes from the
// left, a text that extends another sorting after it: 1.3 is newer than
// 1.20, 1.100 and 1.2 are older.
bool EsPosterior(const QString &publicada, const QString &actual);

// The version a version file announces: the first word of its first line.
// Nothing when the file is empty, has no line, holds binary data, or its
// first word is not a version number (a web page sent in its place).
std::optional<QString> VersionPublicada(const QByteArray &contenido);

} // namespace Actualizacion
