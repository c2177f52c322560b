// The operation keys: each puts the keypad's latch down and hands its press
// to the adding machine, which works it in the current mode.

#include "Calculadora.h"

#include <QProgressBar>

void TFormCalculadora::BMASClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Mas);
}

void TFormCalculadora::BMENOSClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Menos);
}

void TFormCalculadora::BPORClick()
{
    Bkk->setChecked(true);
    // A date count that finished leaves no progress behind.
    if (Maq.Pulsar(Tecla::Por) && ModoActual() == Modo::Fechas)
        PanelesFechas->Gauge1->hide();
}

void TFormCalculadora::BDIVClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Dividir);
}

void TFormCalculadora::BIGUALClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Igual);
}

void TFormCalculadora::BPORCENTClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Porcentaje);
}

void TFormCalculadora::BTOTALClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Total);
    // A total closes a piece of work: on the disk at once, not within the second.
    SincronizarTiras();
}

void TFormCalculadora::BSSClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Subtotal);
}

void TFormCalculadora::BCNTClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Cuenta);
}

void TFormCalculadora::BSIGNOClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Signo);
}
