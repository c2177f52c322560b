#pragma once
// The preview of an import of holidays: every day its source gives (an
// iCalendar file, the official data), with its weekday, the titles and a
// mark, a filter on the titles, the years to take and the kind the marked
// days get, one for all or each its own. It writes nothing: its caller
// stores Festivos() when the user confirms.

#include "Ics.h"
#include "Importacion.h"

#include <QDialog>
#include <QMap>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// The days a source gives over some years.
struct DiasPropuestos {
    QList<Ics::DiaIcs> dias; // by date; a day of two events comes twice
    QStringList avisos;      // what was left out or bent on the way
    // The kind each day brings, by day serial, when the source knows it.
    QMap<qint64, QChar> tipos;
};

// Where a preview takes its days from.
struct OrigenFestivos {
    std::function<DiasPropuestos(int desde, int hasta)> dias;
    // What the list says when the source gives no day at all.
    QString sinDias;
    // Each day keeps the kind its source gives: no kind to choose.
    bool tiposPorDia = false;
    // The years that can be chosen.
    QPair<int, int> limites{Ics::kPrimerAnyo, Ics::kUltimoAnyo};

    // The days of an iCalendar file, which must outlive the preview.
    static OrigenFestivos DeIcs(const Ics::Archivo &archivo);
};

class TFormImportarFestivos : public QDialog {
    Q_OBJECT

public:
    // existentes: the calendar's holidays by day serial; anyos: the years
    // offered at first; tipo: the kind selected at first (0..2).
    TFormImportarFestivos(const QString &titulo, OrigenFestivos origen, const QMap<qint64, QChar> &existentes,
                          QPair<int, int> anyos, int tipo, QWidget *parent = nullptr);

    // The holidays to store: the marked days that pass the filter, of the
    // kind chosen or, when the source gives them, of each day's own.
    QList<Festivo> Festivos() const;
    // The kind chosen, "0".."2".
    QChar Tipo() const;

    void AnyosChange();
    void FiltroChange();
    void BotMarcarClick();
    void BotDesmarcarClick();
    void ListaChange(QTreeWidgetItem *item, int columna);

protected:
    // Takes the days from another source over the years anyos (kept within
    // its limits), and fills the list again.
    void CambiarOrigen(OrigenFestivos origen, QPair<int, int> anyos);
    // Puts a row of controls above the years; primero comes first in the
    // tab order.
    void PonerCabecera(QWidget *cabecera, QWidget *primero);

private:
    void Rellenar();
    void Contar();
    // Every row that takes a mark and passes the filter, marked or not.
    void MarcarTodo(bool marcada);
    void OrdenTabulacion(QWidget *primero);

    OrigenFestivos origen_;
    QMap<qint64, QChar> existentes_;
    QMap<qint64, QChar> tiposPropuestos_;
    std::optional<Ics::Importacion> importacion_;
    bool rellenando_ = false;

    QSpinBox *Desde;
    QSpinBox *Hasta;
    QLineEdit *Filtro;
    QTreeWidget *Lista;
    QLabel *LAvisos;
    QLabel *LCuenta;
    QPushButton *BotMarcar;
    QPushButton *BotDesmarcar;
    QWidget *grupoTipo_;
    std::array<QRadioButton *, 3> tipos_{};
    QPushButton *BotImportar;
    QPushButton *BotCancelar;
};
