// The tape of the current mode exported as CSV through the window's button
// and the scripted save dialog, on real files: what is written for each
// tape, what a spreadsheet's reader gets back, and the ways it is not written.

#include "Banco.h"
#include "ArchivosPrueba.h"
#include "AlmacenTiras.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QString Ruta(Banco &b, const QString &nombre) { return b.carpeta.filePath(nombre); }

void Exportar(Banco &b, const QString &ruta)
{
    if (!ruta.isNull())
        b.ui.archivos.enqueue(ruta);
    QTest::mouseClick(b.Control<QToolButton>("BotExportar"), Qt::LeftButton);
}

QByteArray Filas(const QStringList &filas) { return Bom + filas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"; }

// The first cell of each row of a spreadsheet in OpenDocument flat XML, as
// "kind value": "float 1234.5", "date 2024-03-15", "time 94500" (seconds,
// to the millisecond), "string 1:30:00" for text and "" for an empty cell.
QStringList PrimeraColumna(const QByteArray &fods)
{
    static const QRegularExpression duracion(QStringLiteral(R"(^(-?)PT(\d+)H(\d+)M([\d.]+)S$)"));
    QStringList r;
    QXmlStreamReader x(fods);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.qualifiedName() != QLatin1String("table:table-row"))
            continue;
        const int repetidas = qMax(1, x.attributes().value(QLatin1String("table:number-rows-repeated")).toInt());
        QString celda;
        if (x.readNextStartElement() && x.qualifiedName() == QLatin1String("table:table-cell")) {
            const auto a = x.attributes();
            const QString tipo = a.value(QLatin1String("office:value-type")).toString();
            QString valor;
            if (tipo == QLatin1String("float")) {
                valor = a.value(QLatin1String("office:value")).toString();
            } else if (tipo == QLatin1String("date")) {
                valor = a.value(QLatin1String("office:date-value")).toString();
            } else if (tipo == QLatin1String("time")) {
                const auto m = duracion.match(a.value(QLatin1String("office:time-value")));
                const double segundos =
                    m.captured(2).toDouble() * 3600 + m.captured(3).toDouble() * 60 + m.captured(4).toDouble();
                valor = m.hasMatch() ? m.captured(1) + QString::number(qRound64(segundos * 1000) / 1000.0)
                                     : QStringLiteral("?");
            } else if (tipo == QLatin1String("string")) {
                valor = x.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            if (!tipo.isEmpty())
                celda = tipo + u' ' + valor;
        }
        for (int i = 0; i < repetidas; ++i)
            r << celda;
    }
    return r;
}

} // namespace

class TestTiraExportar : public QObject {
    Q_OBJECT
private slots:
    void tiraDelModo_data();
    void tiraDelModo();
    void leidaPorUnaHojaDeCalculo();
    void leidaPorLibreOffice();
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
                          << QStringList{"1:30:00;+;01:30:00 +", "0:45:00;+;00:45:00 +", ";;________________",
                                         "2:15:00;T;2h 15m 00s  T",
                                         ";;CNT: 2", ";;~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~", ";;\"'=1+1; \"\"nota\"\"\"", ";;5 +"};
}

void TestTiraExportar::tiraDelModo()
{
    QFETCH(int, modo);
    QFETCH(QString, teclas);
    QFETCH(QStringList, filas);
    Banco b([](Configuracion &c) { c.MascaraFecha = false; });
    b.PonerModo(modo == 0 ? Modo::Fechas : Modo::Calculadora);
    b.Teclear("7+"); // on another tape, which only its own mode exports
    b.PonerModo(static_cast<Modo>(modo));
    b.Teclear(teclas);
    QListView *tira = b.w->TiraDeModo(ModoDeNumero(modo));
    b.w->Tiras.Anotar(static_cast<Tira::TipoTira>(modo), QStringLiteral("=1+1; \"nota\""));
    b.w->Tiras.Anotar(static_cast<Tira::TipoTira>(modo), QStringLiteral("       5 +")); // a note, though laid out as a summand
    const QStringList antes = Banco::Lineas(tira);
    const QString ruta = Ruta(b, "tira.csv");
    Exportar(b, ruta);
    QCOMPARE(QString::fromUtf8(Leer(ruta)), QString::fromUtf8(Filas(filas)));
    QVERIFY(b.ui.mensajes.isEmpty());
    QCOMPARE(b.ui.propuestos, QStringList{b.Control<QLabel>("LDirCalendar")->text()});
    QCOMPARE(Banco::Lineas(tira), antes);
    QCOMPARE(Numero(b.w->ModoActual()), modo);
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
    b.w->Tiras.Anotar(Tira::TipoTira::Calculadora, QStringLiteral("Año; \"caja\" =€"));
    b.w->Tiras.Anotar(Tira::TipoTira::Calculadora, QStringLiteral("@SUMA(A1)"));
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
    QCOMPARE(filas.size(), b.Control<QListView>("Papel")->model()->rowCount());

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

// LibreOffice, importing the files of the three tapes in Spanish with dates
// and times recognised, reads amounts, days, dates, times of day and
// durations beyond 24 hours as numbers it can add and subtract, not as text.
void TestTiraExportar::leidaPorLibreOffice()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    Banco b([](Configuracion &c) { c.MascaraFecha = false; });
    b.Teclear("1234,5+12-T");
    Exportar(b, Ruta(b, "calculadora.csv"));
    b.PonerModo(Modo::Fechas);
    b.Control<QCheckBox>("AmbosInc")->setChecked(false);
    b.Control<QCheckBox>("DMA")->setChecked(false);
    b.Teclear("15/03/2024*01/02/2024*30+");
    Exportar(b, Ruta(b, "fechas.csv"));
    b.PonerModo(Modo::Tiempo);
    b.Teclear("0130+2245+0200+S0815*1745*T");
    // A stopwatch reading, whose last field is milliseconds.
    b.w->Tiras.Reponer(Tira::TipoTira::Tiempo,
                       Banco::Lineas(b.Control<QListView>("Papel2")) + QStringList{"Lap        00:01:02:50 L"}, {});
    Exportar(b, Ruta(b, "horas.csv"));
    QVERIFY(b.ui.mensajes.isEmpty());

    // Its own profile, so that it runs beside any other LibreOffice.
    QTemporaryDir perfil;
    QVERIFY(perfil.isValid());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Separator ";", quote '"', UTF-8, from line 1, Spanish, quoted fields
    // not forced to text, dates and times recognised.
    p.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(perfil.path()).toString(), "--headless",
                      "--norestore", "--convert-to", "fods", "--infilter=CSV:59,34,76,1,,3082,false,true", "--outdir",
                      b.carpeta.filePath("hojas"), Ruta(b, "calculadora.csv"), Ruta(b, "fechas.csv"),
                      Ruta(b, "horas.csv")});
    QVERIFY(p.waitForFinished(180000));
    QVERIFY2(p.exitCode() == 0, p.readAll().constData());

    auto columna = [&](const char *nombre, int filas) {
        const QStringList c = PrimeraColumna(Leer(b.carpeta.filePath(QStringLiteral("hojas/%1.fods").arg(nombre))));
        return c.mid(0, filas) + QStringList(qMax(0, filas - int(c.size())), QStringLiteral("falta"));
    };
    QCOMPARE(columna("calculadora", b.Control<QListView>("Papel")->model()->rowCount()),
             (QStringList{"float 1234.5", "float 12", "", "float 1222.5", "", ""}));
    QCOMPARE(columna("fechas", b.Control<QListView>("Papel1")->model()->rowCount()),
             (QStringList{"", "date 2024-03-15", "date 2024-02-01", "", "float 43", "", "float 30"}));
    // In seconds: three times added, their subtotal past 24 hours, a start,
    // an end and their difference, the total, and the lap.
    const QString h = QStringLiteral("time %1");
    QCOMPARE(columna("horas", b.Control<QListView>("Papel2")->model()->rowCount()),
             (QStringList{h.arg(5400), h.arg(81900), h.arg(7200), "", "", h.arg(94500), "", "", h.arg(29700),
                          h.arg(63900), "", h.arg(34200), "", "", h.arg(94500), "", "", h.arg(62.05)}));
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
    b.PonerModo(static_cast<Modo>(modo));
    b.w->Tiras.Vaciar(static_cast<Tira::TipoTira>(modo));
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
