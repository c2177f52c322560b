// The date mode's display and date picker, and the holiday lookups of the
// calendar the settings opened; its option panels are a class of their own.

#include "Calculadora.h"
#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "FestivosCalendario.h"
#include "EtiquetaPulsable.h"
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

std::function<std::vector<int>(int, int)> TFormCalculadora::ConsultaFestivos()
{
    return FestivosCalendario::Consulta(md_.BD, md_.CalendarioAbierto);
}

std::function<std::array<int, 8>(int, int)> TFormCalculadora::ConteoFestivos()
{
    return FestivosCalendario::Conteo(md_.BD, md_.CalendarioAbierto);
}

QString TFormCalculadora::NotaFestivos(int desde, int hasta)
{
    // The note only adds to a count already made: a calendar that cannot be
    // read now gives no note rather than a second message.
    try {
        const QList<Festivo> festivos = FestivosCalendario::Todos(md_.BD, md_.CalendarioAbierto);
        return Oficiales::NotaSinAutonomicos(Oficiales::AnyosSinAutonomicos(festivos, desde, hasta));
    } catch (const ErrorCalendario &) {
        return QString();
    }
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
