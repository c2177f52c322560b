#pragma once
// What a screen reader hears and can do in every window: names for controls
// that show no words, and the screen reader's Toggle and Press made clicks.

#include <QHash>
#include <QString>

class QWidget;

namespace Accesible {

// Names of controls that have neither words nor a labelled buddy, by object
// name; for a label the entry says what its changing text is (its description).
using Nombres = QHash<QString, QString>;

// Makes the screen reader's Toggle and Press on every check box, radio button
// and latching button a click, so they reach the click handlers; once per program.
void Instalar();

// Gives every control under raiz that a screen reader would announce without a
// name, or by a bare symbol, a Spanish name: from nombres, a label whose buddy
// it is, or its hint without the key in brackets. Run when raiz is built.
void Nombrar(QWidget *raiz, const Nombres &nombres = {});

// The kinds of widget a screen reader offers as a control: buttons, fields,
// check boxes, spin boxes, sliders, lists, combos, date editors.
bool EsControl(const QWidget *w);

// A hint without the key or example after it: "Totaliza  (T)" -> "Totaliza",
// its blanks made single.
QString SinTecla(const QString &pista);

} // namespace Accesible
