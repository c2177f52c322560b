#pragma once
// A banded report as plain data: A4 with margins in millimetres, a page
// header on every page, a title printed once, column headings on every
// page, detail rows laid out in one or more columns, and a page footer.
// Maquetar decides where every band goes; Pintar.h draws the result.

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPaintDevice;

namespace Informe {

// What a text box prints: its own text, the page number after the text as
// a prefix, or the date and time of printing.
enum class Dato { Texto, Pagina, FechaHora };

// One text box of a band; the box is in millimetres from the band's
// top-left corner.
struct Campo {
    QRectF caja;
    QString texto;
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    QFont fuente;
    Dato dato = Dato::Texto;
    // In a detail band, the index of the row value it prints (texto is then
    // ignored); -1 for a fixed text.
    int columna = -1;
    bool ajustar = false; // word wrap inside the box
    // A text wider than the box prints in a font made smaller until it
    // fits, rather than clipped or wrapped out of a one-line band.
    bool encoger = false;
};

// A horizontal strip of fixed height with its texts and lines (millimetres).
struct Banda {
    double alto = 0;
    QList<Campo> campos;
    QList<QLineF> lineas;

    bool Vacia() const { return alto <= 0; }
};

// The report font the printouts ask for by name; fontconfig maps Arial to
// its metric twin where Arial itself is missing.
QFont Fuente(double puntos, bool negrita = false);

// A text box in a band; shorthand for building reports.
Campo Texto(QRectF caja, const QString &texto, Qt::Alignment alineacion, const QFont &fuente);
// A box that prints the value at columna of each detail row.
Campo Valor(QRectF caja, int columna, Qt::Alignment alineacion, const QFont &fuente);

struct Definicion {
    // A4 portrait, always; only the margins change.
    QMarginsF margenes{10, 10, 10, 10};
    Banda cabeceraPagina;   // top of every page
    Banda titulo;           // once, under the first page header
    Banda cabeceraColumnas; // under the title on the first page, at the top of the others
    Banda detalle;          // once per row of filas
    Banda pie;              // bottom of every page
    // Detail rows flow down the first column, then the next, then the next
    // page; one column means the full width.
    int columnas = 1;
    double anchoColumna = 0;
    std::vector<QStringList> filas;
    // The date and time printed by Dato::FechaHora; the moment printing
    // starts when left invalid.
    QDateTime momento;
    QString tituloDocumento;
};

// Where a band lands on a page, in millimetres from the paper's corner.
struct Colocacion {
    enum Tipo { CabeceraPagina, Titulo, CabeceraColumnas, Detalle, Pie };
    Tipo tipo;
    int fila; // the detail row, -1 for the other bands
    double x;
    double y;
};

struct Pagina {
    std::vector<Colocacion> bandas;
};

// Size of the paper every report prints on, in millimetres.
inline constexpr double kAnchoA4 = 210.0;
inline constexpr double kAltoA4 = 297.0;

// The pages of the report; at least one, even without rows. A page always
// takes at least one row, so a band taller than the page cannot stall it.
std::vector<Pagina> Maquetar(const Definicion &d);

// The font campo prints texto in on dispositivo: its own, or a smaller one
// when it is meant to shrink and its text does not fit otherwise.
QFont FuenteImpresa(const Campo &campo, const QString &texto, const QPaintDevice &dispositivo);

// The band a placement prints.
const Banda &BandaDe(const Definicion &d, Colocacion::Tipo tipo);

// The date and time d prints, as dd/MM/yyyy HH:mm:ss.
QString MomentoImpreso(const Definicion &d);
// What campo prints on page number pagina; fila is the detail row's values,
// null outside the detail band.
QString TextoImpreso(const Campo &campo, const QStringList *fila, int pagina, const QString &momento);

} // namespace Informe
