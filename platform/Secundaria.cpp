#include "Secundaria.h"

#include <QWidget>

void ColocarSecundaria(QWidget &ventana, const QWidget &principal)
{
    const QPoint esquina = principal.frameGeometry().topLeft();
    ventana.move(esquina + QPoint(96, 60));
}
