#pragma once
// The years whose holidays go into an iCalendar export.

#include <QDialog>

class QSpinBox;

class TFormExportarFestivos : public QDialog {
    Q_OBJECT

public:
    // desde..hasta: the years offered at first.
    TFormExportarFestivos(int desde, int hasta, QWidget *parent = nullptr);

    int Desde() const;
    int Hasta() const;

private:
    void DesdeChange(int anyo);
    void HastaChange(int anyo);

    QSpinBox *Desde_;
    QSpinBox *Hasta_;
};
