#pragma once
// What a mode of the adding machine asks its window to show. The window
// paints its controls; tests record the calls.

#include "EdicionTira.h"

#include <QString>
#include <QStringList>

class SalidaMaquina {
public:
    virtual ~SalidaMaquina() = default;
    // Appends lines to the tape; the result label then shows resultado.
    virtual void Lineas(Tira::TipoTira tira, const QStringList &lineas, const QString &resultado) = 0;
    // Empties the tape, before the lines that start it afresh.
    virtual void VaciarTira(Tira::TipoTira tira) = 0;
    // The display shows texto.
    virtual void Pantalla(const QString &texto) = 0;
    // The small echo of what is typed, under the display, shows texto.
    virtual void Tecleado(const QString &texto) = 0;
    // The summand counter shows n.
    virtual void Sumandos(int n) = 0;
    // The result label shows texto, with no tape line.
    virtual void Resultado(const QString &texto) = 0;
    // A warning the user acknowledges before going on.
    virtual void Aviso(const QString &mensaje) = 0;
    // What the last count owes the user about its holiday calendar, shown
    // beside the result until the next count; empty: nothing. Only the date
    // mode counts over a calendar.
    virtual void NotaCalendario(const QString &) {}
};
