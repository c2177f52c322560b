// Stopwatch arithmetic over the steady clock.

#include "Cronometro.h"

#include "TextoDuracion.h"

bool Cronometro::Go()
{
    numMarca_ = 0;
    // Everything is zeroed whatever the state, so leaving the running state also returns to a
    // display of zero.
    tiempo_ = acumulado_ = mostrado_ = 0;
    inicio_ = Ahora();
    Lap = Parado = false;
    EnMarcha = !EnMarcha;
    return EnMarcha;
}

bool Cronometro::PulsarStop()
{
    Parado = !Parado;
    if (Parado) {
        // The time of the press, not of the last tick: a continue resumes
        // exactly where the display stopped.
        tiempo_ = acumulado_ + Ahora() - inicio_;
        acumulado_ = tiempo_;
        Lap = false;
        mostrado_ = tiempo_;
    } else {
        // The time already run stays in acumulado_, so the elapsed time is acumulado_ plus the
        // steady time since this continue.
        inicio_ = Ahora();
    }
    return Parado;
}

Cronometro::Anotacion Cronometro::Marca()
{
    // While the display is frozen or stopped, the mark repeats the display and leaves the mark
    // count alone.
    if (Lap)
        return {QLatin1Char('L'), Pantalla()};
    if (Parado)
        return {QLatin1Char('S'), Pantalla()};
    tiempo_ = acumulado_ + Ahora() - inicio_;
    ++numMarca_;
    // Only this case counts a mark, and its text uses three millisecond digits.
    return {QLatin1Char('M'), TextoDuracion::ConMilesimas(tiempo_, 3)};
}

void Cronometro::Tick()
{
    if (!EnMarcha || Parado)
        return;
    tiempo_ = acumulado_ + Ahora() - inicio_;
    // While the display is frozen, the elapsed time keeps advancing but the display does not.
    if (!Lap)
        mostrado_ = tiempo_;
}

QString Cronometro::Pantalla() const
{
    if (!EnMarcha)
        return QStringLiteral("00:00:00:000");
    return TextoDuracion::ConMilesimas(mostrado_, 2);
}

QString Cronometro::Titulo() const { return TextoDuracion::HmsCorto(mostrado_) + QStringLiteral(" Crono"); }
