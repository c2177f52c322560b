// Tape files on a real folder: what is written byte for byte, what other
// programs' files give, and every file that must be refused.

#include "ArchivoTira.h"
#include "ArchivosPrueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tira;

namespace {

} // namespace

// Each slot writes into the one temporary folder, so each uses its own file name, except the
// lectura rows, which all overwrite the same file.
class TestArchivoTira : public QObject {
    Q_OBJECT
private slots:
    void escrituraExacta();
    void idaYVuelta();
    void lectura_data();
    void lectura();
    void rechazos_data();
    void rechazos();
    void demasiadoGrande();
    void mensajes_data();
    void mensajes();
    void fuera1252();
    void guardadoFallidoDejaElAnterior();

private:
    // Created with the test object and shared by every slot; QTemporaryDir removes the folder and
    // everything left in it when the object is destroyed.
    QTemporaryDir dir_;
};

// Mode line, every line as on the tape, CR LF after each, accents in 1252,
// and the annotation behind its marker.
void TestArchivoTira::escrituraExacta()
{
    const QString ruta = dir_.filePath(QStringLiteral("exacta.ppp"));
    // The flag list is shorter than the line list: the third line, empty, is written unflagged,
    // which is why the file ends in two CR LF pairs.
    const QString texto = TextoArchivo(Modo::Calculadora, {QStringLiteral("                 10,00 +"), QStringLiteral("Señor €"), QString()},
                                       {false, true});
    // EscribirArchivo returns an error only when the save fails, so an empty result means the file
    // was written.
    QVERIFY(!EscribirArchivo(ruta, Codificar1252(texto)));
    QCOMPARE(Leer(ruta), QByteArray("0\r\n                 10,00 +\r\n\xBB Se\xF1or \x80\r\n\r\n"));
    // An empty tape still writes its mode digit line: 0 for the calculator, 4 for configuration.
    QCOMPARE(TextoArchivo(Modo::Calculadora, {}, {}), QStringLiteral("0\r\n"));
    QCOMPARE(TextoArchivo(Modo::Configuracion, {}, {}), QStringLiteral("4\r\n"));
}

void TestArchivoTira::idaYVuelta()
{
    // The third line already starts with the marker and is also flagged, so the marker the writer
    // puts before it must be the only one taken off on reading.
    const QStringList lineas{QStringLiteral("                 10,00 +"), QStringLiteral("Pagado a Juan T"),
                             QStringLiteral("» ya con marca"), QString(), QStringLiteral("CNT: 1")};
    const QString ruta = dir_.filePath(QStringLiteral("vuelta.ppp"));
    QVERIFY(!EscribirArchivo(ruta, Codificar1252(TextoArchivo(Modo::Fechas, lineas, {false, true, true}))));
    const Lectura l = LeerArchivo(ruta);
    QVERIFY2(!l.error, qPrintable(l.error ? l.error->Mensaje() : QString()));
    // The date tape is written and read back as mode 1.
    QCOMPARE(l.contenido.modo, 1);
    QCOMPARE(l.contenido.lineas, lineas);
    // Only the two flagged rows come back as notes, although row 2 would carry a marker even
    // unflagged.
    QCOMPARE(l.contenido.anotaciones, (QList<int>{1, 2}));
}

void TestArchivoTira::lectura_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QList<int>>("anotaciones");
    // A terminator closes a line and adds none after it, while two in a row keep the empty line
    // between them.
    QTest::newRow("LF alone") << QByteArray("1\n a\n\n b\n") << 1 << QStringList{" a", "", " b"} << QList<int>{};
    QTest::newRow("CR alone") << QByteArray("2\r a\r b\r") << 2 << QStringList{" a", " b"} << QList<int>{};
    // Every row also checks that the mode digit itself is taken from the first line, whatever
    // terminator follows it.
    QTest::newRow("mixed, no end on the last line") << QByteArray("0\r\na\nb\rc") << 0 << QStringList{"a", "b", "c"}
                                                    << QList<int>{};
    QTest::newRow("Latin-1 accents") << QByteArray("0\r\nA\xF1o y cami\xF3n\r\n") << 0
                                     << QStringList{QStringLiteral("Año y camión")} << QList<int>{};
    // A first line that is not a number is not kept as tape text, and the mode then reads as 0.
    QTest::newRow("first line not a number is dropped") << QByteArray("hola\r\n 5 +\r\n") << 0 << QStringList{" 5 +"}
                                                        << QList<int>{};
    QTest::newRow("configuration mode, nothing else") << QByteArray("4\r\n") << 4 << QStringList{} << QList<int>{};
    // The marker is stripped with or without the blank after it, while a marker at the end of a
    // line stays part of its text.
    QTest::newRow("markers, with and without the blank")
        << QByteArray("0\r\n\xBB nota T\r\n\xBBotra +\r\n x \xBB\r\n") << 0
        << QStringList{"nota T", "otra +", QStringLiteral(" x »")} << QList<int>{0, 1};
    // With the byte-order mark the rest is read as UTF-8 rather than as 1252, so the two bytes
    // give one letter.
    QTest::newRow("UTF-8 with its byte-order mark") << QByteArray("\xEF\xBB\xBF" "0\nA\xC3\xB1o\n") << 0
                                                    << QStringList{QStringLiteral("Año")} << QList<int>{};
}

void TestArchivoTira::lectura()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, modo);
    QFETCH(QStringList, lineas);
    QFETCH(QList<int>, anotaciones);
    const QString ruta = dir_.filePath(QStringLiteral("ajena.ppp"));
    // All rows write the same file name, each row replacing the bytes of the one before.
    Escribir(ruta, bytes);
    const Lectura l = LeerArchivo(ruta);
    QVERIFY2(!l.error, qPrintable(l.error ? l.error->Mensaje() : QString()));
    QCOMPARE(l.contenido.modo, modo);
    QCOMPARE(l.contenido.lineas, lineas);
    QCOMPARE(l.contenido.anotaciones, anotaciones);
}

void TestArchivoTira::rechazos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ErrorArchivo::Clase>("clase");
    QTest::addColumn<QStringList>("mas"); // the data after the file
    using C = ErrorArchivo::Clase;
    QTest::newRow("missing") << "no-existe.ppp" << QByteArray() << C::NoEncontrado << QStringList();
    // This row needs a folder of that name, which rechazos makes before reading; the missing row
    // writes nothing at all.
    QTest::newRow("folder") << "carpeta.ppp" << QByteArray() << C::EsCarpeta << QStringList();
    QTest::newRow("empty") << "vacio.ppp" << QByteArray("") << C::Vacio << QStringList();
    // The explicit length of 10 keeps the bytes after the NUL, which the plain char-pointer
    // constructor would cut off.
    QTest::newRow("NUL bytes") << "binario.ppp" << QByteArray("0\r\nab\0cd\r\n", 10) << C::NoEsTexto << QStringList();
    // 5000 characters with no terminator make one line past the 4096 limit, which the error
    // carries as its second datum.
    QTest::newRow("endless line") << "linea.ppp" << QByteArray("0\r\n") + QByteArray(5000, 'x') << C::LineasLargas
                                  << QStringList{"4096"};
}

void TestArchivoTira::rechazos()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, bytes);
    QFETCH(ErrorArchivo::Clase, clase);
    QFETCH(QStringList, mas);
    const QString ruta = dir_.filePath(nombre);
    if (nombre == QLatin1String("carpeta.ppp"))
        QVERIFY(QDir(dir_.path()).mkpath(nombre));
    else if (nombre != QLatin1String("no-existe.ppp"))
        Escribir(ruta, bytes);
    const Lectura l = LeerArchivo(ruta);
    QVERIFY(l.error);
    QCOMPARE(l.error->clase(), clase);
    // The error data always start with the path, followed by whatever the refusal adds, such as
    // the line limit.
    QCOMPARE(l.error->Datos(), QStringList{ruta} + mas);
    // A refused file yields no lines at all, not the part read before the refusal.
    QVERIFY(l.contenido.lineas.isEmpty());
}

// Refused from its size alone, without reading it; a 100 000-line tape is far below.
void TestArchivoTira::demasiadoGrande()
{
    const QString ruta = dir_.filePath(QStringLiteral("grande.ppp"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // resize gives the file its size without writing any data, so the test runs quickly even at
    // the limit.
    QVERIFY(f.resize(TamanoMaximoArchivo + 1));
    f.close();
    const Lectura l = LeerArchivo(ruta);
    QVERIFY(l.error);
    QCOMPARE(l.error->clase(), ErrorArchivo::Clase::DemasiadoGrande);
    // The limit travels in the data as "32" and the message reads it as megabytes.
    QCOMPARE(l.error->Datos(), QStringList({ruta, "32"}));

    QByteArray cien("0\r\n");
    for (int i = 0; i < 100000; ++i)
        cien += "          1.234.567,89 +\r\n";
    const QString normal = dir_.filePath(QStringLiteral("cienmil.ppp"));
    Escribir(normal, cien);
    const Lectura c = LeerArchivo(normal);
    QVERIFY2(!c.error, qPrintable(c.error ? c.error->Mensaje() : QString()));
    QCOMPARE(c.contenido.lineas.size(), 100000);
}

// Every refusal in the words the user reads, each ending in the promise
// that the tapes were left alone.
void TestArchivoTira::mensajes_data()
{
    using C = ErrorArchivo::Clase;
    QTest::addColumn<ErrorArchivo::Clase>("clase");
    QTest::addColumn<QStringList>("datos");
    QTest::addColumn<QString>("mensaje");
    const QString r = QStringLiteral("/home/ana/tiras/marzo.ppp");
    // Every message ends with this sentence except the failed save, which says instead that the
    // earlier file was kept.
    const QString fin = QStringLiteral(" Las tiras de papel no se han cambiado.");
    QTest::newRow("carpeta") << C::EsCarpeta << QStringList{r}
                             << "\"/home/ana/tiras/marzo.ppp\" es una carpeta, no un archivo de tira de papel." + fin;
    QTest::newRow("no encontrado") << C::NoEncontrado << QStringList{r}
                                   << "No se encuentra el archivo \"/home/ana/tiras/marzo.ppp\"." + fin;
    QTest::newRow("no es archivo") << C::NoEsArchivo << QStringList{r}
                                   << "\"/home/ana/tiras/marzo.ppp\" no es un archivo de tira de papel." + fin;
    QTest::newRow("no se abre") << C::NoSeAbre << QStringList{r}
                                << "No se puede leer el archivo \"/home/ana/tiras/marzo.ppp\": no existe o no tiene "
                                   "permiso para leerlo." + fin;
    QTest::newRow("no leído") << C::NoLeido << QStringList{r}
                              << "No se puede leer el archivo \"/home/ana/tiras/marzo.ppp\"." + fin;
    QTest::newRow("demasiado grande") << C::DemasiadoGrande << QStringList{r, "32"}
                                      << "El archivo \"/home/ana/tiras/marzo.ppp\" es demasiado grande para ser una "
                                         "tira de papel (el máximo son 32 MB)." + fin;
    QTest::newRow("vacío") << C::Vacio << QStringList{r}
                           << "El archivo \"/home/ana/tiras/marzo.ppp\" está vacío: no es una tira de papel." + fin;
    QTest::newRow("no es texto") << C::NoEsTexto << QStringList{r}
                                 << "El archivo \"/home/ana/tiras/marzo.ppp\" no es una tira de papel: no es un "
                                    "archivo de texto." + fin;
    QTest::newRow("líneas largas") << C::LineasLargas << QStringList{r, "4096"}
                                   << "El archivo \"/home/ana/tiras/marzo.ppp\" no es una tira de papel: tiene líneas "
                                      "de más de 4096 caracteres." + fin;
    QTest::newRow("no guardado") << C::NoGuardado << QStringList{r}
                                 << "No se ha podido guardar la tira de papel en \"/home/ana/tiras/marzo.ppp\" (carpeta "
                                    "sin permiso de escritura, disco lleno o archivo protegido). El archivo anterior, "
                                    "si lo había, no se ha cambiado.";
}

void TestArchivoTira::mensajes()
{
    QFETCH(ErrorArchivo::Clase, clase);
    QFETCH(QStringList, datos);
    QFETCH(QString, mensaje);
    // The message is built from the class and the data alone, so no file is touched here.
    QCOMPARE(ErrorArchivo(clase, datos).Mensaje(), mensaje);
}

// What code page 1252 cannot hold becomes "?" and is named, an emoji once.
void TestArchivoTira::fuera1252()
{
    const QString nota = QStringLiteral("Pago π 😀 € ñ π");
    // Each character outside the code page is named once, in the order it first appears: π comes
    // twice but is listed once.
    QCOMPARE(CaracteresFuera1252(nota), QStringLiteral("π😀"));
    // The euro sign and curly quotes lie inside code page 1252, so nothing is reported.
    QCOMPARE(CaracteresFuera1252(QStringLiteral("Año € “”")), QString());
    QString perdidos;
    // The emoji is two UTF-16 units but becomes a single "?".
    QCOMPARE(Codificar1252(nota, &perdidos), QByteArray("Pago ? ? \x80 \xF1 ?"));
    QCOMPARE(perdidos, QStringLiteral("π😀"));
    perdidos.clear();
    QCOMPARE(Codificar1252(QStringLiteral("Año"), &perdidos), QByteArray("A\xF1o"));
    QVERIFY(perdidos.isEmpty());
}

// A save that cannot complete leaves the earlier file byte for byte: the
// temporary file beside a 250-character name cannot be created.
void TestArchivoTira::guardadoFallidoDejaElAnterior()
{
    const QString ruta = dir_.filePath(QString(246, u'a') + QStringLiteral(".ppp"));
    // The 250-character name itself still fits, so the earlier file can be written directly.
    Escribir(ruta, "0\r\nantigua\r\n");
    const auto error = EscribirArchivo(ruta, "0\r\nnueva\r\n");
    QVERIFY(error);
    QCOMPARE(error->clase(), ErrorArchivo::Clase::NoGuardado);
    QCOMPARE(error->Datos(), QStringList{ruta});
    QCOMPARE(Leer(ruta), QByteArray("0\r\nantigua\r\n"));

    const QString sinCarpeta = dir_.filePath(QStringLiteral("no-hay/tira.ppp"));
    // A folder that does not exist also fails the save, and no file is left behind.
    QVERIFY(EscribirArchivo(sinCarpeta, "0\r\n"));
    QVERIFY(!QFile::exists(sinCarpeta));

    const QString buena = dir_.filePath(QStringLiteral("buena.ppp"));
    Escribir(buena, "1\r\nvieja\r\n");
    QVERIFY(!EscribirArchivo(buena, "0\r\nnueva\r\n"));
    // A successful save replaces the whole file, the mode digit included.
    QCOMPARE(Leer(buena), QByteArray("0\r\nnueva\r\n"));
}

QTEST_GUILESS_MAIN(TestArchivoTira)
#include "test_archivo_tira.moc"
