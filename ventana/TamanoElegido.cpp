#include "TamanoElegido.h"

namespace {
// A window manager that changes a size asked for never reports that size;
// only the latest requests are worth waiting for.
constexpr qsizetype MaxPedidos = 8;
} // namespace

TamanoElegido::TamanoElegido(QSize elegido, QSize diseno)
    : elegido_(qMax(elegido.width(), 0), qMax(elegido.height(), 0)), diseno_(diseno)
{
}

QSize TamanoElegido::Tamano(QSize necesita) const
{
    return QSize(elegido_.width() > 0 ? elegido_.width() : diseno_.width(),
                 elegido_.height() > 0 ? elegido_.height() : diseno_.height())
        .expandedTo(necesita);
}

QSize TamanoElegido::Mostrar(QSize necesita)
{
    const QSize tamano = Tamano(necesita);
    pedidos_.append(tamano);
    while (pedidos_.size() > MaxPedidos)
        pedidos_.removeFirst();
    return tamano;
}

bool TamanoElegido::Cambiado(QSize tamano, QSize necesita, bool espontaneo)
{
    const qsizetype pedido = pedidos_.indexOf(tamano);
    if (pedido >= 0) {
        // The window system answers in order: what was asked before this
        // size has been answered too.
        if (espontaneo)
            pedidos_.remove(0, pedido + 1);
        return false;
    }
    const QSize mostrado = Tamano(necesita);
    // A side the user left as it was keeps what he had chosen for it: the
    // height a mode needed is not his choice because he made the window wider.
    const QSize elegido(tamano.width() != mostrado.width() ? tamano.width() : elegido_.width(),
                        tamano.height() != mostrado.height() ? tamano.height() : elegido_.height());
    if (elegido == elegido_)
        return false;
    elegido_ = elegido;
    return true;
}
