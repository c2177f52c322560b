// The store's SQLite side: one connection per scope, running a statement,
// and the checks that a file is there, is SQLite and holds a sound Calendar table.
#include "BaseCalendarioInterno.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace basecal {

namespace {

// Ten retries 200 ms apart, as the store has always waited for a lock.
const char *const kOpciones = "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000";

QString NuevaConexion()
{
    static QAtomicInteger<quint64> contador;
    return QStringLiteral("calendario-%1").arg(contador.fetchAndAddRelaxed(1));
}

// SQLite is reached through a URI so that "rw" can forbid it to create a
// file that is not there.
QString Uri(const QString &ruta, const char *modo)
{
    return QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toString(QUrl::FullyEncoded)
        + QStringLiteral("?mode=") + QLatin1String(modo);
}

} // namespace

Conexion::Conexion(const QString &ruta, const char *modo) : nombre_(NuevaConexion())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    db.setDatabaseName(Uri(ruta, modo));
    db.setConnectOptions(QLatin1String(kOpciones));
    if (!db.open()) {
        const Causa causa = CausaDe(db.lastError());
        Quitar();
        Fallo(QStringLiteral("No se puede abrir el calendario"), ruta, causa);
    }
}

void Conexion::Quitar()
{
    if (nombre_.isEmpty())
        return;
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
    nombre_.clear();
}

QSqlQuery Ejecutar(const QSqlDatabase &db, const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool bien = q.prepare(sql);
    for (const QVariant &v : valores)
        q.addBindValue(v);
    bien = bien && q.exec();
    if (!bien)
        Fallo(QStringLiteral("Error en el calendario"), RutaDe(db), CausaDe(q.lastError()));
    return q;
}

void ComprobarCabecera(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        Fallo(Clase::Acceso, QStringLiteral("No se puede leer el calendario"), ruta, QStringLiteral("No hay permiso para leer el archivo."));
    if (f.read(16) != QByteArray("SQLite format 3\0", 16))
        Fallo(Clase::NoEsCalendario, QStringLiteral("El fichero no es un calendario"), ruta);
}

void ComprobarExiste(const QString &ruta)
{
    if (QFileInfo(ruta).fileName().isEmpty())
        throw ErrorCalendario(Clase::SinCalendario, QString::fromUtf8(SinCalendario));
    const QFileInfo fi(ruta);
    if (!fi.exists() || !fi.isFile())
        Fallo(Clase::NoEncontrado, QStringLiteral("No existe el calendario"), ruta);
}

Rescate::Esquema LeerEsquema(const QSqlDatabase &db, const QString &ruta)
{
    Rescate::Esquema e;
    QSqlQuery t = Ejecutar(db, QStringLiteral("SELECT rootpage, sql FROM sqlite_master "
                                              "WHERE type = 'table' AND name = 'Calendar' COLLATE NOCASE"));
    if (!t.next())
        Fallo(Clase::NoEsCalendario, QStringLiteral("El fichero no tiene la tabla Calendar"), ruta);
    e.raiz = t.value(0).toUInt();
    const bool sinRowid = t.value(1).toString().contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);

    QSqlQuery c = Ejecutar(db, QStringLiteral("PRAGMA table_info(Calendar)"));
    int columna = 0, claves = 0;
    e.columnaFecha = e.columnaCodigo = -1;
    bool fechaEntera = false;
    for (; c.next(); ++columna) {
        const QString nombre = c.value(1).toString();
        if (c.value(5).toInt() > 0)
            ++claves;
        if (nombre.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0) {
            e.columnaFecha = columna;
            fechaEntera = c.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
                && c.value(5).toInt() == 1;
        } else if (nombre.compare(QLatin1String("CODREDUC"), Qt::CaseInsensitive) == 0) {
            e.columnaCodigo = columna;
        }
    }
    if (e.columnaFecha < 0 || e.columnaCodigo < 0)
        Fallo(Clase::NoEsCalendario, QStringLiteral("La tabla Calendar no tiene los campos FECHA y CODREDUC"), ruta);
    e.fechaEsRowid = fechaEntera && claves == 1 && !sinRowid;
    return e;
}

bool Integra(const QSqlDatabase &db, bool rapida)
{
    QSqlQuery q(db);
    if (!q.exec(rapida ? QStringLiteral("PRAGMA quick_check") : QStringLiteral("PRAGMA integrity_check"))) {
        const int codigo = CodigoSqlite(q.lastError());
        if (codigo == 5 || codigo == 6)
            Fallo(QStringLiteral("No se puede abrir el calendario"), RutaDe(db), CausaDe(q.lastError()));
        return false;
    }
    int filas = 0;
    bool bien = true;
    while (q.next()) {
        ++filas;
        bien = bien && q.value(0).toString() == QLatin1String("ok");
    }
    return bien && filas == 1 && !q.lastError().isValid();
}

} // namespace basecal
