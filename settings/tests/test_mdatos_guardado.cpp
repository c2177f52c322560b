// The data module writing: at exit and on request, back to the defaults,
// the autostart entry, and settings that cannot be written.

#include "EntornoMDatos.h"

// Each slot runs between Montar and Desmontar, so every case starts from a fresh environment;
// Arrancar makes the module md, and Terminar runs its exit, which is where the settings file and
// the autostart entry get written.
class TestMDatosGuardado : public QObject, EntornoMDatos {
    Q_OBJECT

private slots:
    void init() { Montar(); }
    void cleanup() { Desmontar(); }

    // GuardarSalir is always written; the rest only when it, or a save now,
    // asks for it.
    void guardarAlSalir_data()
    {
        QTest::addColumn<bool>("guardarSalir");
        QTest::addColumn<bool>("pendiente");
        QTest::addColumn<bool>("todo");

        // GuardarSalir true: the exit writes every field.
        QTest::newRow("guardar al salir") << true << false << true;
        // GuardarSalir false and no save requested: only GuardarSalir itself changes in the file.
        QTest::newRow("no guardar al salir") << false << false << false;
        // GuardarSalir false but a save requested: Guardar_Registro writes every field at once,
        // with no exit.
        QTest::newRow("guardar ahora") << false << true << true;
    }
    void guardarAlSalir()
    {
        QFETCH(bool, guardarSalir);
        QFETCH(bool, pendiente);
        QFETCH(bool, todo);
        Arrancar();
        // Taken after the start, so it is the file as the start wrote it; the no-save case expects
        // exactly these bytes with one change.
        const QByteArray antes = Contenido(u.ajustes);
        md->Campos = Cambiada();
        md->Campos.GuardarSalir = guardarSalir;
        md->GuardarPendiente = pendiente;
        if (pendiente)
            md->Guardar_Registro(); // "Guardar configuración"
        else
            Terminar();

        const Registro r = Archivo();
        QCOMPARE(r.LeerBooleano(QStringLiteral("GuardarSalir")), guardarSalir);
        // Cambiada holds "28" and -2.25 where the defaults the start wrote hold "07" and 0.0, so
        // each value shows whether the full save happened.
        QCOMPARE(r.LeerTexto(QStringLiteral("Provincia")), todo ? QStringLiteral("28") : QStringLiteral("07"));
        QCOMPARE(r.LeerReal(QStringLiteral("M2")), todo ? -2.25 : 0.0);
        QCOMPARE(r.Nombres(), OrdenValores);
        if (!todo) {
            QByteArray esperado = antes;
            // The only difference allowed is the stored flag going from 1 to 0.
            esperado.replace("\"GuardarSalir\"=dword:00000001", "\"GuardarSalir\"=dword:00000000");
            QCOMPARE(Contenido(u.ajustes), esperado);
        }
        if (pendiente) {
            // The request is cleared once served, so the next exit follows GuardarSalir alone.
            QVERIFY(!md->GuardarPendiente);
            // Later changes are lost at exit, as GuardarSalir says.
            md->Campos.Provincia = QStringLiteral("33");
            Terminar();
            QCOMPARE(Archivo().LeerTexto(QStringLiteral("Provincia")), QStringLiteral("28"));
        }
        ui.Limpiar();
        // A fresh start must read back the GuardarSalir value that was written.
        Arrancar();
        QCOMPARE(md->Campos.GuardarSalir, guardarSalir);
        QVERIFY(ui.mensajes.isEmpty());
    }

    void restaurarPredeterminados()
    {
        // Preparar runs with an empty change, so the file starts from Preparar's own values.
        Preparar([](Registro &) {});
        // An empty calendar placed in the data folder, where the defaults point, lets the reset
        // connect to it.
        BaseCalendario::CrearVacio(u.dirDatos + QStringLiteral("Calendar.udb"));
        Arrancar();
        QVERIFY(!md->CalendarioAbierto); // Madrid.udb is not there
        md->Campos.Version = QStringLiteral("1.20"); // as the window leaves it
        md->Campos.SiempreVisible = true;

        // The reset replaces the fields, rewrites the file and reconnects the calendar, all in one
        // call.
        md->GrabarPredeterminados();
        Configuracion esperada = Predeterminada();
        esperada.Version = QStringLiteral("1.20"); // the window's stamp survives
        esperada.SiempreVisible = true;            // never stored, so never reset
        QCOMPARE(md->Campos, esperada);
        QVERIFY(md->CalendarioAbierto);
        QVERIFY(md->BD.Conectado());
        QCOMPARE(md->BD.Ruta(), u.dirDatos + QStringLiteral("Calendar.udb"));
        const Registro r = Archivo();
        QCOMPARE(r.Nombres(), OrdenValores);
        QCOMPARE(r.LeerTexto(QStringLiteral("Provincia")), QStringLiteral("07"));
        QCOMPARE(r.LeerTexto(QStringLiteral("Version")), QStringLiteral("1.20"));
        QVERIFY(ui.mensajes.isEmpty());

        Terminar();
        // Ending the module leaves the calendar file in place.
        QVERIFY(QFile::exists(u.dirDatos + QStringLiteral("Calendar.udb")));
    }

    void inicioSesion_data()
    {
        QTest::addColumn<bool>("minimizado");
        QTest::addColumn<QString>("exec");

        QTest::newRow("minimizado") << true << "tallyra min";
        // With no minimize word, the line still ends in the space after the program name.
        QTest::newRow("normal: acaba en un blanco") << false << "tallyra ";
    }
    void inicioSesion()
    {
        QFETCH(bool, minimizado);
        QFETCH(QString, exec);
        Arrancar();
        md->Campos.InicioAutomatico = true;
        md->Campos.Minimizado = minimizado;
        Terminar();
        QCOMPARE(ExecDeInicio(), u.dirEjecutable + exec);
        const QByteArray entrada = Contenido(u.inicioSesion);
        QVERIFY(entrada.startsWith("[Desktop Entry]\n"));
        QVERIFY(entrada.contains("\nType=Application\n"));
        QVERIFY(ui.mensajes.isEmpty());

        // Unchecked: the entry goes; and going again finds nothing, quietly.
        Arrancar();
        // True here proves the stored autostart choice was read back.
        QCOMPARE(md->Campos.InicioAutomatico, true);
        md->Campos.InicioAutomatico = false;
        Terminar();
        QVERIFY(!QFile::exists(u.inicioSesion));
        Arrancar();
        Terminar();
        QVERIFY(!QFile::exists(u.inicioSesion));
        QVERIFY(ui.mensajes.isEmpty());
    }

    // The settings are written first; the entry's failure is shown.
    void inicioSesionFalla()
    {
        // A plain file where the autostart folder should go makes creating that folder fail.
        Escribir(QFileInfo(u.inicioSesion).absolutePath(), "un archivo donde iría la carpeta");
        Arrancar();
        md->Campos.InicioAutomatico = true;
        md->Campos.Provincia = QStringLiteral("28");
        Terminar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido guardar el inicio automático en %1: "
                                                          "no se puede crear la carpeta %2")
                                               .arg(u.inicioSesion, QFileInfo(u.inicioSesion).absolutePath())}));
        QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Error);
        // The settings are still saved even though the entry is not.
        QCOMPARE(Archivo().LeerTexto(QStringLiteral("Provincia")), QStringLiteral("28"));
        QCOMPARE(Archivo().LeerBooleano(QStringLiteral("InicioAutomatico")), true);
    }

    // Settings that cannot be written: the error is shown and the program
    // goes on with the values it has.
    void ajustesNoGrabables()
    {
        // A file where the settings folder should go makes every write of the settings fail,
        // starting with the one at start.
        Escribir(QFileInfo(u.ajustes).absolutePath(), "un archivo donde iría la carpeta");
        Arrancar();
        const QString noGuardada = QStringLiteral("No se ha podido guardar la configuración en %1: no se puede crear la carpeta %2")
                                       .arg(u.ajustes, QFileInfo(u.ajustes).absolutePath());
        QCOMPARE(ui.Textos(), QStringList({noGuardada}));
        // The failed write leaves the defaults in use and the module still made.
        QCOMPARE(md->Campos, Predeterminada());
        QVERIFY(md->ModuloCreado);
        ui.Limpiar();
        // Even with GuardarSalir false, the exit writes that flag, so the same error shows again.
        md->Campos.GuardarSalir = false;
        Terminar();
        QCOMPARE(ui.Textos(), QStringList({noGuardada}));
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestMDatosGuardado)
#include "test_mdatos_guardado.moc"
