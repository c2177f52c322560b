// The memory panel's controls, what it paints and what its clicks say.

#include "PanelMemorias.h"

#include "ColoresFijos.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

using namespace Controles;

namespace {

// Wraps BotonHerramienta and turns off auto-raise so the button always shows its frame. The 22x20
// minimum matches the one TeclaMemoria sets, so the six keys in the bottom row line up.
QToolButton *BotonMemoria(QWidget *parent, const QString &texto, const QString &nombre, const QString &ayuda)
{
    QToolButton *b = BotonHerramienta(parent, texto, nombre, ayuda);
    b->setAutoRaise(false);
    b->setMinimumSize(22, 20);
    return b;
}

// G and R are keys of the keypad's kind: they stay down until let go.
QToolButton *TeclaMemoria(QWidget *parent, const QString &texto, const QString &nombre, const QString &ayuda)
{
    // Builds the button directly rather than through BotonHerramienta, so it can be checkable. The
    // panel never sets the checked state itself; that is left to whoever takes the button from
    // Guardar() or Recuperar(). NoFocus leaves the keyboard focus where it was when the key is
    // clicked.
    auto *b = new QToolButton(parent);
    b->setText(texto);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(22, 20);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return b;
}

} // namespace

// Lays out a seven-column grid. Row 0 holds the title and the value, row 1 holds "-", the five
// labels and "+", row 2 holds the selector under the labels, and row 3 holds the six action keys.
TPanelMemorias::TPanelMemorias(QWidget *parent) : QWidget(parent)
{
    // Scripts find the panel as a plain widget called PanelMemorias; this
    // class only wraps it, without a margin.
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelMemorias"));
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(panel);
    auto *m = new QGridLayout(panel);
    m->setContentsMargins(0, 0, 0, 0);
    m->setSpacing(1);
    auto *titulo = new QLabel(QStringLiteral("Memorias"), panel);
    titulo->setObjectName(QStringLiteral("Label6"));
    valor_ = new QLabel(QStringLiteral("0"), panel);
    valor_->setObjectName(QStringLiteral("LMemoria"));
    valor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valor_->setFrameShape(QFrame::StyledPanel);
    m->addWidget(titulo, 0, 0, 1, 3);
    m->addWidget(valor_, 0, 3, 1, 4);

    QToolButton *const anterior = BotonMemoria(panel, QStringLiteral("-"), QStringLiteral("BMENOSMEM"), {});
    QToolButton *const siguiente = BotonMemoria(panel, QStringLiteral("+"), QStringLiteral("BMASMEM"), {});
    m->addWidget(anterior, 1, 0);
    // Each lambda captures the label's place i (0..4), not the register it shows. So LM2 tells 1
    // whether the range starts at 1 or at 6; turning a place into a register is up to the
    // receiver.
    for (int i = 0; i < 5; ++i) {
        etiquetas_[i] = Indicador(panel, QString::number(i + 1), QStringLiteral("LM%1").arg(i + 1));
        m->addWidget(etiquetas_[i], 1, i + 1);
        connect(etiquetas_[i], &EtiquetaPulsable::pulsada, this, [this, i] { emit EtiquetaPulsada(i); });
    }
    m->addWidget(siguiente, 1, 6);

    selector_ = new QSlider(Qt::Horizontal, panel);
    selector_->setObjectName(QStringLiteral("TMemorias"));
    // Starts at 1..5 until Mostrar shifts the range. setRange clamps the slider's default value of
    // 0 up to 1.
    selector_->setRange(1, 5);
    selector_->setPageStep(1);
    selector_->setFocusPolicy(Qt::NoFocus);
    selector_->setToolTip(QStringLiteral("Seleccione el nº de memoria con la que quiere operar (Shift-Flechas / F6..F10)"));
    m->addWidget(selector_, 2, 1, 1, 5);
    // Forwarded unchanged. Because Mostrar blocks the selector's signals, only moves made outside
    // Mostrar reach Elegida.
    connect(selector_, &QSlider::valueChanged, this, &TPanelMemorias::Elegida);

    guardar_ = TeclaMemoria(panel, QStringLiteral("G"), QStringLiteral("BGM"), QStringLiteral("Guardar en memoria"));
    recuperar_ = TeclaMemoria(panel, QStringLiteral("R"), QStringLiteral("RM"), QStringLiteral("Recuperar de la memoria"));
    sumar_ = BotonMemoria(panel, QStringLiteral("+"), QStringLiteral("SM"), QStringLiteral("Sumar a la memoria"));
    restar_ = BotonMemoria(panel, QStringLiteral("-"), QStringLiteral("MM"), QStringLiteral("Restar a la memoria"));
    borrar_ = BotonMemoria(panel, QStringLiteral("C"), QStringLiteral("CM"), QStringLiteral("Borrar memoria"));
    QToolButton *const borrarTodas =
        BotonMemoria(panel, QStringLiteral("X"), QStringLiteral("CTM"), QStringLiteral("Borra  las 5 memorias"));
    ColoresFijos::Texto(borrarTodas, QPalette::ButtonText, Qt::red);
    // Recall, add, subtract and clear start disabled, while store, clear-all and the two arrows
    // stay enabled; after this, only Mostrar changes the four.
    for (QToolButton *b : {recuperar_, sumar_, restar_, borrar_})
        b->setEnabled(false);
    auto *botones = new QHBoxLayout;
    botones->setSpacing(1);
    for (QToolButton *b : {guardar_, recuperar_, sumar_, restar_, borrar_, borrarTodas})
        botones->addWidget(b);
    m->addLayout(botones, 3, 0, 1, 7);

    // Pairs each button with the key it presses. The init-capture copies the key into each lambda,
    // because a structured binding cannot be captured by name before C++20.
    const std::pair<QToolButton *, Tecla> teclas[] = {
        {guardar_, Tecla::GuardarMemoria}, {recuperar_, Tecla::RecuperarMemoria},
        {sumar_, Tecla::SumarMemoria},     {restar_, Tecla::RestarMemoria},
        {borrar_, Tecla::BorrarMemoria},   {borrarTodas, Tecla::BorrarMemorias},
        {siguiente, Tecla::SiguienteMemoria}, {anterior, Tecla::AnteriorMemoria},
    };
    for (const auto &[boton, tecla] : teclas)
        connect(boton, &QToolButton::clicked, this, [this, t = tecla] { emit Pulsada(t); });
}

void TPanelMemorias::Mostrar(const RegistrosMemoria::Vista &v)
{
    {
        // The selector follows the model; moving it here is no choice of the user's.
        const QSignalBlocker bloqueo(selector_);
        // The range is set before the value so the new position is not clamped to the old end. For
        // example, primero 6 gives 6..10, and seleccionado 8 would otherwise be cut to 5.
        selector_->setRange(v.primero, v.primero + 4);
        selector_->setValue(v.seleccionado);
    }
    valor_->setText(v.texto);
    recuperar_->setEnabled(v.recuperar);
    sumar_->setEnabled(v.sumar);
    restar_->setEnabled(v.restar);
    borrar_->setEnabled(v.borrar);
    // The labels are numbered from v.primero, so primero 6 labels them 6..10. v.marcas[i] marks
    // the label in the same place.
    for (int i = 0; i < 5; ++i) {
        etiquetas_[i]->setText(QString::number(v.primero + i));
        Marcar(etiquetas_[i], v.marcas[i]);
    }
}
