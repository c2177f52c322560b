// The date mode's holiday lookups over a real calendar file: no lookup where
// there is nothing to look up, the days and weekday counts of a period, and
// the note on years without regional days, and the table left as it was found.

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "FestivosCalendario.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Funcion;

namespace {

double Dia(int d, int m, int a) { return FechaASerial(QDate(a, m, d)); }

struct Calendario {
    QTemporaryDir carpeta;
    BaseCalendario bd;
    explicit Calendario(const QList<Festivo> &filas)
    {
        const QString ruta = carpeta.filePath(QStringLiteral("Prueba.udb"));
        BaseCalendario::CrearVacio(ruta);
        bd.FijarNombre(ruta);
        bd.Conectar();
        if (!filas.isEmpty()) {
            bd.Abrir();
            bd.InsertarVarios(filas);
            bd.Cerrar();
        }
    }
};

// 2024: Monday 1 January, Saturday 6 January, Friday 29 March.
const QList<Festivo> Tres{{Dia(1, 1, 2024), QLatin1Char('0')},
                          {Dia(6, 1, 2024), QLatin1Char('0')},
                          {Dia(29, 3, 2024), QLatin1Char('1')}};

} // namespace

class TestFestivosCalendario : public QObject
{
    Q_OBJECT

private slots:
    void sinNadaQueConsultar_data()
    {
        QTest::addColumn<bool>("conFilas");
        QTest::addColumn<bool>("abierto");
        QTest::newRow("calendario cerrado") << true << false;
        QTest::newRow("calendario sin filas") << false << true;
    }

    void sinNadaQueConsultar()
    {
        QFETCH(bool, conFilas);
        QFETCH(bool, abierto);
        Calendario c(conFilas ? Tres : QList<Festivo>{});
        QVERIFY(!FestivosCalendario::Consulta(c.bd, abierto));
        QVERIFY(!FestivosCalendario::Conteo(c.bd, abierto));
        QVERIFY(FestivosCalendario::Nota(c.bd, abierto, int(Dia(1, 1, 2024)), int(Dia(31, 12, 2025))).isEmpty());
        QVERIFY(!c.bd.Abierta());
    }

    void diasYCuentas_data()
    {
        QTest::addColumn<bool>("tablaYaAbierta");
        QTest::newRow("tabla cerrada") << false;
        QTest::newRow("tabla ya abierta") << true;
    }

    void diasYCuentas()
    {
        QFETCH(bool, tablaYaAbierta);
        Calendario c(Tres);
        if (tablaYaAbierta)
            c.bd.Abrir();
        const ConsultaFestivos consulta = FestivosCalendario::Consulta(c.bd, true);
        const ConteoFestivos conteo = FestivosCalendario::Conteo(c.bd, true);
        QVERIFY(consulta && conteo);
        const int desde = int(Dia(1, 1, 2024)), hasta = int(Dia(31, 1, 2024));
        QCOMPARE(consulta(desde, hasta), (std::vector<int>{int(Dia(1, 1, 2024)), int(Dia(6, 1, 2024))}));
        const ContadorSemana semana = conteo(desde, int(Dia(31, 12, 2024)));
        QCOMPARE(semana[2], 1); // Monday
        QCOMPARE(semana[6], 1); // Friday
        QCOMPARE(semana[7], 1); // Saturday
        QCOMPARE(semana[1] + semana[3] + semana[4] + semana[5], 0);
        // The regional day of 2024 leaves 2025 owing a note, and 2024 none.
        QCOMPARE(FestivosCalendario::Nota(c.bd, true, desde, int(Dia(31, 12, 2025))),
                 QStringLiteral("Sin festivos autonómicos en el calendario para 2025."));
        QVERIFY(FestivosCalendario::Nota(c.bd, true, desde, hasta).isEmpty());
        // A query opens the table only for itself.
        QCOMPARE(c.bd.Abierta(), tablaYaAbierta);
    }
};

QTEST_GUILESS_MAIN(TestFestivosCalendario)
#include "test_festivos_calendario.moc"
