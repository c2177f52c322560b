// Commands of amounts: an amount in words, euros and pesetas, and a formula
// of the calculator's formula language.

#include "Euro.h"
#include "Formato.h"
#include "Formula.h"
#include "Funcion.h"
#include "Lectura.h"
#include "Letras.h"
#include "Orden.h"

using namespace Funcion;

namespace Cli {

namespace {

QStringList Letras(const Llamada &ll)
{
    const QString texto = ll.argumentos.first();
    // The whole text is read as a number named "Importe" for messages. Its words come from
    // ImporteALetras.
    const QString letras = ImporteALetras(Numero(texto, false, {"Importe", Nombre::Masculino}));
    // Nothing to write: no whole cent, or more than the words can say.
    if (letras.isEmpty())
        throw EntradaNoValida(EntradaNoValida::Clase::ImporteFuera, {texto});
    return {letras};
}

QStringList Euros(const Llamada &ll)
{
    // The pesetas are converted and written with FormatoGeneral: 1000 gives "6,01".
    return {FormatoGeneral(PesetasAEuros(Numero(ll.argumentos.first(), true, {"Importe en pesetas", Nombre::Masculino})))};
}

QStringList Pesetas(const Llamada &ll)
{
    // The result is written with QString::number: 6,01 gives "1000".
    return {QString::number(EurosAPesetas(Numero(ll.argumentos.first(), true, {"Importe en euros", Nombre::Masculino})))};
}

QStringList Formula(const Llamada &ll)
{
    // Words are joined with single blanks, so a formula split by the shell is evaluated as "5 *
    // 3".
    const QString formula = ll.argumentos.join(u' ');
    // A formula made only of blanks is refused before Evaluar is called.
    if (QuitarEspacios(formula).isEmpty())
        throw EntradaNoValida(EntradaNoValida::Clase::FormulaVacia);
    try {
        return {Evaluar(formula, 0, true)};
    } catch (const ErrorFormula &e) {
        // Only ErrorFormula is turned into an invalid-input error carrying its reason; any other
        // exception passes through unchanged.
        throw EntradaNoValida(EntradaNoValida::Clase::Formula, {e.Motivo()});
    }
}

} // namespace

const std::vector<Orden> &OrdenesImportes()
{
    static const std::vector<Orden> ordenes{
        {"letras", "IMPORTE", "un importe en euros escrito con letras",
         "Escribe un importe de euros con letras, en mayúsculas y sin acentos, de 0,01\n"
         "a 999.999.999,99.\n"
         "Ejemplo: tallyra-cli letras 1234,50  →  MIL DOSCIENTOS TREINTA Y CUATRO EUROS CON CINCUENTA CENTIMOS",
         1, 1, {}, Letras},
        {"euros", "PESETAS", "pesetas a euros (166,386 pesetas el euro)",
         "Convierte pesetas a euros al cambio fijo de 166,386, redondeando al céntimo.\n"
         "Ejemplo: tallyra-cli euros 1000  →  6,01",
         1, 1, {}, Euros},
        {"pesetas", "EUROS", "euros a pesetas",
         "Convierte euros a pesetas al cambio fijo de 166,386, redondeando a la peseta.\n"
         "Ejemplo: tallyra-cli pesetas 6,01  →  1000",
         1, 1, {}, Pesetas},
        {"formula", "FÓRMULA...", "calcula una fórmula del evaluador de expresiones",
         "Calcula una fórmula como el botón del evaluador de expresiones: números con coma\n"
         "o punto decimal, ^ / * - +, textos entre comillas unidos con &, paréntesis y\n"
         "funciones @ (@NIF, @MAYUSCULAS, @REDONDEA...; dentro de ellas el decimal va con punto).\n"
         "Varias palabras se juntan con un blanco. Escriba la fórmula entre comillas simples\n"
         "para que la terminal no toque sus signos.\n"
         "Ejemplo: tallyra-cli formula '5*(4+23)/(3+4)'  →  19,2857142855",
         1, -1, {}, Formula},
    };
    return ordenes;
}

} // namespace Cli
