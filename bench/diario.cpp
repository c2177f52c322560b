// Cost of the tape journal per appended line, for 1 000, 10 000 and 100 000
// lines: without flushing to the disk, with the flush at most once a second
// (the program's policy; the event loop runs between lines as the window's
// does), and, for comparison, flushing after every line; each also with the
// adding machine's state written after every line, as the window does after
// every operation. Then the start that takes over a 100 000-line journal
// left by a crash.

#include "DiarioTiras.h"
#include "ObservadorDiario.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

using Reloj = std::chrono::steady_clock;

enum class Politica { Nunca, CadaSegundo, CadaLinea };

const char *Nombre(Politica p)
{
    switch (p) {
    case Politica::Nunca: return "sin fdatasync";
    case Politica::CadaSegundo: return "fdatasync <= 1/s";
    case Politica::CadaLinea: return "fdatasync pedido por línea";
    }
    return "";
}

struct Resultado {
    double microsPorLinea;
    qint64 bytes;
};

// A calculator state as the machine writes it after a "+".
QString Estado(int i)
{
    return QStringLiteral("C1;%1;1;+;%2;%1;%3;0;0;0;0;%4;0").arg(i).arg(i * 1.5 + 0.25).arg(i % 500).arg(QString::number(i).size());
}

// A journal over a tape store of its own, told of each change by the store
// as the window's is.
struct Diario1 {
    Tira::AlmacenTiras t;
    Diario::DiarioTiras d;
    Diario::ObservadorDiario o{d, {}};
    explicit Diario1(const QString &carpeta) : d(carpeta, t) { t.Observar(&o); }
    ~Diario1() { t.Observar(nullptr); }
};

Tira::TipoTira Tipo(int i) { return static_cast<Tira::TipoTira>(i % 3); }

Resultado Medir(int lineas, Politica politica, bool conEstado)
{
    QTemporaryDir dir;
    Diario1 j(dir.path());
    Diario::DiarioTiras &d = j.d;
    d.PonerIntervaloSincronizacion(politica == Politica::Nunca ? 24 * 3600 * 1000 : 1000);
    d.Abrir();
    const auto desde = Reloj::now();
    for (int i = 0; i < lineas; ++i) {
        j.t.Anadir(Tipo(i), {QStringLiteral("%1,%2 +").arg(i, 18).arg(i % 100, 2, 10, QLatin1Char('0'))});
        if (i % 50 == 49)
            j.t.Cambiar(Tipo(i), {{0, QStringLiteral("%1,00 T").arg(i, 18)}});
        if (conEstado)
            d.EstadoAnotado(Tipo(i), Estado(i));
        if (politica == Politica::CadaLinea)
            d.Sincronizar();
        else if (politica == Politica::CadaSegundo)
            QCoreApplication::processEvents();
    }
    d.Sincronizar();
    const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
    const Resultado r{ms * 1000.0 / lineas, d.TamanoDiario()};
    d.Cerrar(false);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%-22s %-7s %9s %14s %12s\n", "política", "estado", "líneas", "µs por línea", "diario (KB)");
    // The flush runs on the journal's own thread: a flush asked for every
    // line costs the asking, while the disk works behind.
    for (Politica p : {Politica::Nunca, Politica::CadaSegundo, Politica::CadaLinea}) {
        for (bool conEstado : {false, true}) {
            for (int n : {1000, 10000, 100000}) {
                if (p == Politica::CadaLinea && n > 1000)
                    continue; // a minute and more on a real disk, for the same figure per line
                const Resultado r = Medir(n, p, conEstado);
                std::printf("%-22s %-7s %9d %14.2f %12lld\n", Nombre(p), conEstado ? "sí" : "no", n, r.microsPorLinea,
                            r.bytes / 1024);
            }
        }
    }

    // A crash with 100 000 lines on the tapes, then the next start.
    QTemporaryDir dir;
    {
        Diario1 j(dir.path());
        j.d.Abrir();
        for (int i = 0; i < 100000; ++i) {
            j.t.Anadir(Tipo(i), {QStringLiteral("%1,00 +").arg(i, 18)});
            j.d.EstadoAnotado(Tipo(i), Estado(i));
        }
        j.d.Sincronizar();
    } // left behind without Cerrar, as after a crash
    const auto desde = Reloj::now();
    Tira::AlmacenTiras tiras;
    Diario::DiarioTiras d(dir.path(), tiras);
    const Diario::Recuperacion r = d.Abrir();
    const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
    qsizetype lineas = 0;
    for (const auto &t : r.tiras.tiras)
        lineas += t.lineas.size();
    std::printf("\nrecuperar un diario de %lld líneas al arrancar: %.1f ms\n", qint64(lineas), ms);
    d.Cerrar(false);
    return 0;
}
