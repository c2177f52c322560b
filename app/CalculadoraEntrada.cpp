// Number entry and the calculator display.

#include "Calculadora.h"
#include "ColoresFijos.h"


int TFormCalculadora::Decimales() const { return Maq.Calculo.Ajustes().decimales; }

bool TFormCalculadora::Flotante() const { return Maq.Calculo.Ajustes().flotante; }

// Painted with their signals held: what they show is already the model's.
void TFormCalculadora::MostrarOpcionesCalculo()
{
    const MaquinaCalculo::VistaOpciones v = Maq.Calculo.VistaDeOpciones();
    {
        const QSignalBlocker bloqueo(TDecimales);
        TDecimales->setMaximum(v.maxDecimales);
        TDecimales->setValue(v.decimales);
    }
    for (QCheckBox *c : {FijaDec, PorcenAcum}) {
        const QSignalBlocker bloqueo(c);
        c->setChecked(c == FijaDec ? v.fijaDecimales : v.porcentajeAcumulado);
    }
    QRadioButton *const redondeos[] = {RB0, RB5, RB9};
    redondeos[v.botonRedondeo]->setChecked(true);
    const QSignalBlocker bloqueo(CKPtas);
    CKPtas->setChecked(v.pesetas);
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

void TFormCalculadora::SalidaVentana::Pesetas(const QString &caja, const QString &etiqueta)
{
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
    Maq.Calculo.PonerDecimales(TDecimales->value());
    RedibujarDecimales();
}

void TFormCalculadora::RedibujarDecimales()
{
    Maq.Calculo.DecimalesCambiados();
    MostrarOpcionesCalculo();
    ReponerFoco();
}

void TFormCalculadora::BMASDECClick()
{
    if (Maq.Calculo.PonerDecimales(Decimales() + 1))
        RedibujarDecimales();
}

void TFormCalculadora::BMENOSDECClick()
{
    if (Maq.Calculo.PonerDecimales(Decimales() - 1))
        RedibujarDecimales();
}

void TFormCalculadora::FLClick()
{
    Maq.Calculo.PonerFlotante();
    RedibujarDecimales();
}

void TFormCalculadora::FijaDecClick() { RedibujarDecimales(); }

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
    PonerPesetas(CKPtas->isChecked());
}

void TFormCalculadora::PonerPesetas(bool tecleando)
{
    Maq.Calculo.AbrirPesetas(tecleando);
    Maq.PonerPesetas(tecleando);
    MostrarOpcionesCalculo();
    AplicarTablaTeclas();
    if (tecleando) {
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
