#pragma once
// What the keys whose caption and meaning change with the mode are called in
// each mode, so that a screen reader announces what the key does there: "*"
// in date mode is the date key, not "Por".

#include "Modo.h"

#include <QString>

struct NombreTecla {
    QString nombre;
    QString descripcion; // what it does and its keys; empty when it does nothing there
    bool operator==(const NombreTecla &) const = default;
};

// The name and description of the keypad key called boton (its object name)
// in mode modo; both empty for a key whose name never changes. The two page modes cover the keypad and keep the
// calculator's names (the caption's, for ":" in configuration).
NombreTecla NombreDeTecla(const QString &boton, Modo modo);
