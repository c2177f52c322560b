// The date mode's display and date picker, and the holiday lookups the date
// model counts with; its option panels are a class of their own.

#include "BaseCalendario.h"
#include "Calculadora.h"
#include "Dias.h"
#include "EtiquetaPulsable.h"
#include "FechaHora.h"
#include "Formato.h"
#include "MDatos.h"
#include "PrimeraVista.h"

#include <QCalendarWidget>

using namespace Funcion;

namespace {

// The calendar table is open only while one count runs.
struct TablaAbierta {
    BaseCalendario &bd;
    bool abierta = false;
    TablaAbierta(BaseCalendario &b, bool usar) : bd(b)
    {
        if (usar && !bd.Abierta()) {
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
bool CalendarioConFilas(TMD &md)
{
    if (!md.CalendarioAbierto || !md.BD.Conectado())
        return false;
    TablaAbierta tabla(md.BD, true);
    return md.BD.NumeroFilas() > 0;
}

} // namespace

void TFormCalculadora::ConectarFechas()
{
    PanelesFechas->Conectar();
    connect(Fecha, &QDateEdit::dateChanged, this, [this] { FechaChange(); });
    // The drop-down's month view costs more to build than the rest of the
    // window's first sight; only the date mode shows the field that opens it.
    PrimeraVista::Instalar(Fecha, [this] { ConectarDesplegableFecha(); });
    // The picker follows the tape; only the user's own picks are entries.
    Maq.Fechas.AlAnotarFecha([this](double fecha) {
        const QSignalBlocker bloqueo(Fecha);
        Fecha->setDate(SerialAFecha(fecha));
    });
}

void TFormCalculadora::ConectarDesplegableFecha()
{
    // A date picked with the mouse (clicked) or with the keys and Enter
    // (activated) is entered alike.
    if (QCalendarWidget *mes = Fecha->calendarWidget()) {
        connect(mes, &QCalendarWidget::clicked, this, [this] { FechaCloseUp(); });
        connect(mes, &QCalendarWidget::activated, this, [this] { FechaCloseUp(); });
    }
}

std::function<std::vector<int>(int, int)> TFormCalculadora::ConsultaFestivos()
{
    if (!CalendarioConFilas(md_))
        return {};
    return [this](int desde, int hasta) {
        TablaAbierta tabla(md_.BD, true);
        std::vector<int> dias;
        const QList<Festivo> festivos = md_.BD.Festivos(desde, hasta);
        dias.reserve(festivos.size());
        for (const Festivo &f : festivos)
            dias.push_back(int(f.fecha));
        return dias;
    };
}

std::function<std::array<int, 8>(int, int)> TFormCalculadora::ConteoFestivos()
{
    if (!CalendarioConFilas(md_))
        return {};
    return [this](int desde, int hasta) {
        TablaAbierta tabla(md_.BD, true);
        return ContadorSemanaDe(md_.BD.FestivosPorDiaSemana(desde, hasta));
    };
}

void TFormCalculadora::VerPantalla1() { TextoPantalla1->setText(Maq.Fechas.Valores().entrada); }

void TFormCalculadora::FechaChange()
{
    Maq.Fechas.PonerEntrada(FormatearFecha(FechaASerial(Fecha->date()), QStringLiteral("dd/mm/yyyy")));
}

void TFormCalculadora::FechaCloseUp()
{
    FechaChange();
    BPORClick();
}
