// The keyboard and the whole adding machine without a window: what each
// character presses in each mode, key sequences typed across the modes, the
// keys each mode offers, and what the clipboard takes and gives.

#include "LineasTira.h"
#include "Maquina.h"
#include "Portapapeles.h"
#include "SalidaGrabada.h"

#include <QTest>

namespace {

// Expected value lines are built with the same formatter the tape uses, so the rows follow its
// padding and marks instead of spelling them out.
QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

// The digit count is ignored. Only the first text given to Pesetas is kept, so a test can read
// what the peseta box last showed.
struct SalidaCalculoGrabada : SalidaGrabada<SalidaCalculo, Tira::TipoTira::Calculadora> {
    QString pesetas;
    void Cifras(int, int) override {}
    void Pesetas(const QString &caja, const QString &) override { pesetas = caja; }
};

using SalidaFechasGrabada = SalidaGrabada<SalidaMaquina, Tira::TipoTira::Fechas>;
using SalidaTiempoGrabada = SalidaGrabada<SalidaMaquina, Tira::TipoTira::Tiempo>;

// One recorder per mode's output, all handed to a single Maquina with default options, so
// switching modes inside a test keeps every mode's state.
struct Banco {
    SalidaCalculoGrabada calculo;
    SalidaFechasGrabada fechas;
    SalidaTiempoGrabada tiempo;
    Maquina m{calculo, fechas, tiempo, {}};

    // DecimalesCambiados may write to the calculator's output. The recorder is then reset by
    // assignment, which keeps the same object the machine was given, so rows such as "intro antes
    // de operar" start from an empty tape and empty messages.
    Banco()
    {
        m.Calculo.DecimalesCambiados();
        calculo = SalidaCalculoGrabada();
    }
    // Reads the display of whichever mode is current. Varios and Configuracion fall through to the
    // calculator's display.
    QString Pantalla() const
    {
        switch (m.ModoActual()) {
        case Modo::Fechas: return fechas.pantalla;
        case Modo::Tiempo: return tiempo.pantalla;
        default: return calculo.pantalla;
        }
    }
    // The date and time recorders are turned into lines through LineasEscritas. The calculator's
    // tape is already a list of lines and is returned as it is.
    QStringList Tira() const
    {
        switch (m.ModoActual()) {
        case Modo::Fechas: return LineasEscritas(fechas.tira);
        case Modo::Tiempo: return LineasEscritas(tiempo.tira);
        default: return calculo.tira;
        }
    }
};

using Lista = QList<Pulsacion>;
// A zero character stands for a key that carries none, and it becomes a null QChar so that
// comparisons with Teclado's output match.
Pulsacion P(Tecla t, char c = 0) { return Pulsacion{t, c ? QChar(QLatin1Char(c)) : QChar()}; }
// A digit typed on the keyboard is always two presses: one to start the entry and then the digit
// itself.
Lista Escribe(char c) { return {P(Tecla::EmpezarEntrada), P(Tecla::Digito, c)}; }

} // namespace

// These declarations let QTest columns carry these types through addColumn and QFETCH.
Q_DECLARE_METATYPE(Modo)
Q_DECLARE_METATYPE(Lista)
Q_DECLARE_METATYPE(Teclado::Contexto)

class TestMaquinaTeclas : public QObject {
    Q_OBJECT
private slots:
    void traduccion_data();
    void traduccion();
    void secuencias_data();
    void secuencias();
    void nuevaEntradaCompartidaEntreModos();
    void tablaDeModos_data();
    void tablaDeModos();
    void vistaDeModos_data();
    void vistaDeModos();
    void teclasQueElModoNoOfrece();
    void memoriasPorTeclado();
    void valorTomadoDeLaTira();
    void portapapeles();
    void lineasPegadas_data();
    void lineasPegadas();
};

// In the calculator, Enter depends on the last operation: nothing with none, Total after a sum and
// Igual after a multiplication. "e" and "E" give nothing, while other unknown characters,
// including ":" and a non-ASCII digit, only start an entry. In dates, the comma and the point act
// as the slash, and "f" is the date key. In time, the comma and the colon are the separator. "l",
// "m" and "s" depend on the stopwatch flags, and "q" and "w" need their alarm flags, after which
// they also start an entry. Varios and Configuracion translate nothing.
void TestMaquinaTeclas::traduccion_data()
{
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<QString>("caracter");
    QTest::addColumn<Teclado::Contexto>("contexto");
    QTest::addColumn<Lista>("pulsaciones");

    const Teclado::Contexto nada;
    Teclado::Contexto trasSuma;
    trasSuma.introCalculadora = Teclado::Contexto::Intro::Total;
    Teclado::Contexto trasPor;
    trasPor.introCalculadora = Teclado::Contexto::Intro::Igual;
    Teclado::Contexto fecha;
    fecha.introEsFecha = true;
    Teclado::Contexto total;
    total.introEsTotal = true;
    Teclado::Contexto cronoEnMarcha;
    cronoEnMarcha.vuelta = cronoEnMarcha.marca = cronoEnMarcha.parar = true;
    Teclado::Contexto alarmaApagada;
    alarmaApagada.alarmaActivable = true;
    alarmaApagada.cuentaDesactivable = true;

    const Modo C = Modo::Calculadora, F = Modo::Fechas, T = Modo::Tiempo;
    QTest::newRow("calc cifra") << C << "7" << nada << Escribe('7');
    QTest::newRow("calc coma") << C << "," << nada << Lista{P(Tecla::EmpezarEntrada), P(Tecla::Coma)};
    QTest::newRow("calc punto es la coma") << C << "." << nada << Lista{P(Tecla::EmpezarEntrada), P(Tecla::Coma)};
    QTest::newRow("calc letra desconocida solo empieza") << C << "z" << nada << Lista{P(Tecla::EmpezarEntrada)};
    QTest::newRow("calc e no hace nada") << C << "e" << nada << Lista{};
    QTest::newRow("calc E no hace nada") << C << "E" << nada << Lista{};
    QTest::newRow("calc x multiplica") << C << "x" << nada << Lista{P(Tecla::Por)};
    QTest::newRow("calc asterisco multiplica") << C << "*" << nada << Lista{P(Tecla::Por)};
    QTest::newRow("calc c borra uno") << C << "c" << nada << Lista{P(Tecla::BorrarUno)};
    QTest::newRow("calc retroceso borra uno") << C << "\b" << nada << Lista{P(Tecla::BorrarUno)};
    QTest::newRow("calc escape borra todo") << C << "\x1b" << nada << Lista{P(Tecla::BorrarTodo)};
    QTest::newRow("calc g guarda") << C << "g" << nada << Lista{P(Tecla::GuardarMemoria)};
    QTest::newRow("calc r recupera") << C << "R" << nada << Lista{P(Tecla::RecuperarMemoria)};
    QTest::newRow("calc n cuenta") << C << "n" << nada << Lista{P(Tecla::Cuenta)};
    QTest::newRow("calc s subtotal") << C << "s" << nada << Lista{P(Tecla::Subtotal)};
    QTest::newRow("calc t total") << C << "t" << nada << Lista{P(Tecla::Total)};
    QTest::newRow("calc ampersand signo") << C << "&" << nada << Lista{P(Tecla::Signo)};
    QTest::newRow("calc intro sin operacion nada") << C << "\r" << nada << Lista{};
    QTest::newRow("calc intro tras suma total") << C << "\r" << trasSuma << Lista{P(Tecla::Total)};
    QTest::newRow("calc intro tras por igual") << C << "\r" << trasPor << Lista{P(Tecla::Igual)};
    QTest::newRow("calc dos puntos no es separador") << C << ":" << nada << Lista{P(Tecla::EmpezarEntrada)};
    QTest::newRow("calc cifra arabe no es del teclado") << C << QString(QChar(0x0663)) << nada << Lista{P(Tecla::EmpezarEntrada)};

    QTest::newRow("fechas cifra") << F << "3" << nada << Escribe('3');
    QTest::newRow("fechas coma es la barra") << F << "," << nada << Lista{P(Tecla::Dividir)};
    QTest::newRow("fechas punto es la barra") << F << "." << nada << Lista{P(Tecla::Dividir)};
    QTest::newRow("fechas f es la tecla de fecha") << F << "f" << nada << Lista{P(Tecla::Por)};
    QTest::newRow("fechas intro con fecha") << F << "\r" << fecha << Lista{P(Tecla::Por)};
    QTest::newRow("fechas intro sin fecha es total") << F << "\r" << nada << Lista{P(Tecla::Total)};
    QTest::newRow("fechas igual no existe") << F << "=" << nada << Lista{P(Tecla::EmpezarEntrada)};
    QTest::newRow("fechas c borra uno") << F << "C" << nada << Lista{P(Tecla::BorrarUno)};
    QTest::newRow("fechas p abre los plazos") << F << "p" << nada << Lista{P(Tecla::Plazos)};
    QTest::newRow("tiempo p no abre los plazos") << T << "P" << nada << Lista{P(Tecla::EmpezarEntrada)};

    QTest::newRow("tiempo cifra") << T << "9" << nada << Escribe('9');
    QTest::newRow("tiempo coma es el separador") << T << "," << nada << Lista{P(Tecla::Porcentaje)};
    QTest::newRow("tiempo dos puntos") << T << ":" << nada << Lista{P(Tecla::Porcentaje)};
    QTest::newRow("tiempo h diferencia") << T << "h" << nada << Lista{P(Tecla::Por)};
    QTest::newRow("tiempo intro diferencia") << T << "\r" << nada << Lista{P(Tecla::Por)};
    QTest::newRow("tiempo intro total") << T << "\r" << total << Lista{P(Tecla::Total)};
    QTest::newRow("tiempo c cronometro") << T << "c" << nada << Lista{P(Tecla::Cronometro)};
    QTest::newRow("tiempo l sin cronometro") << T << "l" << nada << Lista{P(Tecla::EmpezarEntrada)};
    QTest::newRow("tiempo l vuelta") << T << "l" << cronoEnMarcha << Lista{P(Tecla::Vuelta)};
    QTest::newRow("tiempo m marca") << T << "m" << cronoEnMarcha << Lista{P(Tecla::Marca)};
    QTest::newRow("tiempo s parada") << T << "s" << cronoEnMarcha << Lista{P(Tecla::Parar)};
    QTest::newRow("tiempo s subtotal") << T << "s" << nada << Lista{P(Tecla::Subtotal)};
    QTest::newRow("tiempo a alarma") << T << "a" << nada << Lista{P(Tecla::Alarma)};
    QTest::newRow("tiempo r cuenta atras") << T << "r" << nada << Lista{P(Tecla::CuentaAtras)};
    QTest::newRow("tiempo q activa y empieza")
        << T << "q" << alarmaApagada << Lista{P(Tecla::ActivarAlarma), P(Tecla::EmpezarEntrada)};
    QTest::newRow("tiempo w desactiva y empieza")
        << T << "W" << alarmaApagada << Lista{P(Tecla::DesactivarCuentaAtras), P(Tecla::EmpezarEntrada)};
    QTest::newRow("tiempo q sin alarma empieza") << T << "q" << nada << Lista{P(Tecla::EmpezarEntrada)};
    QTest::newRow("tiempo retroceso") << T << "\b" << nada << Lista{P(Tecla::BorrarUno)};

    QTest::newRow("varios nada") << Modo::Varios << "5" << nada << Lista{};
    QTest::newRow("configuracion nada") << Modo::Configuracion << "+" << nada << Lista{};
}

// Only the first character of each row is translated, and the context is passed exactly as the row
// built it.
void TestMaquinaTeclas::traduccion()
{
    QFETCH(Modo, modo);
    QFETCH(QString, caracter);
    QFETCH(Teclado::Contexto, contexto);
    QFETCH(Lista, pulsaciones);
    QCOMPARE(Teclado::Traducir(modo, caracter.at(0), contexto), pulsaciones);
}

// Traces: in "12+3\r" the pending 3 is never added, so the total is 12 with a count of 1. In
// "50x10%t" the percentage gives 5, but nothing was summed, so the total is 0 with a count of 0.
// "1.5+" shows 1,5 but prints 1,50. A day count past 2147483647 still adds and prints with
// thousands points. 08:30 plus 17:45 is 26h 15m, and 22 to 2 across midnight is 4 hours.
void TestMaquinaTeclas::secuencias_data()
{
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("pantalla");

    const QString raya = Tira::LineaRaya();
    const QString tilde = Tira::LineaTilde();
    const Modo C = Modo::Calculadora;
    QTest::newRow("intro tras suma es total sin el 3")
        << C << "12+3\r" << QStringList{V("12,00", '+'), raya, V("12,00", 'T'), "CNT: 1", tilde} << "12";
    QTest::newRow("intro tras multiplicar es igual")
        << C << "12x3\r" << QStringList{" ", V("12,00", 'X'), V("3,00", '='), V("36,00", 'R'), " "} << "36";
    QTest::newRow("intro tras dividir es igual")
        << C << "12/3\r" << QStringList{" ", V("12,00", '/'), V("3,00", '='), V("4,00", 'R'), " "} << "4";
    QTest::newRow("intro antes de operar") << C << "7\r" << QStringList{} << "7";
    QTest::newRow("e no hace nada") << C << "1eE2" << QStringList{} << "12";
    QTest::newRow("asterisco multiplica") << C << "2*3=" << QStringList{" ", V("2,00", 'X'), V("3,00", '='), V("6,00", 'R'), " "} << "6";
    QTest::newRow("punto es la coma") << C << "1.5+" << QStringList{V("1,50", '+')} << "1,5";
    QTest::newRow("c borra la ultima cifra") << C << "123c+" << QStringList{V("12,00", '+')} << "12";
    QTest::newRow("n imprime la cuenta") << C << "4+n" << QStringList{V("4,00", '+'), "CNT: 1"} << "4";
    QTest::newRow("s es subtotal") << C << "4+s" << QStringList{V("4,00", '+'), raya, "CNT: 1", V("4,00", 'S'), raya} << "4";
    QTest::newRow("ampersand cambia el signo") << C << "4&" << QStringList{} << "-4";
    QTest::newRow("porcentaje y total por letra")
        << C << "50x10%t"
        << QStringList{" ", V("50,00", 'X'), V("10,00", '%'), V("5,00", '='), " ", raya, V("0,00", 'T'), "CNT: 0", tilde} << "0";
    QTest::newRow("escape lo borra todo") << C << "5+\x1b" << QStringList{V("0,00", 'C'), " "} << "0";
    QTest::newRow("cifra tras total empieza de nuevo") << C << "5+t7+" << QStringList{V("5,00", '+'), raya, V("5,00", 'T'), "CNT: 1", tilde, V("7,00", '+')} << "7";

    const Modo F = Modo::Fechas;
    QTest::newRow("fechas diferencia con intro")
        << F << "01.03.2024\r11/03/2024\r" << QStringList{"01/03/2024 F", "11/03/2024 F", "10 R"} << "10";
    QTest::newRow("fechas mas dias") << F << "01/03/2024*10*" << QStringList{"01/03/2024 F", "10 A", "11/03/2024 F"} << "11/03/2024";
    QTest::newRow("fechas suma de dias con total")
        << F << "10+5-\r" << QStringList{"10 +", "5 -", "5 T", "CNT: 2"} << "5";

    QTest::newRow("fechas dias mas alla de 32 bits")
        << F << "2147483648+\r" << QStringList{"2.147.483.648 +", "2.147.483.648 T", "CNT: 1"} << "2147483648";

    const Modo T = Modo::Tiempo;
    QTest::newRow("tiempo suma y total")
        << T << "0830+1745+\r" << QStringList{"08:30:00 +", "17:45:00 +", "26h 15m 00s T", "CNT: 2"} << "26h 15m 00s ";
    QTest::newRow("tiempo diferencia pasando medianoche")
        << T << "22\r2\r" << QStringList{"22:00:00 H", "02:00:00 H", "04:00:00 R"} << "4:00:00";
    QTest::newRow("tiempo coma es separador") << T << "7,5" << QStringList{} << "07:5";
    QTest::newRow("tiempo barra no hace nada") << T << "7/" << QStringList{} << "7";
}

// Each row starts from a fresh bench, so no state carries over between rows. The tape and display
// are read for the mode the row switched to.
void TestMaquinaTeclas::secuencias()
{
    QFETCH(Modo, modo);
    QFETCH(QString, teclas);
    QFETCH(QStringList, tira);
    QFETCH(QString, pantalla);
    Banco b;
    b.m.CambiarModo(modo);
    b.m.Teclear(teclas);
    QCOMPARE(b.Tira(), tira);
    QCOMPARE(b.Pantalla(), pantalla);
}

// A digit after "+" starts afresh in whatever mode it is typed: the flag
// the calculator sets is the one the time mode reads, and a time added
// drops the calculator's pending multiplication.
void TestMaquinaTeclas::nuevaEntradaCompartidaEntreModos()
{
    // "08" typed in time is replaced by "1" because the "+" in the calculator set the fresh-entry
    // flag that time reads. After that, "3x" leaves 3 as the multiplicand, and a "+" in time mode
    // sets it back to 0.
    Banco b;
    b.m.CambiarModo(Modo::Tiempo);
    b.m.Teclear("08");
    b.m.CambiarModo(Modo::Calculadora);
    b.m.Teclear("5+");
    b.m.CambiarModo(Modo::Tiempo);
    b.m.Teclear("1");
    QCOMPARE(b.tiempo.pantalla, QStringLiteral("1"));

    b.m.CambiarModo(Modo::Calculadora);
    b.m.Pulsar(Tecla::BorrarUltimo);
    b.m.Teclear("3x");
    QCOMPARE(b.m.Calculo.Valores().multiplicando, 3.0);
    b.m.CambiarModo(Modo::Tiempo);
    b.m.Teclear("+");
    QCOMPARE(b.m.Calculo.Valores().multiplicando, 0.0);
}

// Each character encodes one key in the order the comment lists: 1 on, 0 off, "-" for a key the
// mode leaves as it was. With pesetas on, the calculator keeps only the minus and paste keys, and
// the date mode gives the same table either way.
void TestMaquinaTeclas::tablaDeModos_data()
{
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<bool>("pesetas");
    QTest::addColumn<QString>("activas"); // por menos dividir porcentaje signo igual pegar: 1, 0 or "-" unchanged
    QTest::addColumn<QString>("textos");

    QTest::newRow("calculadora") << Modo::Calculadora << false << "1111111" << "x %";
    QTest::newRow("calculadora con pesetas") << Modo::Calculadora << true << "0100001" << "x %";
    QTest::newRow("fechas") << Modo::Fechas << false << "1110100" << "* ";
    QTest::newRow("fechas no mira las pesetas") << Modo::Fechas << true << "1110100" << "* ";
    QTest::newRow("tiempo") << Modo::Tiempo << false << "1001000" << "* :";
    QTest::newRow("varios") << Modo::Varios << false << "0-000--" << " %";
    QTest::newRow("configuracion") << Modo::Configuracion << false << "0-010--" << " :";
}

// Each optional key state is folded into one character, so a whole mode's table is compared in a
// single string.
void TestMaquinaTeclas::tablaDeModos()
{
    QFETCH(Modo, modo);
    QFETCH(bool, pesetas);
    QFETCH(QString, activas);
    QFETCH(QString, textos);
    const Maquina::TablaTeclas t = Maquina::TablaDelModo(modo, pesetas);
    const std::optional<bool> valores[] = {t.por, t.menos, t.dividir, t.porcentaje, t.signo, t.igual, t.pegar};
    QString visto;
    for (const auto &v : valores)
        visto += v ? (*v ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
    QCOMPARE(visto, activas);
    QCOMPARE(t.textoPor + QLatin1Char(' ') + t.textoPorcentaje, textos);
}

// Only the pages, Varios and Configuracion, have a tape of -1 and a title. The three calculating
// modes use display and tape 0, 1 and 2.
void TestMaquinaTeclas::vistaDeModos_data()
{
    QTest::addColumn<Modo>("modo");
    // fecha expresion contadores sumas pesetas decimales memorias panelFechas
    // panelTiempo digitos configuracion copiar
    QTest::addColumn<QString>("visibles");
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<int>("tira");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("ayuda");

    QTest::newRow("calculadora") << Modo::Calculadora << "011111100001" << 0 << 0 << "" << 1002;
    QTest::newRow("fechas") << Modo::Fechas << "101100110000" << 1 << 1 << "" << 2002;
    QTest::newRow("tiempo") << Modo::Tiempo << "001000001000" << 2 << 2 << "" << 3002;
    QTest::newRow("varios") << Modo::Varios << "000000000100" << 2 << -1 << "Varios" << 4002;
    QTest::newRow("configuracion") << Modo::Configuracion << "000000000010" << 2 << -1 << "Configuración" << 5002;
}

// The booleans are folded into a string in the order of the comment in vistaDeModos_data. The last
// check holds each view to this rule: it is a page exactly when it has no tape.
void TestMaquinaTeclas::vistaDeModos()
{
    QFETCH(Modo, modo);
    QFETCH(QString, visibles);
    QFETCH(int, pantalla);
    QFETCH(int, tira);
    QFETCH(QString, titulo);
    QFETCH(int, ayuda);
    const Maquina::VistaModo v = Maquina::VistaDelModo(modo);
    const bool valores[] = {v.fecha,       v.expresion,   v.contadores, v.sumas,   v.pesetas,       v.decimales,
                            v.memorias,    v.panelFechas, v.panelTiempo, v.digitos, v.configuracion, v.copiar};
    QString visto;
    for (bool b : valores)
        visto += b ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(visto, visibles);
    QCOMPARE(v.pantalla, pantalla);
    QCOMPARE(v.tira, tira);
    QCOMPARE(v.titulo, titulo);
    QCOMPARE(v.contextoAyuda, ayuda);
    // A page covers everything else, and only a page has no tape.
    QCOMPARE(v.Pagina(), tira < 0);
}

// A key the mode's table switches off does nothing, from the keyboard or the keypad.
void TestMaquinaTeclas::teclasQueElModoNoOfrece()
{
    // With pesetas on, "x" reaches a switched-off Por. Pulsar reports false and prints nothing,
    // and the later "+" still adds the 6. In time mode the sign and divide keys are off, and
    // Pesetas() reads false there. In Varios, even digits and the total are refused.
    Banco b;
    b.m.PonerPesetas(true);
    b.m.Teclear("6x");
    QVERIFY(!b.m.Pulsar(Tecla::Por));
    QCOMPARE(b.calculo.tira, QStringList{});
    b.m.Teclear("+");
    QCOMPARE(b.calculo.tira, QStringList{V("6,00", '+')});

    b.m.CambiarModo(Modo::Tiempo);
    QVERIFY(!b.m.Pesetas());
    QVERIFY(!b.m.Pulsar(Tecla::Signo));
    QVERIFY(!b.m.Pulsar(Tecla::Dividir));
    QVERIFY(!b.m.Pulsar(Tecla::Cronometro)); // the window's
    b.m.CambiarModo(Modo::Varios);
    QVERIFY(!b.m.Pulsar(Tecla::Digito, QLatin1Char('1')));
    QVERIFY(!b.m.Pulsar(Tecla::Total));
}

void TestMaquinaTeclas::memoriasPorTeclado()
{
    // "125g" stores 125 in the first register. Escape clears the entry, so "r" recalls 125 and "+"
    // adds it. SiguienteMemoria then moves the selection to 2. The impossible date leaves its
    // register empty and puts its message on the date output, and the calculator's messages stay
    // empty.
    Banco b;
    b.m.CambiarModo(Modo::Calculadora);
    b.m.Teclear("125g");
    QCOMPARE(b.m.Memoria.Numeros()[0], 125.0);
    b.m.Teclear("\x1b" "r+");
    QCOMPARE(b.calculo.tira.last(), V("125,00", '+'));
    b.m.Pulsar(Tecla::SiguienteMemoria);
    QCOMPARE(b.m.Memoria.Panel().seleccionado, 2);

    // In dates the registers are 6..10 and hold the date typed; a date that
    // cannot be is refused with a message on the date mode's output.
    b.m.CambiarModo(Modo::Fechas);
    b.m.Teclear("31/02/2024g");
    QCOMPARE(b.fechas.mensajes.size(), 1);
    QCOMPARE(b.m.Memoria.Fechas()[0], QString());
    b.m.Teclear("\x1b" "29/02/2024g");
    QCOMPARE(b.m.Memoria.Fechas()[0], QStringLiteral("29/02/2024"));
    QVERIFY(b.calculo.mensajes.isEmpty());
}

void TestMaquinaTeclas::valorTomadoDeLaTira()
{
    // A value taken from a tape goes into the entry of that tape's own mode, and the calculator's
    // entry is left alone by the other two. Corregir with true shows the counters it is given, 3
    // and 12. With false it keeps the earlier count of 3 and only puts the value on the display.
    Banco b;
    b.m.TomarDeLaTira(Tira::TipoTira::Calculadora, QStringLiteral("1234,5"));
    QCOMPARE(b.m.Calculo.Valores().entrada, QStringLiteral("1234,5"));
    b.m.TomarDeLaTira(Tira::TipoTira::Fechas, QStringLiteral("01/03/2024"));
    QCOMPARE(b.m.Fechas.Valores().entrada, QStringLiteral("01/03/2024"));
    b.m.TomarDeLaTira(Tira::TipoTira::Tiempo, QStringLiteral("08:30:00"));
    QCOMPARE(b.m.Horas.Valores().entrada, QStringLiteral("08:30:00"));
    QCOMPARE(b.m.Calculo.Valores().entrada, QStringLiteral("1234,5"));

    // A corrected date tape whose sum is still open gives its counters back.
    b.m.CambiarModo(Modo::Fechas);
    b.m.Fechas.Corregir(QStringLiteral("4"), true, 3, 12, false);
    QCOMPARE(b.fechas.sumandos, QStringLiteral("3"));
    QCOMPARE(b.fechas.re1, QStringLiteral("12"));
    b.m.Fechas.Corregir(QStringLiteral("5"), false, 9, 99, false);
    QCOMPARE(b.m.Fechas.Valores().sumandos, 3);
    QCOMPARE(b.fechas.pantalla, QStringLiteral("5"));
}

void TestMaquinaTeclas::portapapeles()
{
    const QStringList tira{V("1.234,50", '+'), V("20,00", '-'), Tira::LineaRaya(), QStringLiteral("CNT: 2"),
                           V("1.214,50", 'T'), QStringLiteral("nota con 5 +")};
    QCOMPARE(Portapapeles::NumerosDeLaTira(tira, {false, false, false, false, false, true}),
             (QStringList{"1234,50", "-20,00", "1214,50"}));
    QCOMPARE(Portapapeles::NumerosDeLaTira(tira, {}), (QStringList{"1234,50", "-20,00", "1214,50", "5"}));
    QCOMPARE(Portapapeles::NumeroDeLinea(QStringLiteral("-1.000,00 -")), QStringLiteral("1000,00"));
    QCOMPARE(Portapapeles::Numero(QStringLiteral("1.234,5")), QStringLiteral("1234,5"));
    QCOMPARE(Portapapeles::EnLetras(QStringLiteral("1.000.000.000")), QStringLiteral("Número demasiado largo"));
    QVERIFY(Portapapeles::EnLetras(QStringLiteral("21")).contains(QStringLiteral("VEINTI"), Qt::CaseInsensitive));
    QCOMPARE(Portapapeles::Pesetas(QStringLiteral("166")), QStringLiteral("166"));
    QCOMPARE(Portapapeles::Unir({"1", "2"}), QStringLiteral("1\n2\n"));
}

void TestMaquinaTeclas::lineasPegadas_data()
{
    // "\n", "\r\n" and a lone "\r" all end a line. A final separator adds no empty line, an empty
    // line in the middle is kept, and empty text gives no lines at all.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");
    QTest::newRow("unix") << "1\n2\n" << QStringList{"1", "2"};
    QTest::newRow("windows") << "1\r\n2\r\n" << QStringList{"1", "2"};
    QTest::newRow("mac antiguo sin final") << "1\r2" << QStringList{"1", "2"};
    QTest::newRow("linea vacia en medio se queda") << "1\n\n2" << QStringList{"1", "", "2"};
    QTest::newRow("vacio") << "" << QStringList{};
}

void TestMaquinaTeclas::lineasPegadas()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    QCOMPARE(Portapapeles::LineasPegadas(texto), lineas);
}

// QTEST_APPLESS_MAIN runs these slots without creating a QCoreApplication object.
QTEST_APPLESS_MAIN(TestMaquinaTeclas)
#include "test_maquina_teclas.moc"
