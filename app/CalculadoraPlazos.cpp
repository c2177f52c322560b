// The legal deadline window from the main window: the calendar in use and
// the official names of its days handed over, and its summary written on the
// date tape as notes, so that it is journaled, saved and printed with the
// tape and never read back as an amount.

#include "Calculadora.h"
#include "CargaOficiales.h"
#include "FormPlazos.h"
#include "FuenteCalendario.h"
#include "Interfaz.h"
#include "MDatos.h"
#include "Secundaria.h"
#include "TiraLista.h"

#include <QListView>

void TFormCalculadora::AbrirPlazos()
{
    EntornoPlazos entorno;
    // The official data only names the days; without it they count all the same.
    entorno.datos = std::make_shared<const Oficiales::Datos>(Oficiales::CargarEnUso().datos);
    if (md_.CalendarioAbierto && md_.BD.Conectado()) {
        const bool abierta = md_.BD.Abierta();
        try {
            if (!abierta)
                md_.BD.Abrir();
            entorno.calendario = std::make_shared<const Plazos::FuenteCalendario>(
                Plazos::FuenteCalendario::DeBase(md_.BD, entorno.datos.get()));
        } catch (const ErrorCalendario &e) {
            // The window still opens, and says it counts without holidays.
            SuperioresBajados guarda(ui_);
            ui_.Error(e.Mensaje());
        }
        if (!abierta && md_.BD.Abierta())
            md_.BD.Cerrar();
        entorno.carpeta = md_.BD.Directorio();
    }
    entorno.aLaTira = [this](const QStringList &lineas) { AnotarPlazo(lineas); };
    AbrirSecundaria<TFormPlazos>(*this, ui_, ui_, std::move(entorno));
    ReponerFoco();
}

void TFormCalculadora::AnotarPlazo(const QStringList &lineas)
{
    for (const QString &l : lineas)
        Tiras.Anotar(Tira::TipoTira::Fechas, l);
    Tira::MostrarUltimas(Papel1);
    MostrarCuenta(Tira::TipoTira::Fechas);
}
