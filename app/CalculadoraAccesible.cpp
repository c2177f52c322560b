// Screen-reader names of the main window's controls that show a symbol and
// no hint, and what its changing displays and figures are.

#include "Accesible.h"
#include "Calculadora.h"

void TFormCalculadora::NombrarControles(QWidget *panel)
{
    static const Accesible::Nombres nombres{
        {QStringLiteral("E"), QStringLiteral("Teclado de la calculadora")},
        {QStringLiteral("BMAS"), QStringLiteral("Más")},
        {QStringLiteral("BMENOS"), QStringLiteral("Menos")},
        {QStringLiteral("BPOR"), QStringLiteral("Por")},
        {QStringLiteral("BDIV"), QStringLiteral("Dividido entre")},
        {QStringLiteral("BIGUAL"), QStringLiteral("Igual")},
        {QStringLiteral("BPORCENT"), QStringLiteral("Por ciento")},
        {QStringLiteral("BCOMA"), QStringLiteral("Coma decimal")},
        {QStringLiteral("BMASDEC"), QStringLiteral("Más decimales")},
        {QStringLiteral("BMENOSDEC"), QStringLiteral("Menos decimales")},
        {QStringLiteral("Bkk"), QStringLiteral("Ninguna tecla")},
        {QStringLiteral("EditPtas"), QStringLiteral("Importe en pesetas")},
        {QStringLiteral("Fecha"), QStringLiteral("Fecha")},
        {QStringLiteral("EditCoef"), QStringLiteral("Coeficiente")},
        {QStringLiteral("EditCalendar"), QStringLiteral("Calendario")},
        {QStringLiteral("HoraAlarma"), QStringLiteral("Hora de la alarma al iniciar")},
        {QStringLiteral("SpeedButton1"), QStringLiteral("Escuchar el sonido")},
        {QStringLiteral("BMASMEM"), QStringLiteral("Sumar a la memoria")},
        {QStringLiteral("BMENOSMEM"), QStringLiteral("Restar de la memoria")},
        {QStringLiteral("Bot_So_ON"), QStringLiteral("Sonido de la alarma activado")},
        {QStringLiteral("Bot_So_OFF"), QStringLiteral("Sonido de la alarma desactivado")},
        {QStringLiteral("VecesAlarma"), QStringLiteral("Nº de repeticiones del sonido")},
        {QStringLiteral("NSonido"), QStringLiteral("Seleccionar el sonido")},
        {QStringLiteral("Papel"), QStringLiteral("Tira de papel")},
        {QStringLiteral("Papel1"), QStringLiteral("Tira de papel de fechas")},
        {QStringLiteral("Papel2"), QStringLiteral("Tira de papel de tiempo")},
        // Labels: what their changing text is.
        {QStringLiteral("TextoPantalla"), QStringLiteral("Pantalla")},
        {QStringLiteral("TextoPantalla1"), QStringLiteral("Pantalla de fechas")},
        {QStringLiteral("TextoPantalla2"), QStringLiteral("Pantalla de tiempo")},
    };
    Accesible::Nombrar(panel, nombres);
}
