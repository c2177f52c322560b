#pragma once
// The tapes' font size, alike on the three tapes: Ctrl with +, - or 0, and
// Ctrl with the wheel over a tape. Each tape keeps in sight what it showed,
// and the tools under the tape stay as wide as a tape line.

#include <QList>
#include <QObject>

#include <functional>

class QKeyEvent;
class QListView;
class QWheelEvent;
class QWidget;

class ZoomVistas : public QObject {
public:
    // anchoCambiado: run once a new size is on the tapes, which may need a
    // wider window, before they scroll back to what they showed.
    ZoomVistas(QObject *parent, QList<QListView *> tiras, QWidget *herramientas, std::function<void()> anchoCambiado);

    int Puntos() const { return puntos_; }
    // A size within the bounds; nothing happens when it is the one there is.
    void Poner(int puntos);
    // The font at the size there is, and the width a full line needs at it.
    void Aplicar();
    // Ctrl with +, - or 0: the zoom; false for any other key.
    bool Tecla(const QKeyEvent *k);
    // Ctrl with the wheel: the zoom, and true; false without Ctrl.
    bool Rueda(const QWheelEvent *r);

private:
    QList<QListView *> tiras_;
    QWidget *herramientas_;
    std::function<void()> anchoCambiado_;
    int puntos_;
};
