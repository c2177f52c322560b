#pragma once
// Strict reading of the values a script passes: anything that is not exactly
// a number, a date or a run of digits is refused with a Spanish message
// (EntradaNoValida) instead of being read as 0 the way the window's fields do.

#include <QString>

namespace Cli {

// 1 to maximo decimal digits, nothing else; que names the value in the message.
QString Cifras(const QString &texto, int maximo, const QString &que);
// A whole number from minimo to maximo, with an optional leading "-".
int Entero(const QString &texto, int minimo, int maximo, const QString &que);
// A number with the decimal comma and optional thousands points in groups of
// three ("1.234,5"); a leading "-" only with signo. A lone point as decimal
// separator ("1.5") is refused, since it reads as a thousands point here.
double Numero(const QString &texto, bool signo, const QString &que);
// The same text without its thousands points: digits and one comma at most.
QString SinMillares(const QString &texto);
// A date "dd/mm/aaaa" (day and month of one or two digits, two-digit years
// as the window takes them) as a whole day serial.
int Fecha(const QString &texto);
// A day serial as "dd/mm/aaaa".
QString TextoFecha(int serial);

} // namespace Cli
