// The date mode's option controls: business days, "Ambos inclusive",
// Saturdays, the weekday labels, the date mask and the date picker, and the
// holiday lookups the date model counts with.

#include "BaseCalendario.h"
#include "Calculadora.h"
#include "Controles.h"
#include "Dias.h"
#include "EtiquetaPulsable.h"
#include "FechaHora.h"
#include "Formato.h"
#include "MDatos.h"
#include "PrimeraVista.h"

#include <QCalendarWidget>
#include <algorithm>

using namespace Funcion;
using namespace Controles;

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
    connect(Habiles, &QCheckBox::toggled, this, [this] { HabilesClick(); });
    connect(SabadosNo, &QCheckBox::clicked, this, [this] { SabadosNoClick(); });
    connect(AmbosInc, &QCheckBox::clicked, this, [this] { AmbosIncClick(); });
    connect(DMA, &QCheckBox::clicked, this, [this] { DMAClick(); });
    connect(MascaraFecha, &QCheckBox::clicked, this, [this] { MascaraFechaClick(); });
    connect(BotLimDias, &QToolButton::clicked, this, [this] { BotLimDiasClick(); });
    connect(BotCalendar, &QToolButton::clicked, this, [this] { BotCalendarClick(); });
    for (EtiquetaPulsable *l : {L, M, X, J, V, S, D})
        connect(l, &EtiquetaPulsable::pulsada, this, [this, l] { LClick(l); });
    connect(Coef, &QCheckBox::clicked, this, [this] { CoefClick(); });
    connect(EditCoef, &QLineEdit::textChanged, this, [this] { EditCoefChange(); });
    connect(Fecha, &QDateEdit::dateChanged, this, [this] { FechaChange(); });
    // The drop-down's month view costs more to build than the rest of the
    // window's first sight; only the date mode shows the field that opens it.
    PrimeraVista::Instalar(Fecha, [this] { ConectarDesplegableFecha(); });

    // The date model keeps the options as values; every change, by the
    // user or by the program, reaches it.
    for (QCheckBox *c : {Habiles, SabadosNo, AmbosInc, DMA, MascaraFecha, Mult15})
        connect(c, &QCheckBox::toggled, this, [this] { PasarOpcionesFechas(); });
    connect(EditCoef, &QLineEdit::textChanged, this, [this] { PasarOpcionesFechas(); });
    PasarOpcionesFechas();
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

void TFormCalculadora::LClick(EtiquetaPulsable *etiqueta)
{
    // Weekday numbers of the labels, Sunday 1 .. Saturday 7.
    static const int dias[] = {2, 3, 4, 5, 6, 7, 1};
    EtiquetaPulsable *const etiquetas[] = {L, M, X, J, V, S, D};
    const auto i = std::find(std::begin(etiquetas), std::end(etiquetas), etiqueta) - std::begin(etiquetas);
    if (i >= 7)
        return;
    Marcar(etiqueta, Maq.Fechas.Seleccionar(dias[i], Habiles->isEnabled()));
    BotLimDias->setVisible(Maq.Fechas.Valores().seleccionados > 0);
    BotLimDias->update();
    if (Habiles->isChecked() != Maq.Fechas.VerOpciones().habiles)
        Habiles->setChecked(Maq.Fechas.VerOpciones().habiles);
}

void TFormCalculadora::BotLimDiasClick()
{
    for (EtiquetaPulsable *l : {L, M, X, J, V, S, D})
        Marcar(l, false);
    Maq.Fechas.LimpiarSeleccion();
    BotLimDias->hide();
}

void TFormCalculadora::HabilesClick()
{
    if (Habiles->isChecked()) {
        SabadosNo->setEnabled(true);
        SabadosNo->setChecked(md_.Campos.Sabadosno);
    } else {
        SabadosNo->setChecked(false);
        SabadosNo->setEnabled(false);
    }
    E->setFocus();
}

void TFormCalculadora::SabadosNoClick() { E->setFocus(); }
void TFormCalculadora::AmbosIncClick() { E->setFocus(); }
void TFormCalculadora::DMAClick() { E->setFocus(); }

void TFormCalculadora::MascaraFechaClick()
{
    E->setFocus();
    Maq.Fechas.CambiarMascara(MascaraFecha->isChecked());
}

void TFormCalculadora::FechaChange()
{
    Maq.Fechas.PonerEntrada(FormatearFecha(FechaASerial(Fecha->date()), QStringLiteral("dd/mm/yyyy")));
}

void TFormCalculadora::FechaCloseUp()
{
    FechaChange();
    BPORClick();
}

void TFormCalculadora::BotCalendarClick() { PanelConfiguracion->BotCalendar2Click(); }
