#pragma once
// One month as a grid of days, weeks from Monday, in which single days can be
// given a background colour; a double click on a day reports its date. No
// navigation and no highlighted day: the colours are all it shows.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QWidget>

class TColorCalendar : public QWidget {
    Q_OBJECT

public:
    explicit TColorCalendar(int mes, QWidget *parent = nullptr);

    // Shows the grid's month in anyo; clears every colour.
    void FijarAnyo(int anyo);
    int Mes() const { return mes_; }
    int Anyo() const { return anyo_; }

    // A day of this grid's month gets colour c (an invalid colour gives it
    // none of its own); a day of another month is ignored.
    void FijarColor(const QDate &dia, const QColor &c);
    QColor Color(const QDate &dia) const;
    void LimpiarColores();

    // The day under p, or an invalid date; and where a day is drawn.
    QDate DiaEn(const QPoint &p) const;
    QRect RectanguloDia(const QDate &dia) const;
    // The day last clicked.
    QDate Fecha() const { return fecha_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dobleClic(const QDate &dia);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    QRect Celda(int fila, int columna) const;
    // Row (0 the weekday names) and column of a day of the month.
    int FilaDe(const QDate &dia) const;

    int mes_;
    int anyo_;
    QDate fecha_;
    QHash<int, QColor> colores_; // by day of the month
};
