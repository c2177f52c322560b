// The main window's options, tray menu, caption and closing sequence.

#include "Banco.h"
#include "EtiquetaPulsable.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

const QString AvisoBarraIcono = QStringLiteral("No se puede desactivar barra de tareas e icono simultáneamente");

// Gives the number as plain decimal text with no padding, so day 5 appears as "5" and not "05".
QString Dos(int n) { return QString::number(n); }

// Builds the caption the window should show on date d: three spaces, the weekday, a comma and two
// spaces, the day, "de", the month, "de", the year, seven spaces and the version suffix. For
// example, a Monday that is day 3 of month 3 gives "   lunes,  3 de marzo de " followed by the
// year.
QString TituloDelDia(const QDate &d)
{
    // QDate::dayOfWeek() numbers Monday as 1 and Sunday as 7, so the list starts on Monday and is
    // indexed with that number minus one.
    static const char *const dias[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    // QDate::month() runs from 1 to 12, so the index is the month minus one.
    static const char *const meses[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                        "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
    // The names are decoded with fromUtf8 because some of them carry accented letters, such as
    // "miércoles" and "sábado".
    return QStringLiteral("   ") + QString::fromUtf8(dias[d.dayOfWeek() - 1]) + QStringLiteral(",  ")
           + Dos(d.day()) + QStringLiteral(" de ") + QString::fromUtf8(meses[d.month() - 1])
           + QStringLiteral(" de ") + Dos(d.year()) + QStringLiteral("       Ver.: 1.20");
}

// The window's icon in the tray and the menu it opens, as a user reaches
// them; the test fails when there is none.
QSystemTrayIcon *Bandeja(const Banco &b)
{
    // findChild searches every descendant of the window and returns the first tray icon it finds.
    auto *bandeja = b.w->findChild<QSystemTrayIcon *>();
    if (!bandeja) {
        // qFail records the failure at this spot. The throw that follows ends the calling test at
        // once, so callers never receive a null pointer.
        QTest::qFail("the window has no tray icon", __FILE__, __LINE__);
        throw ControlAusente("the window has no tray icon");
    }
    return bandeja;
}
QMenu *MenuBandeja(const Banco &b)
{
    // A tray icon can exist without a context menu, which is why the result is checked before use.
    QMenu *menu = Bandeja(b)->contextMenu();
    if (!menu) {
        QTest::qFail("the tray icon has no menu", __FILE__, __LINE__);
        throw ControlAusente("the tray icon has no menu");
    }
    return menu;
}
QAction *EntradaBandeja(const Banco &b, const QString &texto)
{
    // Entries are matched on their exact text, accents included, and the first match wins.
    for (QAction *a : MenuBandeja(b)->actions())
        if (a->text() == texto)
            return a;
    // No matching entry gives null, and the caller's QVERIFY turns that into a failure.
    return nullptr;
}

} // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending.
class TestOpcionesVentana : public QObject {
    Q_OBJECT

private slots:
    void barraDeTareasEIcono_data();
    void barraDeTareasEIcono();
    void sinBandejaLaBarraSigue();
    void inicioAutomatico_data();
    void inicioAutomatico();
    void siempreVisibleAvisaUnaVez();
    void clicDevuelveFocoAE_data();
    void clicDevuelveFocoAE();
    void preguntaAlCerrar_data();
    void preguntaAlCerrar();
    void cerrarRespondiendoNo_data();
    void cerrarRespondiendoNo();
    void tituloConFechaLarga();
    void menuDeBandeja();
    void accionesDeBandeja_data();
    void accionesDeBandeja();
};

// Each row gives the starting state of both boxes, which box to click ("" for none), the boxes
// expected afterwards, and whether the notice must appear. A click that would switch off the only
// one of the two still on is undone and answered with the notice.
void TestOpcionesVentana::barraDeTareasEIcono_data()
{
    QTest::addColumn<bool>("barra");
    QTest::addColumn<bool>("icono");
    QTest::addColumn<QString>("pulsada");
    QTest::addColumn<bool>("barraDespues");
    QTest::addColumn<bool>("iconoDespues");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("quitar barra con icono") << true << true << "barra" << false << true << false;
    QTest::newRow("quitar barra sin icono") << true << false << "barra" << true << false << true;
    QTest::newRow("quitar icono sin barra") << false << true << "icono" << false << true << true;
    QTest::newRow("quitar icono con barra") << true << true << "icono" << true << false << false;
    QTest::newRow("poner icono") << true << false << "icono" << true << true << false;
    QTest::newRow("poner barra") << false << true << "barra" << true << true << false;
    // With no click at all, starting with both options off must already turn the task bar box back
    // on and show the notice.
    QTest::newRow("ambas apagadas al crear") << false << false << "" << true << false << true;
}

void TestOpcionesVentana::barraDeTareasEIcono()
{
    QFETCH(bool, barra);
    QFETCH(bool, icono);
    QFETCH(QString, pulsada);
    QFETCH(bool, barraDespues);
    QFETCH(bool, iconoDespues);
    QFETCH(bool, aviso);
    // The lambda edits the saved settings before the window is built. Mode 4 is the one the tray's
    // "Configuración" entry selects, according to the accionesDeBandeja rows.
    Banco b([&](Configuracion &c) {
        c.VerBarraTareas = barra;
        c.VerIcono = icono;
        c.ModoIni = 3;
    });
    // The window moves to mode 4 before either box is clicked.
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo4"), Qt::LeftButton);
    if (pulsada == QLatin1String("barra"))
        b.Control<QCheckBox>("VerBarraTareas")->click();
    else if (pulsada == QLatin1String("icono"))
        b.Control<QCheckBox>("VerIcono")->click();

    QCOMPARE(b.Control<QCheckBox>("VerBarraTareas")->isChecked(), barraDespues);
    QCOMPARE(b.Control<QCheckBox>("VerIcono")->isChecked(), iconoDespues);
    // Textos holds every recorded message text in order, so this demands exactly one notice or
    // none at all.
    QCOMPARE(b.ui.Textos(), aviso ? QStringList{AvisoBarraIcono} : QStringList{});
    if (aviso) {
        QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Informacion);
        // The notice is recorded with nivelBajado 0, while the closing and clearing confirmations
        // elsewhere expect it above 0.
        QCOMPARE(b.ui.mensajes.first().nivelBajado, 0);
    }
    // The expectations depend on the desktop. Without a tray, the task bar entry stays even when
    // its box is unchecked, and the icon never shows.
    const bool bandeja = b.w->TrayDisponible();
    QCOMPARE(b.w->BarraTareasVisible(), barraDespues || !bandeja);
    // The window is of type Qt::Tool exactly when its task bar entry is hidden.
    QCOMPARE(b.w->windowType() == Qt::Tool, !b.w->BarraTareasVisible());
    QCOMPARE(Bandeja(b)->isVisible(), iconoDespues && bandeja);
    // Changing window flags hides a Qt widget, so the window must have shown itself again.
    QVERIFY(b.w->isVisible());
}

void TestOpcionesVentana::sinBandejaLaBarraSigue()
{
    // This test runs only where there is no notification area; elsewhere it is skipped.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this desktop has a notification area");
    Banco b([](Configuracion &c) {
        c.VerBarraTareas = false;
        c.VerIcono = true;
        c.ModoIni = 4;
    });
    // Without a tray the task bar entry is the only way back to the window,
    // so the box may be unchecked but the entry stays.
    QVERIFY(b.w->BarraTareasVisible());
    // The box starts unchecked: the first click checks it and the second unchecks it again.
    // Because the icon box stays checked, no notice is expected.
    b.Control<QCheckBox>("VerBarraTareas")->click();
    b.Control<QCheckBox>("VerBarraTareas")->click();
    QVERIFY(!b.Control<QCheckBox>("VerBarraTareas")->isChecked());
    QVERIFY(b.w->BarraTareasVisible());
    QVERIFY(b.w->windowType() != Qt::Tool);
    QVERIFY(!Bandeja(b)->isVisible());
    QVERIFY(b.w->isVisible());
    QVERIFY(b.ui.mensajes.isEmpty());
}

// Each row gives the saved automatic-start and minimised settings, followed by the minimised box's
// expected enabled and checked states after the automatic-start box is toggled.
void TestOpcionesVentana::inicioAutomatico_data()
{
    QTest::addColumn<bool>("inicio");
    QTest::addColumn<bool>("minimizado");
    QTest::addColumn<bool>("minimizadoActivo");
    QTest::addColumn<bool>("minimizadoDespues");
    // Checking automatic start enables and checks the minimised box whatever was saved. Unchecking
    // it disables and unchecks that box.
    QTest::newRow("marcar") << false << false << true << true;
    QTest::newRow("marcar con minimizado guardado") << false << true << true << true;
    QTest::newRow("desmarcar") << true << true << false << false;
    QTest::newRow("desmarcar sin minimizado") << true << false << false << false;
}

void TestOpcionesVentana::inicioAutomatico()
{
    QFETCH(bool, inicio);
    QFETCH(bool, minimizado);
    QFETCH(bool, minimizadoActivo);
    QFETCH(bool, minimizadoDespues);
    Banco b([&](Configuracion &c) {
        c.InicioAutomatico = inicio;
        c.Minimizado = minimizado;
        c.ModoIni = 4;
    });
    // The minimised box starts enabled only when automatic start was saved as on.
    QCOMPARE(b.Control<QCheckBox>("minimizado")->isEnabled(), inicio);
    b.Control<QCheckBox>("InicioAutomatico")->click();
    QCOMPARE(b.Control<QCheckBox>("InicioAutomatico")->isChecked(), !inicio);
    QCOMPARE(b.Control<QCheckBox>("minimizado")->isEnabled(), minimizadoActivo);
    QCOMPARE(b.Control<QCheckBox>("minimizado")->isChecked(), minimizadoDespues);
}

// The first click sets the stay-on-top flag and shows the one notice. A second click leaves the
// flag set and records no second notice.
void TestOpcionesVentana::siempreVisibleAvisaUnaVez()
{
    Banco b;
    QVERIFY(!(b.w->windowFlags() & Qt::WindowStaysOnTopHint));
    b.Control<QToolButton>("BotSVis")->click();
    QVERIFY(b.w->windowFlags() & Qt::WindowStaysOnTopHint);
    // Setting the flag hides the widget, so the window must show itself again.
    QVERIFY(b.w->isVisible());
    b.Control<QToolButton>("BotSVis")->click();
    QVERIFY(b.w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("Se ha activado la calculadora en primer plano")});
    QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Informacion);
    QCOMPARE(b.ui.mensajes.first().nivelBajado, 0);
}

void TestOpcionesVentana::clicDevuelveFocoAE_data()
{
    // Each row clicks a different place: the window's own corner at (1, 1), the PorcenAcum box, or
    // the LModo0 label.
    QTest::addColumn<QString>("donde");
    QTest::newRow("ventana") << "ventana";
    QTest::newRow("Acumular %") << "PorcenAcum";
    QTest::newRow("etiqueta del modo actual") << "LModo0";
}

void TestOpcionesVentana::clicDevuelveFocoAE()
{
    QFETCH(QString, donde);
    Banco b;
    // Focus is put on the tape first, so that its move to the entry field E can be seen.
    b.Control<QListView>("Papel")->setFocus();
    QCOMPARE(QApplication::focusWidget(), b.Control<QListView>("Papel"));
    if (donde == QLatin1String("ventana"))
        QTest::mouseClick(b.w.get(), Qt::LeftButton, {}, QPoint(1, 1));
    else if (donde == QLatin1String("PorcenAcum"))
        b.Control<QCheckBox>("PorcenAcum")->click();
    else
        QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo0"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
}

void TestOpcionesVentana::preguntaAlCerrar_data()
{
    // Each row switches on some of the stopwatch, the alarm and the countdown. The question joins
    // their names after "Tiene " with ", " between them and ends with fin.
    QTest::addColumn<bool>("crono");
    QTest::addColumn<bool>("alarma");
    QTest::addColumn<bool>("cuenta");
    QTest::addColumn<QString>("pregunta");
    const QString fin = QStringLiteral(" en marcha. Confime que quiere cerrar todo?");
    QTest::newRow("nada en marcha") << false << false << false << QString();
    QTest::newRow("cronómetro") << true << false << false << QStringLiteral("Tiene el cronómetro") + fin;
    // The alarm's name carries a trailing space, so it appears as "la alarma " alone and as "la
    // alarma ," in a list.
    QTest::newRow("alarma") << false << true << false << QStringLiteral("Tiene la alarma ") + fin;
    QTest::newRow("cuenta atrás") << false << false << true << QStringLiteral("Tiene la cuenta atrás") + fin;
    QTest::newRow("alarma y cuenta atrás")
        << false << true << true << QStringLiteral("Tiene la alarma , la cuenta atrás") + fin;
    QTest::newRow("cronómetro y alarma")
        << true << true << false << QStringLiteral("Tiene el cronómetro, la alarma ") + fin;
    QTest::newRow("los tres")
        << true << true << true << QStringLiteral("Tiene el cronómetro, la alarma , la cuenta atrás") + fin;
}

void TestOpcionesVentana::preguntaAlCerrar()
{
    QFETCH(bool, crono);
    QFETCH(bool, alarma);
    QFETCH(bool, cuenta);
    QFETCH(QString, pregunta);
    Banco b;
    // The flags are set directly and both timers are started, so the test can check that an
    // accepted close stops them.
    b.w->Temporizador->CronoEnMarcha = crono;
    b.w->Temporizador->AlarmaActiva = alarma;
    b.w->Temporizador->CuentaAtrasActiva = cuenta;
    b.w->Temporizador->Timer1->start();
    b.w->Temporizador->Timer2->start();
    // Clicking LModo2 makes mode 2 current, so ModoIni shows afterwards whether the settings were
    // saved on closing.
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo2"), Qt::LeftButton);
    // The Yes answer is queued before closing. When nothing is running, no question is asked and
    // the answer is never taken.
    b.ui.respuestas.enqueue(true);

    // close() returns true when the window accepts the close event.
    QVERIFY(b.w->close());

    if (pregunta.isEmpty()) {
        QVERIFY(b.ui.mensajes.isEmpty());
    } else {
        QCOMPARE(b.ui.Textos(), QStringList{pregunta});
        QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Confirmacion);
        QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    }
    // Whatever nivelBajado the question was asked with, NivelBajado must be back to 0 once the
    // close is done.
    QCOMPARE(b.ui.NivelBajado(), 0);
    QVERIFY(!b.w->Temporizador->Timer1->isActive());
    QVERIFY(!b.w->Temporizador->Timer2->isActive());
    QVERIFY(!b.w->isVisible());
    // On an accepted close the settings are written back, so ModoIni becomes the mode that was
    // current, here 2.
    QCOMPARE(b.md.Campos.ModoIni, 2);
}

// Closing through the window and through the tray's "Cerrar" entry must behave alike when the
// answer is No.
void TestOpcionesVentana::cerrarRespondiendoNo_data()
{
    QTest::addColumn<bool>("porMenu");
    QTest::newRow("botón de la ventana") << false;
    QTest::newRow("Cerrar del menú de bandeja") << true;
}

void TestOpcionesVentana::cerrarRespondiendoNo()
{
    QFETCH(bool, porMenu);
    Banco b;
    b.w->Temporizador->AlarmaActiva = true;
    b.w->Temporizador->CuentaAtrasActiva = true;
    b.w->Temporizador->Timer1->start();
    b.w->Temporizador->Timer2->start();
    QTest::mouseClick(b.Control<EtiquetaPulsable>("LModo1"), Qt::LeftButton);
    b.ui.respuestas.enqueue(false);

    if (porMenu) {
        // The entry's trigger returns nothing, so the checks below carry the result for this path.
        QAction *cerrar = EntradaBandeja(b, QStringLiteral("Cerrar"));
        QVERIFY(cerrar);
        cerrar->trigger();
    }
    else
        QVERIFY(!b.w->close());

    // Exactly one question was asked, and its No left the timers, the flags and the window
    // untouched.
    QCOMPARE(b.ui.mensajes.size(), 1);
    QVERIFY(b.w->isVisible());
    QVERIFY(b.w->Temporizador->Timer1->isActive());
    QVERIFY(b.w->Temporizador->Timer2->isActive());
    QVERIFY(b.w->Temporizador->AlarmaActiva);
    QVERIFY(b.w->Temporizador->CuentaAtrasActiva);
    QCOMPARE(b.ui.NivelBajado(), 0);
    // The settings were not copied back: the saved start mode is untouched.
    QCOMPARE(b.md.Campos.ModoIni, 0);
    // The window stays on the page chosen through LModo1.
    QCOMPARE(b.w->ModoActual(), Modo::Fechas);

    // Asked again, Yes closes.
    b.ui.respuestas.enqueue(true);
    // Closing again asks a second question, and the Yes answer then saves mode 1.
    QVERIFY(b.w->close());
    QCOMPARE(b.ui.mensajes.size(), 2);
    QCOMPARE(b.md.Campos.ModoIni, 1);
}

void TestOpcionesVentana::tituloConFechaLarga()
{
    // The date is read before and after the window is built, so a run that crosses midnight still
    // matches one of the two captions.
    const QDate antes = QDate::currentDate();
    Banco b;
    const QDate despues = QDate::currentDate();
    const QString titulo = b.w->windowTitle();
    QVERIFY2(titulo == TituloDelDia(antes) || titulo == TituloDelDia(despues), qPrintable(titulo));
}

void TestOpcionesVentana::menuDeBandeja()
{
    Banco b;
    QStringList elementos;
    // Separators are written as "-", so the whole menu layout can be compared as a single list.
    for (QAction *a : MenuBandeja(b)->actions())
        elementos << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const QStringList esperado{
        QStringLiteral("TALLYRA  Ver.: 1.20"), QStringLiteral("-"),
        QStringLiteral("Acerca de..."), QStringLiteral("Cómputo de plazos..."), QStringLiteral("-"),
        QStringLiteral("Cerrar"), QStringLiteral("Minimizar"), QStringLiteral("Restaurar"), QStringLiteral("-"),
        QStringLiteral("Poner cronómetro"), QStringLiteral("Poner alarma"), QStringLiteral("Poner cuenta atrás"),
        QStringLiteral("-"),
        QStringLiteral("Calculadora"), QStringLiteral("Fechas"), QStringLiteral("Tiempo"), QStringLiteral("Varios"),
        QStringLiteral("Configuración")};
    QCOMPARE(elementos, esperado);
    // The first entry, the title line, is the menu's default action.
    QCOMPARE(MenuBandeja(b)->defaultAction(), MenuBandeja(b)->actions().first());
    QCOMPARE(Bandeja(b)->toolTip(), QStringLiteral("Tallyra"));
}

void TestOpcionesVentana::accionesDeBandeja_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("minimizadaAntes");
    QTest::addColumn<bool>("minimizadaDespues");
    // Rows for the mode entries start minimised to show that they also restore the window. The
    // "Minimizar", "Restaurar" and title rows check only the window state.
    QTest::addColumn<int>("modo"); // -1: the mode stays
    QTest::newRow("Calculadora") << "Calculadora" << true << false << 0;
    QTest::newRow("Fechas") << "Fechas" << true << false << 1;
    QTest::newRow("Tiempo") << "Tiempo" << true << false << 2;
    QTest::newRow("Varios") << "Varios" << true << false << 3;
    QTest::newRow("Configuración") << "Configuración" << false << false << 4;
    QTest::newRow("Minimizar") << "Minimizar" << false << true << -1;
    QTest::newRow("Restaurar") << "Restaurar" << true << false << -1;
    QTest::newRow("título") << "TALLYRA  Ver.: 1.20" << true << false << -1;
}

void TestOpcionesVentana::accionesDeBandeja()
{
    QFETCH(QString, accion);
    QFETCH(bool, minimizadaAntes);
    QFETCH(bool, minimizadaDespues);
    QFETCH(int, modo);
    // The starting mode always differs from the target: it is 1 when the target is 2 and 2
    // otherwise. Each mode entry therefore causes a real switch, and rows with -1 start on mode 2.
    Banco b([&](Configuracion &c) { c.ModoIni = modo == 2 ? 1 : 2; });
    // The starting mode is kept to compare against rows whose modo is -1.
    const int modoAntes = Numero(b.w->ModoActual());
    if (minimizadaAntes) {
        b.w->showMinimized();
        QVERIFY(b.w->isMinimized());
    }
    QAction *elegida = EntradaBandeja(b, accion);
    QVERIFY(elegida);
    elegida->trigger();
    QCOMPARE(b.w->isMinimized(), minimizadaDespues);
    QCOMPARE(Numero(b.w->ModoActual()), modo < 0 ? modoAntes : modo);
    // The TTipo slider must follow the current mode's number whichever entry changed it.
    QCOMPARE(b.Control<QSlider>("TTipo")->value(), Numero(b.w->ModoActual()));
}

QTEST_MAIN(TestOpcionesVentana)
#include "test_opciones_ventana.moc"
