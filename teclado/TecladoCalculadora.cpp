/*
 * Builds the keypad from the kTeclas table, one checkable tool button per row, all in one
 * exclusive group. Grid rows are recorded in teclas_ with their Pulsacion and emit Pulsada when
 * clicked. The off-grid row becomes the hidden latch holder ninguna_. Screen-reader names for the
 * keys whose meaning follows the mode come from three five-entry arrays, read by NombreDeTecla and
 * applied by NombrarSegunModo. Mostrar applies a mode's TablaTeclas to the shared keys.
 */
#include "TecladoCalculadora.h"
#include "ColoresFijos.h"
#include "NombresTeclas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>

namespace {

// These three carry a description and are the calculator entries; the SinUso variants repeat the
// caption with an empty description, so a screen reader announces nothing for the key's action.
const NombreTecla Por{QStringLiteral("Por"), QStringLiteral("Multiplica  (x o *)")};
const NombreTecla Dividir{QStringLiteral("Dividido entre"), QStringLiteral("Divide  (/)")};
const NombreTecla PorCiento{QStringLiteral("Por ciento"), QStringLiteral("Porcentaje  (%)")};
// Disabled, or under another mode's page: named by the caption, doing nothing.
const NombreTecla PorSinUso{QStringLiteral("Por"), {}};
const NombreTecla DividirSinUso{QStringLiteral("Dividido entre"), {}};
const NombreTecla PorCientoSinUso{QStringLiteral("Por ciento"), {}};
// Used only for BPORCENT in configuration, where its name follows the ":" caption rather than "%".
const NombreTecla DosPuntosSinUso{QStringLiteral("Dos puntos"), {}};

// Calculator, dates, time, "Varios", configuration.
const NombreTecla kPor[5] = {
    Por,
    {QStringLiteral("Tecla de fecha"),
     QStringLiteral("Toma la fecha o los días; tras una fecha da los días hasta la segunda o la fecha a tantos "
                    "días  (*, F o Intro)")},
    {QStringLiteral("Diferencia de horas"),
     QStringLiteral("Toma la hora de inicio y luego la de fin, y da el tiempo entre las dos  (*, H o Intro)")},
    PorSinUso,
    PorSinUso,
};
// Only calculator and dates give "/" a job; the other three modes get the caption name with no
// description.
const NombreTecla kDividir[5] = {
    Dividir,
    {QStringLiteral("Barra de fecha"), QStringLiteral("Escribe la barra que separa el día, el mes y el año  (/)")},
    DividirSinUso,
    DividirSinUso,
    DividirSinUso,
};
// In time mode the key types ":"; configuration keeps the "Dos puntos" name but without a
// description.
const NombreTecla kPorCiento[5] = {
    PorCiento,
    PorCientoSinUso,
    {QStringLiteral("Dos puntos"), QStringLiteral("Escribe los dos puntos que separan horas, minutos y segundos  (:)")},
    PorCientoSinUso,
    DosPuntosSinUso,
};

// One keypad button; kTeclas holds one per button, and row order is the order the buttons are
// created and laid out.
struct DefTecla {
    const char *objeto;
    const char *rotulo;
    const char *pista;    // the hint, with the keyboard key in brackets
    Tecla tecla;
    // Zero for every key that is not a digit; PulsacionDe turns that zero into a null QChar.
    char caracter;        // the digit of Tecla::Digito
    int fila, columna;    // -1: off the grid
    const char *nombre;   // what a screen reader calls it; null: its caption, or its hint without the key
    // Points to kPor, kDividir or kPorCiento, indexed by the mode's number; null for keys whose
    // name is fixed.
    const NombreTecla *segunModo; // five names, one per mode, for a key whose meaning follows the mode
};

// In the order of the grid, row by row: the order a screen reader walks it.
const DefTecla kTeclas[] = {
    {"BBorrarTodo", "C", "Borrar todo   (Esc)", Tecla::BorrarTodo, 0, 0, 0, "Borrar todo", nullptr},
    {"BBorrarUltimo", "CE", "Borrar último  (Suprimir)", Tecla::BorrarUltimo, 0, 0, 1, "Borrar último", nullptr},
    {"BBorrarUno", "<-", "Borrar   (Retroceso)", Tecla::BorrarUno, 0, 0, 2, "Borrar", nullptr},
    {"BSIGNO", "+/-", "Cambiar signo  (&)", Tecla::Signo, 0, 0, 3, "Cambiar signo", nullptr},
    {"BCNT", "CNT", "Nº sumandos  (N)", Tecla::Cuenta, 0, 0, 4, "Nº sumandos", nullptr},
    {"B7", "7", nullptr, Tecla::Digito, '7', 1, 0, nullptr, nullptr},
    {"B8", "8", nullptr, Tecla::Digito, '8', 1, 1, nullptr, nullptr},
    {"B9", "9", nullptr, Tecla::Digito, '9', 1, 2, nullptr, nullptr},
    {"BDIV", "/", nullptr, Tecla::Dividir, 0, 1, 3, nullptr, kDividir},
    {"BPORCENT", "%", nullptr, Tecla::Porcentaje, 0, 1, 4, nullptr, kPorCiento},
    {"B4", "4", nullptr, Tecla::Digito, '4', 2, 0, nullptr, nullptr},
    {"B5", "5", nullptr, Tecla::Digito, '5', 2, 1, nullptr, nullptr},
    {"B6", "6", nullptr, Tecla::Digito, '6', 2, 2, nullptr, nullptr},
    {"BPOR", "x", nullptr, Tecla::Por, 0, 2, 3, nullptr, kPor},
    {"BSS", "Ss", "Subtotal  (S)", Tecla::Subtotal, 0, 2, 4, "Subtotal", nullptr},
    {"B1", "1", nullptr, Tecla::Digito, '1', 3, 0, nullptr, nullptr},
    {"B2", "2", nullptr, Tecla::Digito, '2', 3, 1, nullptr, nullptr},
    {"B3", "3", nullptr, Tecla::Digito, '3', 3, 2, nullptr, nullptr},
    {"BMENOS", "-", nullptr, Tecla::Menos, 0, 3, 3, "Menos", nullptr},
    {"BTOTAL", "T", "Totaliza  (T)", Tecla::Total, 0, 3, 4, "Totaliza", nullptr},
    {"B0", "0", nullptr, Tecla::Digito, '0', 4, 0, nullptr, nullptr},
    {"BCOMA", ",", nullptr, Tecla::Coma, 0, 4, 1, "Coma decimal", nullptr},
    {"BIGUAL", "=", nullptr, Tecla::Igual, 0, 4, 2, "Igual", nullptr},
    {"BMAS", "+", nullptr, Tecla::Mas, 0, 4, 3, "Más", nullptr},
    // Hidden and off the grid: holds the latch while no key is down, and presses nothing.
    {"Bkk", "", nullptr, Tecla::EmpezarEntrada, 0, -1, -1, "Ninguna tecla", nullptr},
};

// Non-digit keys get a null QChar, so a Pulsacion built the same way elsewhere compares equal to
// the one stored in teclas_.
Pulsacion PulsacionDe(const DefTecla &d)
{
    return {d.tecla, d.caracter ? QChar(QLatin1Char(d.caracter)) : QChar()};
}

} // namespace

NombreTecla NombreDeTecla(const QString &boton, Modo modo)
{
    // Any number outside 0..4 falls back to index 0, the calculator entry; for example, a mode
    // numbered 7 gives "Por" for BPOR. Rows without segunModo, and names not in the table, give an
    // empty NombreTecla.
    const int n = Numero(modo);
    for (const DefTecla &d : kTeclas)
        if (d.segunModo && boton == QLatin1String(d.objeto))
            return d.segunModo[n >= 0 && n < 5 ? n : 0];
    return {};
}

TTeclado::TTeclado(QWidget *parent) : QWidget(parent), grupo_(new QButtonGroup(this))
{
    // Exclusive, so checking one button unchecks the rest; the hidden Bkk being checked is how "no
    // key down" is shown.
    grupo_->setExclusive(true);
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    // Kept in fuente_ so Unir can give buttons outside the grid the same bold, larger font.
    fuente_ = font();
    fuente_.setBold(true);
    fuente_.setPointSize(fuente_.pointSize() + 2);
    for (const DefTecla &d : kTeclas) {
        auto *b = new QToolButton(this);
        b->setText(QString::fromUtf8(d.rotulo));
        b->setObjectName(QLatin1String(d.objeto));
        b->setCheckable(true);
        // With NoFocus, clicking a key leaves keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(38, 30);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFont(fuente_);
        if (d.pista)
            b->setToolTip(QString::fromUtf8(d.pista));
        if (d.nombre)
            b->setAccessibleName(QString::fromUtf8(d.nombre));
        // int('7') is 55: the property holds the character code, not the digit's value.
        if (d.tecla == Tecla::Digito)
            b->setProperty("tag", int(d.caracter)); // the digit's character code
        grupo_->addButton(b);
        // The off-grid row is neither added to teclas_ nor connected. Boton(Pulsacion) never
        // returns it, and clicking it emits nothing. It starts checked, so the group begins with
        // no visible key down.
        if (d.fila < 0) {
            ninguna_ = b;
            b->hide();
            b->setChecked(true);
            continue;
        }
        g->addWidget(b, d.fila, d.columna);
        teclas_.append({b, PulsacionDe(d)});
        // The Pulsacion is captured by value, so each click emits its own key.
        connect(b, &QToolButton::clicked, this, [this, p = PulsacionDe(d)] { emit Pulsada(p); });
    }
    // Keys with segunModo have a null nombre in the table, so they get their first names here,
    // those of the calculator.
    NombrarSegunModo(Modo::Calculadora);
}

QToolButton *TTeclado::Boton(const QString &nombre) const
{
    // Only direct children are searched, so a button joined through Unir but parented elsewhere is
    // not found by its name.
    return findChild<QToolButton *>(nombre, Qt::FindDirectChildrenOnly);
}

QToolButton *TTeclado::Boton(const Pulsacion &p) const
{
    // A linear search in insertion order: grid buttons first, then joined ones; the first match
    // wins.
    for (const auto &[b, pulsacion] : teclas_)
        if (pulsacion == p)
            return b;
    return nullptr;
}

void TTeclado::Unir(QToolButton *b, const Pulsacion &p)
{
    grupo_->addButton(b);
    b->setFont(fuente_);
    teclas_.append({b, p});
}

bool TTeclado::Marcar(const Pulsacion &p)
{
    QToolButton *b = Boton(p);
    if (b)
        b->setChecked(true);
    return b;
}

// Because the group is exclusive, checking Bkk unchecks whichever key was down.
void TTeclado::Soltar() { ninguna_->setChecked(true); }

void TTeclado::NombrarSegunModo(Modo modo)
{
    for (const DefTecla &d : kTeclas) {
        if (!d.segunModo)
            continue;
        // Name and description are both overwritten, so an empty description clears the one from
        // the previous mode.
        const NombreTecla t = NombreDeTecla(QLatin1String(d.objeto), modo);
        QToolButton *b = Boton(QLatin1String(d.objeto));
        b->setAccessibleName(t.nombre);
        b->setAccessibleDescription(t.descripcion);
    }
}

void TTeclado::Mostrar(const Maquina::TablaTeclas &t)
{
    // A nullopt entry leaves that button's enabled state as the previous table set it.
    const std::pair<const char *, std::optional<bool>> activas[] = {
        {"BPOR", t.por},     {"BMENOS", t.menos}, {"BDIV", t.dividir},
        {"BPORCENT", t.porcentaje}, {"BSIGNO", t.signo}, {"BIGUAL", t.igual},
    };
    for (const auto &[nombre, activa] : activas)
        if (activa)
            Boton(QLatin1String(nombre))->setEnabled(*activa);
    // An empty caption keeps both the caption and the colour already shown.
    if (!t.textoPor.isEmpty()) {
        // The calculator's "x" in navy, the date and time key "*" in red.
        QToolButton *por = Boton(QStringLiteral("BPOR"));
        por->setText(t.textoPor);
        // Navy only for the exact caption "x"; any other caption gets red.
        ColoresFijos::Texto(por, QPalette::ButtonText, t.textoPor == QLatin1String("x") ? QColor(0, 0, 128) : QColor(Qt::red));
    }
    // An empty textoPorcentaje likewise keeps the current caption.
    if (!t.textoPorcentaje.isEmpty())
        Boton(QStringLiteral("BPORCENT"))->setText(t.textoPorcentaje);
}
