// "tallyra-cli plazo" without a process: the lines it writes for each kind
// of period over calendar files made here, its batch, the calendar the
// settings name, and its refusals with their exit statuses.

#include "Despachador.h"

#include "BaseCalendario.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Cli;

namespace {

double Serial(int a, int m, int d) { return double(QDate(1899, 12, 30).daysTo(QDate(a, m, d))); }

void Crear(const QString &dir, const QString &nombre, const QList<Festivo> &dias)
{
    BaseCalendario::CrearVacio(dir + QLatin1Char('/') + nombre);
    BaseCalendario base;
    base.FijarDirectorio(dir);
    base.FijarNombre(nombre);
    base.Conectar();
    base.Abrir();
    base.InsertarVarios(dias);
    base.Desconectar();
}

} // namespace

class TestPlazoCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QStringList Con(QStringList args) const
    {
        for (QString &a : args) {
            a.replace(QStringLiteral("%C"), dir_.filePath(QStringLiteral("Lugar.udb")));
            a.replace(QStringLiteral("%S"), dir_.filePath(QStringLiteral("Sede.udb")));
        }
        return args;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Where the party lives: the 2025 national days, San José (19/03) and Lunes de Pascua.
        QList<Festivo> lugar;
        for (const QDate &d : {QDate(2025, 1, 1), QDate(2025, 1, 6), QDate(2025, 4, 18), QDate(2025, 5, 1),
                               QDate(2025, 8, 15), QDate(2025, 11, 1), QDate(2025, 12, 6), QDate(2025, 12, 8),
                               QDate(2025, 12, 25), QDate(2026, 1, 1), QDate(2026, 1, 6)})
            lugar.append({Serial(d.year(), d.month(), d.day()), QLatin1Char('0')});
        lugar.append({Serial(2025, 3, 19), QLatin1Char('1')});
        lugar.append({Serial(2025, 4, 21), QLatin1Char('1')});
        Crear(dir_.path(), QStringLiteral("Lugar.udb"), lugar);
        // The body's seat: a local day on 20/03.
        Crear(dir_.path(), QStringLiteral("Sede.udb"), {{Serial(2025, 3, 20), QLatin1Char('2')}});
    }

    void salida_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("salida");

        // Mon 10/03: 11-14 (1-4), 17, 18 (5, 6), 19 San José, 20 (7), 21 (8), 24 (9), 25 (10).
        QTest::newRow("administrativo") << QStringList{"plazo", "10/03/2025", "10", "habiles", "--calendario", "%C"}
                                        << "25/03/2025 martes\n";
        // With the seat's 20/03 as well (art. 30.6): one day more, Wed 26.
        QTest::newRow("dos calendarios") << QStringList{"plazo", "10/03/2025", "10", "hábiles", "--calendario", "%C", "--calendario", "%S"}
                                         << "26/03/2025 miércoles\n";
        // Thu 10/07, civil: 15 days in July, August out, 1-5/09; grace Mon 8/09.
        QTest::newRow("civil") << QStringList{"plazo", "10/07/2025", "20", "habiles", "--tipo", "civil", "--calendario", "%C"}
                               << "05/09/2025 viernes\nhasta las 15:00 del 08/09/2025\n";
        // Dismissal with August: Tue 26/08 (15/08 a holiday).
        QTest::newRow("social agosto hábil") << QStringList{"plazo", "28/07/2025", "20", "habiles", "--tipo", "social", "--agosto-habil", "--calendario", "%C"}
                                             << "26/08/2025 martes\nhasta las 15:00 del 27/08/2025\n";
        // Notified in August, two months from 1/09: Sat 1/11 moves to Mon 3/11.
        QTest::newRow("contencioso") << QStringList{"plazo", "10/08/2025", "2", "meses", "--tipo", "contencioso", "--calendario", "%C"}
                                     << "03/11/2025 lunes\nhasta las 15:00 del 04/11/2025\n";
        // Fri 14/03 10:30 + 24 business hours: Mon 17/03 10:30.
        QTest::newRow("horas") << QStringList{"plazo", "14/03/2025", "24", "horas", "--hora", "10:30", "--calendario", "%C"}
                               << "17/03/2025 10:30 lunes\n";
        // 20/04 is a Sunday and 21/04 Lunes de Pascua here: Tue 22/04.
        QTest::newRow("tributario") << QStringList{"plazo", "10/03/2025", "--tipo", "tributario", "--calendario", "%C"}
                                    << "22/04/2025 martes\n";
        QTest::newRow("apremio") << QStringList{"plazo", "16/03/2025", "--tipo", "tributario", "--apremio", "--calendario", "%C"}
                                 << "07/04/2025 lunes\n";
        // Wed 05/03 + 10 natural days = Sat 15/03, kept; with the option, Mon 17.
        QTest::newRow("código civil") << QStringList{"plazo", "05/03/2025", "10", "naturales", "--tipo", "codigo-civil", "--calendario", "%C"}
                                      << "15/03/2025 sábado\n";
    }
    void salida()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, salida);
        const Respuesta r = Ejecutar(Con(argumentos));
        QCOMPARE(r.error, QString());
        QCOMPARE(r.codigo, kBien);
        QCOMPARE(r.salida, salida);
    }

    void explicar()
    {
        const Respuesta r = Ejecutar(Con({"plazo", "10/03/2025", "10", "habiles", "--explicar", "--calendario", "%C"}));
        QCOMPARE(r.codigo, kBien);
        const QStringList lineas = r.salida.split(QLatin1Char('\n'));
        QCOMPARE(lineas.first(), QStringLiteral("25/03/2025 martes"));
        QVERIFY(lineas.contains(QStringLiteral("15/03/2025 a 16/03/2025: sábado y domingo (art. 30.2 Ley 39/2015)")));
        QVERIFY(lineas.contains(QStringLiteral("19/03/2025 miércoles: festivo autonómico (San José) (art. 30.2 Ley 39/2015)")));
        // A Civil Code option that moves the day names both dates.
        const Respuesta cc = Ejecutar(Con({"plazo", "05/03/2025", "10", "naturales", "--tipo", "codigo-civil",
                                           "--mover-inhabil", "--calendario", "%C"}));
        QCOMPARE(cc.salida.section(QLatin1Char('\n'), 0, 0), QStringLiteral("17/03/2025 lunes"));
        QVERIFY2(cc.error.contains(QStringLiteral("15/03/2025 sábado")), qPrintable(cc.error));
    }

    void avisoDeAnyosSinDatos()
    {
        // The calendar has nothing for 2027: the answer comes, and a warning with it.
        const Respuesta r = Ejecutar(Con({"plazo", "10/03/2026", "1", "años", "--calendario", "%C"}));
        QCOMPARE(r.codigo, kBien);
        QCOMPARE(r.salida, QStringLiteral("10/03/2027 miércoles\n"));
        QVERIFY2(r.error.contains(QStringLiteral("2027")), qPrintable(r.error));
    }

    void lote()
    {
        QByteArray entrada("10/03/2025 10 habiles\n\n10/07/2025 20 habiles\n10/03/2025 0 habiles\n");
        QBuffer buffer(&entrada);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const Respuesta r = Ejecutar(Con({"plazo", "-", "--tipo", "civil", "--calendario", "%C"}), &buffer);
        QCOMPARE(r.codigo, kEntradaNoValida);
        QCOMPARE(r.salida, QStringLiteral("25/03/2025 martes; hasta las 15:00 del 26/03/2025\n\n"
                                          "05/09/2025 viernes; hasta las 15:00 del 08/09/2025\n\n"));
        QVERIFY2(r.error.contains(QStringLiteral("línea 4")), qPrintable(r.error));
    }

    void calendarioDeLosAjustes()
    {
        // Without --calendario, the calendar the settings name.
        QStandardPaths::setTestModeEnabled(true);
        const QString nombre = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Tallyra"));
        const QString conf = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(conf);
        QFile f(conf + QStringLiteral("/Tallyra.conf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Tallyra]\n\"Calendario\"=\"Lugar.udb\"\n\"DirCalendar\"=\"%1/\"\n").arg(dir_.path()).toUtf8());
        f.close();
        const Respuesta r = Ejecutar({"plazo", "10/03/2025", "10", "habiles"});
        f.remove();
        const Respuesta sin = Ejecutar({"plazo", "10/03/2025", "10", "habiles"});
        QCoreApplication::setApplicationName(nombre);
        QStandardPaths::setTestModeEnabled(false);
        QCOMPARE(r.error, QString());
        QCOMPARE(r.salida, QStringLiteral("25/03/2025 martes\n"));
        // No settings and no calendar where the first start puts it: said, exit 1.
        QCOMPARE(sin.codigo, kEntradaNoValida);
        QVERIFY2(sin.error.contains(QStringLiteral("--calendario")), qPrintable(sin.error));
    }

    void errores_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");

        QTest::newRow("fecha imposible") << QStringList{"plazo", "31/02/2025", "5", "habiles", "--calendario", "%C"} << kEntradaNoValida << "31/02/2025";
        QTest::newRow("fecha fuera de los calendarios") << QStringList{"plazo", "10/03/1850", "5", "habiles", "--calendario", "%C"} << kEntradaNoValida << "1900 a 2100";
        QTest::newRow("cero") << QStringList{"plazo", "10/03/2025", "0", "habiles", "--calendario", "%C"} << kEntradaNoValida << "mayor que cero";
        QTest::newRow("negativo") << QStringList{"plazo", "10/03/2025", "-3", "habiles", "--calendario", "%C"} << kEntradaNoValida << "mayor que cero";
        QTest::newRow("un millón") << QStringList{"plazo", "10/03/2025", "1000000", "habiles", "--calendario", "%C"} << kEntradaNoValida << "demasiado largo";
        QTest::newRow("más de 24 horas") << QStringList{"plazo", "10/03/2025", "36", "horas", "--hora", "10:00", "--calendario", "%C"} << kEntradaNoValida << "se da en días";
        QTest::newRow("hora con días") << QStringList{"plazo", "10/03/2025", "5", "habiles", "--hora", "10:00", "--calendario", "%C"} << kErrorUso << "solo se usa en los plazos en horas";
        QTest::newRow("hora mal escrita") << QStringList{"plazo", "10/03/2025", "5", "horas", "--hora", "25:00", "--calendario", "%C"} << kEntradaNoValida << "25:00";
        QTest::newRow("unidad desconocida") << QStringList{"plazo", "10/03/2025", "5", "semanas", "--calendario", "%C"} << kErrorUso << "semanas";
        QTest::newRow("tipo desconocido") << QStringList{"plazo", "10/03/2025", "5", "habiles", "--tipo", "mercantil", "--calendario", "%C"} << kErrorUso << "mercantil";
        QTest::newRow("opción de otro tipo") << QStringList{"plazo", "10/03/2025", "5", "habiles", "--agosto-habil", "--calendario", "%C"} << kErrorUso << "agosto hábil";
        QTest::newRow("tributario con cantidad") << QStringList{"plazo", "10/03/2025", "5", "habiles", "--tipo", "tributario", "--calendario", "%C"} << kErrorUso << "solo con la fecha";
        QTest::newRow("faltan argumentos") << QStringList{"plazo", "10/03/2025", "--calendario", "%C"} << kErrorUso << "faltan";
        QTest::newRow("tres calendarios") << QStringList{"plazo", "10/03/2025", "5", "habiles", "--calendario", "%C", "--calendario", "%S", "--calendario", "%C"} << kErrorUso << "dos calendarios";
        QTest::newRow("calendario que no existe") << QStringList{"plazo", "10/03/2025", "5", "habiles", "--calendario", "/no/existe.udb"} << kEntradaNoValida << "/no/existe.udb";
    }
    void errores()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        const Respuesta r = Ejecutar(Con(argumentos));
        QCOMPARE(r.codigo, codigo);
        QCOMPARE(r.salida, QString());
        QVERIFY2(r.error.contains(mensaje), qPrintable(r.error));
    }

    void calendarioDanado()
    {
        QFile basura(dir_.filePath(QStringLiteral("Basura.udb")));
        QVERIFY(basura.open(QIODevice::WriteOnly));
        basura.write(QByteArray(4096, 'x'));
        basura.close();
        const Respuesta r = Ejecutar({"plazo", "10/03/2025", "5", "habiles", "--calendario", basura.fileName()});
        QCOMPARE(r.codigo, kEntradaNoValida);
        QVERIFY2(r.error.contains(QStringLiteral("Basura.udb")), qPrintable(r.error));
    }
};

QTEST_GUILESS_MAIN(TestPlazoCli)
#include "test_plazo_cli.moc"
