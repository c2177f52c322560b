// The tapes' journal: what a crash left behind comes back at the start, and
// every change is written to the journal before the tape shows it.

#include "Calculadora.h"
#include "DiarioTiras.h"
#include "Interfaz.h"
#include "MDatos.h"
#include "ObservadorDiario.h"
#include "TiraLista.h"

#include <QTimer>

void TFormCalculadora::ProtegerTiras(const QString &carpeta)
{
    diario_ = std::make_unique<Diario::DiarioTiras>(carpeta);
    const Diario::Recuperacion r = diario_->Abrir();
    if (r.hay) {
        for (int t = 0; t < Diario::NumeroTiras; ++t) {
            const Diario::TiraDiario &tira = r.tiras.tiras[size_t(t)];
            const auto tipo = static_cast<Tira::TipoTira>(t);
            // Straight onto the tape: the journal already holds them.
            QListWidget *lista = Tiras.De(tipo);
            Tira::PonerLineas(lista, tira.lineas, tira.IndicesAnotaciones());
            MostrarCuenta(tipo);
            lista->scrollToBottom();
        }
    }
    observadorDiario_ = std::make_unique<Diario::ObservadorDiario>(*diario_, [this](const QString &aviso) {
        // Not inside the change that found the failure: the tape shows it first.
        QTimer::singleShot(0, this, [this, aviso] {
            SuperioresBajados guarda(ui_);
            ui_.Aviso(aviso);
        });
    });
    Tiras.Observar(observadorDiario_.get());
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
