// The ten memory registers, from the panel's buttons and from the keyboard.

#include "Banco.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "Sesion.h"

namespace {
// True when Controles::Marcada reports the label as marked; the tests read the register
// indicators' highlight through it.
bool Amarillo(const QLabel *l) { return Controles::Marcada(l); }
// True only if all four of RM, SM, MM and CM are enabled; the first disabled one returns false.
// BGM and CTM are not checked here.
bool OperarHabilitado(const Banco &b)
{
    for (const char *boton : {"RM", "SM", "MM", "CM"})
        if (!b.Control<QToolButton>(boton)->isEnabled())
            return false;
    return true;
}

// Chooses a register as the user would: "LMn" clicks an indicator, "F8" and
// "F10" are keys, "S>" and "S<" Shift with the arrows, "T7" drags the
// slider, "+" and "-" press the small step buttons.
void Elegir(Banco &b, const QString &accion)
{
    // The five indicators by position. "LMn" clicks lm[n-1], so n must be 1 to 5: "LM3" clicks the
    // third indicator, which is register 3 in calculator mode and register 8 in dates mode.
    EtiquetaPulsable *lm[] = {b.Control<EtiquetaPulsable>("LM1"), b.Control<EtiquetaPulsable>("LM2"),
                              b.Control<EtiquetaPulsable>("LM3"), b.Control<EtiquetaPulsable>("LM4"),
                              b.Control<EtiquetaPulsable>("LM5")};
    // Any text that matches none of the earlier prefixes falls to the last loop. There each '+'
    // presses BMASMEM and every other character presses BMENOSMEM, so "++++++" makes six clicks.
    if (accion.startsWith("LM"))
        QTest::mouseClick(lm[accion.mid(2).toInt() - 1], Qt::LeftButton);
    else if (accion == "F8")
        b.Tecla(Qt::Key_F8);
    else if (accion == "F10")
        b.Tecla(Qt::Key_F10);
    else if (accion == "S>")
        b.Tecla(Qt::Key_Right, Qt::ShiftModifier);
    else if (accion == "S<")
        b.Tecla(Qt::Key_Left, Qt::ShiftModifier);
    else if (accion.startsWith('T'))
        b.Control<QSlider>("TMemorias")->setValue(accion.mid(1).toInt());
    else
        for (QChar c : accion)
            (c == '+' ? b.Control<QToolButton>("BMASMEM") : b.Control<QToolButton>("BMENOSMEM"))->click();
}
} // namespace

// Each slot builds its own Banco, or in the restart case its own Sesion, so no row inherits
// registers or selection from another.
class TestMemorias : public QObject {
    Q_OBJECT
private slots:
    void guardarYRecuperar();
    void ceroNoSeGuarda();
    void sumarYRestarSinRefresco();
    void seleccion_data();
    void seleccion();
    void guardaEnLaElegida_data();
    void guardaEnLaElegida();
    void borrarTodasSoloLasDelModo();
    void borrarUna();
    void fechas_data();
    void fechas();
    void decimalesFijos();
    void nadaVaALaTira();
    void sobrevivenAlReinicio();
};

void TestMemorias::guardarYRecuperar()
{
    Banco b;
    // The comma is the decimal separator, so "1234,5" is 1234.5. The "g" then stores it into
    // register 1, the one selected at start.
    b.Teclear("1234,5");
    b.Teclear("g");
    QCOMPARE(b.w->Maq.Memoria.Numeros()[0], 1234.5);
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("1234,5"));
    QVERIFY(OperarHabilitado(b));
    QVERIFY(Amarillo(b.Control<EtiquetaPulsable>("LM1")));
    QVERIFY(!Amarillo(b.Control<EtiquetaPulsable>("LM2")));
    // Changing the entry first shows that "R" replaces it with the stored text rather than
    // appending to it.
    b.Teclear("+9");
    b.Teclear("R");
    // The general-format text comes back, not the masked display.
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("1234,5"));
    QCOMPARE(b.Pantalla(), QStringLiteral("1234,5"));
}

void TestMemorias::ceroNoSeGuarda()
{
    Banco b;
    b.Teclear("7G");
    b.Control<QToolButton>("BBorrarUltimo")->click(); // the display back to 0
    // After BBorrarUltimo the display reads 0. BGM then leaves register 1 at 7 instead of
    // overwriting it with zero.
    b.Control<QToolButton>("BGM")->click();
    QCOMPARE(b.w->Maq.Memoria.Numeros()[0], 7.0);
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("7"));
}

void TestMemorias::sumarYRestarSinRefresco()
{
    Banco b;
    b.Teclear("5G");
    // SM adds the displayed 5 to the stored 5, giving 10. Two MM presses take 5 each and bring it
    // back to 0.
    b.Control<QToolButton>("SM")->click();
    QCOMPARE(b.w->Maq.Memoria.Numeros()[0], 10.0);
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("10"));
    b.Control<QToolButton>("MM")->click();
    b.Control<QToolButton>("MM")->click();
    QCOMPARE(b.w->Maq.Memoria.Numeros()[0], 0.0);
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("0"));
    // Until the selection changes the panel keeps its look.
    QVERIFY(Amarillo(b.Control<EtiquetaPulsable>("LM1")));
    QVERIFY(OperarHabilitado(b));
    // Stepping up and back down reselects register 1 and refreshes the panel. Now that it holds 0,
    // its indicator is unmarked and RM, SM, MM and CM are disabled, while BGM and CTM stay
    // enabled.
    b.Control<QToolButton>("BMASMEM")->click();
    b.Control<QToolButton>("BMENOSMEM")->click();
    QVERIFY(!Amarillo(b.Control<EtiquetaPulsable>("LM1")));
    for (const char *boton : {"RM", "SM", "MM", "CM"})
        QVERIFY2(!b.Control<QToolButton>(boton)->isEnabled(), boton);
    QVERIFY(b.Control<QToolButton>("BGM")->isEnabled() && b.Control<QToolButton>("CTM")->isEnabled());
}

// Mode 0 uses registers 1 to 5 and mode 1 uses 6 to 10. The rows expect selection to stop at the
// ends: six '+' from 1 stop at 5, and '-' or Shift+Left at 6 stay at 6.
void TestMemorias::seleccion_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<int>("registro");

    QTest::newRow("LM3 calculadora") << 0 << "LM3" << 3;
    QTest::newRow("LM5 fechas es la 10") << 1 << "LM5" << 10;
    QTest::newRow("F8 fechas es la 8") << 1 << "F8" << 8;
    QTest::newRow("F10 calculadora") << 0 << "F10" << 5;
    QTest::newRow("mas en la ultima se queda") << 0 << "++++++" << 5;
    QTest::newRow("menos en la primera se queda") << 1 << "-" << 6;
    QTest::newRow("shift derecha") << 0 << "S>" << 2;
    QTest::newRow("shift izquierda en la primera") << 1 << "S<" << 6;
}

void TestMemorias::seleccion()
{
    QFETCH(int, modo);
    QFETCH(QString, accion);
    QFETCH(int, registro);
    Banco b;
    b.PonerModo(ModoDeNumero(modo));
    // A fresh window selects the mode's first register, and LM1 shows its number: 1, or 6 in dates
    // mode.
    QCOMPARE(b.Control<QSlider>("TMemorias")->value(), modo == 0 ? 1 : 6);
    QCOMPARE(b.Control<EtiquetaPulsable>("LM1")->text(), modo == 0 ? QStringLiteral("1") : QStringLiteral("6"));
    Elegir(b, accion);
    QCOMPARE(b.Control<QSlider>("TMemorias")->value(), registro);
}

void TestMemorias::guardaEnLaElegida_data()
{
    // Reuses seleccion_data's columns and rows and adds two slider drags.
    seleccion_data();
    QTest::newRow("arrastrar en calculadora") << 0 << "T4" << 4;
    QTest::newRow("arrastrar en fechas") << 1 << "T9" << 9;
}

// However a register is chosen, "G" stores into the one the slider shows.
void TestMemorias::guardaEnLaElegida()
{
    QFETCH(int, modo);
    QFETCH(QString, accion);
    QFETCH(int, registro);
    Banco b;
    b.PonerModo(ModoDeNumero(modo));
    // With the mask off, the typed "45" is stored as the text "45" in dates mode as well.
    b.Control<QCheckBox>("MascaraFecha")->setChecked(false);
    Elegir(b, accion);
    b.Teclear("45g");
    QCOMPARE(b.Control<QSlider>("TMemorias")->value(), registro);
    // Date registers start at 6, so register 9 is Fechas()[3].
    if (modo == 0)
        QCOMPARE(b.w->Maq.Memoria.Numeros()[registro - 1], 45.0);
    else
        QCOMPARE(b.w->Maq.Memoria.Fechas()[registro - 6], QStringLiteral("45"));
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("45"));
    // Exactly one indicator is marked. Indicator i stands for minimum + i, so in dates mode
    // (minimum 6) register 9 marks LM4.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Amarillo(b.Control<QLabel>(QStringLiteral("LM%1").arg(i + 1))),
                 b.Control<QSlider>("TMemorias")->minimum() + i == registro);
}

void TestMemorias::borrarTodasSoloLasDelModo()
{
    Banco b;
    // Registers 1 to 5 get 1 to 5, and of the dates only register 8 (index 2) gets a value.
    b.w->Maq.Memoria.Cargar({1, 2, 3, 4, 5}, {QString(), QString(), QStringLiteral("01/01/2024"), QString(), QString()});
    b.Control<QSlider>("TMemorias")->setValue(3);
    // In calculator mode CTM clears all five numbers but leaves the date registers.
    b.Control<QToolButton>("CTM")->click();
    QCOMPARE(b.w->Maq.Memoria.Numeros(), (std::array<double, 5>{0, 0, 0, 0, 0}));
    QCOMPARE(b.w->Maq.Memoria.Fechas()[2], QStringLiteral("01/01/2024"));
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("0"));
    // In dates mode LM3 stands for register 8, which still holds its date until this mode's CTM
    // clears it.
    b.PonerModo(Modo::Fechas);
    QVERIFY(Amarillo(b.Control<EtiquetaPulsable>("LM3")));
    b.Control<QToolButton>("CTM")->click();
    QCOMPARE(b.w->Maq.Memoria.Fechas()[2], QString());
    QVERIFY(!Amarillo(b.Control<EtiquetaPulsable>("LM3")));
}

void TestMemorias::borrarUna()
{
    Banco b;
    b.w->Maq.Memoria.Cargar({1, 2, 0, 0, 0}, {});
    // CM clears only the selected register 2. LM1 stays marked because register 1 still holds 1,
    // and RM is disabled because the selection is now empty.
    b.Control<QSlider>("TMemorias")->setValue(2);
    b.Control<QToolButton>("CM")->click();
    QCOMPARE(b.w->Maq.Memoria.Numeros(), (std::array<double, 5>{1, 0, 0, 0, 0}));
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("0"));
    QVERIFY(Amarillo(b.Control<EtiquetaPulsable>("LM1")));
    QVERIFY(!Amarillo(b.Control<EtiquetaPulsable>("LM2")));
    QVERIFY(!b.Control<QToolButton>("RM")->isEnabled());
}

void TestMemorias::fechas_data()
{
    QTest::addColumn<bool>("mascara");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QStringList>("mensajes");

    // With the mask on, the eight digits are stored formatted as "15/03/2024". An impossible date
    // stores nothing, shows one message and leaves RM disabled.
    QTest::newRow("fecha con mascara") << true << "15032024" << "15/03/2024" << QStringList{};
    QTest::newRow("dias sin mascara") << false << "45" << "45" << QStringList{};
    QTest::newRow("fecha imposible") << false << "31/02/2024" << "" << QStringList{"valor inválido"};
}

void TestMemorias::fechas()
{
    QFETCH(bool, mascara);
    QFETCH(QString, teclas);
    QFETCH(QString, guardado);
    QFETCH(QStringList, mensajes);
    Banco b;
    b.PonerModo(Modo::Fechas);
    b.Control<QCheckBox>("MascaraFecha")->setChecked(mascara);
    b.Teclear(teclas);
    b.Teclear("g");
    QCOMPARE(b.ui.Textos(), mensajes);
    QCOMPARE(b.w->Maq.Memoria.Fechas()[0], guardado);
    QCOMPARE(b.Control<QToolButton>("RM")->isEnabled(), !guardado.isEmpty());
    // SM and MM stay disabled in dates mode in every row.
    QVERIFY(!b.Control<QToolButton>("SM")->isEnabled() && !b.Control<QToolButton>("MM")->isEnabled());
    if (guardado.isEmpty())
        return;
    // BBorrarUltimo empties the date display, so the following "r" alone puts the stored text
    // back.
    b.Control<QToolButton>("BBorrarUltimo")->click();
    QCOMPARE(b.Control<EtiquetaPulsable>("TextoPantalla1")->text(), QString());
    b.Teclear("r");
    QCOMPARE(b.w->Maq.Fechas.Valores().entrada, guardado);
    QCOMPARE(b.Control<EtiquetaPulsable>("TextoPantalla1")->text(), guardado);
    // The date registers are apart from the calculator's.
    b.PonerModo(Modo::Calculadora);
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("0"));
    QVERIFY(!Amarillo(b.Control<EtiquetaPulsable>("LM1")));
}

void TestMemorias::decimalesFijos()
{
    // With FijaDec, the typed 1234 is shown as 12,34, but the register keeps 1234 and recall shows
    // it unscaled.
    Banco b([](Configuracion &c) { c.FijaDec = true; });
    b.Teclear("1234");
    QCOMPARE(b.Pantalla(), QStringLiteral("12,34"));
    b.Teclear("g");
    QCOMPARE(b.w->Maq.Memoria.Numeros()[0], 1234.0);
    QCOMPARE(b.Control<QLabel>("LMemoria")->text(), QStringLiteral("1234"));
    b.Control<QToolButton>("BBorrarUltimo")->click();
    b.Teclear("r");
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("1234"));
    QCOMPARE(b.Pantalla(), QStringLiteral("1234")); // unscaled
}

void TestMemorias::nadaVaALaTira()
{
    Banco b;
    b.Teclear("8g");
    // None of the memory buttons writes to the tape or raises a message, even with a stored value.
    for (const char *boton : {"SM", "MM", "RM", "CM", "CTM"})
        b.Control<QToolButton>(boton)->click();
    QVERIFY(b.Tira().isEmpty());
    QVERIFY(b.ui.mensajes.isEmpty());
}

void TestMemorias::sobrevivenAlReinicio()
{
    QTemporaryDir carpeta;
    {
        // The first session lives in its own block so that it is destroyed before the second one
        // reads the same folder. Salir must succeed for the registers to be kept.
        Sesion primera(carpeta);
        QTest::keyClicks(primera.w.get(), "42");
        Banco::ControlDe<QToolButton>(primera.w.get(), "BGM")->click();
        Banco::ControlDe<QSlider>(primera.w.get(), "TTipo")->setValue(Numero(Modo::Fechas));
        Banco::ControlDe<QCheckBox>(primera.w.get(), "MascaraFecha")->setChecked(false);
        QTest::keyClicks(primera.w.get(), "30&");
        // Register 10 is the fifth date register, Fechas()[4].
        Banco::ControlDe<QSlider>(primera.w.get(), "TMemorias")->setValue(10);
        Banco::ControlDe<QToolButton>(primera.w.get(), "BGM")->click();
        QVERIFY(primera.Salir());
    }
    Sesion segunda(carpeta);
    QCOMPARE(segunda.w->Maq.Memoria.Numeros()[0], 42.0);
    QCOMPARE(segunda.w->Maq.Memoria.Fechas()[4], QStringLiteral("-30"));
    // After the restart the slider is on 6, the first date register, and LM5 is marked because
    // register 10 holds "-30".
    QCOMPARE(Banco::ControlDe<QSlider>(segunda.w.get(), "TMemorias")->value(), 6);
    QVERIFY(Amarillo(Banco::ControlDe<EtiquetaPulsable>(segunda.w.get(), "LM5")));
}

QTEST_MAIN(TestMemorias)
#include "test_memorias.moc"
