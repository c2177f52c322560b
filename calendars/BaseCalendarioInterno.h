#pragma once
// Internals shared by the calendar store's sources: error helpers, the SQLite
// connection wrapper and the store's private state. Not part of the interface.

#include "BaseCalendario.h"

#include "Rescate.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <optional>

namespace basecal {

using Clase = ErrorCalendario::Clase;

inline qint64 Dia(double fecha)
{
    return qint64(std::floor(fecha));
}

// The message names the file as the user knows it and, on a second line,
// why in plain Spanish: never the driver's own text.
[[noreturn]] void Fallo(Clase clase, const QString &que, const QString &ruta, const QString &causa = QString());

struct Causa {
    Clase clase;
    QString texto;
};

[[noreturn]] void Fallo(const QString &que, const QString &ruta, const Causa &causa);

// The file behind a connection, not the URI SQLite was given.
QString RutaDe(const QSqlDatabase &db);
// SQLite's primary result code, read from the driver's error.
int CodigoSqlite(const QSqlError &e);
Causa CausaDe(const QSqlError &e);

QSqlQuery Ejecutar(const QSqlDatabase &db, const QString &sql, const QVariantList &valores = {});
// A file SQLite will not take for a database is refused before SQLite sees it.
void ComprobarCabecera(const QString &ruta);
void ComprobarExiste(const QString &ruta);
// The table's layout, read from the schema; throws when there is no Calendar table.
Rescate::Esquema LeerEsquema(const QSqlDatabase &db, const QString &ruta);
// True when SQLite finds nothing wrong; rapida checks pages and records but
// not the indexes, enough to trust a count. A lock is not damage: it throws.
bool Integra(const QSqlDatabase &db, bool rapida = false);
// Replaces each row's date with the given kind; the caller holds the transaction.
void EscribirFilas(const QSqlDatabase &db, const QList<Festivo> &filas);

// A connection of its own for the life of a scope.
class Conexion {
public:
    Conexion(const QString &ruta, const char *modo);
    ~Conexion() { Quitar(); }
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    QSqlDatabase Bd() const { return QSqlDatabase::database(nombre_, false); }
    void Cerrar() { Quitar(); }

private:
    void Quitar();
    QString nombre_;
};

// Runs cambios inside one transaction; nothing of it stays when it throws.
template <typename F>
void EnTransaccion(QSqlDatabase db, F cambios)
{
    if (!db.transaction())
        Fallo(QStringLiteral("Error en el calendario"), RutaDe(db), CausaDe(db.lastError()));
    try {
        cambios();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const Causa causa = CausaDe(db.lastError());
        db.rollback();
        Fallo(QStringLiteral("Error en el calendario"), RutaDe(db), causa);
    }
}

} // namespace basecal

struct BaseCalendario::Privado {
    QString nombre;
    QString directorio;
    bool exclusivo = false;
    std::optional<basecal::Conexion> conexion;
    bool exclusivoActivo = false;
    bool abierta = false;
    bool hayActual = false;
    qint64 actual = 0;
    QChar codigoActual;

    QSqlDatabase Bd() const
    {
        if (!conexion)
            throw ErrorCalendario(basecal::Clase::Uso, QStringLiteral("El calendario no está conectado"));
        return conexion->Bd();
    }
    QSqlDatabase Tabla() const
    {
        if (!abierta)
            throw ErrorCalendario(basecal::Clase::Uso, QStringLiteral("La tabla Calendar no está abierta"));
        return Bd();
    }
};

