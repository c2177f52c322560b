// The calendar file as a whole: copying it, repairing it in place and
// writing a new empty one, always through a scratch file so nothing is left half-written.
#include "BaseCalendarioInterno.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

using namespace basecal;

namespace {

const char *const kCrearTabla =
    "CREATE TABLE Calendar (FECHA INTEGER NOT NULL PRIMARY KEY, "
    "CODREDUC TEXT NOT NULL CHECK (length(CODREDUC) = 1))";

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

} // namespace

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
