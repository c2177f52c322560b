#pragma once
// Secondary windows (exchange, loans, calendar editor, about) are created on
// demand, placed beside the main window, run modally and freed on closing.

#include "Interfaz.h"

#include <QDialog>
#include <utility>

class QWidget;

// Moves ventana 96 pixels right of and 60 pixels below principal's top-left corner.
void ColocarSecundaria(QWidget &ventana, const QWidget &principal);

// Builds a Ventana from args, places it beside principal, runs it modally
// through ui and destroys it; the window's result code.
template <class Ventana, class... Args>
int AbrirSecundaria(const QWidget &principal, Interfaz &ui, Args &&...args)
{
    Ventana ventana(std::forward<Args>(args)...);
    ColocarSecundaria(ventana, principal);
    return ui.Modal(ventana);
}
