// The configuration mode: settings that outlive the window, saved now or at
// exit, and restored to their defaults. The calendar's buttons are the page's
// own, tested beside it.

#include "Banco.h"
#include "Sesion.h"

#include <QRadioButton>

class TestConfiguracion : public QObject {
    Q_OBJECT
private slots:
    void ajustesSobrevivenAlReinicio();
    void sinGuardarAlSalirSoloGuardarAhora();
    void guardarEnConfiguracionVuelveALaCalculadora();
    void restaurarValoresIniciales();
};

void TestConfiguracion::ajustesSobrevivenAlReinicio()
{
    QTemporaryDir carpeta;
    {
        Sesion primera(carpeta);
        TFormCalculadora *w = primera.w.get();
        w->TTipo->setValue(2);
        w->RB9->click();
        w->TDecimales->setValue(4);
        w->PorcenAcum->setChecked(true);
        w->Maq.Memoria.Cargar({0, 0, 12.5, 0, 0}, {QStringLiteral("01/03/2024"), QString(), QString(), QString(), QString()});
        QVERIFY(primera.Salir());
        QVERIFY(primera.ui.mensajes.isEmpty());
    }
    Sesion segunda(carpeta);
    QVERIFY(segunda.ui.mensajes.isEmpty());
    TFormCalculadora *w = segunda.w.get();
    QCOMPARE(w->ModoActual(), 2);
    QVERIFY(w->RB9->isChecked());
    QCOMPARE(w->Maq.Calculo.Ajustes().redondeo, QStringLiteral("9"));
    QCOMPARE(w->TDecimales->value(), 4);
    QCOMPARE(w->Maq.Calculo.Valores().mascara, QStringLiteral("#,##0.0000"));
    QVERIFY(w->PorcenAcum->isChecked());
    QCOMPARE(w->Maq.Memoria.Numeros()[2], 12.5);
    QCOMPARE(w->Maq.Memoria.Fechas()[0], QStringLiteral("01/03/2024"));
}

void TestConfiguracion::sinGuardarAlSalirSoloGuardarAhora()
{
    QTemporaryDir carpeta;
    {
        Sesion primera(carpeta);
        TFormCalculadora *w = primera.w.get();
        w->PanelConfiguracion->GuardarSalir->setChecked(false);
        w->RB0->click();
        w->PanelConfiguracion->BotGuardar->click(); // written now, whatever GuardarSalir says
        w->RB9->click();        // lost: not saved at exit
        QVERIFY(primera.Salir());
    }
    InterfazFalsa ui;
    TMD md(Banco::UbicacionesEn(carpeta));
    md.DataModuleCreate(ui);
    QCOMPARE(md.Campos.MRedondeo, QStringLiteral("0"));
    QVERIFY(!md.Campos.GuardarSalir);
}

void TestConfiguracion::guardarEnConfiguracionVuelveALaCalculadora()
{
    Banco b;
    b.w->TTipo->setValue(4);
    b.w->PanelConfiguracion->BotGuardar->click();
    QCOMPARE(b.w->ModoActual(), 0);
    QCOMPARE(b.md.Campos.ModoIni, 0);
    TMD otro(Banco::UbicacionesEn(b.carpeta));
    otro.DataModuleCreate(b.ui);
    QCOMPARE(otro.Campos.ModoIni, 0);
}

void TestConfiguracion::restaurarValoresIniciales()
{
    Banco b;
    b.w->RB0->click();
    b.w->TDecimales->setValue(5);
    b.w->PanelConfiguracion->BotPPP->setChecked(false);
    b.w->PanelConfiguracion->BotGuardar->click();
    b.w->PanelConfiguracion->BotGuardarPredeterminados->click();
    QVERIFY(b.w->RB5->isChecked());
    QCOMPARE(b.w->Maq.Calculo.Ajustes().redondeo, QStringLiteral("5"));
    QCOMPARE(b.w->TDecimales->value(), 2);
    QVERIFY(b.w->PanelConfiguracion->BotPPP->isChecked());
    QVERIFY(b.ui.mensajes.isEmpty());
}

QTEST_MAIN(TestConfiguracion)
#include "test_configuracion.moc"
