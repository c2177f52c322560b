// The tapes' journal: what a crash left behind comes back at the start, with
// what the adding machine had built up on each tape, and every change is
// written to the journal before the tape shows it.

#include "Calculadora.h"
#include "DiarioTiras.h"
#include "EstadoEnDiario.h"
#include "Interfaz.h"
#include "LineasTira.h"
#include "MDatos.h"
#include "ObservadorDiario.h"

#include <QApplication>
#include <QTimer>

#include <array>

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
    auto *estados = new Diario::EstadoEnDiario(this, *diario_, [this](Tira::TipoTira t) { return Maq.Estado(t); });
    estados->Vigilar();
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
    estados->Anotar(EstadosDiario::Cuando::Todos);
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
