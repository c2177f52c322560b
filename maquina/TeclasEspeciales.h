#pragma once
// What the keys that type no character mean, and where a typed character
// goes once its presses are done, as one table over the mode, the key, its
// modifiers and the field that has the focus. The window only asks it and
// does what it answers; the characters' own presses are Teclas.h's.

#include "Modo.h"

#include <QChar>
#include <QList>
#include <QString>
#include <Qt>

namespace Teclado {

// The field that holds the keyboard focus, as far as the keys care.
enum class Foco {
    Teclado,     // the hidden entry, the window itself, or another window
    Pesetas,     // the peseta box of the calculator
    HoraAlarma,  // the alarm's starting time on the configuration page
    CampoVarios, // an amount field of the "Varios" page that Delete empties
    Otro,        // any other field: it takes the characters as typed
};

enum class Accion {
    Cerrar,            // the window closes
    VaciarPesetas,     // the peseta box is emptied, nothing else
    VaciarCampo,       // the focused field of the "Varios" page is emptied
    BorrarUltimo,      // "CE", shown pressed
    ElegirMemoria,     // the memory register in AccionTecla::registro
    ModoSiguiente,
    ModoAnterior,
    MemoriaSiguiente,
    MemoriaAnterior,
    MasDecimales,
    MenosDecimales,
    DobleCero,         // "00" appended to the entry
};

struct AccionTecla {
    Accion accion;
    int registro = 0; // ElegirMemoria's register
    bool operator==(const AccionTecla &) const = default;
};

// What key (a Qt::Key) does on its way down, in order; none for a key that
// only types. Shift, Control and Alt count only alone, the keypad aside.
QList<AccionTecla> AlBajar(Modo modo, int key, Qt::KeyboardModifiers mods, Foco foco);

// Whether a key goes untouched to the toolkit: Tab and Shift+Tab move the focus.
bool DelSistema(int key);

// What a key that brings the text texto does before the focused field may
// take its character.
enum class Caracter {
    Ninguno,       // the key types nothing: no text, Alt held, or the Delete character
    Traducir,      // the presses Traducir gives for its first character in the mode
    VaciarPesetas, // the peseta box and its euros emptied; the entry gives way to a new one
};
Caracter QueHaceCaracter(Modo modo, const QString &texto, Qt::KeyboardModifiers mods, Foco foco);

// Who takes the character c once its presses are done, by the field that has
// the focus then.
enum class Receptor {
    Nadie,         // the key ends in the window
    Pesetas,       // the box, as an amount: digits and one comma, "." standing for it
    HoraAlarma,    // the alarm time, "." standing for ":"
    Campo,         // the focused field, as typed
};
Receptor QuienRecibe(QChar c, Foco foco);

} // namespace Teclado
