/*
 * Builds the display on padre: a sunken frame with a light background holding three readouts in a
 * 16-point bold, right-aligned dark blue font, each given an equal share of the width, and then a
 * date picker at its natural width. The pieces come back unparented from any layout but the
 * frame's own, and the window chooses which readout to show.
 */
#include "Pantalla.h"

#include "ColoresFijos.h"
#include "EtiquetaPulsable.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>

namespace Pantalla {

Piezas Crear(QWidget *padre)
{
    Piezas p;
    p.panel = new QFrame(padre);
    p.panel->setObjectName(QStringLiteral("Panel11"));
    p.panel->setFrameShape(QFrame::Panel);
    p.panel->setFrameShadow(QFrame::Sunken);
    p.panel->setAutoFillBackground(true);
    ColoresFijos::Rol(p.panel, QPalette::Window, QPalette::Light);
    auto *h = new QHBoxLayout(p.panel);
    h->setContentsMargins(4, 2, 4, 2);

    // A copy of padre's font, so the readouts follow whatever family the window uses and only the
    // size and weight change.
    QFont grande = padre->font();
    grande.setPointSize(16);
    grande.setBold(true);
    p.calculo = new QLabel(QStringLiteral("0"), p.panel);
    p.calculo->setObjectName(QStringLiteral("TextoPantalla"));
    p.fechas = new EtiquetaPulsable(QString(), p.panel);
    p.fechas->setObjectName(QStringLiteral("TextoPantalla1"));
    p.tiempo = new QLabel(QString(), p.panel);
    p.tiempo->setObjectName(QStringLiteral("TextoPantalla2"));
    // fechas is cast so the same loop can style it with the two plain labels; stretch 1 on each
    // makes them split the space the picker leaves.
    for (QLabel *l : {p.calculo, static_cast<QLabel *>(p.fechas), p.tiempo}) {
        l->setFont(grande);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ColoresFijos::Texto(l, QPalette::WindowText, QColor(0, 0, 128));
        l->setMinimumHeight(34);
        h->addWidget(l, 1);
    }
    p.fecha = new QDateEdit(p.panel);
    p.fecha->setObjectName(QStringLiteral("Fecha"));
    p.fecha->setCalendarPopup(true);
    p.fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Focus by click only, so Tab and the keypad's keys never land on the picker.
    p.fecha->setFocusPolicy(Qt::ClickFocus);
    h->addWidget(p.fecha);
    return p;
}

} // namespace Pantalla
