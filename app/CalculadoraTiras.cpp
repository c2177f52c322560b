// The three tape writers, and clearing a tape or a whole mode.

#include "Calculadora.h"
#include "FechaHora.h"
#include "Formato.h"
#include "Interfaz.h"
#include "LineasTira.h"
#include "PilaTiras.h"


using namespace Funcion;

// The labels are indexed by the enum's numeric value. TipoTira must therefore keep Calculadora,
// Fechas and Tiempo as 0, 1 and 2, in the order of LPapel, LPapel1 and LPapel2.
void TFormCalculadora::MostrarCuenta(Tira::TipoTira tipo)
{
    QLabel *const cuentas[] = {LPapel, LPapel1, LPapel2};
    cuentas[static_cast<int>(tipo)]->setText(QString::number(Tiras.Cuenta(tipo)));
}

// After adding, the view follows the new last line and the count label is refreshed. The length
// warning comes from the new total; an empty text means no threshold was crossed.
void TFormCalculadora::EscribirLineas(Tira::TipoTira tipo, const QStringList &lineas, const QString &resultado)
{
    Tiras.Anadir(tipo, lineas);
    const int total = Tiras.Cuenta(tipo);
    MostrarCuenta(tipo);
    pilaTiras_->Seguir(tipo);
    LRe1->setText(resultado);
    const QString aviso = Tira::AvisoLongitud(total);
    if (aviso.isEmpty())
        return;
    // While pasting, no dialog interrupts. Each later warning overwrites the stored one.
    if (pegando_) {
        avisoPendiente_ = aviso; // the latest threshold crossed says the most
        return;
    }
    SuperioresBajados guarda(ui_);
    ui_.Informacion(aviso);
}

void TFormCalculadora::TiraPapel(QChar marca, double valor) { Maq.Calculo.Anotar(marca, valor); }

void TFormCalculadora::TiraPapel1(const QString &texto, QChar marca)
{
    Maq.Fechas.Anotar(texto, marca);
}

// Only the current mode's tape is emptied; modes without a tape clear nothing.
void TFormCalculadora::BBorrarTiraClick()
{
    Bkk->setChecked(true);
    if (const auto tira = TiraDelModo(ModoActual()))
        Tiras.Vaciar(*tira);
}

void TFormCalculadora::BBorrarTodoClick()
{
    Bkk->setChecked(true);
    {
        // Declining returns before anything is cleared. Bkk has already been checked at that
        // point.
        SuperioresBajados guarda(ui_);
        if (!ui_.Confirmar(QStringLiteral("Quiere borrarlo todo?")))
            return;
        if (ModoActual() == Modo::Calculadora) {
            // The peseta box empties even while pesetas are being typed in it.
            EditPtas->clear();
            LPtas->clear();
        } else if (TiraDelModo(ModoActual())) {
            LnumCar->setText(QString());
        }
        Maq.Pulsar(Tecla::BorrarTodo);
    }
    Bkk->setChecked(true);
}
