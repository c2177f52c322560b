// The configuration page's buttons: saving the settings, restoring their
// defaults, and choosing, creating and repairing the holiday calendar.

#include "PaginaConfiguracion.h"
#include "BaseCalendario.h"
#include "Direcciones.h"
#include "Interfaz.h"
#include "MDatos.h"
#include "ManCalen.h"
#include "NuevoCalen.h"
#include "Secundaria.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

QString ConBarra(const QString &directorio)
{
    return directorio.endsWith(QLatin1Char('/')) ? directorio : directorio + QLatin1Char('/');
}

bool ExisteCalendario(const Configuracion &c)
{
    return QFileInfo(ConBarra(c.DirCalendar) + c.Calendario).isFile();
}

} // namespace

void TPaginaConfiguracion::BotGuardarClick()
{
    ventana_.guardarAjustes();
    md_.GuardarPendiente = true;
    md_.Guardar_Registro();
}

void TPaginaConfiguracion::BotGuardarPredeterminadosClick()
{
    md_.GrabarPredeterminados();
    ventana_.releerAjustes();
}

void TPaginaConfiguracion::BotCalendarioClick()
{
    SuperioresBajados guarda(ui_);
    // A name typed for a calendar that does not exist yet is accepted, so
    // that the user can be offered to create it.
    const QString elegido = ui_.ArchivoElegir(QStringLiteral("Calendario"), QStringLiteral("Calendarios (*.udb)"),
                                              md_.Campos.DirCalendar);
    if (!elegido.isEmpty()) {
        const QFileInfo info(elegido);
        QString nombre = info.fileName();
        QString carpeta = ConBarra(info.absolutePath());
        EditCalendar->setText(nombre);
        LDirCalendar->setText(carpeta);
        if (!info.exists()) {
            md_.Campos.SiempreVisible = false;
            if (ui_.Confirmar(QStringLiteral("El calendario") + info.fileName()
                              + QStringLiteral(" no existe. ¿desea crearlo?"))) {
                // The dialog starts from the calendar in use, with the typed
                // name proposed: handing it the new name as the current one
                // would refuse that very name as "in use".
                EditCalendar->setText(md_.Campos.Calendario);
                LDirCalendar->setText(md_.Campos.DirCalendar);
                BotNuevoClick(info.completeBaseName());
                nombre = md_.Campos.Calendario;
                carpeta = md_.Campos.DirCalendar;
            }
        }
        md_.BD.Desconectar();
        md_.BD.FijarNombre(nombre);
        md_.BD.FijarDirectorio(carpeta);
        try {
            md_.BD.Conectar();
        } catch (const ErrorCalendario &e) {
            // The settings keep the calendar they named, and the page shows
            // it: a refused file is never saved as the calendar to open.
            EditCalendar->setText(md_.Campos.Calendario);
            LDirCalendar->setText(md_.Campos.DirCalendar);
            LSinCalendario->show();
            md_.CalendarioAbierto = false;
            ui_.Error(QStringLiteral("Error al abrir el calendario") + QLatin1Char('\n') + e.Mensaje());
            return;
        }
        md_.Campos.Calendario = nombre;
        md_.Campos.DirCalendar = carpeta;
        LSinCalendario->hide();
    }
    md_.CalendarioAbierto = ExisteCalendario(md_.Campos);
}

void TPaginaConfiguracion::BotNuevoClick(const QString &propuesto)
{
    if (!md_.CalendarioAbierto) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Informacion(QStringLiteral("Para crear un calendario debe partir de una plantilla existente")
                            + QStringLiteral("\r\n") + QStringLiteral("seleccione primero uno"));
        }
        BotCalendarioClick();
    } else {
        TFormNuevoCalen dialogo(ui_, md_.BD, AjustesCalendario{md_.Campos.Calendario, md_.Campos.DirCalendar},
                                ventana_.widget);
        dialogo.move(ventana_.widget->pos() + QPoint(50, 50));
        dialogo.CalendarioActual = EditCalendar->text();
        dialogo.NombrePropuesto = propuesto;
        ui_.Modal(dialogo);
        LDirCalendar->setText(md_.Campos.DirCalendar);
        EditCalendar->setText(md_.Campos.Calendario);
    }
    md_.CalendarioAbierto = ExisteCalendario(md_.Campos);
    LSinCalendario->setVisible(!md_.CalendarioAbierto);
}

void TPaginaConfiguracion::BotReconstruirClick()
{
    // With no calendar connected, the one the settings name is the one to repair.
    if (md_.BD.Nombre().isEmpty()) {
        md_.BD.FijarNombre(md_.Campos.Calendario);
        md_.BD.FijarDirectorio(md_.Campos.DirCalendar);
    }
    md_.BD.Desconectar();
    SuperioresBajados guarda(ui_);
    const QString ruta = QDir::toNativeSeparators(md_.BD.Ruta());
    try {
        // A sound file is left alone without a word; a repaired one changed,
        // and the user must know where the old one went.
        if (md_.BD.Reconstruir())
            ui_.Informacion(QStringLiteral("Se ha reparado el calendario %1.\nEl archivo dañado se conserva como %1.bak.").arg(ruta));
        md_.BD.Conectar();
    } catch (const ErrorCalendario &e) {
        // One message: what failed first is what the user needs to know.
        ui_.Error(e.Mensaje());
        if (!md_.BD.Conectado()) {
            try {
                md_.BD.Conectar();
            } catch (const ErrorCalendario &) {
            }
        }
    }
    md_.CalendarioAbierto = md_.BD.Conectado();
    LSinCalendario->setVisible(!md_.CalendarioAbierto);
}

void TPaginaConfiguracion::BotCalendar2Click()
{
    if (!md_.CalendarioAbierto) {
        SuperioresBajados guarda(ui_);
        ui_.Informacion(TFormManCalen::SinCalendario());
        return;
    }
    AbrirSecundaria<TFormManCalen>(*ventana_.widget, ui_, ui_, md_.BD, md_.Campos.Calendario, ventana_.sabadosNo(),
                                   Direcciones::Actuales().servidorCalendario);
}
