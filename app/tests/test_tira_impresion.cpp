// Tape printouts read back from PDF: columns, page breaks, header and footer.

#include "Banco.h"
#include "LeerPdf.h"

#include <QRegularExpression>

namespace {

QString Nota(int i) { return QStringLiteral("Linea %1").arg(i, 4, 10, QLatin1Char('0')); }

void Llenar(QListWidget *tira, int lineas)
{
    for (int i = 1; i <= lineas; ++i)
        tira->addItem(Nota(i));
}

} // namespace

class TestTiraImpresion : public QObject {
    Q_OBJECT
private slots:
    void nadaQueImprimir();
    void directaOVistaPrevia();
    void columnasYPaginas();
    void mismaVersionEnTodasLasTiras();
};

void TestTiraImpresion::nadaQueImprimir()
{
    Banco b;
    QTest::mouseClick(b.w->BotImprimir, Qt::LeftButton);
    QCOMPARE(b.ui.Textos(), QStringList{"No hay nada que imprimir"});
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    QCOMPARE(b.ui.impresiones, 0);
    b.w->TTipo->setValue(3);
    b.ui.mensajes.clear();
    b.w->BotImprimirClick();
    QVERIFY(b.ui.mensajes.isEmpty());
}

void TestTiraImpresion::directaOVistaPrevia()
{
    Banco b;
    b.Teclear("1+");
    b.w->ImpNotas->setChecked(false);
    QTest::mouseClick(b.w->BotImprimir, Qt::LeftButton);
    b.w->ImpNotas->setChecked(true);
    QTest::mouseClick(b.w->BotImprimir, Qt::LeftButton);
    QCOMPARE(b.ui.vistasPrevias, (QList<bool>{true, false}));
}

// 40 lines fill a column; 250 lines take three pages, down each column in turn.
void TestTiraImpresion::columnasYPaginas()
{
    Banco b;
    Llenar(b.w->Papel, 250);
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
    for (int modo : {1, 2}) {
        b.w->TTipo->setValue(modo);
        Llenar(modo == 1 ? b.w->Papel1 : b.w->Papel2, 3);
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
