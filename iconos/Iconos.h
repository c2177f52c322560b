#pragma once
// Icons of buttons and windows: the desktop's icon theme first, the drawings
// compiled into the program otherwise, resolved only when first painted.

#include <QIcon>
#include <QString>

class QAbstractButton;

namespace Iconos {

// The theme icon named `nombre` (freedesktop naming) or, without one, the
// bundled drawing of that name; names starting "tallyra-" are bundled only.
QIcon Icono(const QString &nombre);

// The program's own icon, for windows and the tray.
QIcon Programa();

// Shows icon `nombre` on `boton`; its caption stays as accessible name and,
// where it has no hint of its own, as tooltip.
void Poner(QAbstractButton *boton, const QString &nombre);

} // namespace Iconos
