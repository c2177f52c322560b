#include "ModeloTira.h"

namespace Tira {

int ModeloTira::rowCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : Cuenta(); }

QVariant ModeloTira::data(const QModelIndex &indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= Cuenta())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return textos_[indice.row()];
    case RolAnotacion:
        return bool(anotaciones_[size_t(indice.row())]);
    default:
        return {};
    }
}

Qt::ItemFlags ModeloTira::flags(const QModelIndex &indice) const
{
    // Selectable for a click to carry a value, never editable in place: an
    // edit goes through the dialog that recomputes the block.
    return indice.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QList<int> ModeloTira::IndicesAnotaciones() const
{
    QList<int> filas;
    for (size_t i = 0; i < anotaciones_.size(); ++i)
        if (anotaciones_[i])
            filas << int(i);
    return filas;
}

} // namespace Tira
