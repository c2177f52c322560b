#pragma once
// The small formula language: operators, quoted texts and @functions.

#include "Error.h"

#include <QString>

namespace Funcion {

// Why a formula has no value. Formulas come from the user, so every kind is
// a fault of the formula, never of the program.
enum class ClaseErrorFormula {
    DemasiadoCompleja,    // more work than any sensible formula needs
    DemasiadoAnidada,     // datos: none (a nesting reached inside a call),
                          // or the position of the first parenthesis too deep and the limit
    DemasiadoLarga,       // datos: none (a text grown while evaluating),
                          // or the formula's length and the limit
    PotenciaNoCalculable, // a power without a real value, like (-8)^0.5
    DivisionPorCero,
    Desbordamiento,       // a result beyond the largest number
};

class ErrorFormula : public ErrorDe<ErrorFormula, ClaseErrorFormula> {
public:
    explicit ErrorFormula(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    // Why, as it follows other words: "división por cero", "demasiado
    // anidada (el paréntesis de la posición 105 pasa de 100 niveles)".
    QString Motivo() const { return Motivo(clase(), Datos()); }
    static QString Motivo(Clase clase, const QStringList &datos);
    // The whole sentence: "División por cero", "Expresión demasiado anidada".
    static QString Texto(Clase clase, const QStringList &datos);
};

// The value of a formula; contador feeds @CONTADOR. With quitarComillas a
// quoted final result comes back without its quotes. Throws ErrorFormula.
QString Evaluar(const QString &formula, int contador, bool quitarComillas);
// The value of one operand.
QString EvaluarOperando(const QString &texto, bool mantenerComillas);
// Given a text that starts with an @function call, the call's value (texts
// in single quotes) followed by the rest of the text after its closing
// parenthesis. A text that does not start with "@", a name (a letter, then
// letters or digits) and "(" comes back unchanged. Throws ErrorFormula for
// faults in the arguments.
QString EvaluarFuncion(const QString &texto, int contador);

} // namespace Funcion
