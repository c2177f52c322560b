// The baselines bench/startup.sh compares the calculator against: one empty
// top-level widget, nothing else, so the difference is what Tallyra adds;
// with the argument "texto", Qt's hello world instead, one label in the
// window, which also pays for the fonts any window with text needs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Tallyra minimal"));
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("texto"))
        (new QLabel(QStringLiteral("Hola, mundo"), &ventana))->move(10, 10);
    ventana.resize(320, 240);
    ventana.show();
    return app.exec();
}
