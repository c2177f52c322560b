// The adding machine's keys typed on the command line: each character goes
// through the same model and the same key table as a key of the window, and
// the tape comes out line by line as the window's tape shows it.

#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "IndiceFestivos.h"
#include "Lectura.h"
#include "Maquina.h"
#include "Orden.h"

#include <QRegularExpression>

namespace Cli {

namespace {

const Opcion kModo{"--modo", "MODO", "calc (calculadora, si no se dice), fechas o tiempo"};
const Opcion kDecimales{"--decimales", "N",
                        "calculadora: decimales de 0 a 7 (2 si no se dice); 8 o F, flotantes"};
const Opcion kFijos{"--fijos", nullptr, "calculadora: decimales fijos (las cifras llenan primero los decimales)"};
const Opcion kRedondeo{"--redondeo", "R", "calculadora: 0 hacia abajo, 5 al más cercano (si no se dice), 9 hacia arriba"};
const Opcion kAcumulado{"--porcentaje-acumulado", nullptr, "calculadora: «%» escribe también el importe más el porcentaje"};
const Opcion kHabiles{"--habiles", nullptr, "fechas: días hábiles (sin domingos ni festivos), como la casilla «Hábiles»"};
const Opcion kCalendario{"--calendario", "FICHERO",
                         "fechas: días hábiles descontando los festivos de este calendario (.udb)"};
const Opcion kSabados{"--sabado-no-habil", nullptr, "fechas: con días hábiles, el sábado no es hábil"};
const Opcion kSinAmbos{"--sin-ambos", nullptr, "fechas: sin «Ambos inclusive», no cuenta el primer día"};
const Opcion kSinMascara{"--sin-mascara", nullptr,
                         "fechas: sin «Máscara fecha»: las barras se teclean y se pueden teclear días"};
const Opcion kDma{"--dma", nullptr, "fechas: añade el periodo en años, meses y días"};
const Opcion kPantalla{"--pantalla", nullptr, "añade una última línea con lo que muestra la pantalla al final"};

// What the window would show for one mode: its tape as it stands (emptied
// when the window's is), its display and the warnings it would raise.
class Papel final : public SalidaCalculo {
public:
    QStringList lineas, avisos, notas;
    QString pantalla;

    void Lineas(Tira::TipoTira, const QStringList &l, const QString &) override { lineas << l; }
    void VaciarTira(Tira::TipoTira) override { lineas.clear(); }
    void Pantalla(const QString &texto) override { pantalla = texto; }
    void Tecleado(const QString &) override {}
    void Sumandos(int) override {}
    void Resultado(const QString &) override {}
    void Cifras(int, int) override {}
    void Pesetas(const QString &, const QString &) override {}
    // Each count's note on its calendar, once.
    void NotaCalendario(const QString &nota) override
    {
        if (!nota.isEmpty() && !notas.contains(nota))
            notas << nota;
    }
    // A message box may break its text anywhere; standard error gets one line.
    void Aviso(const QString &mensaje) override
    {
        static const QRegularExpression saltos(QStringLiteral("\\s*[\\r\\n]+\\s*"));
        avisos << QString(mensaje).replace(saltos, QStringLiteral(" ")).trimmed();
    }
};

// The characters a sequence types: "\n" or "\r" is Enter, "\e" Escape, "\b"
// Backspace and "\\" a backslash, since a shell passes none of those keys
// inside quotes; real line breaks are Enter too.
QString Caracteres(const QString &secuencia)
{
    QString s;
    for (qsizetype i = 0; i < secuencia.size(); ++i) {
        const QChar c = secuencia[i];
        if (c == u'\n') {
            s += u'\r';
            continue;
        }
        if (c != u'\\') {
            s += c;
            continue;
        }
        if (++i == secuencia.size())
            throw ErrorUso(ErrorUso::Clase::BarraAlFinal, {secuencia});
        switch (secuencia[i].unicode()) {
        case 'n':
        case 'r': s += u'\r'; break;
        case 'e': s += QChar(27); break;
        case 'b': s += QChar(8); break;
        case '\\': s += u'\\'; break;
        default:
            throw ErrorUso(ErrorUso::Clase::SecuenciaDesconocida, {QString(secuencia[i]), secuencia});
        }
    }
    return s;
}

Modo LeerModo(const Llamada &ll)
{
    if (!ll.Tiene(kModo.nombre))
        return Modo::Calculadora;
    const QString m = ll.Valor(kModo.nombre);
    if (m == QLatin1String("calc"))
        return Modo::Calculadora;
    if (m == QLatin1String("fechas"))
        return Modo::Fechas;
    if (m == QLatin1String("tiempo"))
        return Modo::Tiempo;
    throw ErrorUso(ErrorUso::Clase::Modo, {m});
}

// Options the chosen mode has no use for would be silently ignored; they
// are refused instead.
void SoloEn(const Llamada &ll, Modo modo, Modo suyo, std::initializer_list<Opcion> opciones, const char *nombreModo)
{
    if (modo == suyo)
        return;
    for (const Opcion &o : opciones)
        if (ll.Tiene(o.nombre))
            throw ErrorUso(ErrorUso::Clase::SoloCon, {QLatin1String(o.nombre), QStringLiteral("--modo ") + QLatin1String(nombreModo)});
}

// The calculator's options as the window's controls give them: the
// decimals selector runs from 0 to 8, its top end being floating decimals.
MaquinaCalculo::Opciones OpcionesCalculo(const Llamada &ll)
{
    MaquinaCalculo::Opciones o;
    if (ll.Tiene(kDecimales.nombre)) {
        const QString d = ll.Valor(kDecimales.nombre);
        static const QRegularExpression cifra(QStringLiteral("^[0-8]$"));
        if (d.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
            o.decimales = 8;
        else if (cifra.match(d).hasMatch())
            o.decimales = d.toInt();
        else
            throw ErrorUso(ErrorUso::Clase::Decimales, {d});
        o.flotante = o.decimales == 8;
    }
    o.fijaDecimales = ll.Tiene(kFijos.nombre);
    o.porcentajeAcumulado = ll.Tiene(kAcumulado.nombre);
    if (ll.Tiene(kRedondeo.nombre)) {
        o.redondeo = ll.Valor(kRedondeo.nombre);
        if (o.redondeo != QLatin1String("0") && o.redondeo != QLatin1String("5") && o.redondeo != QLatin1String("9"))
            throw ErrorUso(ErrorUso::Clase::Redondeo, {o.redondeo});
    }
    return o;
}

// The date options as the window's check boxes start: "Ambos inclusive"
// and the date mask on, the rest off.
MaquinaFechas::Opciones OpcionesFechas(const Llamada &ll)
{
    MaquinaFechas::Opciones o;
    o.habiles = ll.Tiene(kHabiles.nombre) || ll.Tiene(kCalendario.nombre);
    o.sabadosNo = ll.Tiene(kSabados.nombre);
    if (o.sabadosNo && !o.habiles)
        throw ErrorUso(ErrorUso::Clase::SoloCon, {QLatin1String(kSabados.nombre), QStringLiteral("--habiles o --calendario")});
    o.ambosInc = !ll.Tiene(kSinAmbos.nombre);
    o.mascara = !ll.Tiene(kSinMascara.nombre);
    o.dma = ll.Tiene(kDma.nombre);
    return o;
}

QStringList Teclas(const Llamada &ll)
{
    const Modo modo = LeerModo(ll);
    SoloEn(ll, modo, Modo::Calculadora, {kDecimales, kFijos, kRedondeo, kAcumulado}, "calc");
    SoloEn(ll, modo, Modo::Fechas, {kHabiles, kCalendario, kSabados, kSinAmbos, kSinMascara, kDma}, "fechas");
    QString teclas;
    for (const QString &a : ll.argumentos)
        teclas += Caracteres(a);
    const MaquinaCalculo::Opciones calculo = OpcionesCalculo(ll);
    const MaquinaFechas::Opciones fechas = OpcionesFechas(ll);
    QList<Festivo> conTipos;
    const IndiceFestivos festivos =
        ll.Tiene(kCalendario.nombre) ? Calendario(ll.Valor(kCalendario.nombre), &conTipos) : IndiceFestivos();

    Papel papelCalculo, papelFechas, papelTiempo;
    Maquina maq(papelCalculo, papelFechas, papelTiempo,
                {[&festivos] { return festivos.Consulta(); }, [&festivos] { return festivos.Conteo(); },
                 [&conTipos](int desde, int hasta) {
                     return Oficiales::NotaSinAutonomicos(Oficiales::AnyosSinAutonomicos(conTipos, desde, hasta));
                 }});
    // Set up as the window starts: a fresh calculator, then its options.
    maq.Calculo.Reiniciar();
    maq.Calculo.PonerOpciones(calculo);
    maq.Calculo.DecimalesCambiados();
    maq.Fechas.PonerOpciones(fechas);
    maq.CambiarModo(modo);
    for (const QChar c : teclas)
        for (const Pulsacion &p : maq.Traducir(c))
            maq.Pulsar(p);

    const Papel &papel = modo == Modo::Fechas ? papelFechas : modo == Modo::Tiempo ? papelTiempo : papelCalculo;
    QStringList lineas = papel.lineas;
    if (ll.Tiene(kPantalla.nombre))
        lineas << papel.pantalla;
    QStringList avisos;
    for (const Papel *p : {&papelCalculo, &papelFechas, &papelTiempo})
        avisos << p->avisos;
    if (!avisos.isEmpty())
        throw RespuestaConAvisos(lineas, avisos + papelFechas.notas);
    if (!papelFechas.notas.isEmpty())
        throw RespuestaConAvisos(lineas, papelFechas.notas, kBien);
    return lineas;
}

} // namespace

const std::vector<Orden> &OrdenesTeclas()
{
    static const std::vector<Orden> ordenes{
        {"teclas", "SECUENCIA...", "teclea en la sumadora y escribe su tira de papel",
         "Teclea los caracteres de cada SECUENCIA, una tras otra, en la sumadora de la\n"
         "ventana, en el modo elegido, como si se pulsaran en su teclado, y escribe las\n"
         "líneas de la tira de papel tal como la ventana las muestra, una por línea (si la\n"
         "tira se vacía, con Escape, solo las que quedan). Las opciones valen lo mismo que\n"
         "los controles de la ventana recién instalada.\n"
         "Calculadora: cifras, «,» o «.» la coma, + - x o * / = %, T total, S subtotal,\n"
         "N cuenta, & signo, C o Retroceso borra la última cifra, Intro da el igual o el\n"
         "total, Escape lo borra todo (como al confirmarlo en la ventana), G y R guardan\n"
         "y recuperan la memoria.\n"
         "Fechas: las cifras de la fecha (con la máscara, las barras se ponen solas:\n"
         "01032024), * X F o Intro la tecla de fecha, + - T S para sumar días, & el signo.\n"
         "Tiempo: las horas (tras dos cifras los «:» se ponen solos: 1730 es 17:30, 9:30\n"
         "es 09:30), + T S, * X H o Intro la diferencia; las letras del cronómetro no\n"
         "hacen nada aquí.\n"
         "El intérprete de órdenes no deja escribir algunas teclas; se escriben así:\n"
         "\\n o \\r Intro, \\e Escape, \\b Retroceso y \\\\ la barra invertida; un salto de\n"
         "línea de verdad también es Intro. Una secuencia que empiece por «-» y no por una\n"
         "cifra va tras «--».\n"
         "Un aviso de la sumadora (una fecha imposible) va a la salida de errores y el\n"
         "estado de salida es 1, aunque se escriba la tira. Con --calendario, la nota de\n"
         "«dias» sobre los años sin festivos autonómicos en el calendario también va a la\n"
         "salida de errores, sin cambiar el estado de salida.\n"
         "Ejemplos: tallyra-cli teclas \"12+30+T\"\n"
         "          tallyra-cli teclas --modo fechas '01012024\\r31012024\\r'\n"
         "          tallyra-cli teclas --modo tiempo '1:30+2:45+T'",
         1, -1,
         {kModo, kDecimales, kFijos, kRedondeo, kAcumulado, kHabiles, kCalendario, kSabados, kSinAmbos, kSinMascara,
          kDma, kPantalla},
         Teclas, false},
    };
    return ordenes;
}

} // namespace Cli
