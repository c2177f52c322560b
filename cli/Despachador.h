#pragma once
// The command line as a function: the arguments of one call in, the texts
// of standard output and standard error and the exit status out. No process,
// no console: main() only writes what this returns.

#include "Orden.h"

#include <QString>
#include <QStringList>

namespace Cli {

struct Respuesta {
    int codigo = kBien;
    QString salida; // standard output, every line ended by "\n"
    QString error;  // standard error, likewise
};

// Answers one call; argumentos come without the program's name.
Respuesta Ejecutar(const QStringList &argumentos);

// Every command of every group; null when nombre is none of them.
const Orden *BuscarOrden(const QString &nombre);
// The help of the program, and of one command.
QString AyudaGeneral();
QString AyudaOrden(const Orden &orden);

} // namespace Cli
