#include "ZoomTira.h"

#include <algorithm>
#include <iterator>

namespace ZoomTira {

namespace {
// Point by point where a step still shows, larger steps where one point
// would hardly be seen.
constexpr int Pasos[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32};
} // namespace

int Limitar(int puntos) { return std::clamp(puntos, Minimo, Maximo); }

int Acercar(int puntos)
{
    const int *p = std::upper_bound(std::begin(Pasos), std::end(Pasos), Limitar(puntos));
    return p == std::end(Pasos) ? Maximo : *p;
}

int Alejar(int puntos)
{
    const int actual = Limitar(puntos);
    const int *p = std::lower_bound(std::begin(Pasos), std::end(Pasos), actual);
    return p == std::begin(Pasos) ? Minimo : *(p - 1);
}

} // namespace ZoomTira
