// The schedule window: the grid through its model, the 600-row cap, the
// report previewed and saved as PDF, read back and compared with the grid.

#include "CuadroAmortiza.h"
#include "Funcion.h"
#include "InterfazFalsa.h"
#include "LeerPdf.h"
#include "Ventanas.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// Fixed clock handed to the form, so the proposed PDF name and the stamp on every page are known
// in advance.
const QDateTime kMomento(QDate(2026, 12, 9), QTime(23, 41, 22));
// Column titles of the printed report, expected on every page.
const QStringList kTitulos{"Plazo",     "Intereses",       "Capital",       "Pagado",
                           "Pendiente", "Intereses acum.", "prom.intereses"};

// A schedule as the calculator hands it over, shown.
struct Banco {
    // Fake interface: it records messages and proposed file names and hands out queued paths and
    // answers in place of dialogs.
    InterfazFalsa ui;
    std::unique_ptr<TFormCuadroAmortiza> f;

    // The defaults are a 12-instalment loan: 10000 at 0.4166667 % a period, which is 5 % a year
    // over 12, repaid by 856.0748 an instalment.
    explicit Banco(int plazos, bool fechas = true, double capital = 10000, double cuota = 856.0748,
                   double tipo = 0.4166667)
    {
        f = std::make_unique<TFormCuadroAmortiza>(ui, nullptr, [] { return kMomento; });
        // The annual rate is tipo × 12, as the calculator divides it by 12 instalments a year.
        f->Datos = {capital, cuota, tipo, tipo * 12, plazos, QDate(2024, 3, 15), fechas};
        // Ten texts in the order the calculator fills TextosCuadro; they stay those of the
        // 12-instalment loan whatever plazos is.
        f->FijarTextos({"10.000,00", "5", QString::number(plazos), "272,90", "10.272,90", "856,0748", "1", "12",
                        "22,74", "856,07"});
        f->show();
    }

    QTableView *Grid() const { return Control<QTableView>(*f, "XCuadro"); }
    const QAbstractItemModel *Modelo() const { return Grid()->model(); }
    // The seven display texts of row r, as the grid's model gives them.
    QStringList Fila(int r) const
    {
        QStringList t;
        for (int c = 0; c < 7; ++c)
            t << Modelo()->index(r, c).data().toString();
        return t;
    }
};

// Rows of the report as read back from the PDF: the instalment text and
// the six amounts, in the order they were printed.
QList<QStringList> FilasImpresas(const QStringList &paginas)
{
    // A row line is the instalment number, optionally with " - " and a month/year, then six
    // amounts with optional minus, thousands points and two decimals after a comma; headings and
    // footers do not match.
    static const QRegularExpression fila(QStringLiteral(
        "^\\s*(\\d+(?:\\s+-\\s+\\d\\d/\\d{4})?)((?:\\s+-?[\\d.]+,\\d\\d){6})\\s*$"));
    QList<QStringList> filas;
    for (const QString &p : paginas)
        for (const QString &l : p.split(u'\n')) {
            const QRegularExpressionMatch m = fila.match(l);
            if (m.hasMatch())
                filas << (QStringList{m.captured(1).simplified()}
                          + m.captured(2).split(u' ', Qt::SkipEmptyParts));
        }
    return filas;
}

} // namespace

// Each slot builds its own shown schedule through Banco; the file slots write only into a
// temporary directory.
class TestCuadro : public QObject {
    Q_OBJECT

private slots:
    void rejilla_data();
    void rejilla();
    void numeroDeFilas_data();
    void numeroDeFilas();
    void tablaComoLaRejilla();
    void pdfDe600Plazos();
    void vistaPrevia();
    void pdfCancelado();
    void pdfFallido();
    void pdfSinExtension_data();
    void pdfSinExtension();
};

void TestCuadro::rejilla_data()
{
    QTest::addColumn<bool>("fechas");
    QTest::addColumn<QString>("cabecera");
    QTest::addColumn<int>("anchoMinimo");
    QTest::addColumn<int>("ventanaMinima");
    QTest::addColumn<QStringList>("primera");
    QTest::addColumn<QStringList>("ultima");

    // First row: 10000 × 0.4166667 % is 41,67 interest, 856,07 − 41,67 leaves 814,41 of capital
    // and 9.185,59 pending; the month goes forward one per row.
    QTest::newRow("con fechas") << true << "Nº plazo/Mes" << 80 << 570
                                << QStringList{"1  -  03/2024", "41,67", "814,41", "856,07", "9.185,59", "41,67", "41,67"}
                                << QStringList{"12  -  02/2025", "3,55", "852,52", "10.272,90", "0,00", "272,90",
                                               "22,74"};
    // Last row: paid 12 × 856,0748 = 10.272,90, interest 272,90 in all and its average over 12
    // instalments 22,74; without dates the first column and window may be narrower.
    QTest::newRow("sin fechas") << false << "NºPlazo." << 40 << 530
                                << QStringList{"1", "41,67", "814,41", "856,07", "9.185,59", "41,67", "41,67"}
                                << QStringList{"12", "3,55", "852,52", "10.272,90", "0,00", "272,90", "22,74"};
}

void TestCuadro::rejilla()
{
    QFETCH(bool, fechas);
    QFETCH(QString, cabecera);
    QFETCH(int, anchoMinimo);
    QFETCH(int, ventanaMinima);
    QFETCH(QStringList, primera);
    QFETCH(QStringList, ultima);

    Banco b(12, fechas);
    QCOMPARE(b.f->windowTitle(), QStringLiteral("Cuadro amortización:"));
    QCOMPARE(b.Modelo()->rowCount(), 12);
    QCOMPARE(b.Modelo()->columnCount(), 7);
    const QStringList cabeceras{cabecera, "Interés", "Capital", "Pagado", "Pendiente", "Suma int.", "Prom.int"};
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(b.Modelo()->headerData(c, Qt::Horizontal).toString(), cabeceras[c]);
        QCOMPARE(b.Modelo()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        const int alineacion = b.Modelo()->index(0, c).data(Qt::TextAlignmentRole).toInt();
        // Alignment is masked to its horizontal part: the instalment column centred, amounts to
        // the right.
        QCOMPARE(alineacion & Qt::AlignHorizontal_Mask, c == 0 ? int(Qt::AlignHCenter) : int(Qt::AlignRight));
        // Widths are minimums, as the layout may make columns wider.
        QVERIFY(b.Grid()->columnWidth(c) >= (c == 0 ? anchoMinimo : 75));
    }
    QCOMPARE(b.Grid()->verticalHeader()->defaultSectionSize(), 24);
    QVERIFY(b.f->width() >= ventanaMinima);
    QCOMPARE(b.Fila(0), primera);
    QCOMPARE(b.Fila(11), ultima);
    QCOMPARE(TextoDe(*b.f, "LCuota2dec"), QStringLiteral("856,07"));
    // LCuotaMes exists but stays hidden inside the window.
    QVERIFY(!Control<QWidget>(*b.f, "LCuotaMes")->isVisibleTo(b.f.get()));
    QCOMPARE(Control<QToolButton>(*b.f, "BotImprimir")->toolTip(), QStringLiteral("Informe completo por pantalla"));
    QCOMPARE(Control<QPushButton>(*b.f, "SpeedButton1")->text(), QStringLiteral("&PDF"));
    QCOMPARE(Control<QPushButton>(*b.f, "SpeedButton1")->toolTip(), QStringLiteral("Genera informe completo en PDF"));
    // A 12-row schedule raises no message.
    QVERIFY(b.ui.mensajes.isEmpty());
}

void TestCuadro::numeroDeFilas_data()
{
    QTest::addColumn<int>("plazos");
    QTest::addColumn<int>("filas");
    QTest::addColumn<QStringList>("mensajes");
    // Zero instalments still give one row; the cap message comes only past 600, and INT_MAX is
    // what the calculator passes for a count past the int range.
    QTest::newRow("ninguno") << 0 << 1 << QStringList{};
    QTest::newRow("600") << 600 << 600 << QStringList{};
    QTest::newRow("601") << 601 << 600 << QStringList{"Máximo 600 plazos"};
    QTest::newRow("sin medida") << INT_MAX << 600 << QStringList{"Máximo 600 plazos"};
}

void TestCuadro::numeroDeFilas()
{
    QFETCH(int, plazos);
    QFETCH(int, filas);
    QFETCH(QStringList, mensajes);
    Banco b(plazos);
    QCOMPARE(b.Modelo()->rowCount(), filas);
    // The table behind the report has exactly the grid's rows.
    QCOMPARE(int(b.f->Amortizacion().size()), filas);
    QCOMPARE(b.ui.Textos(), mensajes);
    b.f->hide();
    b.f->show();
    QCOMPARE(b.ui.Textos(), mensajes); // said once, not at every showing
}

// The table holds the grid's amounts as displayed, rounded to cents.
void TestCuadro::tablaComoLaRejilla()
{
    Banco b(12);
    const std::vector<Prestamo::FilaTabla> &tabla = b.f->Amortizacion();
    for (int r = 0; r < 12; ++r) {
        const QStringList fila = b.Fila(r);
        QCOMPARE(tabla[size_t(r)].plazo, fila[0]);
        // Amounts equal the displayed texts parsed back, so the table holds cent-rounded values:
        // 41.67, not 41.666667.
        for (int c = 1; c < 7; ++c)
            QCOMPARE(tabla[size_t(r)].importes[c - 1], Funcion::TextoANumero(fila[c]));
    }
    QCOMPARE(tabla[0].importes[0], 41.67);
}

void TestCuadro::pdfDe600Plazos()
{
    // 50 years of monthly instalments of a larger loan: amounts with
    // thousands points in every column.
    Banco b(600, true, 250000, 1312.2786, 0.3333333);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("cuadro.pdf"));
    // The queued path is the save dialog's answer.
    b.ui.archivos.enqueue(ruta);
    QTest::mouseClick(Control<QPushButton>(*b.f, "SpeedButton1"), Qt::LeftButton);

    // The proposed name is built from the fixed clock, so it can be compared exactly.
    QCOMPARE(b.ui.propuestos, QStringList{"Amortizacion prestamo_091226_4122.pdf"});
    QCOMPARE(b.ui.Textos(), QStringList{"Generado el fichero: " + ruta});
    const QStringList paginas = PaginasPdf(ruta);
    // 600 rows fill 12 pages.
    QCOMPARE(paginas.size(), 12);
    for (int i = 0; i < paginas.size(); ++i) {
        const QString &p = paginas[i];
        QCOMPARE(p.count(QStringLiteral("CUADRO AMORTIZACIÓN")), i == 0 ? 1 : 0);
        // The newline after the page number keeps "Pág.: 1" from matching on pages 10 to 12; the
        // page's first 300 characters go into the failure text.
        QVERIFY2(p.contains(QRegularExpression(QStringLiteral("Pág\\.: %1\\s*\\n").arg(i + 1))), qPrintable(p.left(300)));
        for (const QString &t : kTitulos)
            QVERIFY2(p.contains(t), qPrintable(t));
        QVERIFY(p.contains(QStringLiteral("Tallyra v.1.20")));
        QVERIFY(p.contains(QStringLiteral("09/12/2026 23:41:22")));
    }
    const QString titulo = paginas[0];
    for (const char *t : {"Capital:", "Interés anual:", "Nº años:", "Plazos año:", "Nº plazos:", "Cuota:",
                             "Total intereses:", "Prom Interés plazo:"})
        QVERIFY2(titulo.contains(t), qPrintable(t));
    // The rate text "5" is printed with a percent sign.
    QVERIFY(titulo.contains(QStringLiteral("5%")));

    // Every row once, in order, with the grid's figures.
    const QList<QStringList> impresas = FilasImpresas(paginas);
    QCOMPARE(impresas.size(), 600);
    for (int r = 0; r < 600; ++r) {
        const QStringList rejilla = b.Fila(r);
        // The grid's first column text is simplified as the printed one was.
        QCOMPARE(impresas[r][0], rejilla[0].simplified());
        for (int c = 1; c < 7; ++c)
            QCOMPARE(Funcion::TextoANumero(impresas[r][c]), Funcion::TextoANumero(rejilla[c]));
    }
}

void TestCuadro::vistaPrevia()
{
    Banco b(100);
    QTemporaryDir dir;
    // The fake writes the preview to this PDF so it can be read back.
    b.ui.rutaImpresion = dir.filePath(QStringLiteral("vista.pdf"));
    QTest::mouseClick(Control<QToolButton>(*b.f, "BotImprimir"), Qt::LeftButton);
    // vistasPrevias records each preview call; exactly one, with true.
    QCOMPARE(b.ui.vistasPrevias, QList<bool>{true});
    const QStringList paginas = PaginasPdf(b.ui.rutaImpresion);
    QCOMPARE(paginas.size(), 3);
    QVERIFY(paginas[2].contains(QStringLiteral("Pág.: 3")));
    // All 100 rows reach the three pages.
    QCOMPARE(FilasImpresas(paginas).size(), 100);
    QVERIFY(b.ui.mensajes.isEmpty());
}

void TestCuadro::pdfCancelado()
{
    Banco b(12);
    QTemporaryDir dir;
    // No path is queued, which the fake answers as a cancelled save dialog: the name is still
    // proposed once, but no message follows.
    QTest::mouseClick(Control<QPushButton>(*b.f, "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(b.ui.propuestos.size(), 1);
    QVERIFY(b.ui.mensajes.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCuadro::pdfFallido()
{
    Banco b(12);
    QTemporaryDir dir;
    // A folder that does not exist makes writing fail.
    const QString ruta = dir.filePath(QStringLiteral("no existe/cuadro.pdf"));
    b.ui.archivos.enqueue(ruta);
    QTest::mouseClick(Control<QPushButton>(*b.f, "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes[0].tipo, Interfaz::Tipo::Error);
    QVERIFY(b.ui.mensajes[0].texto.startsWith(QStringLiteral("No se ha podido generar el fichero: ") + ruta));
    // Failure leaves no file behind.
    QVERIFY(!QFile::exists(ruta));
}

// A name typed without extension is saved with ".pdf"; the dialog did not
// ask about that other name, so replacing it is asked here.
void TestCuadro::pdfSinExtension_data()
{
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<bool>("existia");
    QTest::addColumn<QList<bool>>("respuestas");
    QTest::addColumn<QString>("guardado"); // empty: nothing written

    QTest::newRow("sin extensión") << "cuadro" << false << QList<bool>{} << "cuadro.pdf";
    QTest::newRow("con extensión") << "cuadro.pdf" << false << QList<bool>{} << "cuadro.pdf";
    // An upper-case extension counts as one and is kept as typed.
    QTest::newRow("extensión en mayúsculas") << "cuadro.PDF" << false << QList<bool>{} << "cuadro.PDF";
    QTest::newRow("sin extensión, existía y se reemplaza") << "cuadro" << true << QList<bool>{true} << "cuadro.pdf";
    // Declining leaves the old file and writes nothing.
    QTest::newRow("sin extensión, existía y se conserva") << "cuadro" << true << QList<bool>{false} << "";
}

void TestCuadro::pdfSinExtension()
{
    QFETCH(QString, escrito);
    QFETCH(bool, existia);
    QFETCH(QList<bool>, respuestas);
    QFETCH(QString, guardado);
    Banco b(12);
    QTemporaryDir dir;
    // Content of the file that already existed, checked afterwards to see it was kept.
    const QByteArray anterior("el cuadro de ayer");
    // The name with ".pdf" that a typed "cuadro" turns into, the only name the replace question
    // can be about.
    const QString final = dir.filePath(QStringLiteral("cuadro.pdf"));
    if (existia) {
        QFile f(final);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    for (bool r : respuestas)
        b.ui.respuestas.enqueue(r);
    b.ui.archivos.enqueue(dir.filePath(escrito));
    QTest::mouseClick(Control<QPushButton>(*b.f, "SpeedButton1"), Qt::LeftButton);

    QStringList esperados;
    // The replace question comes only when the file existed, before any "generated" message.
    if (existia)
        esperados << QStringLiteral("El archivo \"%1\" ya existe. ¿Quiere reemplazarlo?").arg(final);
    if (!guardado.isEmpty())
        esperados << QStringLiteral("Generado el fichero: ") + dir.filePath(guardado);
    QCOMPARE(b.ui.Textos(), esperados);
    QCOMPARE(b.ui.preguntasSinRespuesta, 0);
    if (guardado.isEmpty()) {
        QFile f(final);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), anterior);
        // Declining writes no file of its own beside the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cuadro.pdf")});
    } else {
        QVERIFY(PaginasPdf(dir.filePath(guardado)).value(0).contains(QStringLiteral("CUADRO AMORTIZACIÓN")));
        // The saved name is the only file, so no second copy was written under the typed name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{guardado});
    }
}

// QTEST_MAIN supplies the application object and main, which runs every private slot with its data
// rows.
QTEST_MAIN(TestCuadro)
#include "test_cuadro.moc"
