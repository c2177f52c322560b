// Tape printouts read back from PDF: columns, page breaks, header and footer.

#include "Banco.h"
#include "LeerPdf.h"

#include <QRegularExpression>

namespace {

// Zero padding keeps each note from matching inside a longer one: Linea 0025 is not found within
// Linea 0250, as Linea 25 would be within Linea 250.
QString Nota(int i) { return QStringLiteral("Linea %1").arg(i, 4, 10, QLatin1Char('0')); }

// Each note is added as a line of its own, numbered from 1 to lineas.
void Llenar(Banco &b, Tira::TipoTira tipo, int lineas)
{
    for (int i = 1; i <= lineas; ++i)
        b.w->Tiras.Anadir(tipo, {Nota(i)});
}

} // namespace

// Each slot builds its own Banco, so the printing state and queued answers of one test do not
// reach another.
class TestTiraImpresion : public QObject {
    Q_OBJECT
private slots:
    void nadaQueImprimir();
    void directaOVistaPrevia();
    void sinImpresora_data();
    void sinImpresora();
    void columnasYPaginas();
    void mismaVersionEnTodasLasTiras();
};

void TestTiraImpresion::nadaQueImprimir()
{
    Banco b;
    QTest::mouseClick(b.Control<QToolButton>("BotImprimir"), Qt::LeftButton);
    QCOMPARE(b.ui.Textos(), QStringList{"No hay nada que imprimir"});
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    QCOMPARE(b.ui.impresiones, 0);
    b.PonerModo(Modo::Varios);
    b.ui.mensajes.clear();
    // In Varios mode the print command gives no message at all, not even the empty-tape one.
    b.w->BotImprimirClick();
    QVERIFY(b.ui.mensajes.isEmpty());
}

void TestTiraImpresion::directaOVistaPrevia()
{
    Banco b;
    b.Teclear("1+");
    b.Control<QCheckBox>("ImpNotas")->setChecked(false);
    QTest::mouseClick(b.Control<QToolButton>("BotImprimir"), Qt::LeftButton);
    b.Control<QCheckBox>("ImpNotas")->setChecked(true);
    QTest::mouseClick(b.Control<QToolButton>("BotImprimir"), Qt::LeftButton);
    // Unchecking ImpNotas leads to the preview, recorded as true; checked, it prints directly,
    // recorded as false.
    QCOMPARE(b.ui.vistasPrevias, (QList<bool>{true, false}));
}

// With no printer installed the direct print says so and offers the
// preview, the way to a PDF; a printer that refuses the job is reported.
void TestTiraImpresion::sinImpresora_data()
{
    QTest::addColumn<bool>("instalada");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<QList<bool>>("respuestas");
    QTest::addColumn<QList<bool>>("vistasPrevias");
    QTest::addColumn<QStringList>("mensajes");

    const QString pregunta = QStringLiteral("No hay ninguna impresora instalada. ¿Desea ver la vista previa, desde la "
                                            "que puede guardar la tira en PDF?");
    // Each row lists the queued answers, the previews expected and the message texts expected.
    QTest::newRow("sin impresora, acepta la vista previa") << false << false << QList<bool>{true}
                                                           << QList<bool>{true} << QStringList{pregunta};
    QTest::newRow("sin impresora, no la quiere") << false << false << QList<bool>{false} << QList<bool>{}
                                                 << QStringList{pregunta};
    QTest::newRow("con impresora") << true << false << QList<bool>{} << QList<bool>{false} << QStringList{};
    QTest::newRow("la impresora no acepta el trabajo")
        << true << true << QList<bool>{} << QList<bool>{false}
        << QStringList{QStringLiteral("No se ha podido imprimir la tira en la impresora predeterminada.")};
}

void TestTiraImpresion::sinImpresora()
{
    QFETCH(bool, instalada);
    QFETCH(bool, falla);
    QFETCH(QList<bool>, respuestas);
    QFETCH(QList<bool>, vistasPrevias);
    QFETCH(QStringList, mensajes);
    Banco b;
    b.Teclear("1+");
    QVERIFY(b.Control<QCheckBox>("ImpNotas")->isChecked()); // the direct print is the default
    b.ui.impresoraInstalada = instalada;
    if (falla)
        b.ui.rutaImpresion = b.carpeta.filePath(QStringLiteral("no existe/tira.pdf"));
    for (bool r : respuestas)
        b.ui.respuestas.enqueue(r);
    QTest::mouseClick(b.Control<QToolButton>("BotImprimir"), Qt::LeftButton);
    QCOMPARE(b.ui.vistasPrevias, vistasPrevias);
    QCOMPARE(b.ui.Textos(), mensajes);
    // Every queued answer must be used and no question left unanswered.
    QCOMPARE(b.ui.preguntasSinRespuesta, 0);
    for (const auto &m : b.ui.mensajes)
        QVERIFY(m.nivelBajado > 0);
}

// 40 lines fill a column; 250 lines take three pages, down each column in turn.
void TestTiraImpresion::columnasYPaginas()
{
    Banco b;
    // A page holds 3 columns of 40, 120 lines in all, so 250 lines split into 1 to 120, 121 to 240
    // and 241 to 250.
    Llenar(b, Tira::TipoTira::Calculadora, 250);
    b.ui.rutaImpresion = b.carpeta.filePath("tira.pdf");
    b.w->BotImprimirClick();
    const QStringList paginas = PaginasPdf(b.ui.rutaImpresion);
    QCOMPARE(paginas.size(), 3);
    static const QRegularExpression fecha(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    for (int p = 0; p < 3; ++p) {
        const QString &t = paginas[p];
        QVERIFY2(t.contains(QStringLiteral("Pag.: %1").arg(p + 1)), qPrintable(t.left(300)));
        QVERIFY(t.contains(QStringLiteral("Tallyra v.1.20")));
        QVERIFY(t.contains(fecha));
        // The first line of page p is p * 120 + 1: 1, 121 and 241.
        const int primera = p * 120 + 1;
        // A row of the page holds lines n, n + 40 and n + 80 from left to right.
        for (int r : {0, 39}) {
            const int n = primera + r;
            if (n > 250)
                continue;
            QStringList fila{Nota(n)};
            for (int c = 1; c < 3 && n + 40 * c <= 250; ++c)
                fila << Nota(n + 40 * c);
            static const QRegularExpression blancos(QStringLiteral(" +"));
            // Any run of spaces may separate the columns in the text taken back from the PDF.
            const QRegularExpression patron(fila.join(blancos.pattern()));
            QVERIFY2(t.contains(patron), qPrintable(fila.join(',')));
        }
        QVERIFY(!t.contains(Nota(primera - 1)) || p == 0);
        if (primera + 120 <= 250)
            QVERIFY(!t.contains(Nota(primera + 120)));
    }
    QVERIFY(paginas[2].contains(Nota(250)));
    QVERIFY(!paginas[2].contains(Nota(251)));
}

void TestTiraImpresion::mismaVersionEnTodasLasTiras()
{
    Banco b;
    // The dates and time tapes also print on a single page with the same version text as the
    // calculator tape.
    for (int modo : {1, 2}) {
        b.PonerModo(static_cast<Modo>(modo));
        Llenar(b, modo == 1 ? Tira::TipoTira::Fechas : Tira::TipoTira::Tiempo, 3);
        b.ui.rutaImpresion = b.carpeta.filePath(QStringLiteral("modo%1.pdf").arg(modo));
        b.w->BotImprimirClick();
        const QStringList paginas = PaginasPdf(b.ui.rutaImpresion);
        QCOMPARE(paginas.size(), 1);
        QVERIFY(paginas.first().contains(QStringLiteral("Tallyra v.1.20")));
        QVERIFY(paginas.first().contains(Nota(3)));
    }
}

QTEST_MAIN(TestTiraImpresion)
#include "test_tira_impresion.moc"
