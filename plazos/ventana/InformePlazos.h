#pragma once
// The printed deadline: a title with the request and its result, the
// sentence that sends the user to the notification and the official
// calendars, then the working one step a line, with the page number on
// every page and the program's version and the moment of printing below.

#include "Informe.h"
#include "Plazos.h"

#include <QDateTime>
#include <QStringList>

namespace Plazos {

// The sentence every result carries, on screen and on paper.
QString Comprobacion();

// The report of r, the answer to s over the calendars named in calendarios
// (none: only weekends were left out), stamped with momento.
Informe::Definicion InformePlazo(const Solicitud &s, const Resultado &r, const QStringList &calendarios,
                                 const QDateTime &momento);

// The name the PDF is offered under: "Plazo 17-03-2025.pdf", after its last day.
QString NombrePdf(const Resultado &r);

} // namespace Plazos
