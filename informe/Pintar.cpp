// The painter side of the report writer: millimetres to device units,
// bands to texts and lines, pages to the printer or a PDF file.

#include "Pintar.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace Informe {

namespace {

// Draws the pages of one Pintar call. It shares the caller's painter and keeps the printed moment,
// so every page shows the same date, plus the last font set so repeated fields skip setFont.
class Pintor {
public:
    Pintor(const Definicion &d, QPainter &p, double puntosPorMm)
        : d_(d), p_(p), k_(puntosPorMm), momento_(MomentoImpreso(d))
    {
    }

    // Bands are drawn in the order Maquetar placed them, each with its own row and the page
    // number.
    void Pagina(const Informe::Pagina &pagina, int numero)
    {
        for (const Colocacion &c : pagina.bandas)
            Banda(BandaDe(d_, c.tipo), c, numero);
    }

private:
    void Banda(const Informe::Banda &b, const Colocacion &c, int numero)
    {
        const QStringList *valores = c.fila >= 0 ? &d_.filas[size_t(c.fila)] : nullptr;
        for (const Campo &campo : b.campos) {
            // The field box is shifted by the band's placement and then scaled, so it is in device
            // units from the paper's corner.
            const QRectF caja((c.x + campo.caja.x()) * k_, (c.y + campo.caja.y()) * k_,
                              campo.caja.width() * k_, campo.caja.height() * k_);
            const QString texto = TextoImpreso(campo, valores, numero, momento_);
            int banderas = int(campo.alineacion);
            if (campo.ajustar)
                banderas |= Qt::TextWordWrap;
            const QFont fuente = campo.encoger ? FuenteImpresa(campo, texto, *p_.device()) : campo.fuente;
            // FuenteImpresa also returns the field's own font when it already fits, so that case
            // takes the cached path.
            if (fuente == campo.fuente) {
                FijarFuente(campo.fuente);
            } else {
                p_.setFont(fuente);
                // A shrunk font is set directly. Clearing fuente_ makes the next FijarFuente call
                // setFont again even if the same field comes next.
                fuente_ = nullptr;
            }
            p_.drawText(caja, banderas, texto);
        }
        if (!b.lineas.isEmpty()) {
            // Lines are 0.25 mm wide in device units. The pen is set back to plain black
            // afterwards so texts keep the default pen.
            p_.setPen(QPen(Qt::black, 0.25 * k_));
            for (const QLineF &l : b.lineas)
                p_.drawLine(QLineF((c.x + l.x1()) * k_, (c.y + l.y1()) * k_, (c.x + l.x2()) * k_,
                                   (c.y + l.y2()) * k_));
            p_.setPen(Qt::black);
        }
    }

    // Changing the font is the costly part of a text; rows repeat the same one.
    void FijarFuente(const QFont &f)
    {
        // The pointer test catches the same field on each detail row. The value test catches equal
        // fonts in different fields. The pointer refers into d_, which outlives the Pintor.
        if (fuente_ == &f || (fuente_ && *fuente_ == f))
            return;
        p_.setFont(f);
        fuente_ = &f;
    }

    const Definicion &d_;
    QPainter &p_;
    double k_;
    QString momento_;
    const QFont *fuente_ = nullptr;
};

} // namespace

bool Pintar(const Definicion &d, QPagedPaintDevice &dispositivo)
{
    // The layout is computed before the device is opened.
    const std::vector<Informe::Pagina> paginas = Maquetar(d);
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    p.setPen(Qt::black);
    Pintor pintor(d, p, dispositivo.logicalDpiX() / 25.4);
    for (size_t i = 0; i < paginas.size(); ++i) {
        // A new page is requested only between pages, since begin already opened the first one.
        if (i > 0 && !dispositivo.newPage())
            return false;
        pintor.Pagina(paginas[i], int(i) + 1);
    }
    return p.end();
}

bool Imprimir(const Definicion &d, QPrinter &impresora)
{
    // Zero margins over the full page give the paper-corner origin that Pintar's coordinates
    // assume.
    impresora.setFullPage(true);
    impresora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!d.tituloDocumento.isEmpty())
        impresora.setDocName(d.tituloDocumento);
    return Pintar(d, impresora);
}

bool EscribirPdf(const Definicion &d, const QString &ruta)
{
    // QSaveFile writes into a temporary file and puts it at ruta only on commit.
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly))
        return false;
    {
        // Scoped so the PDF writer is destroyed before commit renames the file it wrote into.
        QPdfWriter pdf(&fichero);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(d.tituloDocumento);
        pdf.setCreator(QStringLiteral("Tallyra"));
        if (!Pintar(d, pdf)) {
            // Discards the temporary file, so a failed export leaves any earlier file at ruta
            // unchanged.
            fichero.cancelWriting();
            return false;
        }
    }
    return fichero.commit();
}

} // namespace Informe
