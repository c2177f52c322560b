#include <QTest>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <limits>

#include "Funcion.h"

using namespace Funcion;

// QCOMPARE on doubles is fuzzy; these results must be the very same double.
#define COMPARAR_EXACTO(actual, esperado)                                                   \
    QVERIFY2((actual) == (esperado),                                                       \
             qPrintable(QString::number((actual), 'g', 17) + QStringLiteral(" != ")         \
                        + QString::number((esperado), 'g', 17)))

class TestNumeros : public QObject
{
    Q_OBJECT

private slots:
    void textoAEntero_data();
    void textoAEntero();
    void textoANumero_data();
    void textoANumero();
    void redondear_data();
    void redondear();
    void redondearRespetaLoEscrito();
    void redondearFueraDeRango_data();
    void redondearFueraDeRango();
};

void TestNumeros::textoAEntero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("esperado");

    QTest::newRow("simple") << "42" << 42;
    QTest::newRow("puntos y blancos") << " 1.234 " << 1234;
    QTest::newRow("signo menos") << "-17" << -17;
    QTest::newRow("signo mas") << "+17" << 17;
    // An upper-case X, as in a foreign identity number, is no hex prefix.
    QTest::newRow("X mayuscula") << "X12" << 0;
    QTest::newRow("0X mayuscula") << "0X1F" << 0;
    QTest::newRow("hex dolar") << "$1F" << 31;
    QTest::newRow("hex x") << "x1f" << 31;
    QTest::newRow("hex 0x") << "0x1F" << 31;
    QTest::newRow("hex negativo") << "-$10" << -16;
    QTest::newRow("prefijo solo") << "$" << 0;
    QTest::newRow("hex no valido") << "$1G" << 0;
    QTest::newRow("coma") << "12,5" << 0;
    QTest::newRow("vacio") << "" << 0;
    QTest::newRow("blancos") << "   " << 0;
    QTest::newRow("signo solo") << "-" << 0;
    QTest::newRow("blanco interior") << "1 2" << 0;
    QTest::newRow("tab") << "\t12" << 0;
    QTest::newRow("letras") << "abc" << 0;
    QTest::newRow("maximo") << "2147483647" << 2147483647;
    QTest::newRow("minimo") << "-2.147.483.648" << int(-2147483647 - 1);
    QTest::newRow("desborda") << "2147483648" << 0;
    QTest::newRow("desborda negativo") << "-2147483649" << 0;
    QTest::newRow("desborda mucho") << "99999999999999999999999" << 0;
}

void TestNumeros::textoAEntero()
{
    QFETCH(QString, texto);
    QFETCH(int, esperado);
    QCOMPARE(TextoAEntero(texto), esperado);
}

void TestNumeros::textoANumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("esperado");

    QTest::newRow("vacio") << "" << 0.0;
    QTest::newRow("blancos") << "   " << 0.0;
    QTest::newRow("letras") << "abc" << 0.0;
    QTest::newRow("miles y coma") << "-1.000,5" << -1000.5;
    QTest::newRow("punto de miles") << "1.234,56" << 1234.56;
    // The point is always a thousands point, never a decimal one.
    QTest::newRow("punto no decimal") << "1.5" << 15.0;
    QTest::newRow("blancos alrededor") << "  2,5  " << 2.5;
    QTest::newRow("signo mas") << "+3" << 3.0;
    QTest::newRow("coma inicial") << ",25" << 0.25;
    QTest::newRow("coma final") << "7," << 7.0;
    QTest::newRow("exponente") << "1,5E3" << 1500.0;
    QTest::newRow("exponente minusculo negativo") << "25e-1" << 2.5;
    QTest::newRow("exponente con signo") << "-1E+2" << -100.0;
    QTest::newRow("exponente sin cifras") << "1E" << 0.0;
    QTest::newRow("segunda coma") << "1,2,3" << 0.0;
    QTest::newRow("solo coma") << "," << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("hex") << "0x10" << 0.0;
    QTest::newRow("blanco interior") << "1 000" << 0.0;
    QTest::newRow("desborda") << "1E400" << 0.0;
    QTest::newRow("basura detras") << "12abc" << 0.0;
}

void TestNumeros::textoANumero()
{
    QFETCH(QString, texto);
    QFETCH(double, esperado);
    COMPARAR_EXACTO(TextoANumero(texto), esperado);
}

void TestNumeros::redondear_data()
{
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("esperado");

    QTest::newRow("5 positivo") << 2 << "5" << 2.345 << 2.35;
    QTest::newRow("5 negativo") << 2 << "5" << -2.345 << -2.35;
    // Just below the half in binary, exactly the half as the user sees them.
    QTest::newRow("5 mitad decimal") << 2 << "5" << 2.675 << 2.68;
    QTest::newRow("5 mitad decimal pequena") << 2 << "5" << 0.015 << 0.02;
    QTest::newRow("5 como la mascara") << 2 << "5" << 1.005 << 1.01;
    QTest::newRow("5 bajo 1E-5") << 5 << "5" << 1.5e-7 << 0.0;
    QTest::newRow("5 media unidad de la ultima") << 5 << "5" << 5e-6 << 1e-5;
    QTest::newRow("5 hacia abajo") << 2 << "5" << 2.344 << 2.34;
    QTest::newRow("5 sin decimales") << 0 << "5" << 2.5 << 3.0;
    QTest::newRow("5 sin decimales negativo") << 0 << "5" << -2.5 << -3.0;
    QTest::newRow("0 trunca") << 2 << "0" << 2.349 << 2.34;
    QTest::newRow("0 trunca negativo") << 2 << "0" << -2.349 << -2.34;
    QTest::newRow("9 sube") << 2 << "9" << 1.231 << 1.24;
    QTest::newRow("9 sube negativo") << 2 << "9" << -1.231 << -1.24;
    QTest::newRow("9 ya redondo") << 2 << "9" << 1.23 << 1.23;
    QTest::newRow("9 un decimal") << 1 << "9" << 7.01 << 7.1;
    QTest::newRow("9 sobran decimales") << 2 << "9" << 7.01 << 7.01;
    QTest::newRow("9 entero") << 0 << "9" << 7.5 << 8.0;
    QTest::newRow("9 valor entero") << 0 << "9" << 7.0 << 7.0;
    // Any decimal beyond d moves the value up, also with no decimals kept.
    QTest::newRow("9 frontera 7,1") << 0 << "9" << 7.1 << 8.0;
    QTest::newRow("9 frontera 7,01") << 0 << "9" << 7.01 << 8.0;
    QTest::newRow("9 ya tiene 7 decimales") << 7 << "9" << 69.4689591 << 69.4689591;
    QTest::newRow("9 bajo 1E-5") << 5 << "9" << 1.5e-7 << 1e-5;
    QTest::newRow("9 arrastra") << 2 << "9" << 9.991 << 10.0;
    // Binary values just below the cent the user typed.
    QTest::newRow("0 no pierde el centimo 4,35") << 2 << "0" << 4.35 << 4.35;
    QTest::newRow("0 no pierde el centimo 1,15") << 2 << "0" << 1.15 << 1.15;
    QTest::newRow("0 no pierde el centimo 0,29") << 2 << "0" << 0.29 << 0.29;
    QTest::newRow("0 bajo la unidad") << 0 << "0" << -0.7 << 0.0;
    QTest::newRow("9 exponente") << 7 << "9" << 1.5e-7 << 2e-7;
    QTest::newRow("modo desconocido") << 2 << "x" << 1.2345 << 1.2345;
    QTest::newRow("modo vacio") << 2 << "" << 1.2345 << 1.2345;
    QTest::newRow("solo cuenta el primero") << 2 << "5x" << 2.345 << 2.35;
    QTest::newRow("cero") << 2 << "5" << 0.0 << 0.0;
    // Amounts of 16 digits round on the digits typed, not on 15 of them.
    QTest::newRow("0 trunca 16 cifras") << 1 << "0" << 12345678901234.56 << 12345678901234.5;
    QTest::newRow("5 hacia abajo en 16 cifras") << 1 << "5" << 12345678901234.54 << 12345678901234.5;
    QTest::newRow("9 sube 16 cifras") << 1 << "9" << 12345678901234.51 << 12345678901234.6;
    QTest::newRow("16 cifras enteras intactas") << 0 << "5" << 1234567890123456.0 << 1234567890123456.0;
    QTest::newRow("16 cifras con sus decimales") << 2 << "0" << -12345678901234.56 << -12345678901234.56;
    // Rounding half way starts from the double, once, as the masks do:
    // 144471636005458,46875 shows as ...458,5 but is below the half.
    QTest::newRow("5 una vez en 16 cifras") << 0 << "5" << 144471636005458.46875 << 144471636005458.0;
    QTest::newRow("5 una vez negativo") << 0 << "5" << -144471636005458.46875 << -144471636005458.0;
    QTest::newRow("5 mitad exacta en 16 cifras") << 0 << "5" << 144471636005458.5 << 144471636005459.0;
    QTest::newRow("5 decima desde centimos") << 1 << "5" << 11237421224018.048828125 << 11237421224018.0;
    // Truncating keeps to the digits shown: ...018,998046875 shows as
    // ...019,00, which has nothing to cut, and never drops to ...018.
    QTest::newRow("0 trunca lo que se ve") << 0 << "0" << 11237421224018.998046875 << 11237421224018.998046875;
}

void TestNumeros::redondear()
{
    QFETCH(int, decimales);
    QFETCH(QString, modo);
    QFETCH(double, x);
    QFETCH(double, esperado);
    COMPARAR_EXACTO(Redondear(decimales, modo, x), esperado);
}

// Amounts typed with at most d decimals are already rounded: every mode
// must give back the very same double, whatever its binary error.
void TestNumeros::redondearRespetaLoEscrito()
{
    std::mt19937_64 azar(20261212);
    int fallos = 0;
    for (int d = 0; d <= 7; ++d) {
        for (int i = 0; i < 2000; ++i) {
            const int k = int(azar() % unsigned(d + 1));
            const long long entero = (long long)(azar() % 100000000000ULL) - 50000000000LL;
            std::string texto = std::to_string(entero) + "e-" + std::to_string(k);
            double x = 0;
            std::from_chars(texto.data(), texto.data() + texto.size(), x);
            for (const char *modo : {"0", "5", "9"}) {
                const double r = Redondear(d, QString::fromLatin1(modo), x);
                if (r != x && fallos++ < 5)
                    qWarning("d=%d modo %s: %s da %.17g", d, modo, texto.c_str(), r);
            }
        }
    }
    QCOMPARE(fallos, 0);
}

void TestNumeros::redondearFueraDeRango_data()
{
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("x");

    // Values with no decimals beyond d come back as they are, however large.
    QTest::newRow("mas de 2^63") << 2 << 1e18;
    QTest::newRow("muchos decimales") << 300 << 1.5;
    QTest::newRow("negativo enorme") << 0 << -1e300;
    QTest::newRow("infinito") << 2 << std::numeric_limits<double>::infinity();
}

void TestNumeros::redondearFueraDeRango()
{
    QFETCH(int, decimales);
    QFETCH(double, x);
    for (const char *modo : {"0", "5", "9"})
        COMPARAR_EXACTO(Redondear(decimales, QString::fromLatin1(modo), x), x);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(std::isnan(Redondear(decimales, QStringLiteral("5"), nan)));
}

QTEST_APPLESS_MAIN(TestNumeros)
#include "test_numeros.moc"
