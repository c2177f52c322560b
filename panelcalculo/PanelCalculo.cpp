// The calculator's panels: their controls, what they paint and what they tell.

#include "PanelCalculo.h"

#include "ColoresFijos.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Controles;

// Stacks the count-and-sum row, then the peseta row, then a row holding the decimals panel and the
// memory panel with equal stretch.
TPanelCalculo::TPanelCalculo(QWidget *parent) : QWidget(parent)
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    auto *cifras = new QHBoxLayout;
    rotuloSumandos_ = new QLabel(QStringLiteral("Nº sum:"), this);
    // The count and sum labels are kept only as local pointers. They are reached through their
    // object names, LSumandos and LRe1; the class keeps only their captions.
    auto *sumandos = new QLabel(QStringLiteral("0"), this);
    sumandos->setObjectName(QStringLiteral("LSumandos"));
    sumandos->setToolTip(QStringLiteral("Número de sumandos"));
    rotuloSuma_ = new QLabel(QStringLiteral("S"), this);
    auto *suma = new QLabel(QStringLiteral("0"), this);
    suma->setObjectName(QStringLiteral("LRe1"));
    suma->setToolTip(QStringLiteral("Resultado actual de la suma"));
    suma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cifras->addWidget(rotuloSumandos_);
    cifras->addWidget(sumandos);
    cifras->addSpacing(8);
    cifras->addWidget(rotuloSuma_);
    // Stretch 1 lets the right-aligned sum take the width the captions leave.
    cifras->addWidget(suma, 1);
    v->addLayout(cifras);

    filaPesetas_ = new QWidget(this);
    auto *p = new QHBoxLayout(filaPesetas_);
    p->setContentsMargins(0, 0, 0, 0);
    pesetas_ = Casilla(filaPesetas_, QStringLiteral("&Ptas."), QStringLiteral("CKPtas"),
                       QStringLiteral("Permite introducir importes en pesetas que se traducen a euros"));
    cajaPesetas_ = new QLineEdit(filaPesetas_);
    cajaPesetas_->setObjectName(QStringLiteral("EditPtas"));
    cajaPesetas_->setMaxLength(12);
    cajaPesetas_->setAlignment(Qt::AlignRight);
    etiquetaPesetas_ = new QLabel(QStringLiteral("0"), filaPesetas_);
    etiquetaPesetas_->setObjectName(QStringLiteral("LPtas"));
    etiquetaPesetas_->setToolTip(QStringLiteral("Importe en pesetas"));
    etiquetaPesetas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // ColoresFijos gives the equivalent's label its teal text.
    ColoresFijos::Texto(etiquetaPesetas_, QPalette::WindowText, QColor(0, 128, 128));
    porcentaje_ = Casilla(filaPesetas_, QStringLiteral("&Acumular %"), QStringLiteral("PorcenAcum"),
                          QStringLiteral("El porcentaje obtenido se suma a la base"));
    p->addWidget(pesetas_);
    p->addWidget(cajaPesetas_, 1);
    p->addWidget(etiquetaPesetas_, 1);
    p->addWidget(porcentaje_);
    v->addWidget(filaPesetas_);

    auto *fila = new QHBoxLayout;
    auto *panelDecimales = new QWidget(this);
    panelDecimales->setObjectName(QStringLiteral("PanelDecimales"));
    auto *d = new QGridLayout(panelDecimales);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(1);
    QToolButton *const menos = BotonHerramienta(panelDecimales, QStringLiteral("-"), QStringLiteral("BMENOSDEC"), {});
    auto *label5 = new QLabel(QStringLiteral("Decimales"), panelDecimales);
    QToolButton *const mas = BotonHerramienta(panelDecimales, QStringLiteral("+"), QStringLiteral("BMASDEC"), {});
    decimales_ = new QSlider(Qt::Horizontal, panelDecimales);
    decimales_->setObjectName(QStringLiteral("TDecimales"));
    // These starting values match the test's factory view: 2 decimals out of a maximum of 8, with
    // the rounding button at index 1 ("5") below.
    decimales_->setRange(0, 8);
    decimales_->setValue(2);
    decimales_->setPageStep(1);
    decimales_->setTickPosition(QSlider::TicksBelow);
    decimales_->setFocusPolicy(Qt::NoFocus);
    decimales_->setToolTip(QStringLiteral("Seleccione el nº de decimales (Alt -Flechas)"));
    // The FL label is not kept as a member; it is reached only through the connection to
    // FlotantePedida below.
    auto *flotante = new EtiquetaPulsable(QStringLiteral("FL"), panelDecimales);
    flotante->setObjectName(QStringLiteral("FL"));
    flotante->setToolTip(QStringLiteral("Coma flotante"));
    flotante->setFrameShape(QFrame::Panel);
    auto *label19 = new QLabel(QStringLiteral("&F"), panelDecimales);
    // Created with no text. The "&F" label becomes its buddy, which gives the check box both its
    // caption and its Alt+F mnemonic.
    fija_ = Casilla(panelDecimales, QString(), QStringLiteral("FijaDec"));
    label19->setBuddy(fija_);
    auto *label21 = new QLabel(QStringLiteral("Redondeo"), panelDecimales);
    const char *const rotulos[] = {"0", "5", "9"};
    for (int i = 0; i < 3; ++i) {
        // The object names RB0, RB5 and RB9 come from the captions, but the signal carries the
        // index i (0..2), not the caption.
        redondeos_[i] = new QRadioButton(QLatin1String(rotulos[i]), panelDecimales);
        redondeos_[i]->setObjectName(QStringLiteral("RB") + QLatin1String(rotulos[i]));
        // Uses clicked rather than toggled, so a click on the already-checked button is still
        // told. Checking a button from code never emits clicked.
        connect(redondeos_[i], &QRadioButton::clicked, this, [this, i] { emit RedondeoElegido(i); });
    }
    redondeos_[1]->setChecked(true);
    d->addWidget(menos, 0, 0);
    d->addWidget(label5, 0, 1, 1, 2, Qt::AlignCenter);
    d->addWidget(mas, 0, 3);
    d->addWidget(decimales_, 1, 0, 1, 4);
    d->addWidget(flotante, 1, 4);
    d->addWidget(label19, 2, 0);
    d->addWidget(fija_, 2, 1);
    d->addWidget(label21, 3, 0, 1, 2);
    for (int i = 0; i < 3; ++i)
        d->addWidget(redondeos_[i], 3, 2 + i);
    fila->addWidget(panelDecimales, 1);

    memorias_ = new TPanelMemorias(this);
    fila->addWidget(memorias_, 1);
    v->addLayout(fila);

    connect(decimales_, &QSlider::valueChanged, this, &TPanelCalculo::DecimalesElegidos);
    connect(mas, &QToolButton::clicked, this, &TPanelCalculo::MasDecimales);
    connect(menos, &QToolButton::clicked, this, &TPanelCalculo::MenosDecimales);
    connect(flotante, &EtiquetaPulsable::pulsada, this, &TPanelCalculo::FlotantePedida);
    // A click emits toggled from inside setChecked before it emits clicked, so FijaCambiada always
    // arrives before FijaPulsada. A change made from code emits only toggled.
    connect(fija_, &QCheckBox::toggled, this, &TPanelCalculo::FijaCambiada);
    connect(fija_, &QCheckBox::clicked, this, &TPanelCalculo::FijaPulsada);
    connect(porcentaje_, &QCheckBox::toggled, this, &TPanelCalculo::PorcentajeCambiado);
    connect(porcentaje_, &QCheckBox::clicked, this, &TPanelCalculo::PorcentajePulsado);
    // Only clicked is connected, with the new checked state, so a change made from code tells
    // nothing here.
    connect(pesetas_, &QCheckBox::clicked, this, &TPanelCalculo::PesetasPulsadas);
    // Only what the user types: the box also shows the equivalent of the euros.
    connect(cajaPesetas_, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // The focus check drops text set from code while the box has no focus. Each keystroke in
        // the focused box is told: typing "25" tells "2" and then "25".
        if (cajaPesetas_->hasFocus())
            emit PesetasTecleadas(texto);
    });
}

void TPanelCalculo::Mostrar(const MaquinaCalculo::VistaOpciones &v)
{
    // Blocks the four controls whose connected signals a setter would raise. The radio buttons are
    // not blocked because setChecked never emits clicked. The blockers are released when the
    // function returns.
    const QSignalBlocker bloqueos[] = {QSignalBlocker(decimales_), QSignalBlocker(fija_),
                                       QSignalBlocker(porcentaje_), QSignalBlocker(pesetas_)};
    // The maximum is set before the value so the value is not clamped to the old end. For example,
    // raising the maximum from 4 to 8 with 6 decimals would otherwise leave the value at 4.
    decimales_->setMaximum(v.maxDecimales);
    decimales_->setValue(v.decimales);
    fija_->setChecked(v.fijaDecimales);
    porcentaje_->setChecked(v.porcentajeAcumulado);
    // botonRedondeo is used directly as an index and must be 0..2. The buttons share a parent, so
    // checking one unchecks the others.
    redondeos_[v.botonRedondeo]->setChecked(true);
    pesetas_->setChecked(v.pesetas);
}

void TPanelCalculo::MostrarPesetas(const QString &caja, const QString &etiqueta)
{
    // The blocker stops textChanged even while the box has the focus, where the hasFocus filter in
    // the constructor would let it through.
    const QSignalBlocker bloqueo(cajaPesetas_);
    cajaPesetas_->setText(caja);
    etiquetaPesetas_->setText(etiqueta);
}

void TPanelCalculo::AbrirPesetas(bool abierta)
{
    if (abierta) {
        // When open, the box gets the normal Base background; when closed, it gets the Light shade
        // set below.
        ColoresFijos::Rol(cajaPesetas_, QPalette::Base, QPalette::Base);
        cajaPesetas_->show();
        cajaPesetas_->setEnabled(true);
        etiquetaPesetas_->hide();
        // The box takes the focus before selectAll, so keystrokes land in it and the first one
        // replaces the selection.
        cajaPesetas_->setFocus(Qt::OtherFocusReason);
        cajaPesetas_->selectAll(); // the first digit replaces the equivalent shown
        return;
    }
    // Closing hides the box and shows the equivalent's label in its place; the box keeps its text.
    ColoresFijos::Rol(cajaPesetas_, QPalette::Base, QPalette::Light);
    cajaPesetas_->hide();
    etiquetaPesetas_->show();
}
