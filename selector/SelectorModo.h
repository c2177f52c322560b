#pragma once
// The mode selector: the five modes' labels, each on a small framed panel,
// and the slider under them (TTipo) that holds the mode chosen. A click on a
// label or on its frame moves the slider; whoever listens to the slider
// changes the mode. The labels keep the names scripts and screen readers
// know them by (LModo0..LModo4 on Panel1..Panel5).

#include "Modo.h"

#include <QWidget>

class EtiquetaPulsable;
class QSlider;

class TSelectorModo : public QWidget {
    Q_OBJECT
public:
    explicit TSelectorModo(QWidget *parent = nullptr);

    // Its labels, frames and slider.
    void Crear();
    QSlider *Deslizador() const { return deslizador_; }
    // The mode shown stands out among the labels.
    void Colorear(Modo modo);

private:
    EtiquetaPulsable *etiquetas_[5] = {};
    QSlider *deslizador_ = nullptr;
};
