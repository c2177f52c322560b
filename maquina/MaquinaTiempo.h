#pragma once
// The time mode: durations typed as hours, minutes and seconds add up past
// one day, and two times of day give the time between them. Every step goes
// to the time tape through the window's SalidaMaquina.
//
// A new entry after an operation is decided by one flag all modes share
// (a digit after "+" starts afresh whatever mode sits between), so the
// presses that read or set it take it by reference from its owner.

#include "Salida.h"

#include <QChar>
#include <QString>

class MaquinaTiempo {
public:
    struct Estado {
        QString entrada;            // the time being typed, "hh:mm:ss" as far as it goes
        double total = 0;           // running total in days
        double sumando = 0;         // the last time added
        int sumandos = 0;
        double inicio = 0, fin = 0; // the two ends of a difference
        bool inicioFijado = false, finFijado = false;
    };

    explicit MaquinaTiempo(SalidaMaquina &salida) : salida_(salida) {}

    const Estado &Valores() const { return e_; }
    // Takes the state as it is, showing nothing.
    void Reponer(const Estado &e) { e_ = e; }

    // Clears the entry without showing it when an operation asked for a new one.
    void EmpezarEntrada(bool &nuevaEntrada);
    void Digito(QChar digito, bool &nuevaEntrada);
    // ":" completes the part typed so far: "7" is hour 07, "12:3" minute 03.
    void Separador(bool &nuevaEntrada);
    // "+": adds the entry to the total. True when a time was added.
    bool Sumar(bool &nuevaEntrada);
    // "*": the first press sets the start, the second the end and prints
    // the time between them.
    void Diferencia(bool &nuevaEntrada);
    // Enter after an operation, with nothing typed since, closes the total;
    // otherwise it is the difference key.
    bool IntroEsTotal(bool nuevaEntrada) const { return nuevaEntrada && e_.entrada.isEmpty(); }
    void Total();
    void Subtotal();
    void BorrarUno();
    // The entry becomes texto (empty, or a time picked on the tape) and shows.
    void PonerEntrada(const QString &texto);
    // Forgets the entry, the total and a pending difference; the tape starts afresh.
    void BorrarTodo();
    // Writes one line kind with the current total and count; marcas numbers
    // a stopwatch mark.
    void Anotar(const QString &texto, QChar marca, int marcas = 0);

private:
    void VerPantalla() { salida_.Pantalla(e_.entrada); }
    void QuitarSeparadorFinal();

    SalidaMaquina &salida_;
    Estado e_;
};
