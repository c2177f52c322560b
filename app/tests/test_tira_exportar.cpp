// The tape of the current mode exported as CSV through the window's button
// and the scripted save dialog, on real files: what is written for each
// tape, what a spreadsheet's reader gets back, and the ways it is not written.

#include "Banco.h"
#include "ArchivosPrueba.h"
#include "TiraLista.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QString Ruta(Banco &b, const QString &nombre) { return b.carpeta.filePath(nombre); }

void Exportar(Banco &b, const QString &ruta)
{
    if (!ruta.isNull())
        b.ui.archivos.enqueue(ruta);
    QTest::mouseClick(b.w->BotExportar, Qt::LeftButton);
}

QByteArray Filas(const QStringList &filas) { return Bom + filas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"; }

} // namespace

class TestTiraExportar : public QObject {
    Q_OBJECT
private slots:
    void tiraDelModo_data();
    void tiraDelModo();
    void leidaPorUnaHojaDeCalculo();
    void tiraVacia_data();
    void tiraVacia();
    void cancelada();
    void extensionYReemplazo();
    void escrituraFallida_data();
    void escrituraFallida();
};

// Each mode exports its own tape, numbers plain, marks apart, notes as text.
void TestTiraExportar::tiraDelModo_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QStringList>("filas");
    const QString tildes = QStringLiteral(";;~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~");
    QTest::newRow("calculator") << 0 << "1234,5+12-T"
                                << QStringList{"1234,50;+;1.234,50 +", "12,00;-;12,00 -", ";;_____________________",
                                               "1222,50;T;1.222,50 T", ";;CNT: 2", tildes, ";;\"'=1+1; \"\"nota\"\"\"", ";;5 +"};
    QTest::newRow("dates") << 1 << "1000+5+T"
                           << QStringList{"1000;+;1.000 +", "5;+;5 +", ";;________________", "1005;T;1.005 T", ";;",
                                          ";;CNT: 2", tildes, ";;\"'=1+1; \"\"nota\"\"\"", ";;5 +"};
    QTest::newRow("time") << 2 << "0130+0045+T"
                          << QStringList{";+;01:30:00 +", ";+;00:45:00 +", ";;________________", ";T;2h 15m 00s  T",
                                         ";;CNT: 2", ";;~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~", ";;\"'=1+1; \"\"nota\"\"\"", ";;5 +"};
}

void TestTiraExportar::tiraDelModo()
{
    QFETCH(int, modo);
    QFETCH(QString, teclas);
    QFETCH(QStringList, filas);
    Banco b([](Configuracion &c) { c.MascaraFecha = false; });
    b.w->TTipo->setValue(modo == 0 ? 1 : 0);
    b.Teclear("7+"); // on another tape, which only its own mode exports
    b.w->TTipo->setValue(modo);
    b.Teclear(teclas);
    QListWidget *tira = b.w->TiraDeModo(modo);
    Tira::AnadirAnotacion(tira, QStringLiteral("=1+1; \"nota\""));
    Tira::AnadirAnotacion(tira, QStringLiteral("       5 +")); // a note, though laid out as a summand
    const QStringList antes = Banco::Lineas(tira);
    const QString ruta = Ruta(b, "tira.csv");
    Exportar(b, ruta);
    QCOMPARE(QString::fromUtf8(Leer(ruta)), QString::fromUtf8(Filas(filas)));
    QVERIFY(b.ui.mensajes.isEmpty());
    QCOMPARE(b.ui.propuestos, QStringList{b.w->PanelConfiguracion->LDirCalendar->text()});
    QCOMPARE(Banco::Lineas(tira), antes);
    QCOMPARE(b.w->ModoActual(), modo);
}

// Python's csv module stands for the spreadsheet: it reads the file back
// with the separator and encoding the file declares, and the numbers it
// finds are the amounts the tape shows.
void TestTiraExportar::leidaPorUnaHojaDeCalculo()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    Banco b;
    b.Teclear("1234,567+"); // more decimals than chosen: all of them printed
    b.Teclear("1000000+");
    b.Teclear("12&+");     // a negative amount added
    b.Teclear("0,5-");
    Tira::AnadirAnotacion(b.w->Papel, QStringLiteral("Año; \"caja\" =€"));
    Tira::AnadirAnotacion(b.w->Papel, QStringLiteral("@SUMA(A1)"));
    b.Teclear("T");
    const QString ruta = Ruta(b, "hoja.csv");
    Exportar(b, ruta);
    QVERIFY(b.ui.mensajes.isEmpty());

    QProcess p;
    p.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import csv, json, sys
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    print(json.dumps(list(csv.reader(f, delimiter=';', strict=True))))
)"),
                     ruta});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray filas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    QCOMPARE(filas.size(), b.w->Papel->count());

    QList<double> numeros;
    QStringList marcas, textos;
    for (const QJsonValue &v : filas) {
        const QJsonArray fila = v.toArray();
        QCOMPARE(fila.size(), 3);
        const QString numero = fila.at(0).toString();
        if (!numero.isEmpty()) {
            bool ok = false;
            numeros << QString(numero).replace(u',', u'.').toDouble(&ok);
            QVERIFY2(ok, qPrintable(numero));
        }
        marcas << fila.at(1).toString();
        textos << fila.at(2).toString();
    }
    QCOMPARE(numeros, (QList<double>{1234.567, 1000000, -12, 0.5, 1001222.07}));
    QCOMPARE(marcas.mid(0, 4), (QStringList{"+", "+", "+", "-"}));
    QCOMPARE(textos.at(0), QStringLiteral("1.234,567 +"));
    QVERIFY(textos.contains(QStringLiteral("Año; \"caja\" =€")));
    QVERIFY(textos.contains(QStringLiteral("'@SUMA(A1)")));
    QCOMPARE(textos.at(2), QStringLiteral("'-12,00 +"));
}

// Nothing to export: the user is told, and no file is asked for.
void TestTiraExportar::tiraVacia_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("calculator") << 0;
    QTest::newRow("dates") << 1;
    QTest::newRow("time") << 2;
}

void TestTiraExportar::tiraVacia()
{
    QFETCH(int, modo);
    Banco b;
    if (modo != 0)
        b.Teclear("5+"); // another tape has lines: only the shown one counts
    b.w->TTipo->setValue(modo);
    b.w->TiraDeModo(modo)->clear();
    Exportar(b, Ruta(b, "vacia.csv"));
    QCOMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Informacion);
    QCOMPARE(b.ui.mensajes.first().texto, QStringLiteral("No hay nada que exportar"));
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    QVERIFY(b.ui.propuestos.isEmpty());
    QVERIFY(!QFile::exists(Ruta(b, "vacia.csv")));
}

void TestTiraExportar::cancelada()
{
    Banco b;
    b.Teclear("1+");
    const QStringList antes = QDir(b.carpeta.path()).entryList(QDir::Files);
    Exportar(b, QString());
    QCOMPARE(b.ui.propuestos.size(), 1);
    QVERIFY(b.ui.mensajes.isEmpty());
    QCOMPARE(QDir(b.carpeta.path()).entryList(QDir::Files), antes);
}

// A name typed without the extension gets it, and an existing file of that
// name is replaced only when the user says so.
void TestTiraExportar::extensionYReemplazo()
{
    Banco b;
    b.Teclear("1+");
    const QString base = Ruta(b, "cuenta");
    Exportar(b, base);
    QVERIFY(Leer(base + ".csv").startsWith(Bom + "1,00;+;"));
    QVERIFY(!QFile::exists(base));
    QVERIFY(b.ui.mensajes.isEmpty());
    Escribir(base + ".csv", "anterior");
    b.ui.respuestas.enqueue(false);
    Exportar(b, base);
    QVERIFY(b.ui.respuestas.isEmpty());
    QCOMPARE(Leer(base + ".csv"), QByteArray("anterior"));
    b.ui.respuestas.enqueue(true);
    Exportar(b, base);
    QVERIFY(Leer(base + ".csv").startsWith(Bom + "1,00;+;"));
    // The two questions, and nothing else.
    QCOMPARE(b.ui.mensajes.size(), 2);
    for (const auto &m : std::as_const(b.ui.mensajes)) {
        QCOMPARE(m.tipo, Interfaz::Tipo::Confirmacion);
        QVERIFY(m.texto.contains(QDir::toNativeSeparators(base + ".csv")));
    }
}

// A file that cannot be written: the usual message, any earlier file intact.
void TestTiraExportar::escrituraFallida_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("anterior");
    // The temporary file beside a name this long passes the file system's limit.
    QTest::newRow("name too long") << QString(246, u'a') + ".csv" << true;
    QTest::newRow("missing folder") << "no/existe/tira.csv" << false;
}

void TestTiraExportar::escrituraFallida()
{
    QFETCH(QString, nombre);
    QFETCH(bool, anterior);
    Banco b;
    b.Teclear("1+");
    const QString ruta = Ruta(b, nombre);
    if (anterior)
        Escribir(ruta, "anterior");
    Exportar(b, ruta);
    QCOMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Aviso);
    QVERIFY(b.ui.mensajes.first().texto.startsWith(QStringLiteral("No se ha podido guardar")));
    QVERIFY(b.ui.mensajes.first().texto.contains(QDir::toNativeSeparators(ruta)));
    if (anterior)
        QCOMPARE(Leer(ruta), QByteArray("anterior"));
    else
        QVERIFY(!QFile::exists(ruta));
}

QTEST_MAIN(TestTiraExportar)
#include "test_tira_exportar.moc"
