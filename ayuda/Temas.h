#pragma once
// The help topics: which page answers each help context number the windows
// carry, and which context a control stands in.

#include <QList>
#include <QString>

class QWidget;

namespace Ayuda {

struct Tema {
    int contexto;
    const char *pagina; // file under the help resource, with its #anchor if any
};

// Every topic the program uses.
const QList<Tema> &Temas();

// The address of a context's page ("qrc:/ayuda/varios.html#nif"); the
// contents page for a number no topic has.
QString Pagina(int contexto);
// The contents page and the keyboard guide.
inline constexpr int kIndice = 100;
inline constexpr int kTeclado = 301;

// The help context of a control: the "HelpContext" property of the nearest
// of it and its parents that has one, else a window or panel known by its
// name; 0 when none is found.
int ContextoDe(const QWidget *control);

} // namespace Ayuda
