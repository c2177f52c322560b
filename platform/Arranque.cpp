#include "Arranque.h"

#include <fontconfig/fontconfig.h>

// Fontconfig keeps the loaded configuration for the whole process and sets
// it once, whichever thread asks first; Qt's own call then finds it ready.
PreparacionArranque::PreparacionArranque() : hilo_([] { FcInit(); }) {}

void PreparacionArranque::Esperar()
{
    if (hilo_.joinable())
        hilo_.join();
}
