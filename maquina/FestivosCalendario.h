#pragma once
// The date mode's holiday lookups over a calendar file. Each count asks
// afresh, so that a calendar opened or closed meanwhile is used as it is
// now; the table is opened only while one query runs, unless it already was.

#include "Dias.h"

#include <QList>

class BaseCalendario;
struct Festivo;

namespace FestivosCalendario {

// Holiday days of a period, one query; none (an empty function) when the
// calendar is not open or has no rows, so that counts skip holidays.
ConsultaFestivos Consulta(BaseCalendario &bd, bool abierto);
// The same holidays counted per weekday (index 1 Sunday .. 7 Saturday) by
// the calendar itself, one query whose answer does not grow with the period.
ConteoFestivos Conteo(BaseCalendario &bd, bool abierto);
// Every holiday of the calendar with its kind, by date, one query; none
// when the calendar is not open.
QList<Festivo> Todos(BaseCalendario &bd, bool abierto);
// The note a business-day count from desde to hasta owes the user: the
// years the calendar leaves without regional holidays while it has some in
// other years. Empty when there are none, no calendar is open, or it cannot
// be read now: the note only adds to a count already made, and a calendar
// that fails says so where the count asks it.
QString Nota(BaseCalendario &bd, bool abierto, int desde, int hasta);

} // namespace FestivosCalendario
