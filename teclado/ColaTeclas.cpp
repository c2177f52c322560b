/*
 * Runs a key through tratar only when it reaches the focused control of ventana (or ventana itself
 * if nothing has focus). Keys arriving while tratar runs are copied into enEspera_ and replayed
 * afterwards.
 */
#include "ColaTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

std::optional<bool> ColaTeclas::Tratar(QWidget *ventana, QObject *obj, QKeyEvent *k,
                                       const std::function<bool(QKeyEvent *)> &tratar)
{
    auto *w = qobject_cast<QWidget *>(obj);
    if (!w || w->window() != ventana)
        return std::nullopt;
    const auto conFoco = [ventana] { return QApplication::focusWidget() ? QApplication::focusWidget() : ventana; };
    if (w != conFoco())
        return std::nullopt;
    if (enTecla_) {
        // A copy is queued because k lives only as long as its sender's call, and returning true
        // stops its delivery here.
        enEspera_.append(std::make_shared<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->text(),
                                                     k->isAutoRepeat(), k->count()));
        return true;
    }
    enTecla_ = true;
    const bool tratada = tratar(k);
    enTecla_ = false;
    // Each replayed key goes back through sendEvent, so the application's filter calls Tratar
    // again with enTecla_ now false, and the keys reach tratar in the order they came.
    while (!enEspera_.isEmpty()) {
        const std::shared_ptr<QKeyEvent> espera = enEspera_.takeFirst();
        QCoreApplication::sendEvent(conFoco(), espera.get());
    }
    return tratada;
}
