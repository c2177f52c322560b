#include "EstadoEnDiario.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>

namespace Diario {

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

} // namespace

EstadoEnDiario::EstadoEnDiario(QObject *parent, DiarioTiras &diario, std::function<QString(Tira::TipoTira)> estado)
    : QObject(parent), diario_(&diario), estado_(std::move(estado))
{
}

void EstadoEnDiario::Vigilar()
{
    diario_->EstadosDe(estado_);
    temporizador_.setSingleShot(true);
    temporizador_.setInterval(1000);
    connect(&temporizador_, &QTimer::timeout, this, [this] { Anotar(Cuando::Pendientes); });
    qApp->installEventFilter(this);
}

void EstadoEnDiario::Anotar(Cuando cuando)
{
    if (!diario_)
        return;
    std::array<QString, NumeroTiras> estados;
    std::array<EstadosDiario::TiraAnotada, NumeroTiras> tiras;
    for (int t = 0; t < NumeroTiras; ++t) {
        const auto tipo = static_cast<Tira::TipoTira>(t);
        estados[size_t(t)] = estado_(tipo);
        tiras[size_t(t)] = {diario_->EstadoAlDia(tipo), estados[size_t(t)] == diario_->EstadoEscrito(tipo)};
    }
    const EstadosDiario::Anotacion a = EstadosDiario::QueAnotar(cuando, tiras);
    for (int t : a.escribir)
        diario_->EstadoAnotado(static_cast<Tira::TipoTira>(t), estados[size_t(t)]);
    if (a.pronto)
        Pronto();
}

void EstadoEnDiario::Pronto()
{
    if (!temporizador_.isActive() && diario_ && diario_->Activo())
        temporizador_.start();
}

void EstadoEnDiario::Pedir()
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

bool EstadoEnDiario::eventFilter(QObject *, QEvent *ev)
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

} // namespace Diario
