#pragma once
// What the main window asks of the sound: pick one of the thirteen tunes,
// play it without waiting for it, and the system beep.

class Sonido {
public:
    virtual ~Sonido() = default;
    // Chooses tune n (1..13) for the next plays; any other number keeps tune 1.
    virtual void Seleccionar(int n) = 0;
    // Plays the chosen tune and returns at once; silent without a sound device.
    virtual void Tocar() = 0;
    // The system's default message beep.
    virtual void Pitido() = 0;
};
