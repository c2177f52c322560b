// The names the window's controls answer to: every named control of every
// mode is found by its name, once, and of its class, and every control a
// user can click or reach with the keyboard has a name. Scripts, screen
// readers and the window tests find the controls by these names.

#include "Banco.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>

namespace {

struct Clase {
    const char *clase;
    QStringList nombres;
};

// The controls there are from the start, whatever the mode.
const QList<Clase> &DesdeElPrincipio()
{
    static const QList<Clase> t = {
        {"QFrame", {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel11"}},
        {"EtiquetaPulsable", {"LModo0", "LModo1", "LModo2", "LModo3", "LModo4", "TextoPantalla1", "FL", "LM1",
                              "LM2", "LM3", "LM4", "LM5", "L", "M", "X", "J", "V", "S", "D"}},
        {"QSlider", {"TTipo", "TDecimales", "TMemorias"}},
        {"QLabel", {"TextoPantalla", "TextoPantalla2", "LSumandos", "LRe1", "LPtas", "Label6", "LMemoria",
                    "LNotaCalendario", "LCronometro", "LAlarma", "LCuentaAtras", "LAnota", "LDirCalendar",
                    "LSinCalendario", "LDigitos", "LDecimales", "LnumCar", "LPapel", "LPapel1", "LPapel2",
                    "LNumCar1", "LNumCar2"}},
        {"QDateEdit", {"Fecha"}},
        {"QCheckBox", {"CKPtas", "PorcenAcum", "FijaDec", "AmbosInc", "Habiles", "SabadosNo", "DMA", "Coef",
                       "Mult15", "MascaraFecha", "VerBarraTareas", "VerIcono", "InicioAutomatico", "minimizado",
                       "GuardarSalir", "BotPPP", "HabAnota", "ImpNotas", "ConservarTiras", "AlarmaDia",
                       "AlarmaSonora"}},
        {"QLineEdit", {"EditPtas", "EditCoef", "EditAnota", "EditCalendar", "HoraAlarma", "E"}},
        {"QWidget", {"PanelDecimales", "PanelMemorias", "Panel6", "PanelCoef", "MarcoDigitos"}},
        {"QToolButton", {"BMENOSDEC", "BMASDEC", "BMENOSMEM", "BMASMEM", "SM", "MM", "CM", "CTM", "BGM", "RM",
                         "BBorrarTodo", "BBorrarUltimo", "BBorrarUno", "BSIGNO", "BCNT", "B7", "B8", "B9",
                         "BDIV", "BPORCENT", "B4", "B5", "B6", "BPOR", "BSS", "B1", "B2", "B3", "BMENOS",
                         "BTOTAL", "B0", "BCOMA", "BIGUAL", "BMAS", "Bkk", "BotCalendar", "BotLimDias",
                         "BotPlazos", "BotGo", "BotLap", "BotMarca", "BotStop", "BotAlarma", "BotAlarmaON",
                         "BotAlarmaOFF", "Bot_So_ON", "Bot_So_OFF", "BotCuentaAtras", "BotCuentaAtrasON",
                         "BotCuentaAtrasOFF", "BotAnota", "BBorrarTira", "BotImprimir", "BotCopPorta",
                         "BotPegPorta", "BotGuardarPP", "BotExportar", "BotAbrirPP", "BExpresion",
                         "BotCopPPNum", "BotCopPPNumLetras", "BotCopPPPesetas", "BotAcerca", "btnHelpTOC",
                         "btnWhatsThis", "BotGuiaRef", "BotSVis", "BotCalendar2", "BotCalendario", "BotNuevo",
                         "BotReconstruir", "SpeedButton1"}},
        {"QRadioButton", {"RB0", "RB5", "RB9"}},
        {"TPanelesFechas", {"PanelesFechas"}},
        {"QGroupBox", {"GroupDias"}},
        {"QProgressBar", {"Gauge1"}},
        {"TPanelTiempo", {"PanelFTiempo"}},
        {"ListaUniforme", {"Papel", "Papel1", "Papel2"}},
        {"TPanelAnota", {"PanelAnota"}},
        {"TPaginaConfiguracion", {"PanelConfiguracion"}},
        {"QPushButton", {"BotGuardar", "BotGuardarPredeterminados"}},
        {"TPanelConfigAlarma", {"PanelConfigAlarma"}},
        {"QSpinBox", {"VecesAlarma", "NSonido"}},
        {"QMenu", {"PopupMenu1"}},
        {"QAction", {"MenuTitulo", "Acercade1", "Plazos1", "uno1", "Minimizar1", "Restaurar1", "PonerCronometro",
                     "PonerAlarma", "PonerCuentaAtras", "Calculadora1", "Fechas1", "Tiempo1", "Varios",
                     "Configuracin1"}},
    };
    return t;
}

// The "Varios" page's controls, built the first time that mode is shown.
const QList<Clase> &DesdeVarios()
{
    static const QList<Clase> t = {
        {"TPanelDigitos", {"PanelDigitos"}},
        {"CampoFiltrado", {"EditNIFNumero", "EditCIF", "EditNAFProvincia", "EditNAFNumero", "PaisIBAN",
                           "ECuentaIBAN", "EditCCCBanco", "EditCCCSucursal", "EditCCCNumero", "EditProv",
                           "EditANY", "EditNexp", "EditProv2", "EditCCC", "EPesetas", "EEuros", "EditNumero",
                           "EditPor", "EditResultado"}},
        {"QLineEdit", {"CodNIF", "CodDNI", "CodNAF", "CodIBAN", "CodCCC", "CodNexp", "CodCCC2"}},
        {"QToolButton", {"BotCopPPPNIF", "BotComprobarCIF", "SpeedButton4", "BotCopPPPNAF", "SpeedButton3",
                         "BotCopCCCaPPP", "BotCopPPPNEXP", "BotCopCCC2", "BotCopEPesetas", "BotCopEEuros",
                         "BCalNum", "BCalPor", "BCalResul", "BMasPor", "BMenosPor"}},
        {"QLabel", {"Imagen_bien", "Imagen_mal", "Label24", "LSigno", "LNumPorPtas", "LResPorPtas"}},
        {"RotuloPulsable", {"Label28", "Label20"}},
        {"QFrame", {"PanelConversion"}},
        {"QGroupBox", {"GroupPorcentajes"}},
        {"QPushButton", {"BVarios", "SpeedButton5"}},
    };
    return t;
}

// The modes in the order a user goes through them; the page of "Varios"
// stays once built, so its names must hold in the modes shown after it.
const QList<QPair<Modo, const char *>> Modos = {
    {Modo::Calculadora, "Calculadora"},
    {Modo::Fechas, "Fechas"},
    {Modo::Tiempo, "Tiempo"},
    {Modo::Varios, "Varios"},
    {Modo::Configuracion, "Configuracion"},
    {Modo::Calculadora, "Calculadora otra vez"},
};

// Widgets and actions of the window called nombre.
QList<QObject *> Llamados(const QWidget &w, const QString &nombre)
{
    QList<QObject *> r;
    for (QObject *o : w.findChildren<QObject *>(nombre))
        if (o->isWidgetType() || qobject_cast<QAction *>(o))
            r << o;
    return r;
}

// Whether a user can put the focus on it or click it.
bool AlAlcance(const QWidget &c)
{
    return c.focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(&c)
        || qobject_cast<const QAbstractSlider *>(&c) || qobject_cast<const QLineEdit *>(&c)
        || qobject_cast<const QAbstractSpinBox *>(&c) || qobject_cast<const QAbstractItemView *>(&c)
        || qobject_cast<const QComboBox *>(&c) || c.inherits("EtiquetaPulsable") || c.inherits("RotuloPulsable");
}

// Qt's own parts of a composite control (a spin box's line edit, a list's
// scroll bars, a date's month grid) carry Qt's names or none, under an
// ancestor whose name starts with qt_.
bool PiezaDeQt(const QWidget &c, const QWidget &ventana)
{
    for (const QObject *o = &c; o && o != &ventana; o = o->parent())
        if (o->objectName().startsWith(QLatin1String("qt_")))
            return true;
    return false;
}

} // namespace

class TestNombresControles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void unoDeSuClase_data();
    void unoDeSuClase();
    void alAlcanceConNombre_data();
    void alAlcanceConNombre();

private:
    // One window for every row, shown in the modes in the rows' order.
    std::unique_ptr<Banco> b_;
};

void TestNombresControles::initTestCase() { b_ = std::make_unique<Banco>(); }

void TestNombresControles::cleanupTestCase() { b_.reset(); }

void TestNombresControles::unoDeSuClase_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("dePagina");
    bool varios = false;
    for (const auto &[modo, titulo] : Modos) {
        varios = varios || modo == Modo::Varios;
        for (const QList<Clase> *t : {&DesdeElPrincipio(), &DesdeVarios()}) {
            const bool dePagina = t == &DesdeVarios();
            if (dePagina && !varios)
                continue;
            for (const Clase &c : *t)
                for (const QString &n : c.nombres)
                    QTest::addRow("%s/%s", titulo, qPrintable(n))
                        << Numero(modo) << n << QString::fromLatin1(c.clase) << dePagina;
        }
    }
}

void TestNombresControles::unoDeSuClase()
{
    QFETCH(int, modo);
    QFETCH(QString, nombre);
    QFETCH(QString, clase);
    QFETCH(bool, dePagina);
    if (dePagina && !b_->w->findChild<QObject *>(QStringLiteral("PanelDigitos")))
        b_->PonerModo(Modo::Varios); // a row run on its own: the page built as the user builds it

    b_->PonerModo(ModoDeNumero(modo));
    const QList<QObject *> hay = Llamados(*b_->w, nombre);
    QCOMPARE(hay.size(), 1);
    QCOMPARE(QString::fromLatin1(hay.front()->metaObject()->className()), clase);
}

void TestNombresControles::alAlcanceConNombre_data()
{
    QTest::addColumn<int>("modo");
    for (const auto &[modo, titulo] : Modos)
        QTest::newRow(titulo) << Numero(modo);
}

void TestNombresControles::alAlcanceConNombre()
{
    QFETCH(int, modo);
    b_->PonerModo(ModoDeNumero(modo));
    QCoreApplication::processEvents(); // the controls built once the window is up
    QStringList sinNombre;
    for (QWidget *c : b_->w->findChildren<QWidget *>())
        if (c->objectName().isEmpty() && AlAlcance(*c) && !PiezaDeQt(*c, *b_->w))
            sinNombre << QStringLiteral("%1 in %2 \"%3\"")
                             .arg(QLatin1String(c->metaObject()->className()),
                                  QLatin1String(c->parent()->metaObject()->className()), c->parent()->objectName());
    QVERIFY2(sinNombre.isEmpty(), qPrintable(sinNombre.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestNombresControles)
#include "test_nombres_controles.moc"
