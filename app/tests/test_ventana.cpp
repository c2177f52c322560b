// The main window's shell: the five modes and what each one shows.

#include "Banco.h"
#include "PanelDigitos.h"
#include "EtiquetaPulsable.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QtTest>
#include <array>
#include <optional>

namespace {

// What one mode shows. An empty optional is a control the switch leaves as
// the previous mode had it.
struct VistaModo {
    std::optional<QString> textoPor;
    std::optional<QColor> colorPor;
    bool porActivo;
    std::optional<bool> menosActivo;
    bool divActivo;
    std::optional<QString> textoPorcent;
    bool porcentActivo;
    bool signoActivo;
    std::optional<bool> igualActivo;
    std::optional<bool> pegarActivo;
    bool fecha, expresion, porcenAcum;
    int pantalla;              // 0 TextoPantalla, 1 TextoPantalla1, 2 TextoPantalla2
    std::optional<QString> titulo;
    int tira;                  // -1 none
    bool cifras;               // Label7 and Label8
    QString sumandos, suma;    // with Sumandos 3, Suma 1234,5, SumandosFecha 7, SumaDias 1234
    bool ptas, decimales, memorias;
    int memoriaMin;            // first register when the memory panel shows
    bool dias, tiempo, digitos, configuracion, copiar;
    int ayuda;
};

const QColor Marino(0, 0, 128);
const QColor Rojo(Qt::red);

const std::array<VistaModo, 5> Vistas = {{
    // calculator
    {QStringLiteral("x"), Marino, true, true, true, QStringLiteral("%"), true, true, true, true,
     false, true, true, 0, std::nullopt, 0, true, QStringLiteral("3"), QStringLiteral("1.234,50"),
     true, true, true, 1, false, false, false, false, true, 1002},
    // dates
    {QStringLiteral("*"), Rojo, true, true, true, std::nullopt, false, true, false, false,
     true, false, false, 1, std::nullopt, 1, true, QStringLiteral("7"), QStringLiteral("1.234"),
     false, false, true, 6, true, false, false, false, false, 2002},
    // time
    {QStringLiteral("*"), Rojo, true, false, false, QStringLiteral(":"), true, false, false, false,
     false, false, false, 2, std::nullopt, 2, true, QString(), QString(),
     false, false, false, 0, false, true, false, false, false, 3002},
    // Varios
    {std::nullopt, std::nullopt, false, std::nullopt, false, QStringLiteral("%"), false, false, std::nullopt,
     std::nullopt, false, false, false, 2, QStringLiteral("Varios"), -1, false, QString(), QString(),
     false, false, false, 0, false, false, true, false, false, 4002},
    // configuration
    {std::nullopt, std::nullopt, false, std::nullopt, false, QStringLiteral(":"), true, false, std::nullopt,
     std::nullopt, false, false, false, 2, QStringLiteral("Configuración"), -1, false, QString(), QString(),
     false, false, false, 0, false, false, false, true, false, 5002},
}};

const char *const NombresModo[] = {"calc", "fechas", "tiempo", "varios", "config"};

QWidget *EtiquetaModo(const Banco &b, int modo)
{
    return b.Control<EtiquetaPulsable>(QStringLiteral("LModo%1").arg(modo));
}

// The caption beside the running count and sum that reads texto; the
// captions carry no name of their own.
QLabel *RotuloCifras(const Banco &b, const QString &texto)
{
    for (QLabel *l : b.Control<QLabel>("LSumandos")->parentWidget()->findChildren<QLabel *>())
        if (l->objectName().isEmpty() && l->text() == texto)
            return l;
    QTest::qFail(qPrintable(QStringLiteral("no caption ") + texto + QStringLiteral(" beside the count")), __FILE__,
                 __LINE__);
    throw ControlAusente("no caption beside the count");
}

QColor ColorBoton(const QToolButton *b) { return b->palette().color(QPalette::ButtonText); }

QString Dos(int n) { return QString::number(n); }

// The caption the window should carry on a given day, built from the names
// a Spanish clerk reads rather than from the program's own formatter.
} // namespace

class TestVentana : public QObject {
    Q_OBJECT

private slots:
    void cambioDeModo_data();
    void cambioDeModo();
    void botonesCopiarSiguenSuOpcion_data();
    void botonesCopiarSiguenSuOpcion();
    void etiquetaOPanelEligeModo_data();
    void etiquetaOPanelEligeModo();
    void modosConservanSusCifras();
    void habilesSegunCalendario_data();
    void habilesSegunCalendario();
    void modoDeArranque_data();
    void modoDeArranque();
    void reabrirEnModoGuardado_data();
    void reabrirEnModoGuardado();
    void guardarEnConfiguracionVuelveACalculadora();
    void ayudaSinModuloCompleto_data();
    void ayudaSinModuloCompleto();
};

void TestVentana::cambioDeModo_data()
{
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hacia");
    for (int d = 0; d < 5; ++d)
        for (int h = 0; h < 5; ++h)
            if (d != h)
                QTest::addRow("%s->%s", NombresModo[d], NombresModo[h]) << d << h;
}

void TestVentana::cambioDeModo()
{
    QFETCH(int, desde);
    QFETCH(int, hacia);
    Banco b;
    TFormCalculadora *w = b.w.get();
    // The "Varios" page is there once the user has seen it.
    b.PonerModo(Modo::Varios);
    b.PonerModo(Modo::Calculadora);
    {
        MaquinaCalculo::Estado calculo = w->Maq.Calculo.Valores();
        calculo.sumandos = 3;
        calculo.suma = 1234.5;
        w->Maq.Calculo.Reponer(calculo);
    }
    {
        MaquinaFechas::Estado fechas = w->Maq.Fechas.Valores();
        fechas.sumandos = 7;
        fechas.suma = 1234;
        w->Maq.Fechas.Reponer(fechas);
    }
    b.PonerModo(ModoDeNumero(desde));
    QCOMPARE(Numero(w->ModoActual()), desde);

    // What "left as it was" must keep.
    const QString textoPor = b.Control<QToolButton>("BPOR")->text();
    const QColor colorPor = ColorBoton(b.Control<QToolButton>("BPOR"));
    const bool menos = b.Control<QToolButton>("BMENOS")->isEnabled();
    const QString textoPorcent = b.Control<QToolButton>("BPORCENT")->text();
    const bool igual = b.Control<QToolButton>("BIGUAL")->isEnabled();
    const bool pegar = b.Control<QToolButton>("BotPegPorta")->isEnabled();
    {
        MaquinaTiempo::Estado horas = w->Maq.Horas.Valores();
        horas.entrada = QStringLiteral("12:30:00");
        w->Maq.Horas.Reponer(horas);
    }
    auto *numero = b.Control<QLineEdit>("EditNumero");
    auto *por = b.Control<QLineEdit>("EditPor");
    auto *resultado = b.Control<QLineEdit>("EditResultado");
    numero->setText(QStringLiteral("123"));
    por->setText(QStringLiteral("16"));
    resultado->setText(QStringLiteral("19,68"));

    QTest::mouseClick(EtiquetaModo(b, hacia), Qt::LeftButton);
    const VistaModo &v = Vistas[hacia];

    QCOMPARE(Numero(w->ModoActual()), hacia);
    QCOMPARE(b.Control<QSlider>("TTipo")->value(), hacia);
    QCOMPARE(w->HelpContext, v.ayuda);
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));

    for (int i = 0; i < 5; ++i) {
        const QColor fondo = EtiquetaModo(b, i)->palette().color(QPalette::Window);
        const QColor esperado = w->palette().color(i == hacia ? QPalette::ToolTipBase : QPalette::Button);
        QVERIFY2(fondo == esperado, qPrintable(QStringLiteral("LModo%1").arg(i)));
    }

    QCOMPARE(b.Control<QToolButton>("BPOR")->text(), v.textoPor.value_or(textoPor));
    QCOMPARE(ColorBoton(b.Control<QToolButton>("BPOR")), v.colorPor.value_or(colorPor));
    QCOMPARE(b.Control<QToolButton>("BPOR")->isEnabled(), v.porActivo);
    QCOMPARE(b.Control<QToolButton>("BMENOS")->isEnabled(), v.menosActivo.value_or(menos));
    QCOMPARE(b.Control<QToolButton>("BDIV")->isEnabled(), v.divActivo);
    QCOMPARE(b.Control<QToolButton>("BPORCENT")->text(), v.textoPorcent.value_or(textoPorcent));
    QCOMPARE(b.Control<QToolButton>("BPORCENT")->isEnabled(), v.porcentActivo);
    QCOMPARE(b.Control<QToolButton>("BSIGNO")->isEnabled(), v.signoActivo);
    QCOMPARE(b.Control<QToolButton>("BIGUAL")->isEnabled(), v.igualActivo.value_or(igual));
    QCOMPARE(b.Control<QToolButton>("BotPegPorta")->isEnabled(), v.pegarActivo.value_or(pegar));

    QCOMPARE(b.Control<QDateEdit>("Fecha")->isVisible(), v.fecha);
    QCOMPARE(b.Control<QToolButton>("BExpresion")->isVisible(), v.expresion);
    QCOMPARE(b.Control<QCheckBox>("PorcenAcum")->isVisible(), v.porcenAcum);

    // The page modes choose their title too, but lay the page over the
    // display, which they hide with the keypad.
    QLabel *const pantallas[] = {b.Control<QLabel>("TextoPantalla"), b.Control<QLabel>("TextoPantalla1"),
                                 b.Control<QLabel>("TextoPantalla2")};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pantallas[i]->isVisibleTo(b.Control<QFrame>("Panel11")), i == v.pantalla);
    QCOMPARE(b.Control<QFrame>("Panel11")->isVisible(), hacia <= 2);
    if (v.titulo)
        QCOMPARE(b.Control<QLabel>("TextoPantalla2")->text(), *v.titulo);

    QListView *const tiras[] = {b.Control<QListView>("Papel"), b.Control<QListView>("Papel1"),
                                b.Control<QListView>("Papel2")};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tiras[i]->isVisible(), i == v.tira);

    QCOMPARE(RotuloCifras(b, QStringLiteral("Nº sum:"))->isVisible(), v.cifras);
    QCOMPARE(RotuloCifras(b, QStringLiteral("S"))->isVisible(), v.cifras);
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), v.sumandos);
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), v.suma);

    QCOMPARE(b.Control<QCheckBox>("CKPtas")->isVisible(), v.ptas);
    QVERIFY(!b.Control<QCheckBox>("CKPtas")->isChecked());
    QCOMPARE(b.Control<QLabel>("LPtas")->isVisible(), v.ptas);
    QVERIFY(!b.Control<QLineEdit>("EditPtas")->isVisible());
    QCOMPARE(b.Control<QLineEdit>("EditPtas")->palette().color(QPalette::Base), w->palette().color(QPalette::Light));

    QCOMPARE(b.Control<QWidget>("PanelDecimales")->isVisible(), v.decimales);
    QCOMPARE(b.Control<QWidget>("PanelMemorias")->isVisible(), v.memorias);
    if (v.memorias) {
        QCOMPARE(b.Control<QSlider>("TMemorias")->minimum(), v.memoriaMin);
        QCOMPARE(b.Control<QSlider>("TMemorias")->maximum(), v.memoriaMin + 4);
        QCOMPARE(b.Control<QSlider>("TMemorias")->value(), v.memoriaMin);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(b.Control<QLabel>(QStringLiteral("LM%1").arg(i + 1))->text(), Dos(v.memoriaMin + i));
    }
    QCOMPARE(b.Control<QGroupBox>("GroupDias")->isVisible(), v.dias);
    QCOMPARE(b.Control<QWidget>("PanelCoef")->isVisible(), v.dias);
    QCOMPARE(b.Control<TPanelTiempo>("PanelFTiempo")->isVisible(), v.tiempo);
    QCOMPARE(b.Control<TPanelDigitos>("PanelDigitos")->isVisible(), v.digitos);
    QCOMPARE(b.Control<TPaginaConfiguracion>("PanelConfiguracion")->isVisible(), v.configuracion);
    QCOMPARE(b.Control<QToolButton>("BotCopPPNum")->isVisible(), v.copiar);
    QCOMPARE(b.Control<QToolButton>("BotCopPPNumLetras")->isVisible(), v.copiar);
    QCOMPARE(b.Control<QToolButton>("BotCopPPPesetas")->isVisible(), v.copiar);

    // Only time mode starts its display text afresh, only Varios its fields.
    QCOMPARE(w->Maq.Horas.Valores().entrada, hacia == 2 ? QString() : QStringLiteral("12:30:00"));
    QCOMPARE(numero->text(), hacia == 3 ? QString() : QStringLiteral("123"));
    QCOMPARE(por->text(), hacia == 3 ? QString() : QStringLiteral("16"));
    QCOMPARE(resultado->text(), hacia == 3 ? QString() : QStringLiteral("19,68"));
    QVERIFY(w->KeyPreview);
}

void TestVentana::botonesCopiarSiguenSuOpcion_data()
{
    QTest::addColumn<bool>("opcion");
    QTest::newRow("marcada") << true;
    QTest::newRow("sin marcar") << false;
}

void TestVentana::botonesCopiarSiguenSuOpcion()
{
    QFETCH(bool, opcion);
    Banco b([&](Configuracion &c) {
        c.BotPPP = !opcion;
        c.ModoIni = 4;
    });
    b.Control<QCheckBox>("BotPPP")->click();
    QCOMPARE(b.Control<QCheckBox>("BotPPP")->isChecked(), opcion);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo0"), Qt::LeftButton);
    QCOMPARE(b.Control<QToolButton>("BotCopPPNum")->isVisible(), opcion);
    QCOMPARE(b.Control<QToolButton>("BotCopPPNumLetras")->isVisible(), opcion);
    QCOMPARE(b.Control<QToolButton>("BotCopPPPesetas")->isVisible(), opcion);
}

void TestVentana::etiquetaOPanelEligeModo_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("modo");
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("LModo%d", i) << QStringLiteral("LModo%1").arg(i) << i;
        QTest::addRow("Panel%d", i + 1) << QStringLiteral("Panel%1").arg(i + 1) << i;
    }
}

void TestVentana::etiquetaOPanelEligeModo()
{
    QFETCH(QString, control);
    QFETCH(int, modo);
    Banco b;
    b.PonerModo(ModoDeNumero((modo + 2) % 5));
    auto *destino = b.w->findChild<QWidget *>(control);
    QVERIFY(destino);
    // The frame's edge, outside the label it holds.
    QTest::mouseClick(destino, Qt::LeftButton, {}, QPoint(0, 0));
    QCOMPARE(Numero(b.w->ModoActual()), modo);
    QCOMPARE(b.Control<QSlider>("TTipo")->value(), modo);
}

void TestVentana::modosConservanSusCifras()
{
    Banco b;
    TFormCalculadora *w = b.w.get();
    QTest::mouseClick(b.Control<QToolButton>("B1"), Qt::LeftButton);
    QTest::mouseClick(b.Control<QToolButton>("B2"), Qt::LeftButton);
    QTest::mouseClick(b.Control<QToolButton>("BMAS"), Qt::LeftButton);
    QTest::mouseClick(b.Control<QToolButton>("B3"), Qt::LeftButton);
    const QStringList tira = b.Tira();
    QVERIFY(!tira.isEmpty());
    QCOMPARE(b.Pantalla(), QStringLiteral("3"));

    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo1"), Qt::LeftButton);
    {
        MaquinaFechas::Estado fechas = w->Maq.Fechas.Valores();
        fechas.entrada = QStringLiteral("01/03/2024");
        fechas.suma = 45;
        fechas.sumandos = 2;
        w->Maq.Fechas.Reponer(fechas);
    }
    w->Tiras.Anadir(Tira::TipoTira::Fechas, {QStringLiteral("01/03/2024 F")});
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo2"), Qt::LeftButton);
    {
        MaquinaTiempo::Estado horas = w->Maq.Horas.Valores();
        horas.total = 0.5;
        horas.sumandos = 1;
        w->Maq.Horas.Reponer(horas);
    }
    w->Tiras.Anadir(Tira::TipoTira::Tiempo, {QStringLiteral("12:00:00 +")});

    for (int modo : {3, 4, 0}) {
        QTest::mouseClick(EtiquetaModo(b, modo), Qt::LeftButton);
        QCOMPARE(Numero(w->ModoActual()), modo);
    }
    QCOMPARE(w->Maq.Calculo.Valores().entrada, QStringLiteral("3"));
    QCOMPARE(b.Pantalla(), QStringLiteral("3"));
    QCOMPARE(w->Maq.Calculo.Valores().suma, 12.0);
    QCOMPARE(w->Maq.Calculo.Valores().sumandos, 1);
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("1"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("12,00"));
    QCOMPARE(b.Tira(), tira);

    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo1"), Qt::LeftButton);
    QCOMPARE(w->Maq.Fechas.Valores().entrada, QStringLiteral("01/03/2024"));
    QCOMPARE(b.Control<EtiquetaPulsable>("TextoPantalla1")->text(), QStringLiteral("01/03/2024"));
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("2"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("45"));
    QCOMPARE(Banco::Lineas(b.Control<QListView>("Papel1")), QStringList{QStringLiteral("01/03/2024 F")});

    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo2"), Qt::LeftButton);
    QCOMPARE(w->Maq.Horas.Valores().total, 0.5);
    QCOMPARE(w->Maq.Horas.Valores().sumandos, 1);
    QCOMPARE(Banco::Lineas(b.Control<QListView>("Papel2")), QStringList{QStringLiteral("12:00:00 +")});

    // A digit after an operation starts a new number whatever mode sits between.
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo0"), Qt::LeftButton);
    QTest::mouseClick(b.Control<QToolButton>("BMAS"), Qt::LeftButton);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo3"), Qt::LeftButton);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo0"), Qt::LeftButton);
    QTest::mouseClick(b.Control<QToolButton>("B7"), Qt::LeftButton);
    QCOMPARE(b.Pantalla(), QStringLiteral("7"));
}

void TestVentana::habilesSegunCalendario_data()
{
    QTest::addColumn<bool>("abierto");
    QTest::addColumn<bool>("diasHab");
    QTest::addColumn<bool>("activo");
    QTest::addColumn<bool>("marcado");
    QTest::newRow("abierto, hábiles") << true << true << true << true;
    QTest::newRow("abierto, naturales") << true << false << true << false;
    QTest::newRow("sin calendario") << false << true << false << false;
}

void TestVentana::habilesSegunCalendario()
{
    QFETCH(bool, abierto);
    QFETCH(bool, diasHab);
    QFETCH(bool, activo);
    QFETCH(bool, marcado);
    Banco b([&](TMD &md) {
        md.CalendarioAbierto = abierto;
        md.Campos.DiasHab = diasHab;
    });
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo1"), Qt::LeftButton);
    QCOMPARE(b.Control<QCheckBox>("Habiles")->isEnabled(), activo);
    QCOMPARE(b.Control<QCheckBox>("Habiles")->isChecked(), marcado);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo4"), Qt::LeftButton);
    QCOMPARE(b.Control<QLabel>("LSinCalendario")->isVisible(), !abierto);
}

void TestVentana::modoDeArranque_data()
{
    QTest::addColumn<int>("modo");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(NombresModo[i]) << i;
}

void TestVentana::modoDeArranque()
{
    QFETCH(int, modo);
    Banco b([&](Configuracion &c) { c.ModoIni = modo; });
    QCOMPARE(Numero(b.w->ModoActual()), modo);
    QCOMPARE(b.Control<QSlider>("TTipo")->value(), modo);
    // The switch routine ran, not just the track bar.
    QCOMPARE(b.w->HelpContext, Vistas[modo].ayuda);
    QLabel *const pantallas[] = {b.Control<QLabel>("TextoPantalla"), b.Control<QLabel>("TextoPantalla1"),
                                 b.Control<QLabel>("TextoPantalla2")};
    QVERIFY(pantallas[Vistas[modo].pantalla]->isVisibleTo(b.Control<QFrame>("Panel11")));
}

void TestVentana::reabrirEnModoGuardado_data()
{
    QTest::addColumn<int>("alCerrar");
    QTest::addColumn<int>("alAbrir");
    QTest::newRow("calc") << 0 << 0;
    QTest::newRow("fechas") << 1 << 1;
    QTest::newRow("tiempo") << 2 << 2;
    QTest::newRow("varios") << 3 << 3;
    QTest::newRow("config abre calc") << 4 << 0;
}

void TestVentana::reabrirEnModoGuardado()
{
    QFETCH(int, alCerrar);
    QFETCH(int, alAbrir);
    Banco a([&](Configuracion &c) { c.ModoIni = (alCerrar + 1) % 5; });
    QTest::mouseClick(EtiquetaModo(a, alCerrar), Qt::LeftButton);
    QVERIFY(a.w->close());
    QCOMPARE(a.md.Campos.ModoIni, alAbrir);

    Banco b([&](Configuracion &c) { c = a.md.Campos; });
    QCOMPARE(Numero(b.w->ModoActual()), alAbrir);
    QCOMPARE(b.w->HelpContext, Vistas[alAbrir].ayuda);
}

void TestVentana::guardarEnConfiguracionVuelveACalculadora()
{
    Banco b([](Configuracion &c) { c.ModoIni = 2; });
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo4"), Qt::LeftButton);
    b.w->GuardarVariables();
    QCOMPARE(b.md.Campos.ModoIni, 0);
    QCOMPARE(b.w->ModoActual(), Modo::Calculadora);
    QVERIFY(b.Control<QLabel>("TextoPantalla")->isVisible());
    QVERIFY(!b.Control<TPaginaConfiguracion>("PanelConfiguracion")->isVisible());
}

void TestVentana::ayudaSinModuloCompleto_data()
{
    QTest::addColumn<bool>("creado");
    QTest::newRow("módulo creado") << true;
    QTest::newRow("módulo incompleto") << false;
}

void TestVentana::ayudaSinModuloCompleto()
{
    QFETCH(bool, creado);
    Banco b([&](TMD &md) { md.ModuloCreado = creado; });
    QCOMPARE(b.Control<QToolButton>("btnHelpTOC")->isVisible(), creado);
    QCOMPARE(b.Control<QToolButton>("btnWhatsThis")->isVisible(), creado);
    QCOMPARE(b.Control<QToolButton>("BotGuiaRef")->isVisible(), creado);
}

QTEST_MAIN(TestVentana)
#include "test_ventana.moc"
