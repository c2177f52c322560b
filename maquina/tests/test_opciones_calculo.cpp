// The calculator's options held by its model: the settings read in and
// written back, each change a control sends, and what the controls and the
// display are told afterwards.

#include "MaquinaCalculo.h"
#include "SalidaGrabada.h"

#include <QTest>

namespace {

struct Registro : SalidaGrabada<SalidaCalculo, Tira::TipoTira::Calculadora> {
    void Cifras(int, int) override {}
    void Pesetas(const QString &, const QString &) override {}
};

using Guardadas = MaquinaCalculo::Guardadas;
using Vista = MaquinaCalculo::VistaOpciones;

Guardadas G(int dec, int max, bool fija = false, bool acum = false, const char *redondeo = "5")
{
    return {dec, max, fija, acum, QString::fromLatin1(redondeo)};
}

Vista V(int dec, int max, bool fija = false, bool acum = false, int boton = 1) { return {dec, max, fija, acum, boton}; }

} // namespace

Q_DECLARE_METATYPE(MaquinaCalculo::Guardadas)
Q_DECLARE_METATYPE(MaquinaCalculo::VistaOpciones)

namespace QTest {
template <>
char *toString(const MaquinaCalculo::Guardadas &g)
{
    return qstrdup(QStringLiteral("{%1 de %2, fija %3, acum %4, redondeo \"%5\"}")
                       .arg(g.numDecimales)
                       .arg(g.maxDecimales)
                       .arg(g.fijaDec)
                       .arg(g.porcenAcum)
                       .arg(g.redondeo)
                       .toUtf8()
                       .constData());
}
template <>
char *toString(const MaquinaCalculo::VistaOpciones &v)
{
    return qstrdup(QStringLiteral("{%1 de %2, fija %3, acum %4, botón %5%6}")
                       .arg(v.decimales)
                       .arg(v.maxDecimales)
                       .arg(v.fijaDecimales)
                       .arg(v.porcentajeAcumulado)
                       .arg(v.botonRedondeo)
                       .arg(v.pesetas ? " Ptas." : "")
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestOpcionesCalculo : public QObject {
    Q_OBJECT

private slots:
    void idaYVuelta_data();
    void idaYVuelta();
    void cambios_data();
    void cambios();
};

void TestOpcionesCalculo::idaYVuelta_data()
{
    QTest::addColumn<Guardadas>("leidas");
    QTest::addColumn<bool>("flotante");
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<Vista>("vista");
    QTest::addColumn<Guardadas>("escritas");

    QTest::newRow("primer arranque") << Guardadas{} << false << "#,##0.00" << V(2, 8) << G(2, 8);
    QTest::newRow("cinco decimales") << G(5, 8) << false << "#,##0.00000" << V(5, 8) << G(5, 8);
    QTest::newRow("sin decimales") << G(0, 8) << false << "#,##0" << V(0, 8) << G(0, 8);
    QTest::newRow("flotante") << G(8, 8) << true << "" << V(8, 8) << G(8, 8);
    QTest::newRow("más que el máximo") << G(12, 8) << true << "" << V(8, 8) << G(8, 8);
    QTest::newRow("negativos") << G(-3, 8) << false << "#,##0" << V(0, 8) << G(0, 8);
    QTest::newRow("máximo menor") << G(4, 3) << true << "" << V(3, 3) << G(3, 3);
    QTest::newRow("máximo mayor") << G(9, 10) << false << "#,##0.000000000" << V(9, 10) << G(9, 10);
    QTest::newRow("máximo cero") << G(2, 0) << true << "" << V(0, 0) << G(0, 0);
    QTest::newRow("máximo negativo") << G(2, -1) << true << "" << V(0, 0) << G(0, 0);
    QTest::newRow("fijos y acumular") << G(2, 8, true, true) << false << "#,##0.00" << V(2, 8, true, true)
                                      << G(2, 8, true, true);
    QTest::newRow("truncar") << G(2, 8, false, false, "0") << false << "#,##0.00" << V(2, 8, false, false, 0)
                             << G(2, 8, false, false, "0");
    QTest::newRow("por exceso") << G(2, 8, false, false, "9") << false << "#,##0.00" << V(2, 8, false, false, 2)
                                << G(2, 8, false, false, "9");
    // A mode edited by hand shows on the middle button and is written back as read.
    QTest::newRow("redondeo desconocido") << G(2, 8, false, false, "7") << false << "#,##0.00"
                                          << V(2, 8, false, false, 1) << G(2, 8, false, false, "7");
}

// Settings into the model, the model as the controls show it and as the
// settings get it back: out of range values come back bound, the rest as read.
void TestOpcionesCalculo::idaYVuelta()
{
    QFETCH(Guardadas, leidas);
    QFETCH(bool, flotante);
    QFETCH(QString, mascara);
    QFETCH(Vista, vista);
    QFETCH(Guardadas, escritas);
    Registro salida;
    MaquinaCalculo m(salida);
    m.CargarAjustes(leidas);
    QCOMPARE(m.Ajustes().flotante, flotante);
    QCOMPARE(m.VistaDeOpciones(), vista);
    QCOMPARE(m.AjustesGuardados(), escritas);
    m.DecimalesCambiados();
    QCOMPARE(m.Valores().mascara, mascara);
    QCOMPARE(m.AjustesEdicion().flotante, flotante);
    QCOMPARE(m.AjustesEdicion().modoRedondeo, escritas.redondeo);
    // What is written reads back the same.
    MaquinaCalculo otra(salida);
    otra.CargarAjustes(escritas);
    QCOMPARE(otra.AjustesGuardados(), escritas);
}

void TestOpcionesCalculo::cambios_data()
{
    QTest::addColumn<Guardadas>("antes");
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<int>("valor");
    QTest::addColumn<bool>("cambiaron"); // what PonerDecimales answers
    QTest::addColumn<Vista>("vista");
    QTest::addColumn<bool>("flotante");
    QTest::addColumn<QString>("mascara");

    QTest::newRow("un decimal más") << G(2, 8) << "decimales" << 3 << true << V(3, 8) << false << "#,##0.000";
    QTest::newRow("un decimal menos") << G(2, 8) << "decimales" << 1 << true << V(1, 8) << false << "#,##0.0";
    QTest::newRow("los mismos") << G(2, 8) << "decimales" << 2 << false << V(2, 8) << false << "#,##0.00";
    QTest::newRow("hasta el extremo") << G(7, 8) << "decimales" << 8 << true << V(8, 8) << true << "";
    QTest::newRow("más allá del extremo") << G(8, 8) << "decimales" << 9 << false << V(8, 8) << true << "";
    QTest::newRow("por debajo de cero") << G(0, 8) << "decimales" << -1 << false << V(0, 8) << false << "#,##0";
    QTest::newRow("desde flotante") << G(8, 8) << "decimales" << 7 << true << V(7, 8) << false << "#,##0.0000000";
    QTest::newRow("FL") << G(3, 8) << "flotante" << 0 << true << V(8, 8) << true << "";
    QTest::newRow("FL ya flotante") << G(8, 8) << "flotante" << 0 << false << V(8, 8) << true << "";
    QTest::newRow("máximo por debajo") << G(6, 8) << "maximo" << 4 << true << V(4, 4) << true << "";
    QTest::newRow("máximo por encima") << G(8, 8) << "maximo" << 10 << false << V(8, 10) << false
                                       << "#,##0.00000000";
    QTest::newRow("fijos") << G(2, 8) << "fija" << 1 << false << V(2, 8, true) << false << "#,##0.00";
    QTest::newRow("sin fijos") << G(2, 8, true) << "fija" << 0 << false << V(2, 8) << false << "#,##0.00";
    QTest::newRow("acumular") << G(2, 8) << "acumular" << 1 << false << V(2, 8, false, true) << false << "#,##0.00";
    QTest::newRow("Ptas. abierto") << G(2, 8) << "pesetas" << 1 << false << Vista{2, 8, false, false, 1, true} << false
                                   << "#,##0.00";
    QTest::newRow("botón 0") << G(2, 8) << "redondeo" << 0 << false << V(2, 8, false, false, 0) << false
                             << "#,##0.00";
    QTest::newRow("botón 9 tras uno desconocido")
        << G(2, 8, false, false, "7") << "redondeo" << 2 << false << V(2, 8, false, false, 2) << false << "#,##0.00";
}

// One change as a control sends it: what the model answers, what the
// controls are told to show, and the display's mask once redrawn.
void TestOpcionesCalculo::cambios()
{
    QFETCH(Guardadas, antes);
    QFETCH(QString, cambio);
    QFETCH(int, valor);
    QFETCH(bool, cambiaron);
    QFETCH(Vista, vista);
    QFETCH(bool, flotante);
    QFETCH(QString, mascara);
    Registro salida;
    MaquinaCalculo m(salida);
    m.CargarAjustes(antes);
    m.DecimalesCambiados();
    const int decimalesAntes = m.Ajustes().decimales;
    if (cambio == QLatin1String("decimales"))
        QCOMPARE(m.PonerDecimales(valor), cambiaron);
    else if (cambio == QLatin1String("flotante"))
        m.PonerFlotante();
    else if (cambio == QLatin1String("maximo"))
        m.PonerMaxDecimales(valor);
    else if (cambio == QLatin1String("fija"))
        m.PonerFijaDecimales(valor);
    else if (cambio == QLatin1String("acumular"))
        m.PonerPorcentajeAcumulado(valor);
    else if (cambio == QLatin1String("redondeo"))
        m.ElegirRedondeo(valor);
    else if (cambio == QLatin1String("pesetas"))
        m.AbrirPesetas(valor);
    QCOMPARE(m.Ajustes().decimales != decimalesAntes, cambiaron);
    QCOMPARE(m.VistaDeOpciones(), vista);
    QCOMPARE(m.Ajustes().flotante, flotante);
    m.DecimalesCambiados();
    QCOMPARE(m.Valores().mascara, mascara);
    // The settings get exactly what the controls show.
    const Guardadas g = m.AjustesGuardados();
    QCOMPARE(g.numDecimales, vista.decimales);
    QCOMPARE(g.fijaDec, vista.fijaDecimales);
    QCOMPARE(g.porcenAcum, vista.porcentajeAcumulado);
}

QTEST_GUILESS_MAIN(TestOpcionesCalculo)
#include "test_opciones_calculo.moc"
