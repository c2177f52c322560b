#pragma once
// The three timers of the time mode on one clock: stopwatch, alarm and
// countdown, what the application's title shows for them, and how often the
// tune of a going-off is played.

#include "Alarma.h"
#include "Cronometro.h"
#include "CuentaAtras.h"
#include "Reloj.h"

class Temporizadores {
public:
    explicit Temporizadores(const Reloj &reloj) : Crono(reloj), Alarm(reloj), Cuenta(reloj), reloj_(&reloj) {}
    // Every timer reads the given clock from now on.
    void FijarReloj(const Reloj &reloj);
    const Reloj &Hora() const { return *reloj_; }

    Cronometro Crono;
    Alarma Alarm;
    CuentaAtras Cuenta;
    // Times the tune has sounded for the going-off in course.
    int VecesSonido = 0;

    // Some timer needs the ticks.
    bool AlgunoActivo() const { return Crono.EnMarcha || Alarm.Activa || Cuenta.Activa; }
    // What the main window's title shows: the stopwatch before the countdown
    // before the alarm; empty when none runs, for the window's own caption.
    QString Titulo() const;
    // A going-off starts with the tune played once.
    void EmpezarSonido() { VecesSonido = 1; }
    // Every repetition interval: true when the tune is to play again; false,
    // and the count back to zero, once it has sounded vecesAlarma times
    // (0 repeats for as long as it is asked).
    bool RepetirSonido(int vecesAlarma);

private:
    const Reloj *reloj_;
};
