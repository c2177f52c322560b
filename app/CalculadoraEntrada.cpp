// Number entry and the calculator display.

#include "Calculadora.h"
#include "Formato.h"
#include "Funcion.h"

using namespace Funcion;

int TFormCalculadora::Decimales() const { return TDecimales->value(); }

bool TFormCalculadora::Flotante() const { return TDecimales->value() == TDecimales->maximum(); }

void TFormCalculadora::PasarOpcionesCalculo()
{
    MaquinaCalculo::Opciones o = Calculo.Ajustes();
    o.decimales = Decimales();
    o.flotante = Flotante();
    o.fijaDecimales = FijaDec->isChecked();
    o.porcentajeAcumulado = PorcenAcum->isChecked();
    Calculo.PonerOpciones(o);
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
void TFormCalculadora::SalidaVentana::Pesetas(double pesetas)
{
    if (w_.EditPtas->hasFocus())
        return;
    const QSignalBlocker bloqueo(w_.EditPtas);
    w_.EditPtas->setText(FormatoGeneral(pesetas));
    w_.LPtas->setText(FormatearNumero(pesetas, QStringLiteral("#,##0")));
}

void TFormCalculadora::B1Click(QToolButton *sender)
{
    Bkk->setChecked(true);
    const QChar digito(sender->property("tag").toInt());
    switch (ModoActual) {
    case 0:
        Calculo.Digito(digito);
        break;
    case 1:
        Fechas.Digito(digito, Calculo.NuevaEntrada());
        break;
    case 2:
        Horas.Digito(digito, Calculo.NuevaEntrada());
        break;
    default:
        break;
    }
}

void TFormCalculadora::BCOMAClick()
{
    Calculo.Coma();
    Bkk->setChecked(true);
}

void TFormCalculadora::BBorrarUltimoClick()
{
    Bkk->setChecked(true);
    switch (ModoActual) {
    case 0:
        Calculo.BorrarUltimo();
        break;
    case 1:
        Fechas.PonerEntrada(QString());
        break;
    case 2:
        Horas.PonerEntrada(QString());
        break;
    default:
        break;
    }
}

void TFormCalculadora::BBorrarUnoClick()
{
    Bkk->setChecked(true);
    if (ModoActual == 1)
        return BorrarUnoFecha();
    if (ModoActual == 2)
        return BorrarUnoHora();
    if (ModoActual == 0)
        Calculo.BorrarUno();
}

void TFormCalculadora::TDecimalesChange()
{
    PasarOpcionesCalculo();
    Calculo.DecimalesCambiados();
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

void TFormCalculadora::RB0Click()
{
    Calculo.PonerRedondeo(QStringLiteral("0"));
    ReponerFoco();
}

void TFormCalculadora::RB5Click()
{
    Calculo.PonerRedondeo(QStringLiteral("5"));
    ReponerFoco();
}

void TFormCalculadora::RB9Click()
{
    Calculo.PonerRedondeo(QStringLiteral("9"));
    ReponerFoco();
}

void TFormCalculadora::CKPtasClick()
{
    QToolButton *const operaciones[] = {BPOR, BDIV, BIGUAL, BPORCENT, BSIGNO};
    if (CKPtas->isChecked()) {
        QPalette p = EditPtas->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Base));
        EditPtas->setPalette(p);
        EditPtas->show();
        EditPtas->setEnabled(true);
        LPtas->hide();
        for (QToolButton *b : operaciones)
            b->setEnabled(false);
        EditPtas->setFocus(Qt::OtherFocusReason);
        EditPtas->selectAll(); // the first digit replaces the equivalent shown
        return;
    }
    QPalette p = EditPtas->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Light));
    EditPtas->setPalette(p);
    EditPtas->hide();
    LPtas->show();
    for (QToolButton *b : operaciones)
        b->setEnabled(true);
    Calculo.MostrarPesetas();
    ReponerFoco();
}

void TFormCalculadora::EditPtasChange()
{
    if (!EditPtas->hasFocus())
        return;
    Calculo.PonerPesetas(TextoANumero(EditPtas->text()));
}
