// The years of an iCalendar export.

#include "ExportarFestivos.h"

#include "Ics.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormExportarFestivos::TFormExportarFestivos(int desde, int hasta, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormExportarFestivos"));
    setWindowTitle(QStringLiteral("Exportar festivos"));
    Desde_ = new QSpinBox(this);
    Desde_->setObjectName(QStringLiteral("Desde"));
    Hasta_ = new QSpinBox(this);
    Hasta_->setObjectName(QStringLiteral("Hasta"));
    for (QSpinBox *s : {Desde_, Hasta_})
        s->setRange(Ics::kPrimerAnyo, Ics::kUltimoAnyo);
    Desde_->setValue(desde);
    Hasta_->setValue(hasta);
    // The two years never cross: moving one past the other takes it along.
    connect(Desde_, &QSpinBox::valueChanged, this, &TFormExportarFestivos::DesdeChange);
    connect(Hasta_, &QSpinBox::valueChanged, this, &TFormExportarFestivos::HastaChange);

    auto *explicacion = new QLabel(QStringLiteral("Los festivos de estos años se guardarán en un archivo iCalendar (.ics) "
                                                  "que pueden importar Thunderbird, Evolution o Google Calendar."),
                                   this);
    explicacion->setWordWrap(true);
    auto *formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("&Desde el año:"), Desde_);
    formulario->addRow(QStringLiteral("&Hasta el año:"), Hasta_);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Exportar…"));
    botones->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BotExportar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(explicacion);
    todo->addLayout(formulario);
    todo->addWidget(botones);
    Desde_->setFocus();
}

int TFormExportarFestivos::Desde() const { return Desde_->value(); }
int TFormExportarFestivos::Hasta() const { return Hasta_->value(); }

void TFormExportarFestivos::DesdeChange(int anyo)
{
    if (Hasta_->value() < anyo)
        Hasta_->setValue(anyo);
}

void TFormExportarFestivos::HastaChange(int anyo)
{
    if (Desde_->value() > anyo)
        Desde_->setValue(anyo);
}
