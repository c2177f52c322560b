#pragma once
// A caption that reports a left click, for the "IBAN" and "=" captions.

#include <QLabel>
#include <QMouseEvent>

class RotuloPulsable : public QLabel {
    Q_OBJECT
public:
    RotuloPulsable(const QString &texto, const QString &nombre, QWidget *parent = nullptr) : QLabel(texto, parent)
    {
        setObjectName(nombre);
        setCursor(Qt::PointingHandCursor);
    }

signals:
    void Pulsado();

protected:
    void mouseReleaseEvent(QMouseEvent *ev) override
    {
        QLabel::mouseReleaseEvent(ev);
        if (ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint()))
            emit Pulsado();
    }
};
