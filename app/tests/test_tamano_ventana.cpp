// The window grows as the user makes it larger: the room goes to the tape,
// the keys and panels keep their size; the tape zooms with Ctrl and keeps
// its columns; size, position and zoom come back at the next start.

#include "Banco.h"
#include "ZoomTira.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

namespace {

void Asentar(Banco &b)
{
    QApplication::processEvents();
    b.w->layout()->activate();
}

// The window after every mode has been seen, back in modo.
void TrasVerLosModos(Banco &b, int modo)
{
    for (int m : {1, 2, 3, 4, modo})
        b.w->TTipo->setValue(m);
    Asentar(b);
}

QListWidget *TiraVisible(Banco &b)
{
    for (QListWidget *t : {b.w->Papel, b.w->Papel1, b.w->Papel2})
        if (t->isVisible())
            return t;
    return nullptr;
}

// Whether the widest tape line fits the tape without a horizontal scroll.
bool CabeLaLinea(const QListWidget *t)
{
    const int linea = QFontMetrics(t->font()).horizontalAdvance(QString(24, QLatin1Char('0')));
    return t->viewport()->width() >= linea;
}

void Girar(QWidget *destino, int giro, Qt::KeyboardModifiers mods)
{
    const QPointF centro(destino->width() / 2.0, destino->height() / 2.0);
    QWheelEvent e(centro, destino->mapToGlobal(centro), QPoint(), QPoint(0, giro), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(destino, &e);
}

} // namespace

class TestTamanoVentana : public QObject
{
    Q_OBJECT

private slots:
    void laTiraTomaElEspacio_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("Calc") << 0;
        QTest::newRow("Fechas") << 1;
        QTest::newRow("Tiempo") << 2;
    }

    void laTiraTomaElEspacio()
    {
        QFETCH(int, modo);
        Banco b;
        TrasVerLosModos(b, modo);
        QListWidget *tira = TiraVisible(b);
        QVERIFY(tira);
        const QSize tiraAntes = tira->size();
        const QSize tecla = b.w->B7->size();
        const QSize pantalla = b.w->Panel11->size();
        const QSize herramienta = b.w->BBorrarTira->size();
        const QPoint herramientaEnTira = b.w->BBorrarTira->mapTo(b.w.get(), QPoint()) - tira->mapTo(b.w.get(), QPoint());

        b.w->resize(b.w->size() + QSize(300, 200));
        Asentar(b);
        QCOMPARE(tira->size(), tiraAntes + QSize(300, 200));
        QCOMPARE(b.w->B7->size(), tecla);
        QCOMPARE(b.w->Panel11->size(), pantalla);
        // The tools stay together under the tape's lines.
        QCOMPARE(b.w->BBorrarTira->size(), herramienta);
        QCOMPARE(b.w->BBorrarTira->mapTo(b.w.get(), QPoint()) - tira->mapTo(b.w.get(), QPoint()),
                 herramientaEnTira + QPoint(0, 200));
    }

    // The window cannot be made smaller than what its modes need, and a
    // larger window stays as it is from mode to mode.
    void noMenorQueLoQueNecesita()
    {
        Banco b;
        TrasVerLosModos(b, 0);
        const QSize minimo = b.w->minimumSize();
        QCOMPARE(b.w->size(), minimo);
        b.w->resize(minimo - QSize(100, 100));
        QCOMPARE(b.w->size(), minimo);
        const QSize mayor = minimo + QSize(250, 150);
        b.w->resize(mayor);
        for (int modo : {1, 2, 3, 4, 0}) {
            b.w->TTipo->setValue(modo);
            Asentar(b);
            QCOMPARE(b.w->size(), mayor);
        }
    }

    // The Varios page's fields take the width of a larger window.
    void variosCrece()
    {
        Banco b;
        TrasVerLosModos(b, 3);
        auto *euros = b.w->findChild<QLineEdit *>(QStringLiteral("EEuros"));
        QVERIFY(euros && euros->isVisible());
        const int antes = euros->width();
        b.w->resize(b.w->size() + QSize(400, 0));
        Asentar(b);
        QVERIFY2(euros->width() > antes + 100, qPrintable(QStringLiteral("%1 -> %2").arg(antes).arg(euros->width())));
    }

    void zoomConTeclas_data()
    {
        QTest::addColumn<QList<int>>("teclas"); // +1 Ctrl++, -1 Ctrl+-, 0 Ctrl+0, 2 Ctrl+= (unshifted plus)
        QTest::addColumn<int>("puntos");
        QTest::newRow("acercar") << QList<int>{1} << 11;
        QTest::newRow("acercar con el igual") << QList<int>{2, 2} << 12;
        QTest::newRow("alejar") << QList<int>{-1} << 9;
        QTest::newRow("hasta el máximo") << QList<int>(30, 1) << ZoomTira::Maximo;
        QTest::newRow("hasta el mínimo") << QList<int>(30, -1) << ZoomTira::Minimo;
        QTest::newRow("vuelta al normal") << QList<int>{1, 1, 1, 0} << ZoomTira::Normal;
    }

    void zoomConTeclas()
    {
        QFETCH(QList<int>, teclas);
        QFETCH(int, puntos);
        Banco b;
        b.Teclear("12+30+T");
        const QStringList tira = b.Tira();
        const QString pantalla = b.Pantalla();
        for (int t : teclas) {
            const Qt::Key k = t == 1 ? Qt::Key_Plus : t == 2 ? Qt::Key_Equal : t == -1 ? Qt::Key_Minus : Qt::Key_0;
            b.Tecla(k, t == 1 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        }
        Asentar(b);
        QCOMPARE(b.w->PuntosTira(), puntos);
        for (QListWidget *t : {b.w->Papel, b.w->Papel1, b.w->Papel2}) {
            QCOMPARE(t->font().pointSize(), puntos);
            QVERIFY(QFontInfo(t->font()).fixedPitch());
        }
        QVERIFY(CabeLaLinea(b.w->Papel));
        // The zoom keys are not the calculator's "+", "-", "=" and "0".
        QCOMPARE(b.Tira(), tira);
        QCOMPARE(b.Pantalla(), pantalla);
    }

    void zoomConRueda()
    {
        Banco b;
        b.Teclear("5+");
        QWidget *hoja = b.w->Papel->viewport();
        Girar(hoja, 120, Qt::ControlModifier);
        Girar(hoja, 120, Qt::ControlModifier);
        QCOMPARE(b.w->PuntosTira(), 12);
        Girar(hoja, -120, Qt::ControlModifier);
        QCOMPARE(b.w->PuntosTira(), 11);
        // Without Ctrl the wheel scrolls, as ever.
        Girar(hoja, 120, Qt::NoModifier);
        QCOMPARE(b.w->PuntosTira(), 11);
        QCOMPARE(b.w->Papel->font().pointSize(), 11);
    }

    // A larger tape makes room for its lines; zoomed back, the window may
    // shrink again.
    void zoomEnsanchaLaColumna()
    {
        Banco b;
        TrasVerLosModos(b, 0);
        const QSize inicial = b.w->minimumSize();
        b.w->PonerPuntosTira(ZoomTira::Maximo);
        Asentar(b);
        QVERIFY(b.w->minimumWidth() > inicial.width());
        QVERIFY(b.w->width() >= b.w->minimumWidth());
        QVERIFY(CabeLaLinea(b.w->Papel));
        b.w->PonerPuntosTira(ZoomTira::Normal);
        Asentar(b);
        QCOMPARE(b.w->minimumWidth(), inicial.width());
    }

    // What the user left is what the next start shows.
    void seRecuerda()
    {
        Configuracion guardada;
        {
            Banco b;
            TrasVerLosModos(b, 0);
            b.w->move(30, 40);
            b.w->resize(b.w->size() + QSize(60, 50));
            b.Tecla(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
            b.w->GuardarVariables();
            guardada = b.md.Campos;
            QCOMPARE(guardada.AnchoVentana, b.w->width());
            QCOMPARE(guardada.AltoVentana, b.w->height());
            QCOMPARE(guardada.PuntosTira, 11);
            QVERIFY(!guardada.VentanaMaximizada);
        }
        Banco b([&](Configuracion &c) {
            c.Left = guardada.Left;
            c.Top = guardada.Top;
            c.AnchoVentana = guardada.AnchoVentana;
            c.AltoVentana = guardada.AltoVentana;
            c.PuntosTira = guardada.PuntosTira;
        });
        Asentar(b);
        QCOMPARE(b.w->size(), QSize(guardada.AnchoVentana, guardada.AltoVentana));
        QCOMPARE(b.w->pos(), QPoint(guardada.Left, guardada.Top));
        QCOMPARE(b.w->PuntosTira(), 11);
        QCOMPARE(b.w->Papel2->font().pointSize(), 11);
    }

    // A maximised window is saved with the size it had before, and comes
    // back maximised, restoring to that size.
    void maximizada()
    {
        Configuracion guardada;
        QSize normal;
        {
            Banco b;
            TrasVerLosModos(b, 0);
            normal = b.w->size() + QSize(40, 30);
            b.w->resize(normal);
            b.w->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY(b.w->isMaximized());
            b.w->GuardarVariables();
            guardada = b.md.Campos;
        }
        QVERIFY(guardada.VentanaMaximizada);
        QCOMPARE(QSize(guardada.AnchoVentana, guardada.AltoVentana), normal);
        Banco b([&](Configuracion &c) {
            c.AnchoVentana = guardada.AnchoVentana;
            c.AltoVentana = guardada.AltoVentana;
            c.VentanaMaximizada = true;
        });
        QTRY_VERIFY(b.w->isMaximized());
        b.w->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(b.w->size(), normal);
    }

    // A size saved on a larger screen, or a zoom out of range, is brought
    // back within what there is now; no size saved is the design size.
    void guardadoFueraDeLaPantalla_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("puntos");
        QTest::addColumn<int>("puntosEsperados");
        QTest::newRow("mayor que la pantalla") << 5000 << 4000 << 10 << ZoomTira::Normal;
        QTest::newRow("mayor que la pantalla con la letra más grande") << 5000 << 4000 << 72 << ZoomTira::Maximo;
        QTest::newRow("nunca guardado") << 0 << 0 << 0 << ZoomTira::Minimo;
    }

    void guardadoFueraDeLaPantalla()
    {
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(int, puntos);
        QFETCH(int, puntosEsperados);
        Banco b([&](Configuracion &c) {
            c.Left = 3000;
            c.Top = -500;
            c.AnchoVentana = ancho;
            c.AltoVentana = alto;
            c.PuntosTira = puntos;
        });
        Asentar(b);
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        // Never smaller than what the window needs, even on a screen too small for it.
        const QSize esperado = ancho == 0 ? b.w->minimumSize()
                                          : QSize(ancho, alto).boundedTo(pantalla.size()).expandedTo(b.w->minimumSize());
        QCOMPARE(b.w->size(), esperado);
        QCOMPARE(b.w->pos(), QPoint(qMax(pantalla.x(), pantalla.right() + 1 - b.w->width()), pantalla.y()));
        QCOMPARE(b.w->PuntosTira(), puntosEsperados);
    }
};

QTEST_MAIN(TestTamanoVentana)
#include "test_tamano_ventana.moc"
