#pragma once
// A holiday calendar made from the official data of a community, and the
// note a count owes the user when the calendar has no regional days for
// some of the years it crosses.

#include "DatosOficiales.h"

#include <QList>
#include <QString>

struct Festivo;

namespace Oficiales {

// The holidays of a new calendar for the community (a code, "MD") over the
// years desde..hasta, by date: in the years the data covers, its national
// days with kind '0' and its own days with kind '1' (the store's
// "Provincial"); in the other years the nationwide days, kind '0', as the
// shipped template has them. With a place of the community ("Tenerife"),
// its days too, kind '2' (local), on the dates the community leaves free.
QList<Festivo> FestivosDeComunidad(const Datos &datos, const QString &comunidad, int desde, int hasta,
                                   const QString &lugar = {});

// The years from the day serial desde to hasta (either order) in which the
// calendar has no regional (kind '1') day although it has some in another
// year; none when it has no regional day at all, or when a serial is not
// a date the program accepts (01/01/0100 to 31/12/9999).
QList<int> AnyosSinAutonomicos(const QList<Festivo> &festivos, int desde, int hasta);

// "Sin festivos autonómicos en el calendario para 2028." naming those years
// (runs of three or more as "2030 a 2040"); empty when there are none.
QString NotaSinAutonomicos(const QList<int> &anyos);

} // namespace Oficiales
