// Tape lines clicked, double clicked and annotated in the real window, with
// the input dialog worked as a user works it.

#include "Banco.h"
#include "Entrada.h"
#include "LineasTira.h"
#include "AlmacenTiras.h"

#include <QSignalSpy>

namespace {

// V builds the text a tape shows for an amount and its mark, so tests find rows by the exact line
// the user sees instead of by position.
QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

// Answers the next input dialog with texto; a null texto cancels it. The
// dialog's title, mode and prefilled value are recorded in visto.
void Responder(Banco &b, const QString &texto, QStringList *visto = nullptr)
{
    // The handler must be queued before the double click that opens the dialog; whether the queue
    // is emptied afterwards is how dobleClicSinCambio tells that a dialog came up at all.
    b.ui.modales.enqueue([texto, visto](QDialog &d) {
        // A reference dynamic_cast throws std::bad_cast if some other dialog appears, so that
        // dialog is not silently answered as if it were the input form.
        auto &f = dynamic_cast<TFormEntrada &>(d);
        if (visto)
            *visto << f.windowTitle() << f.Modo << f.Edit3->text();
        // Only a null QString cancels; an empty but non-null one, as in the "emptied field" row,
        // is typed and confirmed, so the form itself has to refuse it.
        if (texto.isNull()) {
            f.botAnularClick();
            return int(QDialog::Rejected);
        }
        f.Edit3->setText(texto);
        f.BotOKClick();
        // The form's own result is returned after OK, so a value the form turns down is not
        // reported as accepted.
        return f.result();
    });
}

// Returns the first row whose display text matches, so with duplicate lines the topmost wins; -1
// when absent, which Clic and DobleClic stop at their QVERIFY.
int Fila(const QListView *tira, const QString &linea)
{
    for (int i = 0; i < tira->model()->rowCount(); ++i)
        if (tira->model()->index(i, 0).data().toString() == linea)
            return i;
    return -1;
}

QPoint Centro(QListView *tira, int fila)
{
    // Scrolling first keeps the row inside the viewport: for a row scrolled out of sight,
    // visualRect lies outside the visible area and the click would miss it.
    tira->scrollTo(tira->model()->index(fila, 0));
    return tira->visualRect(tira->model()->index(fila, 0)).center();
}

void Clic(QListView *tira, int fila)
{
    // QVERIFY in a void helper only leaves the helper; QTest still records the failure for the
    // running test.
    QVERIFY(fila >= 0);
    QTest::mouseClick(tira->viewport(), Qt::LeftButton, {}, Centro(tira, fila));
}

void DobleClic(QListView *tira, int fila)
{
    QVERIFY(fila >= 0);
    const QPoint p = Centro(tira, fila);
    // A plain click comes before the double click, as with a real mouse, so the row is selected
    // when the double-click event arrives.
    QTest::mouseClick(tira->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(tira->viewport(), Qt::LeftButton, {}, p);
}

QListView *Vista(const Banco &b, const char *tira) { return b.Control<QListView>(tira); }
QLineEdit *Anota(const Banco &b) { return b.Control<QLineEdit>("EditAnota"); }

// Types a note in the annotation field as the user does and presses Enter.
void Anotar(Banco &b, const QString &nota)
{
    // Clicking the field must give it focus and leave KeyPreview off; only then do the typed
    // characters stay in the note instead of reaching the calculator.
    QTest::mouseClick(Anota(b), Qt::LeftButton);
    QVERIFY(Anota(b)->hasFocus());
    QVERIFY(!b.w->KeyPreview);
    // Characters beyond Latin-1 cannot be sent as keys; they arrive as typed text.
    Anota(b)->insert(nota);
    // Return is what submits the note; insert alone leaves it in the field.
    QTest::keyClick(Anota(b), Qt::Key_Return);
}

// Passed to Banco's constructor so the configuration has annotations switched on.
void ConAnotaciones(Configuracion &c) { c.HabAnota = true; }

} // namespace

// Each slot builds its own Banco, so no window, tape or queued answer carries over from one test
// to the next.
class TestTiraEdicion : public QObject {
    Q_OBJECT
private slots:
    void clicPasaElValor();
    void clicConDecimalesFijos();
    void clicFechasYTiempo();
    void dobleClicCalculoAnterior();
    void dobleClicUltimoCerrado();
    void dobleClicSinCambio_data();
    void dobleClicSinCambio();
    void dobleClicFechas();
    void anotacionesProtegidas();
    void anotacionTeclasYFoco();
    void anotacionFuera1252();
    void habilitarAnotaciones();
    void teclasNoMuevenLaTira();
};

void TestTiraEdicion::clicPasaElValor()
{
    Banco b;
    b.Teclear("1234,56+");
    Clic(Vista(b, "Papel"), Fila(Vista(b, "Papel"), V("1.234,56", '+')));
    // The thousands dot is dropped: the line shows 1.234,56 and the entry receives 1234,56.
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("1234,56"));
    QCOMPARE(b.Pantalla(), QStringLiteral("1234,56"));
    QCOMPARE(b.Control<QLabel>("LDecimales")->text(), QStringLiteral("2"));
    // Focus goes back to the entry field E, so the next keys go to the calculator.
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
    b.Teclear("N7");
    Clic(Vista(b, "Papel"), Fila(Vista(b, "Papel"), "CNT: 1")); // a count line answers nothing
    QCOMPARE(b.Pantalla(), QStringLiteral("7"));
}

void TestTiraEdicion::clicConDecimalesFijos()
{
    Banco b([](Configuracion &c) { c.FijaDec = true; });
    b.w->Tiras.Anadir(Tira::TipoTira::Calculadora, {V("1.234,56", '+')});
    Clic(Vista(b, "Papel"), 0);
    QCOMPARE(b.Pantalla(), QStringLiteral("1234,56"));
    // With FijaDec the entry holds the bare digits, 123456, while the display still shows the
    // comma two places from the right.
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("123456"));
}

void TestTiraEdicion::clicFechasYTiempo()
{
    Banco b;
    b.PonerModo(Modo::Fechas);
    b.w->Tiras.Anadir(Tira::TipoTira::Fechas, {"AH                  15 R", "          01/03/2024 F", "Vacaciones S"});
    Clic(Vista(b, "Papel1"), 0);
    // Only the figure before the mark is taken from the line: 15 from the R line, then the date
    // from the F line.
    QCOMPARE(b.w->Maq.Fechas.Valores().entrada, QStringLiteral("15"));
    Clic(Vista(b, "Papel1"), 1);
    QCOMPARE(b.w->Maq.Fechas.Valores().entrada, QStringLiteral("01/03/2024"));
    Clic(Vista(b, "Papel1"), 2);
    // The text line ending in S leaves the entry as it was.
    QCOMPARE(b.w->Maq.Fechas.Valores().entrada, QStringLiteral("01/03/2024"));
    b.PonerModo(Modo::Tiempo);
    b.w->Tiras.Anadir(Tira::TipoTira::Tiempo, {V("01:30:00", '+'), "Lap          00:01:02 L"});
    Clic(Vista(b, "Papel2"), 0);
    QCOMPARE(b.w->Maq.Horas.Valores().entrada, QStringLiteral("01:30:00"));
    Clic(Vista(b, "Papel2"), 1);
    // Clicking the Lap line likewise keeps 01:30:00 in the entry.
    QCOMPARE(b.w->Maq.Horas.Valores().entrada, QStringLiteral("01:30:00"));
}

// The first calculation is corrected; the open one keeps its live count and sum.
void TestTiraEdicion::dobleClicCalculoAnterior()
{
    Banco b;
    // The keys build a closed block of 10, 20, subtotal 30, 5 subtracted and total 25, followed by
    // an open block of 1 and 2.
    b.Teclear("10+20+S5-T1+2+");
    const QStringList antes = b.Tira();
    QStringList visto;
    Responder(b, "15", &visto);
    DobleClic(Vista(b, "Papel"), Fila(Vista(b, "Papel"), V("10,00", '+')));
    // The dialog shows its title, the mode modsum and the old value 10,00 prefilled.
    QCOMPARE(visto, (QStringList{"Introduzca el nuevo valor", "modsum", "10,00"}));
    QStringList esperada = antes;
    // The edited line keeps its row, so its index on the new tape is also its index in the old
    // copy.
    esperada[Fila(Vista(b, "Papel"), V("15,00", '+'))] = V("15,00", '+');
    // With 10 changed to 15, the subtotal becomes 15 + 20 = 35 and the total 35 - 5 = 30.
    esperada[antes.indexOf(V("30,00", 'S'))] = V("35,00", 'S');
    esperada[antes.indexOf(V("25,00", 'T'))] = V("30,00", 'T');
    QCOMPARE(b.Tira(), esperada);
    QVERIFY(b.Tira().contains(QStringLiteral("CNT: 3")));
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("15"));
    // The open block of 1 and 2 is left alone: still 2 summands and a sum of 3.
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, 2);
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 3.0);
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("2"));
}

void TestTiraEdicion::dobleClicUltimoCerrado()
{
    Banco b;
    b.Teclear("1+2+T");
    Responder(b, "7");
    DobleClic(Vista(b, "Papel"), Fila(Vista(b, "Papel"), V("2,00", '+')));
    // Changing 2 to 7 gives 1 + 7 = 8 as the new total.
    QVERIFY(b.Tira().contains(V("8,00", 'T')));
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("2"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("8,00"));
    // The labels show the corrected block, but the counters stay at zero, so the next 4+T totals 4
    // rather than 12.
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, 0);
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 0.0);
    QCOMPARE(b.w->Maq.Calculo.Valores().sumando, 0.0);
    b.Teclear("4+T");
    QVERIFY(b.Tira().contains(V("4,00", 'T')));
}

void TestTiraEdicion::dobleClicSinCambio_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<bool>("dialogo");
    // dialogo tells whether a dialog is expected: yes for the three answers the form cannot use,
    // no for total and count lines.
    QTest::newRow("cancelled") << V("1,00", '+') << QString() << true;
    QTest::newRow("unreadable") << V("1,00", '+') << "uno" << true;
    QTest::newRow("emptied field") << V("1,00", '+') << "" << true;
    QTest::newRow("total line") << V("3,00", 'T') << "9" << false;
    QTest::newRow("count line") << "CNT: 2" << "9" << false;
}

void TestTiraEdicion::dobleClicSinCambio()
{
    QFETCH(QString, linea);
    QFETCH(QString, respuesta);
    QFETCH(bool, dialogo);
    Banco b;
    // This leaves a closed block totalling 3 and an open block holding 3, so the counters start at
    // 1 summand with sum 3.
    b.Teclear("1+2+T3+");
    const QStringList antes = b.Tira();
    Responder(b, respuesta);
    DobleClic(Vista(b, "Papel"), Fila(Vista(b, "Papel"), linea));
    // The queued answer is used only if a dialog opened, so an empty queue means a dialog
    // appeared.
    QCOMPARE(b.ui.modales.isEmpty(), dialogo);
    QCOMPARE(b.Tira(), antes);
    QCOMPARE(b.w->Maq.Calculo.Valores().sumandos, 1);
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 3.0);
}

void TestTiraEdicion::dobleClicFechas()
{
    Banco b;
    b.PonerModo(Modo::Fechas);
    // Without the date mask, plain numbers are entered on the dates tape.
    b.Control<QCheckBox>("MascaraFecha")->setChecked(false);
    b.Teclear("10+5+T");
    QStringList visto;
    Responder(b, "12,5", &visto);
    DobleClic(Vista(b, "Papel1"), Fila(Vista(b, "Papel1"), V("10", '+')));
    QCOMPARE(visto.at(1), QStringLiteral("modsum1"));
    // 12,5 shows as 13, and the total of 12,5 + 5 = 17,5 shows as 18, while the entry keeps 12,5.
    QVERIFY(b.Lineas(Vista(b, "Papel1")).contains(V("13", '+')));
    QVERIFY(b.Lineas(Vista(b, "Papel1")).contains(V("18", 'T')));
    QCOMPARE(b.w->Maq.Fechas.Valores().entrada, QStringLiteral("12,5"));
    // The labels keep the corrected block's figures; the block is closed,
    // so what is added next starts afresh.
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("2"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("18"));
    QCOMPARE(b.w->Maq.Fechas.Valores().sumandos, 0);
    QCOMPARE(b.w->Maq.Fechas.Valores().suma, 0.0);
    b.Teclear("4+T");
    QVERIFY(b.Lineas(Vista(b, "Papel1")).contains(V("4", 'T')));
}

// A note laid out exactly like a summand, or ending in "T", is neither
// clicked, edited, summed nor taken for the total of its block.
void TestTiraEdicion::anotacionesProtegidas()
{
    Banco b(ConAnotaciones);
    b.Teclear("1+");
    Anotar(b, V("9,00", '+'));
    Anotar(b, "Pagado a Juan T");
    b.Teclear("2+T");
    const int nota = Fila(Vista(b, "Papel"), V("9,00", '+'));
    // Notes carry RolAnotacion in the model, which is what separates them from an amount line with
    // the same text.
    QVERIFY(Vista(b, "Papel")->model()->index(nota, 0).data(Tira::RolAnotacion).toBool());
    // The total 3 = 1 + 2 shows that the note's 9 was not added.
    QVERIFY(b.Tira().contains(V("3,00", 'T')));
    b.Teclear("5");
    Clic(Vista(b, "Papel"), nota);
    Clic(Vista(b, "Papel"), Fila(Vista(b, "Papel"), "Pagado a Juan T"));
    // Clicking either note leaves the 5 typed earlier on the display.
    QCOMPARE(b.Pantalla(), QStringLiteral("5"));
    Responder(b, "4");
    DobleClic(Vista(b, "Papel"), nota);
    // The answer queued for the note's double click is still waiting, so the next double click
    // uses it.
    QCOMPARE(b.ui.modales.size(), 1); // no dialog for a note
    DobleClic(Vista(b, "Papel"), Fila(Vista(b, "Papel"), V("1,00", '+')));
    // 1 replaced by 4 gives 4 + 2 = 6, and both notes stay as they were.
    QVERIFY(b.Tira().contains(V("6,00", 'T')));
    QVERIFY(b.Tira().contains(V("9,00", '+')));
    QVERIFY(b.Tira().contains("Pagado a Juan T"));
}

void TestTiraEdicion::anotacionTeclasYFoco()
{
    Banco b(ConAnotaciones);
    QTest::mouseClick(Anota(b), Qt::LeftButton);
    QTest::keyClicks(Anota(b), "12+");
    QCOMPARE(Anota(b)->text(), QStringLiteral("12+")); // the calculator did not take the keys
    // BotAnota is shown while the field holds text.
    QVERIFY(b.Control<QToolButton>("BotAnota")->isVisible());
    QTest::keyClick(Anota(b), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
    QVERIFY(b.w->KeyPreview);
    // Escape gives focus back to E without adding the note.
    QCOMPARE(b.Tira(), QStringList());
    QTest::mouseClick(b.Control<QToolButton>("BotAnota"), Qt::LeftButton);
    QCOMPARE(b.Tira(), QStringList{"12+"});
    QVERIFY(Anota(b)->text().isEmpty());
    QVERIFY(!b.Control<QToolButton>("BotAnota")->isVisible());
    QTest::mouseClick(Anota(b), Qt::LeftButton);
    QTest::keyClicks(Anota(b), QString(30, u'x'));
    // The field takes at most 25 characters out of the 30 typed.
    QCOMPARE(Anota(b)->text().size(), 25);
    QTest::keyClick(Anota(b), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
    b.Teclear("4+");
    // Two notes and the summand make three lines; the note 12+ added nothing, so the sum is 4.
    QCOMPARE(b.Tira().size(), 3);
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 4.0);
    b.PonerModo(Modo::Tiempo);
    Anotar(b, "en tiempo");
    // In time mode the note goes to that mode's own tape, Papel2.
    QCOMPARE(b.Lineas(Vista(b, "Papel2")), QStringList{"en tiempo"});
}

// A note the tape files could not hold is not taken, and the user is told why.
void TestTiraEdicion::anotacionFuera1252()
{
    Banco b(ConAnotaciones);
    Anotar(b, QStringLiteral("Cobro π 😀"));
    QCOMPARE(b.Tira(), QStringList());
    QCOMPARE(Anota(b)->text(), QStringLiteral("Cobro π 😀"));
    QCOMPARE(b.ui.mensajes.size(), 1);
    // The message quotes the characters that cannot be stored, π and the emoji, together.
    QVERIFY(b.ui.mensajes.first().texto.contains(QStringLiteral("π😀")));
    QVERIFY(b.ui.mensajes.first().nivelBajado > 0);
    Anota(b)->setText(QStringLiteral("Cobro en € año"));
    QTest::keyClick(Anota(b), Qt::Key_Return);
    // € and ñ are accepted, so the refusal is limited to those characters.
    QCOMPARE(b.Tira(), QStringList{QStringLiteral("Cobro en € año")});
}

// The notes take their room from the tape: shown or hidden, the tape and its
// notes fill the same height, and the tape never drops below its minimum.
void TestTiraEdicion::habilitarAnotaciones()
{
    Banco b([](Configuracion &c) { c.HabAnota = false; });
    QWidget *const notas = b.Control<QWidget>("PanelAnota");
    QCheckBox *const habilitar = b.Control<QCheckBox>("HabAnota");
    QListView *const tiras[] = {Vista(b, "Papel"), Vista(b, "Papel1"), Vista(b, "Papel2")};
    // Once every mode has been seen the window keeps its size.
    for (int modo : {1, 2, 0})
        b.PonerModo(static_cast<Modo>(modo));
    QVERIFY(!notas->isVisible());
    int sinNotas[3];
    for (int modo : {0, 1, 2}) {
        b.PonerModo(static_cast<Modo>(modo));
        QApplication::processEvents();
        // Each tape's height without notes is the reference for the checks made after notes are
        // switched on.
        sinNotas[modo] = tiras[modo]->height();
        QVERIFY2(sinNotas[modo] >= 232, qPrintable(QString::number(sinNotas[modo])));
    }
    b.PonerModo(Modo::Configuracion);
    QTest::mouseClick(habilitar, Qt::LeftButton);
    QVERIFY(habilitar->isChecked());
    // In the configuration page the panel stays hidden even once it is enabled.
    QVERIFY(!notas->isVisible());
    for (int modo : {0, 1, 2}) {
        b.PonerModo(static_cast<Modo>(modo));
        QApplication::processEvents();
        QVERIFY(notas->isVisible());
        const int conNotas = tiras[modo]->height();
        QVERIFY(conNotas >= 212);
        // The panel's bottom minus the tape's top plus one equals the earlier tape height: the
        // tape and the notes share exactly the space the tape alone had.
        QCOMPARE(notas->geometry().bottom() - tiras[modo]->geometry().top() + 1, sinNotas[modo]);
    }
    b.PonerModo(Modo::Varios);
    QVERIFY(!notas->isVisible());
    b.PonerModo(Modo::Configuracion);
    // The second click unchecks the box again.
    QTest::mouseClick(habilitar, Qt::LeftButton);
    b.PonerModo(Modo::Tiempo);
    QApplication::processEvents();
    QVERIFY(!notas->isVisible());
    // With notes hidden again, the time tape gets back its full height.
    QCOMPARE(Vista(b, "Papel2")->height(), sinNotas[2]);
}

void TestTiraEdicion::teclasNoMuevenLaTira()
{
    Banco b;
    QListView *const papel = Vista(b, "Papel");
    b.Teclear("1+T");
    Clic(papel, 0);
    papel->setFocus();
    papel->setCurrentIndex(papel->model()->index(0, 0));
    // A list view normally jumps to a row whose text starts with a typed character; here the
    // current row has to stay at 0.
    QTest::keyClick(papel, '~');
    QTest::keyClick(papel, 'C');
    QCOMPARE(papel->currentIndex().row(), 0);
}

QTEST_MAIN(TestTiraEdicion)
#include "test_tira_edicion.moc"
