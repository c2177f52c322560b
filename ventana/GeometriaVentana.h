#pragma once
// Where the window comes back at start. The screens may have changed since
// the size and position were saved (a laptop off its large monitor, a lower
// resolution), and a window left off every screen cannot be reached with
// the mouse.

#include <QList>
#include <QRect>
#include <QSize>

namespace Ventana {

// The rectangle for a window saved at guardada (a side of 0: never saved,
// the design size minimo's), on the screens' available areas given, the
// primary first. The window keeps at least minimo and at most the size of
// the screen it mostly lies on, and lies wholly on that screen; one on no
// screen goes onto the primary one.
QRect EnPantalla(const QRect &guardada, const QSize &minimo, const QList<QRect> &pantallas);

} // namespace Ventana
