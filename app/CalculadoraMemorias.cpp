// The memory panel: its presses go to the registers' model, and the panel
// shows what the model says. Nothing here writes a tape.

#include "Calculadora.h"

void TFormCalculadora::ConectarMemorias()
{
    connect(PanelMemorias, &TPanelMemorias::Elegida, this, &TFormCalculadora::SeleccionarMemoria);
    connect(PanelMemorias, &TPanelMemorias::EtiquetaPulsada, this, &TFormCalculadora::LMClick);
    connect(PanelMemorias, &TPanelMemorias::Pulsada, this, &TFormCalculadora::MemoriaPulsada);
}

void TFormCalculadora::MemoriaPulsada(Tecla tecla)
{
    static const std::pair<Tecla, void (TFormCalculadora::*)()> manejadores[] = {
        {Tecla::GuardarMemoria, &TFormCalculadora::BGMClick},
        {Tecla::RecuperarMemoria, &TFormCalculadora::RMClick},
        {Tecla::SumarMemoria, &TFormCalculadora::SMClick},
        {Tecla::RestarMemoria, &TFormCalculadora::MMClick},
        {Tecla::BorrarMemoria, &TFormCalculadora::CMClick},
        {Tecla::BorrarMemorias, &TFormCalculadora::CTMClick},
        {Tecla::SiguienteMemoria, &TFormCalculadora::BMASMEMClick},
        {Tecla::AnteriorMemoria, &TFormCalculadora::BMENOSMEMClick},
    };
    for (const auto &[t, manejador] : manejadores)
        if (t == tecla)
            (this->*manejador)();
}

void TFormCalculadora::MostrarMemorias() { PanelMemorias->Mostrar(Maq.Memoria.Panel()); }

void TFormCalculadora::MemoriaRefrescada()
{
    MostrarMemorias();
    E->setFocus();
}

void TFormCalculadora::SeleccionarMemoria(int registro)
{
    if (Maq.Memoria.Seleccionar(registro, ModoActual()))
        MemoriaRefrescada();
}

void TFormCalculadora::TMemoriasChange()
{
    Maq.Memoria.Refrescar(ModoActual());
    MemoriaRefrescada();
}

void TFormCalculadora::BGMClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::GuardarMemoria);
    MemoriaRefrescada();
}

void TFormCalculadora::RMClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::RecuperarMemoria);
}

void TFormCalculadora::SMClick()
{
    Maq.Pulsar(Tecla::SumarMemoria);
    MostrarMemorias();
}

void TFormCalculadora::MMClick()
{
    Maq.Pulsar(Tecla::RestarMemoria);
    MostrarMemorias();
}

void TFormCalculadora::CMClick()
{
    Maq.Pulsar(Tecla::BorrarMemoria);
    MemoriaRefrescada();
}

void TFormCalculadora::CTMClick()
{
    Maq.Pulsar(Tecla::BorrarMemorias);
    MemoriaRefrescada();
}

void TFormCalculadora::BMASMEMClick()
{
    if (Maq.Pulsar(Tecla::SiguienteMemoria))
        MemoriaRefrescada();
}

void TFormCalculadora::BMENOSMEMClick()
{
    if (Maq.Pulsar(Tecla::AnteriorMemoria))
        MemoriaRefrescada();
}

void TFormCalculadora::LMClick(int i)
{
    if (Maq.Memoria.SeleccionarEtiqueta(i, ModoActual()))
        MemoriaRefrescada();
}
