// Assembly of the "Varios" page: controls, layout and connections.

#include "PanelDigitos.h"

#include "Accesible.h"
#include "ColoresFijos.h"
#include "CampoFiltrado.h"
#include "Configuracion.h"
#include "Iconos.h"
#include "RotuloPulsable.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Background of every read-only result field, set the same in every theme.
const QColor Plata(0xC0, 0xC0, 0xC0);

// The QLineEdit limit and the filter limit are set only when maximo > 0. The width cap is 14 + 9
// per character, with at least 2 counted: maximo 8 gives 86 px, and maximo 1 or 2 gives 32 px.
// With maximo 0 there is no length limit and no width cap. setMaxLength also truncates text the
// program writes with setText, so fields that receive longer program text pass 0 here.
CampoFiltrado *Campo(QWidget *padre, const QString &nombre, int maximo, const QString &pista,
                     const std::optional<FiltroTeclas> &filtro)
{
    auto *c = new CampoFiltrado(nombre, padre);
    if (maximo > 0) {
        c->setMaxLength(maximo);
        c->FijarLongitud(maximo);
        c->setMaximumWidth(14 + 9 * qMax(maximo, 2));
    }
    // Without a filter, CampoFiltrado lets every character through (EditProv).
    if (filtro)
        c->FijarFiltro(*filtro);
    c->setToolTip(pista);
    return c;
}

// A grey read-only result; only CodIBAN stays in the Tab order.
QLineEdit *Resultado(QWidget *padre, const QString &nombre, int maximo, const QString &pista, bool tabulable = false)
{
    // A plain QLineEdit, not a CampoFiltrado: its text is only written by the program, so no key
    // filter is needed.
    auto *r = new QLineEdit(padre);
    r->setObjectName(nombre);
    r->setReadOnly(true);
    r->setMaxLength(maximo);
    r->setToolTip(pista);
    // Results outside the Tab order can still take focus on a click, so their text can be selected
    // and copied.
    r->setFocusPolicy(tabulable ? Qt::StrongFocus : Qt::ClickFocus);
    r->setMaximumWidth(14 + 9 * qMax(maximo, 2));
    // Grey in every theme, with black text on it rather than a light theme text.
    ColoresFijos::Fondo(r, QPalette::Base, Plata);
    ColoresFijos::Texto(r, QPalette::Text, Qt::black);
    return r;
}

QToolButton *BotonCopia(QWidget *padre, const QString &nombre, const QString &pista)
{
    // NoFocus means a click does not move focus out of the field being edited. That field
    // therefore emits no Salida because of the click.
    auto *b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setToolTip(pista);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    Iconos::Poner(b, QStringLiteral("edit-copy"));
    return b;
}

// The buttons act as clickable captions. A QButtonGroup is exclusive by default, so once one is
// checked, clicking another unchecks it.
QToolButton *BotonTitulo(QWidget *padre, const QString &texto, const QString &nombre, QButtonGroup *grupo)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setText(texto);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    grupo->addButton(b);
    return b;
}

// The tick or the cross of the CIF check: the desktop theme's, else drawn.
QPixmap Dibujo(bool bien)
{
    // If the theme has no such icon, a 16×16 tick (green) or cross (red) is drawn with a 2.5-pixel
    // round-capped pen on a transparent background.
    const QIcon tema = QIcon::fromTheme(bien ? QStringLiteral("emblem-ok-symbolic") : QStringLiteral("window-close"));
    if (!tema.isNull())
        return tema.pixmap(16, 16);
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bien ? QColor(0, 128, 0) : QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    if (bien) {
        p.drawLine(QPointF(2.5, 8.5), QPointF(6.5, 12.5));
        p.drawLine(QPointF(6.5, 12.5), QPointF(13.5, 3.5));
    } else {
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return px;
}

// One identifier group: rows of controls, each led by its caption, with
// the help context number of the group.
QFrame *Grupo(QWidget *padre, int contexto, const QList<QList<QWidget *>> &filas)
{
    // Every row must hold at least one widget, because front() is read for the caption. The
    // HelpContext property stores the contexto number on the frame.
    auto *f = new QFrame(padre);
    f->setFrameShape(QFrame::StyledPanel);
    f->setProperty("HelpContext", contexto);
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(2);
    for (const QList<QWidget *> &fila : filas) {
        auto *h = new QHBoxLayout;
        h->setSpacing(3);
        // Captions line up at 70 pixels and are never cut when the page is narrow.
        fila.front()->setMinimumWidth(qMax(70, fila.front()->sizeHint().width()));
        for (QWidget *w : fila) {
            // Widgets are reparented into the frame, including captions created by Titulo without
            // a parent. The trailing stretch keeps each row packed to the left.
            w->setParent(f);
            h->addWidget(w);
        }
        h->addStretch(1);
        v->addLayout(h);
    }
    return f;
}

QLabel *Titulo(const QString &texto, QWidget *companero)
{
    // The buddy makes the "&" letter of the caption move focus to companero. The parent is set
    // later, when Grupo reparents the row.
    auto *l = new QLabel(texto);
    l->setBuddy(companero);
    return l;
}

} // namespace

// The order matters. CrearIdentificadores installs the panel's QGridLayout, which CrearConversion
// and CrearPorcentajes fetch through layout(). Conectar runs last because it connects the pointers
// the three builders set.
TPanelDigitos::TPanelDigitos(Configuracion &configuracion, Interfaz &ui, QWidget *parent)
    : QFrame(parent), cfg_(configuracion), ui_(ui)
{
    setObjectName(QStringLiteral("PanelDigitos"));
    setAutoFillBackground(true);
    setMinimumWidth(478);
    CrearIdentificadores();
    CrearConversion();
    CrearPorcentajes();
    Conectar();
    // Each pair is an objectName, which must match one given with setObjectName below, and a
    // readable name for that control.
    Accesible::Nombrar(this, {{QStringLiteral("BotComprobarCIF"), QStringLiteral("Comprobar CIF")},
                              {QStringLiteral("CodIBAN"), QStringLiteral("Dígitos de control IBAN")},
                              {QStringLiteral("EPesetas"), QStringLiteral("Pesetas")},
                              {QStringLiteral("EEuros"), QStringLiteral("Euros")},
                              {QStringLiteral("CodDNI"), QStringLiteral("Dígitos de control del DNI")},
                              {QStringLiteral("CodNAF"), QStringLiteral("Dígitos de control del NAF")},
                              {QStringLiteral("CodNexp"), QStringLiteral("Dígitos de control del expediente")},
                              {QStringLiteral("CodCCC2"), QStringLiteral("Dígitos de control de la cuenta de cotización")},
                              {QStringLiteral("BCalNum"), QStringLiteral("Calcular el número")},
                              {QStringLiteral("BCalPor"), QStringLiteral("Calcular el porcentaje")},
                              {QStringLiteral("BCalResul"), QStringLiteral("Calcular el resultado")},
                              {QStringLiteral("BMasPor"), QStringLiteral("Sumar el porcentaje")},
                              {QStringLiteral("BMenosPor"), QStringLiteral("Restar el porcentaje")},
                              {QStringLiteral("EditNumero"), QStringLiteral("Número")},
                              {QStringLiteral("EditPor"), QStringLiteral("Porcentaje")},
                              {QStringLiteral("EditResultado"), QStringLiteral("Resultado")}});
}

void TPanelDigitos::CrearIdentificadores()
{
    // One digits-only filter copied into every numeric identifier field.
    const FiltroTeclas cifras = FiltroTeclas::Cifras();
    const QString dc = QStringLiteral("dígitos de control");

    // X, Y and Z are allowed besides digits. With upper-casing on, a typed "x" becomes "X".
    EditNIFNumero = Campo(this, QStringLiteral("EditNIFNumero"), 8, QStringLiteral("nº d.n.i."),
                          FiltroTeclas{QStringLiteral("0123456789XYZ"), true, false, false});
    CodNIF = Resultado(this, QStringLiteral("CodNIF"), 2, QStringLiteral("letra nif"));
    CodDNI = Resultado(this, QStringLiteral("CodDNI"), 2, dc);
    BotCopPPPNIF = BotonCopia(this, QStringLiteral("BotCopPPPNIF"), QStringLiteral("Copia en NIF al portapapeles"));

    // Only digits and the listed capital letters pass; lower-case ASCII letters are upper-cased
    // first.
    EditCIF = Campo(this, QStringLiteral("EditCIF"), 9, QStringLiteral("nº d.n.i."),
                    FiltroTeclas{QStringLiteral("0123456789ABCDEFGHNPQS"), true, false, false});
    // The tick, the cross and the check button are all created hidden.
    Imagen_bien = new QLabel(this);
    Imagen_bien->setObjectName(QStringLiteral("Imagen_bien"));
    Imagen_bien->setPixmap(Dibujo(true));
    Imagen_bien->hide();
    Imagen_mal = new QLabel(this);
    Imagen_mal->setObjectName(QStringLiteral("Imagen_mal"));
    Imagen_mal->setPixmap(Dibujo(false));
    Imagen_mal->hide();
    BotComprobarCIF = new QToolButton(this);
    BotComprobarCIF->setObjectName(QStringLiteral("BotComprobarCIF"));
    BotComprobarCIF->setFocusPolicy(Qt::NoFocus);
    BotComprobarCIF->hide();
    // A second copy button; Conectar wires it to the same BotCopPPPNIFClick as BotCopPPPNIF.
    SpeedButton4 = BotonCopia(this, QStringLiteral("SpeedButton4"), QStringLiteral("Copia en NIF al portapapeles"));

    EditNAFProvincia = Campo(this, QStringLiteral("EditNAFProvincia"), 2, QStringLiteral("provincia"), cifras);
    EditNAFNumero = Campo(this, QStringLiteral("EditNAFNumero"), 8, QStringLiteral("número de afiliación"), cifras);
    CodNAF = Resultado(this, QStringLiteral("CodNAF"), 2, dc);
    BotCopPPPNAF = BotonCopia(this, QStringLiteral("BotCopPPPNAF"), QStringLiteral("Copia en NAF al portapapeles"));

    // A clickable caption whose Pulsado signal goes to Label28Click.
    Label28 = new RotuloPulsable(QStringLiteral("IBAN"), QStringLiteral("Label28"), this);
    Label28->setToolTip(QStringLiteral("Click aqui para calcular Iban otros paises"));
    PaisIBAN = Campo(this, QStringLiteral("PaisIBAN"), 3, QStringLiteral("Código del país  p.ej. ES"), FiltroTeclas::Letras());
    // Preset to "ES" and disabled, so the user cannot edit it until it is enabled again.
    PaisIBAN->setText(QStringLiteral("ES"));
    PaisIBAN->setEnabled(false);
    CodIBAN = Resultado(this, QStringLiteral("CodIBAN"), 4, QString(), true);
    // With maximo 0 this field has no length limit and no width cap, so it is given a minimum
    // width of 220 px instead. It starts hidden.
    ECuentaIBAN = Campo(this, QStringLiteral("ECuentaIBAN"), 0,
                        QStringLiteral("pulse intro al finalizar de introducir la cuenta para el cálculo del dígito de control"),
                        FiltroTeclas::LetrasYCifras());
    ECuentaIBAN->setMinimumWidth(220);
    ECuentaIBAN->hide();
    EditCCCBanco = Campo(this, QStringLiteral("EditCCCBanco"), 4, QStringLiteral("banco"), cifras);
    EditCCCSucursal = Campo(this, QStringLiteral("EditCCCSucursal"), 4, QStringLiteral("sucursal"), cifras);
    CodCCC = Resultado(this, QStringLiteral("CodCCC"), 2, QStringLiteral("D.C."));
    EditCCCNumero = Campo(this, QStringLiteral("EditCCCNumero"), 10, QStringLiteral("nº de cuenta"), cifras);
    BotCopCCCaPPP = BotonCopia(this, QStringLiteral("BotCopCCCaPPP"), QStringLiteral("Copia CCC al portapapeles"));
    SpeedButton3 = BotonCopia(this, QStringLiteral("SpeedButton3"), QStringLiteral("Copia IBAN al portapapeles"));

    // The province of an expediente takes any character, "*" included.
    EditProv = Campo(this, QStringLiteral("EditProv"), 2, QStringLiteral("provincia"), std::nullopt);
    // maxLength 2 is already set, so a longer configured value is cut to its first two characters.
    EditProv->setText(cfg_.Provincia);
    EditANY = Campo(this, QStringLiteral("EditANY"), 2, QStringLiteral("año (AA)"), cifras);
    EditNexp = Campo(this, QStringLiteral("EditNexp"), 6, QStringLiteral("nº de expediente"), cifras);
    CodNexp = Resultado(this, QStringLiteral("CodNexp"), 2, dc);
    BotCopPPPNEXP = BotonCopia(this, QStringLiteral("BotCopPPPNEXP"), QStringLiteral("Copia en nº Expte. al portapapeles"));

    // Unlike EditProv, this province field takes digits only.
    EditProv2 = Campo(this, QStringLiteral("EditProv2"), 2, QStringLiteral("provincia"), cifras);
    EditProv2->setText(cfg_.Provincia2);
    EditCCC = Campo(this, QStringLiteral("EditCCC"), 7, QStringLiteral("nº cuenta"), cifras);
    CodCCC2 = Resultado(this, QStringLiteral("CodCCC2"), 2, dc);
    BotCopCCC2 = BotonCopia(this, QStringLiteral("BotCopCCC2"), QStringLiteral("Copia el Cód. Cta. Cotización al portapapeles"));

    auto *lista = new QVBoxLayout;
    lista->setSpacing(2);
    // Each inner list is a row whose first widget is its caption. Captions made by Titulo send
    // their mnemonic to the field that follows.
    lista->addWidget(Grupo(this, 4200, {{Titulo(QStringLiteral("&NIF/NIE:"), EditNIFNumero), EditNIFNumero, CodNIF, CodDNI, BotCopPPPNIF},
                                        {Titulo(QStringLiteral("&CIF"), EditCIF), EditCIF, Imagen_bien, Imagen_mal, BotComprobarCIF, SpeedButton4}}));
    lista->addWidget(Grupo(this, 4300, {{Titulo(QStringLiteral("N&AF:"), EditNAFProvincia), EditNAFProvincia, EditNAFNumero, CodNAF, BotCopPPPNAF}}));
    lista->addWidget(Grupo(this, 4400, {{Label28, PaisIBAN, CodIBAN, ECuentaIBAN, SpeedButton3},
                                        {Titulo(QStringLiteral("&CCC:"), EditCCCBanco), EditCCCBanco, EditCCCSucursal, CodCCC, EditCCCNumero, BotCopCCCaPPP}}));
    lista->addWidget(Grupo(this, 4500, {{Titulo(QStringLiteral("Nº E&xp"), EditProv), EditProv, EditANY, EditNexp, CodNexp, BotCopPPPNEXP}}));
    lista->addWidget(Grupo(this, 4550, {{Titulo(QStringLiteral("Cod.Cta.Cot."), EditProv2), EditProv2, EditCCC, CodCCC2, BotCopCCC2}}));
    auto *leyenda = new QHBoxLayout;
    // The bold "*" and the text beside it form a legend under the groups.
    auto *asterisco = new QLabel(QStringLiteral("*"), this);
    asterisco->setObjectName(QStringLiteral("Label24"));
    QFont grande = asterisco->font();
    grande.setBold(true);
    asterisco->setFont(grande);
    leyenda->addWidget(asterisco);
    leyenda->addWidget(new QLabel(QStringLiteral("= Borra el campo"), this));
    leyenda->addStretch(1);
    lista->addLayout(leyenda);
    lista->addStretch(1);

    // Built with this as parent, the grid becomes the panel's layout(). The identifier list spans
    // rows 0–2 of column 0. Column 1 later takes the conversion panel (row 0), the percentage
    // group (row 1) and the two buttons (row 2).
    auto *raiz = new QGridLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->addLayout(lista, 0, 0, 3, 1);
}

void TPanelDigitos::CrearConversion()
{
    PanelConversion = new QFrame(this);
    PanelConversion->setObjectName(QStringLiteral("PanelConversion"));
    PanelConversion->setFrameShape(QFrame::StyledPanel);
    PanelConversion->setProperty("HelpContext", 4100);
    // maximo is 0 here, so QLineEdit sets no maxLength. FijarLongitud then limits only what the
    // user types or pastes.
    EPesetas = Campo(PanelConversion, QStringLiteral("EPesetas"), 0, QString(), FiltroTeclas::Cifras());
    EPesetas->FijarLongitud(16); // masked amounts written by the program may be longer
    EEuros = Campo(PanelConversion, QStringLiteral("EEuros"), 0, QString(), FiltroTeclas::Decimales());
    // Euros allow 13 typed characters, the decimal comma included.
    EEuros->FijarLongitud(13);
    // The casts give the initializer list one element type so both fields can be looped over.
    for (QLineEdit *c : {static_cast<QLineEdit *>(EPesetas), static_cast<QLineEdit *>(EEuros)})
        c->setAlignment(Qt::AlignRight);
    BotCopEPesetas = BotonCopia(PanelConversion, QStringLiteral("BotCopEPesetas"), QStringLiteral("Copia en ptas. al portapapeles"));
    BotCopEEuros = BotonCopia(PanelConversion, QStringLiteral("BotCopEEuros"), QStringLiteral("Copia en euros al portapapeles"));
    auto *g = new QGridLayout(PanelConversion);
    g->setContentsMargins(4, 2, 4, 2);
    g->addWidget(new QLabel(QStringLiteral("Pesetas"), PanelConversion), 0, 0);
    g->addWidget(EPesetas, 0, 1);
    g->addWidget(BotCopEPesetas, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Euros"), PanelConversion), 1, 0);
    g->addWidget(EEuros, 1, 1);
    g->addWidget(BotCopEEuros, 1, 2);
    // The static_cast relies on CrearIdentificadores having already installed a QGridLayout.
    static_cast<QGridLayout *>(layout())->addWidget(PanelConversion, 0, 1);
}

void TPanelDigitos::CrearPorcentajes()
{
    auto *grupo = new QGroupBox(QStringLiteral("Cálculo de porcentajes:"), this);
    grupo->setObjectName(QStringLiteral("GroupPorcentajes"));
    grupo->setToolTip(QStringLiteral("Seleccionar el dato que se desconoce pulsando sobre el título del campo"));
    grupo->setProperty("HelpContext", 4600);
    // Two separate exclusive groups: one holds the three field captions, the other the + and −
    // signs. A choice in one does not uncheck a button in the other.
    auto *titulos = new QButtonGroup(grupo);
    BCalNum = BotonTitulo(grupo, QStringLiteral("Número"), QStringLiteral("BCalNum"), titulos);
    BCalPor = BotonTitulo(grupo, QStringLiteral("%"), QStringLiteral("BCalPor"), titulos);
    BCalResul = BotonTitulo(grupo, QStringLiteral("Resultado"), QStringLiteral("BCalResul"), titulos);
    auto *signos = new QButtonGroup(grupo);
    BMasPor = BotonTitulo(grupo, QStringLiteral("+"), QStringLiteral("BMasPor"), signos);
    BMenosPor = BotonTitulo(grupo, QStringLiteral("-"), QStringLiteral("BMenosPor"), signos);
    // The sign starts as +, matching the "+" shown in LSigno.
    BMasPor->setChecked(true);
    const FiltroTeclas decimales = FiltroTeclas::Decimales();
    // The three percentage fields share one Decimales filter and have no length limit.
    EditNumero = Campo(grupo, QStringLiteral("EditNumero"), 0, QString(), decimales);
    EditPor = Campo(grupo, QStringLiteral("EditPor"), 0, QString(), decimales);
    EditResultado = Campo(grupo, QStringLiteral("EditResultado"), 0, QString(), decimales);
    const QString incognita = QStringLiteral("Haga click en el título para seleccionar la incógnita");
    LSigno = new QLabel(QStringLiteral("+"), grupo);
    LSigno->setObjectName(QStringLiteral("LSigno"));
    LSigno->setToolTip(incognita);
    Label20 = new RotuloPulsable(QStringLiteral("="), QStringLiteral("Label20"), grupo);
    Label20->setToolTip(incognita);
    LNumPorPtas = new QLabel(grupo);
    LNumPorPtas->setObjectName(QStringLiteral("LNumPorPtas"));
    LResPorPtas = new QLabel(grupo);
    LResPorPtas->setObjectName(QStringLiteral("LResPorPtas"));
    for (QLabel *l : {LNumPorPtas, LResPorPtas})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *g = new QGridLayout(grupo);
    g->setSpacing(3);
    g->addWidget(BCalNum, 0, 0);
    g->addWidget(BCalPor, 0, 2);
    g->addWidget(BCalResul, 0, 4);
    g->addWidget(EditNumero, 1, 0);
    g->addWidget(LSigno, 1, 1);
    g->addWidget(EditPor, 1, 2);
    g->addWidget(Label20, 1, 3);
    g->addWidget(EditResultado, 1, 4);
    g->addWidget(LNumPorPtas, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Ptas."), grupo), 2, 2, Qt::AlignCenter);
    g->addWidget(LResPorPtas, 2, 4);
    auto *sentido = new QHBoxLayout;
    sentido->addWidget(BMasPor);
    sentido->addWidget(BMenosPor);
    sentido->addStretch(1);
    g->addLayout(sentido, 3, 0, 1, 5);
    // Resultado's caption is checked first, then ElegirIncognita receives that field and its
    // caption, so the page opens with Resultado as the selected unknown.
    BCalResul->setChecked(true);
    ElegirIncognita(EditResultado, BCalResul);

    BVarios = new QPushButton(QStringLiteral("Cálculo préstamos"), this);
    BVarios->setObjectName(QStringLiteral("BVarios"));
    BVarios->setProperty("HelpContext", 4700);
    // With autoDefault off, neither button becomes the one Enter presses when the page sits inside
    // a dialog.
    BVarios->setAutoDefault(false);
    SpeedButton5 = new QPushButton(QStringLiteral("Cambio Moneda"), this);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(BVarios);
    botones->addWidget(SpeedButton5);
    auto *raiz = static_cast<QGridLayout *>(layout());
    raiz->addWidget(grupo, 1, 1);
    raiz->addLayout(botones, 2, 1, Qt::AlignTop);
    // In a larger window the conversion and percentage fields take the width
    // and the page stays at the top; the identifiers keep their lengths.
    raiz->setColumnStretch(1, 1);
    raiz->setRowStretch(3, 1);
}

void TPanelDigitos::Conectar()
{
    // textChanged also fires for text the program writes, not only for typed text.
    connect(EditNIFNumero, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditNIFNumeroKeyPress);
    connect(EditNIFNumero, &QLineEdit::textChanged, this, &TPanelDigitos::EditNIFNumeroChange);
    connect(EditNIFNumero, &CampoFiltrado::Salida, this, &TPanelDigitos::EditNIFNumeroExit);
    connect(BotCopPPPNIF, &QToolButton::clicked, this, &TPanelDigitos::BotCopPPPNIFClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &TPanelDigitos::BotCopPPPNIFClick);

    connect(EditCIF, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditCIFKeyPress);
    connect(EditCIF, &QLineEdit::textChanged, this, &TPanelDigitos::EditCIFChange);
    connect(BotComprobarCIF, &QToolButton::clicked, this, &TPanelDigitos::BotComprobarCIFClick);

    // Both NAF fields share one key handler and one exit handler.
    for (CampoFiltrado *c : {EditNAFProvincia, EditNAFNumero}) {
        connect(c, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditNAFProvinciaKeyPress);
        connect(c, &CampoFiltrado::Salida, this, &TPanelDigitos::EditNAFProvinciaExit);
    }
    // Only the province field's text changes are connected here.
    connect(EditNAFProvincia, &QLineEdit::textChanged, this, &TPanelDigitos::EditNAFProvinciaChange);
    connect(BotCopPPPNAF, &QToolButton::clicked, this, &TPanelDigitos::BotCopPPPNAFClick);

    // The three CCC fields share a key handler and an exit handler. Banco and sucursal share one
    // change handler, and the account number has its own.
    for (CampoFiltrado *c : {EditCCCBanco, EditCCCSucursal, EditCCCNumero}) {
        connect(c, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditCCCBancoKeyPress);
        connect(c, &CampoFiltrado::Salida, this, &TPanelDigitos::EditCCCBancoExit);
    }
    connect(EditCCCBanco, &QLineEdit::textChanged, this, &TPanelDigitos::EditCCCBancoChange);
    connect(EditCCCSucursal, &QLineEdit::textChanged, this, &TPanelDigitos::EditCCCBancoChange);
    connect(EditCCCNumero, &QLineEdit::textChanged, this, &TPanelDigitos::EditCCCNumeroChange);
    connect(Label28, &RotuloPulsable::Pulsado, this, &TPanelDigitos::Label28Click);
    connect(PaisIBAN, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::PaisIBANKeyPress);
    // Changes to the country and to the account field both go to PaisIBANChange.
    connect(PaisIBAN, &QLineEdit::textChanged, this, &TPanelDigitos::PaisIBANChange);
    connect(ECuentaIBAN, &QLineEdit::textChanged, this, &TPanelDigitos::PaisIBANChange);
    connect(ECuentaIBAN, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::ECuentaIBANKeyPress);
    connect(ECuentaIBAN, &CampoFiltrado::Salida, this, &TPanelDigitos::ECuentaIBANExit);
    connect(BotCopCCCaPPP, &QToolButton::clicked, this, &TPanelDigitos::BotCopCCCaPPPClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TPanelDigitos::SpeedButton3Click);

    // EditProv has no key handler; like its missing filter, any typed character reaches it.
    for (CampoFiltrado *c : {EditANY, EditNexp})
        connect(c, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditANYKeyPress);
    for (CampoFiltrado *c : {EditProv, EditANY, EditNexp})
        connect(c, &CampoFiltrado::Salida, this, &TPanelDigitos::EditProvExit);
    connect(EditProv, &QLineEdit::textChanged, this, &TPanelDigitos::EditProvChange);
    connect(EditANY, &QLineEdit::textChanged, this, &TPanelDigitos::EditProvChange);
    connect(EditNexp, &QLineEdit::textChanged, this, &TPanelDigitos::EditNexpChange);
    connect(BotCopPPPNEXP, &QToolButton::clicked, this, &TPanelDigitos::BotCopPPPNEXPClick);

    for (CampoFiltrado *c : {EditProv2, EditCCC}) {
        connect(c, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditProv2KeyPress);
        connect(c, &CampoFiltrado::Salida, this, &TPanelDigitos::EditProv2Exit);
    }
    connect(EditProv2, &QLineEdit::textChanged, this, &TPanelDigitos::EditProv2Change);
    connect(EditCCC, &QLineEdit::textChanged, this, &TPanelDigitos::EditCCCChange);
    connect(BotCopCCC2, &QToolButton::clicked, this, &TPanelDigitos::BotCopCCC2Click);

    // EPesetas gets a Salida handler but EEuros does not. Both get Entrada handlers.
    connect(EPesetas, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EPesetasKeyPress);
    connect(EPesetas, &QLineEdit::textChanged, this, &TPanelDigitos::EPesetasChange);
    connect(EPesetas, &CampoFiltrado::Entrada, this, &TPanelDigitos::EPesetasEnter);
    connect(EPesetas, &CampoFiltrado::Salida, this, &TPanelDigitos::EPesetasExit);
    connect(EEuros, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EEurosKeyPress);
    connect(EEuros, &QLineEdit::textChanged, this, &TPanelDigitos::EEurosChange);
    connect(EEuros, &CampoFiltrado::Entrada, this, &TPanelDigitos::EEurosEnter);
    connect(BotCopEPesetas, &QToolButton::clicked, this, &TPanelDigitos::BotCopEPesetasClick);
    connect(BotCopEEuros, &QToolButton::clicked, this, &TPanelDigitos::BotCopEEurosClick);

    connect(EditNumero, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditNumeroKeyPress);
    connect(EditPor, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditPorKeyPress);
    connect(EditResultado, &CampoFiltrado::TeclaPulsada, this, &TPanelDigitos::EditResultadoKeyPress);
    // A change in any of the three percentage fields goes to the same EditNumeroChange.
    for (CampoFiltrado *c : {EditNumero, EditPor, EditResultado})
        connect(c, &QLineEdit::textChanged, this, &TPanelDigitos::EditNumeroChange);
    connect(EditNumero, &CampoFiltrado::Pulsado, this, &TPanelDigitos::EditNumeroClick);
    connect(EditPor, &CampoFiltrado::Pulsado, this, &TPanelDigitos::EditPorClick);
    // EditPor runs EditPorClick both on a click and on focus arriving by any real focus change,
    // Tab included.
    connect(EditPor, &CampoFiltrado::Entrada, this, &TPanelDigitos::EditPorClick);
    connect(EditResultado, &CampoFiltrado::Pulsado, this, &TPanelDigitos::EditResultadoClick);
    connect(EditNumero, &CampoFiltrado::Salida, this, &TPanelDigitos::EditNumeroExit);
    connect(EditPor, &CampoFiltrado::Salida, this, &TPanelDigitos::EditPorExit);
    connect(EditResultado, &CampoFiltrado::Salida, this, &TPanelDigitos::EditResultadoExit);
    connect(BCalNum, &QToolButton::clicked, this, &TPanelDigitos::BCalNumClick);
    connect(BCalPor, &QToolButton::clicked, this, &TPanelDigitos::BCalPorClick);
    connect(BCalResul, &QToolButton::clicked, this, &TPanelDigitos::BCalResulClick);
    connect(BMasPor, &QToolButton::clicked, this, &TPanelDigitos::BMasPorClick);
    // Both sign buttons share BMasPorClick, so that handler must tell the sign from which button
    // is checked.
    connect(BMenosPor, &QToolButton::clicked, this, &TPanelDigitos::BMasPorClick);
    connect(Label20, &RotuloPulsable::Pulsado, this, &TPanelDigitos::Label20Click);

    // The two buttons at the foot of column 1 each have their own click handler.
    connect(BVarios, &QPushButton::clicked, this, &TPanelDigitos::BVariosClick);
    connect(SpeedButton5, &QPushButton::clicked, this, &TPanelDigitos::SpeedButton5Click);
}
