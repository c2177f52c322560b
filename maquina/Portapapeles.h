#pragma once
// What the clipboard buttons take from the adding machine and give to it:
// the amounts of a calculator tape, the displayed amount as a number, in
// words or in pesetas, and the lines of a pasted text.

#include <QString>
#include <QStringList>

#include <vector>

namespace Portapapeles {

// The amounts of a calculator tape, one per operation line; notes the
// user typed are never amounts, whatever they end with.
QStringList NumerosDeLaTira(const QStringList &lineas, const std::vector<bool> &anotaciones);
// The number of one calculator tape line: its digits and comma, negative
// when the line holds exactly one minus sign; empty when it has none.
QString NumeroDeLinea(const QString &linea);
// The displayed amount as a plain number.
QString Numero(const QString &pantalla);
// The displayed amount in words, or why it cannot be.
QString EnLetras(const QString &pantalla);
// The amount of the peseta box, or why it cannot be copied.
QString Pesetas(const QString &caja);
// The lines of a pasted text, whatever its line ends; the end of the last
// line does not make an empty one.
QStringList LineasPegadas(const QString &texto);
// Lines joined as the clipboard takes them, each with its line end.
QString Unir(const QStringList &lineas);

} // namespace Portapapeles
