#pragma once
// The program's optional pieces are libraries loaded the first time they are
// needed, so that what they pull in (the audio stack, the network stack)
// costs nothing at start and nothing at all in a session that never uses it.

#include <QStringList>
#include <QtGlobal>

namespace Modulos {

// Beside the program (a build tree), then ../lib/tallyra (an installed tree).
QStringList Carpetas();

// Function funcion of the first folder, in order, that holds a loadable
// library named archivo; null when none does. The library stays loaded for
// the rest of the process: what it made may outlive whoever asked for it.
QFunctionPointer Resolver(const QStringList &carpetas, const char *archivo, const char *funcion);

} // namespace Modulos
