// What a clerk waits for when a command works on a whole long tape: the real
// window on the offscreen platform, its tapes journaled as the program does,
// each command timed from its handler until the window has repainted.
//
//   bench_tiempos_tira [repeticiones]      (5 by default; the median is given)
//
// Pasting 10 000 lines; the double-click edit of the first summand of a
// 100 000-line tape, in closed blocks and in one open block with a subtotal
// every ten lines (every subtotal and the total are rewritten); "Limpiar
// tira" of 100 000 lines; switching modes with 100 000 lines on each tape.

#include "TiraLarga.h"

#include "Calculadora.h"
#include "Entrada.h"
#include "InterfazFalsa.h"
#include "MDatos.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kLargas = 100000;
constexpr int kPegadas = 10000;

using Reloj = std::chrono::steady_clock;

// A window on the screen whose tapes hold what the journal in a fresh folder
// holds, as after a start that recovered them.
struct Ventana {
    InterfazFalsa ui;
    QTemporaryDir carpeta;
    TMD md;
    std::unique_ptr<TFormCalculadora> w;

    explicit Ventana(const Diario::TirasDiario &tiras)
    {
        if (!TiraLarga::DejarDiario(carpeta.path(), tiras))
            std::fprintf(stderr, "no se puede dejar el diario en %s\n", qPrintable(carpeta.path()));
        md.DataModuleCreate(ui);
        w.reset(TFormCalculadora::Crear(md, ui));
        w->ProtegerTiras(carpeta.path());
        w->show();
        QApplication::setActiveWindow(w.get());
        (void)QTest::qWaitForWindowExposed(w.get());
        Pintar();
    }

    // Everything the command left pending runs, then the window paints
    // itself all at once, as the screen would show it.
    void Pintar()
    {
        QCoreApplication::processEvents();
        w->repaint();
        QCoreApplication::processEvents();
    }

    // Milliseconds from calling orden to the window repainted.
    double Medir(const std::function<void()> &orden)
    {
        const auto t0 = Reloj::now();
        orden();
        Pintar();
        return std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
    }
};

Diario::TirasDiario Tiras(const QStringList &calculadora, const QStringList &fechas = {},
                          const QStringList &tiempo = {})
{
    Diario::TirasDiario t;
    const QStringList *lineas[] = {&calculadora, &fechas, &tiempo};
    for (int i = 0; i < Diario::NumeroTiras; ++i) {
        t.tiras[size_t(i)].lineas = *lineas[i];
        t.tiras[size_t(i)].anotaciones.assign(size_t(lineas[i]->size()), false);
    }
    return t;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Fila {
    const char *que;
    double ms;
    double objetivo;
    QString detalle;
};

void Imprimir(const Fila &f)
{
    std::printf("%-58s %9.1f ms  (objetivo < %4.0f ms): %s%s\n", f.que, f.ms, f.objetivo,
                f.ms < f.objetivo ? "CUMPLE" : "NO CUMPLE", qPrintable(f.detalle));
    std::fflush(stdout);
}

// The first summand of the calculator tape, edited to nuevo through the
// input dialog, as a double click does it.
double EditarPrimero(Ventana &v, const QString &nuevo, QString *fallo)
{
    v.ui.modales.enqueue([nuevo](QDialog &d) {
        auto &f = dynamic_cast<TFormEntrada &>(d);
        f.Edit3->setText(nuevo);
        f.BotOKClick();
        return f.result();
    });
    v.w->VistaDeTira(Tira::TipoTira::Calculadora)->setCurrentIndex(v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->index(0, 0));
    const QString antes = v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->index(v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount() - 1, 0).data().toString();
    const double ms = v.Medir([&] { v.w->PapelDblClick(); });
    if (!v.ui.modales.isEmpty())
        *fallo = QStringLiteral(" (no se abrió el diálogo)");
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform says so at every window shown; it is no news here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (!m.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(m));
    });
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const int veces = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    const QStringList bloques = TiraLarga::LineasCalculadora(kLargas, 20);
    const QStringList abierto = TiraLarga::LineasCalculadora(kLargas, 0);
    const QStringList fechas = TiraLarga::LineasFechas(kLargas);
    const QStringList tiempo = TiraLarga::LineasTiempo(kLargas);
    QString pegado;
    for (int i = 0; i < kPegadas; ++i)
        pegado += QStringLiteral("%1,%2\r\n").arg(i % 5000 + 1).arg(i % 100, 2, 10, QLatin1Char('0'));

    std::vector<double> pegar, editarBloques, editarAbierto, limpiar, modo;
    QString fallos;
    for (int r = 0; r < veces; ++r) {
        {
            Ventana v(Tiras({}));
            v.ui.portapapeles = pegado;
            pegar.push_back(v.Medir([&] { v.w->BotPegPortaClick(); }));
            if (v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount() != kPegadas)
                fallos += QStringLiteral(" pegado: %1 lineas en la tira.").arg(v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount());
        }
        {
            Ventana v(Tiras(bloques));
            QString fallo;
            editarBloques.push_back(EditarPrimero(v, QStringLiteral("1"), &fallo));
            fallos += fallo;
        }
        {
            Ventana v(Tiras(abierto));
            QString fallo;
            int s = v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount() - 1;
            while (s > 0 && !v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->index(s, 0).data().toString().endsWith(QLatin1Char('S')))
                --s;
            const QString ultimo = v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->index(s, 0).data().toString();
            editarAbierto.push_back(EditarPrimero(v, QStringLiteral("1"), &fallo));
            if (v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->index(s, 0).data().toString() == ultimo)
                fallos += QStringLiteral(" edicion: el ultimo subtotal no cambio.");
            fallos += fallo;
        }
        {
            Ventana v(Tiras(abierto, fechas, tiempo));
            limpiar.push_back(v.Medir([&] { v.w->BBorrarTiraClick(); }));
            if (v.w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount() != 0)
                fallos += QStringLiteral(" limpiar: quedan lineas.");
        }
        {
            Ventana v(Tiras(abierto, fechas, tiempo));
            // The slowest of the three switches, each to a mode with a full tape.
            double peor = 0;
            for (int m : {1, 2, 0})
                peor = std::max(peor, v.Medir([&] { v.w->findChild<QSlider *>(QStringLiteral("TTipo"))->setValue(m); }));
            modo.push_back(peor);
        }
    }

    std::printf("tiras largas en la ventana (offscreen, con diario), mediana de %d\n", veces);
    Imprimir({"pegar 10 000 lineas", Mediana(pegar), 1000, {}});
    Imprimir({"editar el primer sumando, 100 000 lineas en bloques de 20", Mediana(editarBloques), 100, {}});
    Imprimir({"editar el primer sumando, 100 000 lineas en un bloque", Mediana(editarAbierto), 100, {}});
    Imprimir({"limpiar tira de 100 000 lineas", Mediana(limpiar), 50, {}});
    Imprimir({"cambiar de modo, 100 000 lineas en cada tira (peor)", Mediana(modo), 50, {}});
    if (!fallos.isEmpty()) {
        std::printf("FALLOS:%s\n", qPrintable(fallos));
        return 1;
    }
    return 0;
}
