#include "Fuentes.h"

#include <fontconfig/fontconfig.h>

// Fontconfig keeps the loaded configuration for the whole process and sets
// it once, whichever thread asks first; Qt's own call then finds it ready.
PreparacionFuentes::PreparacionFuentes() : hilo_([] { FcInit(); }) {}

void PreparacionFuentes::Esperar()
{
    if (hilo_.joinable())
        hilo_.join();
}
