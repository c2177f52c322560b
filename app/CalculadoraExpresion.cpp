// The formula button: a formula typed in the input dialog is evaluated into
// the calculator display, and formula and result go to the clipboard.

#include "Calculadora.h"
#include "Entrada.h"
#include "Formula.h"
#include "Interfaz.h"

void TFormCalculadora::BExpresionClick()
{
    Bkk->setChecked(true);
    QString formula;
    {
        TFormEntrada f(ui_, this);
        f.setWindowTitle(QStringLiteral("Introduzca una Expresión"));
        f.Modo = QStringLiteral("expresion");
        ui_.Modal(f);
        formula = f.Resultado;
    }
    if (!formula.isEmpty()) {
        try {
            Maq.Calculo.PonerEntrada(Funcion::Evaluar(formula, 0, true));
        } catch (const std::exception &) {
            Maq.Calculo.PonerEntrada(QString());
            SuperioresBajados guarda(ui_);
            ui_.Aviso(QStringLiteral("Expresión errónea"));
        }
    }
    // Also after a cancelled dialog or an error: the user sees what was tried.
    ui_.EscribirPortapapeles(formula + QStringLiteral(" = ") + Maq.Calculo.Valores().entrada + QLatin1Char('\n'));
    // A cancelled dialog leaves the amount being typed open for more digits.
    if (!formula.isEmpty())
        Maq.Calculo.NuevaEntrada() = true;
    ReponerFoco();
}
