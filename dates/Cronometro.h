#pragma once
// The stopwatch: start and reset, a frozen split display ("Lap"), stop and
// continue, and marks numbered from each start. Time is the steady count of
// the clock, so changing the wall clock never moves it.

#include "Reloj.h"

#include <QChar>
#include <QString>

class Cronometro {
public:
    explicit Cronometro(const Reloj &reloj) : reloj_(&reloj) {}
    // The clock changes under a stopwatch that is reset.
    void FijarReloj(const Reloj &reloj) { reloj_ = &reloj; }

    bool EnMarcha = false; // running (or stopped, ready to continue)
    bool Lap = false;      // the display is frozen on a split while time runs on
    bool Parado = false;   // stopped, can continue

    // A line for the time tape: the mark and the text the tape writes.
    struct Anotacion {
        QChar marca;
        QString texto;
    };

    // "Crono": from idle starts at zero; while running or stopped resets to
    // idle. True when it is now running.
    bool Go();
    void PulsarLap() { Lap = !Lap; }
    // "Stop" / "Cont.": stops at the time elapsed now, or continues from it.
    // True when it is now stopped.
    bool PulsarStop();
    // "Marca": the split shown ("L") while frozen, the stopped time ("S")
    // while stopped, else the next numbered mark ("M") of the time now.
    Anotacion Marca();
    // Recomputes the elapsed time; the display follows unless frozen or stopped.
    void Tick();

    // Elapsed time at the last tick or press, in milliseconds.
    qint64 Tiempo() const { return tiempo_; }
    // Number of the last mark since the last start.
    int NumMarca() const { return numMarca_; }
    // The display, "hh:mm:ss:zz" (milliseconds of at least two digits).
    QString Pantalla() const;
    // What the application's title shows while the stopwatch runs: "h:mm:ss Crono".
    QString Titulo() const;

private:
    qint64 Ahora() const { return reloj_->Transcurrido(); }

    const Reloj *reloj_;
    qint64 inicio_ = 0;     // steady time of the last start or continue
    qint64 acumulado_ = 0;  // time run before the last continue
    qint64 tiempo_ = 0;
    qint64 mostrado_ = 0;   // the time the display shows
    int numMarca_ = 0;
};
