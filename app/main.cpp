// Program entry: process conventions, the data module, the main window.

#include "Accesible.h"
#include "Calculadora.h"
#include "DiarioTiras.h"
#include "Iconos.h"
#include "InterfazQt.h"
#include "MDatos.h"
#include "VersionTallyra.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // Decimal comma, thousands point, "/" and ":" whatever the system says.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    // Before any window exists, so that no button keeps Qt's Toggle that never clicks.
    Accesible::Instalar();
    QApplication::setApplicationName(QStringLiteral("Tallyra"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYRA_VERSION));
    // Desktops match the window to its desktop entry, tallyra.desktop, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyra"));
    QApplication::setWindowIcon(Iconos::Programa());
    QApplication::setQuitOnLastWindowClosed(true);

    QTranslator traduccion;
    if (traduccion.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccion);

    InterfazQt interfaz;
    TMD md;
    md.DataModuleCreate(interfaz);

    // A long tape the last session left takes a while to read and to put on
    // the tape: then the window is built whole before it goes on the screen,
    // not left standing there unpainted. Otherwise it goes on the screen
    // first, and is whole by its first paint.
    constexpr qint64 DiarioLargo = 256 * 1024; // some 6 000 lines, 4 ms to read
    const QString estado = Diario::CarpetaEstado();
    const QStringList args = QApplication::arguments();
    const bool minimizada = args.size() > 1 && args.at(1) == QLatin1String("min");
    const bool primeroEnPantalla = !minimizada && Diario::TamanoMayorDiario(estado) <= DiarioLargo;
    TFormCalculadora *ventana = primeroEnPantalla ? TFormCalculadora::CrearEnPantalla(md, interfaz)
                                                  : TFormCalculadora::Crear(md, interfaz);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    interfaz.FijarVentana(ventana);
    ventana->ProtegerTiras(estado);
    if (minimizada)
        ventana->showMinimized();
    else if (!primeroEnPantalla)
        ventana->show();
    const int salida = app.exec();
    md.DataModuleDestroy();
    return salida;
}
