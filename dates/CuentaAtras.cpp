// Countdown over the steady clock.

#include "CuentaAtras.h"

#include "TextoDuracion.h"

bool CuentaAtras::Fijar(const QString &texto)
{
    qint64 ms = 0;
    if (!TextoDuracion::LeerMinutos(texto, ms))
        return false;
    restante_ = ms;
    return true;
}

void CuentaAtras::Reanudar()
{
    // The end is fixed on the steady clock: 90000 ms left at a steady time of 1000 gives an end at
    // 91000.
    fin_ = reloj_->Transcurrido() + restante_;
    Activa = true;
}

void CuentaAtras::Pausar()
{
    // Ticking first keeps the time left as of the pause, not as of the last tick.
    Tick();
    Activa = false;
}

void CuentaAtras::Borrar()
{
    restante_ = 0;
    Activa = false;
}

void CuentaAtras::Tick()
{
    if (Activa)
        restante_ = qMax<qint64>(0, fin_ - reloj_->Transcurrido());
}

bool CuentaAtras::Termina()
{
    // Sonada blocks a second report until something clears it.
    if (Sonada || !Activa || reloj_->Transcurrido() < fin_)
        return false;
    restante_ = 0;
    Sonada = true;
    Activa = false;
    return true;
}

QString CuentaAtras::Texto() const { return TextoDuracion::Hms(restante_); }

QString CuentaAtras::Titulo() const { return TextoDuracion::HmsCorto(restante_) + QStringLiteral(" Cuenta atrás"); }
