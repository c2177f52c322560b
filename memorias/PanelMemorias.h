#pragma once
// The memory panel: the register selector, the selected register's value, the
// marks of the five registers in range and the keys that store, recall, add,
// subtract and clear. It paints what the registers' model says and tells
// what the user asked for; it changes no register itself.

#include "RegistrosMemoria.h"
#include "Teclas.h"

#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;
class EtiquetaPulsable;

class TPanelMemorias : public QWidget {
    Q_OBJECT
public:
    explicit TPanelMemorias(QWidget *parent = nullptr);

    // The selector's range and position (without a signal), the value, the
    // buttons that apply and the marks, as v says.
    void Mostrar(const RegistrosMemoria::Vista &v);
    // The store (G) and recall (R) keys, which latch with the keypad's.
    QToolButton *Guardar() const { return guardar_; }
    QToolButton *Recuperar() const { return recuperar_; }

signals:
    // The user moved the selector to registro.
    void Elegida(int registro);
    // The user clicked LM1..LM5: i = 0..4.
    void EtiquetaPulsada(int i);
    // The user clicked a key of the panel: the memory key it presses.
    void Pulsada(Tecla tecla);

private:
    QSlider *selector_;
    QLabel *valor_;
    QToolButton *guardar_, *recuperar_, *sumar_, *restar_, *borrar_;
    EtiquetaPulsable *etiquetas_[5];
};
