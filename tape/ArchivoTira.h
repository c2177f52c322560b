#pragma once
// Tape files (".ppp"): plain text in code page 1252, the mode on the first
// line, then the tape's lines, every line ended by CR LF. Reading accepts LF
// or CR alone as well.
//
// An annotation is written behind the marker "» " so that, loaded again, it
// is still known for a note and never read as an amount. The marker is an
// ordinary character of the code page that no tape line starts with, so the
// file stays readable anywhere; files without it load as they are.

#include "Error.h"

#include "Modo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Tira {

// What leads an annotation line in a file.
QString MarcaAnotacion();

// Files larger than this are refused: far beyond any tape a clerk keeps
// (100 000 lines take about 2.5 MB).
inline constexpr qint64 TamanoMaximoArchivo = 32LL * 1024 * 1024;
// No line of a tape comes near this; a file with longer ones is not a tape.
inline constexpr int LargoMaximoLinea = 4096;

struct ContenidoTira {
    int modo = 0;             // as the file gives it, which may name no mode at all
    QStringList lineas;       // the tape's lines, markers removed
    QList<int> anotaciones;   // indexes into lineas of the annotations, ascending
};

// The text of a file for the tape of modo; anotaciones may be shorter than lineas.
QString TextoArchivo(Modo modo, const QStringList &lineas, const std::vector<bool> &anotaciones);
// The tape held by the text of a file. The mode is the whole number on the
// first line, 0 when it is not one.
ContenidoTira LeerTexto(const QString &texto);

// The distinct characters of s that code page 1252 cannot hold, in order of
// first appearance (an emoji counts as one).
QString CaracteresFuera1252(const QString &s);
// s in code page 1252; a character it cannot hold becomes "?", and the
// characters so replaced are added to perdidos when given.
QByteArray Codificar1252(const QString &s, QString *perdidos = nullptr);
// Bytes of code page 1252 as text.
QString Decodificar1252(QByteArrayView bytes);

// Why a file cannot be loaded as a tape, or a tape saved; datos: the file,
// then as noted. Every message ends by saying what was left as it was: the
// tapes, or the earlier file.
enum class ClaseErrorArchivo {
    EsCarpeta,
    NoEncontrado,
    NoEsArchivo,     // a device, a pipe...
    NoSeAbre,        // missing by now, or not readable
    NoLeido,         // the system failed while reading
    DemasiadoGrande, // + the limit in MB
    Vacio,
    NoEsTexto,       // NUL bytes
    LineasLargas,    // + the longest a line may be
    NoGuardado,      // the save failed
};

class ErrorArchivo : public Funcion::ErrorDe<ErrorArchivo, ClaseErrorArchivo> {
public:
    explicit ErrorArchivo(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    static QString Texto(Clase clase, const QStringList &datos);
};

struct Lectura {
    ContenidoTira contenido;
    std::optional<ErrorArchivo> error; // why it was refused; nothing when it was read
};

// Reads a tape file whole. Refuses, with the reason, a missing or unreadable
// file, a folder, a file over the size limit, an empty one, and one that is
// not text (NUL bytes, lines far longer than any tape line).
Lectura LeerArchivo(const QString &ruta);

// Writes bytes over ruta through a temporary file renamed into place, so a
// failure leaves any earlier file as it was. Nothing on success.
std::optional<ErrorArchivo> EscribirArchivo(const QString &ruta, const QByteArray &bytes);

} // namespace Tira
