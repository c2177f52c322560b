#pragma once
// Texts that do not fit their boxes: the printer clips them at the box's
// edge, so a right-aligned date loses its first digits without a word.

#include "Informe.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPaintDevice;

namespace Informe {

struct Desborde {
    Colocacion::Tipo banda;
    int pagina; // from 1
    QString texto;
    QRectF caja;   // millimetres from the paper's corner
    QSizeF medida; // millimetres the text needs

    // One line for a test's failure message.
    QString Describir() const;
};

// Every text of every page of d that needs more room than its box, measured
// with the fonts as dispositivo renders them (hinting depends on the
// resolution); empty when everything prints whole.
std::vector<Desborde> Desbordes(const Definicion &d, const QPaintDevice &dispositivo);

} // namespace Informe
