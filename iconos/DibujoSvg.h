#pragma once
// One drawing of a bundled SVG at one size, the same whether the program
// draws it while running or the build draws it ahead of time.

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace Iconos {

// The drawing centred in a transparent image of `lado`, square drawings
// staying square inside a wider or taller box.
QImage DibujarSvg(QSvgRenderer &dibujo, const QSize &lado);

// Where the build leaves the drawing `nombre` drawn at `lado` pixels square.
QString RutaPrerrenderizada(const QString &nombre, int lado);

} // namespace Iconos
