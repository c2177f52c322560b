// Assembly of the main window's controls: widgets and layouts only.

#include "AjusteVentana.h"
#include "Bandeja.h"
#include "BarraHerramientas.h"
#include "Calculadora.h"
#include "ColoresFijos.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "Iconos.h"
#include "ListaUniforme.h"
#include "MDatos.h"
#include "PanelAnota.h"
#include "PanelDigitos.h"
#include "SelectorModo.h"
#include "TecladoCalculadora.h"
#include "ZoomVistas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

using namespace Controles;

void TFormCalculadora::CrearControles()
{
    setObjectName(QStringLiteral("FormCalculadora"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(3);
    // The window's minimum is what the mode shown needs.
    raiz->setSizeConstraint(QLayout::SetNoConstraint);
    raiz->addWidget(CrearModo());

    auto *cuerpo = new QGridLayout;
    cuerpo->setSpacing(4);
    auto *izquierda = new QVBoxLayout;
    ajuste_->Vigilar(cuerpo, izquierda);
    izquierda->setSpacing(3);
    QWidget *const pantalla = CrearPantalla();
    QWidget *const panelesCalculadora = CrearPanelesCalculadora();
    QWidget *const teclado = CrearTeclado();
    izquierda->addWidget(pantalla);
    izquierda->addWidget(panelesCalculadora);
    izquierda->addWidget(teclado);
    izquierda->addWidget(CrearPanelesFechas());
    PanelTiempo = new TPanelTiempo(this);
    izquierda->addWidget(PanelTiempo);
    // The keys and panels keep their natural size in a larger window: the
    // clerk reads the tape, not the keys.
    izquierda->addStretch(1);
    cuerpo->addLayout(izquierda, 0, 0);
    auto *derecha = new QVBoxLayout;
    derecha->setSpacing(2);
    QWidget *const tiras = CrearTiras();
    QWidget *const herramientas = CrearHerramientas();
    derecha->addWidget(tiras, 1);
    derecha->addWidget(herramientas);
    cuerpo->addLayout(derecha, 0, 1);
    // Extra width and height go to the tape; the keys' column keeps what the
    // widest mode's panels ask for.
    cuerpo->setColumnStretch(1, 1);
    PiezasCalculo = {pantalla, panelesCalculadora, teclado, tiras, herramientas};
    MarcoDigitos = new QWidget(this);
    MarcoDigitos->setObjectName(QStringLiteral("MarcoDigitos"));
    (new QVBoxLayout(MarcoDigitos))->setContentsMargins(0, 0, 0, 0);
    cuerpo->addWidget(MarcoDigitos, 0, 0, 1, 2);
    cuerpo->addWidget(CrearPanelConfiguracion(), 0, 0, 1, 2);
    raiz->addLayout(cuerpo, 1);

    E = new QLineEdit(this);
    E->setObjectName(QStringLiteral("E"));
    E->setGeometry(0, 0, 0, 1);
    E->setFrame(false);

    LDigitos = Espejo(this, QStringLiteral("LDigitos"));
    LDecimales = Espejo(this, QStringLiteral("LDecimales"));
    LnumCar = Espejo(this, QStringLiteral("LnumCar"));
    LPapel = Espejo(this, QStringLiteral("LPapel"));
    LPapel1 = Espejo(this, QStringLiteral("LPapel1"));
    LPapel2 = Espejo(this, QStringLiteral("LPapel2"));
    LNumCar1 = Espejo(this, QStringLiteral("LNumCar1"));
    LNumCar2 = Espejo(this, QStringLiteral("LNumCar2"));

    CrearBandeja();
    zoom_ = new ZoomVistas(this, {Papel, Papel1, Papel2}, herramientas, [this] {
        if (mostrado_)
            ajuste_->Ajustar();
    });
    zoom_->Aplicar();
    // The first mode shows its own panels; hidden until then, the others are
    // neither polished nor laid out before the window first appears.
    PanelesFechas->Mostrar(false);
    QWidget *const deOtrosModos[] = {PanelTiempo, MarcoDigitos, PanelConfiguracion,
                                     Fecha, TextoPantalla1, TextoPantalla2, Papel1, Papel2};
    for (QWidget *w : deOtrosModos)
        w->hide();
}

QWidget *TFormCalculadora::CrearModo()
{
    PanelModo = new TSelectorModo(this);
    PanelModo->Crear();
    TTipo = PanelModo->Deslizador();
    return PanelModo;
}

QWidget *TFormCalculadora::CrearPantalla()
{
    Panel11 = new QFrame(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->setFrameShape(QFrame::Panel);
    Panel11->setFrameShadow(QFrame::Sunken);
    Panel11->setAutoFillBackground(true);
    ColoresFijos::Rol(Panel11, QPalette::Window, QPalette::Light);
    auto *h = new QHBoxLayout(Panel11);
    h->setContentsMargins(4, 2, 4, 2);

    QFont grande = font();
    grande.setPointSize(16);
    grande.setBold(true);
    TextoPantalla = new QLabel(QStringLiteral("0"), Panel11);
    TextoPantalla->setObjectName(QStringLiteral("TextoPantalla"));
    TextoPantalla1 = new EtiquetaPulsable(QString(), Panel11);
    TextoPantalla1->setObjectName(QStringLiteral("TextoPantalla1"));
    TextoPantalla2 = new QLabel(QString(), Panel11);
    TextoPantalla2->setObjectName(QStringLiteral("TextoPantalla2"));
    for (QLabel *l : {TextoPantalla, static_cast<QLabel *>(TextoPantalla1), TextoPantalla2}) {
        l->setFont(grande);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ColoresFijos::Texto(l, QPalette::WindowText, QColor(0, 0, 128));
        l->setMinimumHeight(34);
        h->addWidget(l, 1);
    }
    Fecha = new QDateEdit(Panel11);
    Fecha->setObjectName(QStringLiteral("Fecha"));
    Fecha->setCalendarPopup(true);
    Fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Fecha->setFocusPolicy(Qt::ClickFocus);
    h->addWidget(Fecha);
    return Panel11;
}

TPanelCalculo *TFormCalculadora::CrearPanelesCalculadora()
{
    PanelCalculo = new TPanelCalculo(this);
    PanelMemorias = PanelCalculo->Memorias();
    // The window's pointers, which some callers still use, are the panels' children.
    const auto hijo = [this](auto *&control, const char *nombre) {
        control = PanelCalculo->findChild<std::remove_reference_t<decltype(*control)> *>(QLatin1String(nombre));
    };
    hijo(LSumandos, "LSumandos"); hijo(LRe1, "LRe1");
    hijo(CKPtas, "CKPtas"); hijo(EditPtas, "EditPtas"); hijo(LPtas, "LPtas"); hijo(PorcenAcum, "PorcenAcum");
    hijo(PanelDecimales, "PanelDecimales"); hijo(TDecimales, "TDecimales");
    return PanelCalculo;
}

QWidget *TFormCalculadora::CrearTeclado()
{
    PanelTeclado = new TTeclado(this);
    // The memory's store and recall latch with the keys, as G and R press them.
    PanelTeclado->Unir(PanelCalculo->findChild<QToolButton *>(QStringLiteral("BGM")), {Tecla::GuardarMemoria, QChar()});
    PanelTeclado->Unir(PanelCalculo->findChild<QToolButton *>(QStringLiteral("RM")), {Tecla::RecuperarMemoria, QChar()});
    BBorrarUltimo = PanelTeclado->Boton(QStringLiteral("BBorrarUltimo"));
    Bkk = PanelTeclado->Boton(QStringLiteral("Bkk"));
    return PanelTeclado;
}

QWidget *TFormCalculadora::CrearTiras()
{
    auto *pila = new QWidget(this);
    auto *g = new QGridLayout(pila);
    g->setContentsMargins(0, 0, 0, 0);
    QListView **tiras[] = {&Papel, &Papel1, &Papel2};
    for (int i = 0; i < 3; ++i) {
        auto *t = new ListaUniforme(pila);
        t->setObjectName(i == 0 ? QStringLiteral("Papel") : QStringLiteral("Papel%1").arg(i));
        t->setModel(Tiras.ModeloDe(static_cast<Tira::TipoTira>(i)));
        t->setUniformItemSizes(true);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setFocusPolicy(Qt::ClickFocus);
        t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        // Ctrl with the wheel over the tape zooms it.
        t->viewport()->installEventFilter(this);
        g->addWidget(t, 0, 0);
        *tiras[i] = t;
    }
    g->setRowStretch(0, 1);
    Papel->setToolTip(QStringLiteral("Con un click pasa el valor al panel y con doble click edita sumando"));
    auto *anota = new TPanelAnota(pila);
    PanelAnota = anota;
    EditAnota = anota->EditAnota;
    PanelAnota->hide();
    g->addWidget(PanelAnota, 1, 0);
    return pila;
}

QWidget *TFormCalculadora::CrearHerramientas()
{
    auto *barra = new TBarraHerramientas(this);
    Herramientas = barra;
    const std::pair<QToolButton **, const char *> botones[] = {
        {&BotPegPorta, "BotPegPorta"}, {&BExpresion, "BExpresion"}, {&BotCopPPNum, "BotCopPPNum"},
        {&BotCopPPNumLetras, "BotCopPPNumLetras"}, {&BotCopPPPesetas, "BotCopPPPesetas"},
    };
    for (const auto &[boton, nombre] : botones)
        *boton = barra->Boton(QLatin1String(nombre));
    return barra;
}

TPanelDigitos *TFormCalculadora::CrearPanelDigitos()
{
    // The page reads the provinces from the settings as it is built.
    auto *panel = new TPanelDigitos(md_.Campos, ui_, MarcoDigitos);
    MarcoDigitos->layout()->addWidget(panel);
    EditProv = panel->findChild<QLineEdit *>(QStringLiteral("EditProv"));
    EditProv2 = panel->findChild<QLineEdit *>(QStringLiteral("EditProv2"));
    connect(panel, &TPanelDigitos::PrestamosPedidos, this, &TFormCalculadora::AbrirPrestamos);
    connect(panel, &TPanelDigitos::TecladoPedido, E, qOverload<>(&QWidget::setFocus));
    // A layout shows a child added to a visible parent only later.
    if (MarcoDigitos->isVisible())
        panel->show();
    return panel;
}

TPaginaConfiguracion *TFormCalculadora::CrearPanelConfiguracion()
{
    TPaginaConfiguracion::Ventana ventana;
    ventana.widget = this;
    ventana.guardarAjustes = [this] { GuardarVariables(); };
    ventana.releerAjustes = [this] {
        FormCreate();
        FormShow();
    };
    ventana.sabadosNo = [this] { return Maq.Fechas.VerOpciones().sabadosNo; };
    ventana.barraTareas = [this] { AplicarBarraTareas(); };
    ventana.icono = [this](bool ver) { bandeja_->Mostrar(ver); };
    PanelConfiguracion = new TPaginaConfiguracion(std::move(ventana), md_, ui_, this);
    PanelConfiguracion->Crear();
    return PanelConfiguracion;
}
