// The calendar window's "Festivos oficiales…" over a real calendar file:
// the community chosen by keyboard in the import's preview, the years the
// data covers, each day of its own kind, the user's marks left as they are,
// and a calendar that cannot be written left untouched.

#include "AmbitosOficiales.h"
#include "BaseCalendario.h"
#include "CalendarioAnual.h"
#include "CargaOficiales.h"
#include "ColorCalendar.h"
#include "FechaHora.h"
#include "Ficheros.h"
#include "InterfazFalsa.h"
#include "ManCalen.h"
#include "VentanaCalendario.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using Funcion::FechaASerial;

namespace {

qint64 S(int d, int m, int y = 2025) { return qint64(FechaASerial(QDate(y, m, d))); }

// 2025: New Year national, as the data has it; Andalucía's day marked local
// by the user; a local day of the user's own town.
const QList<Festivo> kMarcas{{double(S(1, 1)), u'0'}, {double(S(28, 2)), u'2'}, {double(S(10, 3)), u'2'}};

struct Banco : VentanaCalendario {
    Banco() : VentanaCalendario(kMarcas, 2025) { UltimoAmbitoOficial().clear(); }
    void Oficiales() { Pulsar("BotOficiales"); }
};

template <typename W> W *Control(QDialog &d, const char *nombre)
{
    return d.findChild<W *>(QLatin1String(nombre));
}

void Anyos(QDialog &d, int desde, int hasta)
{
    Control<QSpinBox>(d, "Desde")->setValue(desde);
    Control<QSpinBox>(d, "Hasta")->setValue(hasta);
}

} // namespace

class TestFestivosOficiales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The built-in data, whatever edition this machine's user downloaded.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(Oficiales::RutaDescargada());
    }

    // No community at first; Andalucía typed in the list: its 2025 days,
    // those the calendar has greyed (Andalucía's day too, which the user
    // made local and which stays so), the rest added with their own kinds.
    // Opened again, the window offers Andalucía, all of it already there.
    void vistaPreviaSobreMarcas()
    {
        Banco b;
        QStringList alAbrir, vistas, despues;
        QString avisos, cuenta;
        bool sinTipoQueElegir = false;
        b.ui.modales.enqueue([&](QDialog &d) {
            auto *comunidad = Control<QComboBox>(d, "Comunidad");
            if (d.focusWidget() != comunidad || Control<QPushButton>(d, "BotImportar")->isEnabled())
                return -1;
            alAbrir = Vistas(d, true);
            avisos = Control<QLabel>(d, "LAvisos")->text();
            QTest::keyClicks(comunidad, QStringLiteral("Andal"));
            if (comunidad->currentText() != QStringLiteral("Andalucía"))
                return -2;
            Anyos(d, 2025, 2025);
            vistas = Vistas(d, true);
            sinTipoQueElegir = d.findChild<QGroupBox *>()->isHidden();
            cuenta = Control<QLabel>(d, "LCuenta")->text();
            QTest::mouseClick(Control<QPushButton>(d, "BotImportar"), Qt::LeftButton);
            return d.result();
        });
        b.Oficiales();
        QVERIFY(b.ui.modales.isEmpty());
        QCOMPARE(alAbrir, QStringList());
        QCOMPARE(avisos, QStringLiteral("Elija la comunidad cuyos festivos oficiales quiere añadir."));
        QCOMPARE(vistas, (QStringList{
                             " 01/01/2025 miércoles Nacional Año Nuevo | Ya está en el calendario como festivo nacional.",
                             "✓06/01/2025 lunes Nacional Epifanía del Señor",
                             " 28/02/2025 viernes Provincial Día de Andalucía | Ya está en el calendario como festivo local.",
                             "✓17/04/2025 jueves Provincial Jueves Santo",
                             "✓18/04/2025 viernes Nacional Viernes Santo",
                             "✓01/05/2025 jueves Nacional Fiesta del Trabajo",
                             "✓15/08/2025 viernes Nacional Asunción de la Virgen",
                             "✓13/10/2025 lunes Provincial Lunes siguiente a la Fiesta Nacional de España",
                             "✓01/11/2025 sábado Nacional Todos los Santos",
                             "✓06/12/2025 sábado Nacional Día de la Constitución Española",
                             "✓08/12/2025 lunes Nacional Inmaculada Concepción",
                             "✓25/12/2025 jueves Nacional Natividad del Señor",
                         }));
        QVERIFY(sinTipoQueElegir);
        QCOMPARE(cuenta, QStringLiteral("Se añadirán 10 días."));
        QCOMPARE(b.ui.Textos(), QStringList{"Se han añadido 10 festivos: 8 nacionales y 2 provinciales."});

        QMap<qint64, QChar> esperado = ComoMapa(kMarcas);
        for (const auto &[d, m] : {std::pair{6, 1}, {18, 4}, {1, 5}, {15, 8}, {1, 11}, {6, 12}, {8, 12}, {25, 12}})
            esperado.insert(S(d, m), u'0');
        esperado.insert(S(17, 4), u'1');
        esperado.insert(S(13, 10), u'1');
        QCOMPARE(Filas(b.Ruta()), esperado);
        auto *marco = b.w->findChild<TFrameCalendarioAnual *>();
        QCOMPARE(marco->Mes(QDate(2025, 4, 17))->Color(QDate(2025, 4, 17)), QColor(Qt::yellow));
        QCOMPARE(marco->Mes(QDate(2025, 2, 28))->Color(QDate(2025, 2, 28)), QColor(Qt::cyan));

        b.ui.Limpiar();
        b.ui.modales.enqueue([&](QDialog &d) {
            if (Control<QComboBox>(d, "Comunidad")->currentText() != QStringLiteral("Andalucía"))
                return -1;
            Anyos(d, 2025, 2025);
            despues = Vistas(d, true);
            return Control<QPushButton>(d, "BotImportar")->isEnabled() ? -2 : 0;
        });
        b.Oficiales();
        QCOMPARE(despues.size(), 12);
        for (const QString &fila : despues)
            QVERIFY2(fila.startsWith(u' ') && fila.contains(QStringLiteral("| Ya está en el calendario")), qPrintable(fila));
        QVERIFY(b.ui.mensajes.isEmpty());
    }

    // Only the years the data covers can be chosen, and the window says
    // which they are; a place brings its own days as local ones.
    void anyosYLugares_data()
    {
        QTest::addColumn<QString>("ambito");
        QTest::addColumn<QString>("datos");
        QTest::addColumn<int>("primero");
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<int>("anyo");
        QTest::addColumn<QString>("fila"); // a row of that year, or the note when there is none
        QTest::newRow("todos los años") << "MD" << "Datos oficiales de 2020 a 2026." << 2020 << 2026 << 2024
                                        << "✓02/05/2024 jueves Provincial Fiesta de la Comunidad de Madrid";
        QTest::newRow("un año sin datos") << "CN" << "Datos oficiales de 2020, 2021 y 2023 a 2026." << 2020 << 2026 << 2022
                                          << "No hay festivos oficiales de Canarias en los años elegidos.";
        QTest::newRow("isla") << "CN:Tenerife" << "Datos oficiales de 2020, 2021 y 2023 a 2026. Fiestas de Tenerife: 2026."
                              << 2020 << 2026 << 2026
                              << "✓02/02/2026 lunes Local Festividad de la Virgen de la Candelaria (Tenerife)";
    }
    void anyosYLugares()
    {
        QFETCH(QString, ambito);
        QFETCH(QString, datos);
        QFETCH(int, primero);
        QFETCH(int, ultimo);
        QFETCH(int, anyo);
        QFETCH(QString, fila);
        Banco b;
        QString texto, avisos;
        QStringList vistas;
        QPair<int, int> limites, anyos;
        b.ui.modales.enqueue([&](QDialog &d) {
            auto *comunidad = Control<QComboBox>(d, "Comunidad");
            comunidad->setCurrentIndex(comunidad->findData(ambito));
            texto = Control<QLabel>(d, "LDatosOficiales")->text();
            auto *desde = Control<QSpinBox>(d, "Desde");
            auto *hasta = Control<QSpinBox>(d, "Hasta");
            anyos = {desde->value(), hasta->value()};
            desde->setValue(1990);
            hasta->setValue(2090);
            limites = {desde->value(), hasta->value()};
            Anyos(d, anyo, anyo);
            vistas = Vistas(d, true);
            avisos = Control<QLabel>(d, "LAvisos")->text();
            return 0;
        });
        b.Oficiales();
        QCOMPARE(texto, datos);
        QCOMPARE(anyos, qMakePair(primero, ultimo));
        QCOMPARE(limites, qMakePair(primero, ultimo));
        if (fila.startsWith(QStringLiteral("No hay")))
            QCOMPARE(avisos, fila);
        else
            QVERIFY2(vistas.contains(fila), qPrintable(vistas.join(u'\n')));
        QCOMPARE(Filas(b.Ruta()), ComoMapa(kMarcas));
    }

    // The file cannot be written when the user confirms: held by another
    // program, or damaged meanwhile. Nothing of it changes, and the import's
    // message says so.
    void calendarioQueNoSePuedeEscribir_data()
    {
        QTest::addColumn<bool>("danado");
        QTest::newRow("en uso") << false;
        QTest::newRow("dañado") << true;
    }
    void calendarioQueNoSePuedeEscribir()
    {
        QFETCH(bool, danado);
        Banco b;
        QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro"));
        otro.setDatabaseName(b.Ruta());
        QVERIFY(otro.open());
        QByteArray antes;
        b.ui.modales.enqueue([&](QDialog &d) {
            auto *comunidad = Control<QComboBox>(d, "Comunidad");
            comunidad->setCurrentIndex(comunidad->findData(QStringLiteral("CT")));
            if (danado) {
                QFile f(b.Ruta());
                if (!f.open(QIODevice::ReadWrite) || f.write(QByteArray(100, 'x')) != 100)
                    return -1;
            } else if (!QSqlQuery(otro).exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
                return -2;
            }
            antes = Leer(b.Ruta());
            QTest::mouseClick(Control<QPushButton>(d, "BotImportar"), Qt::LeftButton);
            return d.result();
        });
        b.Oficiales();
        QSqlQuery(otro).exec(QStringLiteral("ROLLBACK"));
        otro.close();
        otro = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otro"));

        QCOMPARE(Leer(b.Ruta()), antes);
        if (!danado)
            QCOMPARE(Filas(b.Ruta()), ComoMapa(kMarcas));
        QCOMPARE(b.ui.mensajes.size(), 1);
        QCOMPARE(b.ui.mensajes[0].tipo, Interfaz::Tipo::Error);
        QVERIFY2(b.ui.mensajes[0].texto.startsWith(
                     QStringLiteral("No se han podido importar los festivos; el calendario queda como estaba.\n")),
                 qPrintable(b.ui.mensajes[0].texto));
        QVERIFY(b.ui.mensajes[0].nivelBajado > 0);
    }
};

QTEST_MAIN(TestFestivosOficiales)
#include "test_festivos_oficiales.moc"
