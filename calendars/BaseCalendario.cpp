#include "BaseCalendario.h"

#include "Rescate.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

const char *const CalendarioEnUso = "Otro programa está usando el calendario. Ciérrelo, o espere a que termine, y vuelva a intentarlo.";
const char *const CalendarioDanado = "El archivo está dañado y los días hábiles contados con él serían erróneos. "
                                     "Pulse «Reconstruir» en la configuración para repararlo.";
const char *const SinCalendario = "No hay ningún calendario elegido. Elija uno con «Seleccionar otro calendario» en la configuración.";

namespace {

// Ten retries 200 ms apart, as the store has always waited for a lock.
const char *const kOpciones = "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000";

const char *const kCrearTabla =
    "CREATE TABLE Calendar (FECHA INTEGER NOT NULL PRIMARY KEY, "
    "CODREDUC TEXT NOT NULL CHECK (length(CODREDUC) = 1))";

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

qint64 Dia(double fecha)
{
    return qint64(std::floor(fecha));
}

QChar PrimerCaracter(const QVariant &v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QChar() : s[0];
}

using Clase = ErrorCalendario::Clase;

// The message names the file as the user knows it and, on a second line,
// why in plain Spanish: never the driver's own text.
[[noreturn]] void Fallo(Clase clase, const QString &que, const QString &ruta, const QString &causa = QString())
{
    throw ErrorCalendario(clase, que + QStringLiteral(": ") + QDir::toNativeSeparators(ruta), causa);
}

struct Causa {
    Clase clase;
    QString texto;
};

[[noreturn]] void Fallo(const QString &que, const QString &ruta, const Causa &causa)
{
    Fallo(causa.clase, que, ruta, causa.texto);
}

// The file behind a connection, not the URI SQLite was given.
QString RutaDe(const QSqlDatabase &db)
{
    const QUrl url(db.databaseName());
    return url.isLocalFile() ? url.toLocalFile() : db.databaseName();
}

// SQLite's primary result code, read from the driver's error.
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

QSqlQuery Ejecutar(const QSqlDatabase &db, const QString &sql, const QVariantList &valores = {})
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

// A file SQLite will not take for a database is refused before SQLite sees it.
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

// The table's layout, read from the schema; throws when there is no Calendar table.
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

// True when SQLite finds nothing wrong; rapida checks pages and records but
// not the indexes, enough to trust a count. A lock is not damage: it throws.
bool Integra(const QSqlDatabase &db, bool rapida = false)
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

// A connection of its own for the life of a scope.
class Conexion {
public:
    Conexion(const QString &ruta, const char *modo) : nombre_(NuevaConexion())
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
    ~Conexion() { Quitar(); }
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    QSqlDatabase Bd() const { return QSqlDatabase::database(nombre_, false); }
    void Cerrar() { Quitar(); }

private:
    void Quitar()
    {
        if (nombre_.isEmpty())
            return;
        QSqlDatabase::database(nombre_, false).close();
        QSqlDatabase::removeDatabase(nombre_);
        nombre_.clear();
    }
    QString nombre_;
};

// A free name for a scratch file beside destino; the file exists, empty.
QString Temporal(const QString &destino)
{
    QTemporaryFile t(destino + QStringLiteral(".XXXXXX.tmp"));
    t.setAutoRemove(false);
    if (!t.open())
        Fallo(Clase::Acceso, QStringLiteral("No se puede crear un fichero temporal junto a"), destino,
              QStringLiteral("No se puede escribir en la carpeta."));
    return t.fileName();
}

// Removes a scratch file unless it was put in place.
struct Borrador {
    QString ruta;
    ~Borrador()
    {
        if (!ruta.isEmpty())
            QFile::remove(ruta);
    }
};

// Puts a finished scratch file in the place of destino in one step.
void Sustituir(const QString &temporal, const QString &destino)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(temporal.toStdU16String()),
                            std::filesystem::path(destino.toStdU16String()), ec);
    if (ec)
        Fallo(Clase::Acceso, QStringLiteral("No se puede escribir el calendario"), destino, QStringLiteral("No se puede escribir en la carpeta."));
}

// Byte copy through a scratch file, so destino is either old or complete.
void CopiarFichero(const QString &origen, const QString &destino)
{
    const QString noLee = QStringLiteral("No se puede leer el archivo.");
    const QString noEscribe = QStringLiteral("No se puede escribir el archivo (sin permiso o sin espacio en el disco).");
    QFile in(origen);
    if (!in.open(QIODevice::ReadOnly))
        Fallo(Clase::Acceso, QStringLiteral("No se puede leer el calendario"), origen, noLee);
    QSaveFile out(destino);
    if (!out.open(QIODevice::WriteOnly))
        Fallo(Clase::Acceso, QStringLiteral("No se puede escribir el calendario"), destino, noEscribe);
    while (!in.atEnd()) {
        const QByteArray bloque = in.read(1 << 16);
        if (bloque.isEmpty() && in.error() != QFileDevice::NoError)
            Fallo(Clase::Acceso, QStringLiteral("No se puede leer el calendario"), origen, noLee);
        if (out.write(bloque) != bloque.size())
            Fallo(Clase::Acceso, QStringLiteral("No se puede escribir el calendario"), destino, noEscribe);
    }
    if (!out.commit())
        Fallo(Clase::Acceso, QStringLiteral("No se puede escribir el calendario"), destino, noEscribe);
}

void EscribirFilas(const QSqlDatabase &db, const QList<Festivo> &filas)
{
    for (const Festivo &f : filas) {
        Ejecutar(db, QStringLiteral("DELETE FROM Calendar WHERE FECHA = ?"), {Dia(f.fecha)});
        Ejecutar(db, QStringLiteral("INSERT INTO Calendar (FECHA, CODREDUC) VALUES (?, ?)"),
                 {Dia(f.fecha), f.codigo.isNull() ? QString() : QString(f.codigo)});
    }
}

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

} // namespace

struct BaseCalendario::Privado {
    QString nombre;
    QString directorio;
    bool exclusivo = false;
    std::optional<Conexion> conexion;
    bool exclusivoActivo = false;
    bool abierta = false;
    bool hayActual = false;
    qint64 actual = 0;
    QChar codigoActual;

    QSqlDatabase Bd() const
    {
        if (!conexion)
            throw ErrorCalendario(Clase::Uso, QStringLiteral("El calendario no está conectado"));
        return conexion->Bd();
    }
    QSqlDatabase Tabla() const
    {
        if (!abierta)
            throw ErrorCalendario(Clase::Uso, QStringLiteral("La tabla Calendar no está abierta"));
        return Bd();
    }
};

BaseCalendario::BaseCalendario() : d(new Privado) {}

BaseCalendario::~BaseCalendario()
{
    Desconectar();
    delete d;
}

void BaseCalendario::FijarNombre(const QString &nombre) { d->nombre = nombre; }
void BaseCalendario::FijarDirectorio(const QString &directorio) { d->directorio = directorio; }
void BaseCalendario::FijarExclusivo(bool exclusivo) { d->exclusivo = exclusivo; }
QString BaseCalendario::Nombre() const { return d->nombre; }
QString BaseCalendario::Directorio() const { return d->directorio; }
QString BaseCalendario::Ruta() const { return UnirRuta(d->directorio, d->nombre); }

QString BaseCalendario::UnirRuta(const QString &directorio, const QString &nombre)
{
    if (directorio.isEmpty())
        return nombre;
    QString dir = directorio;
    // The settings may carry a directory written with Windows separators.
    while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\'))))
        dir.chop(1);
    if (dir == QLatin1String("/"))
        return dir + nombre;
    return dir + QLatin1Char('/') + nombre;
}

void BaseCalendario::Conectar()
{
    Desconectar();
    const QString ruta = Ruta();
    ComprobarExiste(ruta);
    ComprobarCabecera(ruta);
    d->conexion.emplace(ruta, "rw");
    try {
        const QSqlDatabase db = d->conexion->Bd();
        if (d->exclusivo) {
            // Taking the write lock once keeps it for the life of the connection.
            Ejecutar(db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            Ejecutar(db, QStringLiteral("BEGIN EXCLUSIVE"));
            Ejecutar(db, QStringLiteral("COMMIT"));
        }
        LeerEsquema(db, ruta);
        // A damaged page silently drops holidays from every count.
        if (!Integra(db, true))
            Fallo(Clase::Danado, QStringLiteral("No se puede usar el calendario"), ruta, QString::fromUtf8(CalendarioDanado));
    } catch (...) {
        d->conexion.reset();
        throw;
    }
    d->exclusivoActivo = d->exclusivo;
}

void BaseCalendario::Desconectar()
{
    Cerrar();
    d->conexion.reset();
    d->exclusivoActivo = false;
}

bool BaseCalendario::Conectado() const { return d->conexion.has_value(); }
bool BaseCalendario::Exclusivo() const { return Conectado() && d->exclusivoActivo; }

void BaseCalendario::CopiarBase(const QString &destino, bool sobrescribir)
{
    const QString origen = Ruta();
    ComprobarExiste(origen);
    const QFileInfo fd(destino);
    if (fd.exists() && fd.canonicalFilePath() == QFileInfo(origen).canonicalFilePath())
        Fallo(Clase::YaExiste, QStringLiteral("No se puede copiar un calendario sobre sí mismo"), destino);
    if (fd.exists() && !sobrescribir)
        Fallo(Clase::YaExiste, QStringLiteral("Ya existe el calendario"), destino);
    if (!Conectado()) {
        CopiarFichero(origen, destino);
        return;
    }
    // A read transaction holds off any writer until the copy is complete.
    QSqlDatabase db = d->Bd();
    EnTransaccion(db, [&] {
        Ejecutar(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).next();
        CopiarFichero(origen, destino);
    });
}

bool BaseCalendario::Reconstruir()
{
    if (Conectado())
        throw ErrorCalendario(Clase::Uso, QStringLiteral("El calendario debe estar desconectado para reconstruirlo"));
    const QString ruta = Ruta();
    ComprobarExiste(ruta);
    try {
        return ReconstruirFichero(ruta);
    } catch (const ErrorCalendario &e) {
        // Whatever failed, the user's file is as it was: say both. The kind
        // stays the cause's, which is what a caller must act on.
        const QString causa = e.Detalle().isEmpty() ? e.Mensaje() : e.Detalle();
        Fallo(e.clase(), QStringLiteral("No se ha podido reparar el calendario"), ruta,
              causa + QStringLiteral("\nEl archivo queda como estaba."));
    }
}

bool BaseCalendario::ReconstruirFichero(const QString &ruta)
{
    ComprobarCabecera(ruta);
    Rescate::Esquema esquema;
    {
        Conexion c(ruta, "rw");
        esquema = LeerEsquema(c.Bd(), ruta);
        if (Integra(c.Bd()))
            return false;
    }

    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        Fallo(Clase::Acceso, QStringLiteral("No se puede leer el calendario"), ruta, f.errorString());
    const QByteArray averiado = f.readAll();
    f.close();
    const QMap<qint64, QChar> rescatadas = Rescate::Filas(averiado, esquema);

    Borrador nuevo{Temporal(ruta)};
    QFile::setPermissions(nuevo.ruta, QFileInfo(ruta).permissions());
    {
        Conexion c(nuevo.ruta, "rw");
        const QSqlDatabase db = c.Bd();
        QList<Festivo> filas;
        for (auto i = rescatadas.cbegin(); i != rescatadas.cend(); ++i)
            filas.append({double(i.key()), i.value()});
        EnTransaccion(db, [&] {
            Ejecutar(db, QLatin1String(kCrearTabla));
            EscribirFilas(db, filas);
        });
        if (!Integra(db))
            Fallo(Clase::Danado, QStringLiteral("No se ha podido reconstruir el calendario"), ruta);
    }
    CopiarFichero(ruta, ruta + QStringLiteral(".bak"));
    Sustituir(nuevo.ruta, ruta);
    nuevo.ruta.clear();
    return true;
}

void BaseCalendario::CrearVacio(const QString &ruta)
{
    if (QFileInfo::exists(ruta))
        Fallo(Clase::YaExiste, QStringLiteral("Ya existe el calendario"), ruta);
    Borrador nuevo{Temporal(ruta)};
    // Scratch files are private; a calendar gets the permissions of any new file.
    QFile::setPermissions(nuevo.ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                          | QFile::ReadGroup | QFile::ReadOther);
    {
        Conexion c(nuevo.ruta, "rw");
        const QSqlDatabase db = c.Bd();
        EnTransaccion(db, [&] { Ejecutar(db, QLatin1String(kCrearTabla)); });
    }
    Sustituir(nuevo.ruta, ruta);
    nuevo.ruta.clear();
}

void BaseCalendario::Abrir()
{
    d->Bd();
    d->abierta = true;
    d->hayActual = false;
}

void BaseCalendario::Cerrar()
{
    d->abierta = false;
    d->hayActual = false;
}

bool BaseCalendario::Abierta() const { return d->abierta; }

int BaseCalendario::NumeroFilas() const
{
    QSqlQuery q = Ejecutar(d->Tabla(), QStringLiteral("SELECT count(*) FROM Calendar"));
    return q.next() ? q.value(0).toInt() : 0;
}

bool BaseCalendario::Vacia() const
{
    QSqlQuery q = Ejecutar(d->Tabla(), QStringLiteral("SELECT 1 FROM Calendar LIMIT 1"));
    return !q.next();
}

bool BaseCalendario::Buscar(double fecha)
{
    d->hayActual = false;
    QSqlQuery q = Ejecutar(d->Tabla(), QStringLiteral("SELECT CODREDUC FROM Calendar WHERE FECHA = ?"),
                           {Dia(fecha)});
    if (!q.next())
        return false;
    d->hayActual = true;
    d->actual = Dia(fecha);
    d->codigoActual = PrimerCaracter(q.value(0));
    return true;
}

bool BaseCalendario::EsFestivo(double fecha) { return Buscar(fecha); }

QChar BaseCalendario::CodigoActual() const { return d->hayActual ? d->codigoActual : QChar(); }

void BaseCalendario::Insertar(double fecha, QChar codigo) { InsertarVarios({{fecha, codigo}}); }

void BaseCalendario::InsertarVarios(const QList<Festivo> &filas)
{
    QSqlDatabase db = d->Tabla();
    for (const Festivo &f : filas)
        if (f.codigo.isNull() || !std::isfinite(f.fecha))
            throw ErrorCalendario(Clase::Uso, QStringLiteral("Fecha o tipo de festivo no válido"));
    EnTransaccion(db, [&] { EscribirFilas(db, filas); });
    if (!filas.isEmpty()) {
        d->hayActual = true;
        d->actual = Dia(filas.last().fecha);
        d->codigoActual = filas.last().codigo;
    }
}

void BaseCalendario::BorrarActual()
{
    QSqlDatabase db = d->Tabla();
    if (!d->hayActual)
        throw ErrorCalendario(Clase::Uso, QStringLiteral("No hay ninguna fecha seleccionada en el calendario"));
    EnTransaccion(db, [&] { Ejecutar(db, QStringLiteral("DELETE FROM Calendar WHERE FECHA = ?"), {d->actual}); });
    d->hayActual = false;
}

void BaseCalendario::Vaciar()
{
    QSqlDatabase db = d->Tabla();
    if (!d->exclusivoActivo)
        throw ErrorCalendario(Clase::Uso, QStringLiteral("Para vaciar el calendario se necesita acceso exclusivo"));
    EnTransaccion(db, [&] { Ejecutar(db, QStringLiteral("DELETE FROM Calendar")); });
    d->hayActual = false;
}

QList<Festivo> BaseCalendario::Festivos(double desde, double hasta) const
{
    QList<Festivo> lista;
    QSqlQuery q = Ejecutar(d->Tabla(),
                           QStringLiteral("SELECT FECHA, CODREDUC FROM Calendar "
                                          "WHERE FECHA >= ? AND FECHA <= ? ORDER BY FECHA"),
                           {Dia(desde), Dia(hasta)});
    while (q.next())
        lista.append({q.value(0).toDouble(), PrimerCaracter(q.value(1))});
    return lista;
}

std::array<int, 7> BaseCalendario::FestivosPorDiaSemana(double desde, double hasta) const
{
    // Serial 1 is a Sunday; the offset, a multiple of 7 plus 6, keeps every
    // date from 01/01/0100 on non-negative so % gives the weekday directly.
    std::array<int, 7> cuenta{};
    QSqlQuery q = Ejecutar(d->Tabla(),
                           QStringLiteral("SELECT (FECHA + 657446) % 7, COUNT(*) FROM Calendar "
                                          "WHERE FECHA >= ? AND FECHA <= ? GROUP BY 1"),
                           {Dia(desde), Dia(hasta)});
    while (q.next()) {
        const int dia = q.value(0).toInt();
        if (dia >= 0 && dia < 7)
            cuenta[dia] = q.value(1).toInt();
    }
    return cuenta;
}
