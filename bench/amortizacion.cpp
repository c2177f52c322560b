// Cost of the amortisation report of the longest schedule (600 instalments):
// building the rows, filling the grid's model and table, and writing the
// PDF, each several times. Beside it, the floor: QPdfWriter alone drawing
// the same 600 rows of text with no bands, headings or layout of ours.

#include "Medida.h"
#include "Cuadro.h"
#include "Informe.h"
#include "LisAmortiza.h"
#include "ModeloCuadro.h"
#include "Pintar.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The same texts with the same font, as plain right-aligned rows, 51 to a page.
void Suelo(const std::vector<QStringList> &filas, const QString &ruta)
{
    QPdfWriter pdf(ruta);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&pdf);
    const double k = pdf.logicalDpiX() / 25.4;
    p.setFont(Informe::Fuente(9));
    int enPagina = 0;
    for (const QStringList &f : filas) {
        if (enPagina == 51) {
            pdf.newPage();
            enPagina = 0;
        }
        const double y = (10 + 5 * enPagina++) * k;
        for (int c = 0; c < 7; ++c) {
            const double x = (c == 0 ? 10 : 38 + (c - 1) * 27) * k;
            p.drawText(QRectF(x, y, (c == 0 ? 27 : 26) * k, 5 * k), Qt::AlignRight | Qt::AlignVCenter, f[c]);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int vueltas = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    QTemporaryDir dir;
    const Prestamo::Condiciones c{250000, 1312.2786, 5.0 / 12, 5, 600, QDate(2024, 3, 15), true};

    std::vector<double> tCuadro, tModelo, tPdf, tSuelo;
    std::vector<QStringList> informe;
    for (int v = 0; v < vueltas; ++v) {
        auto t = Reloj::now();
        std::vector<QStringList> textos;
        for (const Prestamo::Fila &f : Prestamo::Amortizacion(c))
            textos.push_back(Prestamo::TextosFila(f, c.fechas));
        tCuadro.push_back(Ms(t));

        t = Reloj::now();
        ModeloCuadro modelo;
        modelo.Fijar(Prestamo::CabecerasCuadro(true), std::move(textos));
        std::vector<Prestamo::FilaTabla> tabla;
        tabla.reserve(size_t(modelo.rowCount()));
        for (int r = 0; r < modelo.rowCount(); ++r)
            tabla.push_back(Prestamo::LeerFila(modelo.Fila(r)));
        tModelo.push_back(Ms(t));

        t = Reloj::now();
        TFormLisAmortiza lis;
        lis.QRCapital = QStringLiteral("250.000,00");
        lis.QRInteres = QStringLiteral("5%");
        const Informe::Definicion d = lis.QRLisAmortiza(tabla, QDateTime::currentDateTime());
        if (!Informe::EscribirPdf(d, dir.filePath(QStringLiteral("informe.pdf"))))
            std::fprintf(stderr, "no se pudo escribir el informe\n");
        tPdf.push_back(Ms(t));

        if (v == 0)
            informe = d.filas;
        t = Reloj::now();
        Suelo(informe, dir.filePath(QStringLiteral("suelo.pdf")));
        tSuelo.push_back(Ms(t));
    }

    const double cuadro = Mediana(tCuadro), modelo = Mediana(tModelo), pdf = Mediana(tPdf), suelo = Mediana(tSuelo);
    // bench_amortizacion 9 /tmp/cuadro.pdf keeps the report to look at.
    if (argc > 2)
        QFile::copy(dir.filePath(QStringLiteral("informe.pdf")), QString::fromLocal8Bit(argv[2]));
    std::printf("600 plazos, %d vueltas, medianas:\n", vueltas);
    std::printf("  cuadro (filas y textos)       %8.2f ms\n", cuadro);
    std::printf("  modelo y tabla                %8.2f ms\n", modelo);
    std::printf("  informe PDF                   %8.2f ms\n", pdf);
    std::printf("  suelo: QPdfWriter sin bandas  %8.2f ms\n", suelo);
    const double ratio = pdf / suelo;
    std::printf("informe/suelo %.2fx: objetivo <= 1,5x %s\n", ratio, ratio <= 1.5 ? "CUMPLE" : "NO CUMPLE");
    const double total = cuadro + modelo + pdf;
    std::printf("cuadro + modelo + PDF %.1f ms: objetivo < 500 ms %s\n", total, total < 500 ? "CUMPLE" : "NO CUMPLE");
    return 0;
}
