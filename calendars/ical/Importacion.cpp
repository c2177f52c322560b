// The preview of an import.

#include "Importacion.h"

#include "BaseCalendario.h"
#include "FechaHora.h"

#include <QSet>

namespace Ics {

namespace {

// Lower case without accents, so "cataluna" finds "Cataluña" and "MADRID" "Madrid".
QString Plano(const QString &texto)
{
    const QString d = texto.normalized(QString::NormalizationForm_D);
    QString s;
    s.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            s += c.toCaseFolded();
    return s;
}

} // namespace

Importacion::Importacion(const QList<DiaIcs> &dias, const QMap<qint64, QChar> &existentes, int desde, int hasta)
{
    // The titles already on the last row: each told once, looked up at a
    // constant cost, so that a day of thousands of events costs no more
    // than their number.
    QSet<QString> titulosDelDia;
    for (const DiaIcs &dia : dias) {
        if (!filas_.isEmpty() && filas_.last().fecha == dia.fecha) {
            // One row per day; the summaries of every event on it.
            if (!titulosDelDia.contains(dia.resumen)) {
                titulosDelDia.insert(dia.resumen);
                filas_.last().resumen += QStringLiteral(" / ") + dia.resumen;
                ++filas_.last().titulos;
            }
            continue;
        }
        titulosDelDia = {dia.resumen};
        Fila f;
        f.fecha = dia.fecha;
        f.resumen = dia.resumen;
        f.nota = dia.nota;
        const double serial = Funcion::FechaASerial(dia.fecha);
        f.diaSemana = Funcion::FormatearFecha(serial, QStringLiteral("dddd"));
        const auto existente = existentes.constFind(qint64(serial));
        if (dia.fecha.year() < kPrimerAnyo || dia.fecha.year() > kUltimoAnyo) {
            f.estado = Estado::FueraDeAnyos;
            f.nota = QStringLiteral("Fuera de los años que admite un calendario (%1 a %2).").arg(kPrimerAnyo).arg(kUltimoAnyo);
        } else if (dia.fecha.year() < desde || dia.fecha.year() > hasta) {
            f.estado = Estado::FueraDeAnyos;
            f.nota = QStringLiteral("Fuera de los años elegidos (%1 a %2).").arg(desde).arg(hasta);
        } else if (existente != existentes.cend()) {
            f.estado = Estado::YaEnCalendario;
            f.nota = QStringLiteral("Ya está en el calendario como festivo %1.").arg(NombreTipo(*existente).toLower());
        } else if (dia.fecha.dayOfWeek() == Qt::Sunday) {
            f.estado = Estado::Domingo;
            f.nota = QStringLiteral("Domingo: no se añade, ya es día no hábil.");
        }
        f.marcada = f.estado == Estado::Nuevo;
        filas_.append(f);
    }
}

bool Importacion::Marcable(int fila) const
{
    return fila >= 0 && fila < filas_.size() && filas_[fila].estado == Estado::Nuevo;
}

void Importacion::Marcar(int fila, bool marcada)
{
    if (Marcable(fila))
        filas_[fila].marcada = marcada;
}

void Importacion::MarcarTodo(bool marcada, const QString &filtro)
{
    for (int i = 0; i < filas_.size(); ++i)
        if (Marcable(i) && PasaFiltro(filas_[i], filtro))
            filas_[i].marcada = marcada;
}

bool Importacion::PasaFiltro(const Fila &fila, const QString &filtro)
{
    const QString f = Plano(filtro.trimmed());
    return f.isEmpty() || Plano(fila.resumen).contains(f);
}

QList<Festivo> Importacion::AEscribir(QChar codigo, const QString &filtro) const
{
    QList<Festivo> lista;
    for (int i = 0; i < filas_.size(); ++i)
        if (Marcable(i) && filas_[i].marcada && PasaFiltro(filas_[i], filtro))
            lista.append({Funcion::FechaASerial(filas_[i].fecha), codigo});
    return lista;
}

QString Importacion::NombreTipo(QChar codigo)
{
    switch (codigo.unicode()) {
    case '0':
        return QStringLiteral("Nacional");
    case '1':
        return QStringLiteral("Provincial");
    case '2':
        return QStringLiteral("Local");
    default:
        return QStringLiteral("de tipo «%1»").arg(codigo);
    }
}

QPair<int, int> AnyosPorOmision(const QList<Festivo> &existentes, QPair<int, int> anyosArchivo, int anyoActual)
{
    int desde = anyoActual, hasta = anyoActual;
    for (const Festivo &f : existentes) {
        const int anyo = Funcion::SerialAFecha(f.fecha).year();
        desde = qMin(desde, anyo);
        hasta = qMax(hasta, anyo);
    }
    if (anyosArchivo.first > 0) {
        desde = qMin(desde, anyosArchivo.first);
        hasta = qMax(hasta, anyosArchivo.second);
    }
    return {qBound(kPrimerAnyo, desde, kUltimoAnyo), qBound(kPrimerAnyo, hasta, kUltimoAnyo)};
}

} // namespace Ics
