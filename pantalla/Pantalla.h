#pragma once
// The display: a sunken panel (Panel11) holding the calculator's readout
// (TextoPantalla), the date mode's (TextoPantalla1, which a click gives back
// to the keys), the time mode's (TextoPantalla2) and the date picker
// (Fecha). Each mode shows its own readout; the window decides which.

class EtiquetaPulsable;
class QDateEdit;
class QFrame;
class QLabel;
class QWidget;

namespace Pantalla {

struct Piezas {
    QFrame *panel = nullptr;
    QLabel *calculo = nullptr;
    EtiquetaPulsable *fechas = nullptr;
    QLabel *tiempo = nullptr;
    QDateEdit *fecha = nullptr;
};

// The display built on padre, in padre's font made large.
Piezas Crear(QWidget *padre);

} // namespace Pantalla
