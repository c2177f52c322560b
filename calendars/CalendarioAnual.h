#pragma once
// The year view of a holiday calendar: twelve month grids with Sundays (and,
// when asked, Saturdays) greyed and holidays coloured by kind, the year spin
// and the kind panels. A double click on a day writes the change to the
// calendar at once, so the next business-day count sees it.

#include <QColor>
#include <QDate>
#include <QFrame>
#include <array>

class BaseCalendario;
class Interfaz;
class QLabel;
class QSpinBox;
class TColorCalendar;

class TFrameCalendarioAnual : public QFrame {
    Q_OBJECT

public:
    TFrameCalendarioAnual(Interfaz &ui, BaseCalendario &calendar, QWidget *parent = nullptr);

    // Grey the Saturdays too; set before drawing.
    bool SabadoNoHabil = false;
    // The kind a double click gives (0 national, 1 provincial, 2 local);
    // shared by every frame for the life of the program.
    static int TipoFestivo;

    // The grid of that date's month; none for an invalid date.
    TColorCalendar *Mes(const QDate &dia) const;
    // Red, yellow and aqua for kinds 0, 1 and 2; no colour for any other.
    static QColor Colorin(int tipo);

    // Draws the year in Any from what the calendar file holds.
    void dibujar_calendario();
    // Every grid to the year in Any, then the drawing.
    void AnyChange();
    // Adds, changes or removes the holiday of dia (Sundays are left alone).
    void EneroDblClick(const QDate &dia);
    // Selects the kind of a panel: 0, 1 or 2.
    void PanelNacionalClick(int tipo);
    void FrameEnter();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QColor ColorDia(const QDate &dia, bool festivo, QChar codigo) const;
    void AlCambiarFoco(QWidget *antes, QWidget *ahora);

    Interfaz &ui_;
    BaseCalendario &Calendar;
    std::array<TColorCalendar *, 12> meses_{};
    QSpinBox *Any;
    QFrame *PanelChuleta;
    std::array<QFrame *, 3> paneles_{}; // PanelNacional, PanelProvincial, PanelLocal
    std::array<QLabel *, 3> etiquetas_{};
};
