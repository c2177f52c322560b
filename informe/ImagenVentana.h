#pragma once
// The print of a window's image: the window as the user sees it, on one page.

class Interfaz;
class QImage;
class QPagedPaintDevice;
class QWidget;

namespace Informe {

// Draws imagen at the top left of one A4 page inside 10 mm margins, at the
// size it has on screen (screenDpi) or shrunk to fit the page.
bool PintarImagen(const QImage &imagen, double screenDpi, QPagedPaintDevice &dispositivo);

// Grabs ventana and prints it at once on the default printer.
bool ImprimirVentana(Interfaz &ui, QWidget &ventana);

} // namespace Informe
