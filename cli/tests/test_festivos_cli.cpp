// "tallyra-cli festivos" run as a process: an .ics written here imported
// into a calendar file, the calendar exported and imported again, and the
// calls that must change nothing.

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "Ficheros.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Ejecucion {
    int codigo = -1;
    QByteArray salida;
    QString error;
};

Ejecucion Ejecutar(const QStringList &argumentos)
{
    QProcess p;
    p.start(QStringLiteral(TALLYRA_CLI), argumentos);
    Ejecucion e;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return e;
    e.codigo = p.exitCode();
    e.salida = p.readAllStandardOutput();
    e.error = QString::fromUtf8(p.readAllStandardError());
    return e;
}

double S(int d, int m, int y) { return Funcion::FechaASerial(QDate(y, m, d)); }

// A national calendar of 2025 as administrations publish them: national
// days and, in the same file, regional ones named by their region.
const QByteArray kNacional2025 =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Pruebas//ES\r\n"
    "BEGIN:VEVENT\r\nUID:1@p\r\nDTSTAMP:20241001T000000Z\r\nDTSTART;VALUE=DATE:20250101\r\nSUMMARY:Año Nuevo\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:2@p\r\nDTSTAMP:20241001T000000Z\r\nDTSTART;VALUE=DATE:20250106\r\nSUMMARY:Epifanía del Señor\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:3@p\r\nDTSTAMP:20241001T000000Z\r\nDTSTART;VALUE=DATE:20250502\r\nSUMMARY:Fiesta de la Comunidad (Madrid)\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:4@p\r\nDTSTAMP:20241001T000000Z\r\nDTSTART;VALUE=DATE:20250911\r\nSUMMARY:Diada (Cataluña)\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:5@p\r\nDTSTAMP:20241001T000000Z\r\nDTSTART;VALUE=DATE:20250420\r\nSUMMARY:Domingo de Pascua\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

} // namespace

class TestFestivosCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString Ruta(const char *nombre) const { return dir.filePath(QLatin1String(nombre)); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Escribir(Ruta("nacional.ics"), kNacional2025);
        Escribir(Ruta("texto.ics"), "Año Nuevo 01/01/2025\n");
    }

    void importar()
    {
        const QString cal = Ruta("importar.udb");
        CrearCalendario(cal, {{S(6, 1, 2025), u'2'}});
        const Ejecucion e = Ejecutar({"festivos", "importar", Ruta("nacional.ics"), "--calendario", cal, "--tipo",
                                      "autonomico", "--filtro", "madrid", "--hasta", "2025"});
        QCOMPARE(e.error, QString());
        QCOMPARE(e.codigo, 0);
        const QStringList lineas = QString::fromUtf8(e.salida).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas,
                 QStringList({"01/01/2025\tmiércoles\tfiltrado\tAño Nuevo",
                              "06/01/2025\tlunes\tya está\tEpifanía del Señor\tYa está en el calendario como festivo local.",
                              "20/04/2025\tdomingo\tdomingo\tDomingo de Pascua\tDomingo: no se añade, ya es día no hábil.",
                              "02/05/2025\tviernes\tnuevo\tFiesta de la Comunidad (Madrid)",
                              "11/09/2025\tjueves\tfiltrado\tDiada (Cataluña)",
                              "Añadido 1 festivo provincial (años 2025 a 2025)."}));
        QCOMPARE(Filas(cal), (QMap<qint64, QChar>{{qint64(S(6, 1, 2025)), u'2'}, {qint64(S(2, 5, 2025)), u'1'}}));
    }

    // Calls that must leave the calendar as it was, with their exit status.
    void sinCambios_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje"); // part of standard error, or of the last line of output
        QTest::newRow("simular") << QStringList{"importar", "%ICS%", "--tipo", "nacional", "--simular", "--hasta", "2025"} << 0
                                 << "Simulación (años 2025 a 2025): se añadirían 3 festivos nacionales; el calendario no cambia.";
        QTest::newRow("no es iCalendar") << QStringList{"importar", "%TEXTO%", "--tipo", "local"} << 1
                                         << "El archivo no es un calendario iCalendar (.ics)";
        QTest::newRow("no existe") << QStringList{"importar", "%NADA%", "--tipo", "local"} << 1
                                   << "No se puede leer el archivo nada.ics.";
        QTest::newRow("tipo desconocido") << QStringList{"importar", "%ICS%", "--tipo", "comarcal"} << 2
                                          << "tipo de festivo desconocido: «comarcal»";
        QTest::newRow("sin tipo") << QStringList{"importar", "%ICS%"} << 2 << "falta --tipo";
        QTest::newRow("sin archivo") << QStringList{"importar", "--tipo", "local"} << 2 << "necesita el archivo .ics";
        QTest::newRow("años al revés") << QStringList{"importar", "%ICS%", "--tipo", "local", "--desde", "2026", "--hasta", "2025"}
                                       << 1 << "--desde 2026 es posterior a --hasta 2025";
        QTest::newRow("año imposible") << QStringList{"importar", "%ICS%", "--tipo", "local", "--desde", "1850"} << 1
                                       << "Año no válido: «1850» (un número entero de 1900 a 2100)";
        QTest::newRow("exportar con tipo") << QStringList{"exportar", "--tipo", "local"} << 2
                                           << "--tipo solo vale con «importar»";
        QTest::newRow("otra suborden") << QStringList{"borrar"} << 2 << "va seguido de «importar» o «exportar»";
    }
    void sinCambios()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        const QString cal = Ruta("sincambios.udb");
        QFile::remove(cal);
        CrearCalendario(cal, {{S(6, 1, 2025), u'2'}});
        const QByteArray antes = Leer(cal);
        for (QString &a : argumentos) {
            a.replace(QLatin1String("%ICS%"), Ruta("nacional.ics"));
            a.replace(QLatin1String("%TEXTO%"), Ruta("texto.ics"));
            a.replace(QLatin1String("%NADA%"), Ruta("nada.ics"));
        }
        const Ejecucion e = Ejecutar(QStringList{"festivos"} + argumentos + QStringList{"--calendario", cal});
        QCOMPARE(e.codigo, codigo);
        const QString salida = QString::fromUtf8(e.salida);
        QVERIFY2(e.error.contains(mensaje) || salida.trimmed().endsWith(mensaje), qPrintable(e.error + salida));
        QCOMPARE(Leer(cal), antes);
    }

    // Exported with its CR LF lines and imported again into an empty
    // calendar, one kind at a time: the same days with the same kinds.
    void exportarEImportar()
    {
        const QString origen = Ruta("origen.udb"), destino = Ruta("destino.udb"), ics = Ruta("exportado.ics");
        const QList<Festivo> festivos{{S(1, 1, 2024), u'0'}, {S(19, 3, 2024), u'1'}, {S(24, 6, 2024), u'2'},
                                      {S(1, 1, 2025), u'0'}, {S(2, 5, 2025), u'1'}, {S(1, 1, 2030), u'0'}};
        CrearCalendario(origen, festivos);
        CrearCalendario(destino, {});
        const Ejecucion e = Ejecutar({"festivos", "exportar", "--calendario", origen, "--desde", "2024", "--hasta", "2025"});
        QCOMPARE(e.codigo, 0);
        QVERIFY(e.salida.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(e.salida.endsWith("END:VCALENDAR\r\n"));
        QVERIFY(!e.salida.contains("\r\r"));
        QCOMPARE(e.salida.count("BEGIN:VEVENT"), 5);
        Escribir(ics, e.salida);
        for (const char *tipo : {"nacional", "provincial", "local"}) {
            const Ejecucion i = Ejecutar({"festivos", "importar", ics, "--calendario", destino, "--tipo", tipo,
                                          "--filtro", QStringLiteral("festivo ") + QLatin1String(tipo)});
            QCOMPARE(i.codigo, 0);
        }
        QCOMPARE(Filas(destino), ComoMapa(festivos.mid(0, 5)));
    }
};

QTEST_GUILESS_MAIN(TestFestivosCli)
#include "test_festivos_cli.moc"
