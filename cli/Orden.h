#pragma once
// The pieces of the command line: what a sub-command is, what it is given,
// and the two ways its input can be wrong.

#include "Error.h"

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

// Why a value cannot be computed with (a bad date, a wrong check digit):
// exit status 1, the message on standard error. "texto" in the data is
// what the user typed.
enum class ClaseEntradaNoValida {
    Biblioteca,     // datos: the message of a library's own error (calendar, iCalendar, official data, deadlines)
    // Lectura's values; datos: the value's "… no válido" phrase, texto, then as noted
    Cifras,         // + the most digits
    Entero,         // + the least and the most
    Numero,         // without a sign
    NumeroConSigno, // a sign allowed
    NumeroGrande,
    Fecha,                // datos: texto; not a date as dd/mm/aaaa
    FechaFuera,           // datos: texto; a date the calculations cannot reach
    FechaResultanteFuera, // a computed date they cannot reach
    DiasSemana,           // datos: texto; letters that are not weekdays, or none
    DiasCero,
    // Identifiers; datos: texto, then as noted
    Nif,
    NifSinLetra,
    LetraNif,          // + the letter it takes
    Cif,               // + the control character it takes, or nothing
    Cuenta,
    ControlCuenta,     // + the control digits it takes
    CuentaIban,
    Iban,
    IbanEspanol,       // a Spanish IBAN of another length
    ControlIban,       // + the control digits it takes
    ControlCuentaIban, // + the account's control digits it takes
    Expediente,
    CuentaCotizacion,
    // Amounts
    ImporteFuera,   // datos: texto; no whole cent, or too much for words
    FormulaVacia,
    Formula,        // datos: the formula error's reason (ErrorFormula::Motivo)
    InteresCero,
    AnyosCero,
    PrestamoImposible,
    DemasiadosPlazos, // datos: the most a schedule holds
    // Holidays and deadlines
    AnyosInvertidos,  // datos: desde, hasta
    SinCalendario,    // datos: the path of the program's calendar, which is not there
};

class EntradaNoValida : public Funcion::ErrorDe<EntradaNoValida, ClaseEntradaNoValida> {
public:
    explicit EntradaNoValida(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    static QString Texto(Clase clase, const QStringList &datos);
};

// A call the command does not understand (options that do not go together):
// exit status 2, the message and a pointer to the help on standard error.
enum class ClaseErrorUso {
    Biblioteca,         // datos: the message of a library's own error (deadlines)
    SoloCon,            // datos: an option, what it needs ("--habiles", "«importar»")
    NoValeCon,          // datos: an option, the sub-command that has no use for it
    // The keys
    BarraAlFinal,       // datos: the sequence
    SecuenciaDesconocida, // datos: the character after the backslash, the sequence
    Modo,               // datos: the mode given
    Decimales,          // datos: the value given
    Redondeo,           // datos: the value given
    // Identifiers
    Afiliacion,         // not a province and a number
    CuentaIncompleta,   // two parts of an account
    // Holidays
    FaltaCalendario,
    FaltaTipo,
    FaltaComunidad,
    TipoFestivo,        // datos: the kind given
    Comunidad,          // datos: the community given
    ImportarSinArchivo,
    ExportarConArchivo,
    OficialesConArchivo,
    ComunidadesConArchivo,
    Festivos,           // datos: the word after «festivos»
    // Deadlines
    PagoTributario,     // a tax payment with more than the notice date
    FaltanArgumentos,   // a deadline without its three arguments
    ExplicarPorLinea,   // --explicar with one deadline a line
};

class ErrorUso : public Funcion::ErrorDe<ErrorUso, ClaseErrorUso> {
public:
    explicit ErrorUso(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    static QString Texto(Clase clase, const QStringList &datos);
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
