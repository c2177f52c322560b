// WCAG 2 relative luminance and contrast, and the lightness search behind Legible.

#include "Contraste.h"

#include <QtMath>

namespace Contraste {

namespace {

double Lineal(double canal)
{
    return canal <= 0.04045 ? canal / 12.92 : qPow((canal + 0.055) / 1.055, 2.4);
}

// The colour of deseado's hue and saturation at lightness l, in 8-bit channels
// as the screen gets it, so that the ratio checked is the ratio shown.
QColor ConLuz(double h, double s, double l, const QColor &deseado)
{
    QColor c = QColor::fromHslF(h, s, qBound(0.0, l, 1.0));
    c = QColor(c.red(), c.green(), c.blue());
    c.setAlpha(deseado.alpha());
    return c;
}

} // namespace

double Luminancia(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Lineal(rgb.redF()) + 0.7152 * Lineal(rgb.greenF()) + 0.0722 * Lineal(rgb.blueF());
}

double Razon(const QColor &a, const QColor &b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool FondoOscuro(const QColor &fondo)
{
    // White and black read equally well where (L + 0.05)² = 1.05 × 0.05.
    return Luminancia(fondo) < qSqrt(1.05 * 0.05) - 0.05;
}

QColor Legible(const QColor &deseado, const QColor &fondo, double minimo)
{
    if (!deseado.isValid() || !fondo.isValid() || Razon(deseado, fondo) >= minimo)
        return deseado;
    const QColor hsl = deseado.toHsl();
    // A grey has no hue of its own; any will do at zero saturation.
    const double h = qMax(0.0, hsl.hslHueF());
    const double s = hsl.hslSaturationF();
    const double desde = hsl.lightnessF();
    const double hasta = FondoOscuro(fondo) ? 1.0 : 0.0;
    if (Razon(ConLuz(h, s, hasta, deseado), fondo) < minimo)
        return ConLuz(h, s, hasta, deseado);
    // The contrast grows monotonically as the lightness moves away from the
    // background's side, so the least move that reaches minimo is found by halves.
    double cerca = desde, lejos = hasta;
    for (int i = 0; i < 30; ++i) {
        const double medio = (cerca + lejos) / 2;
        if (Razon(ConLuz(h, s, medio, deseado), fondo) >= minimo)
            lejos = medio;
        else
            cerca = medio;
    }
    return ConLuz(h, s, lejos, deseado);
}

bool Oscura(const QPalette &p)
{
    return Luminancia(p.color(QPalette::Window)) < Luminancia(p.color(QPalette::WindowText));
}

} // namespace Contraste
