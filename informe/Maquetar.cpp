// Layout of a banded report: which rows fall on which page and where.

#include "Informe.h"

#include <QPaintDevice>

#include <algorithm>

namespace Informe {

QFont Fuente(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

Campo Texto(QRectF caja, const QString &texto, Qt::Alignment alineacion, const QFont &fuente)
{
    Campo c;
    c.caja = caja;
    c.texto = texto;
    c.alineacion = alineacion;
    c.fuente = fuente;
    return c;
}

// texto stays empty because TextoImpreso reads the row value whenever columna is 0 or more.
Campo Valor(QRectF caja, int columna, Qt::Alignment alineacion, const QFont &fuente)
{
    Campo c = Texto(caja, QString(), alineacion, fuente);
    c.columna = columna;
    return c;
}

std::vector<Pagina> Maquetar(const Definicion &d)
{
    const double izquierda = d.margenes.left();
    // fondo is where the footer starts; a negative footer height counts as zero. With 10 mm
    // margins and a 5 mm footer it is 297 - 10 - 5 = 282.
    const double fondo = kAltoA4 - d.margenes.bottom() - std::max(0.0, d.pie.alto);
    // A column count below 1 lays out as one column.
    const int columnas = std::max(1, d.columnas);
    const int total = int(d.filas.size());

    std::vector<Pagina> paginas;
    int fila = 0;
    // A do-while so that even zero rows produce one page with its header, title and footer.
    do {
        Pagina p;
        double y = d.margenes.top();
        if (!d.cabeceraPagina.Vacia()) {
            p.bandas.push_back({Colocacion::CabeceraPagina, -1, izquierda, y});
            y += d.cabeceraPagina.alto;
        }
        // paginas is empty only while the first page is being built, so the title lands there
        // alone.
        if (paginas.empty() && !d.titulo.Vacia()) {
            p.bandas.push_back({Colocacion::Titulo, -1, izquierda, y});
            y += d.titulo.alto;
        }
        if (!d.cabeceraColumnas.Vacia()) {
            p.bandas.push_back({Colocacion::CabeceraColumnas, -1, izquierda, y});
            y += d.cabeceraColumnas.alto;
        }
        // A zero or negative detail height is laid out as 1 mm, so the division below stays finite
        // and rows still advance.
        const double alto = d.detalle.alto > 0 ? d.detalle.alto : 1.0;
        // The 1e-9 keeps an exact fit that rounds just under a whole number from losing a row. In
        // the tape test (282 - 17.1) / 6.6 ≈ 40.1 gives 40. The floor of 1 makes every page take a
        // row.
        const int porColumna = std::max(1, int((fondo - y + 1e-9) / alto));
        // Rows fill column c from top to bottom before the next column starts, anchoColumna to the
        // right. The next page resumes at the first row not yet placed.
        for (int c = 0; c < columnas && fila < total; ++c) {
            const double x = izquierda + c * d.anchoColumna;
            for (int r = 0; r < porColumna && fila < total; ++r, ++fila)
                p.bandas.push_back({Colocacion::Detalle, fila, x, y + r * alto});
        }
        // The footer sits at fondo however few rows the page has.
        if (!d.pie.Vacia())
            p.bandas.push_back({Colocacion::Pie, -1, izquierda, fondo});
        paginas.push_back(std::move(p));
    } while (fila < total);
    return paginas;
}

QFont FuenteImpresa(const Campo &campo, const QString &texto, const QPaintDevice &dispositivo)
{
    if (!campo.encoger || texto.isEmpty())
        return campo.fuente;
    // cabe is the box width in device units, the same units horizontalAdvance returns.
    const double cabe = campo.caja.width() * dispositivo.logicalDpiX() / 25.4;
    QFont f = campo.fuente;
    // Hinting makes the width only roughly proportional to the size: a few
    // steps down from the proportional guess settle it.
    for (int paso = 0; paso < 8; ++paso) {
        const double ancho = QFontMetricsF(f, &dispositivo).horizontalAdvance(texto);
        if (ancho <= cabe)
            break;
        // Scales by the ratio of room to width, but by at least 2% a step. A 110 wide text in 100
        // of room goes to 0.909 of its size; 101 in 100 goes to 0.98. After 8 steps the font is
        // returned even if still too wide.
        f.setPointSizeF(f.pointSizeF() * std::min(0.98, cabe / ancho));
    }
    return f;
}

const Banda &BandaDe(const Definicion &d, Colocacion::Tipo tipo)
{
    switch (tipo) {
    case Colocacion::CabeceraPagina:
        return d.cabeceraPagina;
    case Colocacion::Titulo:
        return d.titulo;
    case Colocacion::CabeceraColumnas:
        return d.cabeceraColumnas;
    case Colocacion::Detalle:
        return d.detalle;
    case Colocacion::Pie:
        break;
    }
    return d.pie;
}

QString MomentoImpreso(const Definicion &d)
{
    // With no valid momento, each call reads the clock anew, so callers take it once per print.
    return (d.momento.isValid() ? d.momento : QDateTime::currentDateTime())
        .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString TextoImpreso(const Campo &campo, const QStringList *fila, int pagina, const QString &momento)
{
    switch (campo.dato) {
    case Dato::Pagina:
        // The number is appended to the field's text: "Pag.: " on page 3 prints "Pag.: 3".
        return campo.texto + QString::number(pagina);
    case Dato::FechaHora:
        return momento;
    case Dato::Texto:
        break;
    }
    if (campo.columna >= 0)
        return fila ? fila->value(campo.columna) : QString();
    return campo.texto;
}

} // namespace Informe
