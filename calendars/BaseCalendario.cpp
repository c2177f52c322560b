// The calendar store's object: where its file is, and connecting to it.
#include "BaseCalendarioInterno.h"

using namespace basecal;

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
