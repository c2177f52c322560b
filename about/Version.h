#pragma once
// What the update check decides without any network: where the version file
// and the installer are, what version a downloaded file announces, and
// whether that version is newer than the running one; and which edition of
// the official holidays the server offers, and where.
//
// The version file is plain text:
//   1.21 corrige el redondeo
//   festivos 2027-01-15 festivos-2027-01-15.txt
// Its first line starts with the latest version of the program; anything
// after that word is a note. Any later line that starts with the word
// "festivos" offers the official holidays: the edition of the file (the date
// of its E line) and the file's path on the server, relative to the version
// file's folder or, starting with "/", to the server's root. Words are
// separated by blanks or tabs; other lines are ignored. A program that reads
// only the first line therefore takes a file with the offer as before, and a
// file without it means that the server offers no holidays.

#include <QByteArray>
#include <QDate>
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

struct FestivosOfrecidos {
    QDate edicion;
    QString ruta; // as the file writes it
};

// The first "festivos" line after the first line. Nothing when there is none,
// or when that line is malformed: not three words, an edition that is no
// date aaaa-mm-dd, or a path that is not a plain file path (letters, digits
// and "._-/" only, no "..", no empty step, no scheme or host).
std::optional<FestivosOfrecidos> FestivosPublicados(const QByteArray &contenido);

// The address of the offered file on the update server.
QString DireccionFestivos(const QString &servidor, const QString &ruta);

} // namespace Actualizacion
