#pragma once
// The schedule grid's rows as a table model: seven texts a row, formatted
// once when the rows arrive, so a 600-row schedule costs no widget items.

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class ModeloCuadro : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row; each row holds the seven column texts.
    void Fijar(QStringList cabeceras, std::vector<QStringList> filas);
    // The texts of row fila (0-based), as the grid shows them.
    const QStringList &Fila(int fila) const { return filas_[size_t(fila)]; }

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

private:
    QStringList cabeceras_;
    std::vector<QStringList> filas_;
};
