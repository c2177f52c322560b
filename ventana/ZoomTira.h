#pragma once
// The tape's font size: the steps Ctrl++ and Ctrl+- move along, and the
// bounds a stored size is held within.

namespace ZoomTira {

inline constexpr int Minimo = 8;
inline constexpr int Maximo = 32;
inline constexpr int Normal = 10;

// A stored or requested size within the bounds.
int Limitar(int puntos);
// The next larger step (at most Maximo) and the next smaller (at least Minimo).
int Acercar(int puntos);
int Alejar(int puntos);

} // namespace ZoomTira
