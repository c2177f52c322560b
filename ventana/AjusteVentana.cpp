#include "AjusteVentana.h"

#include "Configuracion.h"
#include "GeometriaVentana.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
constexpr Qt::WindowStates Grande = Qt::WindowMaximized | Qt::WindowFullScreen;
}

AjusteVentana::AjusteVentana(Ventana ventana, const Configuracion &ajustes)
    : QObject(ventana.widget), v_(std::move(ventana)), ajustes_(ajustes)
{
}

void AjusteVentana::Vigilar(QGridLayout *cuerpo, QLayout *columnaTeclas)
{
    cuerpo_ = cuerpo;
    columnaTeclas_ = columnaTeclas;
    v_.widget->installEventFilter(this);
}

void AjusteVentana::Ajustar()
{
    QWidget *w = v_.widget;
    // The panels just shown or hidden have their layouts' requests pending,
    // and a panel that settles posts the window's own request only after the
    // pass that settled it. Passes go on until the window's layout has nothing
    // left to redo, lest the size be read from the columns' figures of the
    // mode just left.
    QLayout *raiz = w->layout();
    const auto asentar = [raiz] {
        raiz->invalidate();
        for (int pasada = 0; pasada < 8; ++pasada) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (!raiz->activate())
                break;
        }
    };
    asentar();
    const bool conTira = v_.conTira();
    if (conTira && columnaTeclas_->sizeHint().width() > anchoTeclas_) {
        anchoTeclas_ = columnaTeclas_->sizeHint().width();
        cuerpo_->setColumnMinimumWidth(0, anchoTeclas_);
        asentar();
    }
    const QSize necesita = !conTira ? raiz->totalMinimumSize() : raiz->totalSizeHint();
    minimo_ = necesita;
    // The calculator's size with the fonts and zoom there are is the one
    // every mode shows until the user chooses another.
    if (v_.calculadora())
        tamano_.PonerDiseno(necesita);
    const bool antes = ajustando_;
    ajustando_ = true;
    // The minimum is lowered before the resize, which may go under the
    // previous mode's, and raised after it, once the window is that large:
    // a minimum over the window's size would resize it to a size of its own.
    w->setMinimumSize(w->minimumSize().boundedTo(necesita));
    if (!(w->windowState() & Grande))
        w->resize(tamano_.Mostrar(necesita));
    w->setMinimumSize(necesita);
    ajustando_ = antes;
}

QRect AjusteVentana::Guardada(QSize minimo) const
{
    const Configuracion &c = ajustes_;
    QList<QRect> pantallas;
    if (QScreen *principal = QGuiApplication::primaryScreen())
        pantallas << principal->availableGeometry();
    for (QScreen *s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            pantallas << s->availableGeometry();
    return ::Ventana::EnPantalla(QRect(c.Left, c.Top, c.AnchoVentana, c.AltoVentana), minimo, pantallas);
}

// Left and Top are where the window's frame was, as pos() and move() take
// it: what the window manager decorates the window with is the same at
// every start, and a position of the client area restored as the frame's
// (or the other way round) would creep by a title bar at every start.
void AjusteVentana::Restaurar()
{
    QWidget *w = v_.widget;
    const QRect r = Guardada(tamano_.Tamano(minimo_));
    w->move(r.topLeft());
    posNormal_ = r.topLeft();
    normalPorPoner_ = ajustes_.VentanaMaximizada;
    if (ajustes_.VentanaMaximizada)
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void AjusteVentana::Leer()
{
    const Configuracion &c = ajustes_;
    QWidget *w = v_.widget;
    // Only the sides saved count as chosen, held to the screens there are now.
    const QSize guardado = Guardada(QSize(0, 0)).size();
    tamano_ = TamanoElegido(
        QSize(c.AnchoVentana > 0 ? guardado.width() : 0, c.AltoVentana > 0 ? guardado.height() : 0),
        tamano_.Diseno());
    if (v_.mostrada()) {
        // The settings read again over a window on the screen (the defaults
        // restored): it goes where they say; the mode shown next sizes it.
        const bool estabaGrande = w->windowState() & Grande;
        if (estabaGrande)
            w->setWindowState(w->windowState() & ~Grande);
        Restaurar();
        if (estabaGrande)
            MoverTrasMaximizada(posNormal_);
    } else if (!w->isVisible()) {
        // Placed before it is shown, a window goes on the screen where it
        // will stay instead of jumping there after its first show.
        Restaurar();
    }
}

void AjusteVentana::Guardar(Configuracion &c) const
{
    // A maximised window keeps the place it had before, for when it is
    // restored at the next start; the size is the one the user chose, not
    // what a mode needed on top of it.
    const QWidget *w = v_.widget;
    const QPoint donde = w->windowState() & Grande ? posNormal_ : w->pos();
    const QSize elegido = tamano_.Elegido();
    c.Left = donde.x();
    c.Top = donde.y();
    c.AnchoVentana = elegido.width();
    c.AltoVentana = elegido.height();
    c.VentanaMaximizada = w->windowState() & Qt::WindowMaximized;
}

bool AjusteVentana::eventFilter(QObject *obj, QEvent *ev)
{
    QWidget *w = v_.widget;
    if (obj != w)
        return false;
    const Qt::WindowStates estado = w->windowState();
    switch (ev->type()) {
    case QEvent::Resize:
        if (v_.mostrada() && !ajustando_ && !(estado & (Grande | Qt::WindowMinimized)))
            tamano_.Cambiado(static_cast<QResizeEvent *>(ev)->size(), minimo_, ev->spontaneous());
        break;
    case QEvent::Move:
        if (!(estado & (Grande | Qt::WindowMinimized)))
            posNormal_ = w->pos();
        break;
    case QEvent::WindowStateChange:
        // Back from maximised, the window takes the size chosen for the mode
        // shown, which may be another mode than the one it was maximised in.
        if (!v_.mostrada() || !(static_cast<QWindowStateChangeEvent *>(ev)->oldState() & Grande)
            || (estado & Grande))
            break;
        Ajustar();
        if (normalPorPoner_) {
            normalPorPoner_ = false;
            MoverTrasMaximizada(posNormal_);
        }
        break;
    default:
        break;
    }
    return false;
}

void AjusteVentana::MoverTrasMaximizada(QPoint donde)
{
    QWidget *w = v_.widget;
    w->move(donde);
    // The frame is moved with the decoration Qt knows when it is asked, and
    // the window manager gives a restored window a border of its own a moment
    // later: once it has, the frame goes where it belongs.
    QTimer::singleShot(300, this, [w, donde] {
        if (!(w->windowState() & Grande) && w->pos() != donde)
            w->move(donde);
    });
}
