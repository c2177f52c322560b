// Cost of a long calculator tape: 100 000 lines written one by one through
// TiraPapel, as a user who never clears the tape would produce them, once
// without the crash journal and once with it (in a fresh folder), in one
// run. Prints the time per line and the resident-memory growth per block
// for each, so a cost that grows with the tape length shows up as a rising
// column, and what the journal adds as the ratio of the two.

#include "Residente.h"
#include "Calculadora.h"
#include "InterfazFalsa.h"
#include "MDatos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLlamadas = 100000;
constexpr int kBloque = 10000;


// Older data modules prepare themselves alone, newer ones report through
// the desktop; the benchmark builds against either.
template <typename M, typename U>
void PrepararModulo(M &md, U &ui)
{
    if constexpr (requires { md.DataModuleCreate(ui); })
        md.DataModuleCreate(ui);
    else
        md.DataModuleCreate();
}

// A new window on the screen, its tapes journaled in carpeta when not empty.
TFormCalculadora *VentanaNueva(TMD &md, InterfazFalsa &ui, const QString &carpeta)
{
    PrepararModulo(md, ui);
    TFormCalculadora *w = TFormCalculadora::Crear(md, ui);
    if (!carpeta.isEmpty())
        w->ProtegerTiras(carpeta);
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QCoreApplication::processEvents();
    return w;
}

struct Medida {
    std::vector<double> usPorLinea;
    std::vector<double> mbPor10000;
    double usTotal = 0;
    int lineas = 0;
    int lineasNuevas = 0;
    long long avisos = 0;
    double mediaMB = 0;
};

// Writes llamadas lines on a new window's calculator tape, with a journal
// in carpeta when it is not empty. imprimir: the table of blocks.
Medida Medir(int llamadas, const QString &carpeta, bool imprimir)
{
    InterfazFalsa ui;
    TMD md;
    TFormCalculadora *w = VentanaNueva(md, ui, carpeta);

    // Marks and magnitudes vary so the formatter and the item widths see
    // short and long numbers alike; the sequence is fixed for comparable runs.
    const QChar marcas[] = {QLatin1Char('+'), QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('+'),
                            QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('+'), QLatin1Char('T')};
    unsigned semilla = 12345;
    auto siguiente = [&semilla] { return semilla = semilla * 1103515245u + 12345u; };

    // A total writes its line and a blank one, so the tape grows a little
    // faster than the number of calls; every figure is per tape line.
    Medida m;
    long rssAntes = ResidenteKB();
    int lineasAntes = w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount();
    const long rssInicial = rssAntes;
    const int lineasIniciales = lineasAntes;
    using Reloj = std::chrono::steady_clock;
    auto t0 = Reloj::now();

    if (imprimir)
        std::printf("bloque  llamadas  lineas   us/linea   RSS(MB)  MB/10000 lineas\n");
    for (int i = 1; i <= llamadas; ++i) {
        const QChar marca = marcas[i % 8];
        const unsigned r = siguiente();
        double valor = (r % 1000000) / 100.0;
        if ((r >> 20) % 5 == 0)
            valor *= 10000.0;
        if (marca == QLatin1Char('-'))
            valor = -valor;
        w->TiraPapel(marca, valor);
        if (i % kBloque == 0) {
            const auto t1 = Reloj::now();
            const int lineas = w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount();
            const int nuevas = std::max(1, lineas - lineasAntes);
            const double dur = std::chrono::duration<double, std::micro>(t1 - t0).count();
            const double us = dur / nuevas;
            const long rss = ResidenteKB();
            const double mb = (rss - rssAntes) / 1024.0 * 10000.0 / nuevas;
            m.usTotal += dur;
            m.usPorLinea.push_back(us);
            m.mbPor10000.push_back(mb);
            if (imprimir) {
                std::printf("%6d  %8d  %6d  %9.2f  %8.1f  %15.2f\n", i / kBloque, i, lineas, us, rss / 1024.0, mb);
                std::fflush(stdout);
            }
            rssAntes = rss;
            lineasAntes = lineas;
            t0 = Reloj::now();
        }
    }
    m.lineas = w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount();
    m.lineasNuevas = m.lineas - lineasIniciales;
    m.avisos = static_cast<long long>(ui.mensajes.size());
    m.mediaMB = (ResidenteKB() - rssInicial) / 1024.0 * 10000.0 / std::max(1, m.lineasNuevas);
    delete w;
    return m;
}

// Microseconds per tape line when the lines come from keys typed into the
// window, as a clerk makes them: "1234,5+" per line, a total every 50.
double MedirTecleo(int lineas, const QString &carpeta)
{
    InterfazFalsa ui;
    TMD md;
    TFormCalculadora *w = VentanaNueva(md, ui, carpeta);
    const int antes = w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 1; i <= lineas; ++i) {
        for (QChar c : i % 50 == 0 ? QStringLiteral("T") : QStringLiteral("1234,5+")) {
            QTest::keyClick(w->findChild<QLineEdit *>(QStringLiteral("E")), c.toLatin1());
            // What the event loop does after every key, the journal's
            // copy of the adding machine's state included.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    const int nuevas = std::max(1, w->VistaDeTira(Tira::TipoTira::Calculadora)->model()->rowCount() - antes);
    delete w;
    return us / nuevas;
}

// memoria: false when the run reused the memory an earlier window freed,
// so that its growth says nothing.
void Resumir(const Medida &m, bool memoria)
{
    const double peorUs = *std::max_element(m.usPorLinea.begin(), m.usPorLinea.end());
    const double peorMB = *std::max_element(m.mbPor10000.begin(), m.mbPor10000.end());
    const double pendiente = m.usPorLinea.back() / m.usPorLinea.front();
    std::printf("lineas en la tira: %d, avisos mostrados: %lld\n", m.lineas, m.avisos);
    std::printf("tiempo por linea: primer bloque %.2f us, ultimo %.2f us, ultimo/primero %.2fx -> %s\n",
                m.usPorLinea.front(), m.usPorLinea.back(), pendiente,
                pendiente <= 1.5 ? "plano" : "CRECE con la longitud de la tira");
    std::printf("objetivo < 50 us/linea (peor bloque %.2f us): %s\n", peorUs, peorUs < 50 ? "CUMPLE" : "NO CUMPLE");
    // The first block also pays for one-time caches (glyphs, the notices),
    // so the goal is judged on the growth over the whole run.
    if (memoria)
        std::printf("objetivo < 3 MB por 10000 lineas (media %.2f MB, peor bloque %.2f MB): %s\n", m.mediaMB, peorMB,
                    m.mediaMB < 3 ? "CUMPLE" : "NO CUMPLE");
    else
        std::printf("memoria: reusa la que libero la ventana anterior, no se mide aqui\n");
}

// Mean time per line of the blocks [desde, hasta) of m.
double UsPorLinea(const Medida &m, size_t desde, size_t hasta)
{
    double us = 0;
    for (size_t b = desde; b < hasta; ++b)
        us += m.usPorLinea[b];
    return us / double(std::max<size_t>(1, hasta - desde));
}

// The journals left in carpeta, in bytes.
qint64 TamanoDiarios(const QString &carpeta)
{
    qint64 total = 0;
    for (const QFileInfo &f : QDir(carpeta).entryInfoList({QStringLiteral("*.diario")}, QDir::Files))
        total += f.size();
    return total;
}

} // namespace

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Never the user's own settings: their decimals or mask would change
    // what is formatted, and the run must not write them back.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // A smaller count keeps a profiler run short: bench_tape 20000
    int llamadas = kLlamadas;
    if (argc > 1)
        llamadas = std::max(kBloque, QByteArray(argv[1]).toInt() / kBloque * kBloque);

    // One block thrown away first, so that neither way pays alone for the
    // one-time caches (glyphs, fonts, the notices).
    Medir(kBloque, QString(), false);

    std::printf("SIN DIARIO\n");
    const Medida sin = Medir(llamadas, QString(), true);
    Resumir(sin, true);

    // On the disk the program uses, not in memory: the writes and the
    // flushes within the second are real.
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/bench_tape-XXXXXX"));
    if (!carpeta.isValid()) {
        std::fprintf(stderr, "no se puede crear la carpeta del diario: %s\n", qPrintable(carpeta.errorString()));
        return 1;
    }
    std::printf("\nCON DIARIO en %s\n", qPrintable(carpeta.path()));
    const Medida con = Medir(llamadas, carpeta.path(), true);
    Resumir(con, false);
    std::printf("diario al acabar: %.1f MB\n", TamanoDiarios(carpeta.path()) / (1024.0 * 1024.0));

    std::printf("\ncon diario / sin diario, por bloque:\n");
    std::printf("bloque  sin us/linea  con us/linea  con/sin\n");
    const size_t bloques = std::min(sin.usPorLinea.size(), con.usPorLinea.size());
    for (size_t b = 0; b < bloques; ++b)
        std::printf("%6zu  %12.2f  %12.2f  %6.2fx\n", b + 1, sin.usPorLinea[b], con.usPorLinea[b],
                    con.usPorLinea[b] / sin.usPorLinea[b]);
    const double usSin = sin.usTotal / std::max(1, sin.lineasNuevas);
    const double usCon = con.usTotal / std::max(1, con.lineasNuevas);
    const double global = usCon / usSin;
    const double alFinal = con.usPorLinea.back() / sin.usPorLinea.back();
    // Halves, not single blocks: one block on a shared machine is noisy.
    const size_t mitad = std::max<size_t>(1, bloques / 2);
    const double primera = UsPorLinea(con, 0, mitad) / UsPorLinea(sin, 0, mitad);
    const double segunda = UsPorLinea(con, mitad, bloques) / UsPorLinea(sin, mitad, bloques);
    std::printf("global: sin %.2f us/linea, con %.2f us/linea -> %.2fx (%.2f us mas por linea)\n", usSin, usCon,
                global, usCon - usSin);
    std::printf("ultimo bloque (hasta %d llamadas): %.2fx\n", llamadas, alFinal);
    std::printf("razon en la primera mitad %.2fx, en la segunda %.2fx -> %s\n", primera, segunda,
                segunda / primera <= 1.2 ? "plana" : "CRECE con la longitud de la tira");
    std::printf("lineas escritas directamente: con diario <= 1.2x sin diario (global %.2fx, ultimo bloque %.2fx): %s\n",
                global, alFinal, global <= 1.2 && alFinal <= 1.2 ? "CUMPLE" : "NO CUMPLE");

    // What a clerk pays: a line typed key by key, with and without the
    // journal, alternating so that the machine's load falls on both alike.
    constexpr int kTecleadas = 5000;
    std::vector<double> sinT, conT;
    for (int r = 0; r < 3; ++r) {
        sinT.push_back(MedirTecleo(kTecleadas, QString()));
        QTemporaryDir otra(QDir::tempPath() + QStringLiteral("/bench_tape-XXXXXX"));
        conT.push_back(MedirTecleo(kTecleadas, otra.path()));
    }
    std::sort(sinT.begin(), sinT.end());
    std::sort(conT.begin(), conT.end());
    const double tecleoSin = sinT[1], tecleoCon = conT[1];
    std::printf("\ntecleado (%d lineas \"1234,5+\", mediana de 3): sin %.1f us/linea, con %.1f us/linea -> %.3fx: %s\n",
                kTecleadas, tecleoSin, tecleoCon, tecleoCon / tecleoSin, tecleoCon / tecleoSin <= 1.2 ? "CUMPLE" : "NO CUMPLE");
    return 0;
}
