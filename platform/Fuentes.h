#pragma once
// Reading the system's font configuration is the costliest step of a
// program's first text layout, and it needs no display: started on another
// core before the application connects to the display, it is done, or
// nearly, by the time the first window measures its texts.

#include <thread>

class PreparacionFuentes {
public:
    PreparacionFuentes();
    // Returns once the configuration is loaded; the destructor waits too.
    void Esperar();

private:
    std::jthread hilo_;
};
