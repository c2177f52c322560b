#pragma once
// The preview of an iCalendar import: every day the file gives, with its
// weekday, the events' titles and a mark, a filter on the titles, the years
// its repeating events cover and the kind the marked days get. It writes
// nothing: its caller stores Festivos() when the user confirms.

#include "Ics.h"
#include "Importacion.h"

#include <QDialog>
#include <QMap>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

class TFormImportarFestivos : public QDialog {
    Q_OBJECT

public:
    // existentes: the calendar's holidays by day serial; anyos: the years
    // offered at first; tipo: the kind selected at first (0..2).
    TFormImportarFestivos(const Ics::Archivo &archivo, const QString &nombreArchivo,
                          const QMap<qint64, QChar> &existentes, QPair<int, int> anyos, int tipo,
                          QWidget *parent = nullptr);

    // The holidays to store: the marked days that pass the filter, of the kind chosen.
    QList<Festivo> Festivos() const;
    // The kind chosen, "0".."2".
    QChar Tipo() const;

    void AnyosChange();
    void FiltroChange();
    void BotMarcarClick();
    void BotDesmarcarClick();
    void ListaChange(QTreeWidgetItem *item, int columna);

private:
    void Rellenar();
    void Contar();
    // Every row that takes a mark and passes the filter, marked or not.
    void MarcarTodo(bool marcada);

    const Ics::Archivo &archivo_;
    QMap<qint64, QChar> existentes_;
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
    std::array<QRadioButton *, 3> tipos_{};
    QPushButton *BotImportar;
    QPushButton *BotCancelar;
};
