// libFuzzer entry for the adding machine. An input is a little program: a
// byte below 0x80 is a character typed on the keyboard of the current mode;
// a byte from 0x80 up is a command of the window (switch mode, change an
// option, a memory key, an entry set from outside) and the byte after it is
// its argument. Every input starts on a fresh machine.
//
// Besides crashes and sanitizer reports, the run stops on:
// - "inf" or "nan" on a tape line, the display, the echo or the result label;
// - a register of a mode that is no longer a finite number;
// - a summand counter that disagrees with the tape: the count a mode keeps
//   must be the number of "+" and "-" lines written since its last total or
//   clear-all, and every "CNT:" line must print that same number;
// - in the date and time modes, a running total that is not what the "+"
//   and "-" lines since the last total add up to;
// - a line sent to another mode's tape.

#include "BaseCalendario.h"
#include "Dias.h"
#include "FechaHora.h"
#include "Funcion.h"
#include "Maquina.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Enough for any sequence a clerk types in one go; keeps one input cheap.
constexpr int MaxPulsaciones = 4000;

[[noreturn]] void Fallo(const char *que, const QString &detalle)
{
    std::fprintf(stderr, "maquina_fuzz: %s: %s\n", que, detalle.toUtf8().constData());
    std::abort();
}

// An environment switch is on when set to anything but "" or "0".
bool Activado(const char *nombre)
{
    const char *v = std::getenv(nombre);
    return v && *v && std::strcmp(v, "0") != 0;
}

// MAQUINA_FUZZ_VER=1 prints every tape line while replaying an input.
const bool Ver = Activado("MAQUINA_FUZZ_VER");

bool InfONan(const QString &t)
{
    return t.contains(QLatin1String("inf"), Qt::CaseInsensitive) || t.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

void Revisar(const char *donde, const QString &t)
{
    if (InfONan(t))
        Fallo(donde, t);
}

// The mark a value line ends with, after a blank; none for other lines.
QChar Marca(const QString &linea)
{
    const qsizetype n = linea.size();
    if (n >= 2 && linea.at(n - 2) == QLatin1Char(' '))
        return linea.at(n - 1);
    return QChar();
}

// What a window would show, one tape per object: the lines are checked as
// they come and counted against the summand counter of the mode.
class Grabadora : public SalidaCalculo {
public:
    Grabadora(Tira::TipoTira tipo, const char *nombre) : tipo_(tipo), nombre_(nombre) {}

    // The tape store the window would write the lines to, which an edit
    // of a summand reads and rewrites.
    Tira::AlmacenTiras *almacen = nullptr;

    // "+" and "-" lines since the last total or clear-all, and what their
    // values add up to (dates: days; time: days as day fractions).
    int sumandos = 0;
    double suma = 0;
    // The last line written, for the messages.
    QString ultima;

    void Lineas(Tira::TipoTira tira, const QStringList &lineas, const QString &resultado) override
    {
        Tipo(tira);
        if (almacen)
            almacen->Anadir(tira, lineas);
        Revisar("etiqueta de resultado", resultado);
        // The count line written with a total counts what the total closed.
        int cerrados = -1;
        for (const QString &l : lineas) {
            Revisar("línea de la tira", l);
            if (Ver)
                std::fprintf(stderr, "%-12s|%s|\n", nombre_, l.toUtf8().constData());
            ultima = l;
            if (l.startsWith(QLatin1String("CNT: "))) {
                const int n = l.mid(5).toInt();
                const int esperado = cerrados >= 0 ? cerrados : sumandos;
                if (n != esperado)
                    Fallo(nombre_, QStringLiteral("la línea \"%1\" tras %2 sumandos en la tira").arg(l).arg(esperado));
                continue;
            }
            const QChar m = Marca(l);
            if (!Sumar(l, m) && m == QLatin1Char('T')) {
                cerrados = sumandos;
                sumandos = 0;
                suma = 0;
            }
        }
    }
    void VaciarTira(Tira::TipoTira tira) override
    {
        Tipo(tira);
        if (almacen)
            almacen->Vaciar(tira);
        sumandos = 0;
        suma = 0;
        ultima.clear();
    }
    void Pantalla(const QString &texto) override { Revisar("pantalla", texto); }
    void Tecleado(const QString &texto) override { Revisar("tecleado", texto); }
    void Sumandos(int) override {}
    void Resultado(const QString &texto) override { Revisar("etiqueta de resultado", texto); }
    void Aviso(const QString &) override {}
    void Cifras(int, int) override {}
    void Pesetas(const QString &caja, const QString &etiqueta) override
    {
        Revisar("caja de pesetas", caja);
        Revisar("etiqueta de pesetas", etiqueta);
    }

    // After a summand was corrected on the tape: the summands since the
    // last total are counted and added up again from the tape as it is now.
    void Recontar()
    {
        const QStringList &lineas = almacen->Lineas(tipo_);
        qsizetype desde = lineas.size();
        while (desde > 0 && Marca(lineas[desde - 1]) != QLatin1Char('T'))
            --desde;
        sumandos = 0;
        suma = 0;
        for (qsizetype i = desde; i < lineas.size(); ++i)
            Sumar(lineas[i], Marca(lineas[i]));
    }

    // The counter the mode keeps must be what its tape shows.
    void Comparar(int contador) const
    {
        if (contador != sumandos)
            Fallo(nombre_, QStringLiteral("el contador dice %1 y la tira tiene %2 sumandos; última línea \"%3\"")
                               .arg(contador)
                               .arg(sumandos)
                               .arg(ultima));
    }

    // The running total the mode keeps must be what its summand lines add
    // up to: whole days in the date mode, to the millisecond in the time mode.
    void CompararSuma(double total) const
    {
        const double margen = tipo_ == Tira::TipoTira::Tiempo ? 0.5 / 86400000.0 : 0.0;
        if (std::abs(total - suma) > margen)
            Fallo(nombre_, QStringLiteral("el total es %1 y las líneas suman %2; última línea \"%3\"")
                               .arg(total, 0, 'g', 17)
                               .arg(suma, 0, 'g', 17)
                               .arg(ultima));
    }

private:
    // A summand line of mark m counted and its value added; false for any other line.
    bool Sumar(const QString &linea, QChar m)
    {
        if (m != QLatin1Char('+') && m != QLatin1Char('-'))
            return false;
        ++sumandos;
        const double v = Valor(linea.chopped(2).trimmed());
        suma += m == QLatin1Char('+') ? v : -v;
        return true;
    }

    // The value printed on a summand line.
    double Valor(const QString &numero) const
    {
        if (tipo_ != Tira::TipoTira::Tiempo)
            return Funcion::TextoANumero(numero);
        double hora = 0;
        if (!Funcion::TextoAHora(numero, hora))
            Fallo(nombre_, QStringLiteral("hora ilegible en la tira: \"%1\"").arg(numero));
        return hora;
    }

    void Tipo(Tira::TipoTira tira) const
    {
        if (tira != tipo_)
            Fallo(nombre_, QStringLiteral("línea para la tira %1").arg(int(tira)));
    }

    Tira::TipoTira tipo_;
    const char *nombre_;
};

int Serial(int y, int m, int d) { return int(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

// National holidays of a few decades, ascending, as a calendar file lists them.
const std::vector<int> &ListaFestivos()
{
    static const std::vector<int> lista = [] {
        std::vector<int> r;
        for (int y = 1990; y <= 2040; ++y)
            for (auto [m, d] : {std::pair{1, 1}, {1, 6}, {5, 1}, {8, 15}, {10, 12}, {11, 1}, {12, 6}, {12, 8}, {12, 25}})
                r.push_back(Serial(y, m, d));
        return r;
    }();
    return lista;
}

std::vector<int> Festivos(int desde, int hasta)
{
    const std::vector<int> &l = ListaFestivos();
    return std::vector<int>(std::lower_bound(l.begin(), l.end(), desde), std::upper_bound(l.begin(), l.end(), hasta));
}

enum class Calendario { Lista, Ninguno, Danado };

// Texts an entry may receive from outside the keys: registers, formulas,
// numbers and dates picked on a tape, and some no key could type.
const char *const Textos[] = {
    "",           "0",          "-",          ",",           "-0",         "0,",        "1,5",
    "-12,75",     "4,35",       "0,005",      "1.234,56",    "123456789012345",         "99999999999999999999",
    "1E300",      "-1E300",     "1,7976931348623157E308",  "1E-320",     "2,5E-7",    "abc",
    " 7 ",        "31/12/9999", "01/01/0100", "29/02/2024",  "32/13/2020", "1/1/1",     "//",
    "00:00:00",   "23:59:59",   "12:3",       "99:99:99",    "-5",         "2958465",   "-3000000",
    "9999999999", "12:",        "7",
};
constexpr int NumTextos = int(sizeof Textos / sizeof *Textos);

// The date entry holds at most ten characters typed on it, and so do the
// date registers and the numbers picked on its tape.
const char *const TextosFecha[] = {
    "",           "0",          "-",          "-0",         "7",          "-5",         "2958465",
    "-3000000",   "9999999999", "31/12/9999", "01/01/0100", "29/02/2024", "32/13/2020", "1/1/1",
    "//",         "01/0",       "-999999999",
};
constexpr int NumTextosFecha = int(sizeof TextosFecha / sizeof *TextosFecha);

const char *const Coeficientes[] = {"1", "0,5", "2", "", "x", "1E300", "-3", "0,75", "1,7976931348623157E308", "1000"};
constexpr int NumCoeficientes = int(sizeof Coeficientes / sizeof *Coeficientes);

const double ValoresPesetas[] = {0, 166.386, 1e6, -500, 1e20, 1e300, 0.5, -1e308};
constexpr int NumPesetas = int(sizeof ValoresPesetas / sizeof *ValoresPesetas);

const char *const Redondeos[] = {"0", "5", "9"};

enum class Orden : uint8_t {
    CambiarModo,
    Decimales,
    Flotante,
    FijaDecimales,
    Redondeo,
    PorcentajeAcumulado,
    OpcionesFechas,
    Coeficiente,
    Pesetas,
    TeclaMemoria,
    EtiquetaMemoria,
    PonerEntrada,
    TomarDeLaTira,
    DobleCero,
    PulsarTecla,
    DiaSemana,
    LimpiarSeleccion,
    CambiarCalendario,
    Pegar,
    MaxDigitos,
    EditarSumando,
    NumOrdenes
};

struct Banco {
    Tira::AlmacenTiras tiras;
    Grabadora calculo{Tira::TipoTira::Calculadora, "calculadora"};
    Grabadora fechas{Tira::TipoTira::Fechas, "fechas"};
    Grabadora tiempo{Tira::TipoTira::Tiempo, "tiempo"};
    Banco() { calculo.almacen = fechas.almacen = tiempo.almacen = &tiras; }
    Calendario calendario = Calendario::Lista;
    Maquina maq{calculo, fechas, tiempo, {[this]() -> ConsultaFestivos {
                                              switch (calendario) {
                                              case Calendario::Lista: return Festivos;
                                              case Calendario::Ninguno: return {};
                                              case Calendario::Danado: break;
                                              }
                                              return [](int, int) -> std::vector<int> {
                                                  throw ErrorCalendario(QStringLiteral("El calendario está dañado"));
                                              };
                                          },
                                          [this]() -> ConteoFestivos {
                                              switch (calendario) {
                                              case Calendario::Lista: return ContarLista(Festivos);
                                              case Calendario::Ninguno: return {};
                                              case Calendario::Danado: break;
                                              }
                                              return [](int, int) -> ContadorSemana {
                                                  throw ErrorCalendario(QStringLiteral("El calendario está dañado"));
                                              };
                                          },
                                          {}}};

    void Comprobar()
    {
        calculo.Comparar(maq.Calculo.Valores().sumandos);
        fechas.Comparar(maq.Fechas.Valores().sumandos);
        tiempo.Comparar(maq.Horas.Valores().sumandos);
        fechas.CompararSuma(maq.Fechas.Valores().suma);
        tiempo.CompararSuma(maq.Horas.Valores().total);

        const MaquinaCalculo::Estado &c = maq.Calculo.Valores();
        const MaquinaFechas::Estado &f = maq.Fechas.Valores();
        const MaquinaTiempo::Estado &h = maq.Horas.Valores();
        const struct {
            const char *nombre;
            double v;
        } registros[] = {
            {"calculadora: suma", c.suma},
            {"calculadora: sumando", c.sumando},
            {"calculadora: multiplicando", c.multiplicando},
            {"calculadora: multiplicador", c.multiplicador},
            {"calculadora: dividendo", c.dividendo},
            {"calculadora: divisor", c.divisor},
            {"fechas: suma", f.suma},
            {"fechas: sumando", f.sumando},
            {"tiempo: total", h.total},
            {"tiempo: sumando", h.sumando},
            {"tiempo: inicio", h.inicio},
            {"tiempo: fin", h.fin},
        };
        for (const auto &r : registros)
            if (!std::isfinite(r.v))
                Fallo(r.nombre, QString::number(r.v));
    }

    void Teclear(QChar c)
    {
        for (const Pulsacion &p : maq.Traducir(c)) {
            maq.Pulsar(p);
            Comprobar();
        }
    }

    // As the window does when it shows a mode: the mode's counters, a time
    // entry cleared, then the memory panel refreshed for the new range.
    void VerModo(uint8_t a)
    {
        static const ::Modo modos[] = {::Modo::Calculadora, ::Modo::Calculadora, ::Modo::Fechas, ::Modo::Fechas,
                                       ::Modo::Tiempo,      ::Modo::Tiempo,      ::Modo::Varios, ::Modo::Configuracion};
        const ::Modo m = modos[a % 8];
        maq.CambiarModo(m);
        if (m == ::Modo::Calculadora)
            maq.Calculo.MostrarContadores();
        else if (m == ::Modo::Fechas)
            maq.Fechas.MostrarContadores();
        else if (m == ::Modo::Tiempo)
            maq.Horas.PonerEntrada(QString());
        maq.Memoria.Refrescar(maq.ModoActual());
    }

    void OpcionesCalculo(void (*cambio)(MaquinaCalculo::Opciones &, uint8_t), uint8_t a)
    {
        MaquinaCalculo::Opciones o = maq.Calculo.Ajustes();
        cambio(o, a);
        maq.Calculo.PonerOpciones(o);
        maq.Calculo.DecimalesCambiados();
    }

    void Ejecutar(Orden orden, uint8_t a)
    {
        switch (orden) {
        case Orden::CambiarModo: VerModo(a); break;
        case Orden::Decimales:
            OpcionesCalculo([](MaquinaCalculo::Opciones &o, uint8_t a) { o.decimales = a % 10; }, a);
            break;
        case Orden::Flotante: OpcionesCalculo([](MaquinaCalculo::Opciones &o, uint8_t a) { o.flotante = a & 1; }, a); break;
        case Orden::FijaDecimales:
            OpcionesCalculo([](MaquinaCalculo::Opciones &o, uint8_t a) { o.fijaDecimales = a & 1; }, a);
            break;
        case Orden::Redondeo:
            OpcionesCalculo([](MaquinaCalculo::Opciones &o, uint8_t a) { o.redondeo = QLatin1String(Redondeos[a % 3]); }, a);
            break;
        case Orden::PorcentajeAcumulado:
            OpcionesCalculo([](MaquinaCalculo::Opciones &o, uint8_t a) { o.porcentajeAcumulado = a & 1; }, a);
            break;
        case Orden::OpcionesFechas: {
            MaquinaFechas::Opciones o = maq.Fechas.VerOpciones();
            const bool mascara = o.mascara;
            o.habiles = a & 1;
            o.sabadosNo = a & 2;
            o.ambosInc = a & 4;
            o.dma = a & 8;
            o.mascara = a & 16;
            o.mult15 = a & 32;
            maq.Fechas.PonerOpciones(o);
            if (o.mascara != mascara)
                maq.Fechas.CambiarMascara(o.mascara);
            break;
        }
        case Orden::Coeficiente: {
            MaquinaFechas::Opciones o = maq.Fechas.VerOpciones();
            o.coeficiente = QLatin1String(Coeficientes[a % NumCoeficientes]);
            maq.Fechas.PonerOpciones(o);
            break;
        }
        case Orden::Pesetas:
            // The peseta box opens, or closes with what was typed in it.
            if (a & 1) {
                maq.PonerPesetas(true);
            } else {
                maq.PonerPesetas(false);
                maq.Calculo.PonerPesetas(ValoresPesetas[(a >> 1) % NumPesetas]);
            }
            break;
        case Orden::TeclaMemoria: {
            static const Tecla teclas[] = {Tecla::GuardarMemoria,  Tecla::RecuperarMemoria, Tecla::SumarMemoria,
                                           Tecla::RestarMemoria,   Tecla::BorrarMemoria,    Tecla::BorrarMemorias,
                                           Tecla::SiguienteMemoria, Tecla::AnteriorMemoria};
            maq.Pulsar(teclas[a % 8]);
            break;
        }
        case Orden::EtiquetaMemoria: maq.Memoria.SeleccionarEtiqueta(a % 6, maq.ModoActual()); break;
        case Orden::PonerEntrada: {
            const QString t = QString::fromUtf8(Textos[a % NumTextos]);
            switch (maq.ModoActual()) {
            case ::Modo::Fechas: maq.Fechas.PonerEntrada(QString::fromUtf8(TextosFecha[a % NumTextosFecha])); break;
            case ::Modo::Tiempo: maq.Horas.PonerEntrada(t); break;
            default: maq.Calculo.PonerEntrada(t); break;
            }
            break;
        }
        case Orden::TomarDeLaTira:
            if (a & 1)
                maq.Calculo.Recuperar(QString::fromUtf8(Textos[(a >> 1) % NumTextos]));
            else
                maq.Calculo.TomarDeLaTira(QString::fromUtf8(Textos[(a >> 1) % NumTextos]));
            break;
        case Orden::DobleCero: maq.Pulsar(Tecla::DobleCero); break;
        case Orden::PulsarTecla: {
            // Every key of the keypad, those no character reaches included.
            const int n = int(Tecla::DesactivarCuentaAtras) + 1;
            maq.Pulsar(static_cast<Tecla>(a % n), QChar(u'0' + (a >> 4) % 10));
            break;
        }
        case Orden::DiaSemana: maq.Fechas.Seleccionar(a % 9, calendario != Calendario::Ninguno); break;
        case Orden::LimpiarSeleccion: maq.Fechas.LimpiarSeleccion(); break;
        case Orden::CambiarCalendario: calendario = static_cast<Calendario>(a % 3); break;
        case Orden::Pegar:
            if (maq.ModoActual() == ::Modo::Calculadora)
                maq.Calculo.SumarPegado(Pegado(a));
            break;
        case Orden::MaxDigitos: maq.Calculo.PonerMaxDigitos(8 + a % 13); break;
        case Orden::EditarSumando: {
            // A double click on one of the last lines of the mode's tape, and a value typed.
            const auto tipo = TiraDelModo(maq.ModoActual());
            if (!tipo || tiras.Cuenta(*tipo) == 0)
                break;
            const int n = tiras.Cuenta(*tipo);
            const int fila = n - 1 - (a * 7) % std::min(n, 40);
            if (maq.EditarSumando(tiras, *tipo, fila, QString::fromUtf8(Textos[a % NumTextos])))
                (*tipo == Tira::TipoTira::Calculadora ? calculo : fechas).Recontar();
            break;
        }
        case Orden::NumOrdenes: break;
        }
        Comprobar();
    }

    static double Pegado(uint8_t a)
    {
        static const double v[] = {1, -2.5, 0.01, 1e15, -1e300, 1.7976931348623157e308, 123456.789, 0};
        return v[a % 8];
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Banco b;
    int pulsaciones = 0;
    for (size_t i = 0; i < size && pulsaciones < MaxPulsaciones; ++i, ++pulsaciones) {
        const uint8_t c = data[i];
        if (Ver)
            std::fprintf(stderr, "[%02x]\n", c);
        if (c < 0x80) {
            b.Teclear(QChar(c));
            continue;
        }
        const uint8_t argumento = i + 1 < size ? data[++i] : 0;
        b.Ejecutar(static_cast<Orden>((c - 0x80) % int(Orden::NumOrdenes)), argumento);
    }
    return 0;
}
