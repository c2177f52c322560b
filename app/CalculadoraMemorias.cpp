// The memory panel: its presses go to the registers' model, and the panel
// shows what the model says. Nothing here writes a tape.

#include "Calculadora.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"

using namespace Controles;

void TFormCalculadora::ConectarMemorias()
{
    connect(TMemorias, &QSlider::valueChanged, this, &TFormCalculadora::SeleccionarMemoria);
    const std::pair<QToolButton *, void (TFormCalculadora::*)()> botones[] = {
        {BGM, &TFormCalculadora::BGMClick},          {RM, &TFormCalculadora::RMClick},
        {SM, &TFormCalculadora::SMClick},            {MM, &TFormCalculadora::MMClick},
        {CM, &TFormCalculadora::CMClick},            {CTM, &TFormCalculadora::CTMClick},
        {BMASMEM, &TFormCalculadora::BMASMEMClick},  {BMENOSMEM, &TFormCalculadora::BMENOSMEMClick},
    };
    for (const auto &[boton, manejador] : botones)
        connect(boton, &QToolButton::clicked, this, manejador);
    EtiquetaPulsable *const lm[] = {LM1, LM2, LM3, LM4, LM5};
    for (int i = 0; i < 5; ++i)
        connect(lm[i], &EtiquetaPulsable::pulsada, this, [this, i] { LMClick(i); });
}

void TFormCalculadora::MostrarMemorias()
{
    const RegistrosMemoria::Vista &v = Maq.Memoria.Panel();
    {
        const QSignalBlocker bloqueo(TMemorias);
        TMemorias->setRange(v.primero, v.primero + 4);
        TMemorias->setValue(v.seleccionado);
    }
    LMemoria->setText(v.texto);
    RM->setEnabled(v.recuperar);
    SM->setEnabled(v.sumar);
    MM->setEnabled(v.restar);
    CM->setEnabled(v.borrar);
    EtiquetaPulsable *const lm[] = {LM1, LM2, LM3, LM4, LM5};
    for (int i = 0; i < 5; ++i) {
        lm[i]->setText(QString::number(v.primero + i));
        Marcar(lm[i], v.marcas[i]);
    }
}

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
