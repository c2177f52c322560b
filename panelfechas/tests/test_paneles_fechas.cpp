// The date mode's panels alone over a date model and a recorder: what each
// control passes on to the model, the weekday selection, the Saturdays that
// come back from the settings and the coefficient field's keys.

#include "Configuracion.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "MaquinaFechas.h"
#include "PanelesFechas.h"
#include "SalidaGrabada.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

using Registro = SalidaGrabada<SalidaMaquina, Tira::TipoTira::Fechas>;

// The window's share of the coefficient field: it sees the field's events
// before the field does, as the main window's key handling does.
class FiltroCoef : public QObject {
public:
    // Parented to the panels, so the filter is deleted with them.
    explicit FiltroCoef(TPanelesFechas &p) : QObject(&p), p_(p) {}
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // Only EditCoef's events are judged; a true result stops the field from seeing the event.
        return obj == p_.EditCoef && p_.TratarEditCoef(ev);
    }

private:
    TPanelesFechas &p_;
};

// The panels inside a stand-in for the main window, with an entry that
// takes the focus back and what the panels asked of the window.
struct PanelesSolos {
    Registro salida;
    // Members start in declaration order, so salida and ajustes exist before fechas and the panels
    // use them.
    MaquinaFechas fechas{salida, {}};
    Configuracion ajustes;
    // The window owns the entry and the panels, and all of them go with it.
    std::unique_ptr<QWidget> ventana = std::make_unique<QWidget>();
    QLineEdit *entrada = new QLineEdit(ventana.get());
    TPanelesFechas *p = nullptr;
    bool teclasVentana = true;
    int calendarios = 0;

    explicit PanelesSolos(bool calendario = true, const std::function<void(Configuracion &)> &ajustar = {})
    {
        // The settings are adjusted before the panels are built, so LeerOpciones reads the
        // adjusted ones.
        if (ajustar)
            ajustar(ajustes);
        TPanelesFechas::Ventana v;
        v.foco = [this] { entrada->setFocus(); };
        v.teclas = [this](bool activas) { teclasVentana = activas; };
        v.calendario = [this] { ++calendarios; };
        p = new TPanelesFechas(std::move(v), fechas, ajustes, ventana.get());
        p->Crear();
        p->Conectar();
        // The filter is installed only after Crear, since EditCoef exists only then.
        p->EditCoef->installEventFilter(new FiltroCoef(*p));
        p->LeerOpciones(ajustes);
        auto *capa = new QVBoxLayout(ventana.get());
        capa->addWidget(entrada);
        capa->addWidget(p);
        p->Mostrar(true);
        // With no calendar, business days cannot be counted, and diasDeLaSemana expects Habiles to
        // be disabled.
        p->PonerCalendario(calendario);
        ventana->show();
        ventana->activateWindow();
        // The focus checks need the window active.
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }
    const MaquinaFechas::Opciones &Opciones() const { return fechas.VerOpciones(); }
};

} // namespace

class TestPanelesFechas : public QObject {
    Q_OBJECT
private slots:
    void opcionesAlModelo_data();
    void opcionesAlModelo();
    void sabadosVuelveAlAjusteGuardado();
    void diasDeLaSemana_data();
    void diasDeLaSemana();
    void teclasDelCoeficiente_data();
    void teclasDelCoeficiente();
    void calendarioDeFestivos();
};

void TestPanelesFechas::opcionesAlModelo_data()
{
    QTest::addColumn<std::function<void(TPanelesFechas &)>>("cambio");
    QTest::addColumn<std::function<bool(const MaquinaFechas::Opciones &)>>("pasado");

    using Cambio = std::function<void(TPanelesFechas &)>;
    using Pasado = std::function<bool(const MaquinaFechas::Opciones &)>;
    // Sabadosno is false by default, so business days come on without Saturdays off.
    QTest::newRow("habiles") << Cambio([](TPanelesFechas &p) { p.Habiles->click(); })
                             << Pasado([](const auto &o) { return o.habiles && !o.sabadosNo; });
    QTest::newRow("sabados") << Cambio([](TPanelesFechas &p) {
        // Habiles goes first so that SabadosNo is enabled and HabilesClick does not reset it
        // afterwards.
        p.Habiles->click();
        p.SabadosNo->click();
    }) << Pasado([](const auto &o) { return o.habiles && o.sabadosNo; });
    // ambosInc and the mask start true, so one click turns them off.
    QTest::newRow("ambos inclusive") << Cambio([](TPanelesFechas &p) { p.AmbosInc->click(); })
                                     << Pasado([](const auto &o) { return !o.ambosInc; });
    QTest::newRow("dma") << Cambio([](TPanelesFechas &p) { p.DMA->click(); })
                         << Pasado([](const auto &o) { return o.dma; });
    QTest::newRow("mascara") << Cambio([](TPanelesFechas &p) { p.MascaraFecha->click(); })
                             << Pasado([](const auto &o) { return !o.mascara; });
    QTest::newRow("coeficiente") << Cambio([](TPanelesFechas &p) {
        p.Coef->click();
        p.EditCoef->setText(QStringLiteral("0,5"));
    }) << Pasado([](const auto &o) { return o.coeficiente == QStringLiteral("0,5") && !o.mult15; });
    QTest::newRow("por 1,5") << Cambio([](TPanelesFechas &p) {
        p.Coef->click();
        p.EditCoef->setText(QStringLiteral("0,5"));
        // Mult15 is clicked after the coefficient 0,5 is in place; its toggled passes mult15 to
        // the model.
        p.Mult15->click();
    }) << Pasado([](const auto &o) { return o.mult15; });
    QTest::newRow("coeficiente quitado") << Cambio([](TPanelesFechas &p) {
        p.Coef->click();
        p.EditCoef->setText(QStringLiteral("0,5"));
        p.Mult15->click();
        // Unchecking Coef writes "1" back, and the model drops mult15.
        p.Coef->click();
    }) << Pasado([](const auto &o) { return o.coeficiente == QStringLiteral("1") && !o.mult15; });
    QTest::newRow("leidas de los ajustes") << Cambio([](TPanelesFechas &p) {
        Configuracion c;
        c.DiasHab = true;
        c.Sabadosno = true;
        c.AmbosInc = false;
        c.DMA = true;
        c.MascaraFecha = false;
        // A fresh Configuracion replaces every option the model held.
        p.LeerOpciones(c);
    }) << Pasado([](const auto &o) { return o.habiles && o.sabadosNo && !o.ambosInc && o.dma && !o.mascara; });
}

void TestPanelesFechas::opcionesAlModelo()
{
    QFETCH(std::function<void(TPanelesFechas &)>, cambio);
    QFETCH(std::function<bool(const MaquinaFechas::Opciones &)>, pasado);
    PanelesSolos b;
    // The settings' defaults reach the model as soon as the panels are connected.
    QVERIFY(b.Opciones().ambosInc && b.Opciones().mascara && !b.Opciones().habiles);
    cambio(*b.p);
    QVERIFY(pasado(b.Opciones()));
    // What the model counts with is what the settings keep.
    Configuracion guardada;
    // A round trip: the settings saved from the panels must match the model option by option.
    b.p->GuardarOpciones(guardada);
    QCOMPARE(guardada.DiasHab, b.Opciones().habiles);
    QCOMPARE(guardada.Sabadosno, b.Opciones().sabadosNo);
    QCOMPARE(guardada.AmbosInc, b.Opciones().ambosInc);
    QCOMPARE(guardada.DMA, b.Opciones().dma);
    QCOMPARE(guardada.MascaraFecha, b.Opciones().mascara);
    // And what the check boxes show.
    QCOMPARE(b.p->Habiles->isChecked(), b.Opciones().habiles);
    QCOMPARE(b.p->SabadosNo->isChecked(), b.Opciones().sabadosNo);
    QCOMPARE(b.p->AmbosInc->isChecked(), b.Opciones().ambosInc);
    QCOMPARE(b.p->DMA->isChecked(), b.Opciones().dma);
    QCOMPARE(b.p->MascaraFecha->isChecked(), b.Opciones().mascara);
    QCOMPARE(b.p->Mult15->isChecked(), b.Opciones().mult15);
    QCOMPARE(b.p->EditCoef->text(), b.Opciones().coeficiente);
}

void TestPanelesFechas::sabadosVuelveAlAjusteGuardado()
{
    PanelesSolos b(true, [](Configuracion &c) { c.Sabadosno = true; });
    // setChecked instead of click: toggled alone still runs HabilesClick, which brings the
    // Saturdays back from the settings.
    b.p->Habiles->setChecked(true);
    QVERIFY(b.p->SabadosNo->isChecked());
    b.p->SabadosNo->setChecked(false);
    // Business days off: Saturdays are cleared and disabled.
    b.p->Habiles->click();
    QVERIFY(!b.p->SabadosNo->isChecked() && !b.p->SabadosNo->isEnabled());
    // On again: back to the setting's true, not the user's false.
    b.p->Habiles->click();
    QVERIFY(b.p->SabadosNo->isChecked() && b.p->SabadosNo->isEnabled());
    QCOMPARE(QApplication::focusWidget(), b.entrada);
}

void TestPanelesFechas::diasDeLaSemana_data()
{
    QTest::addColumn<bool>("calendario");
    QTest::addColumn<bool>("habiles");
    QTest::addColumn<QStringList>("avisos");

    QTest::newRow("con calendario") << true << true << QStringList{};
    // Without a calendar, business days stay off and one warning is recorded.
    QTest::newRow("sin calendario") << false << false << QStringList{"No hay calendario de festivos"};
}

void TestPanelesFechas::diasDeLaSemana()
{
    QFETCH(bool, calendario);
    QFETCH(bool, habiles);
    QFETCH(QStringList, avisos);
    PanelesSolos b(calendario);
    QCOMPARE(b.p->Habiles->isEnabled(), calendario);
    QTest::mouseClick(b.p->L, Qt::LeftButton);
    QTest::mouseClick(b.p->V, Qt::LeftButton);
    QCOMPARE(b.fechas.Valores().seleccionados, 2);
    // Indices 2 and 6 are the weekday numbers LClick gives to Monday and Friday.
    QVERIFY(b.fechas.Valores().marcados[2] && b.fechas.Valores().marcados[6]);
    QVERIFY(Controles::Marcada(b.p->L) && Controles::Marcada(b.p->V) && !Controles::Marcada(b.p->M));
    QVERIFY(b.p->BotLimDias->isVisible());
    // A selection counts business days where a calendar says which they are.
    QCOMPARE(b.p->Habiles->isChecked(), habiles);
    QCOMPARE(b.Opciones().habiles, habiles);
    QCOMPARE(b.salida.mensajes, avisos);
    // Deselecting both gives "Hábiles" back as it was.
    QTest::mouseClick(b.p->L, Qt::LeftButton);
    QTest::mouseClick(b.p->V, Qt::LeftButton);
    QCOMPARE(b.fechas.Valores().seleccionados, 0);
    QVERIFY(!Controles::Marcada(b.p->L) && !Controles::Marcada(b.p->V));
    QVERIFY(!b.p->BotLimDias->isVisible());
    QVERIFY(!b.p->Habiles->isChecked());
    // The clear button unmarks every day and leaves "Hábiles" alone.
    QTest::mouseClick(b.p->S, Qt::LeftButton);
    QTest::mouseClick(b.p->D, Qt::LeftButton);
    // With a calendar, Habiles stays on after the clear, as the selection left it.
    b.p->BotLimDias->click();
    QCOMPARE(b.fechas.Valores().seleccionados, 0);
    QVERIFY(!Controles::Marcada(b.p->S) && !Controles::Marcada(b.p->D));
    QVERIFY(!b.p->BotLimDias->isVisible());
    QCOMPARE(b.p->Habiles->isChecked(), habiles);
}

void TestPanelesFechas::teclasDelCoeficiente_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<Qt::Key>("salida");
    QTest::addColumn<QString>("texto");

    // The field's keys are its own while it has the focus; the window's come
    // back as it is left, whichever way.
    QTest::newRow("intro") << "0,5" << Qt::Key_Return << "0,5";
    // Each row gives the typed keys, the key that leaves the field, and the text the field ends
    // with.
    QTest::newRow("punto decimal") << "0.75" << Qt::Key_Enter << "0,75";
    QTest::newRow("coma inicial") << ",5" << Qt::Key_Return << "0,5";
    QTest::newRow("escape") << ",5" << Qt::Key_Escape << "0,5";
    // Tab takes the other path in TratarEditCoef: '.' has become ',' and the zero is added there,
    // with no return to the entry.
    QTest::newRow("tabulador") << ".5" << Qt::Key_Tab << "0,5";
}

void TestPanelesFechas::teclasDelCoeficiente()
{
    QFETCH(QString, teclas);
    QFETCH(Qt::Key, salida);
    QFETCH(QString, texto);
    PanelesSolos b;
    QVERIFY(!b.p->EditCoef->isEnabled());
    b.p->Coef->click();
    QVERIFY(b.p->EditCoef->isEnabled());
    // Focus events arrive later than the click, hence the waiting comparison.
    QTRY_COMPARE(QApplication::focusWidget(), b.p->EditCoef);
    QVERIFY(!b.teclasVentana);
    // Selecting all makes the typed keys replace the "1" that the field starts with.
    b.p->EditCoef->selectAll();
    QTest::keyClicks(b.p->EditCoef, teclas);
    QTest::keyClick(b.p->EditCoef, salida);
    // Escape and focus moved by code both leave through a deferred exit, so the checks wait.
    QTRY_VERIFY(QApplication::focusWidget() != b.p->EditCoef);
    QTRY_VERIFY(b.teclasVentana);
    QTRY_COMPARE(b.p->EditCoef->text(), texto);
    // The model holds the same text as the field.
    QCOMPARE(b.Opciones().coeficiente, texto);
}

void TestPanelesFechas::calendarioDeFestivos()
{
    PanelesSolos b;
    QTest::mouseClick(b.p->BotCalendar, Qt::LeftButton);
    QCOMPARE(b.calendarios, 1);
    b.p->Mostrar(false);
    // isHidden shows that the group was hidden on its own, not only through a hidden parent.
    QVERIFY(!b.p->GroupDias->isVisible() && b.p->GroupDias->isHidden());
}

QTEST_MAIN(TestPanelesFechas)
#include "test_paneles_fechas.moc"
