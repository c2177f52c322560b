#pragma once
// The three tapes as the user sees them, one over the other in the same
// place (only the mode's own is shown), and the annotation strip under them.
// Each list is a view of its tape in the store; the lists keep the names
// scripts and screen readers know them by (Papel, Papel1, Papel2).

#include "AlmacenTiras.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>

class QListView;
class TPanelAnota;

class TPilaTiras : public QWidget {
    Q_OBJECT
public:
    explicit TPilaTiras(QWidget *parent = nullptr);

    // The three views over the store's tapes; filtroRueda sees the wheel
    // over each of them (Ctrl with the wheel zooms the tapes).
    void Crear(Tira::AlmacenTiras &tiras, QObject *filtroRueda);
    QListView *Vista(Tira::TipoTira tira) const { return vistas_[size_t(tira)]; }
    TPanelAnota *Anota() const { return anota_; }
    // Lines just went on tira: the tape follows its newest line. Repaints
    // and timer ticks may run between two lines of one operation (a key
    // typed meanwhile waits until the operation has finished). Scrolling
    // lays the whole list out again and a repaint costs far more than a
    // line, so a burst of lines (a long paste) does both a few dozen times
    // a second and the last line is brought into view once the burst is over.
    void Seguir(Tira::TipoTira tira);

private:
    static constexpr int IntervaloBombeoMs = 15;

    std::array<QListView *, 3> vistas_{};
    TPanelAnota *anota_ = nullptr;
    QElapsedTimer ultimoBombeo_;
    bool desplazamientoPendiente_ = false;
};
