// Commands of dates: days between two dates (calendar or business days,
// with the date mode's options and a holiday calendar file), a date plus or
// minus days, and the period in years, months and days.

#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "Dias.h"
#include "Formato.h"
#include "IndiceFestivos.h"
#include "Lectura.h"
#include "MaquinaFechas.h"
#include "Orden.h"
#include "Periodo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Funcion;

namespace Cli {

namespace {

const Opcion kAmbos{"--ambos", nullptr, "ambos inclusive: cuenta también el primer día"};
const Opcion kHabiles{"--habiles", nullptr, "días hábiles (sin domingos ni festivos) en vez de naturales"};
const Opcion kSabados{"--sabado-no-habil", nullptr, "con --habiles, el sábado no es hábil"};
const Opcion kCalendario{"--calendario", "FICHERO",
                         "con --habiles, descuenta los festivos de este calendario (.udb)"};

OpcionesDias Opciones(const Llamada &ll)
{
    OpcionesDias o;
    o.ambosInc = ll.Tiene(kAmbos.nombre);
    o.habiles = ll.Tiene(kHabiles.nombre);
    o.sabadosNo = ll.Tiene(kSabados.nombre);
    // The window offers these only for business days; alone they would be
    // silently ignored, so they are refused.
    if (!o.habiles && o.sabadosNo)
        throw ErrorUso(ErrorUso::Clase::SoloCon, {QStringLiteral("--sabado-no-habil"), QStringLiteral("--habiles")});
    if (!o.habiles && ll.Tiene(kCalendario.nombre))
        throw ErrorUso(ErrorUso::Clase::SoloCon, {QStringLiteral("--calendario"), QStringLiteral("--habiles")});
    return o;
}

// The holidays of the calendar file named by --calendario, with their kinds
// in conTipos; none without it.
IndiceFestivos Festivos(const Llamada &ll, QList<Festivo> *conTipos = nullptr)
{
    return ll.Tiene(kCalendario.nombre) ? Calendario(ll.Valor(kCalendario.nombre), conTipos) : IndiceFestivos();
}

// The lines of a business-day count from inicio towards fin as they are,
// with the note on the years the calendar leaves without regional holidays
// on standard error when it counts days of some: the count is still right
// for the calendar given, which may not be what the user believes it holds.
QStringList ConNota(const QStringList &lineas, const QList<Festivo> &festivos, int inicio, int fin, const OpcionesDias &o)
{
    const auto [desde, hasta] = MaquinaFechas::DiasContados(inicio, fin, o.ambosInc);
    const QString nota = Oficiales::NotaSinAutonomicos(Oficiales::AnyosSinAutonomicos(festivos, desde, hasta));
    if (nota.isEmpty())
        return lineas;
    throw RespuestaConAvisos(lineas, {nota}, kBien);
}

// The days of each chosen weekday in the counted span, "Lunes;4", in the
// order of the week whatever the order of the letters.
QStringList PorDiaSemana(const QString &letras, int desde, int hasta, const OpcionesDias &o,
                         const IndiceFestivos &festivos)
{
    static const struct {
        QChar letra;
        const char *nombre;
        int dia; // 1 Sunday .. 7 Saturday
    } semana[] = {{u'L', "Lunes", 2}, {u'M', "Martes", 3}, {u'X', "Miércoles", 4}, {u'J', "Jueves", 5},
                  {u'V', "Viernes", 6}, {u'S', "Sábados", 7}, {u'D', "Domingos", 1}};
    const QString elegidas = letras.toUpper();
    for (QChar c : elegidas)
        if (!QStringLiteral("LMXJVSD").contains(c))
            throw EntradaNoValida(EntradaNoValida::Clase::DiasSemana, {letras});
    if (elegidas.isEmpty())
        throw EntradaNoValida(EntradaNoValida::Clase::DiasSemana, {QString()});
    const ContadorSemana cuenta = NumDiasSem(desde, hasta, o, o.habiles ? festivos.Conteo() : ConteoFestivos{});
    QStringList lineas;
    for (const auto &d : semana)
        if (elegidas.contains(d.letra))
            lineas << QString::fromUtf8(d.nombre) + u';' + QString::number(cuenta[d.dia]);
    return lineas;
}

QStringList Dias(const Llamada &ll)
{
    const int a = Fecha(ll.argumentos[0]);
    const int b = Fecha(ll.argumentos[1]);
    const OpcionesDias o = Opciones(ll);
    const bool coeficiente = ll.Tiene("--coef");
    const double coef = coeficiente ? Numero(ll.Valor("--coef"), false, {"Coeficiente", Nombre::Masculino}) : 1;
    if (ll.Tiene("--x15") && !(coeficiente && coef < 1))
        throw ErrorUso(ErrorUso::Clase::SoloCon, {QStringLiteral("--x15"), QStringLiteral("un --coef menor que 1")});

    QList<Festivo> conTipos;
    const IndiceFestivos festivos = Festivos(ll, &conTipos);
    const double d = CalcularDias(a, b, o, festivos.Conteo());
    QStringList lineas{FormatoGeneral(d)};
    double c = 0;
    if (coeficiente) {
        // Ties go to the even neighbour, as on the date tape (182,5 gives 182).
        c = std::nearbyint(coef * d);
        lineas << FormatoGeneral(c);
    }
    if (ll.Tiene("--x15"))
        lineas << FormatoGeneral(std::min(std::floor(c * 1.5 + 0.999), d));
    if (ll.Tiene("--dma"))
        lineas << CalculaDMA(std::min(a, b), std::max(a, b));
    if (ll.Tiene("--semana"))
        lineas << PorDiaSemana(ll.Valor("--semana"), std::min(a, b), std::max(a, b), o, festivos);
    return ConNota(lineas, conTipos, std::min(a, b), std::max(a, b), o);
}

QStringList FechaMasDias(const Llamada &ll)
{
    const int fecha = Fecha(ll.argumentos[0]);
    const int n = Entero(ll.argumentos[1], -(kUltimoDia - kPrimerDia), kUltimoDia - kPrimerDia,
                         {"Número de días", Nombre::Masculino});
    if (n == 0)
        throw EntradaNoValida(EntradaNoValida::Clase::DiasCero);
    const OpcionesDias o = Opciones(ll);
    QList<Festivo> conTipos;
    const IndiceFestivos festivos = Festivos(ll, &conTipos);
    int resultado = 0;
    try {
        resultado = CalcularFecha(fecha, n, o, festivos.Consulta());
    } catch (const std::out_of_range &) {
        throw EntradaNoValida(EntradaNoValida::Clase::FechaResultanteFuera);
    }
    return ConNota({TextoFecha(resultado)}, conTipos, fecha, resultado, o);
}

QStringList Periodo(const Llamada &ll)
{
    const int a = Fecha(ll.argumentos[0]);
    const int b = Fecha(ll.argumentos[1]);
    return {CalculaDMA(std::min(a, b), std::max(a, b))};
}

} // namespace

const std::vector<Orden> &OrdenesFechas()
{
    static const std::vector<Orden> ordenes{
        {"dias", "FECHA1 FECHA2", "días entre dos fechas, naturales o hábiles",
         "Escribe los días que hay de una fecha a otra (en cualquier orden): naturales, o\n"
         "hábiles con --habiles (sin --calendario no se descuenta ningún festivo). Sin --ambos\n"
         "no se cuenta el primer día. Con --coef escribe en otra línea los días por el\n"
         "coeficiente (redondeados; los medios, al par), con --x15 esos días por 1,5\n"
         "(redondeados hacia arriba, como mucho los días contados), con --dma el periodo\n"
         "en años, meses y días y con --semana cuántos de esos días son lunes, martes...\n"
         "Si el calendario tiene festivos autonómicos (tipo provincial) en unos años y en\n"
         "alguno de los contados no, el resultado se da igual y una nota en la salida de\n"
         "errores dice qué años son («Sin festivos autonómicos en el calendario para 2028.»).\n"
         "Ejemplo: tallyra-cli dias 01/03/2024 31/03/2024 --habiles --calendario Calendar.udb",
         2, 2,
         {kAmbos, kHabiles, kSabados, kCalendario,
          {"--coef", "COEFICIENTE", "coeficiente de tiempo parcial (1 = 100 %, 0,5 = 50 %)"},
          {"--x15", nullptr, "con un --coef menor que 1, multiplica por 1,5 (cotización a tiempo parcial)"},
          {"--dma", nullptr, "añade el periodo en años, meses y días"},
          {"--semana", "LETRAS", "añade los días de cada día de la semana elegido (L M X J V S D): «Lunes;4»"}},
         Dias},
        {"fecha", "FECHA DÍAS", "la fecha que resulta de sumar o restar días",
         "Escribe la fecha que resulta de sumar DÍAS (restar, si es negativo) a FECHA,\n"
         "naturales o hábiles. Con --ambos la fecha de partida cuenta como el primer día.\n"
         "Con --habiles y --calendario, la misma nota que «dias» sobre los años sin\n"
         "festivos autonómicos en el calendario.\n"
         "Ejemplo: tallyra-cli fecha 15/03/2024 30  →  14/04/2024",
         2, 2, {kAmbos, kHabiles, kSabados, kCalendario}, FechaMasDias},
        {"periodo", "FECHA1 FECHA2", "el periodo entre dos fechas en años, meses y días",
         "Escribe la duración del periodo, contando las dos fechas, en años, meses y días.\n"
         "Ejemplo: tallyra-cli periodo 10/01/2023 25/03/2024  →  1 año,2 meses,16 dias",
         2, 2, {}, Periodo},
    };
    return ordenes;
}

} // namespace Cli
