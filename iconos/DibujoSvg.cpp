/*
 * Draws a parsed SVG into a transparent image and names the PNG files holding such drawings, so
 * images made ahead of time and at runtime come out alike.
 */
#include "DibujoSvg.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Iconos {

QImage DibujarSvg(QSvgRenderer &dibujo, const QSize &lado)
{
    QImage im(lado, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    QPainter p(&im);
    const QSizeF propia = dibujo.defaultSize().scaled(lado, Qt::KeepAspectRatio);
    // For example, a 24×16 drawing in a 16×16 box scales to 16×10.67 and starts at y 2.67, so the
    // blank space is split evenly above and below.
    const QRectF caja(QPointF((lado.width() - propia.width()) / 2.0, (lado.height() - propia.height()) / 2.0), propia);
    dibujo.render(&p, caja);
    return im;
}

QString ArchivoPrerrenderizado(const QString &nombre, int lado)
{
    return QStringLiteral("%1-%2.png").arg(nombre).arg(lado);
}

QString RutaPrerrenderizada(const QString &nombre, int lado)
{
    return QStringLiteral(":/iconos/px/") + ArchivoPrerrenderizado(nombre, lado);
}

} // namespace Iconos
