// Which adding-machine states go to the tapes' journal and when, and which
// recovered tapes get their sums back.

#include "EstadosDiario.h"
#include "Maquina.h"

namespace EstadosDiario {

Reposicion Reponer(Maquina &maquina, const std::array<TiraRecuperada, NumeroTiras> &tiras)
{
    Reposicion r;
    for (int t = 0; t < NumeroTiras; ++t) {
        const TiraRecuperada &tira = tiras[size_t(t)];
        const auto tipo = static_cast<Tira::TipoTira>(t);
        // Also on a tape emptied with a sum open: the sum is still there.
        if (!tira.estado.isEmpty() && maquina.Reponer(tipo, tira.estado))
            r.repuesto = true;
        else if (tira.conLineas)
            r.sinEstado.append(tipo);
    }
    return r;
}

Anotacion QueAnotar(Cuando cuando, const std::array<TiraAnotada, NumeroTiras> &tiras)
{
    // An operation that wrote lines may also have changed what another mode
    // goes on from (the new-entry flag all modes share, a chain operation a
    // time dropped): all of them are written with it.
    if (cuando == Cuando::TrasOperar && !(tiras[0].alDia && tiras[1].alDia && tiras[2].alDia))
        cuando = Cuando::Todos;
    Anotacion a;
    for (int t = 0; t < NumeroTiras; ++t) {
        const TiraAnotada &tira = tiras[size_t(t)];
        if (cuando == Cuando::Pendientes && !tira.alDia)
            continue;
        if (tira.alDia && tira.igual)
            continue;
        if (cuando == Cuando::TrasOperar)
            a.pronto = true;
        else
            a.escribir.append(t);
    }
    return a;
}

} // namespace EstadosDiario
