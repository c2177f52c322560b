// The date mode's options held by its model: the coefficient and the
// "x 1,5" it allows.

#include "MaquinaFechas.h"
#include "SalidaGrabada.h"

#include <QTest>

class TestOpcionesFechas : public QObject {
    Q_OBJECT

private slots:
    void coeficiente_data();
    void coeficiente();
};

void TestOpcionesFechas::coeficiente_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("admite");

    QTest::newRow("media jornada") << "0,5" << true;
    QTest::newRow("coma inicial") << ",75" << true;
    QTest::newRow("vacío") << "" << true;
    QTest::newRow("uno") << "1" << false;
    QTest::newRow("más de uno") << "1,5" << false;
    QTest::newRow("con ceros") << "1,00" << false;
}

// A coefficient of one or more leaves no room for "x 1,5": the model drops
// it, whatever was marked, and keeps it otherwise.
void TestOpcionesFechas::coeficiente()
{
    QFETCH(QString, tecleado);
    QFETCH(bool, admite);
    for (const bool marcado : {false, true}) {
        SalidaGrabada<SalidaMaquina, Tira::TipoTira::Fechas> salida;
        MaquinaFechas m(salida, {});
        m.PonerCoeficiente(QStringLiteral("0,5"));
        m.PonerMult15(marcado);
        QCOMPARE(m.PonerCoeficiente(tecleado), admite);
        QCOMPARE(m.VerOpciones().coeficiente, tecleado);
        QCOMPARE(m.VerOpciones().mult15, marcado && admite);
    }
}

QTEST_GUILESS_MAIN(TestOpcionesFechas)
#include "test_opciones_fechas.moc"
