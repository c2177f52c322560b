#pragma once
// The user's settings key: a typed store of named values kept in one text
// file, read whole and written whole.
//
// File format (UTF-8, one item a line, lines end in "\n"):
//
//   [Tallyra]                         first line, the key; anything else is not ours
//   ; a comment                       lines starting with ";" and blank lines are skipped
//   @="/opt/tallyra"                  the unnamed value (a String)
//   "Provincia"="07"                  String
//   "Ruta"=expand:"$HOME/x"           String that may hold variables; read as a String
//   "ModoIni"=dword:0000000e          Integer: 32 bits, 1 to 8 hex digits
//   "M1"=hex:00,00,00,00,00,00,f0,3f  binary: bytes in hex, comma separated, may be empty
//
// Inside quotes "\\", "\"", "\n", "\r" and "\t" stand for themselves; any other
// backslash is an error. Names are matched without regard to case and appear
// once: writing a value again replaces it where it stands, and of repeated
// names in a file the last one counts. Values are written in the order they
// were first written. A file that breaks any of these rules, or is larger
// than any settings file can be (1 MB), is damaged: it is kept as
// <file>.bak and the store starts empty, as if the key were new.

#include "Error.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <optional>

// What went wrong with the settings store or the session's autostart entry.
enum class ClaseErrorRegistro {
    TipoDistinto, // datos: the value's name; it is missing or stored as another type
    // Guardar refused or failed; datos: the settings file, then as noted.
    EsCarpeta,       // the file is a folder, left as it is
    NoEsArchivo,     // a device, a pipe...: left as it is
    SinCopia,        // damaged, and its .bak copy could not be made: left as it is
    CarpetaNoCreada, // the folder to hold it cannot be made; + that folder
    NoEscrito,       // + why, in CausaArchivo's words
    // InicioSesion::Escribir; datos: the entry's file, then as noted.
    InicioCarpetaNoCreada, // + the folder that cannot be made
    InicioNoEscrito,       // + why, in CausaArchivo's words
};

class ErrorRegistro : public Funcion::ErrorDe<ErrorRegistro, ClaseErrorRegistro> {
public:
    explicit ErrorRegistro(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    static QString Texto(Clase clase, const QStringList &datos);
};

class QFileDevice;

// Why an operation on archivo failed, in Spanish words a user can act on.
QString CausaArchivo(const QFileDevice &archivo);

class Registro {
public:
    enum class Tipo { Texto, TextoExpandible, Entero, Binario };
    // What the last Cargar found.
    enum class Estado { Nuevo, Leido, Danado };
    // Why it found the file damaged.
    enum class Dano {
        Ninguno,
        EsCarpeta,
        NoEsArchivo,     // a device, a pipe...
        DemasiadoGrande, // over TamanoMaximo
        Ilegible,        // the system refused the read
        Contenido,       // breaks the format's rules
    };

    // Larger files are not settings files: read no further and call them damaged.
    static constexpr qint64 TamanoMaximo = 1 << 20;

    explicit Registro(QString ruta);

    QString Ruta() const { return ruta_; }
    // Replaces the contents with the file's. A damaged file is copied to
    // <file>.bak first; when that copy fails the store refuses to write, so the
    // damaged file is never overwritten without its copy.
    Estado Cargar();
    // Why the last Cargar found the file damaged; Ninguno otherwise.
    Dano Danado() const { return dano_; }
    // The same in Spanish words that follow "the file ...": empty when Ninguno.
    QString Causa() const { return Causa(dano_, causaArchivo_); }
    // causaArchivo is the system's refusal (CausaArchivo) that Ilegible shows.
    static QString Causa(Dano dano, const QString &causaArchivo = {});
    // False when writes are refused because the damaged file has no copy.
    bool PuedeGuardar() const { return !bloqueo_; }
    // Copies the file as it stands on disk to <file>.bak before its values
    // are replaced; when the copy fails, writes are refused from then on.
    bool Respaldar();
    // Writes the whole store atomically, only when something changed since the
    // last Cargar or Guardar. Throws ErrorRegistro naming the file and the cause.
    void Guardar();

    bool ExisteValor(const QString &nombre) const;
    // Value names in file order; the unnamed value is "".
    QStringList Nombres() const;

    // Missing reads as empty; a value that is not a String throws.
    QString LeerTexto(const QString &nombre) const;
    // Missing or not an Integer throws.
    qint32 LeerEntero(const QString &nombre) const;
    // An Integer, true when not 0.
    bool LeerBooleano(const QString &nombre) const;
    // Missing or not binary throws.
    QByteArray LeerBinario(const QString &nombre) const;
    // Binary of exactly 8 bytes: an IEEE double, little-endian.
    double LeerReal(const QString &nombre) const;

    void EscribirTexto(const QString &nombre, const QString &valor);
    void EscribirEntero(const QString &nombre, qint32 valor);
    void EscribirBooleano(const QString &nombre, bool valor);
    void EscribirBinario(const QString &nombre, const QByteArray &valor);
    void EscribirReal(const QString &nombre, double valor);
    // False when there was no such value.
    bool BorrarValor(const QString &nombre);

private:
    struct Entrada {
        QString nombre; // empty for the unnamed value
        Tipo tipo = Tipo::Texto;
        QString texto;
        quint32 entero = 0;
        QByteArray binario;
    };
    // Nothing when the text is damaged.
    static std::optional<QList<Entrada>> Analizar(const QByteArray &texto);
    QByteArray Texto() const;
    static QString Clave(const QString &nombre) { return nombre.toCaseFolded(); }
    const Entrada *Buscar(const QString &nombre) const;
    void Poner(Entrada e);
    void Indexar();

    QString ruta_;
    QList<Entrada> entradas_;
    QHash<QString, qsizetype> indice_; // case-folded name -> position in entradas_
    Dano dano_ = Dano::Ninguno;
    QString causaArchivo_; // the system's refusal, for Ilegible
    std::optional<ClaseErrorRegistro> bloqueo_; // why writes are refused
    bool cambiado_ = false;
};
