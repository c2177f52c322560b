/*
 * Scrolls a tape view so the row five before its end is the topmost visible one.
 */
#include "TiraLista.h"

#include <QAbstractItemView>

namespace Tira {

void MostrarUltimas(QAbstractItemView *tira)
{
    const int n = tira->model() ? tira->model()->rowCount() : 0;
    if (n > 0)
        tira->scrollTo(tira->model()->index(qMax(0, n - 5), 0), QAbstractItemView::PositionAtTop);
}

} // namespace Tira
