// tallyra-cli: the calculator's functions for scripts. Everything is decided
// by the dispatcher; this only hands it the arguments and writes its answer.

#include "Despachador.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    // The application object lets the calendar files' SQL driver load.
    QCoreApplication app(argc, argv);
    const Cli::Respuesta r = Cli::Ejecutar(QCoreApplication::arguments().mid(1));
    std::fputs(r.salida.toUtf8().constData(), stdout);
    std::fputs(r.error.toUtf8().constData(), stderr);
    return std::fflush(stdout) == 0 ? r.codigo : Cli::kEntradaNoValida;
}
