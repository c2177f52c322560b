// The loan calculator window: controls, key filters and handlers.

#include "Varios.h"

#include "Accesible.h"
#include "CuadroAmortiza.h"
#include "Euro.h"
#include "Formato.h"
#include "Funcion.h"
#include "Iconos.h"
#include "ImagenVentana.h"
#include "Interfaz.h"
#include "Prestamo.h"
#include "SiguienteControl.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

using Funcion::FormatearNumero;
using Funcion::TextoANumero;

namespace {

// Gives w the object name that lookups by name, such as findChild, find it under, and returns w so
// a control is made and named in one expression.
template <class W>
W *Nombrado(W *w, const char *nombre)
{
    w->setObjectName(QLatin1String(nombre));
    return w;
}

// Captions that nothing looks up again get no object name.
QLabel *Etiqueta(const QString &texto, QWidget *padre)
{
    return new QLabel(texto, padre);
}

// Display labels are named so they can be found by name; right alignment and a 90-pixel minimum
// width keep the amounts flush with each other in one column.
QLabel *Valor(const char *nombre, QWidget *padre)
{
    auto *l = Nombrado(new QLabel(padre), nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

} // namespace

TFormVarios::TFormVarios(Interfaz &ui, QWidget *parent) : QDialog(parent), ui_(ui)
{
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Préstamos (sist. amort. francés)"));
    // The controls must exist before the connections below, which take their pointers.
    CrearControles();

    // idToggled fires for the button being unchecked as well as for the one being checked, so
    // reacting only to marcado runs SelecClick once per switch.
    connect(selecGrupo_, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            SelecClick();
    });
    // textChanged also fires on setText, so every change of a term, typed or set by code,
    // recomputes.
    connect(EditVariable, &QLineEdit::textChanged, this, &TFormVarios::EditVariableChange);
    connect(EditInteres, &QLineEdit::textChanged, this, &TFormVarios::EditInteresChange);
    connect(EditAnys, &QLineEdit::textChanged, this, &TFormVarios::EditInteresChange);
    connect(EditPlazos, &QLineEdit::textChanged, this, &TFormVarios::EditInteresChange);
    connect(FDesde, &QDateEdit::dateChanged, this, &TFormVarios::FDesdeChange);
    // The hidden result field carries the result text; its change is what refreshes every result
    // and total label.
    connect(EditResultado, &QLineEdit::textChanged, this, &TFormVarios::EditResultadoChange);
    // Pasted or dropped text passes the same filter as typed keys.
    connect(EditVariable, &QLineEdit::textEdited, this, [this] { FiltrarPegado(EditVariable, true); });
    connect(EditInteres, &QLineEdit::textEdited, this, [this] { FiltrarPegado(EditInteres, true); });
    connect(EditAnys, &QLineEdit::textEdited, this, [this] { FiltrarPegado(EditAnys, true); });
    // Instalments per year take whole numbers only, matching EditPlazosKeyPress.
    connect(EditPlazos, &QLineEdit::textEdited, this, [this] { FiltrarPegado(EditPlazos, false); });
    connect(BotTablaAmortiza, &QPushButton::clicked, this, &TFormVarios::BotTablaAmortizaClick);
    connect(BotImprimirPantalla, &QToolButton::clicked, this, &TFormVarios::BotImprimirPantallaClick);
    connect(BotCerrar, &QPushButton::clicked, this, &TFormVarios::BotCerrarClick);
    connect(BotCalcula, &QPushButton::clicked, this, &TFormVarios::BotCalculaClick);
    // One filter serves the four fields (keys and focus) and the bold result label (double click).
    for (QObject *o : {static_cast<QObject *>(EditVariable), static_cast<QObject *>(EditInteres),
                       static_cast<QObject *>(EditAnys), static_cast<QObject *>(EditPlazos),
                       static_cast<QObject *>(LResultado2dec)})
        o->installEventFilter(this);
    // FormCreate only empties the two peseta labels; they fill again on the next change of amount
    // or result.
    FormCreate();
    // The amount field reads its label, which says capital or instalment as
    // the choice above it does; the choice says what it computes.
    Accesible::Nombrar(this, {{QStringLiteral("SelecCuota"), QStringLiteral("Calcular la cuota")},
                              {QStringLiteral("SelecCapital"), QStringLiteral("Calcular el capital")},
                              {QStringLiteral("EditInteres"), QStringLiteral("Interés")},
                              {QStringLiteral("EditAnys"), QStringLiteral("Años")},
                              {QStringLiteral("EditPlazos"), QStringLiteral("Plazos por año")},
                              {QStringLiteral("FDesde"), QStringLiteral("Fecha del primer pago")},
                              {QStringLiteral("EditResultado"), QStringLiteral("Cuota")}});
}

void TFormVarios::CrearControles()
{
    Selec = Nombrado(new QGroupBox(QStringLiteral("Calcular: "), this), "Selec");
    selecCuota_ = Nombrado(new QRadioButton(QStringLiteral("&Cuota"), Selec), "SelecCuota");
    selecCapital_ = Nombrado(new QRadioButton(QStringLiteral("Ca&pital"), Selec), "SelecCapital");
    selecGrupo_ = new QButtonGroup(this);
    // Ids 0 and 1 are what Indice reads: 1 computes the capital, 0 the instalment.
    selecGrupo_->addButton(selecCuota_, 0);
    selecGrupo_->addButton(selecCapital_, 1);
    // Checked before the idToggled connection exists, so this default does not run SelecClick.
    selecCuota_->setChecked(true);
    auto *opciones = new QHBoxLayout(Selec);
    opciones->addWidget(selecCuota_);
    opciones->addWidget(selecCapital_);

    Label1 = Nombrado(new QLabel(QStringLiteral("Capital"), this), "Label1");
    EditVariable = Nombrado(new QLineEdit(this), "EditVariable");
    Label1->setBuddy(EditVariable);
    LVariablePtas = Valor("LVariablePtas", this);
    EditInteres = Nombrado(new QLineEdit(this), "EditInteres");
    EditAnys = Nombrado(new QLineEdit(this), "EditAnys");
    // The field starts at 12 instalments a year, the monthly case that gets a last-payment date.
    EditPlazos = Nombrado(new QLineEdit(QStringLiteral("12"), this), "EditPlazos");
    for (QLineEdit *e : {EditVariable, EditInteres, EditAnys, EditPlazos}) {
        e->setAlignment(Qt::AlignRight);
        // The default context menu keeps paste available; pasted text is cleaned by FiltrarPegado,
        // since the key filter never sees it.
        e->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    FDesde = Nombrado(new QDateEdit(this), "FDesde");
    FDesde->setCalendarPopup(true);
    FDesde->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

    Label5 = Nombrado(new QLabel(QStringLiteral("Cuota"), this), "Label5");
    EditResultado = Nombrado(new QLineEdit(this), "EditResultado");
    // Never shown: it only holds the result text, so comparing and setting it in BotCalculaClick
    // is what drives EditResultadoChange.
    EditResultado->setVisible(false);
    LResultado2dec = Valor("LResultado2dec", this);
    QFont negrita = LResultado2dec->font();
    negrita.setBold(true);
    LResultado2dec->setFont(negrita);
    // The bold label shows two decimals; the full-precision text is in LResultado, which a double
    // click shows or hides.
    LResultado2dec->setToolTip(QStringLiteral("Doble clic: resultado completo"));
    LResultado = Valor("LResultado", this);
    LResultado->setVisible(false);
    LResultadoPtas = Valor("LResultadoPtas", this);
    LPlazos = Valor("LPlazos", this);
    LInteresPlazo = Valor("LInteresPlazo", this);
    LTotIntereses = Valor("LTotIntereses", this);
    LTotDevuelto = Valor("LTotDevuelto", this);
    Label13 = Nombrado(new QLabel(QStringLiteral("Último pago:"), this), "Label13");
    LFechaHasta = Valor("LFechaHasta", this);
    // The caption appears only when BotCalculaClick has a last-payment date to show.
    Label13->setVisible(false);

    BotTablaAmortiza = Nombrado(new QPushButton(QStringLiteral("&Amortiz."), this), "BotTablaAmortiza");
    // Enabled only while the last computation gave a valid result.
    BotTablaAmortiza->setEnabled(false);
    BotImprimirPantalla = Nombrado(new QToolButton(this), "BotImprimirPantalla");
    Iconos::Poner(BotImprimirPantalla, QStringLiteral("document-print"));
    BotImprimirPantalla->setToolTip(QStringLiteral("Imrpimir pantalla"));
    BotImprimirPantalla->setFocusPolicy(Qt::TabFocus);
    BotCerrar = Nombrado(new QPushButton(QStringLiteral("&Cerrar"), this), "BotCerrar");
    BotCalcula = Nombrado(new QPushButton(QStringLiteral("&Calcular"), this), "BotCalcula");
    // The computation runs on every change, so this button stays hidden; its click still runs
    // BotCalculaClick.
    BotCalcula->setVisible(false);
    // Enter belongs to the fields' own rules, never to a default button.
    for (QPushButton *b : {BotTablaAmortiza, BotCerrar, BotCalcula}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Column 0 holds captions, 1 euro amounts and 2 peseta amounts; fila advances on the last
    // widget of each row.
    auto *g = new QGridLayout;
    int fila = 0;
    g->addWidget(Etiqueta(QStringLiteral("Euros:"), this), fila, 1, Qt::AlignRight);
    g->addWidget(Etiqueta(QStringLiteral("Pesetas:"), this), fila++, 2, Qt::AlignRight);
    g->addWidget(Label1, fila, 0);
    g->addWidget(EditVariable, fila, 1);
    g->addWidget(LVariablePtas, fila++, 2);
    g->addWidget(Etiqueta(QStringLiteral("Interés año %"), this), fila, 0);
    g->addWidget(EditInteres, fila++, 1);
    g->addWidget(Etiqueta(QStringLiteral("nº años"), this), fila, 0);
    g->addWidget(EditAnys, fila++, 1);
    g->addWidget(Etiqueta(QStringLiteral("Plazos/año"), this), fila, 0);
    g->addWidget(EditPlazos, fila++, 1);
    g->addWidget(Etiqueta(QStringLiteral("Primer pago:"), this), fila, 0);
    g->addWidget(FDesde, fila++, 1);
    g->addWidget(Label5, fila, 0);
    g->addWidget(LResultado2dec, fila, 1);
    g->addWidget(LResultadoPtas, fila++, 2);
    // A row of its own under the rounded result, for the full-precision text when it is shown.
    g->addWidget(LResultado, fila++, 1);
    g->addWidget(Etiqueta(QStringLiteral("Núm. plazos;"), this), fila, 0);
    g->addWidget(LPlazos, fila++, 1);
    g->addWidget(Etiqueta(QStringLiteral("Interés plazo"), this), fila, 0);
    g->addWidget(LInteresPlazo, fila++, 1);
    g->addWidget(Etiqueta(QStringLiteral("Total  intereses: "), this), fila, 0);
    g->addWidget(LTotIntereses, fila++, 1);
    g->addWidget(Etiqueta(QStringLiteral("Total  devuelto: "), this), fila, 0);
    g->addWidget(LTotDevuelto, fila++, 1);
    g->addWidget(Label13, fila, 0);
    g->addWidget(LFechaHasta, fila++, 1);
    // The hidden result field needs a place in the layout but, being hidden, takes no room.
    g->addWidget(EditResultado, fila, 0);

    auto *botones = new QHBoxLayout;
    botones->addWidget(BotTablaAmortiza);
    botones->addWidget(BotImprimirPantalla);
    botones->addStretch();
    botones->addWidget(BotCalcula);
    botones->addWidget(BotCerrar);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Selec);
    v->addLayout(g);
    v->addLayout(botones);
    // A fixed-size constraint makes the window follow its contents, so showing the last-payment
    // row or the full result resizes it.
    v->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(selecCuota_, selecCapital_);
    setTabOrder(selecCapital_, EditVariable);
    setTabOrder(EditVariable, EditInteres);
    setTabOrder(EditInteres, EditAnys);
    setTabOrder(EditAnys, EditPlazos);
    setTabOrder(EditPlazos, FDesde);
    setTabOrder(FDesde, BotTablaAmortiza);
    setTabOrder(BotTablaAmortiza, BotImprimirPantalla);
    setTabOrder(BotImprimirPantalla, BotCerrar);
}

// Anything but id 1, including no checked button (-1), counts as computing the instalment.
int TFormVarios::Indice() const
{
    return selecGrupo_->checkedId() == 1 ? 1 : 0;
}

void TFormVarios::FormCreate()
{
    LVariablePtas->clear();
    LResultadoPtas->clear();
}

void TFormVarios::FormShow()
{
    // The focus reason is not a window-activation one, so the event filter treats this as entering
    // the amount; setting today's date recomputes through FDesdeChange when the date changes.
    EditVariable->setFocus(Qt::OtherFocusReason);
    FDesde->setDate(QDate::currentDate());
}

void TFormVarios::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // mostrada_ keeps FormShow to the first showing, so showing again does not move focus or reset
    // the date.
    if (!mostrada_) {
        mostrada_ = true;
        FormShow();
    }
}

void TFormVarios::BotCalculaClick()
{
    // The braced list follows Datos' member order: choice, amount, rate, years, instalments per
    // year, first payment date.
    const Prestamo::Resultado r = Prestamo::Calcular({Indice() == 1, EditVariable->text(), EditInteres->text(),
                                                      EditAnys->text(), EditPlazos->text(), FDesde->date()});
    // The displays follow the result text; when the text is the same but the
    // terms are not (a new number of years for an empty amount), they are
    // brought up to date all the same.
    if (EditResultado->text() == r.texto)
        EditResultadoChange();
    else
        EditResultado->setText(r.texto);
    // By now setting the result text has filled the total labels through EditResultadoChange, so
    // this clearing must come after it or stale totals would stay on an invalid result.
    if (!r.valido) {
        for (QLabel *l : {LInteresPlazo, LTotIntereses, LTotDevuelto, LPlazos, LFechaHasta})
            l->clear();
        Label13->setVisible(false);
        BotTablaAmortiza->setEnabled(false);
        // Only a field that cannot be read raises a message; empty or zero terms just give "0"
        // silently.
        if (!r.campoIlegible.isEmpty())
            ui_.Error(QStringLiteral("El campo «%1» no contiene un número válido.").arg(r.campoIlegible));
        return;
    }
    BotTablaAmortiza->setEnabled(true);
    // fechaHasta is empty unless the loan is monthly, which keeps the caption hidden.
    LFechaHasta->setText(r.fechaHasta);
    Label13->setVisible(!r.fechaHasta.isEmpty());
}

void TFormVarios::EditResultadoChange()
{
    const QString texto = EditResultado->text();
    // The two-decimal and peseta labels are rounded views of this one value; LResultado keeps the
    // text as it came.
    const double valor = TextoANumero(texto);
    LResultado->setText(texto);
    LResultado2dec->setText(FormatearNumero(valor, QStringLiteral("#,##0.00")));
    LResultadoPtas->setText(FormatearNumero(valor * Funcion::PesetasPorEuro, QStringLiteral("#,###")));
    // Totals are built from the full result text, not the two-decimal label, so they carry no
    // rounding of the instalment.
    const Prestamo::Totales t =
        Prestamo::CalcularTotales(Indice() == 1, texto, EditVariable->text(), EditAnys->text(), EditPlazos->text());
    LTotIntereses->setText(t.intereses);
    LTotDevuelto->setText(t.devuelto);
    LPlazos->setText(t.plazos);
    LInteresPlazo->setText(t.interesPlazo);
}

void TFormVarios::SelecClick()
{
    const bool capital = Indice() == 1;
    Label1->setText(capital ? QStringLiteral("Cuota") : QStringLiteral("Capital"));
    Label5->setText(capital ? QStringLiteral("Capital") : QStringLiteral("Cuota"));
    // Setting "0" recomputes through EditVariableChange only when the text was different; the
    // explicit call covers an amount that already read "0", so the result always follows the new
    // choice.
    EditVariable->setText(QStringLiteral("0"));
    BotCalculaClick();
    EditVariable->setFocus(Qt::OtherFocusReason);
}

void TFormVarios::EditVariableChange()
{
    const double valor = TextoANumero(EditVariable->text());
    // Peseta equivalent of whatever the field reads now, with up to two decimals, set before the
    // result it leads to is computed.
    LVariablePtas->setText(FormatearNumero(valor * Funcion::PesetasPorEuro, QStringLiteral("#,###.##")));
    BotCalculaClick();
}

void TFormVarios::EditInteresChange()
{
    BotCalculaClick();
}

void TFormVarios::FDesdeChange()
{
    BotCalculaClick();
}

// The amount is shown for typing without thousands points but with all its
// decimals, so entering the field never changes its value; 0 is shown empty.
void TFormVarios::EditVariableClick()
{
    const double valor = TextoANumero(EditVariable->text());
    const QString texto = valor == 0 ? QString() : Funcion::FormatoGeneral(valor);
    // Comparing first avoids a setText that would recompute and reset the cursor when nothing
    // changes.
    if (texto != EditVariable->text())
        EditVariable->setText(texto);
}

void TFormVarios::EditVariableExit()
{
    double valor = 0;
    // Empty or unreadable text is left as typed, so the calculation can still name the field; text
    // already carrying thousands points fails the strict reading and is left alone too. Leaving
    // rounds the amount to two decimals, and that rounded text is what later computations use.
    if (!EditVariable->text().isEmpty() && Prestamo::LeerEstricto(EditVariable->text(), valor))
        EditVariable->setText(FormatearNumero(valor, QStringLiteral("#,##0.00")));
}

void TFormVarios::TeclaDecimal(QLineEdit *campo, QChar &Key)
{
    // A point counts as the decimal comma.
    if (Key == u'.')
        Key = u',';
    // A comma already in the text drops a second one: "3,5" followed by "." gives nothing.
    if (Key == u',' && campo->text().contains(u','))
        Key = QChar();
    else if (Key == u'\r') {
        // Enter is consumed after moving focus on, so it never reaches the field.
        SiguienteControl(campo);
        Key = QChar();
    } else if (Key != u'\b' && Key != u',' && !(Key >= u'0' && Key <= u'9'))
        Key = QChar();
}

void TFormVarios::EditVariableKeyPress(QChar &Key)
{
    // Space or '*' empties the whole amount and is not typed.
    if (Key == u' ' || Key == u'*') {
        EditVariable->clear();
        Key = QChar();
        return;
    }
    TeclaDecimal(EditVariable, Key);
}

void TFormVarios::EditVariableKeyDown(int Key)
{
    if (Key == Qt::Key_Delete)
        EditVariable->clear();
}

void TFormVarios::EditInteresKeyPress(QChar &Key)
{
    TeclaDecimal(EditInteres, Key);
}

void TFormVarios::EditAnysKeyPress(QChar &Key)
{
    TeclaDecimal(EditAnys, Key);
}

void TFormVarios::EditPlazosKeyPress(QChar &Key)
{
    // Only digits and Backspace pass; a comma, a point and Enter are all dropped, so Enter does
    // not move on from this field.
    if (Key != u'\b' && !(Key >= u'0' && Key <= u'9'))
        Key = QChar();
}

void TFormVarios::EditInteresExit()
{
    // A field that cannot be read strictly is kept as 0.
    if (!Prestamo::LeerEstricto(EditInteres->text(), interes_))
        interes_ = 0;
}

void TFormVarios::EditAnysExit()
{
    if (!Prestamo::LeerEstricto(EditAnys->text(), anys_))
        anys_ = 0;
}

void TFormVarios::EditPlazosExit()
{
    if (!Prestamo::LeerEstricto(EditPlazos->text(), plazos_))
        plazos_ = 0;
}

// isHidden tells an explicit hide apart from an invisible parent, so the toggle works from the
// label's own state.
void TFormVarios::LResultado2decDblClick()
{
    LResultado->setVisible(LResultado->isHidden());
}

void TFormVarios::BotTablaAmortizaClick()
{
    // The amount is put in its leaving form before it is read; if that changes the text, the
    // recomputation it sets off runs first, so the result read below belongs to the same amount.
    EditVariableExit();
    const double m = TextoANumero(EditPlazos->text());
    const double anys = TextoANumero(EditAnys->text());
    const double interes = TextoANumero(EditInteres->text());
    // n counts whole instalments: 12 a year for 2,5 years gives 30; for 0,1 years, 1,2 truncates
    // to 1.
    const double n = std::trunc(m * anys);
    const bool capital = Indice() == 1;
    const QString importe = EditVariable->text();
    const QString resultado = LResultado->text();

    TFormCuadroAmortiza cuadro(ui_, this);
    Prestamo::Condiciones &c = cuadro.Datos;
    c.primerPago = FDesde->date();
    c.fechas = !LFechaHasta->text().isEmpty();
    // Past the largest count the schedule is cut to its 600 rows anyway.
    c.plazos = n >= double(INT_MAX) ? INT_MAX : int(n);
    // Periodic percentage: 5 a year over 12 gives 0.4166667. The button is only enabled after a
    // valid result, which needs non-zero terms, so m is not 0 here.
    c.tipo = interes / m;
    c.interesAnual = interes;
    // The typed amount is the given one and the full result text the computed one; which is
    // capital and which instalment depends on the choice.
    c.capital = TextoANumero(capital ? resultado : importe);
    c.cuota = TextoANumero(capital ? importe : resultado);

    TextosCuadro t;
    t.capital = capital ? resultado : importe;
    t.interes = EditInteres->text();
    // Shows the clipped count, INT_MAX past the int range.
    t.plazos = QString::number(c.plazos);
    t.totIntereses = LTotIntereses->text();
    t.totalPagar = LTotDevuelto->text();
    t.cuotaMes = capital ? importe : resultado;
    t.anyos = EditAnys->text();
    t.plazosAnyo = EditPlazos->text();
    t.interesMedio = LInteresPlazo->text();
    // In capital mode the instalment is the typed amount, rounded here to two decimals; otherwise
    // the label already holds the rounded result.
    t.cuota2dec = capital ? FormatearNumero(TextoANumero(importe), QStringLiteral("#,##0.00")) : LResultado2dec->text();
    cuadro.FijarTextos(t);
    // The schedule window runs modally through ui_; being a local, it is destroyed when this
    // method returns.
    ui_.Modal(cuadro);
}

void TFormVarios::BotImprimirPantallaClick()
{
    Informe::ImprimirVentana(ui_, *this, QStringLiteral("la pantalla"));
}

void TFormVarios::BotCerrarClick()
{
    close();
}

// textEdited comes only from user edits, so the setText here does not loop back; "12a,5" pasted
// into the amount becomes "12,5".
void TFormVarios::FiltrarPegado(QLineEdit *campo, bool decimales)
{
    const QString limpio = Prestamo::FiltrarTecleado(campo->text(), decimales);
    if (limpio != campo->text())
        campo->setText(limpio);
}

// Runs the field's key rule on a typed character; true when the key was
// taken here (dropped, replaced or handled), false to let the field have it.
bool TFormVarios::FiltrarTecla(QLineEdit *campo, QKeyEvent *tecla)
{
    // Delete in the amount clears it whole and is swallowed so the field does not delete one
    // character as well.
    if (campo == EditVariable && tecla->key() == Qt::Key_Delete) {
        EditVariableKeyDown(tecla->key());
        return true;
    }
    QChar key;
    // Enter, Return and Backspace become the characters the key rules test; a printable character
    // counts only without Ctrl, Alt or Meta, so Shift still types symbols such as '*'.
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        key = u'\r';
    else if (tecla->key() == Qt::Key_Backspace)
        key = u'\b';
    else if (tecla->text().size() == 1 && tecla->text().at(0).isPrint()
             && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        key = tecla->text().at(0);
    else
        return false; // arrows, Home, shortcuts: the field's own
    // The copy tells a dropped key (null), an accepted one (unchanged) and a replaced one (point
    // turned into comma) apart.
    const QChar original = key;
    if (campo == EditVariable)
        EditVariableKeyPress(key);
    else if (campo == EditInteres)
        EditInteresKeyPress(key);
    else if (campo == EditAnys)
        EditAnysKeyPress(key);
    else
        EditPlazosKeyPress(key);
    if (key.isNull())
        return true;
    // An unchanged key goes back to the field, which handles it itself, Backspace included.
    if (key == original)
        return false;
    // A replaced key is inserted in place of the original, which is then swallowed.
    campo->insert(QString(key));
    return true;
}

bool TFormVarios::eventFilter(QObject *objeto, QEvent *evento)
{
    // The label is only watched for double clicks; returning false lets it still get every event.
    if (objeto == LResultado2dec) {
        if (evento->type() == QEvent::MouseButtonDblClick)
            LResultado2decDblClick();
        return false;
    }
    auto *campo = qobject_cast<QLineEdit *>(objeto);
    if (!campo)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress:
        return FiltrarTecla(campo, static_cast<QKeyEvent *>(evento));
    case QEvent::FocusIn:
        // Coming back from another window or a popup does not reformat the amount; a click or Tab
        // into it does.
        if (campo == EditVariable) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(evento)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                EditVariableClick();
        }
        return false;
    case QEvent::FocusOut: {
        // Leaving the window for a message or a menu is not leaving the field.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(evento)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            return false;
        if (campo == EditVariable)
            EditVariableExit();
        else if (campo == EditInteres)
            EditInteresExit();
        else if (campo == EditAnys)
            EditAnysExit();
        else if (campo == EditPlazos)
            EditPlazosExit();
        // Focus events always pass on so the fields keep their own focus handling.
        return false;
    }
    default:
        return false;
    }
}
