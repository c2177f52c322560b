// What the adding machine's modes say to show lands on the window's controls.

#include "Calculadora.h"
#include "EtiquetaPulsable.h"
#include "Interfaz.h"

void TFormCalculadora::SalidaVentana::Lineas(Tira::TipoTira tira, const QStringList &lineas, const QString &resultado)
{
    w_.EscribirLineas(tira, lineas, resultado);
}

void TFormCalculadora::SalidaVentana::VaciarTira(Tira::TipoTira tira)
{
    w_.Tiras.Vaciar(tira);
}

// Each mode has a display and an echo of its own.
void TFormCalculadora::SalidaVentana::Pantalla(const QString &texto)
{
    switch (modo_) {
    case Tira::TipoTira::Calculadora: w_.TextoPantalla->setText(texto); break;
    case Tira::TipoTira::Fechas: w_.TextoPantalla1->setText(texto); break;
    case Tira::TipoTira::Tiempo: w_.TextoPantalla2->setText(texto); break;
    }
}

void TFormCalculadora::SalidaVentana::Tecleado(const QString &texto)
{
    switch (modo_) {
    case Tira::TipoTira::Calculadora: w_.LnumCar->setText(texto); break;
    case Tira::TipoTira::Fechas: w_.LNumCar1->setText(texto); break;
    case Tira::TipoTira::Tiempo: w_.LNumCar2->setText(texto); break;
    }
}
void TFormCalculadora::SalidaVentana::Sumandos(int n) { w_.LSumandos->setText(QString::number(n)); }
void TFormCalculadora::SalidaVentana::Resultado(const QString &texto) { w_.LRe1->setText(texto); }

void TFormCalculadora::SalidaVentana::Aviso(const QString &mensaje)
{
    SuperioresBajados guarda(w_.ui_);
    w_.ui_.Aviso(mensaje);
}
