#pragma once
// The print of a window's image: the window as the user sees it, on one page.

#include <QList>
#include <QString>

class Interfaz;
class QImage;
class QPagedPaintDevice;
class QWidget;

namespace Informe {

// Draws imagen at the top left of one A4 page inside 10 mm margins, at the
// size it has on screen (screenDpi) or shrunk to fit the page.
bool PintarImagen(const QImage &imagen, double screenDpi, QPagedPaintDevice &dispositivo);

// Grabs ventana, without the controls in ocultos (buttons that mean nothing
// on paper), and prints it at once on the default printer; with no printer,
// offers the preview instead. que names the print in the messages.
void ImprimirVentana(Interfaz &ui, QWidget &ventana, const QString &que, const QList<QWidget *> &ocultos = {});

} // namespace Informe
