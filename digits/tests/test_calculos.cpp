// The page's arithmetic and key filter, without any window.

#include "Calculos.h"
#include "FiltroTeclas.h"

#include <QTest>

Q_DECLARE_METATYPE(Incognita)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

class TestCalculos : public QObject {
    Q_OBJECT
private slots:
    void porcentaje_data();
    void porcentaje();
    void cambio_data();
    void cambio();
    void agrupado_data();
    void agrupado();
    void estrictos_data();
    void estrictos();
    void filtro_data();
    void filtro();
};

void TestCalculos::porcentaje_data()
{
    QTest::addColumn<Incognita>("incognita");
    QTest::addColumn<bool>("aumento");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("r");
    QTest::addColumn<std::optional<double>>("esperado");
    using I = Incognita;
    const std::optional<double> nada;
    QTest::newRow("aumento, resultado") << I::Resultado << true << 200.0 << 10.0 << 0.0 << std::optional(220.0);
    QTest::newRow("rebaja, resultado") << I::Resultado << false << 200.0 << 10.0 << 0.0 << std::optional(180.0);
    QTest::newRow("aumento, número") << I::Numero << true << 0.0 << 10.0 << 220.0 << std::optional(200.0);
    QTest::newRow("rebaja, número") << I::Numero << false << 0.0 << 10.0 << 180.0 << std::optional(200.0);
    QTest::newRow("rebaja, porcentaje") << I::Porcentaje << false << 200.0 << 0.0 << 150.0 << std::optional(25.0);
    QTest::newRow("aumento, porcentaje") << I::Porcentaje << true << 200.0 << 0.0 << 250.0 << std::optional(25.0);
    QTest::newRow("porcentaje con número 0") << I::Porcentaje << true << 0.0 << 0.0 << 150.0 << nada;
    QTest::newRow("número con rebaja del 100 %") << I::Numero << false << 0.0 << 100.0 << 50.0 << nada;
    QTest::newRow("número con aumento del -100 %") << I::Numero << true << 0.0 << -100.0 << 50.0 << nada;
    QTest::newRow("desbordamiento") << I::Resultado << true << 1e308 << 1e10 << 0.0 << nada;
}

void TestCalculos::porcentaje()
{
    QFETCH(Incognita, incognita);
    QFETCH(bool, aumento);
    QFETCH(double, n);
    QFETCH(double, p);
    QFETCH(double, r);
    QFETCH(std::optional<double>, esperado);
    const std::optional<double> x = ResolverPorcentaje(incognita, aumento, n, p, r);
    QCOMPARE(x.has_value(), esperado.has_value());
    if (x)
        QCOMPARE(*x, *esperado);
}

void TestCalculos::cambio_data()
{
    QTest::addColumn<bool>("directo");
    QTest::addColumn<double>("tasa");
    QTest::addColumn<double>("importe");
    QTest::addColumn<std::optional<double>>("esperado");
    QTest::newRow("directo") << true << 1.1 << 100.0 << std::optional(110.00000000000001);
    QTest::newRow("inverso") << false << 1.1 << 110.0 << std::optional(99.99999999999999);
    QTest::newRow("directo a tasa 0") << true << 0.0 << 100.0 << std::optional(0.0);
    QTest::newRow("inverso a tasa 0") << false << 0.0 << 100.0 << std::optional<double>();
    QTest::newRow("directo desbordado") << true << 1e300 << 1e300 << std::optional<double>();
}

void TestCalculos::cambio()
{
    QFETCH(bool, directo);
    QFETCH(double, tasa);
    QFETCH(double, importe);
    QFETCH(std::optional<double>, esperado);
    const std::optional<double> x = directo ? CambioDirecto(tasa, importe) : CambioInverso(tasa, importe);
    QCOMPARE(x.has_value(), esperado.has_value());
    if (x)
        QCOMPARE(*x, *esperado);
}

void TestCalculos::agrupado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("vacío") << "" << "";
    QTest::newRow("tres") << "ES9" << "ES9";
    QTest::newRow("cuatro, blanco final") << "ES91" << "ES91 ";
    QTest::newRow("IBAN español") << "ES9121000418450200051332" << "ES91 2100 0418 4502 0005 1332 ";
    QTest::newRow("IBAN británico") << "GB29NWBK60161331926819" << "GB29 NWBK 6016 1331 9268 19";
}

void TestCalculos::agrupado()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(AgruparDeCuatro(texto), esperado);
}

void TestCalculos::estrictos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<int>>("entero");
    QTest::addColumn<std::optional<double>>("numero");
    QTest::newRow("cifras") << "0123" << std::optional(123) << std::optional(123.0);
    QTest::newRow("blancos delante") << "  7" << std::optional(7) << std::optional(7.0);
    QTest::newRow("blanco detrás") << "7 " << std::optional<int>() << std::optional(7.0);
    QTest::newRow("signo") << "-5" << std::optional(-5) << std::optional(-5.0);
    QTest::newRow("coma") << "1,5" << std::optional<int>() << std::optional(1.5);
    QTest::newRow("punto de millares") << "1.000" << std::optional<int>() << std::optional<double>();
    QTest::newRow("vacío") << "" << std::optional<int>() << std::optional<double>();
    QTest::newRow("letra") << "x7" << std::optional<int>() << std::optional<double>();
    QTest::newRow("hexadecimal") << "0x1F" << std::optional<int>() << std::optional<double>();
    QTest::newRow("fuera de 32 bits") << "3000000000" << std::optional<int>() << std::optional(3e9);
}

void TestCalculos::estrictos()
{
    QFETCH(QString, texto);
    QFETCH(std::optional<int>, entero);
    QFETCH(std::optional<double>, numero);
    QCOMPARE(EnteroEstricto(texto), entero);
    QCOMPARE(NumeroEstricto(texto), numero);
}

void TestCalculos::filtro_data()
{
    QTest::addColumn<int>("tipo"); // 0 cifras, 1 decimales, 2 letras, 3 letras y cifras
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("cifras") << 0 << "" << "a1 2-3*\r\n4" << "1234";
    QTest::newRow("decimales: punto es coma") << 1 << "" << "1.5" << "1,5";
    QTest::newRow("decimales: una sola coma") << 1 << "" << "1,5,6.7" << "1,567";
    QTest::newRow("decimales: ya había coma") << 1 << "3,1" << "4,5" << "45";
    QTest::newRow("decimales: sin signo") << 1 << "" << "-12" << "12";
    QTest::newRow("letras en mayúscula") << 2 << "" << "es1ñ" << "ES";
    QTest::newRow("letras y cifras") << 3 << "" << "nwbk 6016-ä" << "NWBK6016";
}

void TestCalculos::filtro()
{
    QFETCH(int, tipo);
    QFETCH(QString, texto);
    QFETCH(QString, pegado);
    QFETCH(QString, esperado);
    const FiltroTeclas filtros[] = {FiltroTeclas::Cifras(), FiltroTeclas::Decimales(), FiltroTeclas::Letras(),
                                    FiltroTeclas::LetrasYCifras()};
    const FiltroTeclas &f = filtros[tipo];
    QCOMPARE(f.FiltrarTexto(pegado, texto), esperado);
    // Typed one key at a time, the same characters survive.
    QString tecleado = texto;
    for (const QChar c : pegado)
        if (const QChar t = f.Filtrar(c, tecleado); !t.isNull())
            tecleado += t;
    QCOMPARE(tecleado, texto + esperado);
}

QTEST_APPLESS_MAIN(TestCalculos)
#include "test_calculos.moc"
