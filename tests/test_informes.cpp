// Every printout of the program, measured and read back as ink: no text of
// any band may need more room than its box, since the printer clips it there.

#include "Desbordes.h"
#include "LisAmortiza.h"
#include "LisPapel2.h"
#include "Pintar.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Informe;

Q_DECLARE_METATYPE(Informe::Definicion)

namespace {

const QDateTime kMomento(QDate(2026, 12, 13), QTime(4, 27, 38));

// The widest lines the three tapes write: 21-character numbers, the count
// line, the period and week-day lines, a time total and an annotation.
QStringList LineasAnchas(int veces)
{
    const QStringList muestra{
        QStringLiteral("-999.999.999.999.999,9 +"), QStringLiteral("888.888.888.888.888,88 T"),
        QStringLiteral("CNT:                 888"), QStringLiteral("~~~~~~~~~~~~~~~~~~~~~~~~"),
        QStringLiteral("------------------------"), QStringLiteral("Miércoles:       888.888"),
        QStringLiteral("88 años 88 meses 88 días"), QStringLiteral("  8.888.888:88:88 H"),
        QStringLiteral("Factura proveedores marz"), QStringLiteral("31/12/2099 DAHSC1,5  R"),
    };
    QStringList l;
    for (int i = 0; i < veces; ++i)
        l << muestra;
    return l;
}

Definicion Tira(const QStringList &lineas)
{
    TFormLisPapel2 informe;
    return informe.QRLisPapel2(lineas, kMomento);
}

// A schedule of 600 instalments with the widest amounts a clerk types.
Definicion Cuadro(const QString &capital)
{
    TFormLisAmortiza r;
    r.QRCapital = capital;
    r.QRInteres = QStringLiteral("99,999%");
    r.QRNumPlazos = QStringLiteral("600");
    r.QRNAnyos = QStringLiteral("50");
    r.QRPlazosanyo = QStringLiteral("12");
    r.QRTotInt = capital;
    r.QRIntProm = capital;
    r.QRCuota2dec = capital;
    std::vector<Prestamo::FilaTabla> filas;
    for (int k = 1; k <= 600; ++k) {
        Prestamo::FilaTabla f;
        f.plazo = QStringLiteral("%1  -  12/2074").arg(k);
        for (double &v : f.importes)
            v = 1888888888.88;
        filas.push_back(f);
    }
    return r.QRLisAmortiza(filas, kMomento);
}

// A device to measure on at dpi dots per inch.
QImage Dispositivo(int dpi)
{
    QImage imagen(1, 1, QImage::Format_RGB32);
    imagen.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagen.setDotsPerMeterY(qRound(dpi / 0.0254));
    return imagen;
}

// Dark pixels of imagen inside r (millimetres at dpi).
int Tinta(const QImage &imagen, const QRectF &r, int dpi)
{
    const double k = dpi / 25.4;
    const QRect px = QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k).toAlignedRect() & imagen.rect();
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            n += qGray(imagen.pixel(x, y)) < 128;
    return n;
}

} // namespace

class TestInformes : public QObject {
    Q_OBJECT
private slots:
    void todoCabeEnSuCaja_data();
    void todoCabeEnSuCaja();
    void fechaDeLaTiraEntera();
};

void TestInformes::todoCabeEnSuCaja_data()
{
    QTest::addColumn<Definicion>("informe");
    QTest::addColumn<int>("dpi");
    const struct {
        const char *nombre;
        Definicion d;
    } informes[] = {
        {"tira de una línea", Tira({QStringLiteral("1 +")})},
        // 1 200 lines: ten pages, a two-digit page number.
        {"tira de diez páginas", Tira(LineasAnchas(120))},
        {"anotación de 25 mayúsculas", Tira({QStringLiteral("FACTURA PROVEEDORES MARZO")})},
        {"cuadro de 600 plazos", Cuadro(QStringLiteral("999.999.999,99"))},
        {"cuadro vacío", TFormLisAmortiza().QRLisAmortiza({}, kMomento)},
    };
    // Fonts are hinted differently at each resolution: the preview on
    // screen, a printer, the PDF.
    for (const auto &i : informes)
        for (int dpi : {96, 300, 600, 1200})
            QTest::addRow("%s a %d ppp", i.nombre, dpi) << i.d << dpi;
}

void TestInformes::todoCabeEnSuCaja()
{
    QFETCH(Definicion, informe);
    QFETCH(int, dpi);
    const QImage dispositivo = Dispositivo(dpi);
    QStringList fallos;
    for (const Desborde &d : Desbordes(informe, dispositivo))
        if (fallos.size() < 10)
            fallos << d.Describir();
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(QLatin1Char('\n'))));
}

// The tape's page header as the tester saw it: the PDF rendered at 300 dpi
// shows ink where the first and the last digit of the date and of the page
// number fall, right-aligned at their boxes' right edges.
void TestInformes::fechaDeLaTiraEntera()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tira.pdf"));
    const Definicion d = Tira({QStringLiteral("1 +")});
    QVERIFY(EscribirPdf(d, pdf));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("pagina"))});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QImage pagina(dir.filePath(QStringLiteral("pagina.png")));
    QVERIFY(!pagina.isNull());

    // Glyph positions as the PDF lays them out (its 1 200 dpi).
    QPdfWriter medida(dir.filePath(QStringLiteral("medida.pdf")));
    const double k = medida.logicalDpiX() / 25.4;
    int comprobados = 0;
    for (const Campo &c : d.cabeceraPagina.campos) {
        const QString texto = TextoImpreso(c, nullptr, 1, MomentoImpreso(d));
        QCOMPARE(texto.isEmpty(), false);
        const QFontMetricsF fm(c.fuente, &medida);
        const double derecha = d.margenes.left() + c.caja.right();
        const double izquierda = derecha - fm.horizontalAdvance(texto) / k;
        const double primera = fm.horizontalAdvance(texto.left(1)) / k;
        const double ultima = fm.horizontalAdvance(texto.right(1)) / k;
        const double arriba = d.margenes.top() + c.caja.top();
        const QRectF glifoPrimero(izquierda, arriba, primera, c.caja.height());
        const QRectF glifoUltimo(derecha - ultima, arriba, ultima, c.caja.height());
        QVERIFY2(Tinta(pagina, glifoPrimero, 300) > 0, qPrintable(texto.left(1) + QStringLiteral(" de ") + texto));
        QVERIFY2(Tinta(pagina, glifoUltimo, 300) > 0, qPrintable(texto.right(1) + QStringLiteral(" de ") + texto));
        ++comprobados;
    }
    QCOMPARE(comprobados, 2);
    QCOMPARE(MomentoImpreso(d), QStringLiteral("13/12/2026 04:27:38"));
}

QTEST_MAIN(TestInformes)
#include "test_informes.moc"
