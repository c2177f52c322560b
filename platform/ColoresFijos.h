#pragma once
// The program's own colours on widgets, kept readable under the desktop's
// palette: exactly as chosen under a light palette, and under a dark one moved
// to the nearest colour of their hue that reads on the background the text
// actually sits on. What is set here is applied again whenever the palette,
// the theme or the widget's parent changes, so a theme switched while the
// program runs is followed.

#include <QColor>
#include <QPalette>

class QWidget;

namespace ColoresFijos {

// Text role `rol` of w (WindowText, ButtonText, Text…) in colour `deseado`.
void Texto(QWidget *w, QPalette::ColorRole rol, const QColor &deseado);

// Background role `rol` of w in the fixed colour `color`, whatever the theme.
void Fondo(QWidget *w, QPalette::ColorRole rol, const QColor &color);

// Role `rol` of w shows the palette's active role `de` in every state, now
// and after the palette changes; Rol(w, r, r) gives a role back to the palette.
void Rol(QWidget *w, QPalette::ColorRole rol, QPalette::ColorRole de);

// The colour of the background that w's text of role `rol` is drawn on: its
// own background for edit fields and buttons, else the nearest filled ancestor's.
QColor FondoDe(const QWidget *w, QPalette::ColorRole rol);

} // namespace ColoresFijos
