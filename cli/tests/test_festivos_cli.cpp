// "tallyra-cli festivos" run as a process: an .ics written here imported
// into a calendar file, the calendar exported and imported again, the
// official holidays of a community listed and added, and the calls that
// must change nothing; the note a business-day count gives for the years
// its calendar leaves without regional holidays.

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "Ficheros.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Ejecucion {
    int codigo = -1;
    QByteArray salida;
    QString error;
};

// Runs the program with its data folder at datos (XDG_DATA_HOME), so that
// no holiday file the user downloaded takes part.
Ejecucion Ejecutar(const QStringList &argumentos, const QString &datos)
{
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), datos);
    p.setProcessEnvironment(entorno);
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

// The official days of Madrid in 2025 as the calendar takes them: '1' for
// the community's own (Jueves Santo, 2 May, Santiago).
QMap<qint64, QChar> Madrid2025()
{
    QMap<qint64, QChar> dias;
    for (const auto &[d, m] : {std::pair{1, 1}, {6, 1}, {18, 4}, {1, 5}, {15, 8}, {1, 11}, {6, 12}, {8, 12}, {25, 12}})
        dias.insert(qint64(S(d, m, 2025)), u'0');
    for (const auto &[d, m] : {std::pair{17, 4}, {2, 5}, {25, 7}})
        dias.insert(qint64(S(d, m, 2025)), u'1');
    return dias;
}

} // namespace

class TestFestivosCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString Ruta(const char *nombre) const { return dir.filePath(QLatin1String(nombre)); }
    Ejecucion Ejecutar(const QStringList &argumentos) const { return ::Ejecutar(argumentos, Ruta("datos")); }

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
        QTest::newRow("otra suborden") << QStringList{"borrar"} << 2
                                       << "va seguido de «importar», «exportar», «oficiales» o «comunidades»";
        QTest::newRow("oficiales simular") << QStringList{"oficiales", "--comunidad", "MD", "--desde", "2025", "--hasta", "2025", "--simular"}
                                           << 0 << "Simulación (años 2025 a 2025): se añadirían 8 festivos nacionales y 3 festivos provinciales; el calendario no cambia.";
        QTest::newRow("oficiales comunidad desconocida") << QStringList{"oficiales", "--comunidad", "Narnia"} << 2
                                                         << "comunidad desconocida: «Narnia» (los códigos y nombres, con «tallyra-cli festivos comunidades»)";
        QTest::newRow("oficiales sin comunidad") << QStringList{"oficiales"} << 2 << "falta --comunidad";
        QTest::newRow("oficiales con tipo") << QStringList{"oficiales", "--comunidad", "MD", "--tipo", "local"} << 2
                                            << "--tipo no vale con «oficiales»";
        QTest::newRow("oficiales con archivo") << QStringList{"oficiales", "%ICS%", "--comunidad", "MD"} << 2
                                               << "«oficiales» no lleva archivo";
        QTest::newRow("oficiales años al revés") << QStringList{"oficiales", "--comunidad", "MD", "--desde", "2026", "--hasta", "2025"}
                                                 << 1 << "--desde 2026 es posterior a --hasta 2025";
        QTest::newRow("comunidad al importar") << QStringList{"importar", "%ICS%", "--tipo", "local", "--comunidad", "MD"} << 2
                                               << "--comunidad no vale con «importar»";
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

    void comunidades()
    {
        const Ejecucion e = Ejecutar({"festivos", "comunidades"});
        QCOMPARE(e.codigo, 0);
        QCOMPARE(e.error, QString());
        const QStringList lineas = QString::fromUtf8(e.salida).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), 19);
        QCOMPARE(lineas.first(), QStringLiteral("AN\tAndalucía"));
        QVERIFY(lineas.contains(QStringLiteral("MD\tComunidad de Madrid")));
        QCOMPARE(lineas.last(), QStringLiteral("MC\tRegión de Murcia"));
        const Ejecucion conOpcion = Ejecutar({"festivos", "comunidades", "--comunidad", "MD"});
        QCOMPARE(conOpcion.codigo, 2);
        QVERIFY2(conOpcion.error.contains(QStringLiteral("--comunidad no vale con «comunidades»")), qPrintable(conOpcion.error));
    }

    // The list of a community's days: the community named either way, the
    // kinds as the calendar has them, and the years without data told on
    // standard error without a day made up for them.
    void oficiales_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<QStringList>("algunas"); // lines the output must hold
        QTest::addColumn<QString>("error");
        const QStringList madrid2025{"01/01/2025\tnacional\tAño Nuevo\tBOE-A-2024-21316",
                                     "02/05/2025\tprovincial\tFiesta de la Comunidad de Madrid\tBOE-A-2024-21316"};
        QTest::newRow("código") << QStringList{"--comunidad", "MD", "--desde", "2025", "--hasta", "2025"} << 12 << madrid2025
                                << QString();
        QTest::newRow("nombre sin mayúsculas") << QStringList{"--comunidad", "madrid", "--desde", "2025", "--hasta", "2025"} << 12
                                               << madrid2025 << QString();
        QTest::newRow("nombre sin tildes") << QStringList{"--comunidad", "pais vasco", "--desde", "2024", "--hasta", "2024"} << 12
                                           << QStringList{"28/03/2024\tprovincial\tJueves Santo\tBOE-A-2023-22014"} << QString();
        QTest::newRow("todos los años con datos") << QStringList{"--comunidad", "MD"} << 84 << madrid2025 << QString();
        QTest::newRow("años sin datos a los lados") << QStringList{"--comunidad", "MD", "--desde", "2019", "--hasta", "2027"} << 84
                                                   << madrid2025
                                                   << "tallyra-cli: Sin datos oficiales de MD (Comunidad de Madrid) para 2019 y 2027.\n";
        QTest::newRow("solo años sin datos") << QStringList{"--comunidad", "MD", "--desde", "2028"} << 0 << QStringList()
                                             << "tallyra-cli: Sin datos oficiales de MD (Comunidad de Madrid) para 2028.\n";
        QTest::newRow("muchos años sin datos") << QStringList{"--comunidad", "MD", "--desde", "1900", "--hasta", "2100"} << 84
                                               << madrid2025
                                               << "tallyra-cli: Sin datos oficiales de MD (Comunidad de Madrid) para 1900 a 2019 y 2027 a 2100.\n";
    }
    void oficiales()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, lineas);
        QFETCH(QStringList, algunas);
        QFETCH(QString, error);
        const Ejecucion e = Ejecutar(QStringList{"festivos", "oficiales"} + argumentos);
        QCOMPARE(e.error, error);
        QCOMPARE(e.codigo, 0);
        const QStringList salida = QString::fromUtf8(e.salida).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(salida.size(), lineas);
        for (const QString &l : algunas)
            QVERIFY2(salida.contains(l), qPrintable(l));
        for (const QString &l : salida) {
            QCOMPARE(l.count(u'\t'), 3);
            const QString tipo = l.section(u'\t', 1, 1);
            QVERIFY2(tipo == QLatin1String("nacional") || tipo == QLatin1String("provincial"), qPrintable(l));
            QVERIFY2(!l.section(u'\t', 3).isEmpty(), qPrintable(l));
        }
    }

    // Added to a calendar that holds two of the days already, one of them of
    // another kind: the others are written each with its own kind, the two
    // are left as they were and said so.
    void oficialesEnCalendario()
    {
        const QString cal = Ruta("oficiales.udb");
        CrearCalendario(cal, {{S(6, 1, 2025), u'2'}, {S(2, 5, 2025), u'1'}, {S(24, 6, 2025), u'2'}});
        const Ejecucion e =
            Ejecutar({"festivos", "oficiales", "--comunidad", "Madrid", "--calendario", cal, "--desde", "2025", "--hasta", "2025"});
        QCOMPARE(e.error, QString());
        QCOMPARE(e.codigo, 0);
        const QStringList lineas = QString::fromUtf8(e.salida).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), 13);
        QCOMPARE(lineas[0], QStringLiteral("01/01/2025\tmiércoles\tnuevo\tnacional\tAño Nuevo"));
        QCOMPARE(lineas[1], QStringLiteral("06/01/2025\tlunes\tya está\tnacional\tEpifanía del Señor\t"
                                           "Ya está en el calendario como festivo local."));
        QCOMPARE(lineas[2], QStringLiteral("17/04/2025\tjueves\tnuevo\tprovincial\tJueves Santo"));
        QCOMPARE(lineas.last(), QStringLiteral("Añadidos 8 festivos nacionales y 2 festivos provinciales (años 2025 a 2025)."));
        QMap<qint64, QChar> esperado = Madrid2025();
        esperado.insert(qint64(S(6, 1, 2025)), u'2');
        esperado.insert(qint64(S(24, 6, 2025)), u'2');
        QCOMPARE(Filas(cal), esperado);

        // Again: nothing new, nothing changed.
        const Ejecucion otra =
            Ejecutar({"festivos", "oficiales", "--comunidad", "MD", "--calendario", cal, "--desde", "2025", "--hasta", "2025"});
        QCOMPARE(otra.codigo, 0);
        QVERIFY2(otra.salida.endsWith("Añadidos 0 festivos nacionales (años 2025 a 2025).\n"), otra.salida.constData());
        QCOMPARE(Filas(cal), esperado);
    }

    // A calendar another program is writing: the whole addition is refused
    // with the calendar's reason and the file stays as it was.
    void oficialesCalendarioEnUso()
    {
        const QString cal = Ruta("enuso.udb");
        CrearCalendario(cal, {{S(6, 1, 2025), u'2'}});
        const QByteArray antes = Leer(cal);
        {
            QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro"));
            otro.setDatabaseName(cal);
            QVERIFY(otro.open());
            QSqlQuery q(otro);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            const Ejecucion e = Ejecutar({"festivos", "oficiales", "--comunidad", "MD", "--calendario", cal});
            QCOMPARE(e.codigo, 1);
            QVERIFY2(e.error.contains(QStringLiteral("Otro programa está usando el calendario")), qPrintable(e.error));
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("otro"));
        QCOMPARE(Leer(cal), antes);
    }

    // A newer edition in the user's data folder, where the update check
    // keeps it, is the one used; a damaged one is told and the built-in
    // data answers.
    void oficialesDescargados_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error");
        QTest::newRow("más nueva") << QByteArray("E\t2099-01-01\n"
                                                 "F\t2030\tMD\t04/05/2030\tR\tFiesta de la Comunidad de Madrid\tBOCM-2029-1\n"
                                                 "V\t2030\tMD\tfuente uno\tfuente dos\n")
                                   << "04/05/2030\tprovincial\tFiesta de la Comunidad de Madrid\tBOCM-2029-1\n" << QString();
        QTest::newRow("dañada") << QByteArray("E\t2099-01-01\nF\t2030\tMD\t31/02/2030\tR\tNada\tBOCM-2029-1\n")
                                << "02/05/2025\tprovincial\tFiesta de la Comunidad de Madrid\tBOE-A-2024-21316\n"
                                << "línea 2";
    }
    void oficialesDescargados()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(QString, salida);
        QFETCH(QString, error);
        QTemporaryDir datos;
        QVERIFY(QDir().mkpath(datos.filePath(QStringLiteral("Tallyra"))));
        Escribir(datos.filePath(QStringLiteral("Tallyra/festivos-oficiales.txt")), archivo);
        const QStringList desde = error.isEmpty() ? QStringList{"--desde", "2030"} : QStringList{"--desde", "2025", "--hasta", "2025"};
        const Ejecucion e = ::Ejecutar(QStringList{"festivos", "oficiales", "--comunidad", "MD"} + desde, datos.path());
        QCOMPARE(e.codigo, 0);
        if (error.isEmpty()) {
            QCOMPARE(e.error, QString());
            QCOMPARE(QString::fromUtf8(e.salida), salida);
        } else {
            QVERIFY2(e.error.contains(QStringLiteral("No se usa el archivo de festivos oficiales descargado")), qPrintable(e.error));
            QVERIFY2(e.error.contains(error), qPrintable(e.error));
            QVERIFY(QString::fromUtf8(e.salida).contains(salida));
        }
    }

    // A business-day count over a calendar whose regional days stop after
    // 2025: the count as it is, and on standard error the years it crosses
    // with none; nothing for a count within the covered years, a calendar
    // without regional days or a count of calendar days.
    void notaSinAutonomicos_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error");
        const QString nota = QStringLiteral("tallyra-cli: Sin festivos autonómicos en el calendario para 2026.\n");
        // Days from 01/12/2025 to 31/01/2026 that are not Sundays: 54;
        // the calendar takes 06/12 (Saturday), 08/12, 25/12, 01/01, 06/01 and 19/12 (regional).
        QTest::newRow("cruza a 2026") << QStringList{"dias", "30/11/2025", "31/01/2026", "--habiles", "--calendario", "%CAL%"}
                                      << "48\n" << nota;
        QTest::newRow("hacia atrás") << QStringList{"dias", "31/01/2026", "30/11/2025", "--habiles", "--calendario", "%CAL%"}
                                     << "48\n" << nota;
        QTest::newRow("solo en 2026") << QStringList{"dias", "31/05/2026", "30/06/2026", "--habiles", "--calendario", "%CAL%"}
                                      << "26\n" << nota;
        QTest::newRow("dentro de 2025") << QStringList{"dias", "30/11/2025", "31/12/2025", "--habiles", "--calendario", "%CAL%"}
                                        << "23\n" << QString();
        // Without --ambos the first day, the only one of 2024, is not counted.
        QTest::newRow("primer día sin contar") << QStringList{"dias", "31/12/2024", "02/01/2026", "--habiles", "--calendario", "%CAL%"}
                                               << "309\n" << nota;
        QTest::newRow("de 2024 a 2026") << QStringList{"dias", "31/12/2024", "02/01/2026", "--habiles", "--ambos", "--calendario", "%CAL%"}
                                        << "310\n" << QStringLiteral("tallyra-cli: Sin festivos autonómicos en el calendario para 2024 y 2026.\n");
        QTest::newRow("solo nacionales") << QStringList{"dias", "30/11/2025", "31/01/2026", "--habiles", "--calendario", "%NAC%"}
                                         << "49\n" << QString();
        QTest::newRow("naturales") << QStringList{"dias", "30/11/2025", "31/01/2026"} << "62\n" << QString();
        QTest::newRow("fecha más hábiles") << QStringList{"fecha", "30/12/2025", "3", "--habiles", "--calendario", "%CAL%"}
                                           << "03/01/2026\n" << nota;
        QTest::newRow("fecha en 2025") << QStringList{"fecha", "01/12/2025", "3", "--habiles", "--calendario", "%CAL%"}
                                       << "04/12/2025\n" << QString();
        QTest::newRow("fecha hacia atrás") << QStringList{"fecha", "01/01/2026", "-1", "--habiles", "--calendario", "%CAL%"}
                                           << "31/12/2025\n" << QString();
        QTest::newRow("teclas") << QStringList{"teclas", "--modo", "fechas", "--calendario", "%CAL%", "--sin-ambos",
                                               "--pantalla", "30112025\\r31012026\\r"}
                                << "48\n" << nota;
        QTest::newRow("teclas en 2025") << QStringList{"teclas", "--modo", "fechas", "--calendario", "%CAL%", "--sin-ambos",
                                                       "--pantalla", "30112025\\r31122025\\r"}
                                        << "23\n" << QString();
    }
    void notaSinAutonomicos()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, salida);
        QFETCH(QString, error);
        const QString cal = Ruta("regional2025.udb"), nac = Ruta("nacional.udb");
        if (!QFile::exists(cal)) {
            const QList<Festivo> nacionales{{S(6, 12, 2025), u'0'}, {S(8, 12, 2025), u'0'}, {S(25, 12, 2025), u'0'},
                                            {S(1, 1, 2026), u'0'}, {S(6, 1, 2026), u'0'}};
            CrearCalendario(nac, nacionales);
            CrearCalendario(cal, nacionales + QList<Festivo>{{S(19, 12, 2025), u'1'}, {S(2, 5, 2025), u'1'}});
        }
        for (QString &a : argumentos) {
            a.replace(QLatin1String("%CAL%"), cal);
            a.replace(QLatin1String("%NAC%"), nac);
        }
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.error, error);
        QCOMPARE(e.codigo, 0);
        // Of the tape the keys print, its last line: the display with the count.
        if (argumentos.first() == QLatin1String("teclas"))
            QVERIFY2(QString::fromUtf8(e.salida).endsWith(u'\n' + salida), e.salida.constData());
        else
            QCOMPARE(QString::fromUtf8(e.salida), salida);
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
