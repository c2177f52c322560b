// The calendar window's iCalendar import and export over real files: the
// preview worked by keyboard and mouse, what reaches the calendar when the
// user confirms, cancels or the file is held by another program, files
// refused before any preview, and the export of the chosen years.

#include "BaseCalendario.h"
#include "CalendarioAnual.h"
#include "ColorCalendar.h"
#include "ExportarFestivos.h"
#include "FechaHora.h"
#include "Ficheros.h"
#include "ImportarFestivos.h"
#include "InterfazFalsa.h"
#include "ManCalen.h"
#include "VentanaCalendario.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using Funcion::FechaASerial;

namespace {

qint64 S(int d, int m, int y = 2024) { return qint64(FechaASerial(QDate(y, m, d))); }

// 2024: Epiphany (Saturday) already national in the calendar.
const QList<Festivo> kFestivos{{double(S(6, 1)), u'0'}, {double(S(15, 1)), u'1'}};

QByteArray Evento(const char *fecha, const char *resumen, const char *mas = "")
{
    return QByteArray("BEGIN:VEVENT\r\nUID:") + fecha + resumen + "\r\nDTSTAMP:20231001T000000Z\r\nDTSTART;VALUE=DATE:" + fecha
        + "\r\nSUMMARY:" + resumen + "\r\n" + mas + "END:VEVENT\r\n";
}

// A national calendar with regional days, a Sunday, a day the calendar has,
// a yearly rule without end and a line whose folding was lost.
const QByteArray kArchivo = QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Pruebas//ES\r\n")
    + Evento("20240101", "Año Nuevo") + Evento("20240106", "Epifanía del Señor")
    + Evento("20240107", "Un domingo") + Evento("20240502", "Fiesta de la Comunidad (Madrid)")
    + Evento("20240911", "Diada (Cataluña)") + Evento("20241012", "Fiesta Nacional", "RRULE:FREQ=YEARLY\r\n")
    + "BEGIN:VEVENT\r\nUID:roto\r\nDTSTAMP:20231001T000000Z\r\nDTSTART;VALUE=DATE:20241101\r\n"
      "SUMMARY:Todos los\r\nSantos\r\nEND:VEVENT\r\n"
    + "END:VCALENDAR\r\n";

struct Banco : VentanaCalendario {
    Banco() : VentanaCalendario(kFestivos, 2024) { Escribir(Ics(), kArchivo); }
    QString Ics() const { return dir.filePath(QStringLiteral("nacional.ics")); }
};

} // namespace

class TestFestivosIcs : public QObject {
    Q_OBJECT

private slots:
    // The user filters on the region, unmarks and marks by keyboard, picks
    // the kind and confirms: the days reach the file and the year view.
    void importarConVistaPrevia()
    {
        Banco b;
        b.ui.archivos.enqueue(b.Ics());
        QStringList vistas, filtradas;
        QString avisos, cuenta;
        b.ui.modales.enqueue([&](QDialog &d) {
            vistas = Vistas(d);
            avisos = d.findChild<QLabel *>(QStringLiteral("LAvisos"))->text();
            auto *desde = d.findChild<QSpinBox *>(QStringLiteral("Desde"));
            auto *hasta = d.findChild<QSpinBox *>(QStringLiteral("Hasta"));
            if (desde->value() != 2024 || hasta->value() != 2024)
                return -1;
            // Another year brings the yearly rule's next day.
            hasta->setValue(2025);
            if (Vistas(d).size() != vistas.size() + 1)
                return -2;
            hasta->setValue(2024);
            QTest::keyClicks(d.findChild<QLineEdit *>(QStringLiteral("Filtro")), QStringLiteral("MADRID"));
            filtradas = Vistas(d);
            // Space on the focused row unmarks it, again marks it.
            auto *lista = d.findChild<QTreeWidget *>(QStringLiteral("Lista"));
            lista->setFocus();
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                if (!lista->topLevelItem(i)->isHidden())
                    lista->setCurrentItem(lista->topLevelItem(i));
            QTest::keyClick(lista, Qt::Key_Space);
            if (d.findChild<QPushButton *>(QStringLiteral("BotImportar"))->isEnabled())
                return -3;
            QTest::keyClick(lista, Qt::Key_Space);
            cuenta = d.findChild<QLabel *>(QStringLiteral("LCuenta"))->text();
            QTest::mouseClick(d.findChild<QRadioButton *>(QStringLiteral("TipoProvincial")), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("BotImportar")), Qt::LeftButton);
            return d.result();
        });
        b.Pulsar("BotImportar");
        QVERIFY(b.ui.modales.isEmpty());
        QCOMPARE(vistas, (QStringList{
                             "✓01/01/2024 lunes Año Nuevo",
                             " 06/01/2024 sábado Epifanía del Señor | Ya está en el calendario como festivo nacional.",
                             " 07/01/2024 domingo Un domingo | Domingo: no se añade, ya es día no hábil.",
                             "✓02/05/2024 jueves Fiesta de la Comunidad (Madrid)",
                             "✓11/09/2024 miércoles Diada (Cataluña)",
                             "✓12/10/2024 sábado Fiesta Nacional | Se repite.",
                             "✓01/11/2024 viernes Todos los",
                         }));
        QVERIFY2(avisos.contains(QStringLiteral("1 línea del archivo no se ha podido leer")), qPrintable(avisos));
        QCOMPARE(filtradas, QStringList{"✓02/05/2024 jueves Fiesta de la Comunidad (Madrid)"});
        QCOMPARE(cuenta, QStringLiteral("Se añadirá 1 día."));

        QCOMPARE(Filas(b.Ruta()), (QMap<qint64, QChar>{{S(6, 1), u'0'}, {S(15, 1), u'1'}, {S(2, 5), u'1'}}));
        auto *mayo = b.w->findChild<TFrameCalendarioAnual *>()->Mes(QDate(2024, 5, 2));
        QCOMPARE(mayo->Color(QDate(2024, 5, 2)), QColor(Qt::yellow));
        QCOMPARE(b.ui.Textos(), QStringList{"Se ha añadido 1 festivo provincial."});
    }

    // 50 000 events on one day, each with its own title, from the file to
    // the preview's one row and a filter typed over it. It took minutes
    // when every title was looked for among those already merged; the
    // bound is generous.
    void muchosEventosEnUnDia()
    {
        Banco b;
        const int n = 50000;
        QByteArray ics("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Pruebas//ES\r\n");
        for (int i = 0; i < n; ++i)
            ics += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "\r\nDTSTART;VALUE=DATE:20240502\r\nSUMMARY:Turno "
                + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
        ics += "END:VCALENDAR\r\n";
        Escribir(b.Ics(), ics);
        b.ui.archivos.enqueue(b.Ics());
        QStringList vistas, filtradas;
        QElapsedTimer reloj;
        reloj.start();
        qint64 hastaVerla = -1;
        b.ui.modales.enqueue([&](QDialog &d) {
            vistas = Vistas(d);
            d.grab(); // the row painted as the user would see it
            QTest::keyClicks(d.findChild<QLineEdit *>(QStringLiteral("Filtro")), QStringLiteral("turno 49999"));
            filtradas = Vistas(d);
            d.grab();
            hastaVerla = reloj.elapsed();
            d.reject();
            return d.result();
        });
        b.Pulsar("BotImportar");
        QVERIFY2(hastaVerla >= 0 && hastaVerla < 30000, qPrintable(QStringLiteral("%1 ms").arg(hastaVerla)));
        QCOMPARE(vistas.size(), 1);
        // The cell shows the first titles and how many there are; the
        // filter finds the last one among them all.
        QVERIFY2(vistas[0].startsWith(QStringLiteral("✓02/05/2024 jueves Turno 0 / Turno 1 / ")), qPrintable(vistas[0]));
        QVERIFY2(vistas[0].endsWith(QStringLiteral(" / … (50.000 títulos en total)")), qPrintable(vistas[0]));
        QVERIFY2(vistas[0].size() < 300, qPrintable(vistas[0]));
        QCOMPARE(filtradas, vistas);
    }

    // "Desmarcar todo" then "Marcar todo" under a filter touch only what shows.
    void marcarTodoConFiltro()
    {
        Banco b;
        b.ui.archivos.enqueue(b.Ics());
        b.ui.modales.enqueue([&](QDialog &d) {
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("BotDesmarcar")), Qt::LeftButton);
            if (d.findChild<QPushButton *>(QStringLiteral("BotImportar"))->isEnabled())
                return -1;
            QTest::keyClicks(d.findChild<QLineEdit *>(QStringLiteral("Filtro")), QStringLiteral("cataluna"));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("BotMarcar")), Qt::LeftButton);
            d.findChild<QLineEdit *>(QStringLiteral("Filtro"))->clear();
            QTest::mouseClick(d.findChild<QRadioButton *>(QStringLiteral("TipoLocal")), Qt::LeftButton);
            d.accept();
            return d.result();
        });
        b.Pulsar("BotImportar");
        QCOMPARE(Filas(b.Ruta()), (QMap<qint64, QChar>{{S(6, 1), u'0'}, {S(15, 1), u'1'}, {S(11, 9), u'2'}}));
    }

    // Nothing is written without the user's confirmation, nor when the
    // write fails, nor from a file that is not a calendar.
    void nadaSinConfirmar_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<bool>("bloqueado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cancelado") << kArchivo << false << false << "";
        QTest::newRow("calendario en uso") << kArchivo << true << true
                                           << "No se han podido importar los festivos; el calendario queda como estaba.";
        QTest::newRow("no es iCalendar") << QByteArray("<html><body>Festivos</body></html>") << true << false
                                         << "El archivo no es un calendario iCalendar (.ics)";
        QTest::newRow("basura") << QByteArray("BEGIN:VCALENDAR\r\n\x01\x00\xff\xfe", 21) << true << false
                                << "contiene datos binarios";
        QTest::newRow("cortado") << kArchivo.left(kArchivo.indexOf("SUMMARY:Todos")) << true << false
                                 << "El archivo está incompleto: se corta en mitad de un evento.";
    }
    void nadaSinConfirmar()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, acepta);
        QFETCH(bool, bloqueado);
        QFETCH(QString, mensaje);
        Banco b;
        Escribir(b.Ics(), contenido);
        const QMap<qint64, QChar> antes = Filas(b.Ruta());
        b.ui.archivos.enqueue(b.Ics());
        int vistas = 0;
        QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro"));
        otro.setDatabaseName(b.Ruta());
        QVERIFY(otro.open());
        b.ui.modales.enqueue([&](QDialog &d) {
            ++vistas;
            // Another program takes the file while the user looks at the preview.
            if (bloqueado && !QSqlQuery(otro).exec(QStringLiteral("BEGIN EXCLUSIVE")))
                return -1;
            if (acepta)
                d.accept();
            else
                d.reject();
            return d.result();
        });
        b.Pulsar("BotImportar");
        QSqlQuery(otro).exec(QStringLiteral("ROLLBACK"));
        otro.close();
        otro = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otro"));

        QCOMPARE(vistas, contenido == kArchivo ? 1 : 0);
        QCOMPARE(Filas(b.Ruta()), antes);
        if (mensaje.isEmpty()) {
            QVERIFY(b.ui.mensajes.isEmpty());
        } else {
            QCOMPARE(b.ui.mensajes.size(), 1);
            QCOMPARE(b.ui.mensajes[0].tipo, Interfaz::Tipo::Error);
            QVERIFY2(b.ui.mensajes[0].texto.contains(mensaje), qPrintable(b.ui.mensajes[0].texto));
            QVERIFY(b.ui.mensajes[0].nivelBajado > 0);
        }
    }

    void exportar()
    {
        Banco b;
        CrearCalendario(b.dir.filePath(QStringLiteral("otro.udb")), {});
        b.ui.modales.enqueue([&](QDialog &d) {
            auto *desde = d.findChild<QSpinBox *>(QStringLiteral("Desde"));
            auto *hasta = d.findChild<QSpinBox *>(QStringLiteral("Hasta"));
            if (desde->value() != 2024 || hasta->value() != 2024)
                return -1;
            hasta->setValue(2023); // the years never cross
            if (desde->value() != 2023)
                return -2;
            hasta->setValue(2025);
            d.accept();
            return d.result();
        });
        b.ui.archivos.enqueue(b.dir.filePath(QStringLiteral("festivos")));
        b.Pulsar("BotExportar");
        const QByteArray ics = Leer(b.dir.filePath(QStringLiteral("festivos.ics")));
        QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(ics.count("BEGIN:VEVENT"), 2);
        QVERIFY(ics.contains("UID:20240106@festivos.tallyra\r\n"));
        QCOMPARE(b.ui.propuestos, QStringList{b.dir.filePath(QStringLiteral("Calendar-2023-2025.ics"))});
        QCOMPARE(b.ui.Textos(), QStringList{"Se han exportado 2 festivos a festivos.ics."});

        // A folder that is not there: said, and nothing left behind.
        b.ui.Limpiar();
        b.ui.modales.enqueue([](QDialog &d) {
            d.accept();
            return d.result();
        });
        b.ui.archivos.enqueue(b.dir.filePath(QStringLiteral("no-existe/festivos.ics")));
        b.Pulsar("BotExportar");
        QCOMPARE(b.ui.mensajes.size(), 1);
        QVERIFY2(b.ui.mensajes[0].texto.startsWith(QStringLiteral("No se ha podido guardar el archivo")),
                 qPrintable(b.ui.mensajes[0].texto));
    }
};

QTEST_MAIN(TestFestivosIcs)
#include "test_festivos_ics.moc"
