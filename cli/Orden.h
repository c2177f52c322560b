#pragma once
// The pieces of the command line: what a sub-command is, what it is given,
// and the two ways its input can be wrong.

#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace Cli {

// Exit statuses a script can rely on.
inline constexpr int kBien = 0;
inline constexpr int kEntradaNoValida = 1;
inline constexpr int kErrorUso = 2;

// A value the command cannot compute with (a bad date, a wrong check digit):
// exit status 1, the message on standard error.
class EntradaNoValida : public std::runtime_error {
public:
    explicit EntradaNoValida(const QString &mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString Mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// A call the command does not understand (options that do not go together):
// exit status 2, the message and a pointer to the help on standard error.
class ErrorUso : public std::runtime_error {
public:
    explicit ErrorUso(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString Mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Lines a command answered although some of what it was given could not be
// taken (an impossible date typed on the keys): the lines go to standard
// output, each warning to standard error, and the exit status is 1. With
// codigo kBien the answer is whole and the warnings are notes the user
// should read beside it (years a calendar does not cover).
class RespuestaConAvisos : public std::runtime_error {
public:
    RespuestaConAvisos(const QStringList &lineas, const QStringList &avisos, int codigo = kEntradaNoValida)
        : std::runtime_error(avisos.join(QLatin1Char('\n')).toStdString()), lineas_(lineas), avisos_(avisos),
          codigo_(codigo)
    {
    }
    QStringList Lineas() const { return lineas_; }
    QStringList Avisos() const { return avisos_; }
    int Codigo() const { return codigo_; }

private:
    QStringList lineas_;
    QStringList avisos_;
    int codigo_;
};

// One "--name" option of a command; valor names its value in the help, or
// is null for a switch.
struct Opcion {
    const char *nombre;
    const char *valor;
    const char *ayuda;
};

// The arguments and options of one call, already checked against the command.
struct Llamada {
    QStringList argumentos;
    QHash<QString, QString> opciones; // a switch maps to an empty value
    QHash<QString, QStringList> todos; // every value of each option, in the order given

    bool Tiene(const char *opcion) const { return opciones.contains(QLatin1String(opcion)); }
    QString Valor(const char *opcion) const { return opciones.value(QLatin1String(opcion)); }
    QStringList Valores(const char *opcion) const { return todos.value(QLatin1String(opcion)); }
};

// A sub-command: its name, its help texts (UTF-8), how many arguments it
// takes, its options and the function that answers it with the lines of
// standard output. The function throws EntradaNoValida or ErrorUso.
struct Orden {
    const char *nombre;
    const char *argumentos; // as the usage line shows them: "FECHA1 FECHA2"
    const char *resumen;    // one line of the general help
    const char *detalle;    // the command's own help, lines separated by "\n"
    int minimo;
    int maximo;             // -1: any number
    std::vector<Opcion> opciones;
    QStringList (*ejecutar)(const Llamada &);
    // Whether "-" as the only argument reads a batch; a command that
    // answers with several lines per call takes "-" as an argument.
    bool porLotes = true;
};

// The commands of each group, in the order the help lists them.
const std::vector<Orden> &OrdenesIdentificadores();
const std::vector<Orden> &OrdenesImportes();
const std::vector<Orden> &OrdenesFechas();
const std::vector<Orden> &OrdenesPrestamo();
const std::vector<Orden> &OrdenesTeclas();
const std::vector<Orden> &OrdenesFestivos();
const std::vector<Orden> &OrdenesPlazos();

} // namespace Cli
