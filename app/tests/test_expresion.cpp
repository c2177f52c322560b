// The formula button: result on the display, formula and result on the clipboard.

#include "Banco.h"
#include "Entrada.h"

namespace {
// Answers the next input dialog with a formula, or cancels it when formula is null.
void Responder(Banco &b, const QString &formula)
{
    // The handler is queued before the button is clicked, so the dialog that BExpresion opens
    // takes it. resultado later checks that the queue is empty, which shows the dialog was opened
    // and answered.
    b.ui.modales.enqueue([formula](QDialog &d) {
        auto &f = dynamic_cast<TFormEntrada &>(d);
        // A dialog with any other title or mode is rejected without being touched, so the test
        // fails on its comparisons instead of typing a formula into the wrong dialog.
        if (f.windowTitle() != QStringLiteral("Introduzca una Expresión") || f.Modo != QStringLiteral("expresion"))
            return int(QDialog::Rejected);
        if (formula.isNull()) {
            f.reject();
            return int(QDialog::Rejected);
        }
        // The formula goes into Edit2 and is accepted through BotOKClick, as the OK button would
        // do it. The dialog's own result is returned, so a formula it refuses still counts as
        // rejected.
        f.Edit2->setText(formula);
        f.BotOKClick();
        return f.result();
    });
}
} // namespace

class TestExpresion : public QObject {
    Q_OBJECT
private slots:
    void resultado_data();
    void resultado();
    void cancelarCopiaLaLineaVacia();
    void laPantallaEmpiezaDeNuevoTrasElResultado();
    void formulaLarga();
};

void TestExpresion::resultado_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QStringList>("mensajes");

    QTest::newRow("cociente reescrito antes de multiplicar")
        << "5*(4+23)/(3+4)" << "19,2857142855" << "19,2857142855" << QStringList{};
    QTest::newRow("punto decimal") << "2.5*2" << "5" << "5" << QStringList{};
    QTest::newRow("texto tal cual") << "'abc'&'def'" << "abcdef" << "abcdef" << QStringList{};
    // Division by zero leaves the result empty and shows exactly one message.
    QTest::newRow("division por cero") << "8/0" << "" << "" << QStringList{"Expresión errónea"};
    // A name with no value also leaves the result empty, but it raises no message.
    QTest::newRow("nombre sin valor") << "total" << "" << "" << QStringList{};
}

void TestExpresion::resultado()
{
    QFETCH(QString, formula);
    QFETCH(QString, pantalla);
    QFETCH(QString, entrada);
    QFETCH(QStringList, mensajes);
    Banco b;
    Responder(b, formula);
    b.Control<QToolButton>("BExpresion")->click();
    QCOMPARE(b.ui.modales.size(), 0);
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, entrada);
    QCOMPARE(b.Pantalla(), pantalla);
    QCOMPARE(b.ui.Textos(), mensajes);
    // The clipboard gets "formula = result" plus a newline even when the result is empty, for
    // example "8/0 = " followed by a newline.
    QCOMPARE(b.ui.portapapeles, formula + " = " + entrada + "\n");
    QVERIFY(b.Tira().isEmpty());
}

// Cancelling leaves the amount being typed as it was, ready for more digits.
void TestExpresion::cancelarCopiaLaLineaVacia()
{
    Banco b;
    b.Teclear("7");
    Responder(b, QString());
    b.Control<QToolButton>("BExpresion")->click();
    QCOMPARE(b.ui.portapapeles, QStringLiteral(" = 7\n"));
    // nuevaEntrada stays false, so the next digit is appended: 7 then 1 gives 71.
    QVERIFY(!b.w->Maq.Calculo.Valores().nuevaEntrada);
    b.Teclear("1");
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("71"));
    QCOMPARE(b.Pantalla(), QStringLiteral("71"));
}

// A pasted formula far beyond a line edit's usual limit is evaluated whole.
void TestExpresion::formulaLarga()
{
    Banco b;
    QString formula = QStringLiteral("1");
    // This builds "1+1+…+1" with 50000 ones, which is 99999 characters and adds up to 50000.
    for (int i = 1; i < 50000; ++i)
        formula += QStringLiteral("+1");
    Responder(b, formula);
    b.Control<QToolButton>("BExpresion")->click();
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("50000"));
}

void TestExpresion::laPantallaEmpiezaDeNuevoTrasElResultado()
{
    Banco b;
    Responder(b, QStringLiteral("1/4"));
    b.Control<QToolButton>("BExpresion")->click();
    QCOMPARE(b.Pantalla(), QStringLiteral("0,25"));
    // "+" adds the 0,25 on display to the sum. "3+" then adds 3, which gives 3.25. The display
    // started afresh after the result, so the 3 was not appended to 0,25.
    b.Teclear("+");
    b.Teclear("3+");
    QCOMPARE(b.w->Maq.Calculo.Valores().suma, 3.25);
}

QTEST_MAIN(TestExpresion)
#include "test_expresion.moc"
