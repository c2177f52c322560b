// The window's size: what the modes need, what the user gave it last time,
// and the tapes' zoom. The room beyond the design size goes to the tape.

#include "Calculadora.h"
#include "Configuracion.h"
#include "MDatos.h"
#include "GeometriaVentana.h"
#include "ZoomTira.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <vector>

// The minimum is what the mode shown needs, and the size the one the user
// chose (the design size until he does): a mode that needs more room grows the window while it is
// shown and gives the room back when the user leaves it. The two page modes
// stretch to the window and ask only for their minimum, so that the wide
// "Varios" page does not widen the calculator.
void TFormCalculadora::AjustarTamano()
{
    // The panels just shown or hidden have their layouts' requests pending,
    // and a panel that settles posts the window's own request only after the
    // pass that settled it. Passes go on until the window's layout has nothing
    // left to redo, lest the size be read from the columns' figures of the
    // mode just left.
    QLayout *raiz = layout();
    const auto asentar = [raiz] {
        raiz->invalidate();
        for (int pasada = 0; pasada < 8; ++pasada) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (!raiz->activate())
                break;
        }
    };
    asentar();
    if (TiraDelModo(ModoActual()) && columnaTeclas_->sizeHint().width() > anchoTeclas_) {
        anchoTeclas_ = columnaTeclas_->sizeHint().width();
        cuerpo_->setColumnMinimumWidth(0, anchoTeclas_);
        asentar();
    }
    const QSize necesita = !TiraDelModo(ModoActual()) ? raiz->totalMinimumSize() : raiz->totalSizeHint();
    minimoVentana_ = necesita;
    // The calculator's size with the fonts and zoom there are is the one
    // every mode shows until the user chooses another.
    if (ModoActual() == Modo::Calculadora)
        tamano_.PonerDiseno(necesita);
    const bool antes = ajustando_;
    ajustando_ = true;
    // The minimum is lowered before the resize, which may go under the
    // previous mode's, and raised after it, once the window is that large:
    // a minimum over the window's size would resize it to a size of its own.
    setMinimumSize(minimumSize().boundedTo(necesita));
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(tamano_.Mostrar(necesita));
    setMinimumSize(necesita);
    ajustando_ = antes;
}

QRect TFormCalculadora::GeometriaGuardada(QSize minimo) const
{
    const Configuracion &c = md_.Campos;
    QList<QRect> pantallas;
    if (QScreen *principal = QGuiApplication::primaryScreen())
        pantallas << principal->availableGeometry();
    for (QScreen *s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            pantallas << s->availableGeometry();
    return Ventana::EnPantalla(QRect(c.Left, c.Top, c.AnchoVentana, c.AltoVentana), minimo, pantallas);
}

// Left and Top are where the window's frame was, as pos() and move() take
// it: what the window manager decorates the window with is the same at
// every start, and a position of the client area restored as the frame's
// (or the other way round) would creep by a title bar at every start.
void TFormCalculadora::RestaurarGeometria()
{
    const QRect r = GeometriaGuardada(tamano_.Tamano(minimoVentana_));
    move(r.topLeft());
    posNormal_ = r.topLeft();
    normalPorPoner_ = md_.Campos.VentanaMaximizada;
    if (md_.Campos.VentanaMaximizada)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormCalculadora::LeerGeometria()
{
    const Configuracion &c = md_.Campos;
    // Only the sides saved count as chosen, held to the screens there are now.
    const QSize guardado = GeometriaGuardada(QSize(0, 0)).size();
    tamano_ = TamanoElegido(
        QSize(c.AnchoVentana > 0 ? guardado.width() : 0, c.AltoVentana > 0 ? guardado.height() : 0),
        tamano_.Diseno());
    if (mostrado_) {
        // The settings read again over a window on the screen (the defaults
        // restored): it goes where they say; the mode shown next sizes it.
        const Qt::WindowStates grande = Qt::WindowMaximized | Qt::WindowFullScreen;
        const bool estabaGrande = windowState() & grande;
        if (estabaGrande)
            setWindowState(windowState() & ~grande);
        RestaurarGeometria();
        if (estabaGrande)
            MoverTrasMaximizada(posNormal_);
    } else if (!isVisible()) {
        // Placed before it is shown, a window goes on the screen where it
        // will stay instead of jumping there after its first show.
        RestaurarGeometria();
    }
}

void TFormCalculadora::GuardarGeometria(Configuracion &c) const
{
    // A maximised window keeps the place it had before, for when it is
    // restored at the next start; the size is the one the user chose, not
    // what a mode needed on top of it.
    const bool maximizada = windowState() & Qt::WindowMaximized;
    const QPoint donde = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ? posNormal_ : pos();
    const QSize elegido = tamano_.Elegido();
    c.Left = donde.x();
    c.Top = donde.y();
    c.AnchoVentana = elegido.width();
    c.AltoVentana = elegido.height();
    c.VentanaMaximizada = maximizada;
    c.PuntosTira = puntosTira_;
}

void TFormCalculadora::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    if (mostrado_ && !ajustando_
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        tamano_.Cambiado(ev->size(), minimoVentana_, ev->spontaneous());
}

void TFormCalculadora::moveEvent(QMoveEvent *ev)
{
    QWidget::moveEvent(ev);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        posNormal_ = pos();
}

void TFormCalculadora::changeEvent(QEvent *ev)
{
    QWidget::changeEvent(ev);
    if (ev->type() != QEvent::WindowStateChange || !mostrado_)
        return;
    // Back from maximised, the window takes the size chosen for the mode
    // shown, which may be another mode than the one it was maximised in.
    const Qt::WindowStates grande = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(static_cast<QWindowStateChangeEvent *>(ev)->oldState() & grande) || (windowState() & grande))
        return;
    AjustarTamano();
    if (normalPorPoner_) {
        normalPorPoner_ = false;
        MoverTrasMaximizada(posNormal_);
    }
}

void TFormCalculadora::MoverTrasMaximizada(QPoint donde)
{
    move(donde);
    // The frame is moved with the decoration Qt knows when it is asked, and
    // the window manager gives a restored window a border of its own a moment
    // later: once it has, the frame goes where it belongs.
    QTimer::singleShot(300, this, [this, donde] {
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && pos() != donde)
            move(donde);
    });
}

void TFormCalculadora::PonerPuntosTira(int puntos)
{
    puntos = ZoomTira::Limitar(puntos);
    if (puntos == puntosTira_)
        return;
    // Each tape keeps in sight what it showed: its newest line when that
    // was in view, else the line at its top. The scroll position is in
    // pixels, which mean other lines once the lines are taller or shorter.
    struct Vista {
        QListView *tira;
        bool ultimaEnVista;
        int arriba;
    };
    std::vector<Vista> vistas;
    for (QListView *t : {Papel, Papel1, Papel2}) {
        const int n = t->model()->rowCount();
        if (n == 0)
            continue;
        const QRect ultima = t->visualRect(t->model()->index(n - 1, 0));
        const int arriba = t->indexAt(QPoint(0, 0)).row();
        vistas.push_back({t, ultima.top() < t->viewport()->height(), arriba < 0 ? 0 : arriba});
    }
    puntosTira_ = puntos;
    AplicarFuenteTiras();
    // A larger tape asks for a wider column and may grow the window; zoomed
    // back out, it goes back to the size the user chose.
    if (mostrado_)
        AjustarTamano();
    for (const Vista &v : vistas) {
        if (v.ultimaEnVista)
            v.tira->scrollToBottom();
        else
            v.tira->scrollTo(v.tira->model()->index(v.arriba, 0), QAbstractItemView::PositionAtTop);
    }
}

void TFormCalculadora::AplicarFuenteTiras()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    if (!QFontInfo(f).fixedPitch())
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(puntosTira_);
    int ancho = 0;
    for (QListView *t : {Papel, Papel1, Papel2}) {
        t->setFont(f);
        // Room for a full line (number, blank, mark) and the scroll bar. The
        // tape asks for no more than that, and fills its column when the
        // window is wider.
        ancho = QFontMetrics(f).horizontalAdvance(QString(26, QLatin1Char('0')))
                + t->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * t->frameWidth() + 6;
        t->setMinimumWidth(ancho);
    }
    // Spread over a wide tape the tools would be far apart; they stay under
    // its lines, which start at its left.
    if (barraHerramientas_)
        barraHerramientas_->setMaximumWidth(ancho);
}

bool TFormCalculadora::TratarZoom(const QKeyEvent *k)
{
    // Shift is allowed: on most layouts "+" is a shifted key.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::ControlModifier)
        return false;
    switch (k->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        PonerPuntosTira(ZoomTira::Acercar(puntosTira_));
        return true;
    case Qt::Key_Minus:
        PonerPuntosTira(ZoomTira::Alejar(puntosTira_));
        return true;
    case Qt::Key_0:
        PonerPuntosTira(ZoomTira::Normal);
        return true;
    default:
        return false;
    }
}
