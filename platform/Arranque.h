#pragma once
// Work of the program's start that needs no display and no window, done on
// a second core while the main thread connects to the display and reads the
// settings:
// - the system's font configuration, the costliest step of the first text
//   layout;
// - the SQLite driver library the calendar opens, mapped and relocated so
//   that Qt's own load of it finds it ready.
// Either may fail or not exist: the main thread then does the work itself.

#include <thread>

class PreparacionArranque {
public:
    PreparacionArranque();
    // Returns once both are done; the destructor waits too.
    void Esperar();

private:
    std::jthread hilo_;
};
