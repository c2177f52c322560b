// The memory panel: its presses go to the registers' model, and the panel
// shows what the model says. Nothing here writes a tape.

#include "Calculadora.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "Interfaz.h"

using namespace Controles;

void TFormCalculadora::ConectarMemorias()
{
    connect(TMemorias, &QSlider::valueChanged, this, [this](int n) { SeleccionarMemoria(n); });
    const std::pair<QToolButton *, void (TFormCalculadora::*)()> botones[] = {
        {BGM, &TFormCalculadora::BGMClick},          {RM, &TFormCalculadora::RMClick},
        {SM, &TFormCalculadora::SMClick},            {MM, &TFormCalculadora::MMClick},
        {CM, &TFormCalculadora::CMClick},            {CTM, &TFormCalculadora::CTMClick},
        {BMASMEM, &TFormCalculadora::BMASMEMClick},  {BMENOSMEM, &TFormCalculadora::BMENOSMEMClick},
    };
    for (const auto &[boton, manejador] : botones)
        connect(boton, &QToolButton::clicked, this, [this, m = manejador] { (this->*m)(); });
    EtiquetaPulsable *const lm[] = {LM1, LM2, LM3, LM4, LM5};
    for (int i = 0; i < 5; ++i)
        connect(lm[i], &EtiquetaPulsable::pulsada, this, [this, i] { LMClick(i); });
}

void TFormCalculadora::MostrarMemorias()
{
    const RegistrosMemoria::Vista &v = Memoria.Panel();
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
    if (Memoria.Seleccionar(registro, ModoActual))
        MemoriaRefrescada();
}

void TFormCalculadora::TMemoriasChange()
{
    Memoria.Refrescar(ModoActual);
    MemoriaRefrescada();
}

void TFormCalculadora::BGMClick()
{
    Bkk->setChecked(true);
    const QString aviso = Memoria.Guardar(ModoActual, ModoActual == 1 ? Fechas.Valores().entrada : Calculo.Valores().entrada);
    if (!aviso.isEmpty()) {
        SuperioresBajados guarda(ui_);
        ui_.Aviso(aviso);
    }
    MemoriaRefrescada();
}

void TFormCalculadora::RMClick()
{
    Bkk->setChecked(true);
    const QString t = Memoria.Recuperar(ModoActual);
    if (t.isEmpty())
        return;
    if (ModoActual == 0) {
        Calculo.Recuperar(t);
    } else if (ModoActual == 1) {
        Fechas.PonerEntrada(t);
    }
}

void TFormCalculadora::SMClick()
{
    Memoria.Sumar(ModoActual, Calculo.Valores().entrada);
    MostrarMemorias();
}

void TFormCalculadora::MMClick()
{
    Memoria.Restar(Calculo.Valores().entrada);
    MostrarMemorias();
}

void TFormCalculadora::CMClick()
{
    Memoria.Borrar(ModoActual);
    MemoriaRefrescada();
}

void TFormCalculadora::CTMClick()
{
    Memoria.BorrarTodas(ModoActual);
    MemoriaRefrescada();
}

void TFormCalculadora::BMASMEMClick()
{
    if (Memoria.Siguiente(ModoActual))
        MemoriaRefrescada();
}

void TFormCalculadora::BMENOSMEMClick()
{
    if (Memoria.Anterior(ModoActual))
        MemoriaRefrescada();
}

void TFormCalculadora::LMClick(int i)
{
    if (Memoria.SeleccionarEtiqueta(i, ModoActual))
        MemoriaRefrescada();
}
