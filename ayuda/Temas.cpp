// The table of help topics and the search for a control's topic.

#include "Temas.h"

#include <QHash>
#include <QWidget>

namespace Ayuda {

const QList<Tema> &Temas()
{
    static const QList<Tema> temas{
        {kIndice, "indice.html"},
        {kTeclado, "teclado.html"},
        {1002, "calculadora.html"},
        {2002, "fechas.html"},
        {2900, "plazos.html"},
        {3002, "tiempo.html"},
        {4002, "varios.html"},
        {4100, "varios.html#euro"},
        {4200, "varios.html#nif"},
        {4300, "varios.html#naf"},
        {4400, "varios.html#cuenta"},
        {4500, "varios.html#expediente"},
        {4550, "varios.html#cotizacion"},
        {4600, "varios.html#porcentajes"},
        {4700, "prestamo.html"},
        {4710, "prestamo.html#cuadro"},
        {4800, "cambio.html"},
        {5002, "configuracion.html"},
        {8100, "configuracion.html#nuevo"},
        {8200, "calendario.html"},
        {8210, "calendario.html#importar"},
        {8220, "calendario.html#oficiales"},
        {8230, "calendario.html#exportar"},
        {10100, "acerca.html"},
        {12100, "entrada.html#valor"},
        {12150, "entrada.html#expresion"},
        {12200, "entrada.html#alarma"},
        {12210, "entrada.html#cuentaatras"},
        {12230, "entrada.html#alarma2"},
        {12240, "entrada.html#cuentaatras2"},
    };
    return temas;
}

QString Pagina(int contexto)
{
    const char *pagina = "indice.html";
    for (const Tema &t : Temas())
        if (t.contexto == contexto)
            pagina = t.pagina;
    return QStringLiteral("qrc:/ayuda/") + QLatin1String(pagina);
}

namespace {

// Windows and panels that carry no context of their own, by object or class name.
int ContextoPorNombre(const QWidget *w)
{
    static const QHash<QString, int> nombres{
        {QStringLiteral("TFormManCalen"), 8200},      {QStringLiteral("TFormNuevoCalen"), 8100},
        {QStringLiteral("TFormAcercade"), 10100},     {QStringLiteral("TFormVarios"), 4700},
        {QStringLiteral("TFormCuadroAmortiza"), 4710}, {QStringLiteral("TFormCambio"), 4800},
        {QStringLiteral("PanelEdicion"), 12100},      {QStringLiteral("PanelExpresion"), 12150},
        {QStringLiteral("PanelHoras"), 12200},        {QStringLiteral("TFormEntrada"), 12100},
        {QStringLiteral("TFormAyuda"), kIndice},     {QStringLiteral("TFormPlazos"), 2900},
        {QStringLiteral("TFormImportarFestivos"), 8210}, {QStringLiteral("TFormFestivosOficiales"), 8220},
        {QStringLiteral("TFormExportarFestivos"), 8230},
    };
    const int porObjeto = nombres.value(w->objectName());
    return porObjeto ? porObjeto : nombres.value(QLatin1String(w->metaObject()->className()));
}

} // namespace

int ContextoDe(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        const int propio = w->property("HelpContext").toInt();
        if (propio > 0)
            return propio;
        if (const int porNombre = ContextoPorNombre(w))
            return porNombre;
        if (w->isWindow())
            break;
    }
    return 0;
}

} // namespace Ayuda
