#pragma once
// A paper tape as a CSV file for spreadsheets: one row per tape line, three
// fields separated by ";":
//
//   1. the line's value as a spreadsheet reads it: a number as a plain
//      decimal, decimal comma, no thousands points ("1.234,50 +" gives
//      1234,50); a time or duration as hours, minutes and seconds, hours
//      never wrapped at 24 ("26h 15m 00s  T" gives 26:15:00); a date as
//      dd/mm/aaaa; empty when the line holds none;
//   2. the line's mark, its last character when the line is laid out as one
//      of the tape's lines that carry a mark; empty otherwise;
//   3. the whole line as shown, without its leading and trailing blanks.
//
// What counts as a value is what a spreadsheet can add up or subtract:
//   - calculator: every amount on a value line, whatever its mark;
//   - dates: the days of "+", "-", "A", "S", "T" and "R" lines, of the
//     coefficient ("C") and 1,5 factor ("M") lines, and the per-week-day
//     counts; the date of "F" lines ("15/03/2024", also after the option
//     letters), so that two of them subtract into days;
//   - time: the times of "+", "H", "R" and "C" lines ("01:30:00 +" gives
//     1:30:00), the totals and subtotals ("28h 00m 00s  T" gives 28:00:00)
//     and the stopwatch's readings, whose last field is milliseconds
//     ("Lap 00:01:02:50 L" gives 0:01:02,050).
// Those are the forms spreadsheets recognise under the file's conventions
// (decimal comma, day before month): LibreOffice importing it in Spanish
// with "Detectar números especiales" reads durations, dates and amounts
// alike as numbers (without that option it keeps times and dates as text).
//
// Count lines ("CNT: 3"), rules, blanks, tildes, "ERROR", the period in
// years, months and days, and annotations have no value and no mark:
// summing the value field of a calculator tape gives only amounts. The sign
// of an operation is its mark, not part of the number: a "12,00 -" line
// gives 12,00 and "-", so =SUMAR.SI over the marks adds and subtracts as
// the tape did.
//
// The file is UTF-8 with a byte-order mark (so spreadsheets read accents),
// every row ends with CR LF, and a field holding ";", a quote or a line
// break is quoted, quotes doubled. A text field starting with "=", "+",
// "-" or "@" gets a leading apostrophe, so that a spreadsheet shows it
// instead of running it as a formula (an annotation
// "=HIPERVINCULO(...)" or a negative amount's line "-12,00 +" alike); the
// value field only ever holds the plain forms above and needs no such guard.

#include "EdicionTira.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace Tira {

struct FilaCsv {
    QString numero;
    QString marca;
    QString texto;
};

// The three fields of one line of a tape of that kind, unquoted and unguarded.
FilaCsv FilaDeLinea(TipoTira tipo, const QString &linea, bool anotacion = false);

// The bytes of the CSV file of a tape; anotaciones may be shorter than lineas.
QByteArray Csv(TipoTira tipo, const QStringList &lineas, const std::vector<bool> &anotaciones);

} // namespace Tira
