// Draws the bundled SVGs at the sizes buttons ask for most, at build time:
// parsing and drawing them while the window first paints took longer than
// anything else in that paint.
//
//   tallyra_rasterizar_iconos DESTINO LADO[,LADO...] DIBUJO.svg...
//
// writes DESTINO/<name>-<side>.png for every drawing and side.

#include "DibujoSvg.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Fonts for the drawings with letters in them, and no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "uso: %s destino lado[,lado...] dibujo.svg...\n", argv[0]);
        return 2;
    }
    const QDir destino(args.at(1));
    if (!QDir().mkpath(destino.path())) {
        std::fprintf(stderr, "no se puede crear %s\n", qPrintable(destino.path()));
        return 1;
    }
    QList<int> lados;
    for (const QString &l : args.at(2).split(QLatin1Char(',')))
        lados << l.toInt();
    for (qsizetype i = 3; i < args.size(); ++i) {
        QSvgRenderer dibujo(args.at(i));
        if (!dibujo.isValid()) {
            std::fprintf(stderr, "%s no es un SVG válido\n", qPrintable(args.at(i)));
            return 1;
        }
        const QString nombre = QFileInfo(args.at(i)).completeBaseName();
        for (int lado : lados) {
            const QString ruta = destino.filePath(Iconos::ArchivoPrerrenderizado(nombre, lado));
            if (!Iconos::DibujarSvg(dibujo, QSize(lado, lado)).save(ruta, "PNG")) {
                std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(ruta));
                return 1;
            }
        }
    }
    return 0;
}
