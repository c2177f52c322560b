#pragma once
// How large the main window is and where it goes. The minimum is what the
// mode shown needs, and the size the one the user chose (the design size
// until he does): a mode that needs more room grows the window while it is
// shown and gives the room back when the user leaves it. The two page modes
// stretch to the window and ask only for their minimum, so that the wide
// "Varios" page does not widen the calculator. The place and the size the
// user chose are kept in the settings; a maximised window keeps the place it
// had before.
//
// It watches the window's own resizes, moves and state changes: sizes the
// window asks of itself are not the user's.

#include "TamanoElegido.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QGridLayout;
class QLayout;
class QWidget;
struct Configuracion;

class AjusteVentana : public QObject {
public:
    // What the window lends it.
    struct Ventana {
        QWidget *widget = nullptr;
        // Whether the mode shown has a tape (the page modes have none).
        std::function<bool()> conTira;
        // Whether the mode shown is the calculator, whose size is the design size.
        std::function<bool()> calculadora;
        // Whether the window has been shown whole.
        std::function<bool()> mostrada;
    };

    AjusteVentana(Ventana ventana, const Configuracion &ajustes);

    // Starts watching the window, whose controls are built: the grid of the
    // keys' column (column 0) and the tape's, and that column. The column
    // keeps the widest width a mode has asked of it, so that the tape does
    // not change width from mode to mode.
    void Vigilar(QGridLayout *cuerpo, QLayout *columnaTeclas);
    // The minimum for the mode shown, and the size the user chose grown to it.
    void Ajustar();
    // Where the saved geometry puts a window that needs at least minimo, on
    // the screens there are now.
    QRect Guardada(QSize minimo) const;
    // The saved position (and maximised state) applied to the window.
    void Restaurar();
    // The sizes the user chose start again from the settings; over a window
    // already on the screen (the defaults restored) it also goes back to the
    // saved place, no longer maximised.
    void Leer();
    // The place, the size the user chose and whether it is maximised.
    void Guardar(Configuracion &c) const;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    // Moves the frame of a window just brought back from maximised to donde.
    void MoverTrasMaximizada(QPoint donde);

    Ventana v_;
    const Configuracion &ajustes_;
    QGridLayout *cuerpo_ = nullptr;
    QLayout *columnaTeclas_ = nullptr;
    int anchoTeclas_ = 0;
    // What the mode shown needs.
    QSize minimo_;
    // The size the user chose, and the sizes asked of the window.
    TamanoElegido tamano_;
    // Set while the window sizes itself: its own resizes are not the user's.
    bool ajustando_ = false;
    // Where the window's frame was when it was last neither maximised nor
    // full screen: what a maximised window saves.
    QPoint posNormal_;
    // The window went on the screen maximised: the window manager does not
    // know where it was before, and the window goes there itself when it is
    // restored.
    bool normalPorPoner_ = false;
};
