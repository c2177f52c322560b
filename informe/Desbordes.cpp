// Measuring every printed text against its box, page by page.

#include "Desbordes.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace Informe {

namespace {

// Rounding of the measures; far below anything that loses a glyph.
constexpr double kHolgura = 0.01;

// Gives the band name used in Describir's message. Pie breaks out to the return after the switch,
// so any value not listed there also reads as the footer.
const char *NombreBanda(Colocacion::Tipo tipo)
{
    switch (tipo) {
    case Colocacion::CabeceraPagina:
        return "cabecera de página";
    case Colocacion::Titulo:
        return "título";
    case Colocacion::CabeceraColumnas:
        return "cabecera de columnas";
    case Colocacion::Detalle:
        return "detalle";
    case Colocacion::Pie:
        break;
    }
    return "pie";
}

} // namespace

QString Desborde::Describir() const
{
    // Sizes are shown with two decimals and the box position with one. The box is the one
    // Desbordes has already moved to paper coordinates.
    return QStringLiteral("página %1, %2: \"%3\" necesita %4 x %5 mm y su caja en (%6, %7) mide %8 x %9 mm")
        .arg(pagina)
        .arg(QString::fromUtf8(NombreBanda(banda)), texto)
        .arg(medida.width(), 0, 'f', 2)
        .arg(medida.height(), 0, 'f', 2)
        .arg(caja.x(), 0, 'f', 1)
        .arg(caja.y(), 0, 'f', 1)
        .arg(caja.width(), 0, 'f', 2)
        .arg(caja.height(), 0, 'f', 2);
}

std::vector<Desborde> Desbordes(const Definicion &d, const QPaintDevice &dispositivo)
{
    // Converts millimetres to device units. At 300 dpi this is 300 / 25.4 ≈ 11.81 units per mm, so
    // a 30 mm box is about 354 units wide.
    const double k = dispositivo.logicalDpiX() / 25.4; // device units per millimetre
    // Taken once, so every page measures the same date text, just as Pintor formats it once per
    // Pintar.
    const QString momento = MomentoImpreso(d);
    // Measures the same layout that Pintar draws, so the page numbers and rows match the printout.
    const std::vector<Pagina> paginas = Maquetar(d);
    std::vector<Desborde> lista;
    for (size_t i = 0; i < paginas.size(); ++i) {
        const int numero = int(i) + 1;
        for (const Colocacion &c : paginas[i].bandas) {
            // Only detail placements carry a row index. Other bands get null, and their
            // column-bound fields then print nothing.
            const QStringList *fila = c.fila >= 0 ? &d.filas[size_t(c.fila)] : nullptr;
            for (const Campo &campo : BandaDe(d, c.tipo).campos) {
                const QString texto = TextoImpreso(campo, fila, numero, momento);
                if (texto.isEmpty())
                    continue;
                // Uses the font Pintar would pick, so a shrinking field that fits after shrinking
                // is not reported.
                const QFontMetricsF medidas(FuenteImpresa(campo, texto, dispositivo), &dispositivo);
                int banderas = int(campo.alineacion);
                if (campo.ajustar)
                    banderas |= Qt::TextWordWrap;
                const QRectF caja(campo.caja.x() * k, campo.caja.y() * k, campo.caja.width() * k,
                                  campo.caja.height() * k);
                // boundingRect with the field's own flags, including word wrap when ajustar is
                // set, gives the room the laid-out text needs. Dividing by k brings it back to
                // millimetres.
                const QSizeF medida = medidas.boundingRect(caja, banderas, texto).size() / k;
                // With kHolgura, a 30 mm box needing 30.005 mm passes but 30.02 mm is reported.
                // The stored box is shifted by the placement, so it is measured from the paper's
                // corner.
                if (medida.width() > campo.caja.width() + kHolgura || medida.height() > campo.caja.height() + kHolgura)
                    lista.push_back({c.tipo, numero, texto, campo.caja.translated(c.x, c.y), medida});
            }
        }
    }
    return lista;
}

} // namespace Informe
