#pragma once
// A paper tape as a CSV file for spreadsheets: one row per tape line, three
// fields separated by ";":
//
//   1. the line's number as a plain decimal: decimal comma, no thousands
//      points ("1.234,50 +" gives 1234,50); empty when the line holds none;
//   2. the line's mark, its last character when the line is laid out as one
//      of the tape's lines that carry a mark; empty otherwise;
//   3. the whole line as shown, without its leading and trailing blanks.
//
// What counts as a number is what a spreadsheet can add up:
//   - calculator: every amount on a value line, whatever its mark;
//   - dates: the days of "+", "-", "A", "S", "T" and "R" lines, of the
//     coefficient ("C") and 1,5 factor ("M") lines, and the per-week-day
//     counts. A date ("F" lines) is left in the text field with its mark only:
//     a spreadsheet reads "15/03/2024" by its own locale, and the number
//     field must never hold something that is not a plain number;
//   - time: nothing. Times of day, durations and stopwatch readings stay in
//     the text field ("05:00:00 +", "28h 00m 00s  T") with their marks; turned
//     into decimal hours they would be figures that are not on the paper.
// Count lines ("CNT: 3"), rules, blanks, tildes, "ERROR", the period in
// years, months and days, and annotations have no number and no mark:
// summing the number field of a tape gives only amounts. The sign of an
// operation is its mark, not part of the number: a "12,00 -" line gives
// 12,00 and "-", so =SUMAR.SI over the marks adds and subtracts as the tape did.
//
// The file is UTF-8 with a byte-order mark (so spreadsheets read accents),
// every row ends with CR LF, and a field holding ";", a quote or a line
// break is quoted, quotes doubled. A text field starting with "=", "+",
// "-" or "@" gets a leading apostrophe, so that a spreadsheet shows it
// instead of running it as a formula (an annotation
// "=HIPERVINCULO(...)" or a negative amount's line "-12,00 +" alike); the
// number field only ever holds plain numbers and needs no such guard.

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
