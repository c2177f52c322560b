// Exchange with the clipboard: the tape out, numbers in, and the displayed
// amount as a number, in words or in pesetas.

#include "Calculadora.h"
#include "Interfaz.h"
#include "Portapapeles.h"

#include <utility>

QStringList TFormCalculadora::LineasParaCopiar() const
{
    const auto tipo = TiraDelModo(ModoActual());
    if (!tipo)
        return {};
    // The calculator's tape gives its amounts; the others give their lines as they stand.
    if (*tipo == Tira::TipoTira::Calculadora)
        return Portapapeles::NumerosDeLaTira(Tiras.Lineas(*tipo), Tiras.Modelo(*tipo).Anotaciones());
    return Tiras.Lineas(*tipo);
}

void TFormCalculadora::BotCopPortaClick()
{
    const QStringList lineas = LineasParaCopiar();
    if (!lineas.isEmpty())
        ui_.EscribirPortapapeles(Portapapeles::Unir(lineas));
    ReponerFoco();
}

void TFormCalculadora::BotPegPortaClick()
{
    if (ModoActual() != Modo::Calculadora) {
        SuperioresBajados guarda(ui_);
        ui_.Informacion(QStringLiteral("Esta opción sólo está disponible en modo calculadora"));
        return;
    }
    // A warning in the middle would hold the paste until answered: every
    // line goes on first, and the tape warns once at the end.
    pegando_ = true;
    avisoPendiente_.clear();
    Maq.Calculo.Pegar(ui_.LeerPortapapeles());
    pegando_ = false;
    if (!avisoPendiente_.isEmpty()) {
        SuperioresBajados guarda(ui_);
        ui_.Informacion(std::exchange(avisoPendiente_, QString()));
    }
    ReponerFoco();
}

void TFormCalculadora::BotCopPPNumClick()
{
    ui_.EscribirPortapapeles(Portapapeles::Unir({Portapapeles::Numero(Maq.Calculo.Pantalla())}));
    ReponerFoco();
}

void TFormCalculadora::BotCopPPNumLetrasClick()
{
    ui_.EscribirPortapapeles(Portapapeles::Unir({Portapapeles::EnLetras(Maq.Calculo.Pantalla())}));
    ReponerFoco();
}

void TFormCalculadora::BotCopPPPesetasClick()
{
    ui_.EscribirPortapapeles(Portapapeles::Unir({Portapapeles::Pesetas(Maq.Calculo.CajaPesetas())}));
    ReponerFoco();
}
