// Assembly of the memory panel and the construction of the date mode's panels.

#include "Calculadora.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "MDatos.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace Controles;

namespace {

QToolButton *BotonMemoria(QWidget *parent, const QString &texto, const QString &nombre, const QString &ayuda)
{
    QToolButton *b = BotonHerramienta(parent, texto, nombre, ayuda);
    b->setAutoRaise(false);
    b->setMinimumSize(22, 20);
    return b;
}

} // namespace

QWidget *TFormCalculadora::CrearPanelMemorias(QWidget *padre)
{
    PanelMemorias = new QWidget(padre);
    PanelMemorias->setObjectName(QStringLiteral("PanelMemorias"));
    auto *m = new QGridLayout(PanelMemorias);
    m->setContentsMargins(0, 0, 0, 0);
    m->setSpacing(1);
    Label6 = new QLabel(QStringLiteral("Memorias"), PanelMemorias);
    Label6->setObjectName(QStringLiteral("Label6"));
    LMemoria = new QLabel(QStringLiteral("0"), PanelMemorias);
    LMemoria->setObjectName(QStringLiteral("LMemoria"));
    LMemoria->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LMemoria->setFrameShape(QFrame::StyledPanel);
    m->addWidget(Label6, 0, 0, 1, 3);
    m->addWidget(LMemoria, 0, 3, 1, 4);

    BMENOSMEM = BotonMemoria(PanelMemorias, QStringLiteral("-"), QStringLiteral("BMENOSMEM"), {});
    BMASMEM = BotonMemoria(PanelMemorias, QStringLiteral("+"), QStringLiteral("BMASMEM"), {});
    EtiquetaPulsable **lm[] = {&LM1, &LM2, &LM3, &LM4, &LM5};
    m->addWidget(BMENOSMEM, 1, 0);
    for (int i = 0; i < 5; ++i) {
        *lm[i] = Indicador(PanelMemorias, QString::number(i + 1), QStringLiteral("LM%1").arg(i + 1));
        m->addWidget(*lm[i], 1, i + 1);
    }
    m->addWidget(BMASMEM, 1, 6);

    TMemorias = new QSlider(Qt::Horizontal, PanelMemorias);
    TMemorias->setObjectName(QStringLiteral("TMemorias"));
    TMemorias->setRange(1, 5);
    TMemorias->setPageStep(1);
    TMemorias->setFocusPolicy(Qt::NoFocus);
    TMemorias->setToolTip(QStringLiteral("Seleccione el nº de memoria con la que quiere operar (Shift-Flechas / F6..F10)"));
    m->addWidget(TMemorias, 2, 1, 1, 5);

    // The store and recall buttons belong to the keypad's latch, as the keys G and R press them.
    BGM = TeclaNueva(QStringLiteral("G"), QStringLiteral("BGM"));
    BGM->setToolTip(QStringLiteral("Guardar en memoria"));
    RM = TeclaNueva(QStringLiteral("R"), QStringLiteral("RM"));
    RM->setToolTip(QStringLiteral("Recuperar de la memoria"));
    for (QToolButton *b : {BGM, RM}) {
        b->setMinimumSize(22, 20);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    SM = BotonMemoria(PanelMemorias, QStringLiteral("+"), QStringLiteral("SM"), QStringLiteral("Sumar a la memoria"));
    MM = BotonMemoria(PanelMemorias, QStringLiteral("-"), QStringLiteral("MM"), QStringLiteral("Restar a la memoria"));
    CM = BotonMemoria(PanelMemorias, QStringLiteral("C"), QStringLiteral("CM"), QStringLiteral("Borrar memoria"));
    CTM = BotonMemoria(PanelMemorias, QStringLiteral("X"), QStringLiteral("CTM"), QStringLiteral("Borra  las 5 memorias"));
    ColoresFijos::Texto(CTM, QPalette::ButtonText, Qt::red);
    for (QToolButton *b : {RM, SM, MM, CM})
        b->setEnabled(false);
    auto *botones = new QHBoxLayout;
    botones->setSpacing(1);
    for (QToolButton *b : {BGM, RM, SM, MM, CM, CTM})
        botones->addWidget(b);
    m->addLayout(botones, 3, 0, 1, 7);
    return PanelMemorias;
}

TPanelesFechas *TFormCalculadora::CrearPanelesFechas()
{
    TPanelesFechas::Ventana ventana;
    ventana.foco = [this] { E->setFocus(); };
    ventana.teclas = [this](bool activas) { KeyPreview = activas; };
    ventana.calendario = [this] { PanelConfiguracion->BotCalendar2Click(); };
    ventana.plazos = [this] { AbrirPlazos(); };
    PanelesFechas = new TPanelesFechas(std::move(ventana), Maq.Fechas, md_.Campos, this);
    PanelesFechas->Crear();
    return PanelesFechas;
}
