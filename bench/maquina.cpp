// Cost of the adding machine alone, without any window: 100 000 tape lines
// typed key by key in each of the calculator, date and time modes, into a
// recorder that keeps every tape line in memory as a window's tape would.
// Prints the time per line and the resident memory at 1 000, 10 000 and
// 100 000 lines, so that a cost that grows with the tape shows up as a
// rising column. The time is this thread's CPU time and each figure the
// median of several runs, so that a loaded machine does not spoil it.
//
//   build/bench/bench_maquina [runs]      (5 by default)

#include "Residente.h"
#include "Maquina.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSet>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kLineas = 100000;
constexpr int kUltimas = 1000;
constexpr std::array<int, 3> kMarcas{1000, 10000, 100000};


// What the window keeps of each call: the tape lines of every mode, and the
// last text of each label, so that the copies a window makes are paid here too.
struct Registro : SalidaCalculo {
    std::array<QStringList, 3> tiras;
    QString pantalla, tecleado, resultado;
    QStringList avisos;
    int sumandos = 0, digitos = 0, decimales = 0;
    QString pesetas, etiquetaPesetas;

    void Lineas(Tira::TipoTira tira, const QStringList &lineas, const QString &r) override
    {
        tiras[int(tira)] << lineas;
        resultado = r;
    }
    void VaciarTira(Tira::TipoTira tira) override { tiras[int(tira)].clear(); }
    void Pantalla(const QString &texto) override { pantalla = texto; }
    void Tecleado(const QString &texto) override { tecleado = texto; }
    void Sumandos(int n) override { sumandos = n; }
    void Resultado(const QString &texto) override { resultado = texto; }
    void Aviso(const QString &mensaje) override { avisos << mensaje; }
    void Cifras(int d, int dec) override
    {
        digitos = d;
        decimales = dec;
    }
    void Pesetas(const QString &caja, const QString &etiqueta) override
    {
        pesetas = caja;
        etiquetaPesetas = etiqueta;
    }
};

struct Escenario {
    const char *nombre;
    Modo modo;
    Tira::TipoTira tira;
    // One cycle of what the user types; the run goes round it.
    QStringList teclas;
};

// A subtotal every 50 entries and a total every 200 close the sums, so the
// running figures stay in range and every line kind of the mode appears.
QStringList Ciclo(const std::function<QString(int)> &entrada)
{
    QStringList r;
    for (int i = 0; i < 200; ++i) {
        if (i == 199)
            r << QStringLiteral("T");
        else if (i % 50 == 49)
            r << QStringLiteral("S");
        else
            r << entrada(i);
    }
    return r;
}

std::vector<Escenario> Escenarios()
{
    const QStringList importes{QStringLiteral("1234,56+"), QStringLiteral("78,9-"), QStringLiteral("100000+"),
                               QStringLiteral("0,05+"), QStringLiteral("1234,56+")};
    const QStringList dias{QStringLiteral("15+"), QStringLiteral("30+"), QStringLiteral("7-"), QStringLiteral("90+")};
    const QStringList horas{QStringLiteral("0130+"), QStringLiteral("0045+"), QStringLiteral("123015+"),
                            QStringLiteral("0005+")};
    return {
        {"calculadora", Modo::Calculadora, Tira::TipoTira::Calculadora, Ciclo([&](int i) {
             return i % 100 == 23 ? QStringLiteral("12,5x4=") : importes[i % importes.size()];
         })},
        // A date plus a number of days, and days added up.
        {"fechas", Modo::Fechas, Tira::TipoTira::Fechas, Ciclo([&](int i) {
             return i % 10 == 0 ? QStringLiteral("01/03/2024*%1*").arg(1 + i * 7 % 365) : dias[i % dias.size()];
         })},
        // Times added up, and now and then the time between two hours.
        {"tiempo", Modo::Tiempo, Tira::TipoTira::Tiempo, Ciclo([&](int i) {
             return i % 100 == 37 ? QStringLiteral("0900*1730*") : horas[i % horas.size()];
         })},
    };
}

// What one run measured at each mark.
struct Medida {
    std::array<double, kMarcas.size()> usBloque{}, usUltimas{};
    std::array<double, kMarcas.size()> rssMB{}, crecimientoMB{};
    double msPared = 0; // wall clock for the whole run, memory readings included
    int lineas = 0;
    QSet<QChar> clases;
    qsizetype avisos = 0;
};

// CPU time of this thread in µs: what the machine costs, whatever else the
// shared cores are doing meanwhile.
double CpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

Medida Medir(const Escenario &e)
{
    const long rssInicial = ResidenteKB();
    Registro r;
    Maquina m(r, r, r, MaquinaFechas::Festivos{});
    m.CambiarModo(e.modo);
    const QStringList &tira = r.tiras[int(e.tira)];

    // Checkpoints: the start of the last 1 000 lines before each mark, and the mark.
    std::vector<int> puntos;
    for (int marca : kMarcas)
        puntos.insert(puntos.end(), {marca - kUltimas, marca});
    std::vector<double> us(puntos.size());
    std::vector<int> n(puntos.size());

    Medida res;
    double activo = 0; // µs spent typing, memory readings left out
    size_t siguiente = 0;
    int marca = 0;
    qsizetype k = 0;
    double t0 = CpuUs();
    const auto inicioPared = std::chrono::steady_clock::now();
    while (siguiente < puntos.size()) {
        if (tira.size() >= puntos[siguiente]) {
            activo += CpuUs() - t0;
            // Several checkpoints may fall in one cycle of keys.
            while (siguiente < puntos.size() && tira.size() >= puntos[siguiente]) {
                us[siguiente] = activo;
                n[siguiente] = int(tira.size());
                if (puntos[siguiente] == kMarcas[marca]) {
                    const long rss = ResidenteKB();
                    res.rssMB[marca] = rss / 1024.0;
                    res.crecimientoMB[marca] = (rss - rssInicial) / 1024.0;
                    ++marca;
                }
                ++siguiente;
            }
            t0 = CpuUs();
            continue;
        }
        m.Teclear(e.teclas[k]);
        if (++k == e.teclas.size())
            k = 0;
    }
    res.msPared = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicioPared).count();
    for (size_t i = 0; i < kMarcas.size(); ++i) {
        const size_t fin = 2 * i + 1, inicio = 2 * i;
        res.usUltimas[i] = (us[fin] - us[inicio]) / std::max(1, n[fin] - n[inicio]);
        const double antes = i == 0 ? 0 : us[fin - 2];
        const int lineasAntes = i == 0 ? 0 : n[fin - 2];
        res.usBloque[i] = (us[fin] - antes) / std::max(1, n[fin] - lineasAntes);
    }
    res.lineas = int(tira.size());
    for (const QString &l : tira)
        if (!l.isEmpty())
            res.clases.insert(l.back());
    res.avisos = r.avisos.size();
    return res;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QCoreApplication app(argc, argv);
    const int vueltas = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    const std::vector<Escenario> escenarios = Escenarios();
    // Runs of the three modes take turns, so a burst of load elsewhere
    // spoils one run of each rather than every run of one mode.
    std::vector<std::vector<Medida>> medidas(escenarios.size());
    for (int v = 0; v < vueltas; ++v)
        for (size_t e = 0; e < escenarios.size(); ++e) {
            medidas[e].push_back(Medir(escenarios[e]));
            // The freed tape goes back to the system, so the next run's
            // memory starts from the same place.
            malloc_trim(0);
        }

    std::printf("La maquina sumadora sin ventana: %d lineas por modo, mediana de %d vueltas.\n", kLineas, vueltas);
    std::printf("Tiempo de CPU de este hilo (lo que otros procesos usen de los nucleos no cuenta).\n");
    std::printf("us/linea bloque: media de las lineas desde la marca anterior (0-1000, 1000-10000, 10000-100000).\n");
    std::printf("us/linea ultimas 1000: media de las 1000 lineas que acaban en la marca; plano si no sube con la marca.\n");
    std::printf("RSS: residente del proceso en la marca; crecimiento: desde antes de crear la maquina.\n");
    for (size_t e = 0; e < escenarios.size(); ++e) {
        const std::vector<Medida> &ms = medidas[e];
        auto mediana = [&ms](auto campo, size_t i) {
            std::vector<double> v;
            for (const Medida &m : ms)
                v.push_back((m.*campo)[i]);
            return Mediana(v);
        };
        QString clases;
        QList<QChar> lista = ms.front().clases.values();
        std::sort(lista.begin(), lista.end());
        for (QChar c : lista)
            clases += c;
        std::printf("\nmodo %s: %d lineas, clases de linea \"%s\", avisos %lld\n", escenarios[e].nombre,
                    ms.front().lineas, qPrintable(clases), static_cast<long long>(ms.front().avisos));
        std::printf("  marca  us/linea bloque  us/linea ultimas 1000   RSS(MB)  crecimiento(MB)\n");
        std::array<double, kMarcas.size()> ultimas{};
        for (size_t i = 0; i < kMarcas.size(); ++i) {
            ultimas[i] = mediana(&Medida::usUltimas, i);
            std::printf("  %6d  %15.3f  %21.3f  %8.1f  %15.1f\n", kMarcas[i], mediana(&Medida::usBloque, i), ultimas[i],
                        mediana(&Medida::rssMB, i), mediana(&Medida::crecimientoMB, i));
        }
        std::vector<double> pared;
        for (const Medida &m : ms)
            pared.push_back(m.msPared);
        std::printf("  reloj de pared, las %d lineas: %.1f ms\n", kLineas, Mediana(pared));
        // The first thousand lines also pay for one-time work; the verdict
        // sets the last thousand at 100 000 against those at 10 000.
        const double pendiente = ultimas.back() / ultimas[1];
        std::printf("  ultimas 1000 a 100000 / a 10000: %.2fx -> %s\n", pendiente,
                    pendiente <= 1.5 ? "plano" : "CRECE con la longitud de la tira");
    }
    return 0;
}
