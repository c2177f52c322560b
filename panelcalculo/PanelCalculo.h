#pragma once
// The calculator's panels above the keypad: the running count and sum, the
// peseta box with its check box and the accumulated percentage, the decimals
// (selector, "+" and "-", floating, fixed) with the rounding buttons, and the
// memory panel beside them. It paints the calculator's options as the model
// gives them and tells what the user changed; it keeps no option itself.

#include "MaquinaCalculo.h"
#include "PanelMemorias.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class TPanelCalculo : public QWidget {
    Q_OBJECT
public:
    explicit TPanelCalculo(QWidget *parent = nullptr);

    // The selector's end and position, the fixed, percentage and peseta
    // check boxes and the rounding button as v says, telling nothing.
    void Mostrar(const MaquinaCalculo::VistaOpciones &v);
    // The peseta box's text (telling nothing) and the equivalent's label.
    void MostrarPesetas(const QString &caja, const QString &etiqueta);
    // The peseta box open for typing, its text selected so that the first
    // digit replaces it, or closed with the equivalent's label in its place.
    void AbrirPesetas(bool abierta);

    TPanelMemorias *Memorias() const { return memorias_; }
    // The captions beside the count and the sum, and the peseta row: they
    // carry no name of their own.
    QLabel *RotuloSumandos() const { return rotuloSumandos_; }
    QLabel *RotuloSuma() const { return rotuloSuma_; }
    QWidget *FilaPesetas() const { return filaPesetas_; }

signals:
    // The selector moved to n decimals.
    void DecimalesElegidos(int n);
    void MasDecimales();
    void MenosDecimales();
    // FL: floating decimals.
    void FlotantePedida();
    // The fixed decimals' check box changed, by a click or otherwise; then,
    // for a click, FijaPulsada.
    void FijaCambiada(bool fija);
    void FijaPulsada();
    // The same for the accumulated percentage.
    void PorcentajeCambiado(bool acumulado);
    void PorcentajePulsado();
    // A rounding button clicked: 0, 1, 2 for "0", "5" and "9".
    void RedondeoElegido(int boton);
    // The peseta check box clicked: whether the box is to open.
    void PesetasPulsadas(bool abiertas);
    // The user typed into the open peseta box: its text.
    void PesetasTecleadas(const QString &texto);

private:
    QLabel *rotuloSumandos_, *rotuloSuma_;
    QWidget *filaPesetas_;
    QCheckBox *pesetas_, *porcentaje_, *fija_;
    QLineEdit *cajaPesetas_;
    QLabel *etiquetaPesetas_;
    QSlider *decimales_;
    QRadioButton *redondeos_[3];
    TPanelMemorias *memorias_;
};
