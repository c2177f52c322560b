#pragma once
// Each mode's registers and entry as one short line of text, which the tape
// journal keeps beside the mode's tape so that a tape brought back after a
// crash or a kept close goes on adding from where it was left.
//
//     C1;entry;new entry;last operation;sum;summand;summands;multiplicand;multiplier;dividend;divisor;digits;decimals
//     F1;entry;sum of days;summand;summands;first date;second date
//     H1;entry;total;summand;summands;start;end;start set;end set
//
// The letter names the mode, the digit the version of the layout. Numbers
// are written as the shortest text that reads back to the same double;
// flags are 0 or 1; in a text field "%" and ";" and anything outside
// printable ASCII are written as %XX bytes of UTF-8. A text of another
// mode, of a version this program does not know, or that does not parse
// whole is refused and changes nothing.
//
// Only what the keys build up is kept: what the options give (the
// calculator's mask and digit limit, the date mode's weekday selection)
// stays as the window set it.

#include "MaquinaCalculo.h"
#include "MaquinaFechas.h"
#include "MaquinaTiempo.h"

#include <QString>

namespace EstadoMaquina {

QString DeCalculo(const MaquinaCalculo::Estado &e);
// texto's registers and entry into e; false, e untouched, when refused.
bool LeerCalculo(const QString &texto, MaquinaCalculo::Estado &e);

QString DeFechas(const MaquinaFechas::Estado &e);
bool LeerFechas(const QString &texto, MaquinaFechas::Estado &e);

QString DeTiempo(const MaquinaTiempo::Estado &e);
bool LeerTiempo(const QString &texto, MaquinaTiempo::Estado &e);

} // namespace EstadoMaquina
