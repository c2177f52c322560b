#include "ZoomVistas.h"

#include "ZoomTira.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QListView>
#include <QStyle>
#include <QWheelEvent>

#include <vector>

ZoomVistas::ZoomVistas(QObject *parent, QList<QListView *> tiras, QWidget *herramientas,
                       std::function<void()> anchoCambiado)
    : QObject(parent), tiras_(std::move(tiras)), herramientas_(herramientas),
      anchoCambiado_(std::move(anchoCambiado)), puntos_(ZoomTira::Normal)
{
}

void ZoomVistas::Poner(int puntos)
{
    puntos = ZoomTira::Limitar(puntos);
    if (puntos == puntos_)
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
    for (QListView *t : tiras_) {
        const int n = t->model()->rowCount();
        if (n == 0)
            continue;
        const QRect ultima = t->visualRect(t->model()->index(n - 1, 0));
        const int arriba = t->indexAt(QPoint(0, 0)).row();
        vistas.push_back({t, ultima.top() < t->viewport()->height(), arriba < 0 ? 0 : arriba});
    }
    puntos_ = puntos;
    Aplicar();
    // A larger tape asks for a wider column and may grow the window; zoomed
    // back out, it goes back to the size the user chose.
    anchoCambiado_();
    for (const Vista &v : vistas) {
        if (v.ultimaEnVista)
            v.tira->scrollToBottom();
        else
            v.tira->scrollTo(v.tira->model()->index(v.arriba, 0), QAbstractItemView::PositionAtTop);
    }
}

void ZoomVistas::Aplicar()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    if (!QFontInfo(f).fixedPitch())
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(puntos_);
    int ancho = 0;
    for (QListView *t : tiras_) {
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
    if (herramientas_)
        herramientas_->setMaximumWidth(ancho);
}

bool ZoomVistas::Tecla(const QKeyEvent *k)
{
    // Shift is allowed: on most layouts "+" is a shifted key.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::ControlModifier)
        return false;
    switch (k->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        Poner(ZoomTira::Acercar(puntos_));
        return true;
    case Qt::Key_Minus:
        Poner(ZoomTira::Alejar(puntos_));
        return true;
    case Qt::Key_0:
        Poner(ZoomTira::Normal);
        return true;
    default:
        return false;
    }
}

bool ZoomVistas::Rueda(const QWheelEvent *r)
{
    if (!(r->modifiers() & Qt::ControlModifier))
        return false;
    const int giro = r->angleDelta().y();
    if (giro != 0)
        Poner(giro > 0 ? ZoomTira::Acercar(puntos_) : ZoomTira::Alejar(puntos_));
    return true;
}
