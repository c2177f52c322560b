// The schedule report's layout: A4 portrait, 10 mm margins, Arial.

#include "LisAmortiza.h"
#include "VersionTallyra.h"

using namespace Informe;

namespace {

// The report's coordinates are in millimetres from the left margin: 190 is the width of A4 minus
// two 10 mm margins.
constexpr double kAncho = 190; // between the margins
constexpr double kPrimera = 28; // the instalment column; the six amounts share the rest
// Each amount column is (190 − 28) / 6 = 27 mm wide.
constexpr double kImporte = (kAncho - kPrimera) / 6;

// Left edge of report column c.
double Columna(int c)
{
    // Column 3, for example, starts at 28 + 2×27 = 82 mm.
    return c == 0 ? 0 : kPrimera + (c - 1) * kImporte;
}

double AnchoColumna(int c)
{
    return c == 0 ? kPrimera : kImporte;
}

const Qt::Alignment kDerecha = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kIzquierda = Qt::AlignLeft | Qt::AlignVCenter;

Banda Titulo(const TFormLisAmortiza &r)
{
    Banda b;
    b.alto = 40;
    // The title spans the full width, and the terms start below it at 13 mm.
    b.campos << Texto(QRectF(0, 0, kAncho, 9), QStringLiteral("CUADRO AMORTIZACIÓN"), Qt::AlignCenter,
                      Fuente(14, true));
    const QFont etiqueta = Fuente(10);
    const QFont valor = Fuente(10, true);
    const struct {
        QString titulo;
        QString texto;
    } pares[] = {
        {QStringLiteral("Capital:"), r.QRCapital},          {QStringLiteral("Interés anual:"), r.QRInteres},
        {QStringLiteral("Nº años:"), r.QRNAnyos},           {QStringLiteral("Plazos año:"), r.QRPlazosanyo},
        {QStringLiteral("Nº plazos:"), r.QRNumPlazos},      {QStringLiteral("Cuota:"), r.QRCuota2dec},
        {QStringLiteral("Total intereses:"), r.QRTotInt},   {QStringLiteral("Prom Interés plazo:"), r.QRIntProm},
    };
    // Pairs alternate between the left half (x 0) and the right half (x 100), two to a line. Lines
    // sit at y 13, 19, 25 and 31, so the last one ends at 36 within the 40 mm band.
    for (int i = 0; i < 8; ++i) {
        const double x = i % 2 == 0 ? 0 : 100;
        const double y = 13 + (i / 2) * 6;
        b.campos << Texto(QRectF(x, y, 38, 5), pares[i].titulo, kIzquierda, etiqueta)
                 << Texto(QRectF(x + 38, y, 50, 5), pares[i].texto, kIzquierda, valor);
    }
    return b;
}

Banda Cabeceras()
{
    Banda b;
    b.alto = 14;
    // Only the label text is given here; the field is tagged as the page number so the report
    // engine supplies it on each page.
    Campo pagina = Texto(QRectF(kAncho - 40, 0, 40, 5), QStringLiteral("Pág.: "), kDerecha, Fuente(8));
    pagina.dato = Dato::Pagina;
    b.campos << pagina;
    // The two rules bracket the headings, which sit at 7 to 12 mm between them.
    b.lineas << QLineF(0, 6, kAncho, 6) << QLineF(0, 13, kAncho, 13);
    const QString titulos[] = {QStringLiteral("Plazo"),     QStringLiteral("Intereses"),
                               QStringLiteral("Capital"),   QStringLiteral("Pagado"),
                               QStringLiteral("Pendiente"), QStringLiteral("Intereses acum."),
                               QStringLiteral("prom.intereses")};
    for (int c = 0; c < 7; ++c)
        b.campos << Texto(QRectF(Columna(c), 7, AnchoColumna(c) - 1, 5), titulos[c], kDerecha, Fuente(9, true));
    return b;
}

Banda Detalle()
{
    Banda b;
    b.alto = 5;
    for (int c = 0; c < 7; ++c)
        b.campos << Valor(QRectF(Columna(c), 0, AnchoColumna(c) - 1, 5), c, kDerecha, Fuente(9));
    return b;
}

Banda Pie(const QString &version)
{
    Banda b;
    b.alto = 6;
    b.lineas << QLineF(0, 0.5, kAncho, 0.5);
    b.campos << Texto(QRectF(0, 1, 90, 5), version, kIzquierda, Fuente(8));
    Campo momento = Texto(QRectF(100, 1, kAncho - 100, 5), QString(), kDerecha, Fuente(8));
    // The empty text is filled from the moment tagged on the field, which QRLisAmortiza sets from
    // its argument.
    momento.dato = Dato::FechaHora;
    b.campos << momento;
    return b;
}

} // namespace

void TFormLisAmortiza::QRBand1BeforePrint()
{
    QRLPie = QStringLiteral("Tallyra v.") + QStringLiteral(TALLYRA_VERSION);
}

Definicion TFormLisAmortiza::QRLisAmortiza(const std::vector<Prestamo::FilaTabla> &tabla, const QDateTime &momento)
{
    // The version label must be set before the footer band copies it.
    QRBand1BeforePrint();
    Definicion d;
    d.tituloDocumento = QStringLiteral("Impresión cuadro amortización");
    d.titulo = Titulo(*this);
    d.cabeceraColumnas = Cabeceras();
    d.detalle = Detalle();
    d.pie = Pie(QRLPie);
    d.momento = momento;
    d.filas.reserve(tabla.size());
    for (const Prestamo::FilaTabla &f : tabla)
        d.filas.push_back(Prestamo::TextosInforme(f));
    return d;
}
