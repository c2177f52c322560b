// The store's error kinds turned into messages: the fixed texts, the
// translation of SQLite's result codes and the helpers that throw.
#include "BaseCalendarioInterno.h"

#include <QDir>
#include <QUrl>

const char *const CalendarioEnUso = "Otro programa está usando el calendario. Ciérrelo, o espere a que termine, y vuelva a intentarlo.";
const char *const CalendarioDanado = "El archivo está dañado y los días hábiles contados con él serían erróneos. "
                                     "Pulse «Reconstruir» en la configuración para repararlo.";
const char *const SinCalendario = "No hay ningún calendario elegido. Elija uno con «Seleccionar otro calendario» en la configuración.";

namespace basecal {

[[noreturn]] void Fallo(Clase clase, const QString &que, const QString &ruta, const QString &causa)
{
    throw ErrorCalendario(clase, que + QStringLiteral(": ") + QDir::toNativeSeparators(ruta), causa);
}

[[noreturn]] void Fallo(const QString &que, const QString &ruta, const Causa &causa)
{
    Fallo(causa.clase, que, ruta, causa.texto);
}

QString RutaDe(const QSqlDatabase &db)
{
    const QUrl url(db.databaseName());
    return url.isLocalFile() ? url.toLocalFile() : db.databaseName();
}

int CodigoSqlite(const QSqlError &e)
{
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    return ok ? (codigo & 0xFF) : -1;
}

Causa CausaDe(const QSqlError &e)
{
    switch (CodigoSqlite(e)) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return {Clase::EnUso, QString(CalendarioEnUso)};
    case 8: // SQLITE_READONLY
        return {Clase::Acceso, QStringLiteral("No se puede escribir en el archivo del calendario.")};
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return {Clase::Danado, QString(CalendarioDanado)};
    case 13: // SQLITE_FULL
        return {Clase::Acceso, QStringLiteral("No queda espacio en el disco.")};
    case 14: // SQLITE_CANTOPEN
        return {Clase::Acceso, QStringLiteral("No se puede abrir el archivo del calendario.")};
    default:
        return {Clase::Otro, QStringLiteral("No se puede leer o escribir el archivo del calendario.")};
    }
}

} // namespace basecal
