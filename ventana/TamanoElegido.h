#pragma once
// The window's size from mode to mode. The size the user gave the window by
// hand holds in every mode (until he chooses, the design size does); a mode
// that needs more room grows the window while it is shown, and that growth
// is never taken for the user's choice, so coming back to a mode gives back
// the size the user had in it.

#include <QList>
#include <QSize>

// The calculator's size with the usual fonts, until its controls say what
// they need.
inline constexpr QSize TamanoDiseno(563, 373);

class TamanoElegido {
public:
    // elegido: the size chosen before (a saved size); a side of 0 was never
    // chosen and is the design size's.
    explicit TamanoElegido(QSize elegido = QSize(0, 0), QSize diseno = TamanoDiseno);

    // The design size: what the calculator needs with the fonts there are.
    void PonerDiseno(QSize diseno) { diseno_ = diseno; }
    QSize Diseno() const { return diseno_; }

    // The size for a mode that needs at least necesita: the chosen size (or
    // the design size) grown to necesita.
    QSize Tamano(QSize necesita) const;
    // That size, noted as asked of the window, so that the window's report
    // of it is not taken for the user's.
    QSize Mostrar(QSize necesita);
    // The window reports that its size is now tamano, while the mode shown
    // needs necesita; espontaneo: the report comes from the window system (a
    // window manager answers the sizes asked for in order, and late). True
    // when the user made it by hand: then the sides he changed are chosen.
    bool Cambiado(QSize tamano, QSize necesita, bool espontaneo);
    // What the user chose; a side of 0 was never chosen.
    QSize Elegido() const { return elegido_; }

private:
    QSize elegido_;
    QSize diseno_;
    // Sizes asked of the window whose report has not come back yet, oldest first.
    QList<QSize> pedidos_;
};
