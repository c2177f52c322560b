// Assembly of the main window's controls: widgets and layouts only.

#include "AjusteVentana.h"
#include "Bandeja.h"
#include "BarraHerramientas.h"
#include "Calculadora.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "MDatos.h"
#include "PanelAnota.h"
#include "PanelDigitos.h"
#include "Pantalla.h"
#include "PilaTiras.h"
#include "SelectorModo.h"
#include "TecladoCalculadora.h"
#include "ZoomVistas.h"

#include <QGridLayout>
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
    const Pantalla::Piezas p = Pantalla::Crear(this);
    Panel11 = p.panel;
    TextoPantalla = p.calculo;
    TextoPantalla1 = p.fechas;
    TextoPantalla2 = p.tiempo;
    Fecha = p.fecha;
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
    PanelTeclado->Unir(PanelMemorias->Guardar(), {Tecla::GuardarMemoria, QChar()});
    PanelTeclado->Unir(PanelMemorias->Recuperar(), {Tecla::RecuperarMemoria, QChar()});
    BBorrarUltimo = PanelTeclado->Boton(QStringLiteral("BBorrarUltimo"));
    Bkk = PanelTeclado->Boton(QStringLiteral("Bkk"));
    return PanelTeclado;
}

QWidget *TFormCalculadora::CrearTiras()
{
    auto *pila = pilaTiras_ = new TPilaTiras(this);
    // Ctrl with the wheel over the tape zooms it.
    pila->Crear(Tiras, this);
    Papel = pila->Vista(Tira::TipoTira::Calculadora);
    Papel1 = pila->Vista(Tira::TipoTira::Fechas);
    Papel2 = pila->Vista(Tira::TipoTira::Tiempo);
    PanelAnota = pila->Anota();
    EditAnota = pila->Anota()->EditAnota;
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
