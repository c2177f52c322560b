// The Calendar table's rows: opening it, looking a date up, storing and
// removing holidays, and the queries over a period.
#include "BaseCalendarioInterno.h"

using namespace basecal;

namespace {

QChar PrimerCaracter(const QVariant &v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QChar() : s[0];
}

} // namespace

void basecal::EscribirFilas(const QSqlDatabase &db, const QList<Festivo> &filas)
{
    for (const Festivo &f : filas) {
        Ejecutar(db, QStringLiteral("DELETE FROM Calendar WHERE FECHA = ?"), {Dia(f.fecha)});
        Ejecutar(db, QStringLiteral("INSERT INTO Calendar (FECHA, CODREDUC) VALUES (?, ?)"),
                 {Dia(f.fecha), f.codigo.isNull() ? QString() : QString(f.codigo)});
    }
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
