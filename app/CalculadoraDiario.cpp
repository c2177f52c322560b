// The tapes' journal: what a crash left behind comes back at the start, with
// what the adding machine had built up on each tape, and every change is
// written to the journal before the tape shows it.

#include "Calculadora.h"
#include "DiarioTiras.h"
#include "Interfaz.h"
#include "LineasTira.h"
#include "MDatos.h"
#include "ObservadorDiario.h"
#include "TiraLista.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

// Runs its action when Qt deletes it. After deleteLater() that is once
// control is back in the event loop that was running when it was asked:
// never inside the processEvents() an operation lets repaints and timers
// through, nor in a message box the operation opens. What it reads is the
// machine between two operations.
class AlVolverAlBucle : public QObject {
public:
    explicit AlVolverAlBucle(std::function<void()> accion) : accion_(std::move(accion)) { deleteLater(); }
    ~AlVolverAlBucle() override { accion_(); }

private:
    std::function<void()> accion_;
};

// Keeps the journal's copy of each tape's machine state up to date: after
// every key, click or tape change, once the operation it started is over,
// the states that changed are written. The window's child, so gone with it.
class EstadoEnDiario : public QObject {
public:
    EstadoEnDiario(TFormCalculadora &w, Diario::DiarioTiras &diario) : QObject(&w), w_(w), diario_(diario)
    {
        diario_.EstadosDe([this](int tira) { return w_.Maq.Estado(static_cast<Tira::TipoTira>(tira)); });
        qApp->installEventFilter(this);
    }

    // The states that changed, now: call it only between operations.
    void Anotar()
    {
        for (int t = 0; t < Diario::NumeroTiras; ++t)
            diario_.EstadoAnotado(t, w_.Maq.Estado(static_cast<Tira::TipoTira>(t)));
    }

    // Anotar() once the operation under way, if any, is over.
    void Pedir()
    {
        if (pedido_ || !diario_.Activo())
            return;
        pedido_ = true;
        new AlVolverAlBucle([yo = QPointer<EstadoEnDiario>(this)] {
            if (!yo)
                return;
            yo->pedido_ = false;
            yo->Anotar();
        });
    }

protected:
    // Only what the user does changes the machine without a tape line.
    bool eventFilter(QObject *, QEvent *ev) override
    {
        switch (ev->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            Pedir();
            break;
        default:
            break;
        }
        return false;
    }

private:
    TFormCalculadora &w_;
    Diario::DiarioTiras &diario_;
    bool pedido_ = false;
};

} // namespace

void TFormCalculadora::ProtegerTiras(const QString &carpeta)
{
    diario_ = std::make_unique<Diario::DiarioTiras>(carpeta);
    const Diario::Recuperacion r = diario_->Abrir();
    // The tapes whose machine state cannot be brought back with them.
    QList<Tira::TipoTira> sinEstado;
    if (r.hay) {
        for (int t = 0; t < Diario::NumeroTiras; ++t) {
            const Diario::TiraDiario &tira = r.tiras.tiras[size_t(t)];
            const auto tipo = static_cast<Tira::TipoTira>(t);
            // Straight onto the tape: the journal already holds them.
            QListWidget *lista = Tiras.De(tipo);
            Tira::PonerLineas(lista, tira.lineas, tira.IndicesAnotaciones());
            MostrarCuenta(tipo);
            lista->scrollToBottom();
            const QString estado = tira.EstadoVigente();
            if ((estado.isEmpty() || !Maq.Reponer(tipo, estado)) && !tira.lineas.isEmpty())
                sinEstado.append(tipo);
        }
        Maq.MostrarEstado();
    }
    auto *estados = new EstadoEnDiario(*this, *diario_);
    observadorDiario_ = std::make_unique<Diario::ObservadorDiario>(
        *diario_,
        [this](const QString &aviso) {
            // Not inside the change that found the failure: the tape shows it first.
            QTimer::singleShot(0, this, [this, aviso] {
                SuperioresBajados guarda(ui_);
                ui_.Aviso(aviso);
            });
        },
        [estados] { estados->Pedir(); });
    Tiras.Observar(observadorDiario_.get());
    // Said on the tape before anything new goes on it; the machine of that
    // mode starts from nothing, as it is at every start.
    for (Tira::TipoTira tipo : sinEstado) {
        Tiras.Anadir(tipo, Tira::LineasSumasPerdidas(tipo == Tira::TipoTira::Tiempo));
        MostrarCuenta(tipo);
        Tiras.De(tipo)->scrollToBottom();
    }
    estados->Anotar();
    // Told once the window is on screen, over the tapes they speak of.
    const QString recuperadas = Diario::MensajeRecuperacion(r);
    const QString aviso = diario_->Aviso();
    if (recuperadas.isEmpty() && aviso.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, recuperadas, aviso] {
        SuperioresBajados guarda(ui_);
        if (!recuperadas.isEmpty())
            ui_.Informacion(recuperadas);
        if (!aviso.isEmpty())
            ui_.Aviso(aviso);
    });
}

void TFormCalculadora::SincronizarTiras()
{
    if (diario_)
        diario_->Sincronizar();
}

void TFormCalculadora::hideEvent(QHideEvent *ev)
{
    QWidget::hideEvent(ev);
    SincronizarTiras();
}
