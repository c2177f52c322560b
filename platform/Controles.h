#pragma once
// Small factories for the controls of the main window and of its panels, shared
// by the files that assemble them.

#include "ColoresFijos.h"
#include "EtiquetaPulsable.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

namespace Controles {

inline QToolButton *BotonHerramienta(QWidget *parent, const QString &texto, const QString &nombre, const QString &ayuda)
{
    auto *b = new QToolButton(parent);
    b->setText(texto);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

inline QCheckBox *Casilla(QWidget *parent, const QString &texto, const QString &nombre, const QString &ayuda = {})
{
    auto *c = new QCheckBox(texto, parent);
    c->setObjectName(nombre);
    if (!ayuda.isEmpty())
        c->setToolTip(ayuda);
    return c;
}

inline QLabel *Espejo(QWidget *parent, const QString &nombre)
{
    // Mirrors kept for whoever inspects them; never shown.
    auto *l = new QLabel(parent);
    l->setObjectName(nombre);
    l->hide();
    return l;
}

// Indicator labels are yellow when marked and button-coloured otherwise.
// A framed letter or number that a click marks or unmarks, as the memory
// registers and the weekdays show.
inline EtiquetaPulsable *Indicador(QWidget *parent, const QString &texto, const QString &nombre)
{
    auto *l = new EtiquetaPulsable(texto, parent);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Panel);
    l->setMinimumWidth(18);
    return l;
}

inline void Marcar(QLabel *l, bool marcada)
{
    if (marcada) {
        // Yellow is the mark in every theme; black reads on it where the
        // theme's own text may be light.
        ColoresFijos::Fondo(l, QPalette::Window, Qt::yellow);
        ColoresFijos::Texto(l, QPalette::WindowText, Qt::black);
    } else {
        ColoresFijos::Rol(l, QPalette::Window, QPalette::Button);
        ColoresFijos::Rol(l, QPalette::WindowText, QPalette::WindowText);
    }
}

inline bool Marcada(const QLabel *l)
{
    return l->palette().color(QPalette::Window) != QApplication::palette().color(QPalette::Button);
}

} // namespace Controles
