// The formula evaluator: operators and their order, signs, quotes,
// parentheses, calls, faults and hostile input.

#include <QTest>

#include "Formula.h"

using namespace Funcion;

class TestFormula : public QObject
{
    Q_OBJECT

private slots:
    void evaluar_data();
    void evaluar();
    void comillas_data();
    void comillas();
    void errores_data();
    void errores();
    void evaluarOperando_data();
    void evaluarOperando();
    void evaluarFuncion_data();
    void evaluarFuncion();
    void hostil_data();
    void hostil();
};

void TestFormula::evaluar_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("esperado");

    // Each quotient is written back with ten decimals before it is used.
    QTest::newRow("cociente reescrito") << "5*(4+23)/(3+4)" << "19,2857142855";
    QTest::newRow("diez decimales") << "1/3" << "0,3333333333";
    QTest::newRow("sin ruido binario") << "0,1+0,2" << "0,3";
    QTest::newRow("punto decimal") << "2.5*2" << "5";
    QTest::newRow("coma decimal") << "2,5*2" << "5";
    QTest::newRow("ceros finales fuera") << "2,50" << "2,5";
    QTest::newRow("numero solo") << "3" << "3";
    QTest::newRow("punto solo") << "1.5" << "1,5";
    QTest::newRow("punto y coma no es numero") << "1.234,5" << "0";
    QTest::newRow("grande en general") << "10^20" << "1E20";

    // Order: ^ / * - + &, each left to right over the whole text.
    QTest::newRow("potencia izquierda") << "2^3^2" << "64";
    QTest::newRow("resta izquierda") << "10-2-3" << "5";
    QTest::newRow("prioridades") << "2+3*4^2" << "50";
    QTest::newRow("division antes que producto") << "8*4/2" << "16";
    QTest::newRow("potencia negativa") << "2^-1" << "0,5";
    QTest::newRow("raiz") << "4^0.5" << "2";

    // Signs.
    QTest::newRow("signo inicial es del operando") << "-2^2" << "4";
    QTest::newRow("producto por negativo") << "2*-3" << "-6";
    QTest::newRow("menos menos") << "5--3" << "8";
    QTest::newRow("menos mas") << "5-+3" << "8";
    QTest::newRow("solo - es signo") << "2*+3" << "3";
    QTest::newRow("negativo solo") << "-5" << "-5";
    QTest::newRow("resultado negativo tras +") << "1+2-5" << "-2";
    QTest::newRow("menos por negativo") << "1-2*-3" << "7";
    QTest::newRow("parentesis negativo") << "5-(-3)" << "8";
    QTest::newRow("cociente negativo en medio") << "1+8/-2*3" << "-11";
    QTest::newRow("menos tras &") << "1&-6" << "1-6";
    QTest::newRow("menos tras & de nombre") << "x&-6" << "-6";

    // Texts.
    QTest::newRow("concatenar") << "'abc'&'def'" << "abcdef";
    QTest::newRow("concatenar numero") << "'ab' & 5" << "ab5";
    QTest::newRow("texto como numero") << "'x'+2" << "2";
    QTest::newRow("texto numerico") << "'5'+1" << "6";
    QTest::newRow("nombre vacio") << "total" << "";
    QTest::newRow("blancos entre comillas quedan") << " 'a b' & 'c' " << "a bc";
    QTest::newRow("comillas dobles") << "\"x\"&'y'" << "xy";
    QTest::newRow("otra comilla dentro") << "\"it's\"" << "it's";
    QTest::newRow("operadores dentro de comillas") << "'1+2'&'*3'" << "1+2*3";
    QTest::newRow("cadena de concatenaciones") << "'a'&'b'&3&'c'" << "ab3c";
    QTest::newRow("comilla sin cerrar") << "'abc" << "abc";

    // Parentheses.
    QTest::newRow("parentesis sin cerrar") << "(5+3" << "8";
    QTest::newRow("anidados") << "((2+3)*(1+1))^2" << "100";
    QTest::newRow("parentesis vacio") << "5*()" << "0";
    QTest::newRow("parentesis entre comillas") << "'(1+1)'" << "(1+1)";

    // Calls, also inside quotes, where a number fills in the text.
    QTest::newRow("llamada y suma") << "@LONG('abc')+1" << "4";
    QTest::newRow("llamada entre comillas") << "'Total: @LONG('abc')'" << "Total: 3";
    QTest::newRow("arroba sin llamada") << "'user@mail.es'" << "user@mail.es";
    QTest::newRow("llamada en parentesis") << "(@LONG('ab')+1)*2" << "6";
    QTest::newRow("llamadas anidadas") << "@LONG(@REPITE('ab',3))" << "6";
}

void TestFormula::evaluar()
{
    QFETCH(QString, formula);
    QFETCH(QString, esperado);
    QCOMPARE(Evaluar(formula, 0, true), esperado);
}

void TestFormula::comillas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("quitar");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("simple con") << "'abc'" << false << "'abc'";
    QTest::newRow("simple sin") << "'abc'" << true << "abc";
    QTest::newRow("doble con") << "\"a'b\"" << false << "\"a'b\"";
    QTest::newRow("doble sin quita solo dobles") << "\"a'b\"" << true << "a'b";
    QTest::newRow("concatenacion con") << "'a'&'b'" << false << "'ab'";
    QTest::newRow("numero igual") << "1+1" << false << "2";
}

void TestFormula::comillas()
{
    QFETCH(QString, formula);
    QFETCH(bool, quitar);
    QFETCH(QString, esperado);
    QCOMPARE(Evaluar(formula, 0, quitar), esperado);
}

void TestFormula::errores_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<ErrorFormula::Clase>("clase");
    QTest::addColumn<QString>("mensaje");

    using C = ErrorFormula::Clase;
    const QString division = QStringLiteral("División por cero");
    const QString potencia = QStringLiteral("Potencia no calculable");
    const QString desbordamiento = QStringLiteral("Desbordamiento");
    const QString anidada = QStringLiteral("Expresión demasiado anidada");

    QTest::newRow("division por cero") << "8/0" << C::DivisionPorCero << division;
    QTest::newRow("cero entre cero") << "0/0" << C::DivisionPorCero << division;
    QTest::newRow("division por texto") << "8/'x'" << C::DivisionPorCero << division;
    QTest::newRow("raiz de negativo") << "(-8)^(1/3)" << C::PotenciaNoCalculable << potencia;
    QTest::newRow("cero a negativo") << "0^-1" << C::Desbordamiento << desbordamiento;
    QTest::newRow("potencia desborda") << "10^400" << C::Desbordamiento << desbordamiento;
    QTest::newRow("producto desborda") << "1E300*1E300" << C::Desbordamiento << desbordamiento;
    QTest::newRow("suma desborda") << "1,7E308+1,7E308" << C::Desbordamiento << desbordamiento;
    // A fault in an argument is not the function's own: it reaches the caller.
    QTest::newRow("fallo en argumento") << "@LONG(8/0)" << C::DivisionPorCero << division;
    QTest::newRow("fallo en parentesis") << "1+(2/0)" << C::DivisionPorCero << division;
    // Nesting in the formula as typed names where it goes too deep; nesting
    // that only appears while evaluating has no position to give.
    QTest::newRow("101 parentesis") << QString(101, u'(') + "1" + QString(101, u')') << C::DemasiadoAnidada
                                    << anidada + " (el paréntesis de la posición 101 pasa de 100 niveles)";
    QTest::newRow("101 llamadas") << QString("@LONG(").repeated(101) + "1" + QString(101, u')') << C::DemasiadoAnidada
                                  << anidada + " (el paréntesis de la posición 606 pasa de 100 niveles)";
    QTest::newRow("llamadas entre comillas") << QString("'@LONG(''").repeated(200) << C::DemasiadoAnidada << anidada;
    QTest::newRow("texto demasiado largo") << "@REPITE('x',1000000)&@REPITE('x',1000000)" << C::DemasiadoLarga
                                           << "Expresión demasiado larga";
    QTest::newRow("formula demasiado larga") << "1+" + QString(1 << 20, u'1') << C::DemasiadoLarga
                                             << "Expresión demasiado larga (1048578 caracteres; como mucho 1048576)";
    QTest::newRow("demasiado trabajo") << QString("@LONG(@REPITE('x',1000000))+").repeated(25) + "0"
                                       << C::DemasiadoCompleja << "Expresión demasiado compleja";
}

void TestFormula::errores()
{
    QFETCH(QString, formula);
    QFETCH(ErrorFormula::Clase, clase);
    QFETCH(QString, mensaje);
    try {
        const QString valor = Evaluar(formula, 0, true);
        QFAIL(qPrintable(QStringLiteral("sin error, valor ") + valor.left(40)));
    } catch (const ErrorFormula &e) {
        QCOMPARE(e.clase(), clase);
        QCOMPARE(e.Mensaje(), mensaje);
        QCOMPARE(QString::fromStdString(e.what()), mensaje);
    }
}

void TestFormula::evaluarOperando_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("mantener");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("vacio") << "" << false << "";
    QTest::newRow("simples fuera") << "'a'b'" << false << "ab";
    QTest::newRow("simples quedan") << "'a'b'" << true << "'a'b'";
    QTest::newRow("dobles fuera, simples quedan") << "\"a'b\"" << false << "a'b";
    QTest::newRow("punto decimal") << "-1.5" << false << "-1,5";
    QTest::newRow("punto y coma") << "1.234,5" << false << "0";
    QTest::newRow("ceros delante") << "007" << false << "7";
    QTest::newRow("solo signo") << "-" << false << "0";
    QTest::newRow("once decimales") << "0,12345678905" << false << "0,1234567891";
    QTest::newRow("nombre") << "abc" << true << "";
    QTest::newRow("empieza por coma") << ",5" << false << "";
    QTest::newRow("empieza por punto") << ".5" << false << "";
    QTest::newRow("signo mas") << "+5" << false << "";
}

void TestFormula::evaluarOperando()
{
    QFETCH(QString, texto);
    QFETCH(bool, mantener);
    QFETCH(QString, esperado);
    QCOMPARE(EvaluarOperando(texto, mantener), esperado);
}

void TestFormula::evaluarFuncion_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("numero sin comillas") << "@LONG('abc')+1" << "3+1";
    QTest::newRow("texto entre comillas") << "@TRIM(' a ')&'x'" << "'a'&'x'";
    QTest::newRow("nombre en minusculas") << "@long('ab')" << "2";
    QTest::newRow("desconocida") << "@FOO(1),2" << "'',2";
    QTest::newRow("sin cerrar") << "@LONG('a'" << "1";
    QTest::newRow("coma entre comillas") << "@LONG('a,b')" << "3";
    QTest::newRow("coma en parentesis") << "@SUSTITUYE('a1',(1),'b')" << "'ab'";
    QTest::newRow("argumento vacio") << "@SUSTITUYE('abc','b',)" << "'ac'";
    // Only the first ten arguments are taken; the rest is never evaluated.
    QTest::newRow("once argumentos") << "@SI('a','a','x','y',1,2,3,4,5,6,8/0)" << "'x'";
    QTest::newRow("sin parentesis") << "@LONG" << "@LONG";
    QTest::newRow("nombre con cifra inicial") << "@5(1)" << "@5(1)";
    QTest::newRow("no es llamada") << "abc" << "abc";
}

void TestFormula::evaluarFuncion()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(EvaluarFuncion(texto, 0), esperado);
}

void TestFormula::hostil_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("100 000 caracteres") << QString("1+").repeated(50000) + "1" << false << "50001";
    QTest::newRow("resta larga") << "1" + QString("-1").repeated(50000) << false << "-49999";
    QTest::newRow("concatenacion larga") << QString("'a'&").repeated(25000) + "'a'" << false
                                         << QString(25001, u'a');
    QTest::newRow("diez mil llamadas") << QString("@LONG('a')+").repeated(10000) + "0" << false << "10000";
    QTest::newRow("100 parentesis") << QString(100, u'(') + "1" + QString(100, u')') << false << "1";
    QTest::newRow("100 000 parentesis") << QString(100000, u'(') + "1" + QString(100000, u')') << true << "";
    QTest::newRow("100 000 sin cerrar") << QString(100000, u'(') << true << "";
    QTest::newRow("solo cierres") << QString(100000, u')') << false << "";
    QTest::newRow("comillas impares") << QString(100001, u'\'') << false << "";
    QTest::newRow("arrobas") << QString(100000, u'@') << false << "";
    QTest::newRow("control") << QString(50000, QChar(1)) + QString(50000, QChar(0)) << false << "";
    QTest::newRow("signos") << "1" + QString("+-").repeated(50000) + "1" << false << "2";
    QTest::newRow("repite enorme") << "@REPITE('x',100000000)" << false << "";
    QTest::newRow("repite anidado") << "@REPITE(@REPITE(@REPITE('xxxxxxxxxx',1000),1000),1000)" << false << "";
    QTest::newRow("ceros enormes") << "@STRZERO(1,2000000000)" << false << "";
    QTest::newRow("sustitucion enorme") << "@SUSTITUYE(@REPITE('a',100000),'a',@REPITE('b',100000))" << false << "";
    QTest::newRow("decimales enormes") << "@REDONDEA(1.5,2000000000)" << false << "1,5";
    // Found by the fuzzer: a "-" after "&" was a subtraction from nothing
    // that rebuilt the same text and the scan never moved on.
    QTest::newRow("fuzz menos tras &")
        << QString::fromUtf8("@\x02" "32,52z+*\xc3\x98)(@SUSTITUYE((1+4)*@RE-TOS(7,3)-3&-@LONG(@REPITE('ab',3)),1,2)")
        << false << "0";
}

void TestFormula::hostil()
{
    QFETCH(QString, formula);
    QFETCH(bool, falla);
    QFETCH(QString, esperado);
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorFormula, Evaluar(formula, 0, true));
        return;
    }
    QCOMPARE(Evaluar(formula, 0, true), esperado);
}

QTEST_APPLESS_MAIN(TestFormula)
#include "test_formula.moc"
