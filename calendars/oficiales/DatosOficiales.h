#pragma once
// The official labour holidays as a plain text file a person can correct:
// its reader, which refuses a file with any fault as a whole, and the
// questions the program asks of what it read.
//
// One record per line, fields separated by tabs; '#' lines and blank lines
// are comments:
//   E  aaaa-mm-dd                                           the edition, once
//   F  año  ámbito  dd/mm/aaaa  N|R  nombre  referencia     one holiday
//   V  año  ámbito  fuente 1  fuente 2  [excepción: texto]  how a scope-year was checked
// ámbito is a community code ("MD") or a place within it ("MD:Madrid").

#include "Error.h"

#include <QDate>
#include <QList>
#include <QString>
#include <stdexcept>

namespace Oficiales {

// A file bigger than this is refused before it is read: the data of every
// community for decades is a small fraction of it.
inline constexpr qint64 kTamanoMaximo = 2 * 1024 * 1024;
// The years a record may have.
inline constexpr int kPrimerAnyo = 1900;
inline constexpr int kUltimoAnyo = 2100;

// Why a data file cannot be used, and which line says so (0: none does).
class Error : public Funcion::Error {
public:
    enum class Tipo {
        DemasiadoGrande,      // over kTamanoMaximo
        NoLegible,            // the file cannot be opened or read
        NoGuardado,           // a downloaded file could not be kept
        Codificacion,         // a line that is not UTF-8
        CamposIncorrectos,    // wrong number of tab-separated fields
        RegistroDesconocido,  // first field not E, F or V
        AnyoInvalido,
        TipoInvalido,         // neither N nor R
        CampoVacio,           // no name, reference, source or place
        FormatoFecha,         // not dd/mm/aaaa (aaaa-mm-dd for E)
        FechaInexistente,     // 31/02/2025
        FechaFueraDeAnyo,     // a date of another year than its record's
        DiaRepetido,          // the same scope and date twice
        ComunidadDesconocida,
        SinVerificacion,      // a scope-year with days and no V line
        VerificacionSinDias,  // a V line for a scope-year without days
        VerificacionRepetida,
        FuentesIguales,       // the two sources are one
        ExcepcionMalformada,  // a sixth V field without "excepción:" and its reason
        SinEdicion,
        EdicionRepetida,
    };

    // datos fill the kind's message in order (see Texto).
    Error(Tipo tipo, int linea, const QStringList &datos = {});
    Tipo tipo() const { return tipo_; }
    int Linea() const { return linea_; }

    // Every message of this reader, built here and nowhere else.
    static QString Texto(Tipo tipo, int linea, const QStringList &datos);

private:
    Tipo tipo_;
    int linea_;
};

// One holiday of the file.
struct Dia {
    QDate fecha;
    QString comunidad;  // "MD"
    QString lugar;      // "" for the whole community, else an island or town
    bool nacional = false;
    QString nombre;
    QString referencia; // BOE-A-… or a regional bulletin
    int linea = 0;
    // As the file writes it: "MD" or "MD:Madrid".
    QString Ambito() const;
};

// The two sources a scope-year was checked against.
struct Verificacion {
    int anyo = 0;
    QString comunidad;
    QString lugar;
    QString fuente1;
    QString fuente2;
    QString excepcion; // why the year may look short, as the source has it; usually empty
    int linea = 0;
};

class Datos {
public:
    // Throws Error for the first fault, naming its line; never takes part of a file.
    static Datos Leer(const QByteArray &contenido);
    // The same from a file, whose size is checked before a byte is read.
    static Datos LeerArchivo(const QString &ruta);

    QDate Edicion() const { return edicion_; }
    // Every holiday, by community, place (the whole community first) and date.
    const QList<Dia> &Dias() const { return dias_; }
    const QList<Verificacion> &Verificaciones() const { return verificaciones_; }

    // The holidays of a community in desde..hasta (years), by date; those
    // of its islands and towns too when conLugares, after the community's
    // own on the same date. An unknown code has none.
    QList<Dia> DiasDe(const QString &comunidad, int desde, int hasta, bool conLugares = false) const;
    // The years with holidays for the whole community, ascending.
    QList<int> Anyos(const QString &comunidad) const;
    // The last year any community has holidays; 0 when the file has none.
    int UltimoAnyo() const;
    // The V line of a scope-year; nullptr when there is none.
    const Verificacion *VerificacionDe(int anyo, const QString &comunidad, const QString &lugar = {}) const;

private:
    QDate edicion_;
    QList<Dia> dias_;
    QList<Verificacion> verificaciones_;
};

} // namespace Oficiales
