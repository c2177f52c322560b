// The memory registers without a window: sequences of panel presses in each
// mode, and the registers, panel and messages they leave.

#include "Formato.h"
#include "RegistrosMemoria.h"

#include <QTest>

namespace {

// The panel's four operation buttons as "RSMC", a dot for each one disabled.
QString Botones(const RegistrosMemoria::Vista &v)
{
    // Builds the buttons in the fixed order recuperar, sumar, restar, borrar, using "M" for
    // restar; a register that can only be recalled and cleared reads "R..C", as the date rows
    // expect.
    QString s;
    s += v.recuperar ? QLatin1Char('R') : QLatin1Char('.');
    s += v.sumar ? QLatin1Char('S') : QLatin1Char('.');
    s += v.restar ? QLatin1Char('M') : QLatin1Char('.');
    s += v.borrar ? QLatin1Char('C') : QLatin1Char('.');
    return s;
}

// LM1..LM5 as "x" marked, "." not.
QString Marcas(const RegistrosMemoria::Vista &v)
{
    // One character per entry of marcas, in order; every row compares against five characters, one
    // for each of LM1..LM5.
    QString s;
    for (bool m : v.marcas)
        s += m ? QLatin1Char('x') : QLatin1Char('.');
    return s;
}

// Each stored number goes through Funcion::FormatoGeneral and the results are joined with spaces,
// so five empty registers read "0 0 0 0 0" and a stored 1234.5 reads "1234,5".
QString Numeros(const RegistrosMemoria &r)
{
    QStringList l;
    for (double x : r.Numeros())
        l << Funcion::FormatoGeneral(x);
    return l.join(QLatin1Char(' '));
}

// The date registers are joined with "|", so five empty ones read "||||" and a value only in the
// third sits between two bars on each side.
QString Fechas(const RegistrosMemoria &r) { return QStringList(r.Fechas().begin(), r.Fechas().end()).join(QLatin1Char('|')); }

// What the presses left besides the registers and the panel.
struct Salida {
    // Holds only the last "R" result; it stays empty when no "R" was pressed, or when the recall
    // returned nothing.
    QString recuperado;
    // Every non-empty message returned by Guardar, in press order.
    QStringList avisos;
};

// Runs space-separated presses as the window makes them: "modoN" switches mode
// (range, then refresh), "G=texto" stores the entry, "+=texto" and "-=texto"
// add and subtract it, "R" recalls, "C" clears one, "X" clears the mode's
// five, ">" and "<" step, "L3" clicks LM3, "S8" selects register 8.
Salida Pulsar(RegistrosMemoria &r, const QString &pulsaciones)
{
    Salida s;
    // Presses before any "modoN" act in calculator mode, with neither Rango nor Refrescar called
    // yet.
    Modo modo = Modo::Calculadora;
    // SkipEmptyParts ignores repeated spaces; an empty string runs no presses and leaves the
    // register object untouched.
    for (const QString &p : pulsaciones.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The text after the two-character prefix; only "G=", "+=" and "-=" use it.
        const QString entrada = p.mid(2);
        if (p.startsWith(QLatin1String("modo"))) {
            modo = ModoDeNumero(p.mid(4).toInt());
            // Range first, then refresh, the order the window uses; the panel shown after a mode
            // change comes from Refrescar.
            r.Rango(modo);
            r.Refrescar(modo);
        } else if (p.startsWith(QLatin1String("G="))) {
            // An empty return means no message; an impossible date returns "valor inválido" and
            // stores nothing.
            const QString aviso = r.Guardar(modo, entrada);
            if (!aviso.isEmpty())
                s.avisos << aviso;
        } else if (p.startsWith(QLatin1String("+="))) {
            r.Sumar(modo, entrada);
        } else if (p.startsWith(QLatin1String("-="))) {
            // Restar takes no mode: the "otro modo solo resta" row has subtraction act in mode 2,
            // where adding, storing and clearing do nothing.
            r.Restar(entrada);
        } else if (p == QLatin1String("R")) {
            s.recuperado = r.Recuperar(modo);
        } else if (p == QLatin1String("C")) {
            r.Borrar(modo);
        } else if (p == QLatin1String("X")) {
            r.BorrarTodas(modo);
        } else if (p == QLatin1String(">")) {
            r.Siguiente(modo);
        } else if (p == QLatin1String("<")) {
            r.Anterior(modo);
        } else if (p.startsWith(QLatin1Char('L'))) {
            // Labels are 1-based in the press text and 0-based for SeleccionarEtiqueta, so "L5"
            // passes 4, which in date mode selects register 10.
            r.SeleccionarEtiqueta(p.mid(1).toInt() - 1, modo);
        } else if (p.startsWith(QLatin1Char('S'))) {
            // The register number itself, e.g. "S8" in date mode is the third date register; "S9"
            // in calculator mode leaves register 5 selected.
            r.Seleccionar(p.mid(1).toInt(), modo);
        } else {
            // qFatal stops the whole run, so a misspelled press in a data row cannot pass
            // unnoticed.
            qFatal("pulsación desconocida: %s", qPrintable(p));
        }
    }
    return s;
}

} // namespace

class TestRegistrosMemoria : public QObject {
    Q_OBJECT
private slots:
    void pulsaciones_data();
    void pulsaciones();
    void seleccionSoloRefrescaAlCambiar_data();
    void seleccionSoloRefrescaAlCambiar();
    void cargarEsperaAlRefresco();
};

void TestRegistrosMemoria::pulsaciones_data()
{
    // QTEST in pulsaciones() looks each column up by these names, so a renamed column must be
    // renamed there too.
    QTest::addColumn<QString>("pulsaciones");
    QTest::addColumn<QString>("numeros");
    QTest::addColumn<QString>("fechas");
    QTest::addColumn<int>("seleccionado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("botones");
    QTest::addColumn<QString>("marcas");
    QTest::addColumn<QString>("recuperado");
    QTest::addColumn<QStringList>("avisos");

    // An empty date register is an empty string, so five of them joined by "|" give four bars.
    const QString sinFechas = QStringLiteral("||||");
    const QString ceros = QStringLiteral("0 0 0 0 0");
    const QStringList ninguno;
    const QStringList invalido{QStringLiteral("valor inválido")};

    QTest::newRow("al empezar") << "modo0" << ceros << sinFechas << 1 << "0" << "...." << "....." << "" << ninguno;
    QTest::newRow("guardar y recuperar en formato general")
        << "modo0 G=1.234,5 R" << "1234,5 0 0 0 0" << sinFechas << 1 << "1234,5" << "RSMC" << "x...." << "1234,5" << ninguno;
    // Storing an entry of 0 keeps the previous value, whereas an empty or non-numeric entry stores
    // 0 and, on refresh, clears the buttons and mark.
    QTest::newRow("una entrada 0 no se guarda") << "modo0 G=7 G=0" << "7 0 0 0 0" << sinFechas << 1 << "7" << "RSMC" << "x...." << "" << ninguno;
    QTest::newRow("una entrada vacia guarda 0") << "modo0 G=7 G=" << ceros << sinFechas << 1 << "0" << "...." << "....." << "" << ninguno;
    QTest::newRow("un texto que no es numero guarda 0") << "modo0 G=7 G=abc" << ceros << sinFechas << 1 << "0" << "...." << "....." << "" << ninguno;
    // Without a refresh the registers already show 0 while the panel keeps the buttons and mark
    // the store left; stepping away and back, as in the next row, refreshes and clears them.
    QTest::newRow("sumar y restar sin refresco")
        << "modo0 G=5 +=5 -=5 -=5" << ceros << sinFechas << 1 << "0" << "RSMC" << "x...." << "" << ninguno;
    QTest::newRow("el refresco llega al cambiar de memoria")
        << "modo0 G=5 -=5 > <" << ceros << sinFechas << 1 << "0" << "...." << "....." << "" << ninguno;
    // ">" on register 5 does not move the selection, so no refresh happens and the outdated look
    // remains.
    QTest::newRow("mas en la ultima no refresca")
        << "modo0 S5 G=3 -=3 >" << ceros << sinFechas << 5 << "0" << "RSMC" << "....x" << "" << ninguno;
    QTest::newRow("negativos y decimales") << "modo0 S2 G=-2,5 -=1 R" << "0 -3,5 0 0 0" << sinFechas << 2 << "-3,5" << "RSMC" << ".x..." << "-3,5" << ninguno;
    QTest::newRow("recuperar una vacia da 0") << "modo0 R" << ceros << sinFechas << 1 << "0" << "...." << "....." << "0" << ninguno;
    QTest::newRow("LM3 en calculadora") << "modo0 L3" << ceros << sinFechas << 3 << "0" << "...." << "....." << "" << ninguno;
    QTest::newRow("mas mas alla de la ultima") << "modo0 > > > > > >" << ceros << sinFechas << 5 << "0" << "...." << "....." << "" << ninguno;
    QTest::newRow("seleccionar fuera del rango") << "modo0 S9" << ceros << sinFechas << 5 << "0" << "...." << "....." << "" << ninguno;
    // "C" clears only the selected register 2; register 1 keeps its 1 and its mark.
    QTest::newRow("borrar una")
        << "modo0 G=1 > G=2 C" << "1 0 0 0 0" << sinFechas << 2 << "0" << "...." << "x...." << "" << ninguno;
    // "X" in calculator mode zeroes registers 1..5 only; the date in register 8 survives.
    QTest::newRow("borrar todas solo las de la calculadora")
        << "modo1 S8 G=01/01/2024 modo0 G=1 > G=2 X" << ceros << "||01/01/2024||" << 2 << "0" << "...." << "....." << "" << ninguno;
    // Back in date mode register 8 shows as the third label, while the selection returns to 6,
    // whose empty text is shown.
    QTest::newRow("las de fechas siguen marcadas al volver")
        << "modo1 S8 G=01/01/2024 modo0 G=1 X modo1" << ceros << "||01/01/2024||" << 6 << "" << "...." << "..x.." << "" << ninguno;
    QTest::newRow("borrar todas las de fechas")
        << "modo0 G=4 modo1 S8 G=01/01/2024 X" << "4 0 0 0 0" << sinFechas << 8 << "" << "...." << "....." << "" << ninguno;

    // Date registers never allow adding or subtracting, hence "R..C"; unlike calculator mode, a
    // stored 0 days counts as a value.
    QTest::newRow("fecha") << "modo1 G=15/03/2024 R" << ceros << "15/03/2024||||" << 6 << "15/03/2024" << "R..C" << "x...." << "15/03/2024" << ninguno;
    QTest::newRow("dias") << "modo1 G=45" << ceros << "45||||" << 6 << "45" << "R..C" << "x...." << "" << ninguno;
    QTest::newRow("0 dias se guarda") << "modo1 G=0" << ceros << "0||||" << 6 << "0" << "R..C" << "x...." << "" << ninguno;
    QTest::newRow("fecha vacia no se guarda") << "modo1 G=" << ceros << sinFechas << 6 << "" << "...." << "....." << "" << ninguno;
    QTest::newRow("fecha imposible") << "modo1 G=31/02/2024" << ceros << sinFechas << 6 << "" << "...." << "....." << "" << invalido;
    QTest::newRow("fecha imposible conserva la anterior")
        << "modo1 G=45 G=13/13/2024" << ceros << "45||||" << 6 << "45" << "R..C" << "x...." << "" << invalido;
    // LM5 in date mode is register 10, the fifth of the date block.
    QTest::newRow("LM5 en fechas es la 10") << "modo1 L5 G=2" << ceros << "||||2" << 10 << "2" << "R..C" << "....x" << "" << ninguno;
    QTest::newRow("menos en la primera de fechas") << "modo1 <" << ceros << sinFechas << 6 << "" << "...." << "....." << "" << ninguno;
    QTest::newRow("borrar una fecha y recuperar nada")
        << "modo1 G=45 C R" << ceros << sinFechas << 6 << "" << "...." << "....." << "" << ninguno;
    QTest::newRow("mas y menos no tocan las fechas")
        << "modo1 G=45 +=3 -=3" << ceros << "45||||" << 6 << "45" << "R..C" << "x...." << "" << ninguno;
    // Here the sumar and restar states set in calculator mode are still enabled after returning to
    // date mode and its refresh.
    QTest::newRow("fechas conserva mas y menos de la calculadora")
        << "modo1 G=45 modo0 G=5 modo1" << "5 0 0 0 0" << "45||||" << 6 << "45" << "RSMC" << "x...." << "" << ninguno;
    QTest::newRow("la calculadora no ve las fechas")
        << "modo1 G=45 modo0" << ceros << "45||||" << 1 << "0" << "...." << "....." << "" << ninguno;

    QTest::newRow("otro modo conserva la memoria elegida")
        << "modo0 S3 G=8 modo2" << "0 0 8 0 0" << sinFechas << 3 << "8" << "RSMC" << "..x.." << "" << ninguno;
    // 5 minus 2 leaves 3; in mode 2 "+=9", "G=9" and "X" change nothing, and "R" returns empty
    // text.
    QTest::newRow("otro modo solo resta")
        << "modo0 G=5 modo2 -=2 +=9 G=9 R X" << "3 0 0 0 0" << sinFechas << 1 << "3" << "RSMC" << "x...." << "" << ninguno;
}

void TestRegistrosMemoria::pulsaciones()
{
    QFETCH(QString, pulsaciones);
    RegistrosMemoria r;
    const Salida s = Pulsar(r, pulsaciones);
    QTEST(Numeros(r), "numeros");
    QTEST(Fechas(r), "fechas");
    QTEST(r.Panel().seleccionado, "seleccionado");
    QTEST(r.Panel().texto, "texto");
    QTEST(Botones(r.Panel()), "botones");
    QTEST(Marcas(r.Panel()), "marcas");
    QTEST(s.recuperado, "recuperado");
    QTEST(s.avisos, "avisos");
    // primero is 1 while the selection is in 1..5 and 6 otherwise.
    QCOMPARE(r.Panel().primero, r.Panel().seleccionado <= 5 ? 1 : 6);
}

// A step that leaves the selection where it was is no refresh: the panel
// keeps the look a "-" left it, as the slider sends nothing when its value
// does not move.
void TestRegistrosMemoria::seleccionSoloRefrescaAlCambiar_data()
{
    QTest::addColumn<QString>("paso");
    QTest::addColumn<bool>("cambia");

    QTest::newRow("mas en la ultima") << ">" << false;
    QTest::newRow("la misma") << "S5" << false;
    QTest::newRow("LM5 siendo la 5") << "L5" << false;
    QTest::newRow("mas alla del rango") << "S7" << false;
    QTest::newRow("menos") << "<" << true;
    QTest::newRow("LM1") << "L1" << true;
}

void TestRegistrosMemoria::seleccionSoloRefrescaAlCambiar()
{
    QFETCH(QString, paso);
    QFETCH(bool, cambia);
    RegistrosMemoria r;
    // Leaves register 5 selected, back at 0 but still marked with all buttons enabled, since no
    // refresh followed.
    Pulsar(r, QStringLiteral("modo0 S5 G=3 -=3"));
    const RegistrosMemoria::Vista antes = r.Panel();
    bool cambio = false;
    if (paso == QLatin1String(">"))
        cambio = r.Siguiente(Modo::Calculadora);
    else if (paso == QLatin1String("<"))
        cambio = r.Anterior(Modo::Calculadora);
    else if (paso.startsWith(QLatin1Char('L')))
        cambio = r.SeleccionarEtiqueta(paso.mid(1).toInt() - 1, Modo::Calculadora);
    else
        cambio = r.Seleccionar(paso.mid(1).toInt(), Modo::Calculadora);
    // Each step returns whether the selection moved.
    QCOMPARE(cambio, cambia);
    // Without a move the whole panel equals the earlier one, outdated look included; with a move
    // the refresh clears the mark because register 5 now holds 0.
    if (!cambia)
        QCOMPARE(r.Panel(), antes);
    else
        QCOMPARE(Marcas(r.Panel()), QStringLiteral("....."));
}

void TestRegistrosMemoria::cargarEsperaAlRefresco()
{
    RegistrosMemoria r;
    // Cargar fills the values but leaves the panel as a default Vista until Rango and Refrescar
    // are called.
    r.Cargar({0, 2, 0, 0, 0}, {QString(), QString(), QStringLiteral("10/10/2020"), QString(), QString()});
    QCOMPARE(r.Panel(), RegistrosMemoria::Vista{});
    QCOMPARE(r.Numeros()[1], 2.0);
    QCOMPARE(r.Fechas()[2], QStringLiteral("10/10/2020"));
    r.Rango(Modo::Fechas);
    r.Refrescar(Modo::Fechas);
    // The loaded third date register marks the third label; the selection is register 6, which is
    // empty, so the text is empty.
    QCOMPARE(Marcas(r.Panel()), QStringLiteral("..x.."));
    QCOMPARE(r.Panel().texto, QString());
    // Index 2 is 0-based and selects register 8, the loaded one.
    r.SeleccionarEtiqueta(2, Modo::Fechas);
    QCOMPARE(r.Panel().texto, QStringLiteral("10/10/2020"));
    QCOMPARE(Botones(r.Panel()), QStringLiteral("R..C"));
}

// QTEST_MAIN builds an application object for these tests.
QTEST_MAIN(TestRegistrosMemoria)
#include "test_registros_memoria.moc"
