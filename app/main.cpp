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

    // A long tape the last session left is read before the window goes on
    // the screen: reading it takes a while, and the shown window must not
    // stand there unpainted meanwhile. A short one, or none, is read once the
    // window is up, which then appears sooner.
    constexpr qint64 DiarioLargo = 256 * 1024; // some 6 000 lines, 4 ms to read
    const QString estado = Diario::CarpetaEstado();
    std::unique_ptr<Diario::DiarioTiras> diario;
    Diario::Recuperacion recuperadas;
    if (Diario::TamanoMayorDiario(estado) > DiarioLargo) {
        diario = std::make_unique<Diario::DiarioTiras>(estado);
        recuperadas = diario->Abrir();
    }

    const QStringList args = QApplication::arguments();
    const bool minimizada = args.size() > 1 && args.at(1) == QLatin1String("min");
    TFormCalculadora *ventana =
        minimizada ? TFormCalculadora::Crear(md, interfaz) : TFormCalculadora::CrearEnPantalla(md, interfaz);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    interfaz.FijarVentana(ventana);
    if (diario)
        ventana->ProtegerTiras(std::move(diario), recuperadas);
    else
        ventana->ProtegerTiras(estado);
    if (minimizada)
        ventana->showMinimized();
    const int salida = app.exec();
    md.DataModuleDestroy();
    return salida;
}
