// The tape report's layout: margins of 10 mm, bands in millimetres.

#include "LisPapel2.h"
#include "VersionTallyra.h"

using namespace Informe;

namespace {

constexpr double kColumna = 63.2;
const Qt::Alignment kDerecha = Qt::AlignRight | Qt::AlignVCenter;

Banda Cabecera()
{
    Banda b;
    b.alto = 7.1;
    // Right-aligned, the date grows to the left: its box reaches well past
    // the 26 mm the text takes, or the printer clips its first digits.
    Campo momento = Texto(QRectF(130, 0, 172.5 - 130 - 1, 5), QString(), kDerecha, Fuente(8));
    momento.dato = Dato::FechaHora;
    Campo pagina = Texto(QRectF(172.5, 0, 190 - 172.5, 5), QStringLiteral("Pag.: "), kDerecha, Fuente(8));
    pagina.dato = Dato::Pagina;
    b.campos << momento << pagina;
    return b;
}

Banda Linea()
{
    Banda b;
    b.alto = 6.6;
    Campo valor = Valor(QRectF(2.1, 0, 55.3, 6.6), 0, kDerecha, Fuente(10));
    // One row of the band holds one line: a wrapped second line would be
    // cut off by the next row, so a line too long for the column shrinks.
    valor.encoger = true;
    b.campos << valor;
    return b;
}

Banda Pie(const QString &version)
{
    Banda b;
    b.alto = 5.0;
    b.campos << Texto(QRectF(78.3, 0, 190 - 78.3, 5), version, Qt::AlignLeft | Qt::AlignVCenter, Fuente(9));
    return b;
}

} // namespace

void TFormLisPapel2::QRLisPapel2BeforePrint()
{
    QRLVersion = QStringLiteral("Tallyra v.") + QStringLiteral(TALLYRA_VERSION);
}

Definicion TFormLisPapel2::QRLisPapel2(const QStringList &lineas, const QDateTime &momento)
{
    QRLisPapel2BeforePrint();
    Definicion d;
    d.tituloDocumento = QStringLiteral("Tira de papel");
    d.cabeceraPagina = Cabecera();
    d.detalle = Linea();
    d.pie = Pie(QRLVersion);
    d.columnas = 3;
    d.anchoColumna = kColumna;
    d.momento = momento;
    d.filas.reserve(size_t(lineas.size()));
    for (const QString &l : lineas)
        d.filas.push_back(QStringList{l});
    return d;
}
