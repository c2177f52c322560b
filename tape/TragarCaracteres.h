#pragma once
// Installed on a tape, swallows every typed character once the window has
// previewed it, so typing never moves the tape's selection; keys without a
// character (arrows, page keys) still move it.

#include <QObject>

class TragarCaracteres : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
