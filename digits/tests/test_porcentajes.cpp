// The euro converter and the percentage calculator of the "Varios" page,
// typed into the page as a clerk types.

#include "Euro.h"
#include "Formato.h"
#include "Pagina.h"

#include <QToolButton>

class TestPorcentajes : public QObject {
    Q_OBJECT
private slots:
    void pasos_data();
    void pasos();
    void incognitaConSuAspecto();
    void importesLargosNoSeCortan();
};

void TestPorcentajes::pasos_data()
{
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<Esperado>("esperado");

    // euro converter
    QTest::newRow("pesetas a euros") << QStringList{"@EPesetas", "1000"} << Esperado{{"EEuros", "6,01"}};
    QTest::newRow("euros a pesetas") << QStringList{"@EEuros", "6,01"} << Esperado{{"EPesetas", "1.000"}};
    QTest::newRow("punto es coma, segunda coma fuera") << QStringList{"@EEuros", "6.0,1"}
                                                      << Esperado{{"EEuros", "6,01"}, {"EPesetas", "1.000"}};
    QTest::newRow("pesetas enteras") << QStringList{"@EPesetas", "12,5.x-3"} << Esperado{{"EPesetas", "1253"}};
    QTest::newRow("salir de pesetas pone millares, volver los quita")
        << QStringList{"@EPesetas", "1234567", "@EEuros"}
        << Esperado{{"EPesetas", "1.234.567"}, {"EEuros", "7419,9"}};
    QTest::newRow("entrar en pesetas") << QStringList{"@EPesetas", "1234567", "@EEuros", "@EPesetas"}
                                       << Esperado{{"EPesetas", "1234567"}, {"EEuros", "7.419,90"}};
    QTest::newRow("los campos no se persiguen")
        << QStringList{"@EEuros", "1"} << Esperado{{"EPesetas", "166"}, {"EEuros", "1"}};
    QTest::newRow("asterisco en pesetas") << QStringList{"@EPesetas", "1000*"} << Esperado{{"EPesetas", ""}, {"EEuros", ""}};
    QTest::newRow("asterisco en euros") << QStringList{"@EEuros", "6*"} << Esperado{{"EPesetas", ""}, {"EEuros", ""}};
    QTest::newRow("copia pesetas") << QStringList{"@EPesetas", "1234567", "@EEuros", "!BotCopEPesetas"}
                                   << Esperado{{"portapapeles", "1234567\n"}};
    QTest::newRow("copia euros") << QStringList{"@EPesetas", "1234567", "!BotCopEEuros"}
                                 << Esperado{{"portapapeles", "7419,9\n"}};

    // percentage calculator
    QTest::newRow("aumento, se busca el resultado")
        << QStringList{"@EditNumero", "200", "@EditPor", "10"}
        << Esperado{{"EditResultado", "220"}, {"LNumPorPtas", "33.277"}, {"LResPorPtas", "36.605"}, {"EditNumero", "200"}};
    QTest::newRow("aumento, se busca el número") << QStringList{"!BCalNum", "@EditResultado", "220", "@EditPor", "10"}
                                                 << Esperado{{"EditNumero", "200"}, {"EditResultado", "220"}};
    QTest::newRow("rebaja, se busca el número")
        << QStringList{"!BCalNum", "!BMenosPor", "@EditResultado", "180", "@EditPor", "10"}
        << Esperado{{"EditNumero", "200"}, {"LSigno", "-"}};
    QTest::newRow("rebaja, se busca el porcentaje")
        << QStringList{"!BCalPor", "!BMenosPor", "@EditNumero", "200", "@EditResultado", "150"} << Esperado{{"EditPor", "25"}};
    QTest::newRow("aumento, se busca el porcentaje")
        << QStringList{"!BCalPor", "@EditNumero", "200", "@EditResultado", "250"} << Esperado{{"EditPor", "25"}};
    QTest::newRow("porcentaje con decimales") << QStringList{"!BCalPor", "@EditNumero", "3", "@EditResultado", "4"}
                                              << Esperado{{"EditPor", "33,3333"}};
    QTest::newRow("número 0 deja el porcentaje")
        << QStringList{"!BCalPor", "=EditPor=7", "@EditNumero", "0", "@EditResultado", "150"}
        << Esperado{{"EditPor", "7"}, {"EditResultado", "150"}};
    QTest::newRow("segunda coma fuera, punto es coma") << QStringList{"@EditNumero", "1.5,3"} << Esperado{{"EditNumero", "1,53"}};
    QTest::newRow("sin signo menos") << QStringList{"@EditPor", "-1a0"} << Esperado{{"EditPor", "10"}};
    QTest::newRow("asterisco vacía sólo su campo")
        << QStringList{"@EditNumero", "200", "@EditPor", "10*"} << Esperado{{"EditPor", ""}, {"EditNumero", "200"}, {"EditResultado", "200"}};
    QTest::newRow("salir pone millares") << QStringList{"@EditNumero", "1234,5", "@EditPor"}
                                         << Esperado{{"EditNumero", "1.234,5"}, {"EditResultado", "1.234,5"}};
    QTest::newRow("pulsar quita millares") << QStringList{"@EditNumero", "1234,5", "@EditPor", "@EditNumero"}
                                           << Esperado{{"EditNumero", "1234,5"}};
    QTest::newRow("el signo recalcula y da el foco al número")
        << QStringList{"@EditNumero", "200", "@EditPor", "10", "!BMenosPor"}
        << Esperado{{"EditResultado", "180"}, {"LSigno", "-"}, {"foco", "EditNumero"}};
    QTest::newRow("con el número buscado, el signo da el foco al porcentaje")
        << QStringList{"!BCalNum", "@EditResultado", "5", "!BMasPor"} << Esperado{{"foco", "EditPor"}, {"LSigno", "+"}};

    // The 16 digits the pesetas field takes come back as typed: leaving it,
    // entering it again (which converts again) and copying it.
    const QStringList pesetas16{"@EPesetas", "1234567890123456", "@EEuros"};
    QTest::newRow("16 cifras en pesetas: salir")
        << pesetas16 << Esperado{{"EPesetas", "1.234.567.890.123.456"}, {"EEuros", "7419902456477,44"}};
    QTest::newRow("16 cifras en pesetas: volver a entrar")
        << pesetas16 + QStringList{"@EPesetas"}
        << Esperado{{"EPesetas", "1234567890123456"}, {"EEuros", "7.419.902.456.477,44"}};
    QTest::newRow("16 cifras en pesetas: copia")
        << pesetas16 + QStringList{"!BotCopEPesetas"} << Esperado{{"portapapeles", "1234567890123456\n"}};
    // A 16-digit amount with cents in the percentage fields, and its result.
    const QStringList numero16{"@EditNumero", "12345678901234,56", "@EditPor", "10"};
    QTest::newRow("16 cifras con céntimos: salir")
        << numero16 << Esperado{{"EditNumero", "12.345.678.901.234,56"}, {"EditResultado", "13.580.246.791.358,02"}};
    QTest::newRow("16 cifras con céntimos: volver a entrar")
        << numero16 + QStringList{"@EditNumero"}
        << Esperado{{"EditNumero", "12345678901234,56"}, {"EditResultado", "13.580.246.791.358,02"}};
    QTest::newRow("16 cifras: se busca el número")
        << QStringList{"!BCalNum", "@EditResultado", "1234567890123456", "@EditPor", "0", "@EditResultado"}
        << Esperado{{"EditNumero", "1.234.567.890.123.456"}, {"EditResultado", "1234567890123456"}};
}

void TestPorcentajes::pasos()
{
    QFETCH(QStringList, pasos);
    QFETCH(Esperado, esperado);
    Pagina pg;
    pg.Hacer(pasos);
    COMPROBAR(pg.p, pg.ui, esperado);
}

void TestPorcentajes::incognitaConSuAspecto()
{
    Pagina pg;
    const QStringList campos{"EditNumero", "EditPor", "EditResultado"};
    const QStringList titulos{"BCalNum", "BCalPor", "BCalResul"};
    for (int elegido : {2, 0, 1}) {
        if (elegido != 2)
            pg.Hacer({"!" + titulos[elegido]});
        for (int i = 0; i < 3; ++i) {
            const QLineEdit *c = pg.Campo(campos[i]);
            const auto *t = pg.p->findChild<QToolButton *>(titulos[i]);
            const bool resuelto = i == elegido;
            QVERIFY2(c->isEnabled() != resuelto, qPrintable(campos[i]));
            QCOMPARE(c->font().bold(), resuelto);
            QCOMPARE(c->font().pointSize(), resuelto ? 9 : 8);
            QCOMPARE(t->isChecked(), resuelto);
            QCOMPARE(t->palette().color(QPalette::ButtonText), resuelto ? QColor(Qt::red) : QColor(0, 0, 128));
            QCOMPARE(c->palette().color(QPalette::Base) == QColor(Qt::white), !resuelto);
        }
    }
    // Entering the mode empties the three fields, the choice stays.
    pg.Hacer({"@EditNumero", "5", "@EditResultado", "7"});
    pg.p->VaciarPorcentajes();
    for (const QString &c : campos)
        QVERIFY(pg.Valor(c).isEmpty());
    QVERIFY(!pg.Campo("EditPor")->isEnabled());
}

void TestPorcentajes::importesLargosNoSeCortan()
{
    // The user types at most 16 digits; the euros written for them are
    // longer than the 13 the user may type there, and stay whole.
    Pagina pg;
    pg.Hacer({"@EPesetas", "12345678901234567"});
    QCOMPARE(pg.Valor("EPesetas"), QStringLiteral("1234567890123456"));
    const QString euros = Funcion::FormatearNumero(Funcion::PesetasAEuros(1234567890123456.0), QStringLiteral("#,##0.00"));
    QVERIFY(euros.size() > 13);
    QCOMPARE(pg.Valor("EEuros"), euros);
    pg.Hacer({"^EEuros", "99999999999999"});
    QCOMPARE(pg.Valor("EEuros"), QStringLiteral("9999999999999"));
    QCOMPARE(pg.Valor("EPesetas"), Funcion::FormatearNumero(Funcion::EurosAPesetas(9999999999999.0), QStringLiteral("#,##0")));
}

QTEST_MAIN(TestPorcentajes)
#include "test_porcentajes.moc"
