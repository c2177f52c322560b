#pragma once
// A list view whose rows all have one height, as a paper tape's lines do.
// The stock list view lays every row out again each time one is added, so a
// key that adds a line to a 100 000-line tape took three times as long as on
// an empty one; here a row's place is its number times the row height, and
// only the rows in sight are ever looked at. Everything else (the model, the
// selection, clicks, keys, signals) stays the list view's.

#include <QListView>

class ListaUniforme : public QListView
{
    Q_OBJECT

public:
    explicit ListaUniforme(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &p) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    // The height of every row, in pixels.
    int AltoFila() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags orden) override;
    QRegion visualRegionForSelection(const QItemSelection &seleccion) const override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    int Filas() const;
    QModelIndex Indice(int fila) const;
    // The rows in sight from first to last, clamped to the tape.
    std::pair<int, int> FilasEntre(int arriba, int abajo) const;

    mutable int alto_ = -1;
};
