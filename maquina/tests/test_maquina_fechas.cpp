// The date mode without a window: key sequences under the options, against a
// fixed holiday list, and the tape lines, display, counter and messages they
// leave.

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "Funcion.h"
#include "LineasTira.h"
#include "MaquinaFechas.h"
#include "SalidaGrabada.h"

#include <QTest>

namespace {

// Records what the date mode writes. Escrito turns the recorded tape into the plain lines that
// every row compares against, through LineasEscritas, so the expected lists hold text such as
// "01/03/2024 F" and "14 R".
struct Registro : SalidaGrabada<SalidaMaquina, Tira::TipoTira::Fechas> {
    QStringList Escrito() const { return LineasEscritas(tira); }
};

// Turns a dd/mm/yyyy text into the day number that Funcion::TextoAFecha writes through its out
// parameter, truncated to int. Holiday days are then plain integers that can be compared with the
// ranges the machine asks about.
int Serial(const char *fecha)
{
    double s = 0;
    Funcion::TextoAFecha(QString::fromLatin1(fecha), s);
    return int(s);
}

// Tuesday 19 and Friday 29 March 2024.
std::vector<int> Lista(int desde, int hasta)
{
    // Holiday query: keeps those of the two fixed days that fall in the range, with both ends
    // inclusive. For 01/03 to 31/03 it gives both days; for 01/01 to 11/01 it gives none, so the
    // January rows count no holidays.
    std::vector<int> r;
    for (int d : {Serial("19/03/2024"), Serial("29/03/2024")})
        if (d >= desde && d <= hasta)
            r.push_back(d);
    return r;
}

// Bench for the date mode: the machine writes into the recorder, and its calendar comes from
// providers that capture this. calendarioRoto is read each time a provider is called, not when
// Banco is built, so a test can break the calendar halfway through, as MascaraAlCambiar does.
struct Banco {
    Registro salida;
    bool calendarioRoto = false;
    // When broken, each provider hands back a function that throws ErrorCalendario. Its text is
    // what the test later expects to find in mensajes, word for word.
    MaquinaFechas m{salida, {[this]() -> ConsultaFestivos {
                                 if (calendarioRoto)
                                     return [](int, int) -> std::vector<int> { throw ErrorCalendario(QStringLiteral("El calendario está dañado")); };
                                 return Lista;
                             },
                             [this]() -> ConteoFestivos {
                                 if (calendarioRoto)
                                     return [](int, int) -> ContadorSemana { throw ErrorCalendario(QStringLiteral("El calendario está dañado")); };
                                 // The count is built from the same list as the query, so the
                                 // weekday counts and the business-day results agree on which days
                                 // are holidays.
                                 return ContarLista(Lista);
                             },
                             {}}};
    // One flag shared by every key that takes it and kept across calls to Pulsar, as the window
    // would keep it between key presses.
    bool nueva = false;

    // Digits and "/", "*" the date key, "+" "-", "t" total, "s" subtotal,
    // "&" sign, "<" clear one, "\r" Enter.
    void Pulsar(const QString &secuencia)
    {
        // Characters outside the legend are skipped. Enter asks the machine whether it expects a
        // date: if so it acts as the date key, which is how "en orden inverso" closes a
        // difference; otherwise it is the total.
        for (QChar c : secuencia) {
            if (c.isDigit())
                m.Digito(c, nueva);
            else if (c == u'/')
                m.Barra();
            else if (c == u'*')
                m.PorFecha(nueva);
            else if (c == u'+' || c == u'-')
                m.Sumar(c, nueva);
            else if (c == u't')
                m.Total(nueva);
            else if (c == u's')
                m.Subtotal();
            else if (c == u'&')
                m.Signo();
            else if (c == u'<')
                m.BorrarUno();
            else if (c == u'\r')
                m.IntroEsFecha() ? m.PorFecha(nueva) : m.Total(nueva);
        }
    }
};

// Letters of the options: H business days, S Saturdays off, A both
// inclusive, K years-months-days, M date mask, X times 1,5.
MaquinaFechas::Opciones Opciones(const QString &letras, const QString &coef)
{
    // Letters not listed are ignored, and the coefficient text is passed on as typed, so "1E308"
    // reaches the machine unparsed.
    MaquinaFechas::Opciones o;
    o.habiles = letras.contains(u'H');
    o.sabadosNo = letras.contains(u'S');
    o.ambosInc = letras.contains(u'A');
    o.dma = letras.contains(u'K');
    o.mascara = letras.contains(u'M');
    o.mult15 = letras.contains(u'X');
    o.coeficiente = coef;
    return o;
}

} // namespace

class TestMaquinaFechas : public QObject {
    Q_OBJECT
private slots:
    void Teclas_data();
    void Teclas();
    void SeleccionCambiaHabiles();
    void MascaraAlCambiar();
    void DiasConDecimales_data();
    void DiasConDecimales();
};

// Worked counts: 1 to 15 March gives 14, or 15 with both ends inclusive, so the first day is not
// counted. From 2 to 31 March 2024 there are 20 weekdays; taking away the two holidays gives 18
// under HS, and the five Saturdays make 23 under H. 182 days times 0,5 is 91, and times 1,5 is
// 136,5, printed 137. With 0,9 the x1,5 figure would be 13,5, but it is held to the 10 days. From
// Friday 15 March, five business days skip the holiday on the 19th and land on the 25th.
void TestMaquinaFechas::Teclas_data()
{
    QTest::addColumn<QString>("opciones");
    QTest::addColumn<QString>("coef");
    QTest::addColumn<QString>("semana"); // weekday numbers selected first (1 Sunday)
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("sumandos");
    QTest::addColumn<QStringList>("mensajes");

    // In the overflow row, 1 day times 1E308 is 1E308; adding it a second time would exceed a
    // double, so an ERROR line follows, and the Enter total prints the first addend only, with a
    // count of 1.
    const QString uno = QStringLiteral("1");
    QTest::newRow("días naturales") << "" << uno << "" << "01/03/2024*15/03/2024*"
                                    << QStringList{"01/03/2024 F", "15/03/2024 F", "14 R"} << "14" << "" << QStringList{};
    QTest::newRow("en orden inverso") << "" << uno << "" << "15/03/2024*01/03/2024\r"
                                      << QStringList{"15/03/2024 F", "01/03/2024 F", "14 R"} << "14" << "" << QStringList{};
    QTest::newRow("ambos inclusive") << "A" << uno << "" << "01/03/2024*15/03/2024*"
                                     << QStringList{"01/03/2024 F", "15/03/2024 F", "A 15 R"} << "15" << "" << QStringList{};
    QTest::newRow("hábiles con sábados") << "H" << uno << "" << "01/03/2024*31/03/2024*"
                                         << QStringList{"01/03/2024 F", "31/03/2024 F", "H 23 R"} << "23" << "" << QStringList{};
    QTest::newRow("hábiles sábados no") << "HS" << uno << "" << "01/03/2024*31/03/2024*"
                                        << QStringList{"01/03/2024 F", "31/03/2024 F", "HS 18 R"} << "18" << "" << QStringList{};
    QTest::newRow("coeficiente y x1,5") << "X" << QStringLiteral("0,5") << "" << "01/01/2024*01/07/2024*"
                                        << QStringList{"01/01/2024 F", "01/07/2024 F", "182 R", "Cf.: 0,5 91 C", "X 1,5 137 M"}
                                        << "137" << "" << QStringList{};
    QTest::newRow("x1,5 no pasa de los días") << "X" << QStringLiteral("0,9") << "" << "01/01/2024*11/01/2024*"
                                              << QStringList{"01/01/2024 F", "11/01/2024 F", "10 R", "Cf.: 0,9 9 C", "X 1,5 10 M"}
                                              << "10" << "" << QStringList{};
    // A coefficient near the largest number makes the days of a difference
    // so large that adding them twice overflows: the second is refused with
    // an error line and the total keeps the first.
    QTest::newRow("suma de días desbordada") << "" << QStringLiteral("1E308") << "" << "01/01/2024*02/01/2024*++\r"
                                             << QStringList{"01/01/2024 F", "02/01/2024 F", "1 R", "Cf.: 1E308 1E308 C", "1E308 +",
                                                            "ERROR", "1E308 T", "CNT: 1"}
                                             << "1E308" << "1" << QStringList{};
    QTest::newRow("fecha más días") << "" << uno << "" << "01/03/2024*10*"
                                    << QStringList{"01/03/2024 F", "10 A", "11/03/2024 F"} << "11/03/2024" << "" << QStringList{};
    QTest::newRow("fecha menos días") << "" << uno << "" << "01/03/2024*10&*"
                                      << QStringList{"01/03/2024 F", "-10 A", "20/02/2024 F"} << "20/02/2024" << "" << QStringList{};
    QTest::newRow("fecha más días hábiles") << "HS" << uno << "" << "15/03/2024*5*"
                                            << QStringList{"15/03/2024 F", "5 A", "HS 25/03/2024 F"} << "25/03/2024" << ""
                                            << QStringList{};
    QTest::newRow("días de la semana") << "H" << uno << "47" << "01/03/2024*31/03/2024*"
                                       << QStringList{"01/03/2024 F", "31/03/2024 F", "H 23 R", "Miércoles: 4", "Sábados: 5"} << "23"
                                       << "" << QStringList{};
    QTest::newRow("fecha imposible") << "" << uno << "" << "01/03/2024*31/02/2024*" << QStringList{"01/03/2024 F"}
                                     << "31/02/2024" << "" << QStringList{"Fecha incorrecta"};
    QTest::newRow("fecha imposible con máscara")
        << "M" << uno << "" << "3102202*" << QStringList{} << "31/02/202" << ""
        << QStringList{"Fecha incorrecta. Si quiere introducir días\n\rdeberá desactivar la opcion máscara fecha"};
    QTest::newRow("la máscara rechaza el día 32") << "M" << uno << "" << "32" << QStringList{} << "3" << "" << QStringList{};
    QTest::newRow("días sin fecha") << "" << uno << "" << "10*" << QStringList{} << "" << ""
                                    << QStringList{"Introduzca primero la fecha y luego el nº de días"};
    QTest::newRow("días fuera del calendario") << "" << uno << "" << "01/03/2024*99999999*" << QStringList{"01/03/2024 F"}
                                               << "99999999" << "" << QStringList{"Número Incorrecto"};
    QTest::newRow("sumas, subtotal y total") << "" << uno << "" << "10+5+3-st"
                                             << QStringList{"10 +", "5 +", "3 -", "CNT: 3", "12 S", "12 T", "CNT: 3"} << "12" << "3"
                                             << QStringList{};
    QTest::newRow("intro sin fecha es el total") << "" << uno << "" << "7+\r" << QStringList{"7 +", "7 T", "CNT: 1"} << "7" << "1"
                                                 << QStringList{};
    QTest::newRow("suma sin entrada no hace nada") << "" << uno << "" << "+st" << QStringList{} << "" << "" << QStringList{};
    QTest::newRow("una fecha no se suma") << "" << uno << "" << "01/03/2024+" << QStringList{} << "01/03/2024" << "" << QStringList{};
    QTest::newRow("borrar uno con máscara") << "M" << uno << "" << "0103<" << QStringList{} << "01/0" << "" << QStringList{};
}

// Options are set before the weekdays, and each weekday selection must report true. Only then are
// the keys typed, so a row's weekdays and options are all in force for the whole sequence.
void TestMaquinaFechas::Teclas()
{
    QFETCH(QString, opciones);
    QFETCH(QString, coef);
    QFETCH(QString, semana);
    QFETCH(QString, teclas);
    QFETCH(QStringList, tira);
    QFETCH(QString, pantalla);
    QFETCH(QString, sumandos);
    QFETCH(QStringList, mensajes);

    Banco b;
    b.m.PonerOpciones(Opciones(opciones, coef));
    for (QChar d : semana)
        QVERIFY(b.m.Seleccionar(d.digitValue(), true));
    b.Pulsar(teclas);
    QCOMPARE(b.salida.Escrito(), tira);
    QCOMPARE(b.salida.pantalla, pantalla);
    QCOMPARE(b.salida.sumandos, sumandos);
    QCOMPARE(b.salida.mensajes, mensajes);
}

// Selecting weekdays counts business days; emptying the selection gives
// back what "Hábiles" was; with no calendar the user is told once.
void TestMaquinaFechas::SeleccionCambiaHabiles()
{
    // Seleccionar reports true when it selects a day and false when it deselects one, as these
    // checks show. Business days stay on while any day is selected and go back off when the last
    // one is removed. If the options already had them on, toggling a day twice leaves them on. The
    // two calls with false as the second argument add one message, not two.
    Banco b;
    QVERIFY(b.m.Seleccionar(2, true));
    QVERIFY(b.m.VerOpciones().habiles);
    QVERIFY(b.m.Seleccionar(3, true));
    QVERIFY(!b.m.Seleccionar(2, true));
    QVERIFY(b.m.VerOpciones().habiles);
    QVERIFY(!b.m.Seleccionar(3, true));
    QVERIFY(!b.m.VerOpciones().habiles);
    QCOMPARE(b.m.Valores().seleccionados, 0);

    MaquinaFechas::Opciones o;
    o.habiles = true;
    b.m.PonerOpciones(o);
    b.m.Seleccionar(4, true);
    b.m.Seleccionar(4, true);
    QVERIFY(b.m.VerOpciones().habiles);

    b.m.PonerOpciones({});
    b.m.Seleccionar(5, false);
    b.m.Seleccionar(6, false);
    QVERIFY(!b.m.VerOpciones().habiles);
    QCOMPARE(b.salida.mensajes, QStringList{QStringLiteral("No hay calendario de festivos")});
    b.m.LimpiarSeleccion();
    QCOMPARE(b.m.Valores().seleccionados, 0);
}

void TestMaquinaFechas::MascaraAlCambiar()
{
    // Six digits typed without the mask are shown with slashes once the mask is on, and return to
    // raw digits when it is turned off.
    Banco b;
    b.Pulsar(QStringLiteral("010320"));
    b.m.CambiarMascara(true);
    QCOMPARE(b.salida.pantalla, QStringLiteral("01/03/20"));
    b.m.CambiarMascara(false);
    QCOMPARE(b.salida.pantalla, QStringLiteral("010320"));

    // A calendar that fails is named in the message, and the tape is left as it was.
    b.calendarioRoto = true;
    MaquinaFechas::Opciones o;
    o.habiles = true;
    b.m.PonerOpciones(o);
    // The entry is emptied first so that the six digits typed above do not join the dates that
    // follow.
    b.m.PonerEntrada(QString());
    b.Pulsar(QStringLiteral("01/03/2024*31/03/2024*"));
    // The second date needs the broken calendar to count business days, so its line is never
    // written and only the first date stays on the tape.
    QCOMPARE(b.salida.Escrito(), QStringList{QStringLiteral("01/03/2024 F")});
    QCOMPARE(b.salida.mensajes, QStringList{QStringLiteral("El calendario está dañado")});
}

// The keys type no decimal comma in this mode, but a register or a value
// picked on a tape can bring one to the entry: it counts as the whole days
// its line prints, so the total is what the lines add up to and a date
// moves by the days the tape says.
void TestMaquinaFechas::DiasConDecimales_data()
{
    // Traces: 12,5 becomes 13 and -2,5 becomes -3, so halves round away from zero. 0,005 becomes
    // 0. 1.234,6 with "-" prints 1.235 and leaves the total at -1.235. A date moves by the rounded
    // days: 01/03 plus 13 gives 14/03, and -0,6 gives -1, which lands on 29/02 in a leap year.
    // Date rows leave the total at 0.
    QTest::addColumn<QString>("antes"); // typed before the entry is set
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("teclas"); // typed after
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("total"); // the result label

    QTest::newRow("media se redondea hacia arriba") << "" << "12,5" << "+" << QStringList{"13 +"} << "13";
    QTest::newRow("negativa, lejos del cero") << "" << "-2,5" << "+" << QStringList{"-3 +"} << "-3";
    QTest::newRow("menos de medio día no cuenta") << "" << "0,005" << "-" << QStringList{"0 -"} << "0";
    QTest::newRow("con puntos de miles") << "" << "1.234,6" << "-" << QStringList{"1.235 -"} << "-1.235";
    QTest::newRow("seguida de días tecleados") << "" << "2,4" << "+3+" << QStringList{"2 +", "3 +"} << "5";
    // The date key moves the date by the days its "A" line prints.
    QTest::newRow("fecha más días") << "01/03/2024*" << "12,5" << "*"
                                    << QStringList{"01/03/2024 F", "13 A", "14/03/2024 F"} << "0";
    QTest::newRow("fecha menos días") << "01/03/2024*" << "-0,6" << "*"
                                      << QStringList{"01/03/2024 F", "-1 A", "29/02/2024 F"} << "0";
}

// The entry is set after the keys in antes, as a register or a value picked from the tape would
// set it. The last check ties the running sum to the number the label shows, so the label and the
// sum cannot drift apart.
void TestMaquinaFechas::DiasConDecimales()
{
    QFETCH(QString, antes);
    QFETCH(QString, entrada);
    QFETCH(QString, teclas);
    QFETCH(QStringList, tira);
    QFETCH(QString, total);

    Banco b;
    b.Pulsar(antes);
    b.m.PonerEntrada(entrada);
    b.Pulsar(teclas);
    QCOMPARE(b.salida.Escrito(), tira);
    QCOMPARE(b.salida.re1, total);
    QCOMPARE(b.m.Valores().suma, Funcion::TextoANumero(total));
}

QTEST_GUILESS_MAIN(TestMaquinaFechas)
#include "test_maquina_fechas.moc"
