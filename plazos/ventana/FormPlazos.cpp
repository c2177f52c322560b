// The deadline window: its controls, the computation on every change, the
// second calendar, and the summary, printout and PDF of a result.

#include "FormPlazos.h"

#include "Accesible.h"
#include "FuenteCalendario.h"
#include "InformePlazos.h"
#include "Interfaz.h"
#include "Pintar.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Plazos;

namespace {

template <class W>
W *Nombrado(W *w, const char *nombre)
{
    w->setObjectName(QLatin1String(nombre));
    return w;
}

const Unidad kUnidades[] = {Unidad::DiasHabiles, Unidad::DiasNaturales, Unidad::Meses, Unidad::Anyos, Unidad::Horas};
const Tipo kTipos[] = {Tipo::Administrativo, Tipo::JudicialCivil, Tipo::Contencioso, Tipo::Social,
                       Tipo::Penal,          Tipo::CodigoCivil,   Tipo::Tributario};

// The page of the help that explains the rules.
constexpr int kAyudaPlazos = 2900;

} // namespace

TFormPlazos::TFormPlazos(Interfaz &ui, EntornoPlazos entorno, QWidget *parent)
    : QDialog(parent), ui_(ui), entorno_(std::move(entorno))
{
    if (!entorno_.reloj)
        entorno_.reloj = &QDateTime::currentDateTime;
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Cómputo de plazos"));
    setProperty("HelpContext", kAyudaPlazos);
    CrearControles();
    Conectar();
    Accesible::Nombrar(this, {{QStringLiteral("LCalendario"), QStringLiteral("Calendario en uso")},
                              {QStringLiteral("LSegundo"), QStringLiteral("Segundo calendario")},
                              {QStringLiteral("LFinal"), QStringLiteral("Último día del plazo")},
                              {QStringLiteral("LGracia"), QStringLiteral("Límite del día de gracia")},
                              {QStringLiteral("LMensajes"), QStringLiteral("Avisos del cómputo")},
                              {QStringLiteral("ListaComputo"), QStringLiteral("Cómputo paso a paso")}});
    AjustarControles();
    Calcular();
    DateNotificacion->setFocus(Qt::OtherFocusReason);
}

TFormPlazos::~TFormPlazos() = default;

void TFormPlazos::CrearControles()
{
    auto *datos = new QFormLayout;

    DateNotificacion = Nombrado(new QDateEdit(this), "DateNotificacion");
    DateNotificacion->setCalendarPopup(true);
    DateNotificacion->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateNotificacion->setDateRange(QDate(kPrimerAnyo, 1, 1), QDate(kUltimoAnyo, 12, 31));
    DateNotificacion->setDate(entorno_.reloj().date());
    DateNotificacion->setToolTip(QStringLiteral("Día en que se notificó o publicó el acto"));
    TimeHora = Nombrado(new QTimeEdit(this), "TimeHora");
    TimeHora->setDisplayFormat(QStringLiteral("HH:mm"));
    TimeHora->setTime(QTime(9, 0));
    TimeHora->setToolTip(QStringLiteral("Solo en los plazos en horas: la hora en que se notificó"));
    auto *fecha = new QHBoxLayout;
    fecha->addWidget(DateNotificacion);
    auto *lHora = new QLabel(QStringLiteral("&Hora:"), this);
    lHora->setBuddy(TimeHora);
    fecha->addWidget(lHora);
    fecha->addWidget(TimeHora);
    fecha->addStretch();
    auto *lFecha = new QLabel(QStringLiteral("&Notificación:"), this);
    lFecha->setBuddy(DateNotificacion);
    datos->addRow(lFecha, fecha);

    // The largest bound the model takes; each unit's own bound is its message.
    SpinCantidad = Nombrado(new QSpinBox(this), "SpinCantidad");
    SpinCantidad->setRange(1, kMaxDias);
    SpinCantidad->setValue(10);
    ComboUnidad = Nombrado(new QComboBox(this), "ComboUnidad");
    for (Unidad u : kUnidades)
        ComboUnidad->addItem(NombreUnidad(u));
    ComboUnidad->view()->setAccessibleName(QStringLiteral("Unidades"));
    auto *cantidad = new QHBoxLayout;
    cantidad->addWidget(SpinCantidad);
    auto *lUnidad = new QLabel(QStringLiteral("&Unidad:"), this);
    lUnidad->setBuddy(ComboUnidad);
    cantidad->addWidget(lUnidad);
    cantidad->addWidget(ComboUnidad);
    cantidad->addStretch();
    auto *lCantidad = new QLabel(QStringLiteral("C&antidad:"), this);
    lCantidad->setBuddy(SpinCantidad);
    datos->addRow(lCantidad, cantidad);

    ComboTipo = Nombrado(new QComboBox(this), "ComboTipo");
    for (Tipo t : kTipos)
        ComboTipo->addItem(NombreTipo(t));
    ComboTipo->view()->setAccessibleName(QStringLiteral("Tipos de procedimiento"));
    auto *lTipo = new QLabel(QStringLiteral("Tipo de proce&dimiento:"), this);
    lTipo->setBuddy(ComboTipo);
    datos->addRow(lTipo, ComboTipo);

    LCalendario = Nombrado(new QLabel(this), "LCalendario");
    LCalendario->setText(entorno_.calendario
                             ? entorno_.calendario->Nombre()
                             : QStringLiteral("ninguno abierto: solo se dejan fuera sábados y domingos"));
    datos->addRow(new QLabel(QStringLiteral("Calendario:"), this), LCalendario);

    LSegundo = Nombrado(new QLabel(this), "LSegundo");
    BotSegundo = Nombrado(new QPushButton(QStringLiteral("&Segundo calendario..."), this), "BotSegundo");
    BotSegundo->setToolTip(QStringLiteral("Festivos de un segundo lugar que también cuentan (art. 30.6 Ley 39/2015)"));
    BotSegundo->setEnabled(bool(entorno_.calendario));
    BotQuitarSegundo = Nombrado(new QPushButton(QStringLiteral("&Quitar"), this), "BotQuitarSegundo");
    BotQuitarSegundo->setToolTip(QStringLiteral("Deja de contar los festivos del segundo calendario"));
    auto *segundo = new QHBoxLayout;
    segundo->addWidget(LSegundo, 1);
    segundo->addWidget(BotSegundo);
    segundo->addWidget(BotQuitarSegundo);
    datos->addRow(new QLabel(QStringLiteral("Otro lugar:"), this), segundo);

    auto *opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    auto *vOpciones = new QVBoxLayout(opciones);
    CheckAgostoHabil = Nombrado(new QCheckBox(QStringLiteral("A&gosto hábil (despido y modalidades urgentes)"), this),
                                "CheckAgostoHabil");
    CheckBuzon = Nombrado(new QCheckBox(QStringLiteral("&Buzón electrónico sin abrir en 3 días hábiles"), this),
                          "CheckBuzon");
    CheckMoverInhabil = Nombrado(
        new QCheckBox(QStringLiteral("&Mover el último día inhábil al siguiente hábil"), this), "CheckMoverInhabil");
    CheckApremio = Nombrado(new QCheckBox(QStringLiteral("Providencia de apr&emio"), this), "CheckApremio");
    for (QCheckBox *c : {CheckAgostoHabil, CheckBuzon, CheckMoverInhabil, CheckApremio})
        vOpciones->addWidget(c);

    auto *resultado = new QGroupBox(QStringLiteral("Resultado"), this);
    auto *rejilla = new QFormLayout(resultado);
    LFinal = Nombrado(new QLabel(this), "LFinal");
    QFont negrita = LFinal->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    LFinal->setFont(negrita);
    LFinal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rejilla->addRow(new QLabel(QStringLiteral("Último día:"), this), LFinal);
    LGracia = Nombrado(new QLabel(this), "LGracia");
    LGracia->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rejilla->addRow(new QLabel(QStringLiteral("Día de gracia:"), this), LGracia);
    LMensajes = Nombrado(new QLabel(this), "LMensajes");
    LMensajes->setWordWrap(true);
    LMensajes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rejilla->addRow(LMensajes);
    rejilla->addRow(new QLabel(Comprobacion(), this));
    ListaComputo = Nombrado(new QListWidget(this), "ListaComputo");
    ListaComputo->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaComputo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaComputo->setMinimumSize(560, 180);
    // A long step wraps rather than hiding its article past the right edge.
    ListaComputo->setWordWrap(true);
    ListaComputo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaComputo->setResizeMode(QListView::Adjust);
    ListaComputo->setToolTip(QStringLiteral("Cada paso del cómputo con el artículo que aplica"));

    BotCalcular = Nombrado(new QPushButton(QStringLiteral("&Calcular"), this), "BotCalcular");
    BotCalcular->setDefault(true);
    BotTira = Nombrado(new QPushButton(QStringLiteral("A la &tira"), this), "BotTira");
    BotTira->setToolTip(QStringLiteral("Escribe un resumen del plazo en la tira de fechas"));
    BotTira->setVisible(bool(entorno_.aLaTira));
    BotImprimir = Nombrado(new QPushButton(QStringLiteral("&Imprimir"), this), "BotImprimir");
    BotImprimir->setToolTip(QStringLiteral("Muestra el cómputo en pantalla para imprimirlo"));
    BotPdf = Nombrado(new QPushButton(QStringLiteral("&PDF"), this), "BotPdf");
    BotPdf->setToolTip(QStringLiteral("Guarda el cómputo en un archivo PDF"));
    BotCerrar = Nombrado(new QPushButton(QStringLiteral("Ce&rrar"), this), "BotCerrar");
    // Enter presses the button that has the focus, and anywhere else computes.
    for (QPushButton *b : {BotSegundo, BotQuitarSegundo, BotTira, BotImprimir, BotPdf, BotCerrar})
        b->setAutoDefault(true);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {BotCalcular, BotTira, BotImprimir, BotPdf})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(BotCerrar);

    auto *v = new QVBoxLayout(this);
    v->addLayout(datos);
    v->addWidget(opciones);
    v->addWidget(resultado);
    v->addWidget(ListaComputo, 1);
    v->addLayout(botones);

    // Tab runs down the request, then the result and the buttons.
    QWidget *orden[] = {DateNotificacion, TimeHora,     SpinCantidad,      ComboUnidad, ComboTipo,
                        BotSegundo,       BotQuitarSegundo, CheckAgostoHabil, CheckBuzon, CheckMoverInhabil,
                        CheckApremio,     ListaComputo, BotCalcular,       BotTira,     BotImprimir,
                        BotPdf,           BotCerrar};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    MostrarSegundo();
}

void TFormPlazos::Conectar()
{
    connect(DateNotificacion, &QDateEdit::dateChanged, this, &TFormPlazos::Calcular);
    connect(TimeHora, &QTimeEdit::timeChanged, this, &TFormPlazos::Calcular);
    connect(SpinCantidad, &QSpinBox::valueChanged, this, &TFormPlazos::Calcular);
    connect(ComboUnidad, &QComboBox::currentIndexChanged, this, &TFormPlazos::AjustarControles);
    connect(ComboTipo, &QComboBox::currentIndexChanged, this, &TFormPlazos::AjustarControles);
    for (QCheckBox *c : {CheckAgostoHabil, CheckBuzon, CheckMoverInhabil, CheckApremio})
        connect(c, &QCheckBox::toggled, this, &TFormPlazos::Calcular);
    connect(BotSegundo, &QPushButton::clicked, this, &TFormPlazos::BotSegundoClick);
    connect(BotQuitarSegundo, &QPushButton::clicked, this, &TFormPlazos::BotQuitarSegundoClick);
    connect(BotCalcular, &QPushButton::clicked, this, &TFormPlazos::Calcular);
    connect(BotTira, &QPushButton::clicked, this, &TFormPlazos::BotTiraClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TFormPlazos::BotImprimirClick);
    connect(BotPdf, &QPushButton::clicked, this, &TFormPlazos::BotPdfClick);
    connect(BotCerrar, &QPushButton::clicked, this, &QDialog::reject);
}

Solicitud TFormPlazos::Solicitud() const
{
    Plazos::Solicitud s;
    s.notificacion = DateNotificacion->date();
    s.tipo = kTipos[qBound(0, ComboTipo->currentIndex(), int(std::size(kTipos)) - 1)];
    s.unidad = kUnidades[qBound(0, ComboUnidad->currentIndex(), int(std::size(kUnidades)) - 1)];
    s.cantidad = SpinCantidad->value();
    if (s.unidad == Unidad::Horas && s.tipo != Tipo::Tributario)
        s.hora = TimeHora->time();
    s.agostoHabil = CheckAgostoHabil->isEnabled() && CheckAgostoHabil->isChecked();
    s.buzon = CheckBuzon->isEnabled() && CheckBuzon->isChecked();
    s.moverInhabil = CheckMoverInhabil->isEnabled() && CheckMoverInhabil->isChecked();
    s.apremio = CheckApremio->isEnabled() && CheckApremio->isChecked();
    return s;
}

void TFormPlazos::AjustarControles()
{
    const Plazos::Solicitud s = Solicitud();
    const bool tributario = s.tipo == Tipo::Tributario;
    SpinCantidad->setEnabled(!tributario);
    ComboUnidad->setEnabled(!tributario);
    TimeHora->setEnabled(!tributario && s.unidad == Unidad::Horas);
    // A unit the kind does not take stays chosen if it was, and its message
    // says why; it is only greyed in the list.
    if (auto *modelo = qobject_cast<QStandardItemModel *>(ComboUnidad->model()))
        for (int i = 0; i < int(std::size(kUnidades)); ++i)
            if (QStandardItem *item = modelo->item(i))
                item->setEnabled(UnidadAdmitida(s.tipo, kUnidades[i]));
    const struct {
        QCheckBox *casilla;
        Opcion opcion;
    } opciones[] = {{CheckAgostoHabil, Opcion::AgostoHabil},
                    {CheckBuzon, Opcion::Buzon},
                    {CheckMoverInhabil, Opcion::MoverInhabil},
                    {CheckApremio, Opcion::Apremio}};
    {
        const QSignalBlocker b1(CheckAgostoHabil), b2(CheckBuzon), b3(CheckMoverInhabil), b4(CheckApremio);
        for (const auto &o : opciones) {
            const bool admitida = OpcionAdmitida(s.tipo, o.opcion);
            o.casilla->setEnabled(admitida);
            if (!admitida)
                o.casilla->setChecked(false);
        }
    }
    Calcular();
}

void TFormPlazos::Calcular()
{
    const Plazos::Solicitud s = Solicitud();
    try {
        Plazos::Resultado r = Plazos::Calcular(s, entorno_.calendario.get(), segunda_.get());
        LFinal->setText(r.LineaFinal());
        LGracia->setText(r.Judicial() ? r.LineaGracia() : QStringLiteral("no hay (no es un plazo judicial)"));
        if (s.tipo == Tipo::Penal)
            LGracia->setText(QStringLiteral("no se calcula en la instrucción penal"));
        LMensajes->setText(r.avisos.join(QLatin1Char('\n')));
        ListaComputo->clear();
        ListaComputo->addItems(r.Explicacion());
        resultado_ = std::move(r);
        calculada_ = s;
    } catch (const Plazos::Error &e) {
        MostrarError(e.Mensaje());
    }
    for (QPushButton *b : {BotTira, BotImprimir, BotPdf})
        b->setEnabled(resultado_.has_value());
}

// A refused request clears the result, so that nothing stale can go to the
// tape or the paper.
void TFormPlazos::MostrarError(const QString &mensaje)
{
    resultado_.reset();
    LFinal->clear();
    LGracia->clear();
    ListaComputo->clear();
    LMensajes->setText(mensaje);
}

void TFormPlazos::MostrarSegundo()
{
    LSegundo->setText(segunda_ ? segunda_->Nombre() : QStringLiteral("ninguno"));
    BotQuitarSegundo->setEnabled(bool(segunda_));
}

void TFormPlazos::BotSegundoClick()
{
    const QString ruta = ui_.ArchivoAbrir(QStringLiteral("Segundo calendario (art. 30.6 Ley 39/2015)"),
                                          QStringLiteral("Calendarios (*.udb *.UDB)"), entorno_.carpeta);
    if (ruta.isEmpty())
        return;
    try {
        segunda_ = std::make_unique<FuenteCalendario>(FuenteCalendario::DeArchivo(ruta, entorno_.datos.get()));
    } catch (const Plazos::Error &e) {
        // The earlier choice, if any, stays: the result on screen is still its own.
        SuperioresBajados guarda(ui_);
        ui_.Error(e.Mensaje());
        return;
    }
    MostrarSegundo();
    Calcular();
}

void TFormPlazos::BotQuitarSegundoClick()
{
    segunda_.reset();
    MostrarSegundo();
    Calcular();
    BotSegundo->setFocus(Qt::OtherFocusReason);
}

void TFormPlazos::BotTiraClick()
{
    if (!resultado_ || !entorno_.aLaTira)
        return;
    entorno_.aLaTira(Resumen(calculada_, *resultado_));
}

namespace {

QStringList Calendarios(const FuenteFestivos *primera, const FuenteFestivos *segunda)
{
    QStringList nombres;
    for (const FuenteFestivos *f : {primera, segunda})
        if (f)
            nombres << f->Nombre();
    return nombres;
}

} // namespace

void TFormPlazos::BotImprimirClick()
{
    if (!resultado_)
        return;
    const Informe::Definicion d = InformePlazo(calculada_, *resultado_,
                                               Calendarios(entorno_.calendario.get(), segunda_.get()), entorno_.reloj());
    ui_.Imprimir([&d](QPrinter &impresora) { return Informe::Imprimir(d, impresora); }, true);
}

void TFormPlazos::BotPdfClick()
{
    if (!resultado_)
        return;
    const QString ruta = ui_.ConExtension(ui_.ArchivoGuardar(QStringLiteral("Guardar el cómputo en PDF"),
                                                             QStringLiteral("PDF (*.pdf *.PDF)"),
                                                             Plazos::NombrePdf(*resultado_)),
                                          QStringLiteral("pdf"));
    if (ruta.isEmpty())
        return;
    const Informe::Definicion d = InformePlazo(calculada_, *resultado_,
                                               Calendarios(entorno_.calendario.get(), segunda_.get()), entorno_.reloj());
    SuperioresBajados guarda(ui_);
    if (Informe::EscribirPdf(d, ruta))
        ui_.Informacion(QStringLiteral("Generado el fichero: ") + ruta);
    else
        ui_.Error(QStringLiteral("No se ha podido generar el fichero: ") + ruta
                  + QStringLiteral("\nSi ya existía un fichero con ese nombre, no se ha modificado."));
}
