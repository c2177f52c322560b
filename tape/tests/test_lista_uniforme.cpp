// The tape's list places rows by number: what is drawn where, what a click
// or a key reaches, and where scrolling leaves the tape must agree with one
// another and with the rows the stock list would show.

#include "AlmacenTiras.h"
#include "ListaUniforme.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int Lineas = 200;

constexpr auto Calculadora = Tira::TipoTira::Calculadora;

struct Prueba {
    Tira::AlmacenTiras almacen;
    ListaUniforme lista;
    Prueba()
    {
        lista.setModel(almacen.ModeloDe(Calculadora));
        lista.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        for (int i = 0; i < Lineas; ++i)
            almacen.Anadir(Calculadora, {QStringLiteral("%1,00 +").arg(i).rightJustified(24)});
        lista.resize(240, 300);
        lista.show();
        (void)QTest::qWaitForWindowExposed(&lista);
        QApplication::processEvents();
    }
    int Alto() const { return lista.AltoFila(); }
    int Visto() const { return lista.viewport()->height(); }
    int Maximo() const { return Lineas * Alto() - Visto(); }
    int Arriba() const { return lista.verticalScrollBar()->value(); }
    QModelIndex Fila(int f) const { return lista.model()->index(f, 0); }
};

} // namespace

class TestListaUniforme : public QObject
{
    Q_OBJECT

private slots:
    // A row is as tall as the stock list with uniform sizes makes it, so the
    // tape shows as many lines as it always did.
    void filasComoLaListaDeSiempre()
    {
        Prueba t;
        QListWidget comun;
        comun.setUniformItemSizes(true);
        comun.setFont(t.lista.font());
        comun.addItem(t.Fila(0).data().toString());
        comun.show();
        QVERIFY(QTest::qWaitForWindowExposed(&comun));
        QCOMPARE(t.Alto(), comun.visualItemRect(comun.item(0)).height());
        QCOMPARE(t.lista.verticalScrollBar()->maximum(), t.Maximo());
    }

    void desplazar_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("pista");
        QTest::addColumn<int>("arriba"); // -1: the last possible position
        QTest::newRow("arriba del todo") << 10 << int(QAbstractItemView::PositionAtTop) << 10;
        QTest::newRow("arriba, cerca del final") << Lineas - 2 << int(QAbstractItemView::PositionAtTop) << -1;
        QTest::newRow("abajo") << 50 << int(QAbstractItemView::PositionAtBottom) << 51;
        QTest::newRow("ya visible no se mueve") << 3 << int(QAbstractItemView::EnsureVisible) << 0;
        QTest::newRow("visible desde abajo") << 100 << int(QAbstractItemView::EnsureVisible) << 101;
        QTest::newRow("la última") << Lineas - 1 << int(QAbstractItemView::EnsureVisible) << -1;
    }

    // Where scrolling to a row leaves the tape, and that the row is then
    // drawn where a click finds it.
    void desplazar()
    {
        QFETCH(int, fila);
        QFETCH(int, pista);
        QFETCH(int, arriba);
        Prueba t;
        t.lista.scrollTo(t.Fila(fila), QAbstractItemView::ScrollHint(pista));
        // Rows counted from the top; "abajo" leaves the row's bottom at the viewport's.
        int esperado = arriba < 0 ? t.Maximo() : arriba * t.Alto();
        if (pista == QAbstractItemView::PositionAtBottom || (pista == QAbstractItemView::EnsureVisible && arriba > 0))
            esperado = arriba < 0 ? t.Maximo() : (fila + 1) * t.Alto() - t.Visto();
        QCOMPARE(t.Arriba(), esperado);
        const QRect r = t.lista.visualRect(t.Fila(fila));
        QVERIFY(t.lista.viewport()->rect().contains(r));
        QCOMPARE(t.lista.indexAt(r.center()), t.Fila(fila));
        QCOMPARE(t.lista.indexAt(r.topLeft()), t.Fila(fila));
        QCOMPARE(t.lista.indexAt(r.bottomLeft() + QPoint(0, 1)), t.Fila(fila + 1 < Lineas ? fila + 1 : -1));
    }

    // The list widget's own scrolling (not virtual) ends on the last line.
    void alFinal()
    {
        Prueba t;
        t.lista.scrollToBottom();
        const QRect ultima = t.lista.visualRect(t.Fila(Lineas - 1));
        QCOMPARE(ultima.bottom(), t.Visto() - 1);
        t.almacen.Anadir(Calculadora, {QStringLiteral("nueva")});
        t.lista.scrollToBottom();
        QCOMPARE(t.lista.visualRect(t.Fila(Lineas)).bottom(), t.Visto() - 1);
        t.almacen.Vaciar(Calculadora);
        QApplication::processEvents();
        QCOMPARE(t.lista.verticalScrollBar()->maximum(), 0);
        QCOMPARE(t.lista.indexAt(QPoint(5, 5)), QModelIndex());
    }

    void clicYDobleClic()
    {
        Prueba t;
        t.lista.scrollTo(t.Fila(120), QAbstractItemView::PositionAtTop);
        QSignalSpy clic(&t.lista, &QListView::clicked);
        QSignalSpy doble(&t.lista, &QListView::doubleClicked);
        const QPoint centro = t.lista.visualRect(t.Fila(122)).center();
        QTest::mouseClick(t.lista.viewport(), Qt::LeftButton, {}, centro);
        QCOMPARE(t.lista.currentIndex().row(), 122);
        QCOMPARE(t.lista.selectionModel()->selectedIndexes(), QModelIndexList{t.Fila(122)});
        QCOMPARE(clic.size(), 1);
        QCOMPARE(clic.first().first().value<QModelIndex>(), t.Fila(122));
        QTest::mouseDClick(t.lista.viewport(), Qt::LeftButton, {}, centro);
        QCOMPARE(doble.size(), 1);
        QCOMPARE(doble.first().first().value<QModelIndex>(), t.Fila(122));
        // Below the last line there is nothing to click.
        t.lista.scrollToBottom();
        t.lista.clearSelection();
        QCOMPARE(t.lista.indexAt(QPoint(5, t.Visto() + 3)), QModelIndex());
    }

    void teclas_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("hasta"); // -1: one page below desde
        QTest::newRow("abajo") << 10 << int(Qt::Key_Down) << 11;
        QTest::newRow("arriba") << 10 << int(Qt::Key_Up) << 9;
        QTest::newRow("arriba en la primera") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("abajo en la última") << Lineas - 1 << int(Qt::Key_Down) << Lineas - 1;
        QTest::newRow("inicio") << 50 << int(Qt::Key_Home) << 0;
        QTest::newRow("fin") << 50 << int(Qt::Key_End) << Lineas - 1;
        QTest::newRow("página abajo") << 20 << int(Qt::Key_PageDown) << -1;
    }

    // Keys move the current line and keep it in sight.
    void teclas()
    {
        QFETCH(int, desde);
        QFETCH(int, tecla);
        QFETCH(int, hasta);
        Prueba t;
        t.lista.setFocus();
        t.lista.setCurrentIndex(t.Fila(desde));
        QTest::keyClick(&t.lista, Qt::Key(tecla));
        if (hasta < 0)
            hasta = desde + t.Visto() / t.Alto();
        QCOMPARE(t.lista.currentIndex().row(), hasta);
        QVERIFY(t.lista.viewport()->rect().contains(t.lista.visualRect(t.Fila(hasta))));
    }

    // A larger font makes taller rows, and the scroll range follows.
    void letraMayor()
    {
        Prueba t;
        const int antes = t.Alto();
        QFont f = t.lista.font();
        f.setPointSize(f.pointSize() * 2);
        t.lista.setFont(f);
        QApplication::processEvents();
        QVERIFY(t.Alto() > antes);
        QCOMPARE(t.lista.verticalScrollBar()->maximum(), t.Maximo());
        t.lista.scrollToBottom();
        QCOMPARE(t.lista.visualRect(t.Fila(Lineas - 1)).bottom(), t.Visto() - 1);
    }

    // Selecting rows by a rectangle (a drag) takes the rows it crosses.
    void seleccionPorRectangulo()
    {
        Prueba t;
        t.lista.setSelectionMode(QAbstractItemView::ExtendedSelection);
        t.lista.scrollTo(t.Fila(30), QAbstractItemView::PositionAtTop);
        const QPoint desde = t.lista.visualRect(t.Fila(31)).center();
        const QPoint hasta = t.lista.visualRect(t.Fila(33)).center();
        QTest::mousePress(t.lista.viewport(), Qt::LeftButton, {}, desde);
        QMouseEvent mover(QEvent::MouseMove, hasta, t.lista.viewport()->mapToGlobal(hasta), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(t.lista.viewport(), &mover);
        QTest::mouseRelease(t.lista.viewport(), Qt::LeftButton, {}, hasta);
        QList<int> filas;
        for (const QModelIndex &i : t.lista.selectionModel()->selectedRows())
            filas << i.row();
        std::sort(filas.begin(), filas.end());
        QCOMPARE(filas, (QList<int>{31, 32, 33}));
    }
};

QTEST_MAIN(TestListaUniforme)
#include "test_lista_uniforme.moc"
