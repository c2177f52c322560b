// How the main window looks: its picture buttons carry icons and keep their
// captions reachable, and switching modes never changes its size.

#include "Banco.h"
#include "EtiquetaPulsable.h"

#include <QtTest>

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
        QVERIFY(!b.w->CHTrayIcon1->icon().isNull());
        QVERIFY(!b.w->CHTrayIcon1->icon().pixmap(22).isNull());
    }

    void mismoTamanoEnTodosLosModos()
    {
        Banco b;
        const QSize inicial = b.w->size();
        EtiquetaPulsable *modos[] = {b.w->LModo0, b.w->LModo1, b.w->LModo2, b.w->LModo3, b.w->LModo4};
        QSize mayor = inicial;
        for (EtiquetaPulsable *m : modos) {
            QTest::mouseClick(m, Qt::LeftButton);
            QVERIFY(b.w->width() >= mayor.width() && b.w->height() >= mayor.height());
            mayor = b.w->size();
        }
        // The wide "Varios" page fits the calculator's width.
        QCOMPARE(b.w->width(), inicial.width());
        // Once every mode has been seen, none changes the size again.
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (EtiquetaPulsable *m : modos) {
                QTest::mouseClick(m, Qt::LeftButton);
                QCOMPARE(b.w->size(), mayor);
                QCOMPARE(b.w->minimumSize(), mayor);
                QCOMPARE(b.w->maximumSize(), mayor);
            }
    }
};

QTEST_MAIN(TestAspecto)
#include "test_aspecto.moc"
