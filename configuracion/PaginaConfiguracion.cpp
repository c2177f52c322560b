// The configuration page's controls, the settings they show, and the window
// options they choose.

#include "PaginaConfiguracion.h"
#include "Configuracion.h"
#include "Controles.h"
#include "Iconos.h"
#include "Interfaz.h"
#include "MDatos.h"
#include "PanelConfigAlarma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

using namespace Controles;

// Only stores the window's callbacks, the shared data and the interface. Every control pointer
// stays null until Crear runs, so Crear must come before Conectar, LeerOpciones or
// GuardarOpciones.
TPaginaConfiguracion::TPaginaConfiguracion(Ventana ventana, TMD &md, Interfaz &ui, QWidget *parent)
    : QFrame(parent), ventana_(std::move(ventana)), md_(md), ui_(ui)
{
}

void TPaginaConfiguracion::Crear()
{
    setObjectName(QStringLiteral("PanelConfiguracion"));
    setAutoFillBackground(true);
    // The grid has two columns: paired check boxes sit side by side, and everything from the alarm
    // panel down spans both columns.
    auto *v = new QGridLayout(this);
    VerBarraTareas = Casilla(this, QStringLiteral("Ver en la barra de tareas"), QStringLiteral("VerBarraTareas"));
    VerIcono = Casilla(this, QStringLiteral("ver icono"), QStringLiteral("VerIcono"));
    InicioAutomatico = Casilla(this, QStringLiteral("Iniciar automáticamente "), QStringLiteral("InicioAutomatico"),
                               QStringLiteral("El programa arraca automáticamente al iniciarse el windows"));
    minimizado = Casilla(this, QStringLiteral("minimizado"), QStringLiteral("minimizado"),
                         QStringLiteral("El programa arraca automáticamente al iniciarse el windows"));
    // Starts disabled. Only LeerOpciones or InicioAutomaticoClick turn it on, and then only while
    // automatic start is checked.
    minimizado->setEnabled(false);
    GuardarSalir = Casilla(this, QStringLiteral("Guardar &configuración al salir"), QStringLiteral("GuardarSalir"),
                           QStringLiteral("Si está activo se guardan automáticamente las preferencias al salir"));
    BotPPP = Casilla(this, QStringLiteral("Ver botones copiar portapapeles "), QStringLiteral("BotPPP"));
    HabAnota = Casilla(this, QStringLiteral("&Habilitar anotaciones en las tiras de papel"), QStringLiteral("HabAnota"),
                       QStringLiteral("Permite realizar anotaciones en las tiras de papel"));
    ImpNotas = Casilla(this, QStringLiteral("&Imprimir tira papel  (sin previsualizar)"), QStringLiteral("ImpNotas"),
                       QStringLiteral("Imprime la tira de papel sin previsualización previa"));
    ConservarTiras = Casilla(this, QStringLiteral("Conser&var las tiras al cerrar"), QStringLiteral("ConservarTiras"),
                             QStringLiteral("Al abrir de nuevo el programa vuelven las tiras de papel tal como se dejaron"));
    // Holds the calendar's file name alone; its folder goes in LDirCalendar, and GuardarOpciones
    // saves this text as the calendar name.
    EditCalendar = new QLineEdit(this);
    EditCalendar->setObjectName(QStringLiteral("EditCalendar"));
    LDirCalendar = new QLabel(this);
    LDirCalendar->setObjectName(QStringLiteral("LDirCalendar"));
    Label16 = new QLabel(QStringLiteral("  Calendario:  "), this);
    Label17 = new QLabel(QStringLiteral("Acceso calendario"), this);
    Label2 = new QLabel(QStringLiteral("Seleccionar otro calendario"), this);
    BotCalendar2 = BotonHerramienta(this, QStringLiteral("..."), QStringLiteral("BotCalendar2"),
                                    QStringLiteral("Calendario para los festivos"));
    BotCalendario = BotonHerramienta(this, QStringLiteral("..."), QStringLiteral("BotCalendario"),
                                     QStringLiteral("Selección de un calendario (para calcular días hábiles)"));
    BotNuevo = BotonHerramienta(this, QStringLiteral("&Nuevo"), QStringLiteral("BotNuevo"),
                                QStringLiteral("Permite crear un calendario nuevo"));
    // Alt+R belongs to "Restaurar valores iniciales" below: a letter two
    // visible buttons share only moves the focus between them.
    BotReconstruir = BotonHerramienta(this, QStringLiteral("Recons&truir"), QStringLiteral("BotReconstruir"),
                                      QStringLiteral("Intenta reconstruir un fichero dañado"));
    Iconos::Poner(BotCalendar2, QStringLiteral("x-office-calendar"));
    Iconos::Poner(BotCalendario, QStringLiteral("document-open"));
    // Auto-raise off keeps each tool button's frame drawn at all times, and a strong focus policy
    // lets Tab as well as a click reach them.
    for (QToolButton *b : {BotCalendar2, BotCalendario, BotNuevo, BotReconstruir}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoRaise(false);
    }
    BotGuardar = new QPushButton(QStringLiteral("&Guardar configuración"), this);
    BotGuardar->setObjectName(QStringLiteral("BotGuardar"));
    BotGuardar->setToolTip(QStringLiteral("Guarda la configuración actual"));
    BotGuardarPredeterminados = new QPushButton(QStringLiteral("&Restaurar valores iniciales"), this);
    BotGuardarPredeterminados->setObjectName(QStringLiteral("BotGuardarPredeterminados"));
    BotGuardarPredeterminados->setToolTip(QStringLiteral("Restaura los valores iniciales de todos los campos"));
    ColoresFijos::Rol(EditCalendar, QPalette::Base, QPalette::Button);
    // Nothing here hides it, so it stays visible until a calendar button hides or shows it
    // according to whether a calendar is open.
    LSinCalendario = new QLabel(QStringLiteral(" SIN CALENDARIO "), this);
    LSinCalendario->setObjectName(QStringLiteral("LSinCalendario"));
    ColoresFijos::Texto(LSinCalendario, QPalette::WindowText, Qt::red);

    // Row counter: it advances only after the second box of a row or after a widget that spans
    // both columns. With this order, rows 0 to 3 hold box pairs, 4 ConservarTiras, 5 the alarm
    // panel, 6 and 7 the calendar rows, 8 and 9 the folder and warning labels, and 10 the save
    // buttons.
    int fila = 0;
    v->addWidget(VerBarraTareas, fila, 0);
    v->addWidget(VerIcono, fila++, 1);
    v->addWidget(InicioAutomatico, fila, 0);
    v->addWidget(minimizado, fila++, 1);
    v->addWidget(GuardarSalir, fila, 0);
    v->addWidget(BotPPP, fila++, 1);
    v->addWidget(HabAnota, fila, 0);
    v->addWidget(ImpNotas, fila++, 1);
    v->addWidget(ConservarTiras, fila++, 0);
    PanelConfigAlarma = new TPanelConfigAlarma(this);
    v->addWidget(PanelConfigAlarma, fila++, 0, 1, 2);
    auto *acceso = new QHBoxLayout;
    acceso->addWidget(Label16);
    acceso->addWidget(EditCalendar, 1);
    acceso->addWidget(Label17);
    acceso->addWidget(BotCalendar2);
    v->addLayout(acceso, fila++, 0, 1, 2);
    auto *otro = new QHBoxLayout;
    otro->addWidget(Label2);
    otro->addWidget(BotCalendario);
    otro->addWidget(BotNuevo);
    otro->addWidget(BotReconstruir);
    otro->addStretch(1);
    v->addLayout(otro, fila++, 0, 1, 2);
    v->addWidget(LDirCalendar, fila++, 0, 1, 2);
    v->addWidget(LSinCalendario, fila++, 0, 1, 2);
    auto *guardar = new QHBoxLayout;
    guardar->addWidget(BotGuardar);
    guardar->addWidget(BotGuardarPredeterminados);
    v->addLayout(guardar, fila++, 0, 1, 2);
    // Row 11 is empty and takes all spare height, so the controls stay packed at the top when the
    // page grows.
    v->setRowStretch(fila, 1);
}

void TPaginaConfiguracion::Conectar()
{
    // With this as the context object, the lambdas are disconnected when the page is destroyed.
    // clicked is not emitted by setChecked, so these handlers never run from LeerOpciones.
    connect(BotGuardar, &QPushButton::clicked, this, [this] { BotGuardarClick(); });
    connect(BotGuardarPredeterminados, &QPushButton::clicked, this, [this] { BotGuardarPredeterminadosClick(); });
    connect(BotCalendario, &QToolButton::clicked, this, [this] { BotCalendarioClick(); });
    connect(BotNuevo, &QToolButton::clicked, this, [this] { BotNuevoClick(); });
    connect(BotReconstruir, &QToolButton::clicked, this, [this] { BotReconstruirClick(); });
    connect(BotCalendar2, &QToolButton::clicked, this, [this] { BotCalendar2Click(); });
    connect(VerBarraTareas, &QCheckBox::clicked, this, [this] { VerBarraTareasClick(); });
    connect(VerIcono, &QCheckBox::clicked, this, [this] { VerIconoClick(); });
    connect(InicioAutomatico, &QCheckBox::clicked, this, [this] { InicioAutomaticoClick(); });
    // The options the window acts on while it runs live in the settings:
    // each change goes there at once, before any handler of the box reads it.
    const std::pair<QCheckBox *, bool Configuracion::*> opciones[] = {
        {VerBarraTareas, &Configuracion::VerBarraTareas}, {VerIcono, &Configuracion::VerIcono},
        {BotPPP, &Configuracion::BotPPP},                 {HabAnota, &Configuracion::HabAnota},
        {ImpNotas, &Configuracion::ImpNotas},             {ConservarTiras, &Configuracion::ConservarTiras},
    };
    // Each lambda keeps its own member pointer by value. Unlike clicked, toggled also fires when
    // LeerOpciones calls setChecked and the state changes, so loading settings updates these
    // fields too.
    for (const auto &[casilla, campo] : opciones)
        connect(casilla, &QCheckBox::toggled, this, [this, campo](bool marcada) { md_.Campos.*campo = marcada; });
}

void TPaginaConfiguracion::LeerOpciones(const Configuracion &c)
{
    // None of the Click handlers run while options load, so the enabled state of minimizado is set
    // by hand below rather than through InicioAutomaticoClick.
    GuardarSalir->setChecked(c.GuardarSalir);
    EditCalendar->setText(c.Calendario);
    LDirCalendar->setText(c.DirCalendar);
    VerBarraTareas->setChecked(c.VerBarraTareas);
    HabAnota->setChecked(c.HabAnota);
    ImpNotas->setChecked(c.ImpNotas);
    ConservarTiras->setChecked(c.ConservarTiras);
    BotPPP->setChecked(c.BotPPP);
    InicioAutomatico->setChecked(c.InicioAutomatico);
    minimizado->setEnabled(c.InicioAutomatico);
    // Loaded as saved even when automatic start is off and the box stays disabled.
    minimizado->setChecked(c.Minimizado);
    VerIcono->setChecked(c.VerIcono);
}

void TPaginaConfiguracion::GuardarOpciones(Configuracion &c) const
{
    // The six options mirrored in md_.Campos are taken from there rather than from their boxes;
    // the rest come straight from the controls. The folder also comes from md_.Campos, not from
    // the text shown in LDirCalendar.
    c.GuardarSalir = GuardarSalir->isChecked();
    c.Calendario = EditCalendar->text();
    c.DirCalendar = md_.Campos.DirCalendar;
    c.VerBarraTareas = md_.Campos.VerBarraTareas;
    c.HabAnota = md_.Campos.HabAnota;
    c.ImpNotas = md_.Campos.ImpNotas;
    c.ConservarTiras = md_.Campos.ConservarTiras;
    c.BotPPP = md_.Campos.BotPPP;
    c.InicioAutomatico = InicioAutomatico->isChecked();
    c.Minimizado = minimizado->isChecked();
    c.VerIcono = md_.Campos.VerIcono;
}

void TPaginaConfiguracion::VerBarraTareasClick()
{
    // By the time clicked arrives, the field already holds the new state. Example: with the icon
    // off, the user unchecks the task bar box; both fields are now false, so the box is checked
    // again.
    if (!md_.Campos.VerBarraTareas && !md_.Campos.VerIcono) {
        // Re-checking emits toggled, which sets md_.Campos.VerBarraTareas back to true before
        // barraTareas reads it.
        VerBarraTareas->setChecked(true);
        ventana_.barraTareas();
        ui_.Informacion(QStringLiteral("No se puede desactivar barra de tareas e icono simultáneamente"));
        return;
    }
    ventana_.barraTareas();
}

void TPaginaConfiguracion::VerIconoClick()
{
    if (!md_.Campos.VerBarraTareas && !md_.Campos.VerIcono) {
        // Same rule as VerBarraTareasClick: re-checking restores md_.Campos.VerIcono through
        // toggled and shows the icon again. The task bar callback is not called on this path.
        VerIcono->setChecked(true);
        ventana_.icono(true);
        ui_.Informacion(QStringLiteral("No se puede desactivar barra de tareas e icono simultáneamente"));
        return;
    }
    // The icon follows the field first, then the task bar entry is redone from VerBarraTareas.
    ventana_.icono(md_.Campos.VerIcono);
    ventana_.barraTareas();
}

void TPaginaConfiguracion::InicioAutomaticoClick()
{
    // Checking automatic start also checks and enables minimizado; unchecking it clears and
    // disables it. Neither box is mirrored in md_.Campos, so GuardarOpciones reads both from the
    // controls.
    const bool activo = InicioAutomatico->isChecked();
    minimizado->setEnabled(activo);
    minimizado->setChecked(activo);
}
