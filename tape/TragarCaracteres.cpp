// Typed characters stop at the tape.

#include "TragarCaracteres.h"

#include <QKeyEvent>

bool TragarCaracteres::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(evento)->text().isEmpty())
        return true;
    return QObject::eventFilter(objeto, evento);
}
