// Number entry and the calculator display.

#include "Calculadora.h"
#include "ColoresFijos.h"


int TFormCalculadora::Decimales() const { return TDecimales->value(); }

bool TFormCalculadora::Flotante() const { return TDecimales->value() == TDecimales->maximum(); }

void TFormCalculadora::PasarOpcionesCalculo()
{
    MaquinaCalculo::Opciones o = Maq.Calculo.Ajustes();
    o.decimales = Decimales();
    o.flotante = Flotante();
    o.fijaDecimales = FijaDec->isChecked();
    o.porcentajeAcumulado = PorcenAcum->isChecked();
    Maq.Calculo.PonerOpciones(o);
}

QToolButton *TFormCalculadora::BotonDigito(QChar digito) const
{
    QToolButton *const digitos[] = {B0, B1, B2, B3, B4, B5, B6, B7, B8, B9};
    const int i = digito.unicode() - '0';
    return (i >= 0 && i <= 9) ? digitos[i] : nullptr;
}

void TFormCalculadora::SalidaVentana::Cifras(int digitos, int decimales)
{
    w_.LDigitos->setText(QString::number(digitos));
    w_.LDecimales->setText(QString::number(decimales));
}

// While pesetas are being typed the box keeps what the user typed.
void TFormCalculadora::SalidaVentana::Pesetas(const QString &caja, const QString &etiqueta)
{
    if (w_.EditPtas->hasFocus())
        return;
    const QSignalBlocker bloqueo(w_.EditPtas);
    w_.EditPtas->setText(caja);
    w_.LPtas->setText(etiqueta);
}

void TFormCalculadora::B1Click(QToolButton *sender)
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::Digito, QChar(sender->property("tag").toInt()));
}

void TFormCalculadora::BCOMAClick()
{
    Maq.Pulsar(Tecla::Coma);
    Bkk->setChecked(true);
}

void TFormCalculadora::BBorrarUltimoClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::BorrarUltimo);
}

void TFormCalculadora::BBorrarUnoClick()
{
    Bkk->setChecked(true);
    Maq.Pulsar(Tecla::BorrarUno);
}

void TFormCalculadora::TDecimalesChange()
{
    PasarOpcionesCalculo();
    Maq.Calculo.DecimalesCambiados();
    ReponerFoco();
}

void TFormCalculadora::BMASDECClick() { TDecimales->setValue(TDecimales->value() + 1); }
void TFormCalculadora::BMENOSDECClick() { TDecimales->setValue(TDecimales->value() - 1); }

void TFormCalculadora::FLClick()
{
    if (TDecimales->value() == TDecimales->maximum())
        TDecimalesChange();
    else
        TDecimales->setValue(TDecimales->maximum());
}

void TFormCalculadora::FijaDecClick() { TDecimalesChange(); }

void TFormCalculadora::RB0Click() { RedondeoClick(0); }
void TFormCalculadora::RB5Click() { RedondeoClick(1); }
void TFormCalculadora::RB9Click() { RedondeoClick(2); }

void TFormCalculadora::RedondeoClick(int boton)
{
    Maq.Calculo.ElegirRedondeo(boton);
    ReponerFoco();
}

void TFormCalculadora::CKPtasClick()
{
    Maq.PonerPesetas(CKPtas->isChecked());
    AplicarTablaTeclas();
    if (CKPtas->isChecked()) {
        ColoresFijos::Rol(EditPtas, QPalette::Base, QPalette::Base);
        EditPtas->show();
        EditPtas->setEnabled(true);
        LPtas->hide();
        EditPtas->setFocus(Qt::OtherFocusReason);
        EditPtas->selectAll(); // the first digit replaces the equivalent shown
        return;
    }
    ColoresFijos::Rol(EditPtas, QPalette::Base, QPalette::Light);
    EditPtas->hide();
    LPtas->show();
    Maq.Calculo.MostrarPesetas();
    ReponerFoco();
}

void TFormCalculadora::EditPtasChange()
{
    if (!EditPtas->hasFocus())
        return;
    Maq.Calculo.PonerPesetas(EditPtas->text());
}
