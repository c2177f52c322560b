// The data module's folders: the program's own from the installer's value,
// the calendar template that seeds the user's data, and the calendar
// connected at start.

#include "EntornoMDatos.h"

class TestMDatosCarpetas : public QObject, EntornoMDatos {
    Q_OBJECT

private slots:
    void init() { Montar(); }
    void cleanup() { Desmontar(); }

    void dirPrograma_data()
    {
        QTest::addColumn<QByteArray>("sinNombre"); // the unnamed value's line, if any
        QTest::addColumn<QString>("dirPrograma");  // "*" stands for the executable's directory

        QTest::newRow("sin valor") << QByteArray() << "*";
        QTest::newRow("instalación") << QByteArray(R"(@="/opt/Apps/Tallyra")") << "/opt/Apps/Tallyra/";
        QTest::newRow("vacío") << QByteArray(R"(@="")") << "/";
        QTest::newRow("no es texto") << QByteArray("@=dword:00000001") << "*";
    }
    void dirPrograma()
    {
        QFETCH(QByteArray, sinNombre);
        QFETCH(QString, dirPrograma);
        if (dirPrograma == QLatin1String("*"))
            dirPrograma = u.dirEjecutable;
        Preparar([](Registro &) {});
        const QByteArray cabecera = "[Tallyra]\n" + (sinNombre.isEmpty() ? QByteArray() : sinNombre + "\n");
        Escribir(u.ajustes, Contenido(u.ajustes).replace("[Tallyra]\n", cabecera));
        Arrancar();
        QCOMPARE(md->DirPrograma, dirPrograma);
        QCOMPARE(md->Campos.DirCalendar, QStringLiteral("/srv/calendarios/")); // the stored value wins
        md->Campos.InicioAutomatico = true;
        Terminar();
        const QString base = dirPrograma == QLatin1String("/") ? QString() : dirPrograma.chopped(1);
        QCOMPARE(ExecDeInicio(), base + QStringLiteral("/tallyra "));
        QVERIFY(Contenido(u.ajustes).startsWith(cabecera + "\"Version\"")); // kept, never written by us
    }

    // A calendar shipped with the program seeds the user's data directory
    // once, and never over one the user already has. It is found beside the
    // executable (build tree) or in ../share/tallyra (installed), the first
    // one winning when both are there.
    void plantillaCalendario_data()
    {
        QTest::addColumn<bool>("plantilla");  // beside the executable
        QTest::addColumn<bool>("instalada");  // in ../share/tallyra
        QTest::addColumn<bool>("propio");
        QTest::addColumn<QByteArray>("resultado");

        QTest::newRow("se copia") << true << false << false << QByteArray("plantilla");
        QTest::newRow("instalada") << false << true << false << QByteArray("instalada");
        QTest::newRow("junto al programa primero") << true << true << false << QByteArray("plantilla");
        QTest::newRow("el del usuario se queda") << true << true << true << QByteArray("propio");
        QTest::newRow("sin plantilla") << false << false << false << QByteArray();
    }
    void plantillaCalendario()
    {
        QFETCH(bool, plantilla);
        QFETCH(bool, instalada);
        QFETCH(bool, propio);
        QFETCH(QByteArray, resultado);
        // Marked calendars, so the copy shows where it came from.
        const auto calendario = [](const QString &ruta, const QByteArray &marca) {
            BaseCalendario::CrearVacio(ruta);
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::Append));
            f.write(marca);
        };
        QDir().mkpath(u.dirDatos);
        if (plantilla)
            calendario(u.dirEjecutable + QStringLiteral("Calendar.udb"), "plantilla");
        const QString compartido = u.dirEjecutable + QStringLiteral("../share/tallyra/");
        if (instalada) {
            QVERIFY(QDir().mkpath(compartido));
            calendario(compartido + QStringLiteral("Calendar.udb"), "instalada");
        }
        if (propio)
            calendario(u.dirDatos + QStringLiteral("Calendar.udb"), "propio");

        Arrancar();
        QCOMPARE(md->Campos.DirCalendar, u.dirDatos);
        QCOMPARE(md->CalendarioAbierto, !resultado.isEmpty());
        const QByteArray copia = Contenido(u.dirDatos + QStringLiteral("Calendar.udb"));
        QVERIFY2(copia.endsWith(resultado), copia.constData());
        QCOMPARE(Contenido(u.dirEjecutable + QStringLiteral("Calendar.udb")).isEmpty(), !plantilla);
        QCOMPARE(Contenido(compartido + QStringLiteral("Calendar.udb")).isEmpty(), !instalada);
        QVERIFY(ui.mensajes.isEmpty());
    }

    void calendarioAlCrear_data()
    {
        QTest::addColumn<QByteArray>("contenido"); // empty: no file; "calendario": a real one
        QTest::addColumn<bool>("abierto");
        QTest::addColumn<bool>("creado");

        QTest::newRow("sin archivo") << QByteArray() << false << true;
        QTest::newRow("calendario") << QByteArray("calendario") << true << true;
        QTest::newRow("no es un calendario") << QByteArray("esto no es una base de datos") << false << false;
    }
    // A calendar that cannot be connected shows its error and leaves the
    // module half made, so the window knows.
    void calendarioAlCrear()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, abierto);
        QFETCH(bool, creado);
        const QString ruta = u.dirDatos + QStringLiteral("Calendar.udb");
        QDir().mkpath(u.dirDatos);
        if (contenido == "calendario")
            BaseCalendario::CrearVacio(ruta);
        else if (!contenido.isEmpty())
            Escribir(ruta, contenido);

        Arrancar();
        QCOMPARE(md->CalendarioAbierto, abierto);
        QCOMPARE(md->BD.Conectado(), abierto);
        QCOMPARE(md->ModuloCreado, creado);
        QCOMPARE(md->DirTemporal.isEmpty(), !creado);
        QCOMPARE(md->ArchivoAyuda.isEmpty(), !creado);
        if (creado) {
            QVERIFY(ui.mensajes.isEmpty());
        } else {
            QCOMPARE(ui.mensajes.size(), 1);
            QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Error);
            QVERIFY(!ui.mensajes.constFirst().texto.isEmpty());
        }
        QCOMPARE(Archivo().Nombres(), OrdenValores); // the settings were read and written all the same

        Terminar(); // disconnects before saving
        QVERIFY(ui.mensajes.size() <= 1);
    }
};

QTEST_GUILESS_MAIN(TestMDatosCarpetas)
#include "test_mdatos_carpetas.moc"
