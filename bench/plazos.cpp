// Cost of a legal deadline with its working, against the plain business-day
// count it is built around.
//
//   bench_plazos CALENDARIO.udb
//
// 10 000 administrative periods of 250 business days (about a year), each
// from another notification day between 2001 and 2030, computed with the
// deadline model and its explanation turned into text; then the same 10 000
// dates 250 business days away from the dates library (NumDiasHabiles over
// an IndiceFestivos of the same calendar). Prints the time per computation
// of each, and the ratio.

#include "Dias.h"
#include "FechaHora.h"
#include "FuenteCalendario.h"
#include "IndiceFestivos.h"
#include "Plazos.h"

#include "BaseCalendario.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_plazos CALENDARIO.udb\n");
        return 2;
    }
    const QString ruta = QString::fromLocal8Bit(argv[1]);
    const Plazos::FuenteCalendario fuente = Plazos::FuenteCalendario::DeArchivo(ruta);
    std::vector<int> serials;
    {
        BaseCalendario base;
        base.FijarDirectorio(QFileInfo(ruta).absolutePath());
        base.FijarNombre(QFileInfo(ruta).fileName());
        base.Conectar();
        base.Abrir();
        for (const Festivo &f : base.Festivos(-657434, 2958465))
            serials.push_back(int(f.fecha));
    }
    IndiceFestivos indice;
    indice.Cargar(serials);

    constexpr int kVeces = 10000;
    constexpr int kDias = 250;
    const QDate inicio(2001, 1, 1);
    using Reloj = std::chrono::steady_clock;

    long long lineas = 0;
    const auto t0 = Reloj::now();
    for (int i = 0; i < kVeces; ++i) {
        Plazos::Solicitud s;
        s.notificacion = inicio.addDays(i);
        s.cantidad = kDias;
        const Plazos::Resultado r = Plazos::Calcular(s, &fuente);
        lineas += r.Explicacion().size();
    }
    const double nsPlazo = std::chrono::duration<double, std::nano>(Reloj::now() - t0).count() / kVeces;

    OpcionesDias o;
    o.habiles = true;
    o.sabadosNo = true;
    const ConsultaFestivos consulta = indice.Consulta();
    long long suma = 0;
    const int base = int(Funcion::FechaASerial(inicio));
    const auto t1 = Reloj::now();
    for (int i = 0; i < kVeces; ++i)
        suma += NumDiasHabiles(base + i, kDias, o, consulta);
    const double nsDias = std::chrono::duration<double, std::nano>(Reloj::now() - t1).count() / kVeces;

    std::printf("plazo de %d días hábiles con su cómputo explicado: %.1f µs por cálculo (%.1f líneas de media)\n", kDias,
                nsPlazo / 1000.0, double(lineas) / kVeces);
    std::printf("fecha a %d días hábiles (NumDiasHabiles):          %.1f µs por cálculo (control %lld)\n", kDias,
                nsDias / 1000.0, suma % 1000);
    std::printf("relación: %.1f veces\n", nsPlazo / nsDias);
    return 0;
}
