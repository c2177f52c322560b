// How the main window looks: its picture buttons carry icons and keep their
// captions reachable, switching modes never changes its size, and the column
// of the tape keeps its notes and tools packed under the tape in every mode.

#include "Banco.h"
#include "EtiquetaPulsable.h"

#include <QGridLayout>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

// The window as the user meets it after having seen the taller modes: the
// window keeps the height they needed, so every mode has room to spare.
void TrasLosModosAltos(Banco &b, int modo)
{
    // The taller modes give their room back when they are left: the user
    // makes the window taller himself.
    b.w->resize(b.w->width(), b.w->height() + 100);
    for (int m : {1, 2, modo})
        b.PonerModo(ModoDeNumero(m));
    QApplication::processEvents();
    b.w->layout()->activate();
}

QRect EnVentana(const QWidget *w, const QWidget *ventana)
{
    return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
}

} // namespace

class TestAspecto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QIcon::setThemeName(QString()); }

    void botonesConIcono_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("ayuda");
        QTest::addColumn<QString>("accesible"); // the caption
        // Beside the tape: the caption is kept, the hint stays the tooltip.
        QTest::newRow("Limpiar tira") << "BBorrarTira" << "Elimina el contenido de la tira de papel" << "Limpiar tira";
        QTest::newRow("Imprimir") << "BotImprimir" << "Imprimir la tira de papel " << "Imprimir";
        QTest::newRow("Copiar") << "BotCopPorta" << "Copia tira papel al portapapeles" << "Copiar";
        QTest::newRow("Pegar") << "BotPegPorta" << "Pega el contenido del portapapeles en la tira" << "Pegar";
        QTest::newRow("Guardar") << "BotGuardarPP" << "Guarda la tira de papel en un archivo" << "Guardar";
        QTest::newRow("Exportar tira") << "BotExportar" << "Exporta la tira de papel a un archivo CSV para hojas de cálculo"
                                       << "Exportar tira";
        QTest::newRow("Abrir") << "BotAbrirPP" << "Recupera una tira de papel desde un archivo" << "Abrir";
        QTest::newRow("f(x)") << "BExpresion" << "Evaluador expresiones     P.ej. 5*(4+23)/(3+4)" << "f(x)";
        QTest::newRow("123") << "BotCopPPNum" << "Copia al portapapeles el número" << "123";
        QTest::newRow("abc") << "BotCopPPNumLetras" << "Copia al portapapeles el número en letras" << "abc";
        QTest::newRow("Pts") << "BotCopPPPesetas" << "Copia al portapapeles el importe en pesetas" << "Pts";
        QTest::newRow("i") << "BotAcerca" << "Acerca de..." << "i";
        QTest::newRow("?") << "btnHelpTOC" << "Ayuda" << "?";
        QTest::newRow("¿?") << "btnWhatsThis" << "¿Qué es esto?" << "¿?";
        QTest::newRow("Teclas") << "BotGuiaRef" << "Muestra las teclas abreviadas" << "Teclas";
        QTest::newRow("^") << "BotSVis" << "Siempre visible, esta pantalla se superpone a todas las demás ventanas del windows"
                           << "^";
        // Picture buttons of the modes.
        QTest::newRow("festivos") << "BotCalendar" << "Calendario para los festivos" << "";
        QTest::newRow("borrar días") << "BotLimDias" << "Borra la selección de dias" << "";
        QTest::newRow("alarma activada") << "BotAlarmaON" << "Alarma activada , pulsar para desconectar   ( Q )" << "";
        QTest::newRow("cuenta atrás parada") << "BotCuentaAtrasOFF" << "Marcha atrás desactivada, pulsar para activar ( W )" << "";
        QTest::newRow("sonido") << "Bot_So_ON" << "" << "";
        QTest::newRow("probar sonido") << "SpeedButton1" << "" << "";
        QTest::newRow("acceso calendario") << "BotCalendar2" << "Calendario para los festivos" << "";
        QTest::newRow("otro calendario") << "BotCalendario" << "Selección de un calendario (para calcular días hábiles)" << "";
    }

    void botonesConIcono()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, ayuda);
        QFETCH(QString, accesible);
        Banco b;
        auto *boton = b.w->findChild<QAbstractButton *>(nombre);
        QVERIFY(boton);
        // Drawn without any icon theme: the bundled drawing stands in.
        QVERIFY(!boton->icon().isNull());
        QVERIFY(!boton->icon().pixmap(16).isNull());
        QCOMPARE(boton->toolTip(), ayuda);
        // The caption stays for the accessible name, unless a clearer one was given.
        if (!accesible.isEmpty()) {
            QCOMPARE(boton->text(), accesible);
            QVERIFY(!boton->accessibleName().isEmpty());
        }
    }

    void iconoDeBandeja()
    {
        Banco b;
        const QSystemTrayIcon *bandeja = b.w->findChild<QSystemTrayIcon *>();
        QVERIFY(bandeja);
        QVERIFY(!bandeja->icon().isNull());
        QVERIFY(!bandeja->icon().pixmap(22).isNull());
    }

    // The tools a mode or a setting hides leave no hole: the shown ones fill
    // the grid one after another in their usual order, also after coming
    // back from modes that hid them, and the keyboard walks them in that order.
    void herramientasSinHuecos_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("copiar");
        QTest::addColumn<QStringList>("vistas");
        const QStringList archivo{"BBorrarTira", "BotImprimir", "BotCopPorta", "BotPegPorta", "BotGuardarPP", "BotExportar", "BotAbrirPP"};
        const QStringList copia{"BotCopPPNum", "BotCopPPNumLetras", "BotCopPPPesetas"};
        const QStringList ayuda{"BotAcerca", "btnHelpTOC", "btnWhatsThis", "BotGuiaRef", "BotSVis"};
        QTest::newRow("Calc") << 0 << true << archivo + QStringList{"BExpresion"} + copia + ayuda;
        QTest::newRow("Calc sin botones de copia") << 0 << false << archivo + QStringList{"BExpresion"} + ayuda;
        QTest::newRow("Fechas") << 1 << true << archivo + ayuda;
        QTest::newRow("Tiempo") << 2 << true << archivo + ayuda;
    }

    void herramientasSinHuecos()
    {
        QFETCH(int, modo);
        QFETCH(bool, copiar);
        QFETCH(QStringList, vistas);
        Banco b([copiar](Configuracion &c) { c.BotPPP = copiar; });
        TrasLosModosAltos(b, modo);
        QWidget *barra = b.Control<QToolButton>("BBorrarTira")->parentWidget();
        auto *rejilla = qobject_cast<QGridLayout *>(barra->layout());
        QVERIFY(rejilla);
        const int columnas = rejilla->columnCount();
        QMap<int, QWidget *> porCasilla;
        for (int i = 0; i < rejilla->count(); ++i) {
            QWidget *h = rejilla->itemAt(i)->widget();
            if (!h || !h->isVisible())
                continue;
            int fila, columna, filas, anchas;
            rejilla->getItemPosition(i, &fila, &columna, &filas, &anchas);
            const int casilla = fila * columnas + columna;
            QVERIFY2(!porCasilla.contains(casilla), qPrintable(h->objectName()));
            porCasilla.insert(casilla, h);
        }
        QStringList enOrden;
        for (auto it = porCasilla.cbegin(); it != porCasilla.cend(); ++it) {
            QVERIFY2(it.key() == enOrden.size(), qPrintable(QStringLiteral("hueco antes de ") + it.value()->objectName()));
            enOrden << it.value()->objectName();
        }
        QCOMPARE(enOrden, vistas);
        QCOMPARE(columnas, 6);
        for (QWidget *h : porCasilla) {
            QVERIFY2(barra->rect().contains(h->geometry()), qPrintable(h->objectName()));
            for (QWidget *otra : porCasilla)
                QVERIFY2(h == otra || !h->geometry().intersects(otra->geometry()), qPrintable(h->objectName()));
        }
        QStringList enTabulacion;
        for (QWidget *h = porCasilla.first(); enTabulacion.size() < vistas.size(); h = h->nextInFocusChain())
            if (porCasilla.values().contains(h))
                enTabulacion << h->objectName();
        QCOMPARE(enTabulacion, vistas);
    }

    // The tape keeps its height in the taller modes; its notes sit right under
    // it and the tools right under them, and the tape fills its column's width.
    void notasYHerramientasBajoLaTira_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("notas");
        for (bool notas : {true, false}) {
            const char *const con = notas ? "con notas" : "sin notas";
            QTest::addRow("Calc %s", con) << 0 << notas;
            QTest::addRow("Fechas %s", con) << 1 << notas;
            QTest::addRow("Tiempo %s", con) << 2 << notas;
        }
    }

    void notasYHerramientasBajoLaTira()
    {
        QFETCH(int, modo);
        QFETCH(bool, notas);
        Banco b([notas](Configuracion &c) { c.HabAnota = notas; });
        const QSize calc = b.w->size();
        TrasLosModosAltos(b, modo);
        QVERIFY(b.w->height() > calc.height()); // room to spare, or the test shows nothing
        QWidget *ventana = b.w.get();
        const QListView *tira = b.w->TiraDeModo(ModoDeNumero(modo));
        QVERIFY(tira->isVisible());
        QCOMPARE(b.Control<QWidget>("PanelAnota")->isVisible(), notas);
        // Measured on what the user sees, the field and the first tool, not
        // on the panels that hold them, which may be taller than their contents.
        const QRect rTira = EnVentana(tira, ventana);
        const QRect rBarra = EnVentana(b.Control<QToolButton>("BBorrarTira")->parentWidget(), ventana);
        const QRect rHerramienta = EnVentana(b.Control<QToolButton>("BBorrarTira"), ventana);
        int debajo = rTira.bottom();
        if (notas) {
            const QRect rNotas = EnVentana(b.Control<QLineEdit>("EditAnota"), ventana);
            QVERIFY2(rNotas.top() > debajo && rNotas.top() - debajo <= 8, qPrintable(QString::number(rNotas.top() - debajo)));
            QCOMPARE(rNotas.right(), rTira.right());
            debajo = rNotas.bottom();
        }
        QVERIFY2(rHerramienta.top() > debajo && rHerramienta.top() - debajo <= 8,
                 qPrintable(QString::number(rHerramienta.top() - debajo)));
        QCOMPARE(rTira.left(), rBarra.left());
        QCOMPARE(rTira.right(), rBarra.right());
        QVERIFY(rBarra.bottom() < ventana->height());
    }

    // A mode that needs more room grows the window only while it is shown;
    // none makes it smaller than the calculator, and each has the same size
    // every time it is seen.
    void cadaModoConSuTamano()
    {
        Banco b;
        const QSize inicial = b.w->size();
        EtiquetaPulsable *modos[5];
        for (int i = 0; i < 5; ++i)
            modos[i] = b.Control<EtiquetaPulsable>(QStringLiteral("LModo%1").arg(i));
        QList<QSize> tamanos;
        for (EtiquetaPulsable *m : modos) {
            QTest::mouseClick(m, Qt::LeftButton);
            QCOMPARE(b.w->size(), inicial.expandedTo(b.w->minimumSize()));
            // The wide "Varios" page fits the calculator's width.
            QCOMPARE(b.w->width(), inicial.width());
            tamanos << b.w->size();
        }
        // The user may still make the window larger.
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int i = 0; i < 5; ++i) {
                QTest::mouseClick(modos[i], Qt::LeftButton);
                QCOMPARE(b.w->size(), tamanos[i]);
                QCOMPARE(b.w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            }
    }
};

QTEST_MAIN(TestAspecto)
#include "test_aspecto.moc"
