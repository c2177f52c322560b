// Assembly of the date mode's panels and their settings: widgets and layouts.

#include "PanelesFechas.h"
#include "Configuracion.h"
#include "Controles.h"
#include "Iconos.h"
#include "MaquinaFechas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Controles;

// Keeps references to the date model and the settings, so both must outlive the panel. No widget
// is built here: Crear must run before any method that uses the members it fills.
TPanelesFechas::TPanelesFechas(Ventana ventana, MaquinaFechas &fechas, const Configuracion &ajustes, QWidget *parent)
    : QWidget(parent), ventana_(std::move(ventana)), fechas_(fechas), ajustes_(ajustes)
{
    setObjectName(QStringLiteral("PanelesFechas"));
}

void TPanelesFechas::Crear()
{
    // Puts the days group (stretch 1) and the coefficient panel side by side on top, with the
    // gauge and the calendar note below them.
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto *h = new QHBoxLayout;
    h->setSpacing(4);

    GroupDias = new QGroupBox(QStringLiteral("Días"), this);
    GroupDias->setObjectName(QStringLiteral("GroupDias"));
    auto *g = new QGridLayout(GroupDias);
    g->setContentsMargins(4, 2, 4, 2);
    g->setSpacing(2);
    AmbosInc = Casilla(GroupDias, QStringLiteral("&Ambos inclusive"), QStringLiteral("AmbosInc"),
                       QStringLiteral("Incluir el primer y el último día"));
    Habiles = Casilla(GroupDias, QStringLiteral("&Hábiles"), QStringLiteral("Habiles"),
                      QStringLiteral("Contar los días hábiles"));
    SabadosNo = Casilla(GroupDias, QStringLiteral("&Sábado no hábil"), QStringLiteral("SabadosNo"),
                        QStringLiteral("No contabilizar el sábado como hábil "));
    // Starts disabled; nothing in this file enables it.
    SabadosNo->setEnabled(false);
    DMA = Casilla(GroupDias, QStringLiteral("DMA"), QStringLiteral("DMA"),
                  QStringLiteral("Muestras los días naturales de un periodo (años, meses, dias)"));
    BotCalendar = BotonHerramienta(GroupDias, QStringLiteral("Festivos"), QStringLiteral("BotCalendar"),
                                   QStringLiteral("Calendario para los festivos"));
    Iconos::Poner(BotCalendar, QStringLiteral("x-office-calendar"));
    g->addWidget(AmbosInc, 0, 0);
    g->addWidget(DMA, 0, 1);
    g->addWidget(Habiles, 1, 0);
    g->addWidget(BotCalendar, 1, 1);
    g->addWidget(SabadosNo, 2, 0, 1, 2);

    Panel6 = new QWidget(GroupDias);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setToolTip(QStringLiteral("Seleccione el/los dia(s) de la semana que desea contar"));
    auto *semana = new QHBoxLayout(Panel6);
    semana->setContentsMargins(0, 0, 0, 0);
    semana->setSpacing(1);
    // Pointers to the seven day members let one loop fill L to D. Each letter serves as both the
    // label's text and its object name, and each label copies the panel's tooltip.
    EtiquetaPulsable **dias[] = {&L, &M, &X, &J, &V, &S, &D};
    const char *letras = "LMXJVSD";
    for (int i = 0; i < 7; ++i) {
        const QString letra(QLatin1Char(letras[i]));
        *dias[i] = Indicador(Panel6, letra, letra);
        (*dias[i])->setToolTip(Panel6->toolTip());
        semana->addWidget(*dias[i]);
    }
    BotLimDias = BotonHerramienta(Panel6, QStringLiteral("x"), QStringLiteral("BotLimDias"),
                                  QStringLiteral("Borra la selección de dias"));
    Iconos::Poner(BotLimDias, QStringLiteral("edit-clear"));
    // The day-clearing button starts hidden, after the seven day labels in the same row.
    BotLimDias->hide();
    semana->addWidget(BotLimDias);
    g->addWidget(Panel6, 3, 0, 1, 2);
    h->addWidget(GroupDias, 1);

    PanelCoef = new QWidget(this);
    PanelCoef->setObjectName(QStringLiteral("PanelCoef"));
    auto *c = new QGridLayout(PanelCoef);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(2);
    Coef = Casilla(PanelCoef, QStringLiteral("Coef"), QStringLiteral("Coef"),
                   QStringLiteral("Coeficiente (Tiempo parcial  1=100%   0,5=50%)"));
    EditCoef = new QLineEdit(QStringLiteral("1"), PanelCoef);
    EditCoef->setObjectName(QStringLiteral("EditCoef"));
    EditCoef->setMaxLength(5);
    EditCoef->setMaximumWidth(60);
    // The coefficient starts at "1", disabled and on the Light background, with at most 5
    // characters.
    EditCoef->setEnabled(false);
    ColoresFijos::Rol(EditCoef, QPalette::Base, QPalette::Light);
    Mult15 = Casilla(PanelCoef, QStringLiteral(" X 1,5 T.Parcial"), QStringLiteral("Mult15"),
                     QStringLiteral("Multiplicar resutlado por 1,5 (Cotización tiempo parcial)"));
    Mult15->hide();
    MascaraFecha = Casilla(PanelCoef, QStringLiteral("Máscara fecha"), QStringLiteral("MascaraFecha"),
                           QStringLiteral("Formatea la entrada de fechas (Desactivar para introducir días)"));
    c->addWidget(Coef, 0, 0);
    c->addWidget(EditCoef, 0, 1);
    c->addWidget(Mult15, 1, 0, 1, 2);
    c->addWidget(MascaraFecha, 2, 0, 1, 2);
    BotPlazos = BotonHerramienta(PanelCoef, QStringLiteral("Plazos"), QStringLiteral("BotPlazos"),
                                 QStringLiteral("Cómputo de plazos legales  (P)"));
    c->addWidget(BotPlazos, 3, 0, 1, 2);
    // The stretch on the empty row 4 keeps the controls at the top of the panel.
    c->setRowStretch(4, 1);
    h->addWidget(PanelCoef);
    v->addLayout(h);

    // Starts hidden, as a thin bar with no text and a height of at most 8 pixels.
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    Gauge1->setMaximumHeight(8);
    Gauge1->hide();
    v->addWidget(Gauge1);

    // Beside the count it qualifies, not on the tape, whose lines keep their layout.
    LNotaCalendario = new QLabel(this);
    LNotaCalendario->setObjectName(QStringLiteral("LNotaCalendario"));
    LNotaCalendario->setWordWrap(true);
    LNotaCalendario->hide();
    v->addWidget(LNotaCalendario);
}

void TPanelesFechas::LeerOpciones(const Configuracion &c)
{
    // Working days are changed and HabilesClick called only when the setting differs from the
    // model, so reading an unchanged setting triggers nothing. The other four options are set
    // unconditionally before MostrarOpciones repaints.
    if (fechas_.VerOpciones().habiles != c.DiasHab) {
        fechas_.PonerHabiles(c.DiasHab);
        HabilesClick();
    }
    fechas_.PonerSabadosNo(c.Sabadosno);
    fechas_.PonerAmbosInc(c.AmbosInc);
    fechas_.PonerDma(c.DMA);
    fechas_.PonerMascara(c.MascaraFecha);
    MostrarOpciones();
}

void TPanelesFechas::GuardarOpciones(Configuracion &c) const
{
    // Writes back the same five fields that LeerOpciones reads, taken from the model rather than
    // from the check boxes.
    const MaquinaFechas::Opciones &o = fechas_.VerOpciones();
    c.DiasHab = o.habiles;
    c.Sabadosno = o.sabadosNo;
    c.AmbosInc = o.ambosInc;
    c.DMA = o.dma;
    c.MascaraFecha = o.mascara;
}

void TPanelesFechas::Mostrar(bool ver)
{
    // The panel itself stays in the window's column; only its groups come and go.
    GroupDias->setVisible(ver);
    PanelCoef->setVisible(ver);
    // The note is shown only while the groups are shown and it has text, so hiding and showing the
    // groups keeps an empty note hidden.
    LNotaCalendario->setVisible(ver && !LNotaCalendario->text().isEmpty());
}

void TPanelesFechas::PonerNota(const QString &nota)
{
    LNotaCalendario->setText(nota);
    // isHidden tracks Mostrar's last choice even while the window itself is not on screen, which
    // isVisible would not.
    LNotaCalendario->setVisible(!GroupDias->isHidden() && !nota.isEmpty());
}

void TPanelesFechas::PonerCalendario(bool abierto)
{
    calendario_ = abierto;
    Habiles->setEnabled(abierto);
    // Working days follow the setting only while the calendar is open. For example, with DiasHab
    // true, closing the calendar sets them to false and reopening it sets them back to true, and
    // each change calls HabilesClick once.
    const bool habiles = abierto && ajustes_.DiasHab;
    if (fechas_.VerOpciones().habiles != habiles) {
        fechas_.PonerHabiles(habiles);
        HabilesClick();
    }
}
