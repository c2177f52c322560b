#pragma once
// Readable colours: the contrast of a text colour against its background as
// the WCAG 2 ratio, and the nearest colour of a wanted hue that reaches it,
// so that the program's own colours keep reading under dark desktop themes.
// QtGui only.

#include <QColor>
#include <QPalette>

namespace Contraste {

// Relative luminance of c in 0..1 (sRGB, WCAG 2); alpha is ignored.
double Luminancia(const QColor &c);

// Contrast ratio of a and b, 1..21, the same whichever comes first.
double Razon(const QColor &a, const QColor &b);

// True when white reads better than black on fondo.
bool FondoOscuro(const QColor &fondo);

// deseado itself when it reaches minimo against fondo; otherwise the colour of
// the same hue and saturation whose lightness is the nearest to deseado's that
// reaches it, lighter on a dark background and darker on a light one (white
// or black when not even they reach it).
QColor Legible(const QColor &deseado, const QColor &fondo, double minimo = 4.5);

// True when the palette's windows are darker than their text: a dark theme.
bool Oscura(const QPalette &p);

} // namespace Contraste
