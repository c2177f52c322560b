// The help window, F1 and "What's this?".

#include "Ayuda.h"

#include "Accesible.h"
#include "Interfaz.h"
#include "Secundaria.h"
#include "Temas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWhatsThis>

TFormAyuda::TFormAyuda(const QString &pagina, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormAyuda"));
    setWindowTitle(QStringLiteral("Ayuda de Tallyra"));
    Texto = new QTextBrowser(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setOpenLinks(true);
    BotIndice = new QPushButton(QStringLiteral("Í&ndice"), this);
    BotIndice->setObjectName(QStringLiteral("BotIndice"));
    BotAtras = new QPushButton(QStringLiteral("&Atrás"), this);
    BotAtras->setObjectName(QStringLiteral("BotAtras"));
    BotAtras->setEnabled(false);
    BotCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    BotCerrar->setObjectName(QStringLiteral("BotCerrar"));
    BotCerrar->setDefault(true);

    auto *botones = new QHBoxLayout;
    botones->addWidget(BotIndice);
    botones->addWidget(BotAtras);
    botones->addStretch();
    botones->addWidget(BotCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Texto, 1);
    todo->addLayout(botones);
    resize(600, 500);

    connect(BotIndice, &QPushButton::clicked, this,
            [this] { Texto->setSource(QUrl(Ayuda::Pagina(Ayuda::kIndice))); });
    connect(BotAtras, &QPushButton::clicked, Texto, &QTextBrowser::backward);
    connect(Texto, &QTextBrowser::backwardAvailable, BotAtras, &QPushButton::setEnabled);
    connect(BotCerrar, &QPushButton::clicked, this, &QDialog::accept);
    Texto->setSource(QUrl(pagina));
    Accesible::Nombrar(this);
}

QString TFormAyuda::Pagina() const { return Texto->source().toString(); }

namespace Ayuda {

void Mostrar(const QWidget &desde, Interfaz &ui, int contexto)
{
    AbrirSecundaria<TFormAyuda>(desde, ui, Pagina(contexto));
}

void QueEsEsto(QWidget &ventana)
{
    QList<QWidget *> controles = ventana.findChildren<QWidget *>();
    controles.prepend(&ventana);
    for (QWidget *w : controles)
        if (w->whatsThis().isEmpty() && !w->toolTip().isEmpty())
            w->setWhatsThis(w->toolTip());
    QWhatsThis::enterWhatsThisMode();
}

namespace {

class FiltroF1 : public QObject {
public:
    FiltroF1(QWidget &principal, Interfaz &ui, std::function<int()> contexto)
        : QObject(&principal), principal_(principal), ui_(ui), contexto_(std::move(contexto))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_F1)
            return false;
        QWidget *control = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(objeto);
        QWidget *ventana = control->window();
        if (qobject_cast<TFormAyuda *>(ventana))
            return true;
        if (tecla->modifiers() == Qt::ShiftModifier) {
            QueEsEsto(*ventana);
            return true;
        }
        if (tecla->modifiers() != Qt::NoModifier)
            return false;
        int contexto = ContextoDe(control);
        if (!contexto && ventana == &principal_)
            contexto = contexto_();
        Mostrar(*ventana, ui_, contexto ? contexto : kIndice);
        return true;
    }

private:
    QWidget &principal_;
    Interfaz &ui_;
    std::function<int()> contexto_;
};

} // namespace

void InstalarF1(QWidget &principal, Interfaz &ui, std::function<int()> contextoPrincipal)
{
    new FiltroF1(principal, ui, std::move(contextoPrincipal));
}

} // namespace Ayuda
