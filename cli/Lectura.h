#pragma once
// Strict reading of the values a script passes: anything that is not exactly
// a number, a date or a run of digits is refused with a Spanish message
// (EntradaNoValida) instead of being read as 0 the way the window's fields do.

#include "IndiceFestivos.h"

#include <QList>
#include <QString>

struct Festivo;

namespace Cli {

// The name of a value in the messages, with the gender and number its
// adjective agrees with: "Provincia no válida", "Años no válidos".
struct Nombre {
    enum Concordancia { Masculino, Femenino, MasculinoPlural, FemeninoPlural };
    QString texto;
    Concordancia concordancia;

    Nombre(const char *texto, Concordancia concordancia)
        : texto(QString::fromUtf8(texto)), concordancia(concordancia) {}
    // "Provincia no válida", and so on.
    QString NoValido() const;
};

// 1 to maximo decimal digits, nothing else; que names the value in the message.
QString Cifras(const QString &texto, int maximo, const Nombre &que);
// A whole number from minimo to maximo, with an optional leading "-".
int Entero(const QString &texto, int minimo, int maximo, const Nombre &que);
// A number with the decimal comma and optional thousands points in groups of
// three ("1.234,5"); a leading "-" only with signo. A lone point as decimal
// separator ("1.5") is refused, since it reads as a thousands point here.
double Numero(const QString &texto, bool signo, const Nombre &que);
// The same text without its thousands points: digits and one comma at most.
QString SinMillares(const QString &texto);
// A date "dd/mm/aaaa" (day and month of one or two digits, two-digit years
// as the window takes them) as a whole day serial. A real date that the day
// counts cannot reach (before 01/01/0100) is refused with that reason, so
// every command that takes a date refuses the same dates the same way.
int Fecha(const QString &texto);
// "fuera de 01/01/0100 .. 31/12/9999": the dates the calculations reach.
QString FueraDeIntervalo();
// A day serial as "dd/mm/aaaa".
QString TextoFecha(int serial);
// Every holiday of the calendar file at ruta (.udb), read once; a file that
// is missing or is not a calendar is refused with the calendar's reason.
// The same rows with their kinds go to conTipos when it is given.
IndiceFestivos Calendario(const QString &ruta, QList<Festivo> *conTipos = nullptr);

} // namespace Cli
