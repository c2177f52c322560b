// The settings store: its reading rules, its file and what it does with a
// file it cannot read.

#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <limits>

// Every case builds a Registro on ruta, calls Cargar before any read or write and checks the
// Estado it returns. init runs before each case and each data row, so no file from an earlier row
// survives.
class TestRegistro : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    // Path of the settings file inside the temporary folder. init never creates the file itself,
    // so a case that writes nothing first sees Registro::Estado::Nuevo.
    QString ruta;

    // Writes the raw bytes to ruta, or to donde when it is given, replacing any file there. A
    // failed open marks the case as failed and returns from this helper only; the caller keeps
    // running.
    void Poner(const QByteArray &contenido, const QString &donde = {})
    {
        QFile f(donde.isEmpty() ? ruta : donde);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // Gives a marker text instead of empty bytes when the file cannot be opened, so a missing file
    // never matches an expected empty content.
    static QByteArray Contenido(const QString &donde)
    {
        QFile f(donde);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }

private slots:
    void init()
    {
        QVERIFY(tmp.isValid());
        ruta = tmp.filePath(QStringLiteral("ajustes/Tallyra.conf"));
        // Removing the whole temporary folder clears whatever an earlier row left, such as
        // folders, links and fifos. mkpath then rebuilds it with an empty ajustes folder.
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.filePath(QStringLiteral("ajustes")));
    }

    // How one stored value reads as each kind; fallo means the read throws.
    void leer_data()
    {
        // linea is the single line under the header, and an empty linea means the value is absent.
        // como picks the reader. esperado is compared only when fallo is false.
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("fallo");
        QTest::addColumn<QVariant>("esperado");

        QTest::newRow("texto") << QByteArray(R"("V"="07")") << "texto" << false << QVariant(QStringLiteral("07"));
        // An absent value reads as empty text instead of throwing, unlike the entero, booleano and
        // real readers below.
        QTest::newRow("texto ausente es vacío") << QByteArray() << "texto" << false << QVariant(QString());
        // An expand: value reads as plain text, with %x% left as written.
        QTest::newRow("texto expandible") << QByteArray(R"("V"=expand:"%x%")") << "texto" << false
                                          << QVariant(QStringLiteral("%x%"));
        // The text reader refuses dword and hex values instead of converting them.
        QTest::newRow("texto guardado como entero") << QByteArray("\"V\"=dword:00000007") << "texto" << true << QVariant();
        QTest::newRow("texto guardado como binario") << QByteArray("\"V\"=hex:30") << "texto" << true << QVariant();
        // The stored name v is found by asking for V, so names match without regard to case.
        QTest::newRow("nombre sin distinguir mayúsculas") << QByteArray(R"("v"="x")") << "texto" << false
                                                          << QVariant(QStringLiteral("x"));

        QTest::newRow("entero") << QByteArray("\"V\"=dword:0000000e") << "entero" << false << QVariant(14);
        // A dword's 32 bits read as signed, so fffffffb gives -5.
        QTest::newRow("entero negativo") << QByteArray("\"V\"=dword:fffffffb") << "entero" << false << QVariant(-5);
        QTest::newRow("entero ausente") << QByteArray() << "entero" << true << QVariant();
        QTest::newRow("entero guardado como texto") << QByteArray(R"("V"="14")") << "entero" << true << QVariant();

        QTest::newRow("booleano 0") << QByteArray("\"V\"=dword:00000000") << "booleano" << false << QVariant(false);
        // Any nonzero dword reads as true; here it is 2.
        QTest::newRow("booleano no 0") << QByteArray("\"V\"=dword:00000002") << "booleano" << false << QVariant(true);
        QTest::newRow("booleano ausente") << QByteArray() << "booleano" << true << QVariant();
        QTest::newRow("booleano guardado como texto") << QByteArray(R"("V"="1")") << "booleano" << true << QVariant();

        // A real must be a hex value of exactly 8 bytes, low byte first; the 7-byte and 9-byte
        // rows both throw.
        QTest::newRow("real 8 bytes") << QByteArray("\"V\"=hex:00,00,00,00,00,00,f8,3f") << "real" << false
                                      << QVariant(1.5);
        QTest::newRow("real de 7 bytes") << QByteArray("\"V\"=hex:00,00,00,00,00,f8,3f") << "real" << true << QVariant();
        QTest::newRow("real de 9 bytes") << QByteArray("\"V\"=hex:00,00,00,00,00,00,f8,3f,00") << "real" << true
                                         << QVariant();
        QTest::newRow("real ausente") << QByteArray() << "real" << true << QVariant();
        QTest::newRow("real guardado como entero") << QByteArray("\"V\"=dword:00000001") << "real" << true << QVariant();
    }
    void leer()
    {
        QFETCH(QByteArray, linea);
        QFETCH(QString, como);
        QFETCH(bool, fallo);
        QFETCH(QVariant, esperado);
        // Wraps the row under the [Tallyra] header the reader requires. An empty linea leaves only
        // the header and a blank line.
        Poner("[Tallyra]\n" + linea + "\n");
        Registro r(ruta);
        // Every row here must load, so any failure has to come from the typed reader and not from
        // Cargar.
        QCOMPARE(r.Cargar(), Registro::Estado::Leido);

        QVariant leido;
        bool fallado = false;
        try {
            // Real is the fallback branch: any como other than the three names checked reads a
            // real.
            if (como == QLatin1String("texto"))
                leido = r.LeerTexto(QStringLiteral("V"));
            else if (como == QLatin1String("entero"))
                leido = r.LeerEntero(QStringLiteral("V"));
            else if (como == QLatin1String("booleano"))
                leido = r.LeerBooleano(QStringLiteral("V"));
            else
                leido = r.LeerReal(QStringLiteral("V"));
        } catch (const ErrorRegistro &e) {
            fallado = true;
            // A wrong type and an absent entero, booleano or real both report TipoDistinto, with
            // the name exactly as it was asked for.
            QCOMPARE(e.clase(), ErrorRegistro::Clase::TipoDistinto);
            QCOMPARE(e.Datos(), QStringList{QStringLiteral("V")});
        }
        QCOMPARE(fallado, fallo);
        if (!fallo)
            QCOMPARE(leido, esperado);
    }

    // What is written is what is read back, through the file, and the file
    // stays readable by a person.
    void idaYVuelta()
    {
        // Holds every character the text form must escape (quote, backslash, LF, CR and tab) plus
        // non-ASCII letters, to test escaping and UTF-8 in both directions.
        const QString raro = QStringLiteral("comillas \" barra \\ salto\n\rtab\t ñ € fin");
        // These values test exactness: an inexact decimal, a huge magnitude, the smallest
        // subnormal and negative zero. They are compared bit for bit below, so -0.0 must not come
        // back as 0.0.
        const double reales[] = {0.1, -1e300, std::numeric_limits<double>::denorm_min(), -0.0};
        {
            // This store is destroyed before the second one is built, so the second sees only what
            // Guardar put on disk.
            Registro r(ruta);
            // init left no file, so Cargar reports Nuevo.
            QCOMPARE(r.Cargar(), Registro::Estado::Nuevo);
            r.EscribirTexto(QStringLiteral("Raro"), raro);
            // An empty text is still stored as a value, which ExisteValor confirms later.
            r.EscribirTexto(QStringLiteral("Vacio"), QString());
            r.EscribirEntero(QStringLiteral("Left"), -5);
            r.EscribirEntero(QStringLiteral("Max"), std::numeric_limits<qint32>::max());
            r.EscribirBooleano(QStringLiteral("Si"), true);
            for (int i = 0; i < 4; ++i)
                r.EscribirReal(QStringLiteral("R%1").arg(i), reales[i]);
            // An empty binary is still written; it appears as hex: followed by no bytes.
            r.EscribirBinario(QStringLiteral("Nada"), QByteArray());
            r.EscribirTexto(QStringLiteral("left"), QStringLiteral("ahora texto")); // replaces Left where it stands
            r.Guardar();
        }
        Registro r(ruta);
        QCOMPARE(r.Cargar(), Registro::Estado::Leido);
        // Names keep the order of first writing. left sits third, where Left stood, and takes the
        // spelling of its latest write.
        QCOMPARE(r.Nombres(), QStringList({"Raro", "Vacio", "left", "Max", "Si", "R0", "R1", "R2", "R3", "Nada"}));
        QCOMPARE(r.LeerTexto(QStringLiteral("Raro")), raro);
        QCOMPARE(r.LeerTexto(QStringLiteral("Vacio")), QString());
        QVERIFY(r.ExisteValor(QStringLiteral("Vacio")));
        // Asking for Left still finds the value now named left, and it now reads as text.
        QCOMPARE(r.LeerTexto(QStringLiteral("Left")), QStringLiteral("ahora texto"));
        QCOMPARE(r.LeerEntero(QStringLiteral("Max")), std::numeric_limits<qint32>::max());
        QCOMPARE(r.LeerBooleano(QStringLiteral("Si")), true);
        for (int i = 0; i < 4; ++i) {
            const double leido = r.LeerReal(QStringLiteral("R%1").arg(i));
            // Bit patterns are compared because comparing values would treat -0.0 and 0.0 as
            // equal.
            QCOMPARE(std::bit_cast<quint64>(leido), std::bit_cast<quint64>(reales[i]));
        }
        QCOMPARE(r.LeerBinario(QStringLiteral("Nada")), QByteArray());

        const QByteArray texto = Contenido(ruta);
        // Values follow the header in order, with the escapes written as backslash sequences and
        // non-ASCII letters written as raw UTF-8.
        QVERIFY(texto.startsWith("[Tallyra]\n\"Raro\"=\"comillas \\\" barra \\\\ salto\\n\\rtab\\t ñ € fin\"\n"));
        // A dword is written as eight lowercase hex digits.
        QVERIFY(texto.contains("\n\"Max\"=dword:7fffffff\n"));
        QVERIFY(texto.contains("\n\"R0\"=hex:9a,99,99,99,99,99,b9,3f\n")); // 0.1, low byte first
        // The file ends with a newline after its last value.
        QVERIFY(texto.endsWith("\n\"Nada\"=hex:\n"));
    }

    // The installer's directory lives in the unnamed value, which the store
    // keeps across a rewrite.
    void valorSinNombre()
    {
        // @ stands for the unnamed value.
        Poner("[Tallyra]\n@=\"/opt/tallyra\"\n\"A\"=dword:00000001\n");
        {
            Registro r(ruta);
            QCOMPARE(r.Cargar(), Registro::Estado::Leido);
            // An empty name reads the @ value.
            QCOMPARE(r.LeerTexto(QString()), QStringLiteral("/opt/tallyra"));
            r.EscribirEntero(QStringLiteral("A"), 2);
            r.Guardar();
        }
        // The rewrite matches byte for byte: @ keeps its place and form, and only A's digits
        // change.
        QCOMPARE(Contenido(ruta), QByteArray("[Tallyra]\n@=\"/opt/tallyra\"\n\"A\"=dword:00000002\n"));
    }

    void analizar_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("danado");
        QTest::addColumn<QStringList>("nombres");

        // An existing empty file counts as damaged; Nuevo is reported only when no file is there
        // (see idaYVuelta).
        QTest::newRow("vacío") << QByteArray() << true << QStringList();
        // The header is required, and it must be exactly [Tallyra].
        QTest::newRow("sin cabecera") << QByteArray("\"A\"=\"x\"\n") << true << QStringList();
        QTest::newRow("otra cabecera") << QByteArray("[Otro]\n\"A\"=\"x\"\n") << true << QStringList();
        // One truncated line damages the whole file, and even the complete A line before it is
        // dropped, leaving Nombres empty.
        QTest::newRow("cortado a media línea") << QByteArray("[Tallyra]\n\"A\"=\"x\"\n\"Provincia\"=\"0") << true
                                               << QStringList();
        QTest::newRow("cortado en el nombre") << QByteArray("[Tallyra]\n\"A\"=\"x\"\n\"Provi") << true << QStringList();
        QTest::newRow("sin igual") << QByteArray("[Tallyra]\n\"A\" \"x\"\n") << true << QStringList();
        QTest::newRow("tipo desconocido") << QByteArray("[Tallyra]\n\"A\"=qword:1\n") << true << QStringList();
        QTest::newRow("dword no hexadecimal") << QByteArray("[Tallyra]\n\"A\"=dword:00x0\n") << true << QStringList();
        // A dword needs one to eight hex digits. Nine digits or none is damage, while dword:1 in a
        // row below is accepted.
        QTest::newRow("dword de 9 cifras") << QByteArray("[Tallyra]\n\"A\"=dword:000000001\n") << true << QStringList();
        QTest::newRow("dword vacío") << QByteArray("[Tallyra]\n\"A\"=dword:\n") << true << QStringList();
        QTest::newRow("octeto de una cifra") << QByteArray("[Tallyra]\n\"A\"=hex:00,0\n") << true << QStringList();
        // Each comma in a hex list must be followed by a two-digit byte.
        QTest::newRow("coma sobrante") << QByteArray("[Tallyra]\n\"A\"=hex:00,\n") << true << QStringList();
        QTest::newRow("escape desconocido") << QByteArray("[Tallyra]\n\"A\"=\"a\\qb\"\n") << true << QStringList();
        QTest::newRow("basura tras el texto") << QByteArray("[Tallyra]\n\"A\"=\"x\" y\n") << true << QStringList();
        QTest::newRow("no es UTF-8") << QByteArray("[Tallyra]\n\"A\"=\"\xff\xfe\"\n") << true << QStringList();
        // The explicit size keeps the zero bytes, which a plain string literal would cut short.
        QTest::newRow("binario cualquiera") << QByteArray("\x00\x01\x02\x03", 4) << true << QStringList();

        QTest::newRow("comentarios y líneas en blanco")
            << QByteArray("[Tallyra]\n; nota\n\n\"A\"=\"x\"\n   \n") << false << QStringList({"A"});
        // CRLF line endings are accepted like LF.
        QTest::newRow("finales CRLF") << QByteArray("[Tallyra]\r\n\"A\"=\"x\"\r\n\"B\"=dword:1\r\n") << false
                                      << QStringList({"A", "B"});
        QTest::newRow("sin salto final") << QByteArray("[Tallyra]\n\"A\"=\"x\"") << false << QStringList({"A"});
        // A later name that matches an earlier one in any case replaces it in place and takes the
        // later spelling, so a comes first, where A stood.
        QTest::newRow("nombre repetido: vale el último")
            << QByteArray("[Tallyra]\n\"A\"=\"x\"\n\"B\"=\"y\"\n\"a\"=dword:1\n") << false << QStringList({"a", "B"});
        QTest::newRow("sólo la cabecera") << QByteArray("[Tallyra]\n") << false << QStringList();
    }
    // A damaged file is kept whole as .bak; the store starts empty and its
    // first write replaces the damaged file.
    void analizar()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, danado);
        QFETCH(QStringList, nombres);
        Poner(contenido);
        Registro r(ruta);
        // Cargar does not throw on a damaged file; it reports Danado, and Danado() then tells the
        // kind of damage.
        QCOMPARE(r.Cargar(), danado ? Registro::Estado::Danado : Registro::Estado::Leido);
        QCOMPARE(r.Nombres(), nombres);
        // Every parse failure in the table reports the kind Contenido.
        QCOMPARE(r.Danado(), danado ? Registro::Dano::Contenido : Registro::Dano::Ninguno);
        const QString bak = ruta + QStringLiteral(".bak");
        if (!danado) {
            // A file that reads well gets no .bak copy.
            QVERIFY(!QFile::exists(bak));
            return;
        }
        // The .bak copy is made during Cargar, before any write, and holds the damaged bytes
        // exactly.
        QCOMPARE(Contenido(bak), contenido);
        QCOMPARE(Contenido(ruta), contenido); // nothing replaced yet
        r.EscribirTexto(QStringLiteral("Nuevo"), QStringLiteral("1"));
        r.Guardar();
        // Guardar writes only what the store holds now; none of the damaged content survives.
        QCOMPARE(Contenido(ruta), QByteArray("[Tallyra]\n\"Nuevo\"=\"1\"\n"));
        // The save leaves the .bak copy untouched.
        QCOMPARE(Contenido(bak), contenido);
    }

    // When the .bak copy cannot be made, Guardar refuses with SinCopia, naming the settings path,
    // and the damaged file keeps its bytes.
    void danadoSinCopiaNoSeSobrescribe()
    {
        Poner("basura");
        // A folder occupies the .bak name.
        QVERIFY(QDir().mkpath(ruta + QStringLiteral(".bak"))); // the copy cannot be made
        Registro r(ruta);
        QCOMPARE(r.Cargar(), Registro::Estado::Danado);
        // The write is still accepted in memory; the refusal comes only at Guardar.
        r.EscribirEntero(QStringLiteral("GuardarSalir"), 1);
        try {
            r.Guardar();
            QFAIL("the damaged file was overwritten without its copy");
        } catch (const ErrorRegistro &e) {
            QCOMPARE(e.clase(), ErrorRegistro::Clase::SinCopia);
            QCOMPARE(e.Datos(), QStringList{ruta});
        }
        QCOMPARE(Contenido(ruta), QByteArray("basura"));
    }

    // A write that cannot reach the disk fails whole, naming the file and why.
    void guardarFalla()
    {
        // A plain file stands where the settings folder would have to be created.
        const QString estorbo = tmp.filePath(QStringLiteral("estorbo"));
        Poner("no soy un directorio", estorbo);
        Registro r(estorbo + QStringLiteral("/Tallyra.conf"));
        // A path under a plain file does not exist, so Cargar reports Nuevo, not damage.
        QCOMPARE(r.Cargar(), Registro::Estado::Nuevo);
        r.EscribirTexto(QStringLiteral("Version"), QStringLiteral("1.20"));
        r.EscribirTexto(QStringLiteral("Provincia"), QStringLiteral("07"));
        try {
            r.Guardar();
            QFAIL("the write should have failed");
        } catch (const ErrorRegistro &e) {
            QCOMPARE(e.clase(), ErrorRegistro::Clase::CarpetaNoCreada);
            // Datos carry the settings path first and then the folder that could not be created.
            QCOMPARE(e.Datos(), QStringList({estorbo + QStringLiteral("/Tallyra.conf"), estorbo}));
        }
        // The file in the way is neither removed nor changed to make room.
        QCOMPARE(Contenido(estorbo), QByteArray("no soy un directorio"));
    }

    // Files no settings file can be: never read whole, never replaced, and
    // the reason in words; a plain file is kept as .bak first.
    void archivosImposibles_data()
    {
        using D = Registro::Dano;
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<Registro::Dano>("dano");
        // copia tells whether a .bak copy is made and whether Guardar may then replace the file.
        QTest::addColumn<bool>("copia");
        QTest::newRow("carpeta") << "carpeta" << D::EsCarpeta << false;
        QTest::newRow("enlace a un dispositivo sin fin") << "cero" << D::NoEsArchivo << false;
        // Opening a fifo with no writer for reading would block, so this row also shows that
        // Cargar returns at all.
        QTest::newRow("tubería sin escritor") << "fifo" << D::NoEsArchivo << false;
        // This is the only plain file of the four, so it is copied to .bak and may be replaced.
        QTest::newRow("más de 1 MB") << "grande" << D::DemasiadoGrande << true;
    }
    void archivosImposibles()
    {
        QFETCH(QString, tipo);
        QFETCH(Registro::Dano, dano);
        QFETCH(bool, copia);
        QByteArray grande;
        if (tipo == QLatin1String("carpeta")) {
            QVERIFY(QDir().mkpath(ruta));
        } else if (tipo == QLatin1String("cero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), ruta));
        } else if (tipo == QLatin1String("fifo")) {
            // The path is single-quoted for the shell.
            QCOMPARE(::system(qPrintable(QStringLiteral("mkfifo '%1'").arg(ruta))), 0);
        } else {
            // The comment bytes alone already reach TamanoMaximo, and the header and value lines
            // push the file past it. The content is otherwise valid, so size is the only cause.
            grande = "[Tallyra]\n" + QByteArray(Registro::TamanoMaximo, ';') + "\n\"A\"=\"x\"\n";
            Poner(grande);
        }
        Registro r(ruta);
        QCOMPARE(r.Cargar(), Registro::Estado::Danado);
        QCOMPARE(r.Danado(), dano);
        // PuedeGuardar must agree with whether a copy exists.
        QCOMPARE(r.PuedeGuardar(), copia);
        QVERIFY(r.Nombres().isEmpty());
        if (copia)
            QCOMPARE(Contenido(ruta + QStringLiteral(".bak")), grande);
        else
            QVERIFY(!QFile::exists(ruta + QStringLiteral(".bak")));
        // The write is accepted in memory in every row; only Guardar decides.
        r.EscribirTexto(QStringLiteral("A"), QStringLiteral("y"));
        if (copia) {
            r.Guardar();
            return;
        }
        try {
            r.Guardar();
            QFAIL("a file that is no settings file was replaced");
        } catch (const ErrorRegistro &e) {
            // EsCarpeta damage maps to the EsCarpeta error; the other two kinds without a copy
            // both map to NoEsArchivo.
            QCOMPARE(e.clase(), dano == Registro::Dano::EsCarpeta ? ErrorRegistro::Clase::EsCarpeta
                                                                   : ErrorRegistro::Clase::NoEsArchivo);
        }
        // QFileInfo follows the link, so a folder, a link to a device or a fifo all still fail
        // isFile after the refused save.
        QVERIFY(!QFileInfo(ruta).isFile());
    }

    // Every message the user can be shown, word for word: the sentences of
    // the errors and the reasons a file was found damaged.
    void mensajes_data()
    {
        using C = ErrorRegistro::Clase;
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("esperado");
        const QString conf = QStringLiteral("/home/ana/.config/Tallyra/Tallyra.conf");
        const QString carpeta = QStringLiteral("/home/ana/.config/Tallyra");
        const QString entrada = QStringLiteral("/home/ana/.config/autostart/tallyra.desktop");
        // Every save error begins with this prefix naming the file, then gives its reason.
        const QString guardar = QStringLiteral("No se ha podido guardar la configuración en ") + conf + QStringLiteral(": ");
        const QString inicio = QStringLiteral("No se ha podido guardar el inicio automático en ") + entrada + QStringLiteral(": ");
        // Among these messages, TipoDistinto is the only one in English and the only one without a
        // prefix.
        QTest::newRow("tipo distinto") << ErrorRegistro(C::TipoDistinto, {"Provincia"}).Mensaje()
                                       << "Invalid data type for 'Provincia'";
        QTest::newRow("es una carpeta") << ErrorRegistro(C::EsCarpeta, {conf}).Mensaje()
                                        << guardar + "es una carpeta, no un archivo, así que se deja como está";
        QTest::newRow("no es un archivo") << ErrorRegistro(C::NoEsArchivo, {conf}).Mensaje()
                                          << guardar + "no es un archivo normal, así que se deja como está";
        QTest::newRow("sin copia") << ErrorRegistro(C::SinCopia, {conf}).Mensaje()
                                   << guardar + "no se ha podido hacer la copia Tallyra.conf.bak del archivo anterior, "
                                                "así que se deja como está";
        // CarpetaNoCreada takes two data: the file for the prefix, then the folder for the reason.
        QTest::newRow("carpeta no creada") << ErrorRegistro(C::CarpetaNoCreada, {conf, carpeta}).Mensaje()
                                           << guardar + "no se puede crear la carpeta " + carpeta;
        // NoEscrito passes the reason text through exactly as given.
        QTest::newRow("no escrito") << ErrorRegistro(C::NoEscrito, {conf, "no queda espacio en el disco"}).Mensaje()
                                    << guardar + "no queda espacio en el disco";
        QTest::newRow("inicio: carpeta no creada")
            << ErrorRegistro(C::InicioCarpetaNoCreada, {entrada, "/home/ana/.config/autostart"}).Mensaje()
            << inicio + "no se puede crear la carpeta /home/ana/.config/autostart";
        QTest::newRow("inicio: no escrito")
            << ErrorRegistro(C::InicioNoEscrito, {entrada, "no hay permiso para acceder al archivo"}).Mensaje()
            << inicio + "no hay permiso para acceder al archivo";

        using D = Registro::Dano;
        // Causa gives the reason alone, without any prefix. It is empty for Ninguno, and only
        // Ilegible takes its text from the caller.
        QTest::newRow("sin daño") << Registro::Causa(D::Ninguno) << QString();
        QTest::newRow("daño: carpeta") << Registro::Causa(D::EsCarpeta) << "es una carpeta, no un archivo";
        QTest::newRow("daño: no es un archivo") << Registro::Causa(D::NoEsArchivo) << "no es un archivo normal";
        QTest::newRow("daño: grande") << Registro::Causa(D::DemasiadoGrande)
                                      << "es demasiado grande para ser un archivo de configuración";
        QTest::newRow("daño: ilegible") << Registro::Causa(D::Ilegible, "no se puede leer el archivo")
                                        << "no se puede leer el archivo";
        QTest::newRow("daño: contenido") << Registro::Causa(D::Contenido) << "su contenido está dañado";
    }
    void mensajes()
    {
        QFETCH(QString, mensaje);
        QFETCH(QString, esperado);
        // Each message is built when the data table is made, so this only compares texts.
        QCOMPARE(mensaje, esperado);
    }

    // Tens of thousands of values read and look up by name at once; the
    // last of repeated names still counts, whatever its case.
    void muchosValores()
    {
        QByteArray texto = "[Tallyra]\n";
        // Each Vi is stored with i in hex; the extra line afterwards repeats V17 in another case.
        for (int i = 0; i < 40000; ++i)
            texto += "\"V" + QByteArray::number(i) + "\"=dword:" + QByteArray::number(i, 16) + "\n";
        texto += "\"v17\"=dword:ffffffff\n";
        // The file must stay under the limit, or Cargar would report DemasiadoGrande instead.
        QVERIFY(texto.size() < Registro::TamanoMaximo);
        Poner(texto);
        Registro r(ruta);
        QCOMPARE(r.Cargar(), Registro::Estado::Leido);
        // The repeated v17 replaces V17, so the count stays at 40000.
        QCOMPARE(r.Nombres().size(), 40000);
        QCOMPARE(r.LeerEntero(QStringLiteral("V39999")), 39999);
        // ffffffff reads as -1, which shows that asking for V17 finds the later v17.
        QCOMPARE(r.LeerEntero(QStringLiteral("V17")), -1);
        // Removal matches names without case and returns true when a value was removed.
        QVERIFY(r.BorrarValor(QStringLiteral("v0")));
        QCOMPARE(r.LeerEntero(QStringLiteral("v1")), 1);
        QVERIFY(!r.ExisteValor(QStringLiteral("V0")));
        r.EscribirEntero(QStringLiteral("v2"), 5);
        // With V0 gone, V1 is at index 0 and V2 at index 1. Writing v2 keeps that place and does
        // not append.
        QCOMPARE(r.Nombres().indexOf(QStringLiteral("v2")), 1); // replaced where it stood
    }
};

// Runs the cases under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestRegistro)
#include "test_registro.moc"
