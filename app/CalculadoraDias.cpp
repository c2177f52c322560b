// The date mode's display and date picker; its option panels are a class of
// their own.

#include "Calculadora.h"
#include "EtiquetaPulsable.h"
#include "FestivosCalendario.h"
#include "FechaHora.h"
#include "Formato.h"
#include "MDatos.h"
#include "PrimeraVista.h"

#include <QCalendarWidget>

using namespace Funcion;


void TFormCalculadora::ConectarFechas()
{
    PanelesFechas->Conectar();
    connect(Fecha, &QDateEdit::dateChanged, this, &TFormCalculadora::FechaChange);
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
        connect(mes, &QCalendarWidget::clicked, this, &TFormCalculadora::FechaCloseUp);
        connect(mes, &QCalendarWidget::activated, this, &TFormCalculadora::FechaCloseUp);
    }
}

MaquinaFechas::Festivos TFormCalculadora::FestivosDelCalendario()
{
    return {[this] { return FestivosCalendario::Consulta(md_.BD, md_.CalendarioAbierto); },
            [this] { return FestivosCalendario::Conteo(md_.BD, md_.CalendarioAbierto); },
            [this](int desde, int hasta) {
                return FestivosCalendario::Nota(md_.BD, md_.CalendarioAbierto, desde, hasta);
            }};
}

void TFormCalculadora::SalidaVentana::NotaCalendario(const QString &nota)
{
    w_.PanelesFechas->PonerNota(nota);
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
