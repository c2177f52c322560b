// Finding the player's library among the program's optional pieces.

#include "CargaSonido.h"

#include "Modulos.h"

namespace CargaSonido {

QStringList Carpetas() { return Modulos::Carpetas(); }

std::unique_ptr<Sonido> Cargar(const QStringList &carpetas)
{
    using Crear = Sonido *(*)();
    // The player's thread may outlive a stuck audio back end: the library stays loaded.
    if (auto crear = reinterpret_cast<Crear>(Modulos::Resolver(carpetas, Archivo, Fabrica)))
        return std::unique_ptr<Sonido>(crear());
    return nullptr;
}

} // namespace CargaSonido
