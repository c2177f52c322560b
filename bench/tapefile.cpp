// Cost of tape files and the tape printout. Saving and loading tapes of
// 1 000, 10 000 and 100 000 lines, per line, each beside its floor: for a
// save, QSaveFile writing the same bytes; for a load, reading the file,
// decoding it and adding its lines to an empty list widget in one call.
// Then a 10 000-line tape printed to PDF.

#include "ArchivoTira.h"
#include "LineasTira.h"
#include "LisPapel2.h"
#include "Pintar.h"
#include "AlmacenTiras.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// Median milliseconds of veces runs of f.
double Mediana(int veces, const std::function<void()> &f)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        const auto desde = Reloj::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - desde).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// A calculator tape as the writers leave it, one annotation every 50 lines.
void TiraDePrueba(int n, QStringList &lineas, std::vector<bool> &notas)
{
    lineas.clear();
    notas.assign(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        if (i % 50 == 49) {
            lineas << QStringLiteral("Factura %1 de Peña").arg(i);
            notas[size_t(i)] = true;
        } else {
            lineas << Tira::LineaValor(QStringLiteral("%1,%2").arg(i * 7 % 100000).arg(i % 100, 2, 10, QLatin1Char('0')),
                                       i % 7 == 6 ? QLatin1Char('-') : QLatin1Char('+'));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tira.ppp"));
    const QString suelo = dir.filePath(QStringLiteral("suelo.ppp"));
    std::printf("%8s %14s %14s %6s %14s %14s %6s\n", "lines", "save us/line", "floor us/line", "ratio", "load us/line",
                "floor us/line", "ratio");
    for (int n : {1000, 10000, 100000}) {
        QStringList lineas;
        std::vector<bool> notas;
        TiraDePrueba(n, lineas, notas);
        const int veces = n >= 100000 ? 7 : 21;
        const double guardar = Mediana(veces, [&] {
            const QByteArray bytes = Tira::Codificar1252(Tira::TextoArchivo(Modo::Calculadora, lineas, notas));
            if (Tira::EscribirArchivo(ruta, bytes))
                std::abort();
        });
        const QByteArray bytes = Tira::Codificar1252(Tira::TextoArchivo(Modo::Calculadora, lineas, notas));
        const double sueloGuardar = Mediana(veces, [&] {
            QSaveFile f(suelo);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
                std::abort();
        });
        const double cargar = Mediana(veces, [&] {
            Tira::AlmacenTiras tiras;
            const Tira::Lectura l = Tira::LeerArchivo(ruta);
            if (l.error)
                std::abort();
            tiras.Cargar(Tira::TipoTira::Calculadora, l.contenido.lineas, l.contenido.anotaciones);
        });
        const double sueloCargar = Mediana(veces, [&] {
            QListWidget lista;
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly))
                std::abort();
            QStringDecoder dec("windows-1252");
            const QString texto = dec.decode(f.readAll());
            QStringList partes = texto.split(QStringLiteral("\r\n"));
            partes.removeFirst();
            partes.removeLast();
            lista.addItems(partes);
        });
        const double k = 1000.0 / n;
        std::printf("%8d %14.3f %14.3f %6.2f %14.3f %14.3f %6.2f\n", n, guardar * k, sueloGuardar * k,
                    guardar / sueloGuardar, cargar * k, sueloCargar * k, cargar / sueloCargar);
    }
    QStringList lineas;
    std::vector<bool> notas;
    TiraDePrueba(10000, lineas, notas);
    const QString pdf = dir.filePath(QStringLiteral("tira.pdf"));
    const double imprimir = Mediana(3, [&] {
        TFormLisPapel2 informe;
        if (!Informe::EscribirPdf(informe.QRLisPapel2(lineas), pdf))
            std::abort();
    });
    std::printf("print 10000 lines to PDF (84 pages): %.0f ms, %.1f us/line\n", imprimir, imprimir * 0.1);
    return 0;
}
