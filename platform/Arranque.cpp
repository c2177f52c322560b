#include "Arranque.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

PreparacionArranque::PreparacionArranque()
    : hilo_([] {
          // Fontconfig keeps the loaded configuration for the whole process and
          // sets it once, whichever thread asks first.
          FcInit();
          // Never closed: the calendar keeps it loaded for the whole session.
          dlopen(TALLYRA_CONTROLADOR_SQLITE, RTLD_NOW);
      })
{
}

void PreparacionArranque::Esperar()
{
    if (hilo_.joinable())
        hilo_.join();
}
