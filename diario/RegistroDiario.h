#pragma once
// The records of the tape journal and how a journal is read back.
//
// A journal is a text file, one record a line, UTF-8:
//
//     <crc> <length> <body>\n
//
// <crc> is the CRC-32 of <body> as 8 lower-case hex digits, <length> the
// byte length of <body> in decimal. <body> is a type letter and its fields,
// separated by tabs; inside a field a backslash, tab, line feed and carriage
// return are written \\, \t, \n and \r, so a record never spans two lines.
//
//     H  Tallyra  1                       header, first record of every journal
//     A  tape  line...                    lines appended to a tape
//     N  tape  text                       an annotation appended to a tape
//     V  tape                             a tape emptied
//     R  tape  row  text  row  text...    rows of a tape rewritten
//     C  mode  annotations  line...       a tape file loaded (tape = mode when
//                                         mode is 0..2; every mode is kept as
//                                         the mode of the last loaded tape)
//     T  tape  annotations  line...       a whole tape, as a snapshot writes it
//     M  mode                             the mode of the last loaded tape
//     E  tape  lines  state               the adding machine's state of a tape
//                                         when the tape had that many lines
//     F                                   the program closed normally
//
// <annotations> lists the indexes of the annotation lines, ascending,
// separated by commas (empty when none).
//
// A state is written after the lines it goes with, so a crash between the
// two leaves a state whose count of lines is not the tape's: such a state,
// and one followed by rewritten rows, is not the tape's any more (see
// TiraDiario::EstadoVigente). Journals written before states existed simply
// have none.
//
// A record cut short, with a wrong length or checksum, with fields that do not
// parse, or that names a tape or row that does not exist is damaged; reading
// stops there.

#include "Error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace Diario {

// Calculator, dates and time.
inline constexpr int NumeroTiras = 3;

struct TiraDiario {
    QStringList lineas;
    std::vector<bool> anotaciones; // one per line: whether it is an annotation
    QString estado;                // the last state written for the tape, as the machine gives it
    qsizetype lineasEstado = -1;   // the lines the tape had then; -1 when there is none or rows changed since

    // The indexes of the annotation lines, ascending.
    QList<int> IndicesAnotaciones() const;
    // The state that describes the tape as it is; empty when there is none.
    QString EstadoVigente() const { return lineasEstado == lineas.size() ? estado : QString(); }
    bool operator==(const TiraDiario &) const = default;
};

struct TirasDiario {
    std::array<TiraDiario, NumeroTiras> tiras;
    int modoCargado = -1; // mode of the last tape file loaded, -1 when none

    bool Vacias() const;
    bool operator==(const TirasDiario &) const = default;
};

enum class Tipo : char {
    Cabecera = 'H',
    Lineas = 'A',
    Anotacion = 'N',
    Vaciado = 'V',
    Filas = 'R',
    Carga = 'C',
    Tira = 'T',
    Modo = 'M',
    Estado = 'E',
    Cierre = 'F',
};

struct Registro {
    Tipo tipo = Tipo::Cierre;
    int numero = 0;       // the tape, or the mode for Carga and Modo
    QList<int> enteros;   // rows for Filas, annotation indexes for Carga and Tira, the lines of an Estado
    QStringList textos;   // lines, annotation text, the rows' new texts, or the state
};

// CRC-32 (the polynomial of zip and PNG).
quint32 Crc32(const char *datos, qsizetype tamano);

// The record as one journal line, its line feed included.
QByteArray Codificar(const Registro &registro);
// The record held by one journal line (without its line feed); false when
// the line is damaged.
bool Decodificar(QByteArrayView linea, Registro *registro);
// Applies the record to the tapes; false, leaving them as they were, when
// it names a tape, row or annotation that does not exist.
bool Aplicar(TirasDiario &tiras, const Registro &registro);
// The records that rebuild tiras on an empty journal: header, every tape
// that has lines followed by its state, the loaded mode, and the close
// marker when cierre.
QByteArray Instantanea(const TirasDiario &tiras, bool cierre);

// Why a journal could not be read at all; datos: the file, then as noted.
enum class ClaseErrorDiario {
    Enlace,          // a symbolic link, never followed
    NoEsArchivo,     // a folder, a device, a pipe...
    DemasiadoGrande, // over TamanoMaximo
    Sistema,         // + the system's error number
};

class ErrorDiario : public Funcion::ErrorDe<ErrorDiario, ClaseErrorDiario> {
public:
    explicit ErrorDiario(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    static QString Texto(Clase clase, const QStringList &datos);
};

struct LecturaDiario {
    std::optional<ErrorDiario> error; // nothing when the file could be read at all
    TirasDiario tiras; // every record before the first damaged one, replayed
    bool danado = false;
    // Tape lines carried by the damaged record and every record after it,
    // which are not replayed: a record that still parses counts the lines it
    // holds (appended, annotation, rewritten, loaded lines; none for an
    // emptied tape or a marker); one that does not counts the lines its
    // fields seem to hold, and at least 1. Never 0 when danado.
    qint64 lineasNoLeidas = 0;
    bool cierreNormal = false; // the last record is the close marker and nothing is damaged
    qint64 bytesValidos = 0;   // where the damage begins
};

// Replays the bytes of a journal.
LecturaDiario LeerBytes(QByteArrayView bytes);
// Reads and replays the journal at ruta. Refuses, with the reason, anything
// that is not a regular file (symbolic links are not followed, so a link to
// a device or a pipe never blocks) and files beyond TamanoMaximo.
LecturaDiario LeerDiario(const QString &ruta);

inline constexpr qint64 TamanoMaximo = 512LL * 1024 * 1024;

// The reason for a system error number, in Spanish, starting in capital.
QString TextoError(int numero);

} // namespace Diario
