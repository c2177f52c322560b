// The annual calendar window.

#include "ManCalen.h"

#include "Accesible.h"
#include "BaseCalendario.h"
#include "CalendarioAnual.h"
#include "Iconos.h"
#include "ImagenVentana.h"
#include "Interfaz.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

TFormManCalen::TFormManCalen(Interfaz &ui, BaseCalendario &BD, const QString &calendario, bool sabadoNoHabil,
                             const QString &servidorSS, QWidget *parent)
    : QDialog(parent), SabadoNoHabil(sabadoNoHabil), ui_(ui), BD_(BD), calendario_(calendario),
      servidorSS_(servidorSS.trimmed())
{
    setObjectName(QStringLiteral("TFormManCalen"));
    setWindowTitle(QStringLiteral("Calendario Laboral"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    FrameCalendarioAnual1 = new TFrameCalendarioAnual(ui, BD, this);
    BotCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    BotCerrar->setObjectName(QStringLiteral("BotCerrar"));
    BotCerrar->setAutoDefault(false);
    BotImprimir = new QPushButton(this);
    Iconos::Poner(BotImprimir, QStringLiteral("document-print"));
    BotImprimir->setObjectName(QStringLiteral("BotImprimir"));
    BotImprimir->setToolTip(QStringLiteral("Imprime el calendario"));
    BotEnlaceSS = new QPushButton(servidorSS_, this);
    BotEnlaceSS->setObjectName(QStringLiteral("BotEnlaceSS"));
    BotEnlaceSS->setToolTip(QStringLiteral("Enlace con Web Seguridad Social (Calendario labora)"));
    BotEnlaceSS->setCursor(Qt::PointingHandCursor);
    BotEnlaceSS->setFlat(true);
    // Picture buttons: a click on them must not pull the focus out of the
    // year view, which would set the kind back to national.
    for (QPushButton *b : {BotImprimir, BotEnlaceSS}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }

    auto *botones = new QHBoxLayout;
    botones->addWidget(BotImprimir);
    botones->addWidget(BotEnlaceSS);
    botones->addStretch();
    botones->addWidget(BotCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(4, 4, 4, 4);
    todo->addWidget(FrameCalendarioAnual1, 1);
    todo->addLayout(botones);
    resize(qMax(571, sizeHint().width()), qMax(451, sizeHint().height()));

    connect(BotCerrar, &QPushButton::clicked, this, &TFormManCalen::BotCerrarClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TFormManCalen::BotImprimirClick);
    connect(BotEnlaceSS, &QPushButton::clicked, this, &TFormManCalen::BotEnlaceSSClick);
    Accesible::Nombrar(this, {{QStringLiteral("Any"), QStringLiteral("Año")}});
}

TFormManCalen::~TFormManCalen() { FormClose(); }

QString TFormManCalen::SinCalendario()
{
    return QStringLiteral("No se puede localizar el fichero de calendarios \n\r selecciónelo en la pantalla de configuración");
}

void TFormManCalen::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TFormManCalen::hideEvent(QHideEvent *evento)
{
    QDialog::hideEvent(evento);
    if (!evento->spontaneous())
        FormClose();
}

void TFormManCalen::FormShow()
{
    auto *any = FrameCalendarioAnual1->findChild<QSpinBox *>(QStringLiteral("Any"));
    {
        const QSignalBlocker bloqueo(any);
        any->setValue(QDate::currentDate().year());
    }
    try {
        BD_.Abrir();
    } catch (const ErrorCalendario &e) {
        SuperioresBajados guarda(ui_);
        ui_.Error(e.Mensaje());
    }
    setWindowTitle(QStringLiteral("Calendario Laboral:  ") + (calendario_.size() > 4 ? calendario_.chopped(4) : QString()));
    FrameCalendarioAnual1->SabadoNoHabil = SabadoNoHabil;
    FrameCalendarioAnual1->AnyChange();
    // The focus starts in the year view, with the national kind selected.
    any->setFocus();
    FrameCalendarioAnual1->FrameEnter();
}

void TFormManCalen::FormClose()
{
    if (BD_.Abierta())
        BD_.Cerrar();
}

void TFormManCalen::BotCerrarClick() { close(); }

void TFormManCalen::BotImprimirClick()
{
    Informe::ImprimirVentana(ui_, *this, QStringLiteral("el calendario"), {BotCerrar, BotImprimir, BotEnlaceSS});
}

void TFormManCalen::BotEnlaceSSClick()
{
    ui_.AbrirEnSistema(QStringLiteral("https://") + servidorSS_ + QStringLiteral("/wps/portal/wss/internet/CalendarioLaboral"));
}
