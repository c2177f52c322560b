#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "Formato.h"
#include "Funcion.h"

using namespace Funcion;

class TestFormato : public QObject
{
    Q_OBJECT

private slots:
    void formatoGeneral_data();
    void formatoGeneral();
    void formatearNumero_data();
    void formatearNumero();
    void importesTecleados_data();
    void importesTecleados();
    void tecleadoVuelveIgual_data();
    void tecleadoVuelveIgual();
    void ruidoOcultoBajo1E13();
    void redondeoUnico_data();
    void redondeoUnico();
};

void TestFormato::formatoGeneral_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("cero") << 0.0 << "0";
    QTest::newRow("menos cero") << -0.0 << "0";
    QTest::newRow("entero") << 1234567.0 << "1234567";
    QTest::newRow("decimales") << 1234.5 << "1234,5";
    QTest::newRow("negativo") << -0.25 << "-0,25";
    // 0,1 + 0,2 is 0,30000000000000004: 15 digits hide the binary noise.
    QTest::newRow("quince cifras") << 0.1 + 0.2 << "0,3";
    QTest::newRow("redondeo a 15") << 2.0 / 3.0 << "0,666666666666667";
    QTest::newRow("justo debajo de 1E15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("mantisa") << 1.5e20 << "1,5E20";
    QTest::newRow("redondea a 1E15") << 999999999999999.9 << "1E15";
    QTest::newRow("1E-5") << 1e-5 << "0,00001";
    QTest::newRow("1E-6") << 1e-6 << "1E-6";
    QTest::newRow("negativo pequeno") << -2.5e-7 << "-2,5E-7";
    QTest::newRow("grande") << 1e300 << "1E300";
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << "0";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0";
}

// Amounts as a clerk types them, up to 16 digits, must come back digit for
// digit while the double holds them; the noise of arithmetic must not show.
void TestFormato::importesTecleados_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("conMascara");

    QTest::newRow("15 cifras") << 123456789012345.0 << "123456789012345" << "#,###" << "123.456.789.012.345";
    QTest::newRow("15 cifras con decimales") << 1234567890123.45 << "1234567890123,45" << "#,##0.00"
                                             << "1.234.567.890.123,45";
    QTest::newRow("16 cifras") << 1234567890123456.0 << "1234567890123456" << "#,###" << "1.234.567.890.123.456";
    QTest::newRow("16 cifras sin millares") << 1234567890123456.0 << "1234567890123456" << "####"
                                            << "1234567890123456";
    QTest::newRow("16 cifras negativo") << -1234567890123456.0 << "-1234567890123456" << "#,##0.00"
                                        << "-1.234.567.890.123.456,00";
    QTest::newRow("16 cifras acabadas en 0") << 1234567890123450.0 << "1234567890123450" << "#,##0"
                                             << "1.234.567.890.123.450";
    QTest::newRow("1E15 entero") << 1e15 << "1000000000000000" << "#,##0" << "1.000.000.000.000.000";
    QTest::newRow("16 cifras con dos decimales") << 12345678901234.56 << "12345678901234,56" << "#,###.##"
                                                 << "12.345.678.901.234,56";
    QTest::newRow("16 cifras con un decimal") << 123456789012345.6 << "123456789012345,6" << "#,##0.00"
                                              << "123.456.789.012.345,60";
    // At this size doubles are 1/64 apart: ,99 is not held, 15 digits stay.
    QTest::newRow("centimos que no caben") << 99999999999999.99 << "100000000000000" << "#,##0.00"
                                           << "100.000.000.000.000,00";
    QTest::newRow("16 cifras negativo con decimales") << -12345678901234.56 << "-12345678901234,56" << "0.00"
                                                      << "-12345678901234,56";
    QTest::newRow("16 cifras redondeadas por la mascara") << 12345678901234.56 << "12345678901234,56" << "#,##0.#"
                                                          << "12.345.678.901.234,6";
    QTest::newRow("2^53-1") << 9007199254740991.0 << "9007199254740991" << "#,##0" << "9.007.199.254.740.991";
    // 9007199254740993 is read as 2^53: the double cannot hold it, 15 digits stay.
    QTest::newRow("2^53+1") << 9007199254740993.0 << "9,00719925474099E15" << "#,##0" << "9.007.199.254.740.990";
    // Three decimals on 16 digits are beyond the cents: 15 digits stay.
    QTest::newRow("16 cifras con tres decimales") << 1234567890123.456 << "1234567890123,46" << "0.000"
                                                  << "1234567890123,460";
    // Digits past the 15th go on down to the cents, no further, and only
    // where the double holds them: at 1,2E15 doubles are 1/4 apart.
    QTest::newRow("17 cifras") << 1234567890123456.5 << "1234567890123457" << "#,##0" << "1.234.567.890.123.457";
    QTest::newRow("tercio de 1E14") << 1e14 / 3 << "33333333333333,33" << "#,##0.0000" << "33.333.333.333.333,3300";
    QTest::newRow("10 % sobre 16 cifras") << 12345678901234.56 * 1.1 << "13580246791358,02" << "#,##0.##"
                                          << "13.580.246.791.358,02";
    QTest::newRow("0,1 + 0,2") << 0.1 + 0.2 << "0,3" << "0.#################" << "0,3";
    QTest::newRow("0,7 + 0,1") << 0.7 + 0.1 << "0,8" << "0.################" << "0,8";
    QTest::newRow("1,1 x 1,1") << 1.1 * 1.1 << "1,21" << "#,##0.00" << "1,21";
    QTest::newRow("100 x 1,1") << 100 * 1.1 << "110" << "#,##0.##" << "110";
    // 1,2 + 0,025 is 1,2249999999999999: the half the clerk sees rounds up.
    QTest::newRow("mitad tras una suma") << 1.2 + 0.025 << "1,225" << "#,##0.00" << "1,23";
}

void TestFormato::importesTecleados()
{
    QFETCH(double, x);
    QFETCH(QString, general);
    QFETCH(QString, mascara);
    QFETCH(QString, conMascara);
    QCOMPARE(FormatoGeneral(x), general);
    QCOMPARE(FormatearNumero(x, mascara), conMascara);
}

void TestFormato::formatoGeneral()
{
    QFETCH(double, x);
    QFETCH(QString, esperado);
    QCOMPARE(FormatoGeneral(x), esperado);
}

void TestFormato::formatearNumero_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("miles y decimales") << 1234.5 << "#,##0.00" << "1.234,50";
    QTest::newRow("rellena decimales") << 3.0 << "#,##0.00" << "3,00";
    QTest::newRow("cero con ceros") << 0.0 << "#,##0.00" << "0,00";
    QTest::newRow("nunca -0,00") << -0.001 << "#,##0.00" << "0,00";
    // 1,005 is 1,00499999... in binary; its decimal form rounds up.
    QTest::newRow("mitad decimal") << 1.005 << "0.00" << "1,01";
    QTest::newRow("mitad negativa") << -2.5 << "0" << "-3";
    QTest::newRow("acarreo") << 999.996 << "#,##0.00" << "1.000,00";
    QTest::newRow("acarreo a cifra nueva") << 0.6 << "#" << "1";
    QTest::newRow("decimales opcionales") << 1234.567 << "#,##0.###" << "1.234,567";
    QTest::newRow("opcionales sobrantes") << 1234.5 << "#,##0.####" << "1.234,5";
    QTest::newRow("opcionales recortan") << 1234.5678 << "#,##0.##" << "1.234,57";
    QTest::newRow("sin cero miles") << 0.0 << "#,###" << "";
    QTest::newRow("sin cero") << 0.0 << "####" << "";
    QTest::newRow("sin cero decimales") << 0.0 << "###.##" << "";
    QTest::newRow("redondea a nada") << 0.001 << "###.##" << "";
    QTest::newRow("un cero") << 5.0 << "#0" << "5";
    QTest::newRow("cero y decimal") << 0.5 << "#0.##" << "0,5";
    QTest::newRow("sin entero") << 0.5 << "###.##" << ",5";
    QTest::newRow("sin miles") << 1234.0 << "####" << "1234";
    QTest::newRow("mas cifras que huecos") << 1234567.0 << "#,###" << "1.234.567";
    QTest::newRow("negativo") << -1234.5 << "#,##0.00" << "-1.234,50";
    QTest::newRow("ceros a la izquierda") << 7.0 << "#,#00.00" << "07,00";
    QTest::newRow("diez decimales") << 0.123456789 << "##0.##########" << "0,123456789";
    QTest::newRow("decimal obligatorio") << 1.5 << "0.0##" << "1,5";
    QTest::newRow("literal detras") << 2.5 << "0.00 €" << "2,50 €";
    QTest::newRow("literal delante") << 12.0 << "Total: #,##0" << "Total: 12";
    QTest::newRow("literal en medio") << 1234.0 << "00-00" << "12-34";
    QTest::newRow("literal entre comillas") << 3.0 << "0 \"uds.\"" << "3 uds.";
    QTest::newRow("sin huecos enteros") << 12.5 << ".00" << "12,50";
    // The tape extends the decimals of a value in exponent form with a
    // second point: its placeholders keep counting as decimals.
    QTest::newRow("segundo punto") << 1.5e-7 << "#,##0.####.#######" << "0,00000015";
    QTest::newRow("mascara vacia") << 1234.5 << "" << "1234,5";
    QTest::newRow("enorme") << 1e20 << "#,##0.00" << "1E20";
    QTest::newRow("casi 1E18") << 123456789012345678.0 << "#,##0" << "123.456.789.012.346.000";
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << "#,##0.00" << "0";
}

void TestFormato::formatearNumero()
{
    QFETCH(double, x);
    QFETCH(QString, mascara);
    QFETCH(QString, esperado);
    QCOMPARE(FormatearNumero(x, mascara), esperado);
}

// Read as a field reads it and written back, a typed amount is unchanged.
void TestFormato::tecleadoVuelveIgual_data()
{
    QTest::addColumn<QString>("tecleado");
    for (const char *t : {"1234567890123456", "-1234567890123456", "1000000000000001", "9007199254740991",
                          "8999999999999999", "12345678901234,56", "-12345678901234,99", "123456789012345,6",
                          "10000000000000,01", "123456789012345", "0,15"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TestFormato::tecleadoVuelveIgual()
{
    QFETCH(QString, tecleado);
    QCOMPARE(FormatoGeneral(TextoANumero(tecleado)), tecleado);
}

// Below 1E13 no amount of 16 digits has at most 2 decimals: the results of
// sums, differences and products show their 15-digit form as always.
void TestFormato::ruidoOcultoBajo1E13()
{
    std::mt19937_64 azar(20240601);
    auto importe = [&]() {
        const int decimales = int(azar() % 5);
        return double((long long)(azar() % 10000000000ULL)) / std::pow(10.0, decimales);
    };
    int fallos = 0;
    for (int i = 0; i < 20000; ++i) {
        const double a = importe(), b = importe();
        for (const double x : {a + b, a - b, a * b / 1000, a / 3}) {
            if (std::fabs(x) >= 1e13 || std::fabs(x) < 1e-4) // where printf writes no exponent
                continue;
            char quince[40];
            std::snprintf(quince, sizeof quince, "%.15g", x); // the C locale: a decimal point
            const QString esperado = QString::fromLatin1(quince).replace(u'.', u',');
            if (FormatoGeneral(x) != esperado && fallos++ < 5)
                qWarning("%.17g da %s", x, qPrintable(FormatoGeneral(x)));
        }
    }
    QCOMPARE(fallos, 0);
}

// Past the 15th digit the digits shown are the exact value of the double
// rounded once to them, never its cents or tenths rounded again.
// The empty mask is the general format.
void TestFormato::redondeoUnico_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("esperado");

    // At 1,1E13 doubles are 1/512 apart: every cent is held.
    const double ochenta = -11237421224018.8046875;
    QTest::newRow("centimos con mascara") << ochenta << "##0.00" << "-11237421224018,80";
    QTest::newRow("centimos con millares") << ochenta << "#,##0.00" << "-11.237.421.224.018,80";
    QTest::newRow("centimos en general") << ochenta << "" << "-11237421224018,8";
    QTest::newRow("centimos por encima") << -11237421224018.806640625 << "#,##0.00" << "-11.237.421.224.018,81";
    QTest::newRow("mitad exacta de centimo") << 11237421224018.125 << "#,##0.00" << "11.237.421.224.018,13";
    QTest::newRow("mitad exacta negativa") << -11237421224018.125 << "0.00" << "-11237421224018,13";
    QTest::newRow("bajo la mitad de centimo") << 11237421224018.123046875 << "0.00" << "11237421224018,12";
    // ,048828125 shows as ,05 to the cent; to the tenth it is ,0, not ,1.
    QTest::newRow("decima bajo la mitad") << 11237421224018.048828125 << "#,##0.0" << "11.237.421.224.018,0";
    QTest::newRow("decima sobre la mitad") << 11237421224018.05078125 << "#,##0.0" << "11.237.421.224.018,1";
    QTest::newRow("unidad desde centimos") << -11237421224018.498046875 << "#,##0" << "-11.237.421.224.018";
    // At 1,4E14 doubles are 1/32 apart: tenths are shown, not cents.
    const double cuatrocientos = 144471636005458.46875;
    QTest::newRow("unidades") << cuatrocientos << "000" << "144471636005458";
    QTest::newRow("unidades con millares") << cuatrocientos << "#,##0" << "144.471.636.005.458";
    QTest::newRow("unidades negativas") << -cuatrocientos << "#,##0" << "-144.471.636.005.458";
    QTest::newRow("decimas en general") << cuatrocientos << "" << "144471636005458,5";
    QTest::newRow("decimas con mascara") << cuatrocientos << "0.0" << "144471636005458,5";
    QTest::newRow("centimos rellenos") << cuatrocientos << "#,##0.00" << "144.471.636.005.458,50";
    QTest::newRow("mitad exacta de unidad") << 144471636005458.5 << "000" << "144471636005459";
    QTest::newRow("mitad exacta de unidad negativa") << -144471636005458.5 << "#,##0" << "-144.471.636.005.459";
    QTest::newRow("sobre la mitad de unidad") << 144471636005458.53125 << "000" << "144471636005459";
    // The carry runs through every digit.
    const double casiVeinte = 19999999999999.99609375;
    QTest::newRow("acarreo en general") << casiVeinte << "" << "20000000000000";
    QTest::newRow("acarreo a unidades") << casiVeinte << "#,##0" << "20.000.000.000.000";
    QTest::newRow("acarreo a centimos") << casiVeinte << "#,##0.00" << "20.000.000.000.000,00";
    // Decimals beyond those shown are filled, not taken from the double.
    QTest::newRow("mas decimales que los vistos") << casiVeinte << "0.000" << "20000000000000,000";
}

void TestFormato::redondeoUnico()
{
    QFETCH(double, x);
    QFETCH(QString, mascara);
    QFETCH(QString, esperado);
    QCOMPARE(FormatearNumero(x, mascara), esperado);
}

QTEST_APPLESS_MAIN(TestFormato)
#include "test_formato.moc"
