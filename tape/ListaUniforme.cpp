#include "ListaUniforme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

ListaUniforme::ListaUniforme(QWidget *parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Until its tape is given the view has no model at all.
int ListaUniforme::Filas() const { return model() ? model()->rowCount(rootIndex()) : 0; }

QModelIndex ListaUniforme::Indice(int fila) const
{
    return model() ? model()->index(fila, modelColumn(), rootIndex()) : QModelIndex();
}

int ListaUniforme::AltoFila() const
{
    if (alto_ > 0)
        return alto_;
    // The delegate's height for a line, as the stock view gives every row of
    // a list with uniform sizes; kept once there is a line to measure.
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    const QModelIndex primera = Indice(0);
    if (!primera.isValid())
        return qMax(1, opcion.fontMetrics.height());
    alto_ = qMax(1, itemDelegateForIndex(primera)->sizeHint(opcion, primera).height());
    return alto_;
}

std::pair<int, int> ListaUniforme::FilasEntre(int arriba, int abajo) const
{
    const int alto = AltoFila();
    const int desde = qMax(0, (arriba + verticalOffset()) / alto);
    const int hasta = qMin(Filas() - 1, (abajo + verticalOffset()) / alto);
    return {desde, hasta};
}

QRect ListaUniforme::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.row() >= Filas())
        return QRect();
    return QRect(0, index.row() * AltoFila() - verticalOffset(), viewport()->width(), AltoFila());
}

QModelIndex ListaUniforme::indexAt(const QPoint &p) const
{
    if (p.x() < 0 || p.x() >= viewport()->width() || p.y() + verticalOffset() < 0)
        return QModelIndex();
    const int fila = (p.y() + verticalOffset()) / AltoFila();
    return fila < Filas() ? Indice(fila) : QModelIndex();
}

void ListaUniforme::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    executeDelayedItemsLayout();
    const int alto = AltoFila();
    const int y = index.row() * alto;
    const int visto = viewport()->height();
    QScrollBar *barra = verticalScrollBar();
    int valor = barra->value();
    switch (hint) {
    case PositionAtTop: valor = y; break;
    case PositionAtBottom: valor = y + alto - visto; break;
    case PositionAtCenter: valor = y + alto / 2 - visto / 2; break;
    case EnsureVisible:
        if (y < valor)
            valor = y;
        else if (y + alto > valor + visto)
            valor = y + alto - visto;
        break;
    }
    barra->setValue(valor);
}

void ListaUniforme::doItemsLayout()
{
    // Nothing to place: rows stand at their number times the row height.
    QAbstractItemView::doItemsLayout();
}

void ListaUniforme::updateGeometries()
{
    const int alto = AltoFila();
    const int visto = viewport()->height();
    QScrollBar *barra = verticalScrollBar();
    barra->setSingleStep(alto);
    barra->setPageStep(qMax(alto, visto));
    barra->setRange(0, qMax(0, Filas() * alto - visto));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void ListaUniforme::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    viewport()->scroll(0, dy);
}

void ListaUniforme::paintEvent(QPaintEvent *e)
{
    if (Filas() == 0)
        return;
    QPainter pintor(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const QModelIndex actual = currentIndex();
    const bool conFoco = hasFocus() || viewport()->hasFocus();
    const QItemSelectionModel *seleccion = selectionModel();
    const auto [desde, hasta] = FilasEntre(e->rect().top(), e->rect().bottom());
    for (int fila = desde; fila <= hasta; ++fila) {
        const QModelIndex i = Indice(fila);
        QStyleOptionViewItem opcion = base;
        opcion.rect = visualRect(i);
        if (seleccion && seleccion->isSelected(i))
            opcion.state |= QStyle::State_Selected;
        if (conFoco && i == actual)
            opcion.state |= QStyle::State_HasFocus;
        if (!(model()->flags(i) & Qt::ItemIsEnabled))
            opcion.state &= ~QStyle::State_Enabled;
        itemDelegateForIndex(i)->paint(&pintor, opcion, i);
    }
}

QModelIndex ListaUniforme::moveCursor(CursorAction accion, Qt::KeyboardModifiers)
{
    const int n = Filas();
    if (n == 0)
        return QModelIndex();
    const QModelIndex actual = currentIndex();
    int fila = actual.isValid() ? actual.row() : -1;
    const int porPagina = qMax(1, viewport()->height() / AltoFila());
    switch (accion) {
    case MoveUp:
    case MovePrevious: fila = fila < 0 ? 0 : fila - 1; break;
    case MoveDown:
    case MoveNext: fila = fila + 1; break;
    case MovePageUp: fila -= porPagina; break;
    case MovePageDown: fila += porPagina; break;
    case MoveHome: fila = 0; break;
    case MoveEnd: fila = n - 1; break;
    case MoveLeft:
    case MoveRight: break;
    }
    return Indice(qBound(0, fila, n - 1));
}

int ListaUniforme::horizontalOffset() const { return 0; }

int ListaUniforme::verticalOffset() const { return verticalScrollBar()->value(); }

void ListaUniforme::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags orden)
{
    const auto [desde, hasta] = FilasEntre(rect.normalized().top(), rect.normalized().bottom());
    QItemSelection seleccion;
    if (desde <= hasta && rect.normalized().left() < viewport()->width() && rect.normalized().right() >= 0)
        seleccion.select(Indice(desde), Indice(hasta));
    selectionModel()->select(seleccion, orden);
}

QRegion ListaUniforme::visualRegionForSelection(const QItemSelection &seleccion) const
{
    QRegion region;
    const int alto = AltoFila();
    for (const QItemSelectionRange &r : seleccion)
        if (r.isValid() && r.parent() == rootIndex())
            region += QRect(0, r.top() * alto - verticalOffset(), viewport()->width(), r.height() * alto);
    return region;
}

void ListaUniforme::resizeEvent(QResizeEvent *e)
{
    // The stock list would put off a new layout; the scroll range here is
    // all there is to redo, and the item view's own handler does it.
    QAbstractItemView::resizeEvent(e);
}

void ListaUniforme::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        alto_ = -1;
    QListView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        updateGeometries();
}
