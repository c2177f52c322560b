// Where the calculator's start-up goes: the steps of app/main.cpp timed one
// by one in a fresh process, up to the window's first expose, then quit.
// bench/arranque_fases.sh runs it many times and prints the medians.
//
// TALLYRA_T0_NS (CLOCK_REALTIME nanoseconds taken just before exec) lets the
// time before main, loading and relocating the libraries, be counted too.

#include "Calculadora.h"
#include "Iconos.h"
#include "InterfazQt.h"
#include "MDatos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

qint64 AhoraNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Catches the first expose of the window, when its content is first drawn.
class Expuesta : public QObject {
public:
    qint64 ns = 0;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::Expose && ns == 0 && obj->isWindowType() && static_cast<QWindow *>(obj)->isExposed()) {
            ns = AhoraNs();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const qint64 entrada = AhoraNs();
    const qint64 t0 = qEnvironmentVariableIsSet("TALLYRA_T0_NS") ? qgetenv("TALLYRA_T0_NS").toLongLong() : entrada;
    struct Fase {
        const char *nombre;
        qint64 ns;
    };
    Fase fases[12];
    int n = 0;
    auto marca = [&](const char *nombre) { fases[n++] = {nombre, AhoraNs()}; };
    marca("antes_de_main");

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyra"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyra"));
    QApplication::setQuitOnLastWindowClosed(true);
    marca("qapplication");
    QApplication::setWindowIcon(Iconos::Programa());
    marca("icono");

    QTranslator traduccion;
    if (traduccion.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccion);
    marca("traduccion");

    InterfazQt interfaz;
    TMD md;
    md.DataModuleCreate(interfaz);
    marca("modulo_datos");

    // The window is on the screen inside this step, before its controls are built.
    Expuesta expuesta;
    app.installEventFilter(&expuesta);
    TFormCalculadora *ventana = TFormCalculadora::CrearEnPantalla(md, interfaz);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    interfaz.FijarVentana(ventana);
    marca("ventana_entera");

    app.exec();
    fases[n++] = {"primer_expose", expuesta.ns};

    qint64 anterior = t0;
    for (int i = 0; i < n; ++i) {
        std::printf("%s %.3f\n", fases[i].nombre, double(fases[i].ns - anterior) / 1e6);
        anterior = fases[i].ns;
    }
    std::printf("total %.3f\n", double(anterior - t0) / 1e6);
    md.DataModuleDestroy();
    return 0;
}
