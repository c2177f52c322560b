#pragma once
// The tools under the tape: clearing, printing, copying and pasting, files,
// the formula, the number copies, about, help and "always on top", built
// from one table (object name, caption, hint, icon) on a grid of six
// columns. The buttons a mode or a setting hides leave no holes: the shown
// ones stand one after another in the table's order. Clicks are the
// window's, which connects the buttons it finds by name.

#include <QList>
#include <QWidget>

class QToolButton;

class TBarraHerramientas : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columnas = 6;

    explicit TBarraHerramientas(QWidget *parent = nullptr);

    // The button with this object name ("BotImprimir"); null if none.
    QToolButton *Boton(const QString &nombre) const;
    // The buttons in the table's order.
    const QList<QToolButton *> &Botones() const { return botones_; }

private:
    QList<QToolButton *> botones_;
};
