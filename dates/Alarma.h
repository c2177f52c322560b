#pragma once
// The alarm: a minute of the day on the wall clock. It goes off once at the
// first look inside its minute, or late when the clock jumped over the
// minute (a suspend, a clock set forward), and never twice for the same
// minute of the same day, even when the clock is set back across it.

#include "Reloj.h"

#include <QString>

class Alarma {
public:
    explicit Alarma(const Reloj &reloj) : reloj_(&reloj) {}
    void FijarReloj(const Reloj &reloj) { reloj_ = &reloj; }

    bool Activa = false; // armed
    bool Sonada = false; // gone off and not re-armed

    // The alarm time as its label shows it, "hh:mm".
    QString Texto() const;
    int Minuto() const { return minuto_; }
    // Sets the time from a typed time of day (seconds dropped); false, and
    // nothing changed, when the text is no time.
    bool Fijar(const QString &texto);
    // The time back to "00:00".
    void Borrar() { minuto_ = 0; }
    // Moves the time on by a typed delay, a bare number being minutes; past
    // midnight it wraps to the next day's clock. False when no time.
    bool Aplazar(const QString &texto);
    // Arms it: from now on the wall clock is watched.
    void Armar();
    void Desarmar() { Activa = false; }
    // Looks at the clock: true once when the alarm goes off, which leaves it
    // gone off and disarmed.
    bool Suena();

private:
    // The wall clock read as written, so a time zone change shows as a jump.
    QDateTime ParedComoSeLee() const;

    const Reloj *reloj_;
    int minuto_ = 0;     // minute of the day, 0..1439
    QDateTime visto_;    // wall clock at the last look while armed
    QDateTime sonoEn_;   // start of the minute it last went off in
};
