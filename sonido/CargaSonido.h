#pragma once
// The player lives in a library of its own, loaded the first time a tune is
// played: the audio stack it pulls in costs the program's start otherwise,
// and most sessions never play a tune.

#include "Sonido.h"

#include <QStringList>

#include <memory>

namespace CargaSonido {

// The library's file name.
inline constexpr char Archivo[] = "libtallyra-sonido.so";
// The function it exports: creates a player, owned by the caller.
inline constexpr char Fabrica[] = "tallyra_sonido_crear";

// Beside the program (a build tree), then ../lib/tallyra (an installed tree).
QStringList Carpetas();

// The first player the folders give; null when none holds a loadable library.
std::unique_ptr<Sonido> Cargar(const QStringList &carpetas = Carpetas());

} // namespace CargaSonido
