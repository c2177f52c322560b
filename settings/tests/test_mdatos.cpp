// The data module against real files: first start, files it cannot read,
// saving at exit and on request, defaults, directories, the calendar and the
// autostart entry.

#include "InterfazFalsa.h"
#include "MDatos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

// QTest calls this overload to print both sides when a QCOMPARE on two Configuracion values fails,
// and it frees the returned buffer itself. Only a subset of fields is printed, so a mismatch in an
// unlisted field shows two identical-looking lines.
char *toString(const Configuracion &c)
{
    // Each arg call fills the lowest-numbered placeholders still left. The two-string call fills
    // %1 and %2, the three-string call fills %5 to %7, and the single calls fill the rest.
    // Reordering these calls shifts every value after the change into the wrong label.
    return QTest::toString(QStringLiteral("{Version %1, Provincia %2, ModoIni %3, M1 %4, M6 %5, DirCalendar %6, "
                                          "MRedondeo %7, Left %8, GuardarSalir %9, VerIcono %10, SiempreVisible %11}")
                               .arg(c.Version, c.Provincia)
                               .arg(c.ModoIni)
                               .arg(c.Memorias[0])
                               .arg(c.MemoriasFecha[0], c.DirCalendar, c.MRedondeo)
                               .arg(c.Left)
                               .arg(c.GuardarSalir)
                               .arg(c.VerIcono)
                               .arg(c.SiempreVisible));
}

namespace {

// This is the exact information text expected after an unreadable file is reset to defaults.
// QCOMPARE matches it character for character, including the leading blanks and the "\n\r" order.
const QString MensajeReinicio = QStringLiteral("  Por una actualización del programa\n\r"
                                               "se ha restaurado la configuración inicial");

// Every value in the order a full save writes it.
const QStringList OrdenValores = {
    "Version", "Provincia", "Provincia2", "ModoIni", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10",
    "MaxDigitos", "MaxDecimales", "NumDecimales", "DiasHab", "Sabadosno", "AmbosInc", "DMA", "GuardarSalir",
    "AlarmaSonora", "Calendario", "DirCalendar", "MRedondeo", "MascaraFecha", "Left", "Top", "Avisos",
    "VerBarraTareas", "PorcenAcum", "HabAnota", "ImpNotas", "BotPPP", "FijaDec", "AlarmaDia", "InicioAutomatico",
    "Minimizado", "VerIcono", "VecesAlarma", "NSonido", "HoraAlarma", "ConservarTiras",
    "AnchoVentana", "AltoVentana", "VentanaMaximizada", "PuntosTira"};

// Settings that differ from the defaults in every field.
Configuracion Cambiada()
{
    // Starts from the default constructor and overwrites each stored field. SiempreVisible is left
    // alone, so tests that need it set do so themselves.
    Configuracion c;
    c.Version = QStringLiteral("1.20");
    c.Provincia = QStringLiteral("28");
    c.Provincia2 = QStringLiteral("08");
    c.ModoIni = 3;
    // The five values cover a fraction, a negative, a near-underflow magnitude, a 15-digit whole
    // number and 0.1, which has no exact binary form. A real saved with lost bits then compares
    // unequal on the next start.
    c.Memorias = {1.5, -2.25, 1e-300, 123456789012345.0, 0.1};
    // These texts contain an embedded quote, a newline, a non-ASCII letter and a backslash.
    // Together they exercise quoting and escaping in the saved file, whose lines hold values as
    // "Name"="text".
    c.MemoriasFecha = {QStringLiteral("01/03/2024"), QStringLiteral("\"x\"\n"), QStringLiteral("ñ"),
                       QStringLiteral("a\\b"), QStringLiteral("5")};
    c.MaxDigitos = 15;
    c.MaxDecimales = 6;
    c.NumDecimales = 4;
    c.DiasHab = true;
    c.Sabadosno = true;
    c.AmbosInc = false;
    c.DMA = true;
    c.GuardarSalir = true; // so the exit save writes it all
    c.AlarmaSonora = false;
    c.Calendario = QStringLiteral("Madrid.udb");
    // Set to a folder other than the data folder, so dirPrograma can tell the stored value from
    // the default.
    c.DirCalendar = QStringLiteral("/srv/calendarios/");
    c.MRedondeo = QStringLiteral("9");
    c.MascaraFecha = false;
    // A negative Left and a large Top check that window positions are saved as given, without
    // clamping.
    c.Left = -40;
    c.Top = 2000;
    c.Avisos = false;
    c.VerBarraTareas = false;
    c.PorcenAcum = true;
    c.HabAnota = false;
    c.ImpNotas = false;
    c.BotPPP = false;
    c.FijaDec = true;
    c.AlarmaDia = true;
    c.InicioAutomatico = false;
    c.Minimizado = false;
    c.VerIcono = true;
    c.VecesAlarma = 0;
    c.NSonido = 13;
    c.HoraAlarma = QStringLiteral("23:59");
    c.ConservarTiras = true;
    c.AnchoVentana = 900;
    c.AltoVentana = 700;
    c.VentanaMaximizada = true;
    c.PuntosTira = 14;
    return c;
}

// A file that cannot be opened reads as an empty array. Tests use isEmpty to mean "no such file",
// so an existing empty file counts as missing.
QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parent folders are made first. If opening still fails, nothing is written and no error is
// raised; the following checks are what notice it.
void Escribir(const QString &ruta, const QByteArray &contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

} // namespace

using Estropeo = std::function<void(Registro &)>;
// Registering the function type lets it serve as a QTest data column through addColumn<Estropeo>
// and QFETCH.
Q_DECLARE_METATYPE(Estropeo)

class TestMDatos : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    // init points all four paths into the test's own temporary directory, so no test touches real
    // settings or autostart entries.
    TMD::Ubicaciones u;
    // The fake collects every message the module shows. Tests compare mensajes or Textos() and
    // call Limpiar between phases, so only one phase's messages are checked.
    InterfazFalsa ui;
    // Null between Terminar and the next Arrancar. cleanup resets it so a test that fails before
    // Terminar still releases the module.
    std::unique_ptr<TMD> md;

    // Settings as they are written now.
    Registro Archivo() const
    {
        // Each call reads a fresh Registro from disk, so it shows what was actually saved rather
        // than the module's in-memory Campos.
        Registro r(u.ajustes);
        r.Cargar();
        return r;
    }
    // Starts the module as the program does.
    void Arrancar()
    {
        // Construction only takes the paths; the settings are read, defaults written and the
        // calendar opened inside DataModuleCreate. Calling Arrancar again replaces the module, so
        // tests call Terminar first to get the exit save.
        md = std::make_unique<TMD>(u);
        md->DataModuleCreate(ui);
    }
    // Ends it as the program does.
    void Terminar()
    {
        // The exit save and the autostart update happen in DataModuleDestroy, and every check
        // after Terminar reads their files. The object is released only afterwards.
        md->DataModuleDestroy();
        md.reset();
    }
    Configuracion Predeterminada() const
    {
        // This is what a first start leaves in Campos: the constructor's defaults, except
        // DirCalendar, which points at the data folder.
        Configuracion c;
        c.DirCalendar = u.dirDatos;
        return c;
    }
    QString ExecDeInicio() const
    {
        // Returns the text after "Exec=" on the first such line; for example
        // "Exec=/tmp/x/prog/tallyra min" gives "/tmp/x/prog/tallyra min". A missing entry reads as
        // empty and yields "<sin Exec>", which matches no expected command.
        for (const QString &l : QString::fromUtf8(Contenido(u.inicioSesion)).split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("Exec=")))
                return l.mid(5);
        return QStringLiteral("<sin Exec>");
    }
    // A settings file as an earlier run left it, changed by cambiar.
    void Preparar(const std::function<void(Registro &)> &cambiar)
    {
        // A real start and exit with Cambiada, whose GuardarSalir is true, leaves a file holding
        // every value the way a full save writes it. cambiar then edits that file before the
        // module sees it.
        Arrancar();
        md->Campos = Cambiada();
        Terminar();
        Registro r(u.ajustes);
        r.Cargar();
        cambiar(r);
        r.Guardar();
        // Messages from the preparing run are cleared, so the test sees only those of its own
        // start.
        ui.Limpiar();
    }

private slots:
    // QTest runs this before every test function and every data row, so each starts with an empty
    // temporary directory and no module.
    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        const QString base = tmp->path();
        // Only prog/ is created here; the config and data folders are left for the module to make,
        // and primerArranque checks that it does.
        u.ajustes = base + QStringLiteral("/config/Tallyra/Tallyra.conf");
        u.inicioSesion = base + QStringLiteral("/config/autostart/tallyra.desktop");
        // Both folders end in "/", so tests append file names such as "Calendar.udb" directly.
        u.dirEjecutable = base + QStringLiteral("/prog/");
        u.dirDatos = base + QStringLiteral("/datos/");
        u.ejecutable = QStringLiteral("tallyra");
        QDir().mkpath(u.dirEjecutable);
        ui.Limpiar();
    }
    // The module is released before the temporary directory, so its files still exist while it
    // shuts down.
    void cleanup()
    {
        md.reset();
        tmp.reset();
    }

    void primerArranque()
    {
        Arrancar();
        QVERIFY(ui.mensajes.isEmpty());
        // A first start with no files gives the defaults and shows no message.
        QCOMPARE(md->Campos, Predeterminada());
        QCOMPARE(md->DirPrograma, u.dirEjecutable);
        QVERIFY(md->ModuloCreado);
        QVERIFY(!md->ErrorLectura);
        QVERIFY(!md->CalendarioAbierto);
        QVERIFY(!md->DirTemporal.isEmpty());
        // The help file's path is built from the executable's folder, not the data folder.
        QCOMPARE(md->ArchivoAyuda, u.dirEjecutable + QStringLiteral("Tallyra.chm"));

        const Registro r = Archivo();
        // A first start writes the full file at once, in the same order a full save uses.
        QCOMPARE(r.Nombres(), OrdenValores);
        // Version is still empty at this point, because the window stamps it after the module is
        // created.
        QCOMPARE(r.LeerTexto(QStringLiteral("Version")), QString());
        QCOMPARE(r.LeerTexto(QStringLiteral("DirCalendar")), u.dirDatos);
        QCOMPARE(r.LeerReal(QStringLiteral("M1")), 0.0);
        // The defaults are 14 for MaxDigitos and true for AmbosInc. Other tests read "07" for
        // Provincia as the default.
        QCOMPARE(r.LeerEntero(QStringLiteral("MaxDigitos")), 14);
        QCOMPARE(r.LeerBooleano(QStringLiteral("AmbosInc")), true);
        QVERIFY(QDir(u.dirDatos).exists()); // calendars can be made there

        // The window stamps the version; the next start reads what was saved.
        md->Campos.Version = QStringLiteral("1.20");
        // GuardarSalir defaults to true, as the first-start file in guardarAlSalir shows, so this
        // exit writes every value, Version included.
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
        // SiempreVisible is set here, but esperada keeps Cambiada's value, so the comparison
        // passes only because this field is not stored.
        md->Campos.SiempreVisible = true;
        Terminar();
        Arrancar();
        Configuracion esperada = Cambiada();
        // Version is written at exit but not read back, so a start leaves it empty.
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
        // These five names are the last five in OrdenValores.
        for (const char *nombre : {"ConservarTiras", "AnchoVentana", "AltoVentana", "VentanaMaximizada", "PuntosTira"}) {
            QTest::addRow("archivo anterior sin %s", nombre) << QString::fromLatin1(nombre) << false;
            QTest::addRow("%s de otro tipo", nombre) << QString::fromLatin1(nombre) << true;
        }
    }
    void valoresNuevosOpcionales()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, otroTipo);
        // The value is removed first, so in the other-type rows the text "sí" is a fresh value of
        // the wrong type.
        Preparar([&](Registro &r) {
            r.BorrarValor(nombre);
            if (otroTipo)
                r.EscribirTexto(nombre, QStringLiteral("sí"));
        });
        Arrancar();
        Configuracion esperada = Cambiada();
        esperada.Version.clear();
        const Configuracion porDefecto;
        // Only the named field falls back to its default; every other field must still read as
        // Cambiada's.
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
        // ErrorLectura stays false, so these cases do not count as read errors.
        QVERIFY(!md->ErrorLectura);
    }

    void valoresIlegibles_data()
    {
        QTest::addColumn<Estropeo>("estropear");
        QTest::addColumn<QByteArray>("archivo"); // replaces the file when not empty

        using F = Estropeo;
        // Unlike the five newer values, a missing VerIcono resets the whole file.
        QTest::newRow("versión anterior sin VerIcono")
            << F([](Registro &r) { r.BorrarValor(QStringLiteral("VerIcono")); }) << QByteArray();
        QTest::newRow("sin el último valor")
            << F([](Registro &r) { r.BorrarValor(QStringLiteral("NSonido")); }) << QByteArray();
        QTest::newRow("texto guardado como entero")
            << F([](Registro &r) { r.EscribirEntero(QStringLiteral("Provincia"), 7); }) << QByteArray();
        // A real value is stored as binary, and this one has the wrong length.
        QTest::newRow("real de 7 bytes")
            << F([](Registro &r) { r.EscribirBinario(QStringLiteral("M3"), QByteArray(7, '\0')); }) << QByteArray();
        QTest::newRow("booleano guardado como texto")
            << F([](Registro &r) { r.EscribirTexto(QStringLiteral("DiasHab"), QStringLiteral("1")); })
            << QByteArray();
        QTest::newRow("entero guardado como real")
            << F([](Registro &r) { r.EscribirReal(QStringLiteral("Top"), 75); }) << QByteArray();
        // An empty function paired with a non-empty archivo means the file is replaced wholesale
        // after Preparar. Here the replacement stops inside a quoted text.
        QTest::newRow("archivo cortado")
            << F([](Registro &) {}) << QByteArray("[Tallyra]\n@=\"/opt/t\"\n\"Version\"=\"1.20\"\n\"Provincia\"=\"2");
        // The length is passed explicitly so the bytes after the embedded NULs are kept.
        QTest::newRow("archivo ilegible") << F([](Registro &) {}) << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10);
        // ModoIni's value moves to a name with a NUL inside it. ModoIni itself is then missing,
        // and the odd name is left in the file.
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
        // Taken after any replacement, so the .bak copy must match exactly what the module found.
        const QByteArray anterior = Contenido(u.ajustes);

        Arrancar();
        // Exactly one message appears: the reset text, shown as information rather than as an
        // error.
        QCOMPARE(ui.Textos(), QStringList({MensajeReinicio}));
        QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Informacion);
        QCOMPARE(md->Campos, Predeterminada());
        QVERIFY(!md->ErrorLectura);
        // Nothing is pending after the reset, because the defaults are already on disk; the name
        // check below runs before any exit.
        QVERIFY(!md->GuardarPendiente);
        QVERIFY(md->ModuloCreado);
        // Every value is back; one the old file lacked is added at its end;
        // a name this version does not know stays as it was.
        QStringList nombres = Archivo().Nombres(), esperados = OrdenValores;
        // The NUL-named value from the damaged file is dropped before comparing. Both lists are
        // sorted because a value the old file lacked is appended at its end, out of order.
        nombres.removeIf([](const QString &n) { return n.contains(QChar(0)); });
        nombres.sort();
        esperados.sort();
        QCOMPARE(nombres, esperados);
        // "07" and false are defaults, which shows the file itself was rewritten, not just Campos.
        QCOMPARE(Archivo().LeerTexto(QStringLiteral("Provincia")), QStringLiteral("07"));
        QCOMPARE(Archivo().LeerBooleano(QStringLiteral("VerIcono")), false);
        const QString bak = u.ajustes + QStringLiteral(".bak");
        QCOMPARE(Contenido(bak), anterior);
        // When the whole file was replaced, its leading unnamed value, "/opt/t" in the cut-off
        // row, is not used: DirPrograma stays the executable's folder.
        if (!archivo.isEmpty())
            QCOMPARE(md->DirPrograma, u.dirEjecutable);

        Terminar();
        ui.Limpiar();
        // The second start reads the rewritten file without a message, and the .bak from the first
        // reset is not overwritten.
        Arrancar();
        QVERIFY(ui.mensajes.isEmpty());
        QCOMPARE(md->Campos, Predeterminada());
        QCOMPARE(Contenido(bak), anterior);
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
        // The parent is made first, so the folder or link replaces only the last part of the path.
        QDir().mkpath(QFileInfo(u.ajustes).absolutePath());
        if (carpeta)
            QVERIFY(QDir().mkpath(u.ajustes));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), u.ajustes));
        Arrancar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido leer la configuración en %1: %2.\n"
                                                          "El programa usa la configuración inicial y deja ese archivo como está.")
                                               .arg(u.ajustes, causa)}));
        // Unlike the reset notice, this message is an error, and it names both the path and the
        // cause.
        QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Error);
        QCOMPARE(md->Campos, Predeterminada());
        QVERIFY(md->ModuloCreado);
        // Cleared so that exactly one message, the one from the exit save, is checked next.
        ui.Limpiar();
        Terminar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido guardar la configuración en %1: %2, así que se deja como está")
                                               .arg(u.ajustes, causa)}));
        // The path is still a folder or still a link after the exit, so the module neither deleted
        // nor replaced it.
        QCOMPARE(QFileInfo(u.ajustes).isDir(), carpeta);
        QCOMPARE(QFileInfo(u.ajustes).isSymLink(), !carpeta);
    }

    // Values that read without sending everything back to defaults.
    void lecturaTolerante_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<QString>("esperado");

        // A missing text value reads as empty with no reset, unlike a missing VerIcono or DiasHab.
        QTest::newRow("texto ausente") << "Provincia" << QByteArray() << QString();
        QTest::newRow("redondeo escrito a mano") << "MRedondeo" << QByteArray(R"("MRedondeo"="7")") << "7";
        // The line carries an "expand:" prefix before the quoted value and still reads as plain
        // text.
        QTest::newRow("texto expandible") << "HoraAlarma" << QByteArray(R"("HoraAlarma"=expand:"08:30")")
                                          << "08:30";
    }
    void lecturaTolerante()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, linea);
        QFETCH(QString, esperado);
        // The value is removed, then the hand-written line is appended at the end of the file. For
        // the absent row nothing is appended.
        Preparar([&](Registro &r) { r.BorrarValor(nombre); });
        QByteArray texto = Contenido(u.ajustes);
        if (!linea.isEmpty())
            texto += linea + "\n";
        Escribir(u.ajustes, texto);

        Arrancar();
        // No message appears, which shows the file was not reset.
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

    // GuardarSalir is always written; the rest only when it, or a save now,
    // asks for it.
    void guardarAlSalir_data()
    {
        QTest::addColumn<bool>("guardarSalir");
        QTest::addColumn<bool>("pendiente");
        QTest::addColumn<bool>("todo");

        QTest::newRow("guardar al salir") << true << false << true;
        QTest::newRow("no guardar al salir") << false << false << false;
        QTest::newRow("guardar ahora") << false << true << true;
    }
    void guardarAlSalir()
    {
        QFETCH(bool, guardarSalir);
        QFETCH(bool, pendiente);
        QFETCH(bool, todo);
        Arrancar();
        // Taken right after a first start, so this is the all-defaults file with GuardarSalir
        // written as 1.
        const QByteArray antes = Contenido(u.ajustes);
        md->Campos = Cambiada();
        md->Campos.GuardarSalir = guardarSalir;
        md->GuardarPendiente = pendiente;
        // The save on request runs while the module stays alive; the exit comes later, in the
        // pendiente branch.
        if (pendiente)
            md->Guardar_Registro(); // "Guardar configuración"
        else
            Terminar();

        const Registro r = Archivo();
        QCOMPARE(r.LeerBooleano(QStringLiteral("GuardarSalir")), guardarSalir);
        // When not everything is saved, Provincia and M2 keep the first-start defaults, "07" and
        // 0.0.
        QCOMPARE(r.LeerTexto(QStringLiteral("Provincia")), todo ? QStringLiteral("28") : QStringLiteral("07"));
        QCOMPARE(r.LeerReal(QStringLiteral("M2")), todo ? -2.25 : 0.0);
        // In every row, names and their order are unchanged.
        QCOMPARE(r.Nombres(), OrdenValores);
        if (!todo) {
            QByteArray esperado = antes;
            // Only GuardarSalir may differ from the first-start file, byte for byte:
            // "GuardarSalir"=dword:00000001 must become dword:00000000 and nothing else may
            // change.
            esperado.replace("\"GuardarSalir\"=dword:00000001", "\"GuardarSalir\"=dword:00000000");
            QCOMPARE(Contenido(u.ajustes), esperado);
        }
        if (pendiente) {
            // The request flag is cleared once the save is done.
            QVERIFY(!md->GuardarPendiente);
            // Later changes are lost at exit, as GuardarSalir says.
            md->Campos.Provincia = QStringLiteral("33");
            Terminar();
            // The file keeps "28" from the requested save, because this row's GuardarSalir is
            // false.
            QCOMPARE(Archivo().LeerTexto(QStringLiteral("Provincia")), QStringLiteral("28"));
        }
        ui.Limpiar();
        Arrancar();
        // Every row reads its GuardarSalir back, since that value is written at each exit.
        QCOMPARE(md->Campos.GuardarSalir, guardarSalir);
        QVERIFY(ui.mensajes.isEmpty());
    }

    void restaurarPredeterminados()
    {
        // The file holds Cambiada's values, including Madrid.udb and /srv/calendarios/.
        Preparar([](Registro &) {});
        // A calendar is placed where the defaults point, so restoring them can open it.
        BaseCalendario::CrearVacio(u.dirDatos + QStringLiteral("Calendar.udb"));
        Arrancar();
        QVERIFY(!md->CalendarioAbierto); // Madrid.udb is not there
        md->Campos.Version = QStringLiteral("1.20"); // as the window leaves it
        md->Campos.SiempreVisible = true;

        // Campos goes back to defaults except Version and SiempreVisible, the full file is
        // written, and the default calendar in the data folder is opened.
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
        // "07" is the default Provincia, so the file now holds the defaults as well.
        QCOMPARE(r.LeerTexto(QStringLiteral("Provincia")), QStringLiteral("07"));
        QCOMPARE(r.LeerTexto(QStringLiteral("Version")), QStringLiteral("1.20"));
        QVERIFY(ui.mensajes.isEmpty());

        Terminar();
        // Closing the module leaves the calendar file in place.
        QVERIFY(QFile::exists(u.dirDatos + QStringLiteral("Calendar.udb")));
    }

    void dirPrograma_data()
    {
        QTest::addColumn<QByteArray>("sinNombre"); // the unnamed value's line, if any
        QTest::addColumn<QString>("dirPrograma");  // "*" stands for the executable's directory

        QTest::newRow("sin valor") << QByteArray() << "*";
        // A folder without a trailing slash gains one. An empty value becomes "/" rather than
        // falling back.
        QTest::newRow("instalación") << QByteArray(R"(@="/opt/Apps/Tallyra")") << "/opt/Apps/Tallyra/";
        QTest::newRow("vacío") << QByteArray(R"(@="")") << "/";
        // An unnamed value that is not text is ignored, and the executable's folder is used
        // instead.
        QTest::newRow("no es texto") << QByteArray("@=dword:00000001") << "*";
    }
    void dirPrograma()
    {
        QFETCH(QByteArray, sinNombre);
        QFETCH(QString, dirPrograma);
        if (dirPrograma == QLatin1String("*"))
            dirPrograma = u.dirEjecutable;
        Preparar([](Registro &) {});
        // The unnamed line goes right after the section header of the file Preparar left.
        const QByteArray cabecera = "[Tallyra]\n" + (sinNombre.isEmpty() ? QByteArray() : sinNombre + "\n");
        Escribir(u.ajustes, Contenido(u.ajustes).replace("[Tallyra]\n", cabecera));
        Arrancar();
        QCOMPARE(md->DirPrograma, dirPrograma);
        QCOMPARE(md->Campos.DirCalendar, QStringLiteral("/srv/calendarios/")); // the stored value wins
        md->Campos.InicioAutomatico = true;
        Terminar();
        // The trailing "/" is stripped before "/tallyra " is added. For example,
        // "/opt/Apps/Tallyra/" gives "/opt/Apps/Tallyra/tallyra ", and "/" gives "/tallyra ".
        const QString base = dirPrograma == QLatin1String("/") ? QString() : dirPrograma.chopped(1);
        QCOMPARE(ExecDeInicio(), base + QStringLiteral("/tallyra "));
        // After the exit save, the header and any unnamed line are still first, followed directly
        // by Version.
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
        // This path is relative to prog/, so it resolves to the temporary directory's
        // share/tallyra/.
        const QString compartido = u.dirEjecutable + QStringLiteral("../share/tallyra/");
        if (instalada) {
            QVERIFY(QDir().mkpath(compartido));
            calendario(compartido + QStringLiteral("Calendar.udb"), "instalada");
        }
        if (propio)
            calendario(u.dirDatos + QStringLiteral("Calendar.udb"), "propio");

        Arrancar();
        QCOMPARE(md->Campos.DirCalendar, u.dirDatos);
        // A calendar is open only when one ended up in the data folder.
        QCOMPARE(md->CalendarioAbierto, !resultado.isEmpty());
        const QByteArray copia = Contenido(u.dirDatos + QStringLiteral("Calendar.udb"));
        // An empty resultado matches any content, so the "sin plantilla" row relies on the
        // CalendarioAbierto check above. QVERIFY2 prints the copy if the check fails.
        QVERIFY2(copia.endsWith(resultado), copia.constData());
        // The sources are still there, so seeding copies the calendar rather than moving it.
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
        // "calendario" means a real empty database made by CrearVacio; any other non-empty content
        // is written raw.
        if (contenido == "calendario")
            BaseCalendario::CrearVacio(ruta);
        else if (!contenido.isEmpty())
            Escribir(ruta, contenido);

        Arrancar();
        QCOMPARE(md->CalendarioAbierto, abierto);
        QCOMPARE(md->BD.Conectado(), abierto);
        // A failed connection leaves ModuloCreado false and DirTemporal and ArchivoAyuda empty.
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
        // The exit adds at most one message.
        QVERIFY(ui.mensajes.size() <= 1);
    }

    void inicioSesion_data()
    {
        QTest::addColumn<bool>("minimizado");
        QTest::addColumn<QString>("exec");

        QTest::newRow("minimizado") << true << "tallyra min";
        // Without "min", the command keeps a trailing blank after the program name.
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
        // Exec is the executable's folder followed by its name and, if any, the argument.
        QCOMPARE(ExecDeInicio(), u.dirEjecutable + exec);
        const QByteArray entrada = Contenido(u.inicioSesion);
        QVERIFY(entrada.startsWith("[Desktop Entry]\n"));
        QVERIFY(entrada.contains("\nType=Application\n"));
        QVERIFY(ui.mensajes.isEmpty());

        // Unchecked: the entry goes; and going again finds nothing, quietly.
        Arrancar();
        // InicioAutomatico is read back from the settings, not from the entry.
        QCOMPARE(md->Campos.InicioAutomatico, true);
        md->Campos.InicioAutomatico = false;
        Terminar();
        // Unchecking removes the entry. The second exit finds no entry to remove and shows no
        // message.
        QVERIFY(!QFile::exists(u.inicioSesion));
        Arrancar();
        Terminar();
        QVERIFY(!QFile::exists(u.inicioSesion));
        QVERIFY(ui.mensajes.isEmpty());
    }

    // The settings are written first; the entry's failure is shown.
    void inicioSesionFalla()
    {
        // A file sits where the autostart folder should be, so the entry's folder cannot be
        // created.
        Escribir(QFileInfo(u.inicioSesion).absolutePath(), "un archivo donde iría la carpeta");
        Arrancar();
        md->Campos.InicioAutomatico = true;
        md->Campos.Provincia = QStringLiteral("28");
        Terminar();
        QCOMPARE(ui.Textos(), QStringList({QStringLiteral("No se ha podido guardar el inicio automático en %1: "
                                                          "no se puede crear la carpeta %2")
                                               .arg(u.inicioSesion, QFileInfo(u.inicioSesion).absolutePath())}));
        QCOMPARE(ui.mensajes.constFirst().tipo, Interfaz::Tipo::Error);
        // The settings save still goes through, InicioAutomatico included, even though the entry
        // failed.
        QCOMPARE(Archivo().LeerTexto(QStringLiteral("Provincia")), QStringLiteral("28"));
        QCOMPARE(Archivo().LeerBooleano(QStringLiteral("InicioAutomatico")), true);
    }

    // Settings that cannot be written: the error is shown and the program
    // goes on with the values it has.
    void ajustesNoGrabables()
    {
        // A file sits where the settings folder should be, so even the first-start save fails at
        // once.
        Escribir(QFileInfo(u.ajustes).absolutePath(), "un archivo donde iría la carpeta");
        Arrancar();
        const QString noGuardada = QStringLiteral("No se ha podido guardar la configuración en %1: no se puede crear la carpeta %2")
                                       .arg(u.ajustes, QFileInfo(u.ajustes).absolutePath());
        QCOMPARE(ui.Textos(), QStringList({noGuardada}));
        QCOMPARE(md->Campos, Predeterminada());
        QVERIFY(md->ModuloCreado);
        ui.Limpiar();
        // With GuardarSalir false the exit still tries to write GuardarSalir, so the same error
        // appears again.
        md->Campos.GuardarSalir = false;
        Terminar();
        QCOMPARE(ui.Textos(), QStringList({noGuardada}));
    }
};

// Generates main with a QCoreApplication. The moc include is needed because the Q_OBJECT class
// lives in this .cpp file.
QTEST_GUILESS_MAIN(TestMDatos)
#include "test_mdatos.moc"
