// Screenshots of every mode and secondary window of the real program, for a
// person to look at: run under an X server by scripts/capturas.sh, it walks
// the modes and opens each window, saving the screen as PNG files in the
// folder given and printing the main window's size in each mode.

#include "Calculadora.h"
#include "Iconos.h"
#include "InterfazQt.h"
#include "MDatos.h"
#include "PaletaOscura.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QString carpeta;

void Capturar(const QString &nombre)
{
    QCoreApplication::processEvents();
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

template <typename T = QAbstractButton>
T *Hijo(QWidget *w, const char *nombre)
{
    T *h = w->findChild<T *>(QLatin1String(nombre));
    if (!h)
        qFatal("falta %s", nombre);
    return h;
}

void Cerrar(QWidget *v)
{
    if (auto *d = qobject_cast<QDialog *>(v))
        d->reject();
    else
        v->close();
}

// Clicks `boton`, which opens a modal window; `dentro` runs with that window
// shown and then the window is closed.
void ConVentana(QAbstractButton *boton, const QString &nombre, std::function<void(QWidget *)> dentro = {})
{
    QTimer::singleShot(700, [nombre, dentro] {
        QWidget *v = QApplication::activeModalWidget();
        if (!v) {
            qWarning("no se abrió %s", qPrintable(nombre));
            return;
        }
        Capturar(nombre);
        if (dentro)
            dentro(v);
        Cerrar(v);
        // A message the closing raises is kept too, and closed.
        QTimer::singleShot(700, [nombre] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                Capturar(nombre + QStringLiteral("_mensaje"));
                Cerrar(m);
            }
        });
    });
    QTest::mouseClick(boton, Qt::LeftButton);
    // The message check above runs after the window has closed; the next
    // window must not open before it, or it would be taken for the message.
    QTest::qWait(900);
}

void PonerModo(TFormCalculadora *w, int i)
{
    QTest::mouseClick(Hijo<QWidget>(w, QStringLiteral("LModo%1").arg(i).toLatin1().constData()), Qt::LeftButton);
    QTest::qWait(300);
}

} // namespace

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyra"));
    QApplication::setWindowIcon(Iconos::Programa());
    carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // "oscura" after the folder: the same pictures under a dark palette.
    if (argc > 2 && QByteArray(argv[2]) == "oscura")
        QApplication::setPalette(PaletaOscura());
    QDir().mkpath(carpeta);

    InterfazQt interfaz;
    TMD md;
    md.DataModuleCreate(interfaz);
    TFormCalculadora *w = TFormCalculadora::Crear(md, interfaz);
    interfaz.FijarVentana(w);
    w->show();
    w->move(20, 20);

    QTimer::singleShot(500, [&] {
        static const char *const modos[] = {"calc", "fechas", "tiempo", "varios", "config"};
        for (int i = 0; i < 5; ++i) {
            PonerModo(w, i);
            Capturar(QStringLiteral("modo%1_%2").arg(i).arg(QLatin1String(modos[i])));
            fprintf(stderr, "%s %dx%d\n", modos[i], w->width(), w->height());
        }
        PonerModo(w, 0);
        ConVentana(Hijo(w, "BotAcerca"), QStringLiteral("acerca"));
        ConVentana(Hijo(w, "btnHelpTOC"), QStringLiteral("ayuda"));
        ConVentana(Hijo(w, "BExpresion"), QStringLiteral("entrada_formula"));
        PonerModo(w, 1);
        ConVentana(Hijo(w, "BotCalendar"), QStringLiteral("calendario_anual"));
        ConVentana(Hijo(w, "BotPlazos"), QStringLiteral("plazos"), [](QWidget *v) {
            Hijo<QComboBox>(v, "ComboTipo")->setCurrentIndex(1);
            Hijo<QDateEdit>(v, "DateNotificacion")->setDate(QDate(2025, 7, 30));
            Capturar(QStringLiteral("plazos_judicial"));
        });
        PonerModo(w, 2);
        ConVentana(Hijo(w, "BotAlarma"), QStringLiteral("entrada_alarma"));
        PonerModo(w, 3);
        ConVentana(Hijo(w, "SpeedButton5"), QStringLiteral("cambio"));
        ConVentana(Hijo(w, "BVarios"), QStringLiteral("prestamos"), [](QWidget *v) {
            Hijo<QLineEdit>(v, "EditVariable")->setText(QStringLiteral("10000"));
            Hijo<QLineEdit>(v, "EditInteres")->setText(QStringLiteral("5"));
            Hijo<QLineEdit>(v, "EditAnys")->setText(QStringLiteral("2"));
            Hijo<QLineEdit>(v, "EditPlazos")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Capturar(QStringLiteral("prestamos_calculado"));
            auto *amortiz = Hijo(v, "BotTablaAmortiza");
            if (amortiz->isEnabled())
                ConVentana(amortiz, QStringLiteral("cuadro_amortizacion"));
            else
                qWarning("Amortiz. sigue desactivado");
        });
        PonerModo(w, 4);
        ConVentana(Hijo(w, "BotNuevo"), QStringLiteral("nuevo_calendario"));

        // The window over the whole screen, as a maximised one (the virtual
        // server has no window manager to maximise it), with some lines on
        // the tapes; then the tape zoomed.
        PonerModo(w, 0);
        for (const char *teclas : {"1250,5+", "-300+", "18+", "S", "7,25+", "T"})
            QTest::keyClicks(w, QLatin1String(teclas));
        w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        for (int i = 0; i < 5; ++i) {
            PonerModo(w, i);
            Capturar(QStringLiteral("maximizada_modo%1_%2").arg(i).arg(QLatin1String(modos[i])));
        }
        PonerModo(w, 0);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
        Capturar(QStringLiteral("maximizada_zoom_%1pt").arg(w->PuntosTira()));
        w->PonerPuntosTira(8);
        Capturar(QStringLiteral("maximizada_zoom_%1pt").arg(w->PuntosTira()));
        w->PonerPuntosTira(32);
        Capturar(QStringLiteral("maximizada_zoom_%1pt").arg(w->PuntosTira()));
        QApplication::exit(0);
    });
    const int salida = app.exec();
    md.DataModuleDestroy();
    return salida;
}
