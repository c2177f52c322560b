// Assembly of the stopwatch, alarm and countdown panel: widgets and layout only.

#include "PanelTiempo.h"
#include "Controles.h"
#include "Iconos.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace Controles;

namespace {

// The lamps are lit while their timer runs and dim while it is set but stopped.
QToolButton *Indicador(QWidget *padre, const char *icono, const QString &nombre, const QString &ayuda)
{
    QToolButton *b = BotonHerramienta(padre, QString(), nombre, ayuda);
    Iconos::Poner(b, QLatin1String(icono));
    b->setVisible(false);
    return b;
}

QLabel *Lectura(QWidget *padre, const QString &texto, const QString &nombre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TPanelTiempo::TPanelTiempo(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelFTiempo"));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    QWidget *p = this;
    BotGo = BotonHerramienta(p, QStringLiteral("Crono"), QStringLiteral("BotGo"),
                             QStringLiteral("Pone en marcha / a cero el cronómetro ( C )"));
    LCronometro = Lectura(p, QStringLiteral("00:00:00:000"), QStringLiteral("LCronometro"));
    BotLap = BotonHerramienta(p, QStringLiteral("Lap"), QStringLiteral("BotLap"), QStringLiteral("Pausa el cronómetro ( L )"));
    BotMarca = BotonHerramienta(p, QStringLiteral("Marca"), QStringLiteral("BotMarca"),
                                QStringLiteral("Anota en la tira de papel la marca, pausa, stop ( M )"));
    BotStop = BotonHerramienta(p, QStringLiteral("Stop"), QStringLiteral("BotStop"),
                               QStringLiteral("Para el cronómetro / continúa si está parado  ( S )"));
    for (QToolButton *b : {BotLap, BotMarca, BotStop})
        b->setEnabled(false);

    BotAlarma = BotonHerramienta(p, QStringLiteral("Alarma"), QStringLiteral("BotAlarma"),
                                 QStringLiteral("Introducir al hora de la alarma ( A)"));
    LAlarma = Lectura(p, QStringLiteral("00:00"), QStringLiteral("LAlarma"));
    BotAlarmaON = Indicador(p, "tallyra-luz-on", QStringLiteral("BotAlarmaON"),
                            QStringLiteral("Alarma activada , pulsar para desconectar   ( Q )"));
    BotAlarmaOFF = Indicador(p, "tallyra-luz-off", QStringLiteral("BotAlarmaOFF"),
                             QStringLiteral("Alarma desactivada, pulsar para activar  ( Q )"));
    Bot_So_ON = Indicador(p, "audio-volume-high", QStringLiteral("Bot_So_ON"), QString());
    Bot_So_OFF = Indicador(p, "audio-volume-muted", QStringLiteral("Bot_So_OFF"), QString());

    BotCuentaAtras = BotonHerramienta(p, QStringLiteral("Cuenta atrás"), QStringLiteral("BotCuentaAtras"),
                                      QStringLiteral("Introducir el tiempo de cuenta atrás ( R )"));
    LCuentaAtras = Lectura(p, QStringLiteral("00:00:00"), QStringLiteral("LCuentaAtras"));
    BotCuentaAtrasON = Indicador(p, "tallyra-luz-on", QStringLiteral("BotCuentaAtrasON"),
                                 QStringLiteral("Cuenta atrás en marcha, pulsar para interrumpir   ( W )"));
    BotCuentaAtrasOFF = Indicador(p, "tallyra-luz-off", QStringLiteral("BotCuentaAtrasOFF"),
                                  QStringLiteral("Marcha atrás desactivada, pulsar para activar ( W )"));

    g->addWidget(BotGo, 0, 0);
    g->addWidget(LCronometro, 0, 1, 1, 2);
    g->addWidget(BotLap, 0, 3);
    g->addWidget(BotMarca, 0, 4);
    g->addWidget(BotStop, 0, 5);
    g->addWidget(BotAlarma, 1, 0);
    g->addWidget(LAlarma, 1, 1);
    // Each pair shares its place: only one of the two shows at a time.
    g->addWidget(BotAlarmaON, 1, 2);
    g->addWidget(BotAlarmaOFF, 1, 2);
    g->addWidget(Bot_So_ON, 1, 3);
    g->addWidget(Bot_So_OFF, 1, 3);
    g->addWidget(BotCuentaAtras, 2, 0);
    g->addWidget(LCuentaAtras, 2, 1);
    g->addWidget(BotCuentaAtrasON, 2, 2);
    g->addWidget(BotCuentaAtrasOFF, 2, 2);
    g->setColumnStretch(6, 1);
}
