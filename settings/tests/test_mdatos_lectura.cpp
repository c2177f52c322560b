// The data module reading the settings: the first start, every field there
// and back, values older or newer versions wrote, and files it cannot read.

#include "EntornoMDatos.h"

class TestMDatosLectura : public QObject, EntornoMDatos {
    Q_OBJECT

private slots:
    void init() { Montar(); }
    void cleanup() { Desmontar(); }

    void primerArranque()
    {
        Arrancar();
        QVERIFY(ui.mensajes.isEmpty());
        QCOMPARE(md->Campos, Predeterminada());
        QCOMPARE(md->DirPrograma, u.dirEjecutable);
        QVERIFY(md->ModuloCreado);
        QVERIFY(!md->ErrorLectura);
        QVERIFY(!md->CalendarioAbierto);
        QVERIFY(!md->DirTemporal.isEmpty());
        QCOMPARE(md->ArchivoAyuda, u.dirEjecutable + QStringLiteral("Tallyra.chm"));

        const Registro r = Archivo();
        QCOMPARE(r.Nombres(), OrdenValores);
        QCOMPARE(r.LeerTexto(QStringLiteral("Version")), QString());
        QCOMPARE(r.LeerTexto(QStringLiteral("DirCalendar")), u.dirDatos);
        QCOMPARE(r.LeerReal(QStringLiteral("M1")), 0.0);
        QCOMPARE(r.LeerEntero(QStringLiteral("MaxDigitos")), 14);
        QCOMPARE(r.LeerBooleano(QStringLiteral("AmbosInc")), true);
        QVERIFY(QDir(u.dirDatos).exists()); // calendars can be made there

        // The window stamps the version; the next start reads what was saved.
        md->Campos.Version = QStringLiteral("1.20");
        Terminar();
        QCOMPARE(Archivo().LeerTexto(QStringLiteral("Version")), QStringLiteral("1.20"));
        Arrancar();
        QVERIFY(ui.mensajes.isEmpty());
        QCOMPARE(md->Campos, Predeterminada()); // Version is written, never read
    }

    // Every field survives a save at exit and the next start.
    void idaYVuelta()
    {
        Arrancar();
        md->Campos = Cambiada();
        md->Campos.SiempreVisible = true;
        Terminar();
        Arrancar();
        Configuracion esperada = Cambiada();
        esperada.Version.clear();
        QCOMPARE(md->Campos, esperada);
        QVERIFY(ui.mensajes.isEmpty());
    }

    // A value newer versions added is not an error when a file lacks it or
    // holds it as something else: it keeps its default and nothing else moves.
    void valoresNuevosOpcionales_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("otroTipo");
        for (const char *nombre : {"ConservarTiras", "AnchoVentana", "AltoVentana", "VentanaMaximizada", "PuntosTira"}) {
            QTest::addRow("archivo anterior sin %s", nombre) << QString::fromLatin1(nombre) << false;
            QTest::addRow("%s de otro tipo", nombre) << QString::fromLatin1(nombre) << true;
        }
    }
    void valoresNuevosOpcionales()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, otroTipo);
        Preparar([&](Registro &r) {
            r.BorrarValor(nombre);
            if (otroTipo)
                r.EscribirTexto(nombre, QStringLiteral("sí"));
        });
        Arrancar();
        Configuracion esperada = Cambiada();
        esperada.Version.clear();
        const Configuracion porDefecto;
        if (nombre == QLatin1String("ConservarTiras"))
            esperada.ConservarTiras = porDefecto.ConservarTiras;
        else if (nombre == QLatin1String("AnchoVentana"))
            esperada.AnchoVentana = porDefecto.AnchoVentana;
        else if (nombre == QLatin1String("AltoVentana"))
            esperada.AltoVentana = porDefecto.AltoVentana;
        else if (nombre == QLatin1String("VentanaMaximizada"))
            esperada.VentanaMaximizada = porDefecto.VentanaMaximizada;
        else
            esperada.PuntosTira = porDefecto.PuntosTira;
        QCOMPARE(md->Campos, esperada);
        QVERIFY(ui.mensajes.isEmpty());
        QVERIFY(!md->ErrorLectura);
    }

    void valoresIlegibles_data()
    {
        QTest::addColumn<Estropeo>("estropear");
        QTest::addColumn<QByteArray>("archivo"); // replaces the file when not empty

        using F = Estropeo;
        QTest::newRow("versión anterior sin VerIcono")
            << F([](Registro &r) { r.BorrarValor(QStringLiteral("VerIcono")); }) << QByteArray();
        QTest::newRow("sin el último valor")
            << F([](Registro &r) { r.BorrarValor(QStringLiteral("NSonido")); }) << QByteArray();
        QTest::newRow("texto guardado como entero")
            << F([](Registro &r) { r.EscribirEntero(QStringLiteral("Provincia"), 7); }) << QByteArray();
        QTest::newRow("real de 7 bytes")
            << F([](Registro &r) { r.EscribirBinario(QStringLiteral("M3"), QByteArray(7, '\0')); }) << QByteArray();
        QTest::newRow("booleano guardado como texto")
            << F([](Registro &r) { r.EscribirTexto(QStringLiteral("DiasHab"), QStringLiteral("1")); })
            << QByteArray();
        QTest::newRow("entero guardado como real")
            << F([](Registro &r) { r.EscribirReal(QStringLiteral("Top"), 75); }) << QByteArray();
        QTest::newRow("archivo cortado")
            << F([](Registro &) {}) << QByteArray("[Tallyra]\n@=\"/opt/t\"\n\"Version\"=\"1.20\"\n\"Provincia\"=\"2");
        QTest::newRow("archivo ilegible") << F([](Registro &) {}) << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10);
        QTest::newRow("NUL dentro de un nombre") << F([](Registro &r) {
            const qint32 v = r.LeerEntero(QStringLiteral("ModoIni"));
            r.BorrarValor(QStringLiteral("ModoIni"));
            r.EscribirEntero(QStringLiteral("Modo") + QChar(0) + QStringLiteral("Ini"), v);
        }) << QByteArray();
        QTest::newRow("booleano ausente") << F([](Registro &r) { r.BorrarValor(QStringLiteral("DiasHab")); })
                                          << QByteArray();
    }
    // Defaults and one message; the next start is silent; the user's file,
    // whatever was wrong with it, is kept beside the new one.
    void valoresIlegibles()
    {
        QFETCH(Estropeo, estropear);
        QFETCH(QByteArray, archivo);
        Preparar(estropear);
        if (!archivo.isEmpty())
            Escribir(u.ajustes, archivo);
        const QByteArray anterior = Contenido(u.ajustes);

        Arrancar();
        QCOMPARE(ui.Textos(), QStringList({MensajeReinicio}));
        QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Informacion);
        QCOMPARE(md->Campos, Predeterminada());
        QVERIFY(!md->ErrorLectura);
        QVERIFY(!md->GuardarPendiente);
        QVERIFY(md->ModuloCreado);
        // Every value is back; one the old file lacked is added at its end;
        // a name this version does not know stays as it was.
        QStringList nombres = Archivo().Nombres(), esperados = OrdenValores;
        nombres.removeIf([](const QString &n) { return n.contains(QChar(0)); });
        nombres.sort();
        esperados.sort();
        QCOMPARE(nombres, esperados);
        QCOMPARE(Archivo().LeerTexto(QStringLiteral("Provincia")), QStringLiteral("07"));
        QCOMPARE(Archivo().LeerBooleano(QStringLiteral("VerIcono")), false);
        const QString bak = u.ajustes + QStringLiteral(".bak");
        QCOMPARE(Contenido(bak), anterior);
        if (!archivo.isEmpty())
            QCOMPARE(md->DirPrograma, u.dirEjecutable);

        Terminar();
        ui.Limpiar();
        Arrancar();
        QVERIFY(ui.mensajes.isEmpty());
        QCOMPARE(md->Campos, Predeterminada());
        QCOMPARE(Contenido(bak), anterior);
    }

    // A file that cannot be read and whose .bak copy cannot be made is never
    // replaced: the start says why it is not read, the exit why it is not
    // written, and the program runs on the defaults meanwhile. Once the copy
    // can be made, the exit makes it and then saves.
    void ilegibleSinCopia_data()
    {
        QTest::addColumn<Estropeo>("estropear");
        QTest::addColumn<QByteArray>("archivo"); // replaces the file when not empty
        QTest::addColumn<QString>("causa");
        QTest::addColumn<bool>("copiaPosibleAlSalir");
        const Estropeo otroTipo = [](Registro &r) { r.EscribirEntero(QStringLiteral("Provincia"), 7); };
        const QString ilegibles = QStringLiteral("tiene valores que no se pueden leer y no se ha podido hacer su copia .bak");
        QTest::newRow("valor de otro tipo") << otroTipo << QByteArray() << ilegibles << false;
        QTest::newRow("valor de otro tipo, copia posible al salir") << otroTipo << QByteArray() << ilegibles << true;
        QTest::newRow("contenido dañado") << Estropeo([](Registro &) {}) << QByteArray("[Tallyra]\n\"Provincia\"=\"2")
                                          << "su contenido está dañado" << false;
    }
    void ilegibleSinCopia()
    {
        QFETCH(Estropeo, estropear);
        QFETCH(QByteArray, archivo);
        QFETCH(QString, causa);
        QFETCH(bool, copiaPosibleAlSalir);
        Preparar(estropear);
        if (!archivo.isEmpty())
            Escribir(u.ajustes, archivo);
        QVERIFY(QDir().mkpath(u.ajustes + QStringLiteral(".bak"))); // the copy cannot be made
        const QByteArray anterior = Contenido(u.ajustes);

        Arrancar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido leer la configuración en %1: %2.\n"
                                                          "El programa usa la configuración inicial y deja ese archivo como está.")
                                               .arg(u.ajustes, causa)}));
        QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Error);
        QCOMPARE(md->Campos, Predeterminada());
        ui.Limpiar();
        if (copiaPosibleAlSalir) {
            QVERIFY(QDir(u.ajustes + QStringLiteral(".bak")).removeRecursively());
            Terminar();
            QVERIFY(ui.mensajes.isEmpty());
            QCOMPARE(Contenido(u.ajustes + QStringLiteral(".bak")), anterior);
            QCOMPARE(Archivo().LeerTexto(QStringLiteral("Provincia")), QStringLiteral("07"));
            return;
        }
        Terminar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido guardar la configuración en %1: no se ha podido "
                                                          "hacer la copia Tallyra.conf.bak del archivo anterior, así que "
                                                          "se deja como está")
                                               .arg(u.ajustes)}));
        QCOMPARE(Contenido(u.ajustes), anterior);
    }

    // A settings path that is a folder or a device: one clear message at
    // start and one at exit, defaults meanwhile, and the path left alone.
    void ajustesImposibles_data()
    {
        QTest::addColumn<bool>("carpeta");
        QTest::addColumn<QString>("causa");
        QTest::newRow("carpeta") << true << "es una carpeta, no un archivo";
        QTest::newRow("enlace a /dev/zero") << false << "no es un archivo normal";
    }
    void ajustesImposibles()
    {
        QFETCH(bool, carpeta);
        QFETCH(QString, causa);
        QDir().mkpath(QFileInfo(u.ajustes).absolutePath());
        if (carpeta)
            QVERIFY(QDir().mkpath(u.ajustes));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), u.ajustes));
        Arrancar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido leer la configuración en %1: %2.\n"
                                                          "El programa usa la configuración inicial y deja ese archivo como está.")
                                               .arg(u.ajustes, causa)}));
        QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Error);
        QCOMPARE(md->Campos, Predeterminada());
        QVERIFY(md->ModuloCreado);
        ui.Limpiar();
        Terminar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido guardar la configuración en %1: %2, así que se deja como está")
                                               .arg(u.ajustes, causa)}));
        QCOMPARE(QFileInfo(u.ajustes).isDir(), carpeta);
        QCOMPARE(QFileInfo(u.ajustes).isSymLink(), !carpeta);
    }

    // Values that read without sending everything back to defaults.
    void lecturaTolerante_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<QString>("esperado");

        QTest::newRow("texto ausente") << "Provincia" << QByteArray() << QString();
        QTest::newRow("redondeo escrito a mano") << "MRedondeo" << QByteArray(R"("MRedondeo"="7")") << "7";
        QTest::newRow("texto expandible") << "HoraAlarma" << QByteArray(R"("HoraAlarma"=expand:"08:30")")
                                          << "08:30";
    }
    void lecturaTolerante()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, linea);
        QFETCH(QString, esperado);
        Preparar([&](Registro &r) { r.BorrarValor(nombre); });
        QByteArray texto = Contenido(u.ajustes);
        if (!linea.isEmpty())
            texto += linea + "\n";
        Escribir(u.ajustes, texto);

        Arrancar();
        QVERIFY(ui.mensajes.isEmpty());
        Configuracion esperada = Cambiada();
        esperada.Version.clear();
        if (nombre == QLatin1String("Provincia"))
            esperada.Provincia = esperado;
        else if (nombre == QLatin1String("MRedondeo"))
            esperada.MRedondeo = esperado;
        else
            esperada.HoraAlarma = esperado;
        QCOMPARE(md->Campos, esperada);
    }
};

QTEST_GUILESS_MAIN(TestMDatosLectura)
#include "test_mdatos_lectura.moc"
