#pragma once
// A journal bound to a tape store of its own, as the window binds them: the
// changes a test makes go through the store, which tells the journal once it
// holds them. The calls keep the journal's own names and tape numbers; a
// tape outside 0..2 reaches no store, as no window ever asks for one, and a
// file of another mode only changes the mode remembered.

#include "DiarioTiras.h"
#include "ObservadorDiario.h"

struct AlmacenPropio {
    Tira::AlmacenTiras almacen;
};

class DiarioAtado : public AlmacenPropio, public Diario::DiarioTiras {
public:
    explicit DiarioAtado(const QString &carpeta) : Diario::DiarioTiras(carpeta, almacen), observador_(*this, {})
    {
        almacen.Observar(&observador_);
    }
    ~DiarioAtado() override { almacen.Observar(nullptr); }

    void LineasAnadidas(int tira, const QStringList &lineas)
    {
        if (Valida(tira))
            almacen.Anadir(Tipo(tira), lineas);
    }
    void AnotacionAnadida(int tira, const QString &texto)
    {
        if (Valida(tira))
            almacen.Anotar(Tipo(tira), texto);
    }
    void TiraVaciada(int tira)
    {
        if (Valida(tira))
            almacen.Vaciar(Tipo(tira));
    }
    void FilasReescritas(int tira, const QList<QPair<int, QString>> &filas)
    {
        if (Valida(tira))
            almacen.Cambiar(Tipo(tira), filas);
    }
    void TiraCargada(int modo, const QStringList &lineas, const QList<int> &anotaciones)
    {
        if (Valida(modo))
            almacen.Cargar(Tipo(modo), lineas, anotaciones);
        else
            Diario::DiarioTiras::TiraCargada(ModoDeNumero(modo), lineas, anotaciones);
    }
    // A number outside the three tapes stays one, for the journal to refuse.
    void EstadoAnotado(int tira, const QString &estado) { Diario::DiarioTiras::EstadoAnotado(Tipo(tira), estado); }

private:
    static bool Valida(int tira) { return tira >= 0 && tira < Diario::NumeroTiras; }
    static Tira::TipoTira Tipo(int tira) { return static_cast<Tira::TipoTira>(tira); }

    Diario::ObservadorDiario observador_;
};
