// The secondary windows of this subsystem as the main window opens them: the
// annual calendar from date mode and what the next count makes of its edits,
// help from every button and F1, the about window and the update path.

#include "Acercade.h"
#include "Ayuda.h"
#include "Banco.h"
#include "CalendarioAnual.h"
#include "EtiquetaPulsable.h"
#include "ColorCalendar.h"
#include "FechaHora.h"
#include "ManCalen.h"
#include "PanelDigitos.h"
#include "ServidorLocal.h"
#include "Sesion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWhatsThis>

namespace {

// Tests the secondary windows through a Banco whose queued handlers in ui.modales act on each
// modal dialog as it opens and return its result. EditarCalendario works the annual calendar: year
// 2024, then the title and the colour of Saturday 13 January if asked, then for each Clics step a
// click on a kind panel and double clicks on its days. BancoFechas starts in date mode over a
// calendar whose only holiday is 6 January 2024, with only Habiles of its four boxes checked.
// Habiles types January's range and reads the count, and F1 captures the help page that the F1 key
// opens. D builds a date in 2024.
QDate D(int d, int m) { return QDate(2024, m, d); }

// Works the annual calendar as a clerk does: the year, a kind, double clicks.
struct Clics {
    // Object name of the frame clicked to choose the holiday kind before the double clicks.
    const char *panel;
    // Days double-clicked, each on the centre of its cell in its own month grid.
    QList<QDate> dias;
};
int EditarCalendario(QDialog &d, const QList<Clics> &pasos, QString *titulo = nullptr, QColor *sabado = nullptr)
{
    auto *marco = d.findChild<TFrameCalendarioAnual *>();
    // The year is set before any read or click, so the 2024 dates below are looked up on the grids
    // shown.
    d.findChild<QSpinBox *>(QStringLiteral("Any"))->setValue(2024);
    if (titulo)
        *titulo = d.windowTitle();
    if (sabado)
        *sabado = marco->Mes(D(13, 1))->Color(D(13, 1));
    for (const Clics &p : pasos) {
        QTest::mouseClick(d.findChild<QFrame *>(QLatin1String(p.panel)), Qt::LeftButton);
        for (const QDate &dia : p.dias)
            QTest::mouseDClick(marco->Mes(dia), Qt::LeftButton, {}, marco->Mes(dia)->RectanguloDia(dia).center());
    }
    // Becomes the dialog's result through the queued handler.
    return 0;
}

// A window in date mode counting business days of January 2024.
struct BancoFechas : Banco {
    BancoFechas() : Banco([](TMD &md) { ConCalendario(md, QList<double>{Funcion::FechaASerial(D(6, 1))}); })
    {
        PonerModo(Modo::Fechas);
        Control<QCheckBox>("MascaraFecha")->setChecked(false);
        Control<QCheckBox>("AmbosInc")->setChecked(false);
        Control<QCheckBox>("DMA")->setChecked(false);
        Control<QCheckBox>("Habiles")->setChecked(true);
    }
    int Habiles()
    {
        // The two dates, each closed with '*', leave the count in TextoPantalla1 as integer text.
        Teclear("01/01/2024*31/01/2024*");
        return Control<EtiquetaPulsable>("TextoPantalla1")->text().toInt();
    }
    QString F1(QWidget *control)
    {
        QString pagina;
        ui.modales.enqueue([&](QDialog &d) {
            // The cast holds only because the dialog that F1 opens is a TFormAyuda.
            pagina = static_cast<TFormAyuda &>(d).Pagina();
            return 0;
        });
        // Focus comes first so that F1 asks for the help of this control.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
        return pagina;
    }
};

} // namespace

class TestSecundarias : public QObject {
    Q_OBJECT

private slots:
    // Holidays added, changed and removed in the window, counted at once.
    void calendarioYCuentaDeHabiles()
    {
        BancoFechas b;
        const int antes = b.Habiles();
        QCOMPARE(antes, 30 - 4 - 1); // 4 Sundays, Epiphany on a Saturday

        QString titulo;
        b.ui.modales.enqueue([&](QDialog &d) {
            // Provincial on Tue 9, Wed 10 and Thu 11 takes 3 business days. Local on 6 only
            // changes that holiday's kind, and local on 14 falls on a Sunday. The count becomes 25
            // − 3 = 22.
            return EditarCalendario(d, {{"PanelProvincial", {D(9, 1), D(10, 1), D(11, 1)}},
                                        {"PanelLocal", {D(6, 1), D(14, 1)}}}, &titulo);
        });
        QTest::mouseClick(b.Control<QToolButton>("BotCalendar"), Qt::LeftButton);
        QCOMPARE(titulo, QStringLiteral("Calendario Laboral:  Calendar"));
        QCOMPARE(b.Habiles(), antes - 3); // the Sunday stays as it was; Epiphany only changed kind

        // Double-clicking a day already of the chosen kind clears it. 10 and 6 go while 9 and 11
        // stay, so the count is 25 − 2 + 1 (6 January is a working Saturday again) = 24.
        b.ui.modales.enqueue([&](QDialog &d) { return EditarCalendario(d, {{"PanelProvincial", {D(10, 1)}}, {"PanelLocal", {D(6, 1)}}}); });
        QTest::mouseClick(b.Control<QToolButton>("BotCalendar"), Qt::LeftButton);
        QCOMPARE(b.Habiles(), antes - 1);
        QVERIFY2(b.ui.mensajes.isEmpty(), qPrintable(b.ui.Textos().join('|')));
        // The calendar database is expected closed once the window is gone.
        QVERIFY(!b.md.BD.Abierta());
    }

    void sabadosComoEnLaVentana()
    {
        BancoFechas b;
        for (bool sabados : {true, false}) {
            b.Control<QCheckBox>("SabadosNo")->setChecked(sabados);
            QColor sabado;
            b.ui.modales.enqueue([&](QDialog &d) { return EditarCalendario(d, {}, nullptr, &sabado); });
            QTest::mouseClick(b.Control<QToolButton>("BotCalendar"), Qt::LeftButton);
            // With SabadosNo checked the window paints Saturdays grey; otherwise they have no
            // colour, which is an invalid QColor.
            QCOMPARE(sabado, sabados ? QColor(192, 192, 192) : QColor());
        }
    }

    void sinCalendarioNoSeAbre()
    {
        Banco b;
        QVERIFY(!b.md.CalendarioAbierto);
        b.PonerModo(Modo::Configuracion);
        QTest::mouseClick(b.Control<QToolButton>("BotCalendar2"), Qt::LeftButton);
        // Without an open calendar file the button only shows this message, with nivelBajado 1 and
        // no question asked.
        QCOMPARE(b.ui.Textos(), QStringList{"No se puede localizar el fichero de calendarios \n\r selecciónelo en la pantalla de configuración"});
        QCOMPARE(b.ui.mensajes[0].nivelBajado, 1);
        QCOMPARE(b.ui.preguntasSinRespuesta, 0);
    }

    void ayudaDesdeLosBotonesYF1()
    {
        BancoFechas b;
        QString pagina;
        auto captura = [&](QDialog &d) {
            pagina = static_cast<TFormAyuda &>(d).Pagina();
            return 0;
        };
        b.ui.modales.enqueue(captura);
        QTest::mouseClick(b.Control<QToolButton>("btnHelpTOC"), Qt::LeftButton);
        QCOMPARE(pagina, QStringLiteral("qrc:/ayuda/indice.html"));
        b.ui.modales.enqueue(captura);
        QTest::mouseClick(b.Control<QToolButton>("BotGuiaRef"), Qt::LeftButton);
        QCOMPARE(pagina, QStringLiteral("qrc:/ayuda/teclado.html"));

        const char *paginas[] = {"calculadora.html", "fechas.html", "tiempo.html", "varios.html", "configuracion.html"};
        for (int modo = 0; modo < 5; ++modo) {
            b.PonerModo(ModoDeNumero(modo));
            // F1 goes to whatever holds focus after the mode change, or to the window when nothing
            // does.
            QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : b.w.get();
            if (modo == 3) // the focus may rest on one of the page's identifier groups
                foco = b.Control<TPanelDigitos>("PanelDigitos");
            QCOMPARE(b.F1(foco), QStringLiteral("qrc:/ayuda/") + QLatin1String(paginas[modo]));
        }
        b.PonerModo(Modo::Varios);
        // A single field can lead to an anchor inside its mode's page.
        QCOMPARE(b.F1(b.w->findChild<QLineEdit *>(QStringLiteral("EditNAFNumero"))), QStringLiteral("qrc:/ayuda/varios.html#naf"));
        QVERIFY(b.ui.mensajes.isEmpty());

        b.PonerModo(Modo::Calculadora);
        QTest::mouseClick(b.Control<QToolButton>("btnWhatsThis"), Qt::LeftButton);
        // The button enters Qt's what's-this mode, which is left at once so the later steps get
        // normal clicks.
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QWhatsThis::leaveWhatsThisMode();
        QCOMPARE(b.Control<QToolButton>("BTOTAL")->whatsThis(), b.Control<QToolButton>("BTOTAL")->toolTip());
        QVERIFY(!b.Control<QToolButton>("BTOTAL")->toolTip().isEmpty());
    }

    void acercaDe()
    {
        Banco b;
        QStringList textos;
        b.ui.modales.enqueue([&](QDialog &d) {
            for (const char *n : {"Versionlab", "Version", "Label1", "Fecha"})
                textos << d.findChild<QLabel *>(QLatin1String(n))->text();
            textos << d.windowTitle();
            return 0;
        });
        QTest::mouseClick(b.Control<QToolButton>("BotAcerca"), Qt::LeftButton);
        // The braces sit in parentheses because of the comma inside the macro argument.
        QCOMPARE(textos, (QStringList{"Version: ", "1.20", "Actualización :", "17/08/2020", "Acerca de ..."}));
    }

    // Runs last: the application is told to end, as the update path does.
    void actualizarTerminaSinCerrarLaVentana_data()
    {
        QTest::addColumn<bool>("instalar");
        QTest::newRow("no") << false;
        QTest::newRow("sí") << true;
    }
    void actualizarTerminaSinCerrarLaVentana()
    {
        QFETCH(bool, instalar);
        ServidorLocal servidor;
        // The local server answers the version check with 1.21; the variable points the check at
        // it and is removed once the window has closed.
        servidor.cuerpo = "1.21 nueva versión\r\n";
        qputenv("TALLYRA_SERVIDOR_ACTUALIZACION", servidor.Direccion().toUtf8());
        Banco b;
        // Both timers run beforehand, so their state afterwards shows whether installing stopped
        // them.
        b.w->Temporizador->Timer1->start();
        b.w->Temporizador->Timer2->start();
        const int izquierda = b.md.Campos.Left;
        b.w->move(izquierda + 37, b.w->y()); // only the closing sequence copies the position
        // Answer to the install question: true installs, false declines.
        b.ui.respuestas.enqueue(instalar);
        b.ui.modales.enqueue([](QDialog &d) {
            auto *acerca = qobject_cast<TFormAcercade *>(&d);
            if (!acerca)
                return 0;
            acerca->FijarCarpetas({QStringLiteral(TALLYRA_DIR_BIBLIOTECAS)});
            QSignalSpy fin(&d, SIGNAL(comprobacionTerminada()));
            d.findChild<QPushButton *>(QStringLiteral("BotActualiza"))->click();
            // The dialog's result is 1 only if comprobacionTerminada arrives within 5 seconds.
            return fin.wait(5000) ? 1 : 0;
        });
        QTest::mouseClick(b.Control<QToolButton>("BotAcerca"), Qt::LeftButton);
        qunsetenv("TALLYRA_SERVIDOR_ACTUALIZACION");

        // Installing opens the download address on the local server; declining opens nothing.
        QCOMPARE(b.ui.abiertos, instalar ? QStringList{servidor.Direccion() + "/public/Tyrsa.exe"} : QStringList());
        QCOMPARE(b.w->Temporizador->Timer1->isActive(), !instalar);
        QCOMPARE(b.w->Temporizador->Timer2->isActive(), !instalar);
        QVERIFY(b.w->isVisible());
        QCOMPARE(b.md.Campos.Left, izquierda);
        // After QCoreApplication::exit every event loop returns at once.
        QEventLoop bucle;
        QTimer::singleShot(50, &bucle, [&] { bucle.exit(7); });
        // exec returns -1 at once when installing has made the application exit; otherwise the
        // timer ends it with 7.
        QCOMPARE(bucle.exec(), instalar ? -1 : 7);
    }
};

QTEST_MAIN(TestSecundarias)
#include "test_secundarias.moc"
