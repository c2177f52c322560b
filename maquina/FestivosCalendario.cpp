#include "FestivosCalendario.h"

#include "BaseCalendario.h"
#include "CalendarioOficial.h"

namespace FestivosCalendario {

namespace {

// The calendar table is open only while one query runs.
struct TablaAbierta {
    BaseCalendario &bd;
    bool abierta = false;
    explicit TablaAbierta(BaseCalendario &b) : bd(b)
    {
        if (!bd.Abierta()) {
            bd.Abrir();
            abierta = true;
        }
    }
    ~TablaAbierta()
    {
        if (abierta)
            bd.Cerrar();
    }
};

// An open calendar with rows: the only kind the counts ever ask.
bool ConFilas(BaseCalendario &bd, bool abierto)
{
    if (!abierto || !bd.Conectado())
        return false;
    TablaAbierta tabla(bd);
    return bd.NumeroFilas() > 0;
}

} // namespace

ConsultaFestivos Consulta(BaseCalendario &bd, bool abierto)
{
    if (!ConFilas(bd, abierto))
        return {};
    return [&bd](int desde, int hasta) {
        TablaAbierta tabla(bd);
        std::vector<int> dias;
        const QList<Festivo> festivos = bd.Festivos(desde, hasta);
        dias.reserve(festivos.size());
        for (const Festivo &f : festivos)
            dias.push_back(int(f.fecha));
        return dias;
    };
}

ConteoFestivos Conteo(BaseCalendario &bd, bool abierto)
{
    if (!ConFilas(bd, abierto))
        return {};
    return [&bd](int desde, int hasta) {
        TablaAbierta tabla(bd);
        return ContadorSemanaDe(bd.FestivosPorDiaSemana(desde, hasta));
    };
}

QList<Festivo> Todos(BaseCalendario &bd, bool abierto)
{
    if (!abierto || !bd.Conectado())
        return {};
    TablaAbierta tabla(bd);
    return bd.Festivos(kPrimerDia, kUltimoDia);
}

QString Nota(BaseCalendario &bd, bool abierto, int desde, int hasta)
{
    try {
        return Oficiales::NotaSinAutonomicos(Oficiales::AnyosSinAutonomicos(Todos(bd, abierto), desde, hasta));
    } catch (const ErrorCalendario &) {
        return QString();
    }
}

} // namespace FestivosCalendario
