#pragma once
// The five modes of the adding machine, in the order of the mode selector.
// Their numbers are what the settings keep as the starting mode and what the
// journal writes, so the order never changes.

#include "EdicionTira.h"

#include <optional>

enum class Modo { Calculadora = 0, Fechas = 1, Tiempo = 2, Varios = 3, Configuracion = 4 };

// The mode's number in the settings, the journal and the mode selector.
constexpr int Numero(Modo modo) { return static_cast<int>(modo); }

// The mode with number n; a number out of range gives the nearest mode, as
// a settings file edited by hand may hold one.
constexpr Modo ModoDeNumero(int n)
{
    return static_cast<Modo>(n < 0 ? 0 : n > Numero(Modo::Configuracion) ? Numero(Modo::Configuracion) : n);
}

// The tape the mode writes on; the numbers-only and configuration pages have none.
constexpr std::optional<Tira::TipoTira> TiraDelModo(Modo modo)
{
    switch (modo) {
    case Modo::Calculadora: return Tira::TipoTira::Calculadora;
    case Modo::Fechas: return Tira::TipoTira::Fechas;
    case Modo::Tiempo: return Tira::TipoTira::Tiempo;
    case Modo::Varios:
    case Modo::Configuracion: break;
    }
    return std::nullopt;
}

// The mode that writes on the tape.
constexpr Modo ModoDeTira(Tira::TipoTira tira) { return static_cast<Modo>(static_cast<int>(tira)); }

// The memory register F6..F10 (i = 0..4) selects: the mode's block of five,
// 1..5 in the calculator and 6..10 in dates. The other modes name registers
// past the ten, which the selection clamps to the block on show.
constexpr int RegistroDeTeclaF(Modo modo, int i) { return 5 * Numero(modo) + i + 1; }
