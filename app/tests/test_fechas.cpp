// The date mode typed as a user does: dates, numbers of days, the options of
// the count and the weekday selection, read back from the date tape.

#include "Banco.h"
#include "Controles.h"
#include "EtiquetaPulsable.h"
#include "FechaHora.h"
#include "LineasTira.h"
#include "Sesion.h"

#include <QAbstractItemView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QCalendarWidget>

using namespace Funcion;

namespace {

// s starts at 0, so a text for which TextoAFecha writes nothing gives 0.
double Dia(const char *texto)
{
    double s = 0;
    TextoAFecha(QString::fromLatin1(texto), s);
    return s;
}

// The options as the tape shows them in front of a result.
struct Opciones {
    // The defaults match the options that BancoFechas unchecks, with a coefficient of "1".
    bool ambos = false, habiles = false, sabados = false;
    QString coef = QStringLiteral("1");
};

// The expected tape lines for a value and its marker letter come from Tira::LineasFechas, with a
// state filled in from o. The tests therefore compare whole lines without writing out the padding.
QStringList L(const QString &texto, char marca, const Opciones &o = {})
{
    Tira::EstadoFechas e;
    e.ambosInc = o.ambos;
    e.habiles = o.habiles;
    e.sabadosNo = o.sabados;
    e.coeficiente = o.coef;
    return Tira::LineasFechas(texto, QLatin1Char(marca), e);
}

const QString Raya = Tira::LineaRayaFecha();

// A window in date mode; typing without the mask unless asked.
struct BancoFechas : Banco {
    // ajustar is handed to Banco unchanged. Callers pass either a Configuracion setter or a TMD
    // setter such as ConFestivos.
    template <typename F>
    explicit BancoFechas(F ajustar, bool mascara = false) : Banco(ajustar)
    {
        // The mode is set first. Then the mask, AmbosInc and DMA are forced, so each test starts
        // from known options whatever the settings hold.
        PonerModo(Modo::Fechas);
        Control<QCheckBox>("MascaraFecha")->setChecked(mascara);
        Control<QCheckBox>("AmbosInc")->setChecked(false);
        Control<QCheckBox>("DMA")->setChecked(false);
    }
    explicit BancoFechas(bool mascara = false) : BancoFechas([](Configuracion &) {}, mascara) {}
    // Papel1 is the date tape, and TextoPantalla1 is the date display.
    QStringList Tira1() const { return Lineas(Control<QListView>("Papel1")); }
    QString Pantalla1() const { return Control<EtiquetaPulsable>("TextoPantalla1")->text(); }
};

void ConFestivos(TMD &md) { ConCalendario(md, {Dia("03/01/2024"), Dia("06/01/2024"), Dia("07/01/2024")}); }

// A calendar built for a community while only 2025 had data: national days
// in 2024 to 2026, its own days (kind '1') in 2025 alone.
void ConAutonomicos2025(TMD &md)
{
    ConCalendario(md, {Dia("01/01/2024"), Dia("06/12/2025"), Dia("08/12/2025"), Dia("25/12/2025"), Dia("01/01/2026"),
                       Dia("06/01/2026")});
    // The database is open only while the regional days are inserted. habiles checks that it is
    // closed again after a count.
    md.BD.Abrir();
    md.BD.InsertarVarios({{Dia("02/05/2025"), QLatin1Char('1')}, {Dia("19/12/2025"), QLatin1Char('1')}});
    md.BD.Cerrar();
}

} // namespace

class TestFechas : public QObject {
    Q_OBJECT
private slots:
    void dosFechas_data();
    void dosFechas();
    void coeficiente_data();
    void coeficiente();
    void fechaMasDias_data();
    void fechaMasDias();
    void diasSinFecha();
    void numeroFueraDeRango();
    void fechaIncorrecta_data();
    void fechaIncorrecta();
    void mascara_data();
    void mascara();
    void sumasDeDias();
    void signoYBarra();
    void periodoDMA();
    void habiles_data();
    void habiles();
    void diasDeLaSemana();
    void diasDeLaSemanaSinCalendario();
    void selector();
    void selectorConTeclado();
    void calendarioEnUsoNoCulpaALaFecha();
    void notaSinAutonomicos_data();
    void notaSinAutonomicos();
    void notaSigueAlModo();
};

void TestFechas::dosFechas_data()
{
    QTest::addColumn<bool>("ambos");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("dias");

    // 2024 is a leap year. From 01/01 to 31/12 is 365 days apart, and counting the first day as
    // well gives 366. The same date gives 0, or 1 with both inclusive, and the order of the dates
    // does not matter.
    QTest::newRow("naturales") << false << "01/01/2024*31/12/2024*" << "365";
    QTest::newRow("ambos inclusive") << true << "01/01/2024*31/12/2024*" << "366";
    QTest::newRow("orden inverso") << false << "31/12/2024*01/01/2024*" << "365";
    QTest::newRow("la misma fecha") << false << "05/05/2024*05/05/2024*" << "0";
    QTest::newRow("la misma fecha ambos") << true << "05/05/2024*05/05/2024*" << "1";
    // Enter, "x" and "f" act like "*". February 2024 has 29 days.
    QTest::newRow("intro es la tecla de fecha") << false << "01/02/2024\r01/03/2024\r" << "29";
    QTest::newRow("x y f tambien") << false << "01/02/2024x01/03/2024f" << "29";
}

void TestFechas::dosFechas()
{
    QFETCH(bool, ambos);
    QFETCH(QString, teclas);
    QFETCH(QString, dias);
    BancoFechas b;
    b.Control<QCheckBox>("AmbosInc")->setChecked(ambos);
    b.Teclear(teclas);
    Opciones o;
    o.ambos = ambos;
    // Each test row holds two 10-character dates with one key between them, so left(10) and
    // mid(11, 10) recover the two dates.
    const QString primera = teclas.left(10), segunda = teclas.mid(11, 10);
    // The expected tape is a blank line, each date marked D, then the day count marked R between
    // two separator lines.
    QCOMPARE(b.Tira1(), QStringList{" "} + L(primera, 'D') + L(segunda, 'D') + QStringList{Raya} + L(dias, 'R', o)
                            + QStringList{Raya});
    QCOMPARE(b.Pantalla1(), dias);
    // Both dates are cleared after the result, so the next count needs a new first date.
    QVERIFY(b.w->Maq.Fechas.Valores().primera.isEmpty() && b.w->Maq.Fechas.Valores().segunda.isEmpty());
    QVERIFY(b.ui.mensajes.isEmpty());
    // The result starts a new entry.
    b.Teclear("7");
    QCOMPARE(b.Pantalla1(), QStringLiteral("7"));
}

void TestFechas::coeficiente_data()
{
    QTest::addColumn<QString>("coef");
    QTest::addColumn<bool>("mult15");
    QTest::addColumn<QString>("hasta");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("m");

    // 365 × 0,5 = 182,5 is expected as 182, and 3 × 0,5 = 1,5 as 2. With Mult15 the C value is
    // multiplied again, 2 × 1,5 = 3, on an M line.
    QTest::newRow("medio año al par") << "0,5" << false << "31/12/2024" << "365" << "182" << "";
    QTest::newRow("tres dias al par") << "0,5" << false << "04/01/2024" << "3" << "2" << "";
    QTest::newRow("tres dias por 1,5") << "0,5" << true << "04/01/2024" << "3" << "2" << "3";
    // One day at 0,9 gives 1 on the C line, and M is expected to stay at 1, which is the day
    // count.
    QTest::newRow("un dia por 1,5 topado") << "0,9" << true << "02/01/2024" << "1" << "1" << "1";
    QTest::newRow("coma inicial") << ",5" << false << "04/01/2024" << "3" << "2" << "";
    // A coefficient that is not a number gives 0 on both the C line and the M line.
    QTest::newRow("texto no numerico") << "abc" << true << "04/01/2024" << "3" << "0" << "0";
}

void TestFechas::coeficiente()
{
    QFETCH(QString, coef);
    QFETCH(bool, mult15);
    QFETCH(QString, hasta);
    QFETCH(QString, d);
    QFETCH(QString, c);
    QFETCH(QString, m);
    BancoFechas b;
    QLineEdit *editCoef = b.Control<QLineEdit>("EditCoef");
    QCheckBox *mult = b.Control<QCheckBox>("Mult15");
    // The coefficient editor is enabled only while Coef is checked. Checking Coef moves the focus
    // to the editor, and Return hands the focus back to the main entry E.
    QVERIFY(!editCoef->isEnabled());
    b.Control<QCheckBox>("Coef")->click();
    QVERIFY(editCoef->isEnabled());
    QCOMPARE(QApplication::focusWidget(), editCoef);
    editCoef->selectAll();
    QTest::keyClicks(editCoef, coef);
    QTest::keyClick(editCoef, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
    // A leading comma is stored with a 0 in front, so ",5" reads back as "0,5".
    const QString escrito = coef.startsWith(',') ? "0" + coef : coef;
    QCOMPARE(editCoef->text(), escrito);
    QVERIFY(mult->isVisible());
    mult->setChecked(mult15);
    b.Teclear("01/01/2024*" + hasta + "*");
    Opciones o;
    o.coef = escrito;
    QStringList esperada = QStringList{" "} + L("01/01/2024", 'D') + L(hasta, 'D') + QStringList{Raya} + L(d, 'R', o)
                           + L(c, 'C', o);
    if (mult15)
        esperada += L(m, 'M', o);
    esperada += Raya;
    QCOMPARE(b.Tira1(), esperada);
    QCOMPARE(b.Pantalla1(), mult15 ? m : c);
    // The C line is " Cf.: ", then the coefficient, then padding up to 22 characters, then the
    // result and " C". For "0,5" and "2" the padding is 22 − 6 − 3 − 1 = 12 spaces.
    QVERIFY(esperada.contains(QStringLiteral(" Cf.: ") + escrito + Tira::Relleno(22 - 6 - escrito.length() - c.length())
                              + c + " C"));
    // Unchecking puts the coefficient back to 1 and hides the factor.
    b.Control<QCheckBox>("Coef")->click();
    QCOMPARE(editCoef->text(), QStringLiteral("1"));
    QVERIFY(!editCoef->isEnabled());
    QVERIFY(!mult->isVisible());
    QVERIFY(!mult->isChecked());
}

void TestFechas::fechaMasDias_data()
{
    QTest::addColumn<bool>("ambos");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QString>("fecha");

    // 15/03/2024 plus 30 days is 14/04/2024, that is 16 days left in March and 14 in April.
    // Counting the start day moves the result one day earlier. Going back 15 days gives 29/02, or
    // 01/03 when inclusive.
    QTest::newRow("treinta dias") << false << "30" << "14/04/2024";
    QTest::newRow("treinta dias ambos") << true << "30" << "13/04/2024";
    QTest::newRow("hacia atras") << false << "-15" << "29/02/2024";
    QTest::newRow("hacia atras ambos") << true << "-15" << "01/03/2024";
}

void TestFechas::fechaMasDias()
{
    QFETCH(bool, ambos);
    QFETCH(QString, dias);
    QFETCH(QString, fecha);
    BancoFechas b;
    b.Control<QCheckBox>("AmbosInc")->setChecked(ambos);
    b.Teclear("15/03/2024*");
    // A negative count is typed as digits and then "&", the sign key, because "-" subtracts in
    // this mode.
    b.Teclear(dias.startsWith('-') ? dias.mid(1) + "&" : dias);
    b.Teclear("*");
    Opciones o;
    o.ambos = ambos;
    QCOMPARE(b.Tira1(), QStringList{" "} + L("15/03/2024", 'D') + L(dias, 'A') + QStringList{Raya} + L(fecha, 'Q', o)
                            + QStringList{Raya});
    QCOMPARE(b.Pantalla1(), fecha);
    QVERIFY(b.w->Maq.Fechas.Valores().primera.isEmpty());
    // The third tape line is the day count right-aligned to 22 characters and then " A". For
    // example, "30" gets 20 spaces.
    QCOMPARE(b.Tira1().at(2), Tira::Relleno(22 - dias.length()) + dias + " A");
}

void TestFechas::diasSinFecha()
{
    BancoFechas b;
    b.Teclear("30*");
    QCOMPARE(b.ui.Textos(), QStringList{"Introduzca primero la fecha y luego el nº de días"});
    QCOMPARE(b.Pantalla1(), QString());
    QVERIFY(b.Tira1().isEmpty());
    // Only the first "30*" raises the message. With a count of 0, nothing is shown and the tape
    // stays empty.
    b.Teclear("0*"); // no days at all: nothing happens
    QCOMPARE(b.ui.mensajes.size(), 1);
}

void TestFechas::numeroFueraDeRango()
{
    BancoFechas b;
    // The oversized count is refused. The first date stays stored, and the tape keeps only that
    // date.
    b.Teclear("15/03/2024*9999999999*");
    QCOMPARE(b.ui.Textos(), QStringList{"Número Incorrecto"});
    QCOMPARE(b.Tira1(), QStringList{" "} + L("15/03/2024", 'D'));
    QCOMPARE(b.w->Maq.Fechas.Valores().primera, QStringLiteral("15/03/2024"));
}

void TestFechas::fechaIncorrecta_data()
{
    QTest::addColumn<bool>("mascara");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("mensaje");

    QTest::newRow("sin mascara") << false << "31/02/2024" << "Fecha incorrecta";
    // With the mask on, the message also tells the user to turn the mask off to enter days. A lone
    // "3" is accepted as a number of days.
    QTest::newRow("con mascara") << true << "31022024"
                                 << "Fecha incorrecta. Si quiere introducir días\n\rdeberá desactivar la opcion máscara fecha";
    QTest::newRow("dias con mascara") << true << "3" << "";
}

void TestFechas::fechaIncorrecta()
{
    QFETCH(bool, mascara);
    QFETCH(QString, teclas);
    QFETCH(QString, mensaje);
    BancoFechas b(mascara);
    b.Teclear(teclas + "*");
    if (mensaje.isEmpty()) {
        // "3" alone is a number of days with no date before it.
        QCOMPARE(b.ui.Textos(), QStringList{"Introduzca primero la fecha y luego el nº de días"});
        return;
    }
    QCOMPARE(b.ui.Textos(), QStringList{mensaje});
    QVERIFY(b.Tira1().isEmpty());
    // The refused text is kept in the entry so the user can correct it.
    QVERIFY(b.w->Maq.Fechas.Valores().entrada.startsWith("31"));
}

void TestFechas::mascara_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("pantalla");

    QTest::newRow("fecha completa") << "15032024" << "15/03/2024";
    // The mask accepts only digits that can start a valid day or month. After "3" a "5" is
    // dropped, and a day cannot start with 4. A month can start only with 0 or 1, so "1513" keeps
    // "15/1". Slashes are inserted automatically, and at most 10 characters are taken.
    QTest::newRow("35 pasa de 31") << "35" << "3";
    QTest::newRow("dia 4 no empieza") << "4" << "";
    QTest::newRow("mes 13 no") << "1513" << "15/1";
    QTest::newRow("mes 2 no empieza por 2") << "152" << "15/";
    QTest::newRow("la barra se rechaza") << "1/5" << "15/";
    QTest::newRow("diez caracteres como mucho") << "150320241" << "15/03/2024";
    // The mask adds a slash after each complete part, as the selector test shows with "12/34/".
    // Backspace then removes the slash and the digit before it: "15/03/" becomes "15/0", and "15/"
    // becomes "1".
    QTest::newRow("retroceso salta la barra") << "1503\b" << "15/0";
    QTest::newRow("retroceso en el dia") << "15\b" << "1";
}

void TestFechas::mascara()
{
    QFETCH(QString, teclas);
    QFETCH(QString, pantalla);
    BancoFechas b(true);
    b.Teclear(teclas);
    QCOMPARE(b.Pantalla1(), pantalla);
}

void TestFechas::sumasDeDias()
{
    BancoFechas b;
    // "+" with an empty display does nothing. "-" subtracts 0 and still counts as an addend.
    b.Teclear("+"); // nothing to add
    QVERIFY(b.Tira1().isEmpty());
    b.Teclear("-"); // an empty display subtracts 0 and counts
    b.Teclear("10+5-");
    // The three addends −0, +10 and −5 give 5, which BCNT prints as "CNT: 3". "s" writes the
    // subtotal, and "t" writes the total and resets the sum to 0.
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("3"));
    QCOMPARE(b.Control<QLabel>("LRe1")->text(), QStringLiteral("5"));
    b.Control<QToolButton>("BCNT")->click();
    b.Teclear("s");
    b.Teclear("t");
    Tira::EstadoFechas e;
    e.sumandos = 3;
    const QStringList esperada = L("0", '-') + L("10", '+') + L("5", '-') + QStringList{"CNT: 3", Raya, "CNT: 3"}
                                 + L("5", 'S') + QStringList{Raya, Raya} + Tira::LineasFechas("5", 'T', e)
                                 + QStringList{Tira::LineaTilde()};
    QCOMPARE(b.Tira1(), esperada);
    QCOMPARE(b.Pantalla1(), QStringLiteral("5"));
    QCOMPARE(b.w->Maq.Fechas.Valores().suma, 0.0);
    // A second "t" and a date followed by "+" both leave the 13 tape lines as they were.
    b.Teclear("t"); // nothing left to total
    QCOMPARE(b.Tira1().size(), 13);
    // A date on display is not a number of days.
    b.Teclear("01/01/2024+");
    QCOMPARE(b.Tira1().size(), 13);
}

void TestFechas::signoYBarra()
{
    BancoFechas b;
    // "&" toggles the sign of a plain number. A negative number refuses the separator. "," enters
    // "/" as the separator, and once the number is a date, "&" is ignored. Delete clears the
    // display without writing to the tape.
    b.Teclear("12&");
    QCOMPARE(b.Pantalla1(), QStringLiteral("-12"));
    b.Teclear("/"); // no separator in a negative number
    QCOMPARE(b.Pantalla1(), QStringLiteral("-12"));
    b.Teclear("&");
    QCOMPARE(b.Pantalla1(), QStringLiteral("12"));
    b.Teclear(",3");
    QCOMPARE(b.Pantalla1(), QStringLiteral("12/3"));
    b.Teclear("&"); // a date keeps its sign
    QCOMPARE(b.Pantalla1(), QStringLiteral("12/3"));
    b.Tecla(Qt::Key_Delete);
    QCOMPARE(b.Pantalla1(), QString());
    QVERIFY(b.Tira1().isEmpty());
}

void TestFechas::periodoDMA()
{
    BancoFechas b;
    b.Control<QCheckBox>("DMA")->setChecked(true);
    b.Control<QCheckBox>("Habiles")->setChecked(false);
    b.Teclear("25/03/2024*10/01/2023*");
    const QStringList t = b.Tira1();
    // The later date is typed first. The period text is 21 characters, so it gets one space of
    // padding to reach 22.
    QCOMPARE(t.mid(5), (QStringList{Tira::Relleno(22 - 21) + "1 año,2 meses,16 dias", Raya}));
}

void TestFechas::habiles_data()
{
    QTest::addColumn<bool>("ambos");
    QTest::addColumn<bool>("sabados");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("resultado");

    // Holidays: Wednesday 3, Saturday 6 and Sunday 7 of January 2024.
    QTest::newRow("semana") << false << false << "01/01/2024*07/01/2024*" << "3";
    QTest::newRow("semana ambos") << true << false << "01/01/2024*07/01/2024*" << "4";
    QTest::newRow("festivo en sabado no resta dos veces") << false << true << "01/01/2024*07/01/2024*" << "3";
    QTest::newRow("dos semanas sin sabados") << false << true << "01/01/2024*14/01/2024*" << "8";
    // From Friday 5, the next business day skips holiday 6 and Sunday 7 and lands on Monday 8.
    // When inclusive, the Friday itself counts. Going back two from Monday 8 gives Friday 5 and
    // Thursday 4.
    QTest::newRow("viernes mas uno salta festivos") << false << false << "05/01/2024*1*" << "08/01/2024";
    QTest::newRow("viernes mas uno ambos") << true << false << "05/01/2024*1*" << "05/01/2024";
    QTest::newRow("hacia atras") << false << false << "08/01/2024*2&*" << "04/01/2024";
}

void TestFechas::habiles()
{
    QFETCH(bool, ambos);
    QFETCH(bool, sabados);
    QFETCH(QString, teclas);
    QFETCH(QString, resultado);
    BancoFechas b(ConFestivos);
    QVERIFY(b.Control<QCheckBox>("Habiles")->isEnabled());
    b.Control<QCheckBox>("Habiles")->setChecked(true);
    QVERIFY(b.Control<QCheckBox>("SabadosNo")->isEnabled());
    b.Control<QCheckBox>("SabadosNo")->setChecked(sabados);
    b.Control<QCheckBox>("AmbosInc")->setChecked(ambos);
    b.Teclear(teclas);
    QVERIFY2(b.ui.mensajes.isEmpty(), qPrintable(b.ui.Textos().join('|')));
    QCOMPARE(b.Pantalla1(), resultado);
    // The fields are filled in declaration order: ambos, habiles, sabados. Q marks a resulting
    // date and R marks a day count.
    Opciones o{ambos, true, sabados};
    QVERIFY(b.Tira1().contains(L(resultado, resultado.contains('/') ? 'Q' : 'R', o).first()));
    QVERIFY(!b.md.BD.Abierta()); // open only while counting
}

void TestFechas::diasDeLaSemana()
{
    BancoFechas b(ConFestivos);
    b.Control<QCheckBox>("Habiles")->setChecked(false);
    // Selecting Monday and Friday shows the clear button and turns on Hábiles.
    QTest::mouseClick(b.Control<EtiquetaPulsable>("L"), Qt::LeftButton);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("V"), Qt::LeftButton);
    QCOMPARE(b.w->Maq.Fechas.Valores().seleccionados, 2);
    QVERIFY(b.Control<QToolButton>("BotLimDias")->isVisible());
    QVERIFY(b.Control<QCheckBox>("Habiles")->isChecked()); // the selection counts business days
    b.Teclear("31/12/2023*28/01/2024*");
    // Four weeks: Mondays 1, 8, 15, 22; Fridays 5, 12, 19, 26 (no holiday among them).
    const QStringList t = b.Tira1();
    QCOMPARE(t.mid(t.size() - 3), (QStringList{"Lunes:     4", "Viernes:   4", Tira::LineaTilde()}));
    // Wednesdays 3, 10, 17 and 24 fall in the range, less the holiday on 3, which gives 3 at index
    // 4. Days that are not selected are counted too.
    QCOMPARE(b.w->Maq.Fechas.Valores().contadorDias[4], 3); // Wednesday 3 was a holiday
    // Deselecting both gives "Hábiles" back as it was.
    QTest::mouseClick(b.Control<EtiquetaPulsable>("L"), Qt::LeftButton);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("V"), Qt::LeftButton);
    QCOMPARE(b.w->Maq.Fechas.Valores().seleccionados, 0);
    QVERIFY(!b.Control<QToolButton>("BotLimDias")->isVisible());
    QVERIFY(!b.Control<QCheckBox>("Habiles")->isChecked());
    // The clear button leaves "Hábiles" alone.
    QTest::mouseClick(b.Control<EtiquetaPulsable>("S"), Qt::LeftButton);
    b.Control<QToolButton>("BotLimDias")->click();
    QCOMPARE(b.w->Maq.Fechas.Valores().seleccionados, 0);
    QVERIFY(!Controles::Marcada(b.Control<EtiquetaPulsable>("S")));
    QVERIFY(b.Control<QCheckBox>("Habiles")->isChecked());
}

void TestFechas::diasDeLaSemanaSinCalendario()
{
    BancoFechas b;
    // With no calendar, Hábiles is disabled. Selecting Saturday and Sunday gives a single warning,
    // and the count still runs: 6 and 13, and 7 and 14.
    QVERIFY(!b.Control<QCheckBox>("Habiles")->isEnabled());
    QTest::mouseClick(b.Control<EtiquetaPulsable>("S"), Qt::LeftButton);
    QTest::mouseClick(b.Control<EtiquetaPulsable>("D"), Qt::LeftButton);
    QCOMPARE(b.ui.Textos(), QStringList{"No hay calendario de festivos"});
    b.Teclear("01/01/2024*14/01/2024*");
    const QStringList t = b.Tira1();
    QCOMPARE(t.mid(t.size() - 3), (QStringList{"Sábados:   2", "Domingos:  2", Tira::LineaTilde()}));
}

void TestFechas::selector()
{
    BancoFechas b(false);
    b.Teclear("1234");
    // Toggling the mask reformats the typed digits, so "1234" becomes "12/34/" and goes back to
    // "1234".
    b.Control<QCheckBox>("MascaraFecha")->click();
    QCOMPARE(b.Pantalla1(), QStringLiteral("12/34/"));
    b.Control<QCheckBox>("MascaraFecha")->click();
    QCOMPARE(b.Pantalla1(), QStringLiteral("1234"));
    // A date picked in the calendar is entered as if typed and keyed.
    b.Control<QToolButton>("BBorrarUltimo")->click();
    b.Control<QDateEdit>("Fecha")->setDate(QDate(2024, 3, 15));
    QCOMPARE(b.Pantalla1(), QStringLiteral("15/03/2024"));
    // Setting the date fills the display. A click in the calendar then enters the date as if the
    // date key had been pressed.
    emit b.Control<QDateEdit>("Fecha")->calendarWidget()->clicked(QDate(2024, 3, 15));
    QCOMPARE(b.w->Maq.Fechas.Valores().primera, QStringLiteral("15/03/2024"));
    QCOMPARE(b.Tira1(), QStringList{" "} + L("15/03/2024", 'D'));
}

// The drop-down worked from the keyboard: arrows, then Enter.
void TestFechas::selectorConTeclado()
{
    BancoFechas b(false);
    QDateEdit *fecha = b.Control<QDateEdit>("Fecha");
    fecha->setDate(QDate(2024, 3, 15));
    // The drop-down opens with a click on its arrow; the rest is keys.
    QTest::mouseClick(fecha, Qt::LeftButton, {}, QPoint(fecha->width() - 6, fecha->height() / 2));
    QCalendarWidget *mes = fecha->calendarWidget();
    // The pop-up appears asynchronously, so the test waits for it. Right and then Down move from
    // the 15th to the 16th and then to the 23rd.
    QTRY_VERIFY(mes->isVisible());
    QWidget *vista = mes->findChild<QAbstractItemView *>();
    QVERIFY(vista);
    QTest::keyClick(vista, Qt::Key_Right);
    QTest::keyClick(vista, Qt::Key_Down);
    QTest::keyClick(vista, Qt::Key_Return);
    QCOMPARE(b.w->Maq.Fechas.Valores().primera, QStringLiteral("23/03/2024"));
    QCOMPARE(b.Tira1(), QStringList{" "} + L("23/03/2024", 'D'));
}

// Another program holds the calendar: the message says so and the tape and
// the first date wait for another try.
void TestFechas::calendarioEnUsoNoCulpaALaFecha()
{
    BancoFechas b(ConFestivos);
    b.Control<QCheckBox>("Habiles")->setChecked(true);
    b.Teclear("01/01/2024*");
    {
        // A second SQLite connection to the same file takes an exclusive lock. While it is held,
        // the count must fail with an in-use message, not a date error, and the tape and first
        // date must stay unchanged.
        QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro"));
        otro.setDatabaseName(b.md.BD.Ruta());
        QVERIFY(otro.open());
        QSqlQuery q(otro);
        QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const QStringList antes = b.Tira1();
        b.Teclear("31/01/2024*");
        QCOMPARE(b.ui.mensajes.size(), 1);
        QVERIFY2(b.ui.Textos().constFirst().contains(QStringLiteral("Otro programa está usando el calendario")),
                 qPrintable(b.ui.Textos().constFirst()));
        QVERIFY(!b.ui.Textos().constFirst().contains(QStringLiteral("Fecha incorrecta")));
        QCOMPARE(b.Tira1(), antes);
        QCOMPARE(b.w->Maq.Fechas.Valores().primera, QStringLiteral("01/01/2024"));
        // COMMIT releases the lock. The connection leaves scope before removeDatabase, so nothing
        // still refers to it.
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("otro"));
}

// A business-day count over years the calendar has no regional days for is
// still given, and the note under the panels names those years; a count
// within the covered year, or of calendar days, has none. Its own years
// are what matter: a count in 2026 alone needs the calendar's other years.
void TestFechas::notaSinAutonomicos_data()
{
    QTest::addColumn<bool>("habiles");
    QTest::addColumn<bool>("ambos");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QString>("nota");

    const QString para2026 = QStringLiteral("Sin festivos autonómicos en el calendario para 2026.");
    // 01/12/2025..31/01/2026: 54 days that are not Sundays, less 06/12,
    // 08/12, 19/12, 25/12, 01/01 and 06/01.
    QTest::newRow("de 2025 a 2026") << true << false << "30/11/2025*31/01/2026*" << "48" << para2026;
    QTest::newRow("hacia atrás") << true << false << "31/01/2026*30/11/2025*" << "48" << para2026;
    QTest::newRow("solo en 2026") << true << false << "31/05/2026*30/06/2026*" << "26" << para2026;
    // Without "Ambos inclusive" the first day, the only one of 2024, is not counted.
    QTest::newRow("primer día sin contar") << true << false << "31/12/2024*02/01/2026*" << "309" << para2026;
    QTest::newRow("de 2024 a 2026") << true << true << "31/12/2024*02/01/2026*" << "310"
                                    << "Sin festivos autonómicos en el calendario para 2024 y 2026.";
    QTest::newRow("dentro de 2025") << true << false << "30/11/2025*31/12/2025*" << "23" << QString();
    QTest::newRow("fecha más hábiles") << true << false << "30/12/2025*3*" << "03/01/2026" << para2026;
    QTest::newRow("fecha más hábiles en 2025") << true << false << "01/12/2025*3*" << "04/12/2025" << QString();
    QTest::newRow("hacia atrás desde 2026") << true << false << "01/01/2026*1&*" << "31/12/2025" << QString();
    // Calendar days get no note: 62 days from 30/11/2025 to 31/01/2026.
    QTest::newRow("naturales") << false << false << "30/11/2025*31/01/2026*" << "62" << QString();
}

void TestFechas::notaSinAutonomicos()
{
    QFETCH(bool, habiles);
    QFETCH(bool, ambos);
    QFETCH(QString, teclas);
    QFETCH(QString, resultado);
    QFETCH(QString, nota);
    BancoFechas b(ConAutonomicos2025);
    b.Control<QCheckBox>("Habiles")->setChecked(habiles);
    b.Control<QCheckBox>("SabadosNo")->setChecked(false);
    b.Control<QCheckBox>("AmbosInc")->setChecked(ambos);
    b.Teclear(teclas);
    QVERIFY2(b.ui.mensajes.isEmpty(), qPrintable(b.ui.Textos().join('|')));
    QCOMPARE(b.Pantalla1(), resultado);
    const QLabel *etiqueta = b.Control<QLabel>("LNotaCalendario");
    QCOMPARE(etiqueta->text(), nota);
    // isVisibleTo the window is used because the window itself may never be shown.
    QCOMPARE(etiqueta->isVisibleTo(b.w.get()), !nota.isEmpty());
    // The note appears only under the panels and never on the tape.
    for (const QString &linea : b.Tira1())
        QVERIFY2(!linea.contains(QStringLiteral("autonómicos")), qPrintable(linea));
}

// The note stays with the count it qualifies: hidden with the date mode's
// panels and back with them, replaced by the next count, gone with the tape.
void TestFechas::notaSigueAlModo()
{
    BancoFechas b(ConAutonomicos2025);
    b.Control<QCheckBox>("Habiles")->setChecked(true);
    const QLabel *etiqueta = b.Control<QLabel>("LNotaCalendario");
    b.Teclear("30/11/2025*31/01/2026*");
    QVERIFY(etiqueta->isVisibleTo(b.w.get()));
    b.PonerModo(Modo::Calculadora);
    QVERIFY(!etiqueta->isVisibleTo(b.w.get()));
    b.PonerModo(Modo::Fechas);
    QVERIFY(etiqueta->isVisibleTo(b.w.get()));
    // Coming back, "Hábiles" starts as the settings say.
    b.Control<QCheckBox>("Habiles")->setChecked(true);
    b.Teclear("30/11/2025*31/12/2025*");
    // A count that stays within 2025 empties and hides the note left by the previous count.
    QVERIFY(!etiqueta->isVisibleTo(b.w.get()));
    QCOMPARE(etiqueta->text(), QString());
    b.Teclear("30/11/2025*31/01/2026*");
    QVERIFY(etiqueta->isVisibleTo(b.w.get()));
    // The queued true answers the confirmation that BBorrarTodo asks, so the tape is cleared and
    // the note goes with it.
    b.ui.respuestas.enqueue(true);
    b.Control<QToolButton>("BBorrarTodo")->click();
    QVERIFY(!etiqueta->isVisibleTo(b.w.get()));
}

QTEST_MAIN(TestFechas)
#include "test_fechas.moc"
