#pragma once
// Which keys the main window acts on, and when. The window sees every key
// of the application before the focused control does: it acts on those of
// its own controls, where they first arrive (a key a child ignores travels
// on to its parents, and is not taken twice). A key that arrives while
// another is still at work (its tape lines let events through) waits for
// that one to finish and then goes, in order, to what has the focus then.

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QObject;
class QWidget;

class ColaTeclas {
public:
    // A key k that the application's filter saw on obj: nothing when it is
    // not the window's to act on; else whether it was taken, by tratar now
    // or by waiting its turn.
    std::optional<bool> Tratar(QWidget *ventana, QObject *obj, QKeyEvent *k,
                               const std::function<bool(QKeyEvent *)> &tratar);

private:
    bool enTecla_ = false;
    QList<std::shared_ptr<QKeyEvent>> enEspera_;
};
