// Tape lines on a list widget, with the annotation flag kept on the item.

#include "TiraLista.h"

#include <QListWidget>

namespace Tira {

namespace {
constexpr int RolAnotacion = Qt::UserRole + 1;
}

bool EsAnotacion(const QListWidgetItem *item) { return item && item->data(RolAnotacion).toBool(); }

QListWidgetItem *AnadirAnotacion(QListWidget *tira, const QString &texto)
{
    auto *item = new QListWidgetItem(texto);
    item->setData(RolAnotacion, true);
    tira->addItem(item);
    return item;
}

QStringList LineasDe(const QListWidget *tira)
{
    QStringList l;
    l.reserve(tira->count());
    for (int i = 0; i < tira->count(); ++i)
        l << tira->item(i)->text();
    return l;
}

std::vector<bool> AnotacionesDe(const QListWidget *tira)
{
    std::vector<bool> a(size_t(tira->count()), false);
    for (int i = 0; i < tira->count(); ++i)
        a[size_t(i)] = EsAnotacion(tira->item(i));
    return a;
}

void PonerLineas(QListWidget *tira, const QStringList &lineas, const QList<int> &anotaciones)
{
    tira->clear();
    tira->addItems(lineas);
    for (int i : anotaciones)
        if (QListWidgetItem *item = tira->item(i))
            item->setData(RolAnotacion, true);
}

void MostrarUltimas(QListWidget *tira)
{
    const int n = tira->count();
    if (n > 0)
        tira->scrollTo(tira->model()->index(qMax(0, n - 5), 0), QAbstractItemView::PositionAtTop);
}

} // namespace Tira
