// Assembly of the alarm options of the configuration page: widgets and layout only.

#include "PanelConfigAlarma.h"
#include "Controles.h"
#include "Iconos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

using namespace Controles;

// Every control gets the frame as its parent, so Qt deletes them together with it.
TPanelConfigAlarma::TPanelConfigAlarma(QWidget *parent) : QFrame(parent)
{
    // Object names let callers find each control by name, for example with findChild.
    setObjectName(QStringLiteral("PanelConfigAlarma"));
    QWidget *p = this;
    AlarmaDia = Casilla(p, QStringLiteral("Al iniciar fijar alarma a las: "), QStringLiteral("AlarmaDia"),
                        QStringLiteral("Permite fijar una alarma cada vez que se inicie la calcularoa"));
    HoraAlarma = new QLineEdit(QStringLiteral("00:00"), p);
    HoraAlarma->setObjectName(QStringLiteral("HoraAlarma"));
    // The width is capped so the time field stays narrow beside its check box.
    HoraAlarma->setMaximumWidth(70);
    AlarmaSonora = Casilla(p, QStringLiteral("Activar sonido de la alarma"), QStringLiteral("AlarmaSonora"),
                           QStringLiteral("Activa el sonido en la alarma o cuenta atrás"));
    auto *repeticiones = new QLabel(QStringLiteral("Nº de repeticiones del sonido:"), p);
    repeticiones->setToolTip(
        QStringLiteral("Número máximo de veces que se repetirá el sonido con la alarma o cuenta atrás"));
    VecesAlarma = new QSpinBox(p);
    VecesAlarma->setObjectName(QStringLiteral("VecesAlarma"));
    // The spin box allows 0 to 99, and the label next to it says 0 means no limit.
    VecesAlarma->setRange(0, 99);
    auto *indefinido = new QLabel(QStringLiteral("0 indefinido"), p);
    auto *seleccionar = new QLabel(QStringLiteral("Seleccionar el sonido"), p);
    seleccionar->setToolTip(QStringLiteral("Permite elegir un sonido para la alarma  (del 1 al 13)"));
    NSonido = new QSpinBox(p);
    NSonido->setObjectName(QStringLiteral("NSonido"));
    // The tune number runs from 1 to 13, the same range the tooltip states.
    NSonido->setRange(1, 13);
    // The button has no text and shows an icon instead.
    SpeedButton1 = BotonHerramienta(p, QString(), QStringLiteral("SpeedButton1"), QString());
    Iconos::Poner(SpeedButton1, QStringLiteral("media-playback-start"));

    // Building the layout on the frame installs it there, and zero margins keep the panel flush
    // with the page around it.
    auto *g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(AlarmaDia, 0, 0);
    g->addWidget(HoraAlarma, 0, 1);
    // The sound check box spans columns 0 to 2, so it sits alone on its row.
    g->addWidget(AlarmaSonora, 1, 0, 1, 3);
    g->addWidget(repeticiones, 2, 0);
    g->addWidget(VecesAlarma, 2, 1);
    g->addWidget(indefinido, 2, 2);
    g->addWidget(seleccionar, 3, 0);
    g->addWidget(NSonido, 3, 1);
    g->addWidget(SpeedButton1, 3, 2, Qt::AlignLeft);
    // Column 3 takes all the spare width, which keeps the controls packed to the left.
    g->setColumnStretch(3, 1);
}
