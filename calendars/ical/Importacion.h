#pragma once
// What importing the days of an .ics file into a holiday calendar would do:
// one row per day with its weekday, the events' summaries and whether it
// can be taken, the marks the user sets, and the holidays to write.

#include "Ics.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct Festivo;

namespace Ics {

class Importacion {
public:
    enum class Estado {
        Nuevo,          // can be added
        YaEnCalendario, // the calendar holds it already: left as it is
        Domingo,        // never a holiday of its own: the editor leaves Sundays alone
        FueraDeAnyos    // outside the years chosen or those a calendar holds
    };

    struct Fila {
        QDate fecha;
        QString diaSemana; // "lunes"
        QString resumen;   // the summaries of the day's events, " / " between them
        int titulos = 1;   // how many different summaries resumen holds
        QString nota;      // why it is left out, or how it was taken
        Estado estado = Estado::Nuevo;
        bool marcada = false;
    };

    // dias as Archivo::Dias gives them; existentes: the calendar's holidays
    // by day serial with their kind; desde..hasta the years wanted, within
    // kPrimerAnyo..kUltimoAnyo.
    Importacion(const QList<DiaIcs> &dias, const QMap<qint64, QChar> &existentes, int desde, int hasta);

    const QList<Fila> &Filas() const { return filas_; }
    // Only days that can be added take a mark; new days start marked.
    bool Marcable(int fila) const;
    void Marcar(int fila, bool marcada);
    // Marks or unmarks every row that can take a mark and passes the filter.
    void MarcarTodo(bool marcada, const QString &filtro);
    // Whether a row's summary contains the filter, ignoring case and accents;
    // every row passes an empty filter.
    static bool PasaFiltro(const Fila &fila, const QString &filtro);
    // The holidays to write: marked rows that pass the filter, of that kind.
    QList<Festivo> AEscribir(QChar codigo, const QString &filtro) const;

    // The caption of a kind of holiday: "Nacional", "Provincial", "Local".
    static QString NombreTipo(QChar codigo);

private:
    QList<Fila> filas_;
};

// The years an import covers when none are chosen: those of the calendar's
// holidays, of the file's dated events and the current year, within
// kPrimerAnyo..kUltimoAnyo.
QPair<int, int> AnyosPorOmision(const QList<Festivo> &existentes, QPair<int, int> anyosArchivo, int anyoActual);

} // namespace Ics
