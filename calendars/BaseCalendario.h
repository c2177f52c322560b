#pragma once
// A holiday calendar: one SQLite file per calendar holding the table
// "Calendar" (FECHA = day serial, the key; CODREDUC = kind "0", "1" or "2").
// One object stands for the database and its table; it is pointed at a file
// by name and directory and then connected.

#include "Error.h"

#include <QChar>
#include <QList>
#include <QString>
#include <array>
#include <stdexcept>

// What went wrong, for callers to choose what to do by its kind. Its data
// are a first line (what failed, usually naming the file) and an optional
// detail (why); the message for the user joins them, the detail on a line
// of its own.
enum class ClaseErrorCalendario {
    SinCalendario,  // no calendar has been chosen
    NoEncontrado,   // the file is not there
    NoEsCalendario, // not SQLite, or no Calendar table with FECHA and CODREDUC
    EnUso,          // another program holds the file
    Danado,         // SQLite or its checks find the file damaged
    Acceso,         // the file or its folder cannot be read or written
    YaExiste,       // the destination of a copy or a new file is taken
    Uso,            // the call does not fit the store's state (not connected, no row chosen...)
    Otro,
};

class ErrorCalendario : public Funcion::ErrorDe<ErrorCalendario, ClaseErrorCalendario> {
public:
    ErrorCalendario(Clase clase, const QString &titulo, const QString &detalle = QString())
        : ErrorDe(clase, {titulo, detalle})
    {
    }
    explicit ErrorCalendario(const QString &mensaje) : ErrorCalendario(Clase::Otro, mensaje) {}
    QString Titulo() const { return Dato(0); }
    QString Detalle() const { return Dato(1); }
    static QString Texto(Clase, const QStringList &datos)
    {
        return datos.value(1).isEmpty() ? datos.value(0) : datos.value(0) + QLatin1Char('\n') + datos.value(1);
    }
};

// What the store says when another program holds the file, when the file is
// damaged, and when no calendar has been chosen at all.
extern const char *const CalendarioEnUso;
extern const char *const CalendarioDanado;
extern const char *const SinCalendario;

inline bool EsCalendarioEnUso(const ErrorCalendario &e) { return e.clase() == ErrorCalendario::Clase::EnUso; }

struct Festivo {
    double fecha = 0;   // day serial
    QChar codigo;       // "0" national, "1" provincial, "2" local
};

class BaseCalendario {
public:
    BaseCalendario();
    ~BaseCalendario();
    BaseCalendario(const BaseCalendario &) = delete;
    BaseCalendario &operator=(const BaseCalendario &) = delete;

    // ---- the database ----
    // Take effect at the next Conectar.
    void FijarNombre(const QString &nombre);
    void FijarDirectorio(const QString &directorio); // with or without trailing separator
    void FijarExclusivo(bool exclusivo);
    QString Nombre() const;
    QString Directorio() const;
    QString Ruta() const; // directory + name
    // A directory and a file name joined with exactly one separator.
    static QString UnirRuta(const QString &directorio, const QString &nombre);
    // Throws ErrorCalendario when the file is missing, is not SQLite, has no
    // Calendar table, fails SQLite's quick check or is held by another program.
    void Conectar();
    // Closes the table too; harmless when not connected.
    void Desconectar();
    bool Conectado() const;
    // Whether the live connection holds the file exclusively.
    bool Exclusivo() const;
    // Copies the whole current file to destino; throws on any failure or when
    // destino exists and sobrescribir is false. Never leaves destino half-written.
    void CopiarBase(const QString &destino, bool sobrescribir);
    // Repairs the current file in place (must be disconnected): false when it
    // had nothing to repair, true when it was rebuilt and the old one kept as
    // .bak. Throws, naming the file and saying it is unchanged, when it cannot.
    bool Reconstruir();
    // Writes a new empty calendar file (used for templates and tests).
    static void CrearVacio(const QString &ruta);

    // ---- the table ----
    // Every row operation below needs the table open, and throws otherwise.
    void Abrir();
    void Cerrar();
    bool Abierta() const;
    int NumeroFilas() const;
    bool Vacia() const;
    // True when the date has a row; that row becomes the current one.
    bool Buscar(double fecha);
    bool EsFestivo(double fecha);
    // Kind of the current row (after a successful Buscar).
    QChar CodigoActual() const;
    // Stored at once; replaces any row of the same date.
    void Insertar(double fecha, QChar codigo);
    // Many rows in one transaction: all of them are stored or none.
    void InsertarVarios(const QList<Festivo> &filas);
    void BorrarActual();
    // Removes every row; needs exclusive access.
    void Vaciar();
    // Holidays with desde <= fecha <= hasta, by date: one query for a whole period.
    QList<Festivo> Festivos(double desde, double hasta) const;
    // How many of those fall on each weekday, index 0 Sunday .. 6 Saturday:
    // counted by SQLite, so the answer is seven numbers however long the period.
    std::array<int, 7> FestivosPorDiaSemana(double desde, double hasta) const;

private:
    bool ReconstruirFichero(const QString &ruta);
    struct Privado;
    Privado *d;
};
