// The calculator mode without a window: key sequences with their options and
// the tape lines, display, counters and result label they leave.

#include "LineasTira.h"
#include "MaquinaCalculo.h"
#include "SalidaGrabada.h"

#include <QTest>

#include <cmath>

namespace {

QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

// Keeps what a window would show after each call.
struct Registro : SalidaGrabada<SalidaCalculo, Tira::TipoTira::Calculadora> {
    int digitos = -1, decimales = -1;
    QString pesetas, etiquetaPesetas;

    void Cifras(int d, int dec) override
    {
        digitos = d;
        decimales = dec;
    }
    void Pesetas(const QString &caja, const QString &etiqueta) override
    {
        pesetas = caja;
        etiquetaPesetas = etiqueta;
    }
};

struct Banco {
    Registro salida;
    MaquinaCalculo m{salida};

    explicit Banco(const MaquinaCalculo::Opciones &o = {})
    {
        m.PonerOpciones(o);
        m.DecimalesCambiados();
        salida = Registro();
    }

    // Digits and ",", "+", "-", "x", "/", "=", "%", "T" total, "S" subtotal,
    // "N" count, "&" sign, "\b" clear one, "L" clear last, "C" clear all.
    void Teclear(const QString &teclas)
    {
        for (QChar c : teclas) {
            if (c.isDigit())
                m.Digito(c);
            else if (c == u',')
                m.Coma();
            else if (c == u'+' || c == u'-')
                m.Sumar(c);
            else if (c == u'x')
                m.Por();
            else if (c == u'/')
                m.Dividir();
            else if (c == u'=')
                m.Igual();
            else if (c == u'%')
                m.Porcentaje();
            else if (c == u'T')
                m.Total();
            else if (c == u'S')
                m.Subtotal();
            else if (c == u'N')
                m.Cuenta();
            else if (c == u'&')
                m.Signo();
            else if (c == u'\b')
                m.BorrarUno();
            else if (c == u'L')
                m.BorrarUltimo();
            else if (c == u'C')
                m.BorrarTodo();
        }
    }
};

MaquinaCalculo::Opciones Decimales(int n, const char *redondeo = "5")
{
    MaquinaCalculo::Opciones o;
    o.decimales = n;
    o.redondeo = QString::fromLatin1(redondeo);
    return o;
}

} // namespace

Q_DECLARE_METATYPE(MaquinaCalculo::Opciones)

class TestMaquinaCalculo : public QObject {
    Q_OBJECT
private slots:
    void secuencias_data();
    void secuencias();
    void entrada_data();
    void entrada();
    void divisionPorCeroYLuegoDivisor();
    void desbordamiento();
    void porcentajeLeeElAjusteUnaVez();
    void borrarTodo();
    void decimalesFijosEscalanLoTecleado();
    void pesetas();
    void dobleCeroHastaElLimite();
    void pegadoSumaSinDesbordar();
    void pegarTexto();
    void ajustesDeUnaEdicion();
    void botonesDeRedondeo_data();
    void botonesDeRedondeo();
    void numeroDeLaTiraConDecimalesFijos();
    void correccionDeUnaSumaCerrada();
};

void TestMaquinaCalculo::secuencias_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<MaquinaCalculo::Opciones>("opciones");
    QTest::addColumn<QStringList>("tira");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<double>("suma");
    QTest::addColumn<int>("sumandos");
    QTest::addColumn<QString>("resultado");

    const QString raya = Tira::LineaRaya();
    const QString tilde = Tira::LineaTilde();
    const MaquinaCalculo::Opciones normal;
    MaquinaCalculo::Opciones acumular;
    acumular.porcentajeAcumulado = true;
    MaquinaCalculo::Opciones flotante;
    flotante.decimales = 8;
    flotante.flotante = true;

    QTest::newRow("suma, resta y total")
        << "5+3-T" << normal
        << QStringList{V("5,00", '+'), V("3,00", '-'), raya, V("2,00", 'T'), "CNT: 2", tilde} << "2" << 0.0 << 0
        << "2,00";
    QTest::newRow("porcentaje sobre una base")
        << "100x21%" << normal << QStringList{" ", V("100,00", 'X'), V("21,00", '%'), V("21,00", '='), " "}
        << "21,00" << 0.0 << 0 << "0,00";
    QTest::newRow("porcentaje acumulado a la base")
        << "100x21%" << acumular
        << QStringList{" ", V("100,00", 'X'), V("21,00", '%'), V("21,00", '='), V("121,00", 'R'), " "} << "121,00"
        << 0.0 << 0 << "0,00";
    QTest::newRow("porcentaje contenido en un bruto")
        << "121/21%" << normal << QStringList{" ", V("121,00", '/'), V("21,00", '%'), V("21,00", '='), " "}
        << "21,00" << 0.0 << 0 << "0,00";
    QTest::newRow("neto de un bruto")
        << "121/21%" << acumular
        << QStringList{" ", V("121,00", '/'), V("21,00", '%'), V("21,00", '='), V("100,00", 'R'), " "} << "100,00"
        << 0.0 << 0 << "0,00";
    QTest::newRow("igual repetido multiplica por la constante")
        << "3x4==" << normal
        << QStringList{" ", V("3,00", 'X'), V("4,00", '='), V("12,00", 'R'), " ", V("12,00", '='), V("36,00", 'R'), " "}
        << "36" << 0.0 << 0 << "0,00";
    QTest::newRow("la suma borra la cadena y el porcentaje no hace nada")
        << "100+21%" << normal << QStringList{V("100,00", '+')} << "21" << 100.0 << 1 << "100,00";
    QTest::newRow("mas repetido suma dos veces")
        << "7++" << normal << QStringList{V("7,00", '+'), V("7,00", '+')} << "7" << 14.0 << 2 << "14,00";
    QTest::newRow("subtotal sin sumandos no imprime") << "S" << normal << QStringList{} << "" << 0.0 << 0 << "";
    QTest::newRow("total sin sumandos")
        << "T" << normal << QStringList{raya, V("0,00", 'T'), "CNT: 0", tilde} << "0" << 0.0 << 0 << "0,00";
    QTest::newRow("subtotal no cierra la suma")
        << "2,5+1+S" << normal
        << QStringList{V("2,50", '+'), V("1,00", '+'), raya, "CNT: 2", V("3,50", 'S'), raya} << "1" << 3.5 << 2
        << "3,50";
    QTest::newRow("total no suma lo tecleado sin mas")
        << "12+30T" << normal << QStringList{V("12,00", '+'), raya, V("12,00", 'T'), "CNT: 1", tilde} << "12" << 0.0
        << 0 << "12,00";
    QTest::newRow("cuenta") << "1+2+N" << normal << QStringList{V("1,00", '+'), V("2,00", '+'), "CNT: 2"} << "2"
                            << 3.0 << 2 << "3,00";
    QTest::newRow("cero por cinco solo imprime el factor")
        << "0x5=" << normal << QStringList{" ", V("0,00", 'X')} << "5" << 0.0 << 0 << "0,00";
    QTest::newRow("cambio de signo tras una suma")
        << "4+&+" << normal << QStringList{V("4,00", '+'), V("-4,00", '+')} << "-4" << 0.0 << 2 << "0,00";
    QTest::newRow("cambio de signo dos veces")
        << "4&&+" << normal << QStringList{V("4,00", '+')} << "4" << 4.0 << 1 << "4,00";
    QTest::newRow("redondeo del total a dos decimales")
        << "1,234+1,001+T" << normal
        << QStringList{V("1,234", '+'), V("1,001", '+'), raya, V("2,24", 'T'), "CNT: 2", tilde} << "2,24" << 0.0 << 0
        << "2,24";
    QTest::newRow("division con resultado redondeado")
        << "10/3=" << normal << QStringList{" ", V("10,00", '/'), V("3,00", '='), V("3,33", 'R'), " "} << "3,33"
        << 0.0 << 0 << "0,00";
    // Rounding down, half up and up, at two and at no decimals.
    QTest::newRow("redondeo 0 a dos decimales")
        << "2/3=" << Decimales(2, "0") << QStringList{" ", V("2,00", '/'), V("3,00", '='), V("0,66", 'R'), " "}
        << "0,66" << 0.0 << 0 << "0,00";
    QTest::newRow("redondeo 5 a dos decimales")
        << "2/3=" << Decimales(2, "5") << QStringList{" ", V("2,00", '/'), V("3,00", '='), V("0,67", 'R'), " "}
        << "0,67" << 0.0 << 0 << "0,00";
    QTest::newRow("redondeo 9 a dos decimales")
        << "10/3=" << Decimales(2, "9") << QStringList{" ", V("10,00", '/'), V("3,00", '='), V("3,34", 'R'), " "}
        << "3,34" << 0.0 << 0 << "0,00";
    QTest::newRow("redondeo 0 sin decimales")
        << "10/4=" << Decimales(0, "0") << QStringList{" ", V("10", '/'), V("4", '='), V("2", 'R'), " "} << "2"
        << 0.0 << 0 << "0";
    QTest::newRow("redondeo 5 sin decimales")
        << "10/4=" << Decimales(0, "5") << QStringList{" ", V("10", '/'), V("4", '='), V("3", 'R'), " "} << "3"
        << 0.0 << 0 << "0";
    QTest::newRow("redondeo 9 sin decimales")
        << "10/3=" << Decimales(0, "9") << QStringList{" ", V("10", '/'), V("3", '='), V("4", 'R'), " "} << "4"
        << 0.0 << 0 << "0";
    QTest::newRow("redondeo 9 del total a tres decimales")
        << "1,0001+T" << Decimales(3, "9") << QStringList{V("1,0001", '+'), raya, V("1,001", 'T'), "CNT: 1", tilde}
        << "1,001" << 0.0 << 0 << "1,001";
    QTest::newRow("flotante no redondea")
        << "10/4=" << flotante << QStringList{" ", V("10", '/'), V("4", '='), V("2,5", 'R'), " "} << "2,5" << 0.0 << 0
        << "0";
    QTest::newRow("flotante imprime el total con todos sus decimales")
        << "1,125+2+T" << flotante << QStringList{V("1,125", '+'), V("2", '+'), raya, V("3,125", 'T'), "CNT: 2", tilde}
        << "3,125" << 0.0 << 0 << "3,125";
    QTest::newRow("borrar lo ultimo no toca la suma")
        << "5+7L3+" << normal << QStringList{V("5,00", '+'), V("3,00", '+')} << "3" << 8.0 << 2 << "8,00";
    const QString largo = QStringLiteral("1.234.567.890.123.456,00");
    QTest::newRow("total de 16 cifras")
        << "1234567890123456+T" << normal << QStringList{V(largo, '+'), raya, V(largo, 'T'), "CNT: 1", tilde}
        << "1234567890123456" << 0.0 << 0 << largo;
    QTest::newRow("la cifra 17 no entra")
        << "12345678901234567+" << normal << QStringList{V(largo, '+')} << "1234567890123456"
        << 1234567890123456.0 << 1 << largo;
}

void TestMaquinaCalculo::secuencias()
{
    QFETCH(QString, teclas);
    QFETCH(MaquinaCalculo::Opciones, opciones);
    QFETCH(QStringList, tira);
    QFETCH(QString, pantalla);
    QFETCH(double, suma);
    QFETCH(int, sumandos);
    QFETCH(QString, resultado);

    Banco b(opciones);
    b.Teclear(teclas);
    QCOMPARE(b.salida.tira, tira);
    QCOMPARE(b.salida.pantalla, pantalla);
    QCOMPARE(b.m.Valores().suma, suma);
    QCOMPARE(b.m.Valores().sumandos, sumandos);
    QCOMPARE(b.salida.re1, resultado);
    QVERIFY(b.salida.mensajes.isEmpty());
}

// What typing leaves on the display, in the echo and in the counters.
void TestMaquinaCalculo::entrada_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<int>("digitos");
    QTest::addColumn<int>("decimales");

    QTest::newRow("digitos") << "123" << "123" << "123" << 3 << 0;
    QTest::newRow("sin ceros a la izquierda") << "007" << "7" << "7" << -1 << -1;
    QTest::newRow("coma primero") << "," << "0," << "0," << 2 << 0;
    QTest::newRow("decimales contados") << "12,345" << "12,345" << "12,345" << 6 << 3;
    QTest::newRow("una sola coma") << "1,,5" << "1,5" << "1,5" << 3 << 1;
    QTest::newRow("borrar uno") << "12,34\b" << "12,3" << "12,3" << 4 << 1;
    QTest::newRow("borrar uno sin coma cuenta todo como decimales") << "123\b" << "12" << "12" << 2 << 2;
    QTest::newRow("borrar lo ultimo") << "12,3L" << "0" << "0" << 0 << 0;
    QTest::newRow("signo") << "5&" << "-5" << "-5" << -1 << -1;
    QTest::newRow("un digito tras una operacion empieza otro numero") << "5+6" << "6" << "6" << -1 << -1;
    QTest::newRow("dieciseis cifras como mucho") << "123456789012345678" << "1234567890123456"
                                                  << "1234567890123456" << 16 << 0;
}

void TestMaquinaCalculo::entrada()
{
    QFETCH(QString, teclas);
    QFETCH(QString, pantalla);
    QFETCH(QString, entrada);
    QFETCH(int, digitos);
    QFETCH(int, decimales);

    Banco b;
    b.Teclear(teclas);
    QCOMPARE(b.salida.pantalla, pantalla);
    QCOMPARE(b.m.Valores().entrada, entrada);
    // -1: the counters also count the leading zero the display drops.
    if (digitos >= 0) {
        QCOMPARE(b.salida.digitos, digitos);
        QCOMPARE(b.salida.decimales, decimales);
    }
}

void TestMaquinaCalculo::divisionPorCeroYLuegoDivisor()
{
    Banco b;
    b.Teclear("10/0=");
    QCOMPARE(b.salida.tira, (QStringList{" ", V("10,00", '/'), V("0,00", '='), Tira::LineaError()}));
    QCOMPARE(b.m.Valores().dividendo, 10.0);
    QCOMPARE(b.salida.pantalla, QStringLiteral("0"));
    b.Teclear("4=");
    QCOMPARE(b.salida.tira.mid(4), (QStringList{V("4,00", '='), V("2,50", 'R'), " "}));
    QCOMPARE(b.salida.pantalla, QStringLiteral("2,5"));
}

void TestMaquinaCalculo::desbordamiento()
{
    Banco b;
    b.Teclear("9999999999999999x9999999999999999");
    for (int i = 0; i < 25; ++i)
        b.Teclear("=");
    QVERIFY(b.salida.tira.contains(Tira::LineaError()));
    const QString antes = b.salida.pantalla;
    const double multiplicando = b.m.Valores().multiplicando;
    const int lineas = b.salida.tira.size();
    b.Teclear("=");
    QCOMPARE(b.salida.pantalla, antes);
    QCOMPARE(b.m.Valores().multiplicando, multiplicando);
    QCOMPARE(b.salida.tira.size(), lineas + 1);
    QCOMPARE(b.salida.tira.last(), Tira::LineaError());
    for (const QString &linea : b.salida.tira)
        QVERIFY2(!linea.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(linea));

    // The adding register refuses an overflowing sum the same way.
    MaquinaCalculo::Estado e = b.m.Valores();
    e.suma = 1.7e308;
    e.entrada = QStringLiteral("1e308");
    b.m.Reponer(e);
    b.Teclear("+");
    QCOMPARE(b.salida.tira.last(), Tira::LineaError());
    QCOMPARE(b.m.Valores().suma, 1.7e308);
}

// The setting is a value the window hands over; the press uses the one it
// found when it started.
void TestMaquinaCalculo::porcentajeLeeElAjusteUnaVez()
{
    struct Cambiante : Registro {
        MaquinaCalculo *m = nullptr;
        void Pantalla(const QString &texto) override
        {
            Registro::Pantalla(texto);
            MaquinaCalculo::Opciones o = m->Ajustes();
            o.porcentajeAcumulado = !o.porcentajeAcumulado;
            m->PonerOpciones(o);
        }
    };
    Cambiante salida;
    MaquinaCalculo m(salida);
    salida.m = &m;
    m.DecimalesCambiados();
    salida.tira.clear();
    m.Digito(QLatin1Char('1'));
    m.Digito(QLatin1Char('0'));
    m.Digito(QLatin1Char('0'));
    m.Por();
    m.Digito(QLatin1Char('2'));
    m.Digito(QLatin1Char('1'));
    m.Porcentaje();
    QCOMPARE(salida.tira, (QStringList{" ", V("100,00", 'X'), V("21,00", '%'), V("21,00", '='), " "}));
}

void TestMaquinaCalculo::borrarTodo()
{
    Banco b;
    b.Teclear("5+3x2C");
    QCOMPARE(b.salida.tira, (QStringList{V("0,00", 'C'), " "}));
    QCOMPARE(b.salida.pantalla, QStringLiteral("0"));
    QCOMPARE(b.salida.re1, QStringLiteral("0,00"));
    QCOMPARE(b.salida.sumandos, QStringLiteral("0"));
    QCOMPARE(b.m.Valores().suma, 0.0);
    QCOMPARE(b.m.Valores().multiplicando, 0.0);
    QCOMPARE(b.salida.digitos, 0);
    b.Teclear("2=");
    QCOMPARE(b.salida.tira.size(), 2); // the chain was dropped
}

void TestMaquinaCalculo::decimalesFijosEscalanLoTecleado()
{
    MaquinaCalculo::Opciones o;
    o.fijaDecimales = true;
    Banco b(o);
    b.Teclear("1,50");
    QCOMPARE(b.salida.pantalla, QStringLiteral("1,5"));
    QCOMPARE(b.m.ValorPantalla(), 1.5);
    b.Teclear("+250+T");
    QCOMPARE(b.salida.tira.first(), V("1,50", '+'));
    QCOMPARE(b.salida.tira.at(3), V("4,00", 'T'));
    QCOMPARE(b.salida.pantalla, QStringLiteral("4"));
    QCOMPARE(b.m.Valores().entrada, QStringLiteral("400"));
    b.Teclear("10000x2100%");
    QCOMPARE(b.salida.pantalla, QStringLiteral("21,00"));
    QCOMPARE(b.m.Valores().entrada, QStringLiteral("2100"));
    b.Teclear("\b");
    QCOMPARE(b.salida.pantalla, QStringLiteral("2,1"));
}

void TestMaquinaCalculo::pesetas()
{
    Banco b;
    b.Teclear("6,01");
    QCOMPARE(b.salida.pesetas, QStringLiteral("1000"));
    QCOMPARE(b.salida.etiquetaPesetas, QStringLiteral("1.000"));
    b.m.PonerPesetas(166.386);
    QCOMPARE(b.m.Valores().entrada, QStringLiteral("1,00"));
    QCOMPARE(b.salida.pantalla, QStringLiteral("1,00"));
    b.salida.pesetas.clear();
    b.m.MostrarPesetas();
    QCOMPARE(b.salida.pesetas, QStringLiteral("166"));
    // As typed in the peseta box.
    b.m.PonerPesetas(QStringLiteral("332,772"));
    QCOMPARE(b.salida.pantalla, QStringLiteral("2,00"));
}

void TestMaquinaCalculo::dobleCeroHastaElLimite()
{
    Banco b;
    b.Teclear("12");
    b.m.DobleCero();
    QCOMPARE(b.salida.pantalla, QStringLiteral("1200"));
    QCOMPARE(b.salida.digitos, 4);
    b.m.PonerEntrada(QString(14, QLatin1Char('9')));
    b.m.DobleCero();
    QCOMPARE(b.m.Valores().entrada.length(), 14);
}

void TestMaquinaCalculo::pegadoSumaSinDesbordar()
{
    Banco b;
    QVERIFY(b.m.SumarPegado(2.5));
    QVERIFY(b.m.SumarPegado(1));
    QVERIFY(!b.m.SumarPegado(1.7e308) || !b.m.SumarPegado(1.7e308));
    QCOMPARE(b.salida.tira.mid(0, 2), (QStringList{V("2,50", '+'), V("1,00", '+')}));
    QVERIFY(std::isfinite(b.m.Valores().suma));
    QCOMPARE(b.salida.sumandos, QString::number(b.m.Valores().sumandos));
}

// A pasted text: each number line a summand, the one that would overflow
// left out alone, the sum shown.
void TestMaquinaCalculo::pegarTexto()
{
    Banco b;
    b.m.Pegar(QStringLiteral("2,5\r\n1\n1E308\n1,7E308\n3\n"));
    QCOMPARE(b.m.Valores().sumandos, 4);
    QCOMPARE(b.salida.tira.first(), V("2,50", '+'));
    QCOMPARE(b.salida.tira.at(1), V("1,00", '+'));
    QCOMPARE(b.salida.tira.last(), V("3,00", '+'));
    QVERIFY(std::isfinite(b.m.Valores().suma));
    QCOMPARE(b.salida.sumandos, QStringLiteral("4"));
}

void TestMaquinaCalculo::botonesDeRedondeo_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<int>("boton");
    QTest::newRow("truncar") << "0" << 0;
    QTest::newRow("al más próximo") << "5" << 1;
    QTest::newRow("por exceso") << "9" << 2;
    QTest::newRow("escrito a mano") << "7" << 1;
    QTest::newRow("vacío") << "" << 1;
}

// The button a stored mode checks, and the mode each button sets; a mode
// no button stands for is kept as it is until a button is pressed.
void TestMaquinaCalculo::botonesDeRedondeo()
{
    QFETCH(QString, guardado);
    QFETCH(int, boton);
    Banco b;
    b.m.PonerRedondeo(guardado);
    QCOMPARE(b.m.BotonRedondeo(), boton);
    QCOMPARE(b.m.Ajustes().redondeo, guardado);
    b.m.ElegirRedondeo(boton);
    QCOMPARE(b.m.BotonRedondeo(), boton);
    QCOMPARE(b.m.Ajustes().redondeo, QStringList({"0", "5", "9"}).at(boton));
    // A tape edit recomputes with the mode the button chose.
    QCOMPARE(b.m.AjustesEdicion().modoRedondeo, b.m.Ajustes().redondeo);
}

// What a tape edit recomputes with: the decimals and rounding chosen, the
// mask they give.
void TestMaquinaCalculo::ajustesDeUnaEdicion()
{
    Banco b(Decimales(3, "9"));
    const Tira::AjustesEdicion a = b.m.AjustesEdicion();
    QCOMPARE(a.decimales, 3);
    QVERIFY(!a.flotante);
    QCOMPARE(a.modoRedondeo, QStringLiteral("9"));
    QCOMPARE(a.mascara, b.m.Valores().mascara);
    QCOMPARE(a.mascara, QStringLiteral("#,##0.000"));
}

void TestMaquinaCalculo::numeroDeLaTiraConDecimalesFijos()
{
    MaquinaCalculo::Opciones o;
    o.fijaDecimales = true;
    Banco b(o);
    b.m.TomarDeLaTira(QStringLiteral("12,5"));
    QCOMPARE(b.salida.pantalla, QStringLiteral("12,5"));
    QCOMPARE(b.m.ValorPantalla(), 12.5);
}

void TestMaquinaCalculo::correccionDeUnaSumaCerrada()
{
    Banco b;
    b.m.Corregir(QStringLiteral("7"), true, 3, 21, true);
    QCOMPARE(b.salida.sumandos, QStringLiteral("3"));
    QCOMPARE(b.salida.re1, QStringLiteral("21,00"));
    QCOMPARE(b.m.Valores().suma, 0.0);
    QCOMPARE(b.m.Valores().sumandos, 0);
    b.Teclear("+");
    QCOMPARE(b.m.Valores().suma, 7.0);
}

QTEST_APPLESS_MAIN(TestMaquinaCalculo)
#include "test_maquina_calculo.moc"
