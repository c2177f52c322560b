// The calendar made for a community (its data years and the others), and
// the note on the years a count crosses without regional holidays.

#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "DatosOficiales.h"
#include "FechaHora.h"
#include "ArchivosPrueba.h"
#include "Pascua.h"

#include <QtTest>

using namespace Oficiales;
using Funcion::FechaASerial;

namespace {

int Serial(int anyo, int mes, int dia)
{
    return int(FechaASerial(QDate(anyo, mes, dia)));
}

// "dd/mm/aaaa c" per holiday, for readable comparisons.
QStringList Texto(const QList<Festivo> &festivos)
{
    QStringList l;
    for (const Festivo &f : festivos)
        l << Funcion::SerialAFecha(f.fecha).toString(QStringLiteral("dd/MM/yyyy ")) + f.codigo;
    return l;
}

QStringList Nacionales(int anyo)
{
    QStringList l;
    for (const QDate &d : Calendarios::FestivosNacionales(anyo))
        l << d.toString(QStringLiteral("dd/MM/yyyy 0"));
    return l;
}

// A calendar of the given days, "aaaa-mm-dd c" each.
QList<Festivo> Calendario(const QStringList &dias)
{
    QList<Festivo> l;
    for (const QString &d : dias)
        l.append({FechaASerial(QDate::fromString(d.left(10), Qt::ISODate)), d.back()});
    return l;
}

} // namespace

class TestCalendarioOficial : public QObject
{
    Q_OBJECT

private slots:
    void festivosDeComunidad_data();
    void festivosDeComunidad();
    void escritoEnElAlmacen();

    void anyosSinAutonomicos_data();
    void anyosSinAutonomicos();
    void nota_data();
    void nota();
};

void TestCalendarioOficial::festivosDeComunidad_data()
{
    QTest::addColumn<QString>("comunidad");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hasta");
    QTest::addColumn<QStringList>("esperado");

    const QStringList madrid2024{"01/01/2024 0", "06/01/2024 0", "28/03/2024 1", "29/03/2024 0",
                                 "01/05/2024 0", "02/05/2024 1", "25/07/2024 1", "15/08/2024 0",
                                 "01/11/2024 0", "06/12/2024 0", "25/12/2024 0"};
    const QStringList madrid2025{"01/01/2025 0", "06/01/2025 0", "17/04/2025 1"};
    // The town's days (San Isidro, la Almudena) are not the community's.
    QTest::newRow("Madrid, años con datos") << "MD" << 2024 << 2025 << madrid2024 + madrid2025;
    QTest::newRow("Madrid, con años sin datos a ambos lados")
        << "MD" << 2023 << 2026 << Nacionales(2023) + madrid2024 + madrid2025 + Nacionales(2026);
    QTest::newRow("Cataluña") << "CT" << 2026 << 2026
                              << QStringList{"01/01/2026 0", "06/04/2026 1", "24/06/2026 1"};
    QTest::newRow("sin datos, como la plantilla") << "AN" << 2024 << 2026
                                                  << Nacionales(2024) + Nacionales(2025) + Nacionales(2026);
    QTest::newRow("código desconocido") << "ZZ" << 2024 << 2024 << Nacionales(2024);
}

void TestCalendarioOficial::festivosDeComunidad()
{
    QFETCH(QString, comunidad);
    QFETCH(int, desde);
    QFETCH(int, hasta);
    QFETCH(QStringList, esperado);
    const Datos datos = Datos::Leer(Leer(QStringLiteral(DATOS_PRUEBA "/muestra.txt")));
    QCOMPARE(Texto(FestivosDeComunidad(datos, comunidad, desde, hasta)), esperado);
}

void TestCalendarioOficial::escritoEnElAlmacen()
{
    // Over the template's years, the list goes into a calendar file in one
    // transaction and reads back the same, kinds included.
    const Datos datos = Datos::Leer(Leer(QStringLiteral(DATOS_PRUEBA "/muestra.txt")));
    const QList<Festivo> festivos = FestivosDeComunidad(datos, QStringLiteral("MD"), 2000, 2040);
    QCOMPARE(festivos.size(), 39 * 10 + 11 + 3);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Madrid.udb"));
    BaseCalendario::CrearVacio(ruta);
    BaseCalendario bd;
    bd.FijarNombre(QStringLiteral("Madrid.udb"));
    bd.FijarDirectorio(dir.path());
    bd.Conectar();
    bd.Abrir();
    bd.InsertarVarios(festivos);
    QCOMPARE(Texto(bd.Festivos(Serial(2000, 1, 1), Serial(2040, 12, 31))), Texto(festivos));
}

void TestCalendarioOficial::anyosSinAutonomicos_data()
{
    QTest::addColumn<QList<Festivo>>("festivos");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hasta");
    QTest::addColumn<QList<int>>("sin");

    const QList<Festivo> madrid =
        Calendario({"2024-01-01 0", "2024-05-02 1", "2025-05-02 1", "2026-05-02 1", "2026-12-25 0", "2028-01-01 0",
                    "2028-09-08 2", "2029-01-01 0"});
    QTest::newRow("2028 entero") << madrid << Serial(2028, 1, 1) << Serial(2028, 12, 31) << QList<int>{2028};
    QTest::newRow("parte de 2028") << madrid << Serial(2028, 11, 2) << Serial(2028, 12, 15) << QList<int>{2028};
    QTest::newRow("de 2025 a 2029") << madrid << Serial(2025, 3, 1) << Serial(2029, 2, 1)
                                    << QList<int>{2027, 2028, 2029};
    QTest::newRow("al revés") << madrid << Serial(2029, 2, 1) << Serial(2025, 3, 1) << QList<int>{2027, 2028, 2029};
    QTest::newRow("años con datos") << madrid << Serial(2024, 6, 1) << Serial(2026, 6, 1) << QList<int>{};
    QTest::newRow("un solo día") << madrid << Serial(2030, 3, 3) << Serial(2030, 3, 3) << QList<int>{2030};
    QTest::newRow("año anterior a los datos") << madrid << Serial(2023, 12, 1) << Serial(2024, 1, 31)
                                              << QList<int>{2023};
    QTest::newRow("solo nacionales") << Calendario({"2024-01-01 0", "2025-01-01 0"}) << Serial(2020, 1, 1)
                                     << Serial(2030, 12, 31) << QList<int>{};
    QTest::newRow("calendario vacío") << QList<Festivo>{} << Serial(2028, 1, 1) << Serial(2028, 12, 31)
                                      << QList<int>{};
    QTest::newRow("más allá de 9999") << madrid << Serial(2028, 1, 1) << 100000000 << QList<int>{};
    QTest::newRow("locales no son autonómicos") << Calendario({"2025-05-02 1", "2028-05-15 2"}) << Serial(2028, 1, 1)
                                                << Serial(2028, 12, 31) << QList<int>{2028};
}

void TestCalendarioOficial::anyosSinAutonomicos()
{
    QFETCH(QList<Festivo>, festivos);
    QFETCH(int, desde);
    QFETCH(int, hasta);
    QFETCH(QList<int>, sin);
    QCOMPARE(AnyosSinAutonomicos(festivos, desde, hasta), sin);
}

void TestCalendarioOficial::nota_data()
{
    QTest::addColumn<QList<int>>("anyos");
    QTest::addColumn<QString>("nota");
    QTest::newRow("ninguno") << QList<int>{} << QString();
    QTest::newRow("uno") << QList<int>{2028} << "Sin festivos autonómicos en el calendario para 2028.";
    QTest::newRow("dos") << QList<int>{2028, 2029} << "Sin festivos autonómicos en el calendario para 2028 y 2029.";
    QTest::newRow("dos sueltos") << QList<int>{2021, 2028}
                                 << "Sin festivos autonómicos en el calendario para 2021 y 2028.";
    QTest::newRow("tres seguidos") << QList<int>{2027, 2028, 2029}
                                   << "Sin festivos autonómicos en el calendario para 2027 a 2029.";
    QTest::newRow("sueltos y una racha") << QList<int>{2020, 2022, 2027, 2028, 2029, 2030}
                                         << "Sin festivos autonómicos en el calendario para 2020, 2022 y 2027 a 2030.";
    QTest::newRow("desordenados y repetidos") << QList<int>{2029, 2028, 2029}
                                              << "Sin festivos autonómicos en el calendario para 2028 y 2029.";
}

void TestCalendarioOficial::nota()
{
    QFETCH(QList<int>, anyos);
    QFETCH(QString, nota);
    QCOMPARE(NotaSinAutonomicos(anyos), nota);
}

QTEST_GUILESS_MAIN(TestCalendarioOficial)
#include "test_calendario_oficial.moc"
