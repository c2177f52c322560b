// One keeper object per coloured widget remembers what was asked of its palette
// and works it out again on every palette, theme or parent change.

#include "ColoresFijos.h"

#include "Contraste.h"

#include <QApplication>
#include <QEvent>
#include <QMap>
#include <QToolButton>
#include <QWidget>

namespace ColoresFijos {

namespace {

// One request per colour role. TextoFijo is a text colour that is moved for contrast under a dark
// palette. FondoFijo is a background set as given. DeRol copies the active colour of role `de`
// from the application palette; color is left empty for it.
struct Pedido {
    enum Tipo { TextoFijo, FondoFijo, DeRol } tipo;
    QColor color;
    QPalette::ColorRole de = QPalette::NoRole;
};

// The groups compared before setting a palette: a requested role whose colour differs in any of
// them makes Aplicar call setPalette.
const QPalette::ColorGroup kGrupos[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The background a widget's window-coloured text shows through to: its own
// when it fills it, else that of the nearest ancestor that does.
QColor Asiento(const QWidget *w)
{
    // Stops at the first widget that fills its background or is a top-level window; with no such
    // widget the application's Window colour is used.
    while (w && !w->autoFillBackground() && !w->isWindow())
        w = w->parentWidget();
    return w ? w->palette().color(w->backgroundRole()) : QApplication::palette().color(QPalette::Window);
}

// Takes the palette as a parameter so that Aplicar can measure texts against the backgrounds it
// has just put in `nueva`, before they are applied.
QColor FondoEn(const QWidget *w, const QPalette &p, QPalette::ColorRole rol)
{
    switch (rol) {
    case QPalette::Text:
    case QPalette::PlaceholderText:
        return p.color(QPalette::Base);
    case QPalette::ButtonText:
        return p.color(QPalette::Button);
    case QPalette::ToolTipText:
        return p.color(QPalette::ToolTipBase);
    case QPalette::HighlightedText:
        return p.color(QPalette::Highlight);
    default:
        // A widget without a parent is looked up itself; Asiento stops there because it is a
        // window.
        return w->autoFillBackground() ? p.color(w->backgroundRole()) : Asiento(w->parentWidget() ? w->parentWidget() : w);
    }
}

// Created as a child of the widget, so it lives and dies with it.
class Guardian : public QObject
{
public:
    explicit Guardian(QWidget *w) : QObject(w), w_(w)
    {
        setObjectName(QStringLiteral("ColoresFijos"));
        w->installEventFilter(this);
    }

    // Only direct children are searched, so repeated calls on one widget reuse a single request
    // map and a single event filter.
    static Guardian *De(QWidget *w)
    {
        for (QObject *o : w->children())
            if (auto *g = dynamic_cast<Guardian *>(o))
                return g;
        return new Guardian(w);
    }

    // A later request for the same role replaces the earlier one. For example, Marcar turns Window
    // from fixed yellow into the Button role.
    void Pedir(QPalette::ColorRole rol, const Pedido &p)
    {
        pedidos_.insert(rol, p);
        Aplicar();
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // setPalette in Aplicar sends a PaletteChange to the widget; aplicando_ keeps that event
        // from running Aplicar again.
        if (objeto == w_ && !aplicando_) {
            switch (evento->type()) {
            case QEvent::PaletteChange:
            case QEvent::ApplicationPaletteChange:
            case QEvent::ThemeChange:
            case QEvent::StyleChange:
            case QEvent::ParentChange:
                Aplicar();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Aplicar()
    {
        // The palette the application gives this widget, not the one already set on it. Theme
        // detection and DeRol therefore start from the desktop's colours, not from earlier
        // requests.
        const QPalette propia = QApplication::palette(w_);
        const bool oscura = Contraste::Oscura(propia);
        const QPalette antes = w_->palette();
        QPalette nueva = antes;
        // Backgrounds first: the texts are measured against them.
        for (auto it = pedidos_.cbegin(); it != pedidos_.cend(); ++it) {
            if (it->tipo == Pedido::FondoFijo)
                nueva.setColor(it.key(), it->color);
            else if (it->tipo == Pedido::DeRol)
                nueva.setColor(it.key(), propia.color(QPalette::Active, it->de));
        }
        for (auto it = pedidos_.cbegin(); it != pedidos_.cend(); ++it) {
            if (it->tipo != Pedido::TextoFijo)
                continue;
            QColor c = it->color;
            // Under a light palette the text colour is set exactly as asked.
            if (oscura) {
                c = Contraste::Legible(c, FondoEn(w_, nueva, it.key()));
                // A tool button without a frame shows its text on what lies
                // behind it until it is pressed or hovered.
                auto *b = qobject_cast<QToolButton *>(w_);
                // Only a frameless tool button's ButtonText is checked a second time, against the
                // parent's background.
                if (b && b->autoRaise() && it.key() == QPalette::ButtonText && w_->parentWidget())
                    c = Contraste::Legible(c, Asiento(w_->parentWidget()));
            }
            nueva.setColor(it.key(), c);
        }
        bool cambia = false;
        for (auto it = pedidos_.cbegin(); it != pedidos_.cend() && !cambia; ++it)
            for (QPalette::ColorGroup g : kGrupos)
                cambia = cambia || nueva.color(g, it.key()) != antes.color(g, it.key());
        // Nothing is set when every requested role already has its colour, so a change that does
        // not touch these roles sends no further palette events.
        if (!cambia)
            return;
        aplicando_ = true;
        w_->setPalette(nueva);
        aplicando_ = false;
    }

    QWidget *w_;
    QMap<QPalette::ColorRole, Pedido> pedidos_;
    bool aplicando_ = false;
};

} // namespace

void Texto(QWidget *w, QPalette::ColorRole rol, const QColor &deseado)
{
    Guardian::De(w)->Pedir(rol, {Pedido::TextoFijo, deseado});
}

void Fondo(QWidget *w, QPalette::ColorRole rol, const QColor &color)
{
    Guardian::De(w)->Pedir(rol, {Pedido::FondoFijo, color});
}

void Rol(QWidget *w, QPalette::ColorRole rol, QPalette::ColorRole de)
{
    Guardian::De(w)->Pedir(rol, {Pedido::DeRol, QColor(), de});
}

// Reads the widget's current palette, including any colours already applied to it here.
QColor FondoDe(const QWidget *w, QPalette::ColorRole rol)
{
    return FondoEn(w, w->palette(), rol);
}

} // namespace ColoresFijos
