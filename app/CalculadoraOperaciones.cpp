// The operation keys. In calculator mode they work like an adding machine:
// "+" and "-" feed the adding register closed by "T"; "x", "/", "=" and "%"
// are chain operations whose result goes to the display.

#include "Calculadora.h"

void TFormCalculadora::BMASClick()
{
    Bkk->setChecked(true);
    if (ModoActual == 0)
        Calculo.Sumar(QLatin1Char('+'));
    else if (ModoActual == 1)
        SumarDias(QLatin1Char('+'));
    else if (ModoActual == 2)
        SumarHora();
}

void TFormCalculadora::BMENOSClick()
{
    Bkk->setChecked(true);
    if (ModoActual == 0) {
        Calculo.Sumar(QLatin1Char('-'));
    } else if (ModoActual == 1) {
        SumarDias(QLatin1Char('-'));
    } else if (ModoActual == 2) {
        // "-" has no meaning for times; it only drops a pending chain operation.
        Calculo.OlvidarCadena();
    }
}

void TFormCalculadora::BPORClick()
{
    Bkk->setChecked(true);
    if (!BPOR->isEnabled())
        return;
    if (ModoActual == 1)
        return PorFecha();
    if (ModoActual == 2)
        return DiferenciaHoras();
    if (ModoActual == 0)
        Calculo.Por();
}

void TFormCalculadora::BDIVClick()
{
    Bkk->setChecked(true);
    if (!BDIV->isEnabled())
        return;
    if (ModoActual == 1)
        return Fechas.Barra();
    if (ModoActual == 0)
        Calculo.Dividir();
}

void TFormCalculadora::BIGUALClick()
{
    Bkk->setChecked(true);
    if (!BIGUAL->isEnabled() || ModoActual != 0)
        return;
    Calculo.Igual();
}

void TFormCalculadora::BPORCENTClick()
{
    Bkk->setChecked(true);
    if (!BPORCENT->isEnabled())
        return;
    if (ModoActual == 2)
        return AnadirCaracter2(QStringLiteral(":"));
    if (ModoActual == 0)
        Calculo.Porcentaje();
}

void TFormCalculadora::BTOTALClick()
{
    Bkk->setChecked(true);
    if (ModoActual == 1)
        return TotalFechas();
    if (ModoActual == 2)
        return TotalHora();
    if (ModoActual == 0)
        Calculo.Total();
}

void TFormCalculadora::BSSClick()
{
    Bkk->setChecked(true);
    if (ModoActual == 1)
        return SubtotalFechas();
    if (ModoActual == 2)
        return SubtotalHora();
    if (ModoActual == 0)
        Calculo.Subtotal();
}

void TFormCalculadora::BCNTClick()
{
    Bkk->setChecked(true);
    if (ModoActual == 0)
        Calculo.Cuenta();
    else if (ModoActual == 1)
        Fechas.Anotar(QString(), QLatin1Char('N'));
}

void TFormCalculadora::BSIGNOClick()
{
    Bkk->setChecked(true);
    if (!BSIGNO->isEnabled())
        return;
    if (ModoActual == 1)
        return SignoFecha();
    if (ModoActual == 0)
        Calculo.Signo();
}
