// At start the window goes on the screen before its controls exist, and is
// filled before it is first painted. Built that way it must be the very
// window that is built whole and then shown, and no one may see it empty.

#include "Banco.h"

#include <QtTest>
#include <functional>

namespace {

using Ajuste = std::function<void(Configuracion &)>;

// The window as the program starts it, over its own settings folder.
struct Arranque {
    InterfazFalsa ui;
    QTemporaryDir carpeta;
    TMD md;
    std::unique_ptr<TFormCalculadora> w;

    explicit Arranque(const Ajuste &ajustar) : md(UbicacionesPrueba(carpeta))
    {
        md.DataModuleCreate(ui);
        ajustar(md.Campos);
        w.reset(TFormCalculadora::CrearEnPantalla(md, ui));
        QApplication::setActiveWindow(w.get());
        (void)QTest::qWaitForWindowActive(w.get());
    }
};

// The first control that differs between the two windows, or an empty text.
QString PrimeraDiferencia(QWidget *construida, QWidget *arrancada)
{
    const QList<QWidget *> a = construida->findChildren<QWidget *>();
    const QList<QWidget *> b = arrancada->findChildren<QWidget *>();
    if (a.size() != b.size())
        return QStringLiteral("%1 controles frente a %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString nombre = QStringLiteral("%1 (%2, n.º %3)")
                                   .arg(a[i]->objectName(), QLatin1String(a[i]->metaObject()->className()))
                                   .arg(i);
        if (a[i]->objectName() != b[i]->objectName())
            return nombre + QStringLiteral(": otro control, ") + b[i]->objectName();
        if (a[i]->isVisible() != b[i]->isVisible())
            return nombre + QStringLiteral(": visible %1 frente a %2").arg(a[i]->isVisible()).arg(b[i]->isVisible());
        if (a[i]->isVisible() && a[i]->geometry() != b[i]->geometry())
            return nombre + QStringLiteral(": en %1,%2 %3x%4 frente a %5,%6 %7x%8")
                                .arg(a[i]->x()).arg(a[i]->y()).arg(a[i]->width()).arg(a[i]->height())
                                .arg(b[i]->x()).arg(b[i]->y()).arg(b[i]->width()).arg(b[i]->height());
        if (a[i]->isEnabled() != b[i]->isEnabled())
            return nombre + QStringLiteral(": activo %1 frente a %2").arg(a[i]->isEnabled()).arg(b[i]->isEnabled());
    }
    return {};
}

// Records, while the window is being started, what it had when it was first
// shown and whether anything was painted before it was whole.
class Espia : public QObject {
public:
    int controlesAlMostrarse = -1;
    int pintados = 0;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::Show && controlesAlMostrarse < 0)
            if (auto *v = qobject_cast<TFormCalculadora *>(obj))
                controlesAlMostrarse = int(v->findChildren<QWidget *>().size());
        if (ev->type() == QEvent::Paint)
            ++pintados;
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

class TestArranqueVentana : public QObject
{
    Q_OBJECT

private slots:
    void comoLaConstruidaEntera_data()
    {
        QTest::addColumn<Ajuste>("ajustar");
        QTest::newRow("sin ajustes") << Ajuste([](Configuracion &) {});
        QTest::newRow("empieza en Fechas") << Ajuste([](Configuracion &c) { c.ModoIni = 1; });
        QTest::newRow("empieza en Tiempo") << Ajuste([](Configuracion &c) { c.ModoIni = 2; });
        QTest::newRow("empieza en Varios") << Ajuste([](Configuracion &c) { c.ModoIni = 3; });
        QTest::newRow("empieza en Config.") << Ajuste([](Configuracion &c) { c.ModoIni = 4; });
        QTest::newRow("tamaño guardado") << Ajuste([](Configuracion &c) {
            c.Left = 60;
            c.Top = 40;
            c.AnchoVentana = 900;
            c.AltoVentana = 620;
        });
        QTest::newRow("guardada más pequeña que el diseño") << Ajuste([](Configuracion &c) {
            c.AnchoVentana = 300;
            c.AltoVentana = 200;
        });
        QTest::newRow("maximizada") << Ajuste([](Configuracion &c) { c.VentanaMaximizada = true; });
        QTest::newRow("tira ampliada") << Ajuste([](Configuracion &c) { c.PuntosTira = 24; });
        QTest::newRow("decimales y sin anotaciones") << Ajuste([](Configuracion &c) {
            c.NumDecimales = 4;
            c.HabAnota = false;
        });
    }

    void comoLaConstruidaEntera()
    {
        QFETCH(Ajuste, ajustar);
        Banco construida(ajustar);
        Arranque arrancada(ajustar);
        QApplication::processEvents();

        QVERIFY(arrancada.w->isVisible());
        QCOMPARE(arrancada.w->windowState(), construida.w->windowState());
        QCOMPARE(arrancada.w->geometry(), construida.w->geometry());
        QCOMPARE(arrancada.w->minimumSize(), construida.w->minimumSize());
        QCOMPARE(arrancada.w->windowTitle(), construida.w->windowTitle());
        QCOMPARE(arrancada.w->windowFlags(), construida.w->windowFlags());
        QCOMPARE(arrancada.w->ModoActual(), construida.w->ModoActual());
        const QString diferencia = PrimeraDiferencia(construida.w.get(), arrancada.w.get());
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    }

    void apareceAntesQueSusControlesYNuncaVacia()
    {
        InterfazFalsa ui;
        QTemporaryDir carpeta;
        TMD md(UbicacionesPrueba(carpeta));
        md.DataModuleCreate(ui);
        Espia espia;
        qApp->installEventFilter(&espia);
        std::unique_ptr<TFormCalculadora> w(TFormCalculadora::CrearEnPantalla(md, ui));

        QCOMPARE(espia.controlesAlMostrarse, 0);
        QCOMPARE(espia.pintados, 0);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(espia.pintados > 0);
        qApp->removeEventFilter(&espia);
    }

    // Typing works at once in a window started this way, as in any other.
    void tecleaNadaMasAparecer()
    {
        Arranque arrancada([](Configuracion &) {});
        QWidget *foco = QApplication::focusWidget();
        QVERIFY(foco);
        QTest::keyClicks(foco, QStringLiteral("12+30+"));
        const QListView *tira = Banco::ControlDe<QListView>(arrancada.w.get(), QStringLiteral("Papel"));
        const QLabel *pantalla = Banco::ControlDe<QLabel>(arrancada.w.get(), QStringLiteral("TextoPantalla"));
        QCOMPARE(tira->model()->rowCount(), 2);
        QCOMPARE(pantalla->text(), QStringLiteral("30"));
    }
};

QTEST_MAIN(TestArranqueVentana)
#include "test_arranque_ventana.moc"
