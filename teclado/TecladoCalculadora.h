#pragma once
// The calculator's keypad: the digits, the operations and the clearing keys
// on a grid, built from one table (object name, caption, hint, the key it
// presses, row, column, screen-reader name per mode). A click says which key
// was pressed; the keypad knows nothing of what the key does.

#include "Maquina.h"
#include "Modo.h"
#include "Teclas.h"

#include <QFont>
#include <QList>
#include <QWidget>

#include <utility>

class QButtonGroup;
class QToolButton;

class TTeclado : public QWidget {
    Q_OBJECT
public:
    explicit TTeclado(QWidget *parent = nullptr);

    // The button with this object name ("BMAS", "B7", "Bkk"); null if none.
    QToolButton *Boton(const QString &nombre) const;
    // The button that presses p; null for a key the keypad does not show.
    QToolButton *Boton(const Pulsacion &p) const;
    // The buttons latch one at a time: the one pressed last shows down until
    // Soltar, which lets the hidden "Bkk" take the latch.
    QButtonGroup *Grupo() const { return grupo_; }
    // A key of the window's outside the grid (the memory's store and recall)
    // that presses p: it joins the latch and takes the keys' font; its
    // clicks stay the window's.
    void Unir(QToolButton *b, const Pulsacion &p);
    // Shows p's button down, as a click would; false when p has none.
    bool Marcar(const Pulsacion &p);
    void Soltar();
    // The screen-reader names and descriptions of the keys whose meaning
    // follows the mode, for modo.
    void NombrarSegunModo(Modo modo);
    // The shared keys as a mode's table says: which work, and the captions
    // of the multiplication and percentage keys; what it leaves unset stays.
    void Mostrar(const Maquina::TablaTeclas &t);

signals:
    // A button was clicked (or pressed through a screen reader).
    void Pulsada(const Pulsacion &p);

private:
    QButtonGroup *grupo_;
    QToolButton *ninguna_; // Bkk
    QFont fuente_;         // the keys' own: bold and two points larger
    QList<std::pair<QToolButton *, Pulsacion>> teclas_;
};
