#pragma once
// The countdown: a duration run down on the steady clock, so that setting
// the wall clock, a time zone change or a suspend never makes it end twice
// or never. It can be paused and resumed with the time it had left.

#include "Reloj.h"

#include <QString>

class CuentaAtras {
public:
    explicit CuentaAtras(const Reloj &reloj) : reloj_(&reloj) {}
    void FijarReloj(const Reloj &reloj) { reloj_ = &reloj; }

    bool Activa = false; // running
    bool Sonada = false; // elapsed, its dialog open

    // Sets the time left from a typed duration, a text of fewer than three
    // characters being minutes; false, and nothing changed, when no time.
    bool Fijar(const QString &texto);
    // Runs from now with the time left.
    void Reanudar();
    // Stops with the time left as now.
    void Pausar();
    // The time left back to zero, not running.
    void Borrar();
    // Time left as now while running, as when paused otherwise.
    void Tick();
    // True once, at the first look at or after the end; it leaves the
    // countdown elapsed and stopped.
    bool Termina();

    qint64 Restante() const { return restante_; }
    // The time left as its label shows it, "hh:mm:ss".
    QString Texto() const;
    // What the application's title shows while it runs: "h:mm:ss Cuenta atrás".
    QString Titulo() const;

private:
    const Reloj *reloj_;
    qint64 restante_ = 0; // time left at the last look
    qint64 fin_ = 0;      // steady time of the end while running
};
