// Screen-reader names of the main window's controls that show a symbol and
// no hint, and what its changing displays and figures are; the keypad names
// its own keys.

#include "Accesible.h"
#include "Calculadora.h"
#include "TecladoCalculadora.h"

void TFormCalculadora::NombrarControles(QWidget *panel)
{
    static const Accesible::Nombres nombres{
        {QStringLiteral("E"), QStringLiteral("Teclado de la calculadora")},
        {QStringLiteral("BMASDEC"), QStringLiteral("Más decimales")},
        {QStringLiteral("BMENOSDEC"), QStringLiteral("Menos decimales")},
        {QStringLiteral("EditPtas"), QStringLiteral("Importe en pesetas")},
        {QStringLiteral("Fecha"), QStringLiteral("Fecha")},
        {QStringLiteral("EditCoef"), QStringLiteral("Coeficiente")},
        {QStringLiteral("EditCalendar"), QStringLiteral("Calendario")},
        {QStringLiteral("HoraAlarma"), QStringLiteral("Hora de la alarma al iniciar")},
        {QStringLiteral("SpeedButton1"), QStringLiteral("Escuchar el sonido")},
        {QStringLiteral("BMASMEM"), QStringLiteral("Siguiente memoria")},
        {QStringLiteral("BMENOSMEM"), QStringLiteral("Memoria anterior")},
        // The rounding modes, lest they be read as the digit keys 0, 5 and 9.
        {QStringLiteral("RB0"), QStringLiteral("Redondeo 0: truncar")},
        {QStringLiteral("RB5"), QStringLiteral("Redondeo 5: al más próximo")},
        {QStringLiteral("RB9"), QStringLiteral("Redondeo 9: por exceso")},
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
    if (panel == this)
        NombrarTeclasDelModo();
}

void TFormCalculadora::NombrarTeclasDelModo() { PanelTeclado->NombrarSegunModo(ModoActual()); }
