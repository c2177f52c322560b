// Title and tune repetition of the timers.

#include "Temporizadores.h"

void Temporizadores::FijarReloj(const Reloj &reloj)
{
    reloj_ = &reloj;
    Crono.FijarReloj(reloj);
    Alarm.FijarReloj(reloj);
    Cuenta.FijarReloj(reloj);
}

QString Temporizadores::Titulo() const
{
    if (Crono.EnMarcha)
        return Crono.Titulo();
    if (Cuenta.Activa)
        return Cuenta.Titulo();
    if (Alarm.Activa)
        return Alarm.Texto() + QStringLiteral(" Alarma");
    return QString();
}

bool Temporizadores::RepetirSonido(int vecesAlarma)
{
    if (vecesAlarma != 0 && vecesAlarma <= VecesSonido) {
        VecesSonido = 0;
        return false;
    }
    ++VecesSonido;
    return true;
}
