#pragma once
// Hands every change of the window's tapes to the journal, says once when
// the journal stops protecting them, and tells its owner after each change.

#include "DiarioTiras.h"
#include "ObservadorTiras.h"

#include <functional>

namespace Diario {

class ObservadorDiario : public ObservadorTiras {
public:
    // alDesactivarse: told the journal's Spanish warning the first time a
    // change finds it inactive after a failure. alCambiar: called after
    // every change has been handed on.
    ObservadorDiario(DiarioTiras &diario, std::function<void(const QString &)> alDesactivarse,
                     std::function<void()> alCambiar = {})
        : diario_(diario), alDesactivarse_(std::move(alDesactivarse)), alCambiar_(std::move(alCambiar)),
          avisado_(!diario.Activo())
    {
    }

    void LineasAnadidas(Tira::TipoTira tira, const QStringList &lineas) override
    {
        diario_.LineasAnadidas(tira, lineas);
        Vigilar();
    }
    void TiraVaciada(Tira::TipoTira tira) override
    {
        diario_.TiraVaciada(tira);
        Vigilar();
    }
    void LineasCambiadas(Tira::TipoTira tira, const QList<QPair<int, QString>> &cambios) override
    {
        diario_.FilasReescritas(tira, cambios);
        Vigilar();
    }
    void AnotacionAnadida(Tira::TipoTira tira, const QString &texto) override
    {
        diario_.AnotacionAnadida(tira, texto);
        Vigilar();
    }
    void TiraCargada(Tira::TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones) override
    {
        diario_.TiraCargada(ModoDeTira(tira), lineas, anotaciones);
        diario_.Sincronizar(); // a file loaded is a whole tape at once
        Vigilar();
    }

private:
    void Vigilar()
    {
        if (alCambiar_)
            alCambiar_();
        if (avisado_ || diario_.Activo())
            return;
        avisado_ = true;
        if (alDesactivarse_)
            alDesactivarse_(diario_.Aviso());
    }

    DiarioTiras &diario_;
    std::function<void(const QString &)> alDesactivarse_;
    std::function<void()> alCambiar_;
    bool avisado_;
};

} // namespace Diario
