// Leaves the journal of a session that closed keeping a calculator tape of
// N lines, so that the program started next on that state folder opens
// with the tape on screen and says nothing about it:
//
//   bench_tira_llena N CARPETA        (CARPETA: $XDG_STATE_HOME/Tallyra)

#include "TiraLarga.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s lineas carpeta\n", argv[0]);
        return 2;
    }
    const int lineas = QByteArray(argv[1]).toInt();
    Diario::TirasDiario tiras;
    tiras.tiras[0].lineas = TiraLarga::LineasCalculadora(lineas, 20);
    tiras.tiras[0].anotaciones.assign(size_t(tiras.tiras[0].lineas.size()), false);
    if (!TiraLarga::DejarDiario(QString::fromLocal8Bit(argv[2]), tiras)) {
        std::fprintf(stderr, "no se puede escribir el diario en %s\n", argv[2]);
        return 1;
    }
    return 0;
}
