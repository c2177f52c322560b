#pragma once
// The command line as a function: the arguments of one call in, the texts
// of standard output and standard error and the exit status out. No process,
// no console: main() only writes what this returns.

#include "Orden.h"

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace Cli {

struct Respuesta {
    int codigo = kBien;
    QString salida; // standard output, every line ended by "\n"
    QString error;  // standard error, likewise
};

// Where a call reads the values of a batch ("-") and writes its answer,
// piece by piece as each is ready (whole lines ended by "\n").
struct Canales {
    // The next line of standard input into linea, its ending included;
    // false at the end. None reads as an empty input.
    std::function<bool(QByteArray &linea)> leerLinea;
    std::function<void(const QString &)> salida;
    std::function<void(const QString &)> error;
};

// Answers one call; argumentos come without the program's name. A command
// that takes one value, given "-" as its only argument, answers every line
// of entrada instead, one line of output per line of input. Returns the
// exit status.
int Ejecutar(const QStringList &argumentos, const Canales &canales);
// The same, with the whole answer collected.
Respuesta Ejecutar(const QStringList &argumentos, QIODevice *entrada = nullptr);
// Whether a command reads a batch from "-": it takes one value.
bool LeeLotes(const Orden &orden);

// Every command of every group; null when nombre is none of them.
const Orden *BuscarOrden(const QString &nombre);
// The help of the program, and of one command.
QString AyudaGeneral();
QString AyudaOrden(const Orden &orden);

} // namespace Cli
