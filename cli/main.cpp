// tallyra-cli: the calculator's functions for scripts. Everything is decided
// by the dispatcher; this only hands it the arguments and standard input and
// writes its answer.

#include "Despachador.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The next line of standard input, its ending included; false at the end.
bool LeerLinea(QByteArray &linea)
{
    char *buffer = nullptr;
    size_t capacidad = 0;
    const ssize_t n = getline(&buffer, &capacidad, stdin);
    if (n > 0)
        linea = QByteArray(buffer, n);
    std::free(buffer);
    return n > 0;
}

// A pipe or a terminal may be another program waiting for each answer
// before it sends the next value; a file is read to its end at once.
bool EntradaDeFichero()
{
    struct stat st;
    return fstat(fileno(stdin), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

int main(int argc, char **argv)
{
    // The application object lets the calendar files' SQL driver load.
    QCoreApplication app(argc, argv);
    // The window's name, so that both find the same files in the user's data
    // folder: the official holidays the update check downloaded.
    QCoreApplication::setApplicationName(QStringLiteral("Tallyra"));
    const bool alMomento = !EntradaDeFichero();
    bool escrito = true;
    Cli::Canales canales;
    canales.leerLinea = LeerLinea;
    canales.salida = [&](const QString &texto) {
        escrito = std::fputs(texto.toUtf8().constData(), stdout) >= 0 && escrito;
        if (alMomento)
            escrito = std::fflush(stdout) == 0 && escrito;
    };
    canales.error = [](const QString &texto) { std::fputs(texto.toUtf8().constData(), stderr); };
    const int codigo = Cli::Ejecutar(QCoreApplication::arguments().mid(1), canales);
    return std::fflush(stdout) == 0 && escrito ? codigo : Cli::kEntradaNoValida;
}
