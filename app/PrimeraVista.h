#pragma once
// Runs an action once, the first time a widget is shown, for parts of a mode
// that are costly to build and that no other mode needs.

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

class PrimeraVista : public QObject {
public:
    static void Instalar(QWidget *w, std::function<void()> accion)
    {
        w->installEventFilter(new PrimeraVista(w, std::move(accion)));
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::Show && obj == parent()) {
            obj->removeEventFilter(this);
            auto accion = std::move(accion_);
            deleteLater();
            accion();
        }
        return false;
    }

private:
    PrimeraVista(QWidget *w, std::function<void()> accion) : QObject(w), accion_(std::move(accion)) {}
    std::function<void()> accion_;
};
