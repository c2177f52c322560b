// Which adding-machine states go to the tapes' journal and when, and which
// recovered tapes get their sums back: decisions without widget or journal.

#pragma once

#include "EdicionTira.h"

#include <QList>
#include <QString>

#include <array>

class Maquina;

namespace EstadosDiario {

constexpr int NumeroTiras = 3;

// What a recovered tape brings back: the state its journal holds for it
// (empty when none) and whether any lines came back with it.
struct TiraRecuperada {
    QString estado;
    bool conLineas = false;
};

struct Reposicion {
    bool repuesto = false;                  // some machine took its state: show it
    QList<Tira::TipoTira> sinEstado;        // tapes with lines whose sums are lost
};

// Gives each mode's machine the state of its recovered tape; a tape with
// lines whose state is missing or refused is reported as without sums.
Reposicion Reponer(Maquina &maquina, const std::array<TiraRecuperada, NumeroTiras> &tiras);

enum class Cuando {
    Todos,       // every state that changed, now
    TrasOperar,  // between two operations: those of tapes whose lines changed now, the others soon
    Pendientes,  // those of tapes whose lines did not change: a tape with new lines waits for its operation's end
};

// One tape as the journal last saw it against the machine now.
struct TiraAnotada {
    bool alDia = true;  // the journal's state was written after its last line
    bool igual = true;  // the machine's state is the one the journal holds
};

struct Anotacion {
    QList<int> escribir;  // tapes whose state is written now
    bool pronto = false;  // the others are written within a second
};

// Which states to write at `cuando`.
Anotacion QueAnotar(Cuando cuando, const std::array<TiraAnotada, NumeroTiras> &tiras);

} // namespace EstadosDiario
