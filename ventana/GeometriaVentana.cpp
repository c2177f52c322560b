#include "GeometriaVentana.h"

#include <QtGlobal>

namespace Ventana {

namespace {

qint64 Area(const QRect &r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The screen the rectangle mostly lies on; the primary when it lies on none.
QRect PantallaDe(const QRect &r, const QList<QRect> &pantallas)
{
    QRect mejor = pantallas.first();
    qint64 mayor = 0;
    for (const QRect &p : pantallas) {
        const qint64 comun = Area(p.intersected(r));
        if (comun > mayor) {
            mayor = comun;
            mejor = p;
        }
    }
    return mejor;
}

// The start of a span of length `largo` moved into [inicio, inicio + cabe);
// a span longer than the room starts where the room does.
int Dentro(int pos, int largo, int inicio, int cabe)
{
    if (largo >= cabe)
        return inicio;
    return qBound(inicio, pos, inicio + cabe - largo);
}

} // namespace

QRect EnPantalla(const QRect &guardada, const QSize &minimo, const QList<QRect> &pantallas)
{
    // A side never saved (0) takes the design size's.
    QSize tamano(guardada.width() > 0 ? guardada.width() : minimo.width(),
                 guardada.height() > 0 ? guardada.height() : minimo.height());
    if (pantallas.isEmpty())
        return QRect(guardada.topLeft(), tamano.expandedTo(minimo));
    const QRect pantalla = PantallaDe(QRect(guardada.topLeft(), tamano), pantallas);
    // The design size wins over a screen too small for it: the window cannot
    // be any smaller without hiding its keys.
    tamano = tamano.boundedTo(pantalla.size()).expandedTo(minimo);
    return QRect(Dentro(guardada.x(), tamano.width(), pantalla.x(), pantalla.width()),
                 Dentro(guardada.y(), tamano.height(), pantalla.y(), pantalla.height()), tamano.width(),
                 tamano.height());
}

} // namespace Ventana
