#pragma once
// Work of the program's start that needs no display and no window, done on
// a second core while the main thread connects to the display and reads the
// settings: the system's font configuration, the costliest step of the
// first text layout. (Mapping the SQLite driver there as well was tried and
// gained nothing: the two threads' library loads wait on each other.)

#include <thread>

class PreparacionArranque {
public:
    PreparacionArranque();
    // Returns once the configuration is loaded; the destructor waits too.
    void Esperar();

private:
    std::jthread hilo_;
};
