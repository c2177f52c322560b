// Number entry and the calculator display.

#include "Calculadora.h"

#include <QApplication>

// Both getters read the current settings straight from the calculator model.
int TFormCalculadora::Decimales() const { return Maq.Calculo.Ajustes().decimales; }

bool TFormCalculadora::Flotante() const { return Maq.Calculo.Ajustes().flotante; }

void TFormCalculadora::ConectarPanelCalculo()
{
    TPanelCalculo *const p = PanelCalculo;
    connect(p, &TPanelCalculo::DecimalesElegidos, this, &TFormCalculadora::TDecimalesChange);
    connect(p, &TPanelCalculo::MasDecimales, this, &TFormCalculadora::BMASDECClick);
    connect(p, &TPanelCalculo::MenosDecimales, this, &TFormCalculadora::BMENOSDECClick);
    connect(p, &TPanelCalculo::FlotantePedida, this, &TFormCalculadora::FLClick);
    // These two flags go straight to the model with no redraw. FijaPulsada and PorcentajePulsado
    // carry their own handlers.
    connect(p, &TPanelCalculo::FijaCambiada, this, [this](bool b) { Maq.Calculo.PonerFijaDecimales(b); });
    connect(p, &TPanelCalculo::FijaPulsada, this, &TFormCalculadora::FijaDecClick);
    connect(p, &TPanelCalculo::PorcentajeCambiado, this, [this](bool b) { Maq.Calculo.PonerPorcentajeAcumulado(b); });
    connect(p, &TPanelCalculo::PorcentajePulsado, this, &TFormCalculadora::FormClick);
    connect(p, &TPanelCalculo::RedondeoElegido, this, &TFormCalculadora::RedondeoClick);
    connect(p, &TPanelCalculo::PesetasPulsadas, this, &TFormCalculadora::PonerPesetas);
    connect(p, &TPanelCalculo::PesetasTecleadas, this, &TFormCalculadora::EditPtasChange);
    // While the peseta box has the focus it keeps what the user types in it.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *ahora) { Maq.Calculo.TeclearPesetas(ahora == EditPtas); });
}

void TFormCalculadora::MostrarOpcionesCalculo() { PanelCalculo->Mostrar(Maq.Calculo.VistaDeOpciones()); }

void TFormCalculadora::SalidaVentana::Cifras(int digitos, int decimales)
{
    w_.LDigitos->setText(QString::number(digitos));
    w_.LDecimales->setText(QString::number(decimales));
}

void TFormCalculadora::SalidaVentana::Pesetas(const QString &caja, const QString &etiqueta)
{
    w_.PanelCalculo->MostrarPesetas(caja, etiqueta);
}

void TFormCalculadora::B1Click(QToolButton *sender)
{
    Bkk->setChecked(true);
    // The digit is the key's "tag" property read as a character code. Bkk is checked before the
    // digit is pressed.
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

void TFormCalculadora::TDecimalesChange(int n)
{
    Maq.Calculo.PonerDecimales(n);
    RedibujarDecimales();
}

// The order of steps is: the model is told about the change, the options panel is drawn from the
// model's view, and the focus goes back.
void TFormCalculadora::RedibujarDecimales()
{
    Maq.Calculo.DecimalesCambiados();
    MostrarOpcionesCalculo();
    ReponerFoco();
}

void TFormCalculadora::BMASDECClick()
{
    // A redraw happens only when PonerDecimales returns true. TDecimalesChange redraws whatever it
    // returns.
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

// The flag is set through the FijaCambiada connection; this handler only redraws.
void TFormCalculadora::FijaDecClick() { RedibujarDecimales(); }

void TFormCalculadora::RedondeoClick(int boton)
{
    Maq.Calculo.ElegirRedondeo(boton);
    ReponerFoco();
}

void TFormCalculadora::PonerPesetas(bool tecleando)
{
    Maq.Calculo.AbrirPesetas(tecleando);
    Maq.PonerPesetas(tecleando);
    MostrarOpcionesCalculo();
    AplicarTablaTeclas();
    PanelCalculo->AbrirPesetas(tecleando);
    // While typing, the handler returns before MostrarPesetas and ReponerFoco, so the peseta box
    // keeps the focus.
    if (tecleando)
        return;
    Maq.Calculo.MostrarPesetas();
    ReponerFoco();
}

// Every edit of the box passes its whole text to the model.
void TFormCalculadora::EditPtasChange(const QString &texto) { Maq.Calculo.PonerPesetas(texto); }
