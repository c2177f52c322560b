// The schedule grid's model: texts, alignments and headers.

#include "ModeloCuadro.h"

void ModeloCuadro::Fijar(QStringList cabeceras, std::vector<QStringList> filas)
{
    // Resetting the model makes attached views drop every cached row and header before the new
    // ones arrive.
    beginResetModel();
    cabeceras_ = std::move(cabeceras);
    filas_ = std::move(filas);
    endResetModel();
}

int ModeloCuadro::rowCount(const QModelIndex &padre) const
{
    // The model is a flat table, so any valid parent has no children.
    return padre.isValid() ? 0 : int(filas_.size());
}

int ModeloCuadro::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : 7;
}

QVariant ModeloCuadro::data(const QModelIndex &indice, int rol) const
{
    // Out-of-range rows yield an empty variant; a row with fewer than seven texts shows empty
    // cells through value().
    if (!indice.isValid() || size_t(indice.row()) >= filas_.size())
        return {};
    if (rol == Qt::DisplayRole)
        return filas_[size_t(indice.row())].value(indice.column());
    if (rol == Qt::TextAlignmentRole)
        return int(indice.column() == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant ModeloCuadro::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // Rows have no header texts; the grid hides its vertical header anyway.
    if (orientacion != Qt::Horizontal)
        return {};
    if (rol == Qt::DisplayRole)
        return cabeceras_.value(seccion);
    if (rol == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
