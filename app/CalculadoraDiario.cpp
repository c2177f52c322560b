// The tapes' journal: what a crash left behind comes back at the start, with
// what the adding machine had built up on each tape, and every change is
// written to the journal before the tape shows it.

#include "Calculadora.h"
#include "DiarioTiras.h"
#include "EstadosDiario.h"
#include "Interfaz.h"
#include "LineasTira.h"
#include "MDatos.h"
#include "ObservadorDiario.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <array>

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

// Keeps the journal's copy of each tape's machine state up to date. A tape
// whose lines changed has its state written once the operation that changed
// them is over, so that the journal never holds lines without what the sums
// made of them for longer than that. The machine only changes its sums with
// tape lines; what the user changes without one (a digit of the entry, the
// time's entry cleared by a mode switch) is written within a second: a key
// costs no work of its own. The window's child, so gone with it.
class EstadoEnDiario : public QObject {
public:
    EstadoEnDiario(TFormCalculadora &w, Diario::DiarioTiras &diario) : QObject(&w), w_(w), diario_(&diario)
    {
        diario.EstadosDe([this](Tira::TipoTira tira) { return w_.Maq.Estado(tira); });
        temporizador_.setSingleShot(true);
        temporizador_.setInterval(1000);
        connect(&temporizador_, &QTimer::timeout, this, [this] { Anotar(Cuando::Pendientes); });
        qApp->installEventFilter(this);
    }

    using Cuando = EstadosDiario::Cuando;
    void Anotar(Cuando cuando)
    {
        if (!diario_)
            return;
        std::array<QString, Diario::NumeroTiras> estados;
        std::array<EstadosDiario::TiraAnotada, Diario::NumeroTiras> tiras;
        for (int t = 0; t < Diario::NumeroTiras; ++t) {
            estados[size_t(t)] = Estado(t);
            const auto tipo = static_cast<Tira::TipoTira>(t);
            tiras[size_t(t)] = {diario_->EstadoAlDia(tipo), estados[size_t(t)] == diario_->EstadoEscrito(tipo)};
        }
        const EstadosDiario::Anotacion a = EstadosDiario::QueAnotar(cuando, tiras);
        for (int t : a.escribir)
            diario_->EstadoAnotado(static_cast<Tira::TipoTira>(t), estados[size_t(t)]);
        if (a.pronto)
            Pronto();
    }

    // Anotar(Pendientes) within a second, once for every change before it.
    void Pronto()
    {
        if (!temporizador_.isActive() && diario_ && diario_->Activo())
            temporizador_.start();
    }

    // Anotar(TrasOperar) once the operation under way, if any, is over.
    void Pedir()
    {
        if (pedido_ || !diario_ || !diario_->Activo())
            return;
        pedido_ = true;
        new AlVolverAlBucle([yo = QPointer<EstadoEnDiario>(this)] {
            if (!yo)
                return;
            yo->pedido_ = false;
            yo->Anotar(Cuando::TrasOperar);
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
            Pronto();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QString Estado(int tira) const { return w_.Maq.Estado(static_cast<Tira::TipoTira>(tira)); }

    TFormCalculadora &w_;
    // Destroyed before the window's children are.
    QPointer<Diario::DiarioTiras> diario_;
    QTimer temporizador_;
    bool pedido_ = false;
};

} // namespace

void TFormCalculadora::ProtegerTiras(const QString &carpeta)
{
    diario_ = std::make_unique<Diario::DiarioTiras>(carpeta, Tiras);
    const Diario::Recuperacion r = diario_->Abrir();
    std::array<EstadosDiario::TiraRecuperada, Diario::NumeroTiras> recuperadas;
    for (int t = 0; t < Diario::NumeroTiras; ++t) {
        const Diario::TiraDiario &tira = r.tiras.tiras[size_t(t)];
        const auto tipo = static_cast<Tira::TipoTira>(t);
        if (r.hay) {
            // Already in the store, which the journal filled as it took them over.
            MostrarCuenta(tipo);
            VistaDeTira(tipo)->scrollToBottom();
        }
        recuperadas[size_t(t)] = {tira.EstadoVigente(), !tira.lineas.isEmpty()};
    }
    const EstadosDiario::Reposicion repuestas = EstadosDiario::Reponer(Maq, recuperadas);
    if (repuestas.repuesto)
        Maq.MostrarEstado();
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
    for (Tira::TipoTira tipo : repuestas.sinEstado) {
        Tiras.Anadir(tipo, Tira::LineasSumasPerdidas(tipo == Tira::TipoTira::Tiempo));
        MostrarCuenta(tipo);
        VistaDeTira(tipo)->scrollToBottom();
    }
    estados->Anotar(EstadoEnDiario::Cuando::Todos);
    // Told once the window is on screen, over the tapes they speak of.
    const QString mensaje = Diario::MensajeRecuperacion(r);
    const QString aviso = diario_->Aviso();
    if (mensaje.isEmpty() && aviso.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, mensaje, aviso] {
        SuperioresBajados guarda(ui_);
        if (!mensaje.isEmpty())
            ui_.Informacion(mensaje);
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
