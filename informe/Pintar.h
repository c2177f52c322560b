#pragma once
// Drawing a report on paper: the printer, the preview and PDF files.

#include "Informe.h"

class QPagedPaintDevice;
class QPrinter;

namespace Informe {

// Draws every page of d on a device whose origin is the paper's corner of
// an A4 sheet; false when the device cannot be painted on.
bool Pintar(const Definicion &d, QPagedPaintDevice &dispositivo);

// Sets printer to A4 portrait over the whole sheet and draws d on it; the
// preview hands its own printer here too.
bool Imprimir(const Definicion &d, QPrinter &impresora);

// Writes d as a PDF file. The pages go to a temporary file in the same
// folder, renamed over ruta only once complete, so a failure (full disk,
// folder not writable) leaves any earlier file untouched; false then.
bool EscribirPdf(const Definicion &d, const QString &ruta);

} // namespace Informe
