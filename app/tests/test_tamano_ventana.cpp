// The window grows as the user makes it larger: the room goes to the tape,
// the keys and panels keep their size; a mode that needs more room grows it
// only while it is shown; the tape zooms with Ctrl and keeps its columns and
// its newest line in sight; size, position and zoom come back at the next
// start, and "Restaurar valores iniciales" gives back the initial ones.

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
        b.PonerModo(ModoDeNumero(m));
    Asentar(b);
}

QListView *TiraVisible(Banco &b)
{
    for (QListView *t : {b.Control<QListView>("Papel"), b.Control<QListView>("Papel1"), b.Control<QListView>("Papel2")})
        if (t->isVisible())
            return t;
    return nullptr;
}

// Whether the widest tape line fits the tape without a horizontal scroll.
bool CabeLaLinea(const QListView *t)
{
    const int linea = QFontMetrics(t->font()).horizontalAdvance(QString(24, QLatin1Char('0')));
    return t->viewport()->width() >= linea;
}

// Whether the tape shows the whole of its newest line.
bool UltimaALaVista(const QListView *t)
{
    const QRect r = t->visualRect(t->model()->index(t->model()->rowCount() - 1, 0));
    return r.isValid() && t->viewport()->rect().contains(r);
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
        QListView *tira = TiraVisible(b);
        QVERIFY(tira);
        const QSize tiraAntes = tira->size();
        const QWidget *siete = b.Control<QToolButton>("B7");
        const QWidget *marco = b.Control<QFrame>("Panel11");
        const QWidget *borrar = b.Control<QToolButton>("BBorrarTira");
        const QSize tecla = siete->size();
        const QSize pantalla = marco->size();
        const QSize herramienta = borrar->size();
        const QPoint herramientaEnTira = borrar->mapTo(b.w.get(), QPoint()) - tira->mapTo(b.w.get(), QPoint());

        b.w->resize(b.w->size() + QSize(300, 200));
        Asentar(b);
        QCOMPARE(tira->size(), tiraAntes + QSize(300, 200));
        QCOMPARE(siete->size(), tecla);
        QCOMPARE(marco->size(), pantalla);
        // The tools stay together under the tape's lines.
        QCOMPARE(borrar->size(), herramienta);
        QCOMPARE(borrar->mapTo(b.w.get(), QPoint()) - tira->mapTo(b.w.get(), QPoint()),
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
            b.PonerModo(ModoDeNumero(modo));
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

    // A visit to a mode that needs more room gives the room back: the window
    // is at the calculator the size it had there, and so is the tape.
    void volverDevuelveElTamano_data()
    {
        QTest::addColumn<QList<int>>("modos");
        QTest::addColumn<QSize>("agrandada"); // the user's size before the visit; empty: the design size
        QTest::addColumn<bool>("anotaciones"); // "Habilitar anotaciones" toggled off and on in Config.
        QTest::newRow("Fechas") << QList<int>{1} << QSize() << false;
        QTest::newRow("Varios") << QList<int>{3} << QSize() << false;
        QTest::newRow("Config.") << QList<int>{4} << QSize() << false;
        QTest::newRow("todos, con Ctrl y las flechas") << QList<int>{1, 2, 3, 4, 3, 2, 1} << QSize() << false;
        QTest::newRow("Config. y las anotaciones") << QList<int>{4} << QSize() << true;
        QTest::newRow("todos, con la ventana agrandada") << QList<int>{1, 2, 3, 4} << QSize(120, 90) << false;
        QTest::newRow("Fechas, con la ventana algo más ancha") << QList<int>{1} << QSize(80, 0) << false;
    }

    void volverDevuelveElTamano()
    {
        QFETCH(QList<int>, modos);
        QFETCH(QSize, agrandada);
        QFETCH(bool, anotaciones);
        Banco b;
        Asentar(b);
        if (agrandada.isValid()) {
            b.w->resize(b.w->size() + agrandada);
            Asentar(b);
        }
        const QSize antes = b.w->size();
        const QSize tira = b.Control<QListView>("Papel")->size();
        for (int modo : modos) {
            b.PonerModo(ModoDeNumero(modo));
            Asentar(b);
            // A mode grows the window to what it needs, and never shrinks it.
            QCOMPARE(b.w->size(), antes.expandedTo(b.w->minimumSize()));
            if (anotaciones && modo == 4) {
                for (int vez = 0; vez < 2; ++vez) {
                    b.Control<QCheckBox>("HabAnota")->click();
                    Asentar(b);
                }
            }
        }
        b.PonerModo(Modo::Calculadora);
        Asentar(b);
        QCOMPARE(b.w->size(), antes);
        QCOMPARE(b.Control<QListView>("Papel")->size(), tira);
    }

    // "Restaurar valores iniciales" puts the window where and as large as a
    // first start does, no longer maximised, with the tape at its usual size.
    void restaurarValoresIniciales_data()
    {
        QTest::addColumn<bool>("maximizada");
        QTest::newRow("movida, agrandada y con la tira ampliada") << false;
        QTest::newRow("además maximizada") << true;
    }

    void restaurarValoresIniciales()
    {
        QFETCH(bool, maximizada);
        QSize inicial;
        {
            Banco primera;
            Asentar(primera);
            inicial = primera.w->size();
        }
        Banco b;
        b.w->move(400, 300);
        b.w->resize(b.w->size() + QSize(200, 150));
        b.Tecla(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        b.Tecla(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        if (maximizada) {
            b.w->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY(b.w->isMaximized());
        }
        b.PonerModo(Modo::Configuracion);
        Asentar(b);
        b.Control<QPushButton>("BotGuardarPredeterminados")->click();
        Asentar(b);
        QTRY_VERIFY(!b.w->isMaximized());
        QCOMPARE(b.w->ModoActual(), Modo::Calculadora);
        QCOMPARE(b.w->PuntosTira(), ZoomTira::Normal);
        QCOMPARE(b.Control<QListView>("Papel")->font().pointSize(), ZoomTira::Normal);
        QTRY_COMPARE(b.w->size(), inicial);
        QCOMPARE(b.w->pos(), QPoint(190, 75));
        QVERIFY(b.ui.mensajes.isEmpty());
        // What is saved now is what a first start has.
        b.w->GuardarVariables();
        QCOMPARE(b.md.Campos.Left, 190);
        QCOMPARE(b.md.Campos.Top, 75);
        QCOMPARE(QSize(b.md.Campos.AnchoVentana, b.md.Campos.AltoVentana), QSize(0, 0));
        QVERIFY(!b.md.Campos.VentanaMaximizada);
    }

    // Zooming keeps the newest line of the tape in sight when it was, in
    // each mode's tape; a tape scrolled up keeps its top line.
    void zoomMantieneLaVista_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<bool>("alFinal");
        for (int modo : {0, 1, 2}) {
            const QByteArray m = QByteArray("modo ") + QByteArray::number(modo);
            QTest::newRow(m + ", acercar al final") << modo << Qt::Key_Plus << true;
            QTest::newRow(m + ", alejar al final") << modo << Qt::Key_Minus << true;
            QTest::newRow(m + ", acercar subida") << modo << Qt::Key_Plus << false;
            QTest::newRow(m + ", alejar subida") << modo << Qt::Key_Minus << false;
        }
    }

    void zoomMantieneLaVista()
    {
        QFETCH(int, modo);
        QFETCH(Qt::Key, tecla);
        QFETCH(bool, alFinal);
        Banco b;
        b.PonerModo(ModoDeNumero(modo));
        Asentar(b);
        const auto tipo = static_cast<Tira::TipoTira>(modo);
        QListView *t = b.w->VistaDeTira(tipo);
        QStringList lineas;
        for (int i = 1; i <= 120; ++i)
            lineas << QStringLiteral("%1,00 +").arg(i);
        b.w->Tiras.Anadir(tipo, lineas);
        const int arriba = 40;
        if (alFinal)
            t->scrollToBottom();
        else
            t->scrollTo(t->model()->index(arriba, 0), QAbstractItemView::PositionAtTop);
        Asentar(b);
        QCOMPARE(UltimaALaVista(t), alFinal);
        for (int vez = 0; vez < 3; ++vez) {
            b.Tecla(tecla, tecla == Qt::Key_Plus ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            Asentar(b);
            if (alFinal)
                QVERIFY2(UltimaALaVista(t), qPrintable(QStringLiteral("tras %1 pulsaciones").arg(vez + 1)));
            else
                QCOMPARE(t->indexAt(QPoint(1, 1)).row(), arriba);
        }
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
        for (QListView *t : {b.Control<QListView>("Papel"), b.Control<QListView>("Papel1"), b.Control<QListView>("Papel2")}) {
            QCOMPARE(t->font().pointSize(), puntos);
            QVERIFY(QFontInfo(t->font()).fixedPitch());
        }
        QVERIFY(CabeLaLinea(b.Control<QListView>("Papel")));
        // The zoom keys are not the calculator's "+", "-", "=" and "0".
        QCOMPARE(b.Tira(), tira);
        QCOMPARE(b.Pantalla(), pantalla);
    }

    void zoomConRueda()
    {
        Banco b;
        b.Teclear("5+");
        QWidget *hoja = b.Control<QListView>("Papel")->viewport();
        Girar(hoja, 120, Qt::ControlModifier);
        Girar(hoja, 120, Qt::ControlModifier);
        QCOMPARE(b.w->PuntosTira(), 12);
        Girar(hoja, -120, Qt::ControlModifier);
        QCOMPARE(b.w->PuntosTira(), 11);
        // Without Ctrl the wheel scrolls, as ever.
        Girar(hoja, 120, Qt::NoModifier);
        QCOMPARE(b.w->PuntosTira(), 11);
        QCOMPARE(b.Control<QListView>("Papel")->font().pointSize(), 11);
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
        QVERIFY(CabeLaLinea(b.Control<QListView>("Papel")));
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
        QCOMPARE(b.Control<QListView>("Papel2")->font().pointSize(), 11);
    }

    // A maximised window is saved with the size and place it had before, and
    // comes back maximised, restoring to them.
    void maximizada()
    {
        Configuracion guardada;
        QSize normal;
        {
            Banco b;
            TrasVerLosModos(b, 0);
            normal = b.w->size() + QSize(40, 30);
            b.w->resize(normal);
            b.w->move(70, 60);
            b.w->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY(b.w->isMaximized());
            b.w->GuardarVariables();
            guardada = b.md.Campos;
        }
        QVERIFY(guardada.VentanaMaximizada);
        QCOMPARE(QSize(guardada.AnchoVentana, guardada.AltoVentana), normal);
        QCOMPARE(QPoint(guardada.Left, guardada.Top), QPoint(70, 60));
        Banco b([&](Configuracion &c) {
            c.Left = guardada.Left;
            c.Top = guardada.Top;
            c.AnchoVentana = guardada.AnchoVentana;
            c.AltoVentana = guardada.AltoVentana;
            c.VentanaMaximizada = true;
        });
        QTRY_VERIFY(b.w->isMaximized());
        b.w->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(b.w->size(), normal);
        QTRY_COMPARE(b.w->pos(), QPoint(70, 60));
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
