// Tape files, their export for spreadsheets and tape printing: the handlers
// choose the file or the printer and hand the lines to the tape library and
// the report.

#include "Calculadora.h"
#include "ArchivoTira.h"
#include "ExportarCsv.h"
#include "GuardarArchivo.h"
#include "Interfaz.h"
#include "LisPapel2.h"
#include "MDatos.h"
#include "Pintar.h"


namespace {
// Shared by the save and the open dialogs, so a tape saved under this filter is listed again when
// opening.
const QString FiltroTiras = QStringLiteral("Tiras papel (*.ppp)");
const QString FiltroCsv = QStringLiteral("Hojas de cálculo CSV (*.csv)");
}

void TFormCalculadora::BotGuardarPPClick()
{
    const Modo modo = ModoActual();
    const auto tipo = TiraDelModo(modo);
    // With no tape for the current mode, the file is still written with the mode but with no lines
    // and no notes.
    const QString texto = tipo ? Tira::TextoArchivo(modo, Tiras.Lineas(*tipo), Tiras.Modelo(*tipo).Anotaciones())
                               : Tira::TextoArchivo(modo, {}, {});
    // Codificar1252 fills this with the characters it could not encode. The lambda captures it by
    // reference, so it is read only after GuardarEnArchivo has returned.
    QString perdidos;
    // The guard lasts to the end of the handler, so it covers both the save dialog and the warning
    // below.
    SuperioresBajados guarda(ui_);
    const Tira::Escritura hecho =
        Tira::GuardarEnArchivo(ui_, md_.Campos.DirCalendar, QStringLiteral("Guardar la tira de papel"), FiltroTiras,
                               QStringLiteral("ppp"), [&] { return Tira::Codificar1252(texto, &perdidos); });
    // A cancelled save returns before ReponerFoco.
    if (hecho == Tira::Escritura::Cancelada)
        return;
    // The warning shows only when the file was written and some characters were replaced. Any
    // other outcome goes straight on to ReponerFoco.
    if (hecho == Tira::Escritura::Hecha && !perdidos.isEmpty())
        ui_.Aviso(QStringLiteral("La tira se ha guardado, pero los caracteres %1 no caben en un archivo de tira de "
                                 "papel y se han escrito como \"?\".")
                      .arg(perdidos));
    ReponerFoco();
}

void TFormCalculadora::BotAbrirPPClick()
{
    Tira::Lectura l;
    {
        SuperioresBajados guarda(ui_);
        const QString ruta = ui_.ArchivoAbrir(QStringLiteral("Abrir una tira de papel"), FiltroTiras,
                                              md_.Campos.DirCalendar);
        if (ruta.isEmpty())
            return;
        l = Tira::LeerArchivo(ruta);
        if (l.error) {
            ui_.Aviso(l.error->Mensaje());
            return;
        }
    }
    const int modo = l.contenido.modo;
    // A file may name a mode out of range: its lines go to no tape.
    const bool conModo = modo >= 0 && modo <= Numero(Modo::Configuracion);
    // An out-of-range mode gives std::nullopt, and so does a mode with no tape, so nothing is
    // loaded.
    if (const auto tipo = conModo ? TiraDelModo(ModoDeNumero(modo)) : std::nullopt) {
        Tiras.Cargar(*tipo, l.contenido.lineas, l.contenido.anotaciones);
        MostrarCuenta(*tipo);
        VistaDeTira(*tipo)->scrollToBottom();
    }
    // The slider gets the file's mode even when no tape took the lines.
    TTipo->setValue(modo);
    ReponerFoco();
}

void TFormCalculadora::BotExportarClick()
{
    const auto tipo = TiraDelModo(ModoActual());
    if (!tipo)
        return;
    SuperioresBajados guarda(ui_);
    // An empty tape gets a message and returns before any save dialog opens.
    if (Tiras.Cuenta(*tipo) == 0) {
        ui_.Informacion(QStringLiteral("No hay nada que exportar"));
        ReponerFoco();
        return;
    }
    // The CSV text is built only inside the callback that GuardarEnArchivo runs. The outcome of
    // the save is not looked at here.
    Tira::GuardarEnArchivo(ui_, md_.Campos.DirCalendar, QStringLiteral("Exportar la tira de papel"), FiltroCsv,
                           QStringLiteral("csv"),
                           [&] { return Tira::Csv(*tipo, Tiras.Lineas(*tipo), Tiras.Modelo(*tipo).Anotaciones()); });
    ReponerFoco();
}

void TFormCalculadora::BotImprimirClick()
{
    const auto tipo = TiraDelModo(ModoActual());
    if (!tipo)
        return;
    SuperioresBajados guarda(ui_);
    if (Tiras.Cuenta(*tipo) == 0) {
        ui_.Informacion(QStringLiteral("No hay nada que imprimir"));
        return;
    }
    TFormLisPapel2 informe;
    const Informe::Definicion d = informe.QRLisPapel2(Tiras.Lineas(*tipo));
    // The lambda captures d by reference, so it must run while this handler is still on the stack.
    const Interfaz::Pintura pintar = [&d](QPrinter &impresora) { return Informe::Imprimir(d, impresora); };
    // The ImpNotas setting picks ImprimirDirecto; without it the tape goes through Imprimir.
    if (md_.Campos.ImpNotas)
        ui_.ImprimirDirecto(pintar, QStringLiteral("la tira"));
    else
        ui_.Imprimir(pintar, true);
    ReponerFoco();
}
