// The tool bar's table of buttons and the grid that closes up around hidden ones.

#include "BarraHerramientas.h"

#include "Controles.h"
#include "Iconos.h"

#include <QEvent>
#include <QGridLayout>
#include <QToolButton>

namespace {

struct DefHerramienta {
    const char *objeto, *rotulo, *pista, *icono;
};

constexpr DefHerramienta kHerramientas[] = {
    {"BBorrarTira", "Limpiar tira", "Elimina el contenido de la tira de papel", "edit-clear"},
    {"BotImprimir", "Imprimir", "Imprimir la tira de papel ", "document-print"},
    {"BotCopPorta", "Copiar", "Copia tira papel al portapapeles", "edit-copy"},
    {"BotPegPorta", "Pegar", "Pega el contenido del portapapeles en la tira", "edit-paste"},
    {"BotGuardarPP", "Guardar", "Guarda la tira de papel en un archivo", "document-save"},
    {"BotExportar", "Exportar tira", "Exporta la tira de papel a un archivo CSV para hojas de cálculo",
     "x-office-spreadsheet"},
    {"BotAbrirPP", "Abrir", "Recupera una tira de papel desde un archivo", "document-open"},
    {"BExpresion", "f(x)", "Evaluador expresiones     P.ej. 5*(4+23)/(3+4)", "tallyra-formula"},
    {"BotCopPPNum", "123", "Copia al portapapeles el número", "tallyra-copiar-numero"},
    {"BotCopPPNumLetras", "abc", "Copia al portapapeles el número en letras", "tallyra-copiar-letras"},
    {"BotCopPPPesetas", "Pts", "Copia al portapapeles el importe en pesetas", "tallyra-copiar-pesetas"},
    {"BotAcerca", "i", "Acerca de...", "help-about"},
    {"btnHelpTOC", "?", "Ayuda", "help-contents"},
    {"btnWhatsThis", "¿?", "¿Qué es esto?", "help-whatsthis"},
    {"BotGuiaRef", "Teclas", "Muestra las teclas abreviadas", "input-keyboard"},
    {"BotSVis", "^", "Siempre visible, esta pantalla se superpone a todas las demás ventanas del windows", "go-top"},
};

// Keeps the shown buttons of a grid one after another in their order, so that
// the ones a mode or a setting hides leave no holes among the others. The
// hidden ones wait at the end, in their order too, for when they are shown.
class RejillaSinHuecos : public QObject
{
public:
    RejillaSinHuecos(QGridLayout *rejilla, QList<QToolButton *> botones, int columnas)
        : QObject(rejilla), rejilla_(rejilla), botones_(std::move(botones)), columnas_(columnas)
    {
        for (int i = 0; i < botones_.size(); ++i) {
            rejilla_->addWidget(botones_[i], i / columnas_, i % columnas_);
            botones_[i]->installEventFilter(this);
        }
        Recolocar();
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            Recolocar();
        return false;
    }

private:
    void Recolocar()
    {
        // The layout items move and the widgets stay as they are: taking a
        // widget out and adding it again would queue a show of it.
        QList<QLayoutItem *> items;
        for (bool ocultos : {false, true})
            for (QWidget *b : std::as_const(botones_))
                if (b->isHidden() == ocultos)
                    items << rejilla_->takeAt(rejilla_->indexOf(b));
        for (int i = 0; i < items.size(); ++i)
            rejilla_->addItem(items[i], i / columnas_, i % columnas_);
    }

    QGridLayout *rejilla_;
    const QList<QToolButton *> botones_;
    const int columnas_;
};

} // namespace

TBarraHerramientas::TBarraHerramientas(QWidget *parent) : QWidget(parent)
{
    auto *h = new QGridLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    for (const DefHerramienta &d : kHerramientas) {
        QToolButton *b = Controles::BotonHerramienta(this, QString::fromUtf8(d.rotulo), QLatin1String(d.objeto),
                                                     QString::fromUtf8(d.pista));
        Iconos::Poner(b, QLatin1String(d.icono));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        botones_ << b;
    }
    new RejillaSinHuecos(h, botones_, Columnas);
}

QToolButton *TBarraHerramientas::Boton(const QString &nombre) const
{
    for (QToolButton *b : botones_)
        if (b->objectName() == nombre)
            return b;
    return nullptr;
}
