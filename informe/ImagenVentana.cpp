// Window images on paper, for the windows that print themselves.

#include "ImagenVentana.h"

#include "Interfaz.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace Informe {

bool PintarImagen(const QImage &imagen, double screenDpi, QPagedPaintDevice &dispositivo)
{
    // Rejected before the painter opens the device, so no page is started. A zero dpi would divide
    // the scale by zero.
    if (imagen.isNull() || screenDpi <= 0)
        return false;
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    const double puntosPorMm = dispositivo.logicalDpiX() / 25.4;
    // The 190 and 277 mm are what an A4 sheet of 210 x 297 mm leaves inside 10 mm margins.
    const double margen = 10 * puntosPorMm;
    const double anchoUtil = 190 * puntosPorMm;
    const double altoUtil = 277 * puntosPorMm;
    double escala = dispositivo.logicalDpiX() / screenDpi;
    // Screen size is kept unless a page limit is smaller. For example, at 1200 dpi a 5000 px image
    // gets min(12.5, 8976 / 5000 ≈ 1.80), so it is drawn 190 mm wide.
    escala = std::min({escala, anchoUtil / imagen.width(), altoUtil / imagen.height()});
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(margen, margen, imagen.width() * escala, imagen.height() * escala), imagen);
    return p.end();
}

void ImprimirVentana(Interfaz &ui, QWidget &ventana, const QString &que, const QList<QWidget *> &ocultos)
{
    // Grabbed before any dialog or printer message can cover it, and shown
    // whole again before the question about a missing printer.
    for (QWidget *w : ocultos)
        w->hide();
    // Taken between hide and show, so the image lacks the hidden controls while the window is left
    // as it was.
    const QImage imagen = ventana.grab().toImage();
    for (QWidget *w : ocultos)
        w->show();
    // The grab is rendered at the device pixel ratio, so its pixels per inch are the logical dpi
    // times that ratio.
    const double dpi = ventana.logicalDpiX() * ventana.devicePixelRatioF();
    const QString titulo = ventana.windowTitle();
    ui.ImprimirDirecto(
        [&](QPrinter &impresora) {
            // Full page with zero margins puts the device origin at the paper's corner, where
            // PintarImagen measures its margins from.
            impresora.setFullPage(true);
            impresora.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            impresora.setDocName(titulo);
            return PintarImagen(imagen, dpi, impresora);
        },
        que);
}

} // namespace Informe
