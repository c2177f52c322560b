// The report writer: where rows fall, what the PDF says on every page, and
// that a failed export leaves the earlier file alone.

#include "ImagenVentana.h"
#include "Informe.h"
#include "LeerPdf.h"
#include "Pintar.h"

#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Informe;

namespace {

// A tape-like printout: page header with date and "Pag.: ", strings in
// three columns of 63.2 mm, a footer with the version.
Definicion Tira(int lineas)
{
    // The first rows start at 10 + 7.1 = 17.1 mm, and rows end at the footer, 282 mm.
    Definicion d;
    d.cabeceraPagina.alto = 7.1;
    d.cabeceraPagina.campos << Campo{QRectF(137.4, 0, 30, 5), {}, Qt::AlignRight, Fuente(8), Dato::FechaHora}
                            << Campo{QRectF(162.5, 0, 27.5, 5), QStringLiteral("Pag.: "), Qt::AlignRight,
                                     Fuente(8), Dato::Pagina};
    d.detalle.alto = 6.6;
    d.detalle.campos << Valor(QRectF(2.1, 0, 55.3, 6.6), 0, Qt::AlignRight | Qt::AlignVCenter, Fuente(10));
    d.columnas = 3;
    d.anchoColumna = 63.2;
    d.pie.alto = 5.0;
    d.pie.campos << Texto(QRectF(68.3, 0, 60, 5), QStringLiteral("Tallyra v.1.20"), Qt::AlignLeft, Fuente(9));
    d.momento = QDateTime(QDate(2026, 12, 9), QTime(23, 41, 22));
    // Each row ends in " +", so "linea1 +" never matches inside "linea10 +" when the PDF text is
    // searched.
    for (int i = 1; i <= lineas; ++i)
        d.filas.push_back({QStringLiteral("linea%1 +").arg(i)});
    return d;
}

// A schedule-like printout: title once, headings on every page.
Definicion Listado(int filas)
{
    // Title and headings leave the first page's rows starting at 10 + 40 + 14 = 64 mm. Later pages
    // start at 10 + 14 = 24 mm.
    Definicion d;
    d.titulo.alto = 40;
    d.titulo.campos << Texto(QRectF(0, 0, 190, 8), QStringLiteral("TITULO UNICO"), Qt::AlignHCenter, Fuente(14, true));
    d.cabeceraColumnas.alto = 14;
    d.cabeceraColumnas.campos << Campo{QRectF(150, 0, 40, 5), QStringLiteral("Pág.: "), Qt::AlignRight, Fuente(8),
                                       Dato::Pagina}
                              << Texto(QRectF(0, 7, 40, 5), QStringLiteral("Encabezado"), Qt::AlignRight, Fuente(9));
    d.cabeceraColumnas.lineas << QLineF(0, 6, 190, 6) << QLineF(0, 13, 190, 13);
    d.detalle.alto = 5;
    d.detalle.campos << Valor(QRectF(0, 0, 40, 5), 0, Qt::AlignRight, Fuente(9))
                     << Valor(QRectF(40, 0, 40, 5), 1, Qt::AlignRight, Fuente(9));
    d.pie.alto = 6;
    d.pie.campos << Campo{QRectF(100, 0, 90, 5), {}, Qt::AlignRight, Fuente(8), Dato::FechaHora};
    d.momento = QDateTime(QDate(2026, 12, 9), QTime(23, 41, 22));
    for (int i = 1; i <= filas; ++i)
        d.filas.push_back({QStringLiteral("R%1").arg(i), QStringLiteral("%1,00").arg(i * 7)});
    return d;
}

// Counts only detail placements, one per row on that page.
QList<int> FilasPorPagina(const std::vector<Pagina> &paginas)
{
    QList<int> n;
    for (const Pagina &p : paginas)
        n << int(std::count_if(p.bandas.begin(), p.bandas.end(),
                               [](const Colocacion &c) { return c.tipo == Colocacion::Detalle; }));
    return n;
}

// Empty when the file cannot be opened.
QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestInforme : public QObject {
    Q_OBJECT

private slots:
    void paginas_data();
    void paginas();
    void columnasDeCadenas();
    void bandasDeCadaPagina();
    void pdfDeCadenas();
    void pdfConTituloYCabeceras();
    void pdfFallidoConservaElAnterior_data();
    void pdfFallidoConservaElAnterior();
    void imagenDeVentana();
    void vistaPreviaEnEspanol();
};

void TestInforme::paginas_data()
{
    QTest::addColumn<bool>("tira");
    QTest::addColumn<int>("filas");
    QTest::addColumn<QList<int>>("porPagina");

    // 277 mm of page less 7,1 of header and 5 of footer hold 40 rows of 6,6
    // mm per column: 120 a page.
    QTest::newRow("tira vacía") << true << 0 << QList<int>{0};
    QTest::newRow("tira de una línea") << true << 1 << QList<int>{1};
    // Three columns of 40 rows make exactly 120, so one more row opens a second page.
    QTest::newRow("tira de una página justa") << true << 120 << QList<int>{120};
    QTest::newRow("tira que pasa de página") << true << 121 << QList<int>{120, 1};
    // First page: 277 - 40 - 14 - 6 = 217 mm, 43 rows; then 257 mm, 51.
    QTest::newRow("listado vacío") << false << 0 << QList<int>{0};
    QTest::newRow("listado de una página") << false << 43 << QList<int>{43};
    QTest::newRow("listado de dos") << false << 44 << QList<int>{43, 1};
    // 600 = 43 + 10 x 51 + 47.
    QTest::newRow("listado de 600") << false << 600
                                    << QList<int>{43, 51, 51, 51, 51, 51, 51, 51, 51, 51, 51, 47};
}

void TestInforme::paginas()
{
    QFETCH(bool, tira);
    QFETCH(int, filas);
    QFETCH(QList<int>, porPagina);
    const Definicion d = tira ? Tira(filas) : Listado(filas);
    QCOMPARE(FilasPorPagina(Maquetar(d)), porPagina);
}

void TestInforme::columnasDeCadenas()
{
    // 121 rows: three full columns on page one and row 120 alone on page two.
    const std::vector<Pagina> paginas = Maquetar(Tira(121));
    const std::vector<Colocacion> &b = paginas[0].bandas;
    auto fila = [&](int n) {
        return *std::find_if(b.begin(), b.end(),
                             [n](const Colocacion &c) { return c.tipo == Colocacion::Detalle && c.fila == n; });
    };
    // Down the first column to the footer, then the top of the next.
    QCOMPARE(fila(0).x, 10.0);
    // The 10 mm top margin plus the 7.1 mm page header.
    QCOMPARE(fila(0).y, 17.1);
    QCOMPARE(fila(39).x, 10.0);
    // The 40th row must end at or above the footer's top, 297 - 10 - 5 = 282 mm.
    QVERIFY(fila(39).y + 6.6 <= 297 - 10 - 5 + 1e-9);
    QCOMPARE(fila(40).x, 10.0 + 63.2);
    QCOMPARE(fila(40).y, 17.1);
    QCOMPARE(fila(80).x, 10.0 + 2 * 63.2);
    // Index 1 because the page header is placed first.
    const Colocacion siguiente = paginas[1].bandas[1];
    QCOMPARE(siguiente.fila, 120);
    QCOMPARE(siguiente.x, 10.0);
    QCOMPARE(siguiente.y, 17.1);
}

void TestInforme::bandasDeCadaPagina()
{
    // 90 rows: 43 on the first page and 47 on the second.
    const std::vector<Pagina> paginas = Maquetar(Listado(90));
    QCOMPARE(paginas.size(), size_t(2));
    auto tipos = [](const Pagina &p) {
        QList<int> t;
        for (const Colocacion &c : p.bandas)
            if (c.tipo != Colocacion::Detalle)
                t << c.tipo;
        return t;
    };
    // The title once, at the start; headings and footer on both pages.
    QCOMPARE(tipos(paginas[0]), (QList<int>{Colocacion::Titulo, Colocacion::CabeceraColumnas, Colocacion::Pie}));
    QCOMPARE(tipos(paginas[1]), (QList<int>{Colocacion::CabeceraColumnas, Colocacion::Pie}));
    // The headings follow the 10 mm margin and the 40 mm title.
    QCOMPARE(paginas[0].bandas[1].y, 50.0);
    QCOMPARE(paginas[1].bandas[0].y, 10.0);
    // The footer sits at 297 - 10 - 6 = 281 mm.
    QCOMPARE(paginas[0].bandas.back().y, 297.0 - 10 - 6);
}

void TestInforme::pdfDeCadenas()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tira.pdf"));
    // 250 rows fill two pages of 120 and leave 10 for a third.
    QVERIFY(EscribirPdf(Tira(250), ruta));
    const QStringList paginas = PaginasPdf(ruta);
    QCOMPARE(paginas.size(), 3);
    int siguiente = 1;
    for (int i = 0; i < paginas.size(); ++i) {
        const QString &p = paginas[i];
        QVERIFY2(p.contains(QStringLiteral("Pag.: %1").arg(i + 1)), qPrintable(p));
        QVERIFY(p.contains(QStringLiteral("09/12/2026 23:41:22")));
        QVERIFY(p.contains(QStringLiteral("Tallyra v.1.20")));
        // Three columns side by side: the first line of the page shows the
        // first row of each column.
        const int primera = siguiente;
        // Advances while this page contains the next label, so siguiente ends at the first row
        // found on a later page.
        for (; siguiente <= 250 && p.contains(QStringLiteral("linea%1 +").arg(siguiente)); ++siguiente) {
        }
        QVERIFY(siguiente > primera);
        // Only full pages are checked for 120 rows and three columns; the last page holds just 10.
        if (siguiente <= 250 || i + 1 < paginas.size()) {
            QCOMPARE(siguiente - primera, 120);
            QString linea;
            for (const QString &l : p.split(QLatin1Char('\n')))
                if (l.contains(QStringLiteral("linea%1 +").arg(primera)))
                    linea = l;
            // Rows primera, primera + 40 and primera + 80 head the three columns, so pdftotext's
            // layout puts them on one line.
            QVERIFY2(linea.contains(QRegularExpression(QStringLiteral("linea%1 \\+\\s+linea%2 \\+\\s+linea%3 \\+")
                                                           .arg(primera)
                                                           .arg(primera + 40)
                                                           .arg(primera + 80))),
                     qPrintable(linea));
        }
    }
    QCOMPARE(siguiente, 251);
}

void TestInforme::pdfConTituloYCabeceras()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("listado.pdf"));
    // 190 rows: 43 + 51 + 51 + 45, four pages.
    QVERIFY(EscribirPdf(Listado(190), ruta));
    const QStringList paginas = PaginasPdf(ruta);
    QCOMPARE(paginas.size(), 4);
    QStringList leidas;
    for (int i = 0; i < paginas.size(); ++i) {
        const QString &p = paginas[i];
        QCOMPARE(p.count(QStringLiteral("TITULO UNICO")), i == 0 ? 1 : 0);
        QCOMPARE(p.count(QStringLiteral("Encabezado")), 1);
        QVERIFY(p.contains(QStringLiteral("Pág.: %1").arg(i + 1)));
        // Headings come before the first row of the page.
        QVERIFY(p.indexOf(QStringLiteral("Encabezado")) < p.indexOf(QRegularExpression(QStringLiteral("\\bR\\d+\\b"))));
        for (const QString &l : p.split(QLatin1Char('\n'))) {
            // Collects every "Rn value" pair across pages. It must equal all 190 rows in order:
            // none lost, none repeated.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\b(R\\d+)\\s+(\\S+)")).match(l);
            if (m.hasMatch())
                leidas << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
    }
    QStringList esperadas;
    for (int i = 1; i <= 190; ++i)
        esperadas << QStringLiteral("R%1 %2,00").arg(i).arg(i * 7);
    QCOMPARE(leidas, esperadas);
}

void TestInforme::pdfFallidoConservaElAnterior_data()
{
    QTest::addColumn<bool>("discoLleno");
    QTest::newRow("carpeta que no existe") << false;
    QTest::newRow("disco lleno a medio escribir") << true;
}

void TestInforme::pdfFallidoConservaElAnterior()
{
    QFETCH(bool, discoLleno);
    QTemporaryDir dir;
    QString ruta = dir.filePath(QStringLiteral("informe.pdf"));
    // An earlier export that a failed one must leave byte for byte.
    const QByteArray anterior("%PDF- el informe de ayer");
    if (discoLleno) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    } else {
        // Opening the save file fails when its folder does not exist, so nothing is written at
        // all.
        ruta = dir.filePath(QStringLiteral("no/existe/informe.pdf"));
    }

    // A file-size limit makes every write past 2 KB fail as a full disk
    // would, even for root.
    struct rlimit antes {};
    if (discoLleno) {
        // Without ignoring SIGXFSZ, a write past the limit would kill the test process instead of
        // failing.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes), 0);
        struct rlimit tope = antes;
        tope.rlim_cur = 2048;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tope), 0);
    }
    // 600 rows make twelve pages, so the PDF grows past the 2 KB limit while being written.
    const bool escrito = EscribirPdf(Listado(600), ruta);
    if (discoLleno)
        setrlimit(RLIMIT_FSIZE, &antes);

    QVERIFY(!escrito);
    if (discoLleno)
        QCOMPARE(Contenido(ruta), anterior);
    else
        QVERIFY(!QFile::exists(ruta));
    // No temporary file is left behind either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), discoLleno ? QStringList{QStringLiteral("informe.pdf")} : QStringList{});
}

void TestInforme::imagenDeVentana()
{
    QTemporaryDir dir;
    // A window far wider than the page is shrunk to the 190 mm between the
    // margins; a small one keeps its screen size.
    for (int ancho : {400, 5000}) {
        QImage imagen(ancho, 300, QImage::Format_RGB32);
        imagen.fill(Qt::black);
        const QString ruta = dir.filePath(QStringLiteral("ventana%1.pdf").arg(ancho));
        {
            QPdfWriter pdf(ruta);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            // At 254 dpi, 400 px at 96 dpi scales by 2.65 to about 106 mm, which fits. 5000 px
            // would be 1323 mm, so it is shrunk to 190 mm.
            pdf.setResolution(254); // 10 points per millimetre
            QVERIFY(PintarImagen(imagen, 96, pdf));
        }
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {ruta});
        QVERIFY(info.waitForFinished(30000));
        // pdfinfo must report exactly one page for either size.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    }
    // A null image is refused before painting starts.
    QVERIFY(!PintarImagen(QImage(), 96, *std::make_unique<QPdfWriter>(dir.filePath(QStringLiteral("nada.pdf")))));
}

// The preview the clerk sees: every page of the report on A4, and the
// dialog in Spanish once the program's translation is loaded.
void TestInforme::vistaPreviaEnEspanol()
{
    QTranslator traduccion;
    // Loads Qt's own Spanish translation, which holds the preview dialog's strings.
    QVERIFY(traduccion.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&traduccion);
    const Definicion d = Listado(190);
    QPrinter impresora(QPrinter::HighResolution);
    QPrintPreviewDialog vista(&impresora);
    // The preview asks for its pages through paintRequested, handing its own printer to Imprimir.
    connect(&vista, &QPrintPreviewDialog::paintRequested, this, [&d](QPrinter *p) { QVERIFY(Imprimir(d, *p)); });
    int paginas = 0;
    QString titulo;
    // Runs once exec has started the dialog's event loop. It reads the page count and title, then
    // accepts so exec returns.
    QTimer::singleShot(0, &vista, [&] {
        paginas = vista.findChild<QPrintPreviewWidget *>()->pageCount();
        titulo = vista.windowTitle();
        vista.accept();
    });
    vista.exec();
    // Removed before the checks, so a failed comparison cannot leave the translator installed for
    // the rest of the run.
    QCoreApplication::removeTranslator(&traduccion);
    QCOMPARE(paginas, 4);
    QCOMPARE(impresora.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(impresora.pageLayout().orientation(), QPageLayout::Portrait);
    // Passes only if the translation was applied to the dialog's title.
    QCOMPARE(titulo, QStringLiteral("Previsualizar impresión"));
}

QTEST_MAIN(TestInforme)
#include "test_informe.moc"
