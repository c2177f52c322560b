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
#include <QWheelEvent>

// The minimum only grows: once a mode has needed some room, every mode keeps
// it, so switching modes never makes the window jump. The two page modes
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
    if (ModoActual() <= 2 && columnaTeclas_->sizeHint().width() > anchoTeclas_) {
        anchoTeclas_ = columnaTeclas_->sizeHint().width();
        cuerpo_->setColumnMinimumWidth(0, anchoTeclas_);
        asentar();
    }
    const QSize necesita = ModoActual() >= 3 ? raiz->totalMinimumSize() : raiz->totalSizeHint();
    const bool primera = minimoVentana_.isEmpty();
    minimoVentana_ = minimoVentana_.expandedTo(necesita);
    setMinimumSize(minimoVentana_);
    // The first size is the design size; later, a window the user made
    // larger stays as it is.
    if (primera)
        resize(minimoVentana_);
    else if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(size().expandedTo(minimoVentana_));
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

void TFormCalculadora::RestaurarGeometria()
{
    const QRect r = GeometriaGuardada(minimoVentana_);
    move(r.topLeft());
    resize(r.size());
    if (md_.Campos.VentanaMaximizada)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormCalculadora::GuardarGeometria(Configuracion &c) const
{
    // A maximised window keeps the size it had before, for when it is
    // restored at the next start.
    const bool maximizada = windowState() & Qt::WindowMaximized;
    const QRect normal = maximizada ? normalGeometry() : QRect(pos(), size());
    c.Left = normal.x();
    c.Top = normal.y();
    c.AnchoVentana = normal.width();
    c.AltoVentana = normal.height();
    c.VentanaMaximizada = maximizada;
    c.PuntosTira = puntosTira_;
}

void TFormCalculadora::PonerPuntosTira(int puntos)
{
    puntos = ZoomTira::Limitar(puntos);
    if (puntos == puntosTira_)
        return;
    puntosTira_ = puntos;
    AplicarFuenteTiras();
    // A larger tape asks for a wider column; the minimum is worked out anew
    // so that zooming back out lets the window shrink again.
    if (!minimoVentana_.isEmpty()) {
        minimoVentana_ = QSize(1, 1);
        AjustarTamano();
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
    for (QListWidget *t : {Papel, Papel1, Papel2}) {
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
