#pragma once
// One paper tape's lines as a list model: the display role is a line's text
// and RolAnotacion whether the user typed it as a note, which no reader of
// the tape takes for an amount. Views show it; only AlmacenTiras changes it,
// so that every change reaches the journal first.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace Tira {

inline constexpr int RolAnotacion = Qt::UserRole + 1;

class ModeloTira final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &padre = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

    int Cuenta() const { return int(textos_.size()); }
    // fila within 0..Cuenta()-1.
    const QString &Texto(int fila) const { return textos_[fila]; }
    bool EsAnotacion(int fila) const { return anotaciones_[size_t(fila)]; }
    // Every line, first to last; sharing the store's own, so taking them costs nothing.
    const QStringList &Lineas() const { return textos_; }
    // Per line, whether it is an annotation.
    const std::vector<bool> &Anotaciones() const { return anotaciones_; }
    // The rows that are annotations, in order.
    QList<int> IndicesAnotaciones() const;

private:
    friend class AlmacenTiras;

    QStringList textos_;
    std::vector<bool> anotaciones_;
};

} // namespace Tira
