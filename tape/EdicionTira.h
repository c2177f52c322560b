#pragma once
// Reading tape lines back: which lines a click or an edit may act on, the
// value a click carries to the display, and the recomputation of a
// calculation block after one of its summands has been corrected.
//
// A line counts as a value line only when it has the layout the tape
// writers give it (blanks, a number, a blank, the mark) and is not an
// annotation: a note the user typed is never read as an amount, whatever
// it ends with.

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Tira {

enum class TipoTira { Calculadora, Fechas, Tiempo };

// The mark of a value line of that tape; the null character for any other
// line (annotations, rules, counts, free texts, foreign text).
QChar MarcaValor(TipoTira tipo, const QString &linea, bool anotacion = false);

// What a single click on the line puts on the display of its mode; nothing
// when the line does not answer a click.
std::optional<QString> TextoDeClic(TipoTira tipo, const QString &linea, bool anotacion = false);

// The value of a summand line as the edit dialog shows it; nothing when the
// line is not a summand ("+" or "-").
std::optional<QString> TextoSumando(TipoTira tipo, const QString &linea, bool anotacion = false);

// A number as the user types it: optional sign, digits, optional decimal
// comma and digits, optional exponent; no thousands points. False otherwise.
bool LeerNumero(const QString &texto, double &valor);

// What the recomputation needs from the window.
struct AjustesEdicion {
    int decimales = 2;        // position of the decimals selector
    bool flotante = false;    // at its floating position
    QString mascara = QStringLiteral("#,##0.00");
    QString modoRedondeo = QStringLiteral("5");
};

// The outcome of an accepted edit.
struct Edicion {
    QList<QPair<int, QString>> cambios; // line index and its new text, top to bottom
    QString entrada;          // the value as read, for the display of the mode
    bool contadoresVivos = false; // the block is the live one: counters follow it
    int sumandos = 0;         // the block's count of summands
    double suma = 0;          // the block's sum, unrounded
    bool cerrada = false;     // a total closes the block
};

// Replaces summand i by the value typed in nuevo and recomputes every later
// subtotal and the total of its block. Nothing when nuevo equals the old
// text, cannot be read as a number (a cancelled dialog gives ""), or line i
// is not a summand. anotaciones may be shorter than lineas (missing = false).
std::optional<Edicion> EditarSumando(TipoTira tipo, const QStringList &lineas, const std::vector<bool> &anotaciones,
                                     int i, const QString &nuevo, const AjustesEdicion &ajustes);

} // namespace Tira
