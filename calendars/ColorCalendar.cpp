// The month grid of the annual calendar.

#include "ColorCalendar.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const int kColumnas = 7;
const int kFilas = 7; // the weekday names and six weeks
const char *const kDias[] = {"L", "M", "X", "J", "V", "S", "D"};
} // namespace

TColorCalendar::TColorCalendar(int mes, QWidget *parent)
    : QWidget(parent), mes_(qBound(1, mes, 12)), anyo_(QDate::currentDate().year())
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
}

void TColorCalendar::FijarAnyo(int anyo)
{
    anyo_ = anyo;
    colores_.clear();
    fecha_ = QDate();
    update();
}

void TColorCalendar::FijarColor(const QDate &dia, const QColor &c)
{
    if (!dia.isValid() || dia.year() != anyo_ || dia.month() != mes_)
        return;
    if (c.isValid())
        colores_.insert(dia.day(), c);
    else
        colores_.remove(dia.day());
    update(RectanguloDia(dia));
}

QColor TColorCalendar::Color(const QDate &dia) const
{
    if (!dia.isValid() || dia.year() != anyo_ || dia.month() != mes_)
        return QColor();
    return colores_.value(dia.day());
}

void TColorCalendar::LimpiarColores()
{
    colores_.clear();
    update();
}

QRect TColorCalendar::Celda(int fila, int columna) const
{
    const int x0 = columna * width() / kColumnas;
    const int x1 = (columna + 1) * width() / kColumnas;
    const int y0 = fila * height() / kFilas;
    const int y1 = (fila + 1) * height() / kFilas;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

int TColorCalendar::FilaDe(const QDate &dia) const
{
    const int desplazamiento = QDate(anyo_, mes_, 1).dayOfWeek() - 1; // Monday first
    return 1 + (desplazamiento + dia.day() - 1) / kColumnas;
}

QRect TColorCalendar::RectanguloDia(const QDate &dia) const
{
    if (!dia.isValid() || dia.year() != anyo_ || dia.month() != mes_)
        return QRect();
    return Celda(FilaDe(dia), dia.dayOfWeek() - 1);
}

QDate TColorCalendar::DiaEn(const QPoint &p) const
{
    const QDate primero(anyo_, mes_, 1);
    for (int d = 1; d <= primero.daysInMonth(); ++d) {
        const QDate dia(anyo_, mes_, d);
        if (RectanguloDia(dia).contains(p))
            return dia;
    }
    return QDate();
}

QSize TColorCalendar::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(kColumnas * (fm.horizontalAdvance(QStringLiteral("00")) + 8), kFilas * (fm.height() + 2));
}

QSize TColorCalendar::minimumSizeHint() const { return sizeHint() * 3 / 4; }

void TColorCalendar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    QFont negrita = font();
    negrita.setBold(true);
    p.setFont(negrita);
    for (int c = 0; c < kColumnas; ++c)
        p.drawText(Celda(0, c), Qt::AlignCenter, QLatin1String(kDias[c]));
    p.setFont(font());
    const QDate primero(anyo_, mes_, 1);
    for (int d = 1; d <= primero.daysInMonth(); ++d) {
        const QDate dia(anyo_, mes_, d);
        const QRect r = RectanguloDia(dia);
        const QColor c = colores_.value(d);
        if (c.isValid())
            p.fillRect(r.adjusted(1, 1, -1, -1), c);
        // The day's own colours are light; black reads on all of them.
        p.setPen(c.isValid() ? QColor(Qt::black) : palette().color(QPalette::Text));
        p.drawText(r, Qt::AlignCenter, QString::number(d));
    }
}

void TColorCalendar::mousePressEvent(QMouseEvent *evento)
{
    const QDate dia = DiaEn(evento->position().toPoint());
    if (dia.isValid())
        fecha_ = dia;
    QWidget::mousePressEvent(evento);
}

void TColorCalendar::mouseDoubleClickEvent(QMouseEvent *evento)
{
    const QDate dia = DiaEn(evento->position().toPoint());
    if (evento->button() != Qt::LeftButton || !dia.isValid())
        return QWidget::mouseDoubleClickEvent(evento);
    fecha_ = dia;
    emit dobleClic(dia);
}
