#pragma once
// Keeps the journal's copy of each tape's machine state up to date. A tape
// whose lines changed has its state written once the operation that changed
// them is over, so that the journal never holds lines without what the sums
// made of them for longer than that. The machine only changes its sums with
// tape lines; what the user changes without one (a digit of the entry, the
// time's entry cleared by a mode switch) is written within a second: a key
// costs no work of its own.

#include "DiarioTiras.h"
#include "EstadosDiario.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace Diario {

class EstadoEnDiario : public QObject {
public:
    // estado: the machine's state of a tape now. Gone with parent, which
    // must outlive the journal or let it go first.
    EstadoEnDiario(QObject *parent, DiarioTiras &diario, std::function<QString(Tira::TipoTira)> estado);

    // Starts watching what the user does and gives the journal its source
    // of states for its snapshots.
    void Vigilar();

    using Cuando = EstadosDiario::Cuando;
    // The states that are due, written now.
    void Anotar(Cuando cuando);
    // Anotar(Pendientes) within a second, once for every change before it.
    void Pronto();
    // Anotar(TrasOperar) once the operation under way, if any, is over.
    void Pedir();

protected:
    // Only what the user does changes the machine without a tape line.
    bool eventFilter(QObject *, QEvent *ev) override;

private:
    QPointer<DiarioTiras> diario_;
    std::function<QString(Tira::TipoTira)> estado_;
    QTimer temporizador_;
    bool pedido_ = false;
};

} // namespace Diario
