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

// The file the build draws `nombre` into at `lado` pixels square, and where
// the program finds it among its resources.
QString ArchivoPrerrenderizado(const QString &nombre, int lado);
QString RutaPrerrenderizada(const QString &nombre, int lado);

} // namespace Iconos
