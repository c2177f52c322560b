#pragma once
// Whole runs of the program over a folder that stands for the user's own.

#include "Banco.h"
#include "DatosPrueba.h"

// One run of the program over a folder that stands for the user's own.
struct Sesion {
    InterfazFalsa ui;
    TMD md;
    std::unique_ptr<TFormCalculadora> w;

    explicit Sesion(const QTemporaryDir &carpeta) : md(Banco::UbicacionesEn(carpeta))
    {
        md.DataModuleCreate(ui);
        w.reset(TFormCalculadora::Crear(md, ui));
        w->show();
    }
    // Closes the window as the user does and ends the program.
    bool Salir()
    {
        if (!w->close())
            return false;
        md.DataModuleDestroy();
        return true;
    }
};

