// The construction of the date mode's panels over what the window does for them.

#include "Calculadora.h"
#include "MDatos.h"

TPanelesFechas *TFormCalculadora::CrearPanelesFechas()
{
    TPanelesFechas::Ventana ventana;
    ventana.foco = [this] { E->setFocus(); };
    ventana.teclas = [this](bool activas) { KeyPreview = activas; };
    ventana.calendario = [this] { PanelConfiguracion->BotCalendar2Click(); };
    ventana.plazos = [this] { AbrirPlazos(); };
    PanelesFechas = new TPanelesFechas(std::move(ventana), Maq.Fechas, md_.Campos, this);
    PanelesFechas->Crear();
    return PanelesFechas;
}
