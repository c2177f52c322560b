// The tool bar alone: every button where it stands with its caption and
// hint, and the grid closing up around the buttons a mode hides.

#include "BarraHerramientas.h"

#include <QGridLayout>
#include <QTest>
#include <QToolButton>

namespace {

// Row and column of b in the bar's grid.
QPoint Celda(const TBarraHerramientas &barra, QToolButton *b)
{
    // Reads the cell from the layout item, not from widget geometry, so the answer holds before
    // the grid has placed anything on screen.
    auto *g = static_cast<QGridLayout *>(barra.layout());
    int fila = -1, columna = -1, filas = 0, columnas = 0;
    g->getItemPosition(g->indexOf(b), &fila, &columna, &filas, &columnas);
    // QPoint is (x, y), so the column goes first; every expected cell below is built the same way.
    return {columna, fila};
}

} // namespace

// Each _data slot fills a table and the slot of the same name runs once per row.
class TestBarraHerramientas : public QObject {
    Q_OBJECT
private slots:
    void botones_data();
    void botones();
    void sinHuecos_data();
    void sinHuecos();
};

void TestBarraHerramientas::botones_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("pista");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    // Rows are named by object name, so a failure names the button.
    auto fila = [](const char *n, const char *r, const char *pista, int f, int c) {
        QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(r) << QString::fromUtf8(pista) << f << c;
    };
    // Sixteen buttons on six columns fill rows 0 and 1 and four cells of row 2; each expected cell
    // is (i % 6, i / 6) for table index i.
    fila("BBorrarTira", "Limpiar tira", "Elimina el contenido de la tira de papel", 0, 0);
    fila("BotImprimir", "Imprimir", "Imprimir la tira de papel ", 0, 1);
    fila("BotCopPorta", "Copiar", "Copia tira papel al portapapeles", 0, 2);
    fila("BotPegPorta", "Pegar", "Pega el contenido del portapapeles en la tira", 0, 3);
    fila("BotGuardarPP", "Guardar", "Guarda la tira de papel en un archivo", 0, 4);
    fila("BotExportar", "Exportar tira", "Exporta la tira de papel a un archivo CSV para hojas de cálculo", 0, 5);
    fila("BotAbrirPP", "Abrir", "Recupera una tira de papel desde un archivo", 1, 0);
    fila("BExpresion", "f(x)", "Evaluador expresiones     P.ej. 5*(4+23)/(3+4)", 1, 1);
    fila("BotCopPPNum", "123", "Copia al portapapeles el número", 1, 2);
    fila("BotCopPPNumLetras", "abc", "Copia al portapapeles el número en letras", 1, 3);
    fila("BotCopPPPesetas", "Pts", "Copia al portapapeles el importe en pesetas", 1, 4);
    fila("BotAcerca", "i", "Acerca de...", 1, 5);
    fila("btnHelpTOC", "?", "Ayuda", 2, 0);
    fila("btnWhatsThis", "¿?", "¿Qué es esto?", 2, 1);
    fila("BotGuiaRef", "Teclas", "Muestra las teclas abreviadas", 2, 2);
    fila("BotSVis", "^", "Siempre visible, esta pantalla se superpone a todas las demás ventanas del windows", 2, 3);
}

void TestBarraHerramientas::botones()
{
    QFETCH(QString, nombre);
    QFETCH(QString, rotulo);
    QFETCH(QString, pista);
    QFETCH(int, fila);
    QFETCH(int, columna);
    TBarraHerramientas barra;
    QToolButton *b = barra.Boton(nombre);
    QVERIFY(b);
    // Boton returns the first match in table order, so a second button with this name would never
    // be found by it.
    QCOMPARE(barra.findChildren<QToolButton *>(nombre).size(), 1);
    QCOMPARE(b->text(), rotulo);
    QCOMPARE(b->toolTip(), pista);
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Celda(barra, b), QPoint(columna, fila));
}

void TestBarraHerramientas::sinHuecos_data()
{
    QTest::addColumn<QStringList>("ocultos");
    QTest::newRow("ninguno") << QStringList();
    QTest::newRow("la copia en pesetas") << QStringList{"BotCopPPPesetas"};
    // Hiding index 0 moves BotImprimir to (0,0); hiding only BotCopPPPesetas moves BotAcerca from
    // (5,1) to (4,1) and btnHelpTOC from (0,2) to (5,1).
    QTest::newRow("la primera y la última") << QStringList{"BBorrarTira", "BotSVis"};
    QTest::newRow("una fila entera") << QStringList{"BotAbrirPP", "BExpresion", "BotCopPPNum", "BotCopPPNumLetras",
                                                    "BotCopPPPesetas", "BotAcerca"};
}

// The shown buttons stand one after another in the table's order, whatever
// is hidden, and each hidden one takes its old place again when shown.
void TestBarraHerramientas::sinHuecos()
{
    QFETCH(QStringList, ocultos);
    TBarraHerramientas barra;
    // Shown first, so the hides below reach a bar that is on screen and laid out, as in the
    // program.
    barra.show();
    const QList<QToolButton *> todos = barra.Botones();
    for (const QString &n : ocultos)
        barra.Boton(n)->hide();
    // i counts shown buttons only, so the k-th shown one is expected at (k % 6, k / 6).
    int i = 0;
    for (QToolButton *b : todos)
        if (!b->isHidden()) {
            QCOMPARE(Celda(barra, b), QPoint(i % TBarraHerramientas::Columnas, i / TBarraHerramientas::Columnas));
            ++i;
        }
    // Holds only when the hidden names are distinct and each is in the table.
    QCOMPARE(i, todos.size() - ocultos.size());
    for (const QString &n : ocultos)
        barra.Boton(n)->show();
    // With all shown again, each button must be back at its table index, so the hidden ones waited
    // in their order.
    for (int j = 0; j < todos.size(); ++j)
        QCOMPARE(Celda(barra, todos[j]), QPoint(j % TBarraHerramientas::Columnas, j / TBarraHerramientas::Columnas));
}

// QTEST_MAIN creates the application object widgets need before any slot runs.
QTEST_MAIN(TestBarraHerramientas)
#include "test_barra_herramientas.moc"
