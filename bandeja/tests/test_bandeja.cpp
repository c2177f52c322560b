// The tray menu: each entry, found by its name, asks the window for what its
// caption says, and the mode entries for their own mode.

#include "Bandeja.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QtTest>

class TestBandeja : public QObject {
    Q_OBJECT
private slots:
    void entradas_data();
    void entradas();
    void icono();
};

void TestBandeja::entradas_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("senal");
    QTest::addColumn<int>("modo"); // -1: not a mode entry
    const struct {
        const char *nombre, *texto, *senal;
        int modo;
    } filas[] = {
        {"MenuTitulo", "TALLYRA  Ver.: 9.9", "RestaurarPedido", -1},
        {"Restaurar1", "Restaurar", "RestaurarPedido", -1},
        {"Acercade1", "Acerca de...", "AcercaDePedido", -1},
        {"Plazos1", "Cómputo de plazos...", "PlazosPedido", -1},
        {"uno1", "Cerrar", "CerrarPedido", -1},
        {"Minimizar1", "Minimizar", "MinimizarPedido", -1},
        {"Calculadora1", "Calculadora", "ModoPedido", 0},
        {"Fechas1", "Fechas", "ModoPedido", 1},
        {"Tiempo1", "Tiempo", "ModoPedido", 2},
        {"Varios", "Varios", "ModoPedido", 3},
        {"Configuracin1", "Configuración", "ModoPedido", 4},
    };
    for (const auto &f : filas)
        QTest::newRow(f.nombre) << QString::fromLatin1(f.nombre) << QString::fromUtf8(f.texto)
                                << QString::fromLatin1(f.senal) << f.modo;
}

void TestBandeja::entradas()
{
    QFETCH(QString, nombre);
    QFETCH(QString, texto);
    QFETCH(QString, senal);
    QFETCH(int, modo);
    QWidget ventana;
    TBandeja bandeja(&ventana);
    bandeja.Crear(QStringLiteral("9.9"));
    const auto *menu = ventana.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    auto *accion = menu->findChild<QAction *>(nombre);
    QVERIFY(accion);
    QCOMPARE(accion->text(), texto);

    const char *senales[] = {"RestaurarPedido", "AcercaDePedido", "PlazosPedido", "CerrarPedido",
                             "MinimizarPedido", "ModoPedido"};
    QList<std::shared_ptr<QSignalSpy>> espias;
    for (const char *s : senales) {
        const int i = bandeja.metaObject()->indexOfSignal(
            QMetaObject::normalizedSignature(QByteArray(s) + (QByteArray(s) == "ModoPedido" ? "(Modo)" : "()")));
        QVERIFY(i >= 0);
        espias << std::make_shared<QSignalSpy>(&bandeja, bandeja.metaObject()->method(i));
    }
    accion->trigger();
    for (int i = 0; i < espias.size(); ++i) {
        const bool esta = senal == QLatin1String(senales[i]);
        QCOMPARE(espias[i]->count(), esta ? 1 : 0);
        if (esta && modo >= 0)
            QCOMPARE(espias[i]->front().front().value<Modo>(), ModoDeNumero(modo));
    }
}

void TestBandeja::icono()
{
    // The timers' entries are lent to their controller, and the icon keeps
    // the menu; a click on the icon brings the window back.
    QWidget ventana;
    TBandeja bandeja(&ventana);
    bandeja.Crear(QStringLiteral("1"));
    QCOMPARE(bandeja.Cronometro()->objectName(), QStringLiteral("PonerCronometro"));
    QCOMPARE(bandeja.Alarma()->objectName(), QStringLiteral("PonerAlarma"));
    QCOMPARE(bandeja.CuentaAtras()->objectName(), QStringLiteral("PonerCuentaAtras"));
    auto *icono = ventana.findChild<QSystemTrayIcon *>(QStringLiteral("CHTrayIcon1"));
    QVERIFY(icono);
    QCOMPARE(icono->contextMenu(), ventana.findChild<QMenu *>(QStringLiteral("PopupMenu1")));
    QSignalSpy restaurar(&bandeja, &TBandeja::RestaurarPedido);
    emit icono->activated(QSystemTrayIcon::Trigger);
    emit icono->activated(QSystemTrayIcon::Context);
    emit icono->activated(QSystemTrayIcon::DoubleClick);
    QCOMPARE(restaurar.count(), 2);
}

QTEST_MAIN(TestBandeja)
#include "test_bandeja.moc"
