#pragma once
// What a character typed means in each mode of the adding machine: the key
// of the keypad it presses, or the stopwatch, alarm or countdown control it
// works in the time mode. A pure table, so that the window, the command line
// and the tests read keys the same way.

#include "Modo.h"

#include <QChar>
#include <QList>

enum class Tecla {
    Digito,        // with its character
    Coma,
    Mas,
    Menos,
    Por,           // "x" in the calculator, the date key, the time difference
    Dividir,       // "/" in the calculator, the date separator
    Igual,
    Porcentaje,    // "%" in the calculator, ":" in the time mode
    Total,
    Subtotal,
    Cuenta,
    Signo,
    BorrarTodo,
    BorrarUltimo,
    BorrarUno,
    DobleCero,
    // An operation asked for a new entry: what comes next starts it afresh.
    EmpezarEntrada,
    // Memory panel.
    GuardarMemoria,
    RecuperarMemoria,
    SumarMemoria,
    RestarMemoria,
    BorrarMemoria,
    BorrarMemorias,
    SiguienteMemoria,
    AnteriorMemoria,
    // Timers of the time mode, which the window keeps.
    Cronometro,
    Vuelta,
    Marca,
    Parar,
    Alarma,
    ActivarAlarma,
    DesactivarAlarma,
    CuentaAtras,
    ActivarCuentaAtras,
    DesactivarCuentaAtras,
    // The legal deadline window of the date mode, which the window opens.
    Plazos,
};

struct Pulsacion {
    Tecla tecla;
    QChar caracter; // the digit of Tecla::Digito
    bool operator==(const Pulsacion &) const = default;
};

namespace Teclado {

// What the character's meaning depends on besides the mode: what Enter
// closes, and which timer controls can be worked now.
struct Contexto {
    // Enter in the calculator: "=" after a chain operation, the total after a
    // sum, nothing at all before the first operation.
    enum class Intro { Nada, Igual, Total } introCalculadora = Intro::Nada;
    bool introEsFecha = false;   // Enter is the date key, or else the total
    bool introEsTotal = false;   // Enter closes the time total, or else is the difference key
    bool vuelta = false, marca = false, parar = false;          // the stopwatch's buttons enabled
    bool alarmaActivable = false, alarmaDesactivable = false;   // which alarm switch shows
    bool cuentaActivable = false, cuentaDesactivable = false;   // which countdown switch shows
};

// The presses, in order, that character c makes in the mode; none for a
// character the mode ignores. Enter is '\r', Escape 27 and Backspace 8.
QList<Pulsacion> Traducir(Modo modo, QChar c, const Contexto &contexto);

} // namespace Teclado
