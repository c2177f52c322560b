// The schedule window: the grid through its model, the report and the PDF.

#include "CuadroAmortiza.h"

#include "Accesible.h"
#include "Iconos.h"
#include "ImagenVentana.h"
#include "Interfaz.h"
#include "LisAmortiza.h"
#include "ModeloCuadro.h"
#include "Pintar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

template <class W>
W *Nombrado(W *w, const char *nombre)
{
    // The object name lets widgets be found by name, as the accessibility call in the constructor
    // does for "XCuadro".
    w->setObjectName(QLatin1String(nombre));
    return w;
}

} // namespace

TFormCuadroAmortiza::TFormCuadroAmortiza(Interfaz &ui, QWidget *parent, Reloj reloj)
    : QDialog(parent), ui_(ui), reloj_(reloj ? std::move(reloj) : Reloj(&QDateTime::currentDateTime))
{
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Cuadro amortización:"));
    // The controls must exist before the signal connections and the naming below use them.
    CrearControles();
    connect(BotImprimir, &QToolButton::clicked, this, &TFormCuadroAmortiza::BotImprimirClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormCuadroAmortiza::SpeedButton1Click);
    connect(BotCerrar, &QPushButton::clicked, this, &TFormCuadroAmortiza::BotCerrarClick);
    // This finds the grid by the object name CrearControles gave it, so the two names must stay
    // equal.
    Accesible::Nombrar(this, {{QStringLiteral("XCuadro"), QStringLiteral("Cuadro de amortización")}});
}

TFormCuadroAmortiza::~TFormCuadroAmortiza() = default;

void TFormCuadroAmortiza::CrearControles()
{
    auto *resumen = new QGridLayout;
    // Each call puts a plain caption at the given column and a bold value label just right of it,
    // so one grid row holds two caption/value pairs.
    auto valor = [&](const char *nombre, const QString &titulo, int fila, int columna) {
        auto *l = Nombrado(new QLabel(this), nombre);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        resumen->addWidget(new QLabel(titulo, this), fila, columna);
        resumen->addWidget(l, fila, columna + 1);
        return l;
    };
    LCapital = valor("LCapital", QStringLiteral("Capital: "), 0, 0);
    LInteres = valor("LInteres", QStringLiteral("Interés anual (%):"), 0, 2);
    LNumanyos = valor("LNumanyos", QStringLiteral("Nº Años:"), 1, 0);
    LPlazosAnyo = valor("LPlazosAnyo", QStringLiteral("Nº plazos año:"), 1, 2);
    LPlazos = valor("LPlazos", QStringLiteral("Nº plazos:"), 2, 0);
    LCuota2dec = valor("LCuota2dec", QStringLiteral("Cuota mes:"), 2, 2);
    LTotInteres = valor("LTotInteres", QStringLiteral("Total Intereses:"), 3, 0);
    LTotaPagar = valor("LTotaPagar", QStringLiteral("Total a pagar:"), 3, 2);
    LInteresmed = valor("LInteresmed", QStringLiteral("Interés promedio:"), 4, 0);
    // This label stays hidden and is never placed in a layout, but its text still reaches the
    // report through CrearInforme.
    LCuotaMes = Nombrado(new QLabel(this), "LCuotaMes");
    LCuotaMes->setVisible(false);

    modelo_ = new ModeloCuadro(this);
    XCuadro = Nombrado(new QTableView(this), "XCuadro");
    XCuadro->setModel(modelo_);
    XCuadro->verticalHeader()->setVisible(false);
    XCuadro->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    XCuadro->verticalHeader()->setDefaultSectionSize(24);
    XCuadro->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    XCuadro->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // These widths only hold until the first show, when AjustarAnchos sets them again from the
    // real texts.
    XCuadro->setColumnWidth(0, 89);
    for (int c = 1; c < 7; ++c)
        XCuadro->setColumnWidth(c, 75);

    BotImprimir = Nombrado(new QToolButton(this), "BotImprimir");
    Iconos::Poner(BotImprimir, QStringLiteral("document-print"));
    BotImprimir->setToolTip(QStringLiteral("Informe completo por pantalla"));
    BotImprimir->setFocusPolicy(Qt::TabFocus);
    SpeedButton1 = Nombrado(new QPushButton(QStringLiteral("&PDF"), this), "SpeedButton1");
    SpeedButton1->setToolTip(QStringLiteral("Genera informe completo en PDF"));
    BotCerrar = Nombrado(new QPushButton(QStringLiteral("&Cerrar"), this), "BotCerrar");
    // With autoDefault off, Enter does not press PDF or Cerrar just because they have focus.
    for (QPushButton *b : {SpeedButton1, BotCerrar})
        b->setAutoDefault(false);

    auto *botones = new QHBoxLayout;
    botones->addWidget(BotImprimir);
    botones->addWidget(SpeedButton1);
    botones->addStretch();
    botones->addWidget(BotCerrar);
    auto *v = new QVBoxLayout(this);
    v->addLayout(resumen);
    v->addWidget(XCuadro, 1);
    v->addLayout(botones);
}

void TFormCuadroAmortiza::FijarTextos(const TextosCuadro &t)
{
    LCapital->setText(t.capital);
    LInteres->setText(t.interes);
    LPlazos->setText(t.plazos);
    LTotInteres->setText(t.totIntereses);
    LTotaPagar->setText(t.totalPagar);
    LCuotaMes->setText(t.cuotaMes);
    LNumanyos->setText(t.anyos);
    LPlazosAnyo->setText(t.plazosAnyo);
    LInteresmed->setText(t.interesMedio);
    LCuota2dec->setText(t.cuota2dec);
}

void TFormCuadroAmortiza::showEvent(QShowEvent *evento)
{
    // FormShow runs on the first show only, so Datos and the texts must be set before the dialog
    // is first shown. Later shows keep the old rows.
    if (!mostrada_) {
        mostrada_ = true;
        FormShow();
    }
    QDialog::showEvent(evento);
}

void TFormCuadroAmortiza::FormShow()
{
    // The warning only tells the user; Amortizacion itself clamps the rows to kMaxPlazos.
    if (Datos.plazos > Prestamo::kMaxPlazos)
        ui_.Informacion(QStringLiteral("Máximo 600 plazos"));
    const std::vector<Prestamo::Fila> filas = Prestamo::Amortizacion(Datos);
    std::vector<QStringList> textos;
    textos.reserve(filas.size());
    for (const Prestamo::Fila &f : filas)
        textos.push_back(Prestamo::TextosFila(f, Datos.fechas));
    // The order matters here: widths are measured from the model's rows, and GenerarTabla reads
    // the same texts back, so both need the model filled first.
    modelo_->Fijar(Prestamo::CabecerasCuadro(Datos.fechas), std::move(textos));
    AjustarAnchos();
    GenerarTabla();
    // The schedule is centred on the screen, not beside its caller.
    if (QScreen *pantalla = screen())
        move(pantalla->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The first column is 80 pixels with dates and 40 without, the window 570
// or 530; wider where this desktop's font needs more for the longest text.
void TFormCuadroAmortiza::AjustarAnchos()
{
    const QFontMetrics fm = XCuadro->fontMetrics();
    const int filas = modelo_->rowCount();
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        // Without dates, the base total is 40 + 6×75 = 490 pixels before any text widens a column.
        int ancho = c == 0 ? (Datos.fechas ? 80 : 40) : 75;
        // The header text plus 16 pixels of padding is the least a column may take, so long
        // headings are never cut.
        ancho = std::max(ancho, XCuadro->horizontalHeader()->fontMetrics().horizontalAdvance(
                                    modelo_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString())
                                    + 16);
        // The widest texts are the last row's (dates, totals) and the first's (pending).
        for (int fila : {0, filas - 1})
            if (fila >= 0)
                ancho = std::max(ancho, fm.horizontalAdvance(modelo_->Fila(fila).value(c)) + 12);
        XCuadro->setColumnWidth(c, ancho);
        total += ancho;
    }
    // Room for the vertical scrollbar is added because a long schedule always scrolls.
    const int marco = XCuadro->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The window grows only to fit the columns. It never shrinks below 530 or 570 pixels wide or
    // 480 pixels high.
    resize(std::max(Datos.fechas ? 570 : 530, total + marco + 2 * XCuadro->frameWidth() + 24),
           std::max(height(), 480));
}

void TFormCuadroAmortiza::GenerarTabla()
{
    // Clearing first lets a second call rebuild the table instead of appending to it.
    amortizacion_.clear();
    amortizacion_.reserve(size_t(modelo_->rowCount()));
    for (int k = 0; k < modelo_->rowCount(); ++k)
        amortizacion_.push_back(Prestamo::LeerFila(modelo_->Fila(k)));
}

TFormLisAmortiza TFormCuadroAmortiza::CrearInforme() const
{
    TFormLisAmortiza r;
    r.QRCapital = LCapital->text();
    // The label holds the rate without a sign; only the report adds "%".
    r.QRInteres = LInteres->text() + QStringLiteral("%");
    r.QRNumPlazos = LPlazos->text();
    // This copies the hidden instalment label, which the report keeps but does not print.
    r.QRCuota = LCuotaMes->text();
    r.QRTotInt = LTotInteres->text();
    r.QRNAnyos = LNumanyos->text();
    r.QRPlazosanyo = LPlazosAnyo->text();
    r.QRIntProm = LInteresmed->text();
    r.QRCuota2dec = LCuota2dec->text();
    return r;
}

void TFormCuadroAmortiza::BotImprimirClick()
{
    TFormLisAmortiza informe = CrearInforme();
    // The clock is read at the moment of printing, and that value is stamped in the footer.
    const Informe::Definicion d = informe.QRLisAmortiza(amortizacion_, reloj_());
    // The lambda takes d by reference, so d must outlive this call, as it does here.
    ui_.Imprimir([&d](QPrinter &impresora) { return Informe::Imprimir(d, impresora); }, true);
}

void TFormCuadroAmortiza::SpeedButton1Click()
{
    const QString ruta = ui_.ConExtension(ui_.ArchivoGuardar(QStringLiteral("Guardar el cuadro en PDF"),
                                                             QStringLiteral("PDF (*.pdf *.PDF)"),
                                                             Prestamo::NombrePdf(reloj_())),
                                          QStringLiteral("pdf"));
    // An empty path means the save dialog gave no file, so nothing is written.
    if (ruta.isEmpty())
        return;
    TFormLisAmortiza informe = CrearInforme();
    // The clock is read again here for the footer, apart from the reading used in the proposed
    // name.
    const Informe::Definicion d = informe.QRLisAmortiza(amortizacion_, reloj_());
    if (Informe::EscribirPdf(d, ruta))
        ui_.Informacion(QStringLiteral("Generado el fichero: ") + ruta);
    else
        ui_.Error(QStringLiteral("No se ha podido generar el fichero: ") + ruta
                  + QStringLiteral("\nSi ya existía un fichero con ese nombre, no se ha modificado."));
}

void TFormCuadroAmortiza::BotCerrarClick()
{
    close();
}
