#include "SelectorModo.h"

#include "ColoresFijos.h"
#include "EtiquetaPulsable.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <functional>

namespace {

// Each mode label sits on a small framed panel; a click that lands on the
// frame rather than on the label must pick the mode all the same.
class ClicEnPanel : public QObject {
public:
    ClicEnPanel(QObject *parent, std::function<void()> accion) : QObject(parent), accion_(std::move(accion)) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(ev)->button() == Qt::LeftButton)
            accion_();
        // Passed on, so that the window still takes the focus back to its entry.
        return QObject::eventFilter(obj, ev);
    }

private:
    std::function<void()> accion_;
};

} // namespace

TSelectorModo::TSelectorModo(QWidget *parent) : QWidget(parent) {}

void TSelectorModo::Crear()
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *fila = new QHBoxLayout;
    fila->setSpacing(2);
    const QString textos[] = {QStringLiteral(" Calc "), QStringLiteral(" Fechas "), QStringLiteral(" Tiempo "),
                              QStringLiteral(" Varios"), QStringLiteral(" Config. ")};
    for (int i = 0; i < 5; ++i) {
        auto *panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
        auto *h = new QHBoxLayout(panel);
        h->setContentsMargins(1, 1, 1, 1);
        auto *l = new EtiquetaPulsable(textos[i], panel);
        l->setObjectName(QStringLiteral("LModo%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        h->addWidget(l);
        fila->addWidget(panel);
        etiquetas_[i] = l;
        const auto elegir = [this, i] { deslizador_->setValue(i); };
        connect(l, &EtiquetaPulsable::pulsada, this, elegir);
        panel->installEventFilter(new ClicEnPanel(panel, elegir));
    }
    v->addLayout(fila);
    deslizador_ = new QSlider(Qt::Horizontal, this);
    deslizador_->setObjectName(QStringLiteral("TTipo"));
    deslizador_->setRange(0, 4);
    deslizador_->setPageStep(1);
    deslizador_->setTickPosition(QSlider::TicksBelow);
    deslizador_->setToolTip(QStringLiteral("Seleccione el modo de operación   (Ctrl-Flechas)"));
    deslizador_->setFocusPolicy(Qt::NoFocus);
    v->addWidget(deslizador_);
}

void TSelectorModo::Colorear(Modo modo)
{
    for (int i = 0; i < 5; ++i) {
        const bool suyo = i == Numero(modo);
        ColoresFijos::Rol(etiquetas_[i], QPalette::Window, suyo ? QPalette::ToolTipBase : QPalette::Button);
        ColoresFijos::Rol(etiquetas_[i], QPalette::WindowText, suyo ? QPalette::ToolTipText : QPalette::ButtonText);
    }
}
