// What a user waits for when making the calendar of a community: the
// official holidays read, the calendar's days for 2000–2040 computed, a new
// calendar file written with them, and one year's business days counted
// against that file as the date mode counts them. Goal: under 50 ms in all.
//
//   bench_oficiales [DATOS.txt]
//
// Without a file, the data are 19 communities × 2020–2027 with two towns
// each, generated here in the file's format: about the size the real file
// will have. The built-in file is not used, since it may still be short of
// data. Prints the median of 31 rounds for each step and for the whole.

#include "Medida.h"
#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "Comunidades.h"
#include "DatosOficiales.h"
#include "Dias.h"
#include "FechaHora.h"
#include "Pascua.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

QString Fecha(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Every community with the ten nationwide days and four of its own per
// year, and two town days in two towns.
QByteArray Generados()
{
    QString t = QStringLiteral("E\t2027-01-01\n");
    for (const Oficiales::Comunidad &c : Oficiales::Comunidades()) {
        for (int anyo = 2020; anyo <= 2027; ++anyo) {
            const QString f = QStringLiteral("F\t%1\t%2\t%3\t%4\t%5\tBOE-A-%1-1\n");
            for (const QDate &d : Calendarios::FestivosNacionales(anyo))
                t += f.arg(anyo).arg(c.codigo, Fecha(d), QStringLiteral("N"), QStringLiteral("Fiesta nacional"));
            const QDate jueves = Calendarios::DomingoDePascua(anyo).addDays(-3);
            for (const QDate &d : {jueves, QDate(anyo, 5, 2), QDate(anyo, 6, 24), QDate(anyo, 7, 25)})
                t += f.arg(anyo).arg(c.codigo, Fecha(d), QStringLiteral("R"), QStringLiteral("Fiesta propia"));
            t += QStringLiteral("V\t%1\t%2\tfuente uno\tfuente dos\n").arg(anyo).arg(c.codigo);
            for (const QString &lugar : {QStringLiteral("Capital"), QStringLiteral("Puerto")}) {
                const QString ambito = c.codigo + QLatin1Char(':') + lugar;
                for (const QDate &d : {QDate(anyo, 5, 15), QDate(anyo, 9, 8)})
                    t += f.arg(anyo).arg(ambito, Fecha(d), QStringLiteral("R"), QStringLiteral("Fiesta local"));
                t += QStringLiteral("V\t%1\t%2\tfuente uno\tfuente dos\n").arg(anyo).arg(ambito);
            }
        }
    }
    return t.toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt SQL finds its driver plugins through the application object.
    QCoreApplication app(argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "uso: bench_oficiales [DATOS.txt]\n");
        return 2;
    }
    QByteArray contenido;
    if (argc == 2) {
        QFile f(QString::fromLocal8Bit(argv[1]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no se puede leer %s\n", argv[1]);
            return 1;
        }
        contenido = f.readAll();
    } else {
        contenido = Generados();
    }
    QTemporaryDir dir;
    const QString comunidad = QStringLiteral("MD");
    const int desde = int(Funcion::FechaASerial(QDate(2025, 1, 1)));
    const int hasta = int(Funcion::FechaASerial(QDate(2025, 12, 31)));
    OpcionesDias o;
    o.habiles = true;
    o.ambosInc = true;

    std::vector<double> lectura, calendario, archivo, cuenta, total;
    int habiles = 0;
    qsizetype dias = 0, filas = 0;
    try {
        for (int ronda = 0; ronda < 31; ++ronda) {
            const auto t0 = Reloj::now();
            const Oficiales::Datos datos = Oficiales::Datos::Leer(contenido);
            lectura.push_back(Ms(t0));

            const auto t1 = Reloj::now();
            const QList<Festivo> festivos = Oficiales::FestivosDeComunidad(datos, comunidad, 2000, 2040);
            calendario.push_back(Ms(t1));

            const auto t2 = Reloj::now();
            const QString nombre = QStringLiteral("Comunidad%1.udb").arg(ronda);
            BaseCalendario::CrearVacio(dir.filePath(nombre));
            BaseCalendario bd;
            bd.FijarNombre(nombre);
            bd.FijarDirectorio(dir.path());
            bd.Conectar();
            bd.Abrir();
            bd.InsertarVarios(festivos);
            archivo.push_back(Ms(t2));

            const auto t3 = Reloj::now();
            const ConteoFestivos conteo = [&bd](int a, int b) {
                return ContadorSemanaDe(bd.FestivosPorDiaSemana(a, b));
            };
            habiles = DiasHabiles(desde, hasta, o, conteo);
            cuenta.push_back(Ms(t3));
            total.push_back(Ms(t0));
            dias = datos.Dias().size();
            filas = bd.NumeroFilas();
        }
    } catch (const Oficiales::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensaje()));
        return 1;
    } catch (const ErrorCalendario &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensaje()));
        return 1;
    }

    std::printf("datos: %s, %lld festivos; calendario de %s 2000-2040: %lld filas; días hábiles de 2025: %d\n",
                argc == 2 ? argv[1] : "generados", static_cast<long long>(dias), qPrintable(comunidad),
                static_cast<long long>(filas), habiles);
    std::printf("mediana de 31 rondas, ms\n");
    std::printf("lectura de los datos\t%.2f\n", Mediana(lectura));
    std::printf("festivos del calendario\t%.2f\n", Mediana(calendario));
    std::printf("fichero del calendario\t%.2f\n", Mediana(archivo));
    std::printf("cuenta de un año\t%.2f\n", Mediana(cuenta));
    const double mediana = Mediana(total);
    std::printf("total\t%.2f\t(objetivo < 50: %s)\n", mediana, mediana < 50 ? "cumplido" : "NO cumplido");
    return 0;
}
