#pragma once
// Whether the holidays of a data file look like whole official calendars:
// what a reader that takes each line alone cannot see.
//
// A community-year (its V line may exempt it by giving, after
// "excepción:", the source's reason) must have:
//   - at least 7 of the ten nationwide days kept on their date (N): a
//     community replaces a few of them (6 January, one that falls on a
//     Sunday), never most;
//   - at least 12 days that are not Sundays, N and R together: the twelve
//     paid holidays of the year besides the two local ones.
// Always:
//   - an N day falls on one of the nationwide dates of its year;
//   - an island or town has only R days, in a year its community has.
// A Sunday is listed only when the source lists it; nothing here can tell,
// so a Sunday is allowed and simply does not count towards the twelve.

#include "DatosOficiales.h"

#include <QStringList>

namespace Oficiales {

// One Spanish line per fault, "MD 2024: …", in the file's order of
// communities and years; empty when there is none.
QStringList Incoherencias(const Datos &datos);

} // namespace Oficiales
