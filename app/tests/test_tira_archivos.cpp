// Tapes saved and loaded through the window's buttons and the scripted file
// dialogs, on real files: mode switch, other programs' files, refusals.

#include "Banco.h"
#include "ArchivosPrueba.h"
#include "Entrada.h"
#include "LineasTira.h"
#include "AlmacenTiras.h"

#include <QDialog>
#include <QDir>
#include <QFile>

namespace {

QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

// Files are placed in the bench's own folder.
QString Ruta(Banco &b, const QString &nombre) { return b.carpeta.filePath(nombre); }


} // namespace

class TestTiraArchivos : public QObject {
    Q_OBJECT
private slots:
    void vaciaYVuelta();
    void fechasCargadasDesdeCalculadora();
    void configuracion();
    void archivoAjeno();
    void anotacionSigueProtegida();
    void rechazos_data();
    void rechazos();
    void guardadoFallido();
    void extensionYReemplazo();
    void caracterSinCabida();
};

void TestTiraArchivos::vaciaYVuelta()
{
    Banco b;
    const QString ruta = Ruta(b, "vacia.ppp");
    // An empty calculator tape saves as its mode number alone: 0 for the calculator. The save
    // dialog proposed the folder shown in LDirCalendar.
    b.GuardarTira(ruta);
    QCOMPARE(Leer(ruta), QByteArray("0\r\n"));
    QCOMPARE(b.ui.propuestos, QStringList{b.Control<QLabel>("LDirCalendar")->text()});
    b.Teclear("5+7+");
    b.PonerModo(Modo::Tiempo);
    // A calculator file loaded from time mode switches back to the calculator and replaces its
    // tape with the file's (here empty) tape.
    b.AbrirTira(ruta);
    QCOMPARE(b.Tira(), QStringList());
    QCOMPARE(b.w->ModoActual(), Modo::Calculadora);
    QCOMPARE(b.Control<QLabel>("LPapel")->text(), QStringLiteral("0"));
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, 2); // loading leaves the live calculation alone
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 12.0);
    QVERIFY(b.ui.mensajes.isEmpty());
}

void TestTiraArchivos::fechasCargadasDesdeCalculadora()
{
    Banco b;
    b.PonerModo(Modo::Fechas);
    b.Teclear("10+5+T");
    const QStringList fechas = b.Lineas(b.Control<QListView>("Papel1"));
    const QString ruta = Ruta(b, "fechas.ppp");
    b.GuardarTira(ruta);
    QVERIFY(Leer(ruta).startsWith("1\r\n"));
    b.PonerModo(Modo::Calculadora);
    b.Teclear("3+");
    const QStringList calculo = b.Tira();
    b.w->Tiras.Vaciar(Tira::TipoTira::Fechas);
    b.AbrirTira(ruta);
    QCOMPARE(b.w->ModoActual(), Modo::Fechas);
    QVERIFY(b.Control<QListView>("Papel1")->isVisible());
    QCOMPARE(b.Lineas(b.Control<QListView>("Papel1")), fechas);
    // Loading date lines leaves the calculator's tape untouched.
    QCOMPARE(b.Tira(), calculo);
}

void TestTiraArchivos::configuracion()
{
    Banco b;
    b.Teclear("3+");
    const QStringList calculo = b.Tira();
    b.PonerModo(Modo::Configuracion);
    const QString ruta = Ruta(b, "config.ppp");
    b.GuardarTira(ruta);
    // Configuration mode saves as 4, and loading that file returns the window to configuration
    // mode.
    QCOMPARE(Leer(ruta), QByteArray("4\r\n"));
    b.PonerModo(Modo::Calculadora);
    b.AbrirTira(ruta);
    QCOMPARE(b.w->ModoActual(), Modo::Configuracion);
    QCOMPARE(b.Tira(), calculo);
}

// LF and CR line ends, accents of code page 1252, a note ending in "T" and
// one laid out as a summand: the notes neither close nor join the block.
void TestTiraArchivos::archivoAjeno()
{
    Banco b;
    QListView *const papel = b.Control<QListView>("Papel");
    const QString ruta = Ruta(b, "ajena.ppp");
    // Byte 0xE9 is "é" in code page 1252, and a line starting "\xBB " is read as an annotation
    // without that prefix. The original total 30 is 10 plus 20, with 99 not counted.
    Escribir(ruta, "0\n" + V("10,00", '+').toLatin1() + "\nPagado a Jos\xE9 T\r" + V("20,00", '+').toLatin1()
                       + "\n\xBB " + V("99,00", '+').toLatin1() + "\n" + V("30,00", 'T').toLatin1() + "\n");
    b.AbrirTira(ruta);
    QCOMPARE(b.Tira(), (QStringList{V("10,00", '+'), QStringLiteral("Pagado a José T"), V("20,00", '+'),
                                    V("99,00", '+'), V("30,00", 'T')}));
    // Double-clicking row 0 opens the entry form, which the script changes to 15. The total then
    // becomes 15 plus 20, which is 35, and the note and the annotation still stay out of the sum.
    b.ui.modales.enqueue([](QDialog &d) {
        auto &f = dynamic_cast<TFormEntrada &>(d);
        f.Edit3->setText(QStringLiteral("15"));
        f.BotOKClick();
        return f.result();
    });
    papel->setCurrentIndex(papel->model()->index(0, 0));
    b.w->PapelDblClick();
    QCOMPARE(b.Tira().at(0), V("15,00", '+'));
    QCOMPARE(b.Tira().at(4), V("35,00", 'T'));
    const QString antes = b.Pantalla();
    papel->setCurrentIndex(papel->model()->index(1, 0));
    // A single click on the note line leaves the display as it was.
    b.w->PapelClick();
    QCOMPARE(b.Pantalla(), antes);
}

void TestTiraArchivos::anotacionSigueProtegida()
{
    Banco b;
    QListView *const papel = b.Control<QListView>("Papel");
    b.Teclear("1+");
    // Anotar adds an annotation, and it is saved behind the "\xBB " prefix.
    b.w->Tiras.Anotar(Tira::TipoTira::Calculadora, V("9,00", '+'));
    const QString ruta = Ruta(b, "nota.ppp");
    b.GuardarTira(ruta);
    QVERIFY(Leer(ruta).contains("\r\n\xBB " + V("9,00", '+').toLatin1() + "\r\n"));
    b.w->Tiras.Vaciar(Tira::TipoTira::Calculadora);
    b.AbrirTira(ruta);
    QCOMPARE(b.Tira().last(), V("9,00", '+'));
    // After reloading, only the last row carries the annotation role, and a double-click on it
    // opens no dialog.
    QVERIFY(papel->model()->index(papel->model()->rowCount() - 1, 0).data(Tira::RolAnotacion).toBool());
    QVERIFY(!papel->model()->index(papel->model()->rowCount() - 2, 0).data(Tira::RolAnotacion).toBool());
    papel->setCurrentIndex(papel->model()->index(papel->model()->rowCount() - 1, 0));
    b.w->PapelDblClick();
    QCOMPARE(b.ui.preguntasSinRespuesta, 0); // no dialog was opened
}

void TestTiraArchivos::rechazos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("not text") << "binario.ppp" << "no es un archivo de texto";
    QTest::newRow("folder") << "carpeta" << "es una carpeta";
    QTest::newRow("missing") << "falta.ppp" << "No se encuentra";
    QTest::newRow("empty") << "vacio.ppp" << "vacío";
}

void TestTiraArchivos::rechazos()
{
    QFETCH(QString, nombre);
    QFETCH(QString, motivo);
    Banco b;
    b.Teclear("1+");
    const QString ruta = Ruta(b, nombre);
    // The binary file's length is given as 7 because the literal holds NUL bytes. "falta.ppp" is
    // never created.
    if (nombre == "binario.ppp")
        Escribir(ruta, QByteArray("1\r\n\0\0\x01\x02", 7));
    else if (nombre == "carpeta")
        QVERIFY(QDir().mkpath(ruta));
    else if (nombre == "vacio.ppp")
        Escribir(ruta, QByteArray());
    const QStringList antes = b.Tira();
    b.AbrirTira(ruta);
    // Each refused file leaves the tape and the mode as they were and gives one message that names
    // the reason and says nothing changed.
    QCOMPARE(b.Tira(), antes);
    QCOMPARE(b.w->ModoActual(), Modo::Calculadora);
    QCOMPARE(b.ui.mensajes.size(), 1);
    QVERIFY2(b.ui.mensajes.first().texto.contains(motivo), qPrintable(b.ui.mensajes.first().texto));
    QVERIFY(b.ui.mensajes.first().texto.contains(QStringLiteral("no se han cambiado")));
}

void TestTiraArchivos::guardadoFallido()
{
    Banco b;
    b.Teclear("1+");
    // A name of 246 'a' characters plus ".ppp" (250 characters). Saving under it fails, the
    // existing file keeps its old bytes, and one message reports the failure.
    const QString ruta = Ruta(b, QString(246, u'a') + ".ppp");
    Escribir(ruta, "0\r\nanterior\r\n");
    b.GuardarTira(ruta);
    QCOMPARE(Leer(ruta), QByteArray("0\r\nanterior\r\n"));
    QCOMPARE(b.ui.mensajes.size(), 1);
    QVERIFY(b.ui.mensajes.first().texto.startsWith(QStringLiteral("No se ha podido guardar")));
    b.ui.mensajes.clear();
    b.GuardarTira(QString()); // cancelled: nothing written, nothing said
    QVERIFY(b.ui.mensajes.isEmpty());
}

// A name typed without the extension gets it, and an existing file of that
// name is replaced only when the user says so.
void TestTiraArchivos::extensionYReemplazo()
{
    Banco b;
    b.Teclear("1+");
    const QString base = Ruta(b, "cuenta");
    // "cuenta" is saved as "cuenta.ppp" with no question asked. Answering no to the replace
    // question keeps the other program's bytes, and answering yes overwrites them.
    b.GuardarTira(base);
    QVERIFY(QFile::exists(base + ".ppp"));
    QVERIFY(b.ui.mensajes.isEmpty());
    Escribir(base + ".ppp", "1\r\notra\r\n");
    b.ui.respuestas.enqueue(false);
    b.GuardarTira(base);
    QCOMPARE(Leer(base + ".ppp"), QByteArray("1\r\notra\r\n"));
    b.ui.respuestas.enqueue(true);
    b.GuardarTira(base);
    QVERIFY(Leer(base + ".ppp").startsWith("0\r\n"));
}

// A line the code page cannot hold (only reachable by lines added from
// outside the annotation field) is saved with "?" and the user is told.
void TestTiraArchivos::caracterSinCabida()
{
    Banco b;
    // Anadir adds the line directly, without the annotation field. "Δ" is not in code page 1252,
    // so the file holds "?", and the single message names the character.
    b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, {QStringLiteral("Δ total")});
    const QString ruta = Ruta(b, "griego.ppp");
    b.GuardarTira(ruta);
    QCOMPARE(Leer(ruta), QByteArray("0\r\n? total\r\n"));
    QCOMPARE(b.ui.mensajes.size(), 1);
    QVERIFY(b.ui.mensajes.first().texto.contains(QStringLiteral("Δ")));
}

QTEST_MAIN(TestTiraArchivos)
#include "test_tira_archivos.moc"
