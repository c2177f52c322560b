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
    if (imagen.isNull() || screenDpi <= 0)
        return false;
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    const double puntosPorMm = dispositivo.logicalDpiX() / 25.4;
    const double margen = 10 * puntosPorMm;
    const double anchoUtil = 190 * puntosPorMm;
    const double altoUtil = 277 * puntosPorMm;
    double escala = dispositivo.logicalDpiX() / screenDpi;
    escala = std::min({escala, anchoUtil / imagen.width(), altoUtil / imagen.height()});
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(margen, margen, imagen.width() * escala, imagen.height() * escala), imagen);
    return p.end();
}

bool ImprimirVentana(Interfaz &ui, QWidget &ventana)
{
    // Grabbed before any dialog or printer message can cover it.
    const QImage imagen = ventana.grab().toImage();
    const double dpi = ventana.logicalDpiX() * ventana.devicePixelRatioF();
    return ui.Imprimir(
        [&](QPrinter &impresora) {
            impresora.setFullPage(true);
            impresora.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            impresora.setDocName(ventana.windowTitle());
            PintarImagen(imagen, dpi, impresora);
        },
        false);
}

} // namespace Informe
