// Screen-reader names of the main window's controls that show a symbol and
// no hint, of the keys whose meaning follows the mode, and what its changing
// displays and figures are.

#include "Accesible.h"
#include "Calculadora.h"
#include "NombresTeclas.h"

namespace {

struct TeclaSegunModo {
    const char *boton;
    NombreTecla modos[5]; // calculator, dates, time, "Varios", configuration
};

const NombreTecla Por{QStringLiteral("Por"), QStringLiteral("Multiplica  (x o *)")};
const NombreTecla Dividir{QStringLiteral("Dividido entre"), QStringLiteral("Divide  (/)")};
const NombreTecla PorCiento{QStringLiteral("Por ciento"), QStringLiteral("Porcentaje  (%)")};
// Disabled, or under another mode's page: named by the caption, doing nothing.
const NombreTecla PorSinUso{QStringLiteral("Por"), {}};
const NombreTecla DividirSinUso{QStringLiteral("Dividido entre"), {}};
const NombreTecla PorCientoSinUso{QStringLiteral("Por ciento"), {}};
const NombreTecla DosPuntosSinUso{QStringLiteral("Dos puntos"), {}};

const TeclaSegunModo kTeclas[] = {
    {"BPOR",
     {Por,
      {QStringLiteral("Tecla de fecha"),
       QStringLiteral("Toma la fecha o los días; tras una fecha da los días hasta la segunda o la fecha a tantos "
                      "días  (*, F o Intro)")},
      {QStringLiteral("Diferencia de horas"),
       QStringLiteral("Toma la hora de inicio y luego la de fin, y da el tiempo entre las dos  (*, H o Intro)")},
      PorSinUso, PorSinUso}},
    {"BDIV",
     {Dividir,
      {QStringLiteral("Barra de fecha"), QStringLiteral("Escribe la barra que separa el día, el mes y el año  (/)")},
      DividirSinUso, DividirSinUso, DividirSinUso}},
    {"BPORCENT",
     {PorCiento, PorCientoSinUso,
      {QStringLiteral("Dos puntos"),
       QStringLiteral("Escribe los dos puntos que separan horas, minutos y segundos  (:)")},
      PorCientoSinUso, DosPuntosSinUso}},
};

} // namespace

NombreTecla NombreDeTecla(const QString &boton, int modo)
{
    for (const TeclaSegunModo &t : kTeclas)
        if (boton == QLatin1String(t.boton))
            return t.modos[modo >= 0 && modo < 5 ? modo : 0];
    return {};
}

void TFormCalculadora::NombrarControles(QWidget *panel)
{
    static const Accesible::Nombres nombres{
        {QStringLiteral("E"), QStringLiteral("Teclado de la calculadora")},
        {QStringLiteral("BMAS"), QStringLiteral("Más")},
        {QStringLiteral("BMENOS"), QStringLiteral("Menos")},
        {QStringLiteral("BIGUAL"), QStringLiteral("Igual")},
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

void TFormCalculadora::NombrarTeclasDelModo()
{
    for (QToolButton *tecla : {BPOR, BDIV, BPORCENT}) {
        const NombreTecla t = NombreDeTecla(tecla->objectName(), Numero(ModoActual()));
        tecla->setAccessibleName(t.nombre);
        tecla->setAccessibleDescription(t.descripcion);
    }
}
