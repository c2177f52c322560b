// The "Varios" page inside the main window: keys through the window's key
// preview, the Delete key, the loan and exchange buttons, the "=" caption
// and the province settings.

#include "Banco.h"
#include "PanelDigitos.h"

#include <QDialog>
#include <QSignalSpy>

class TestDigitos : public QObject {
    Q_OBJECT
private slots:
    void teclasALaPagina();
    void suprimirVaciaElCampo_data();
    void suprimirVaciaElCampo();
    void botonesDeOtrasVentanas();
    void igualDaElFocoAlTeclado();
    void provinciasGuardadas();
};

namespace {

// Finds a line edit by object name through Banco::Control.
QLineEdit *Campo(Banco &b, const char *nombre)
{
    return b.Control<QLineEdit>(QLatin1String(nombre));
}

// Clicks the field, then polls until focus arrives, because focus can settle only after events are
// processed.
void Entrar(Banco &b, const char *nombre)
{
    QLineEdit *c = Campo(b, nombre);
    QTest::mouseClick(c, Qt::LeftButton);
    QTRY_VERIFY(c->hasFocus());
}

} // namespace

// Keys typed while a field on the Varios page has focus reach that page's fields, not the
// calculator.
void TestDigitos::teclasALaPagina()
{
    Banco b;
    b.PonerModo(Modo::Varios);
    Entrar(b, "EditNIFNumero");
    b.Teclear(QStringLiteral("x1234567"));
    QCOMPARE(Campo(b, "CodNIF")->text(), QStringLiteral("L"));
    Entrar(b, "EditCCCBanco");
    b.Teclear(QStringLiteral("2100"));
    QCoreApplication::processEvents();
    b.Teclear(QStringLiteral("418\t200051332\r"));
    QCOMPARE(Campo(b, "CodCCC")->text(), QStringLiteral("45"));
    QCOMPARE(Campo(b, "CodIBAN")->text(), QStringLiteral("91"));
    // "*" empties the bank field, and none of the keys added a line to the tape.
    b.Teclear(QStringLiteral("*"));
    QVERIFY(Campo(b, "EditCCCBanco")->text().isEmpty());
    QVERIFY(b.Tira().isEmpty()); // nothing reached the calculator
}

void TestDigitos::suprimirVaciaElCampo_data()
{
    QTest::addColumn<QString>("campo");
    for (const char *c : {"EPesetas", "EEuros", "EditNumero", "EditPor", "EditResultado"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestDigitos::suprimirVaciaElCampo()
{
    QFETCH(QString, campo);
    Banco b;
    // "45" is typed into the calculator first, so the check at the end can show that Delete left
    // its entry alone.
    b.Teclear(QStringLiteral("45"));
    b.PonerModo(Modo::Varios);
    if (campo == QLatin1String("EditResultado"))
        b.Clic(QStringLiteral("BCalNum"));
    QLineEdit *c = Campo(b, campo.toLatin1().constData());
    QTest::mouseClick(c, Qt::LeftButton);
    QTRY_VERIFY(c->hasFocus());
    b.Teclear(QStringLiteral("12"));
    QVERIFY(!c->text().isEmpty());
    // Delete empties only the focused field of the page.
    b.Tecla(Qt::Key_Delete);
    QVERIFY(c->text().isEmpty());
    QCOMPARE(b.w->Maq.Calculo.Valores().entrada, QStringLiteral("45"));
}

void TestDigitos::botonesDeOtrasVentanas()
{
    Banco b;
    b.PonerModo(Modo::Varios);
    QSignalSpy prestamos(b.Control<TPanelDigitos>("PanelDigitos"), &TPanelDigitos::PrestamosPedidos);
    QString abierta;
    QPoint dondePrestamos;
    // Each queued handler stands in for one modal dialog: it receives the dialog and returns its
    // result.
    b.ui.modales.enqueue([&](QDialog &d) {
        abierta = QString::fromLatin1(d.metaObject()->className());
        dondePrestamos = d.pos();
        return 0;
    });
    b.Clic(QStringLiteral("BVarios"));
    QCOMPARE(prestamos.count(), 1);
    QCOMPARE(abierta, QStringLiteral("TFormVarios"));
    // The dialog opens at the window frame's top-left corner moved by (96, 60), and no question is
    // left unanswered.
    QCOMPARE(dondePrestamos, b.w->frameGeometry().topLeft() + QPoint(96, 60));
    QCOMPARE(b.ui.preguntasSinRespuesta, 0);

    QPoint donde;
    b.ui.modales.enqueue([&](QDialog &d) {
        donde = d.pos();
        return 0;
    });
    // The second button opens a dialog too, takes the remaining handler and uses the same offset.
    b.Clic(QStringLiteral("SpeedButton5"));
    QVERIFY(b.ui.modales.isEmpty());
    QCOMPARE(donde, b.w->frameGeometry().topLeft() + QPoint(96, 60));
}

void TestDigitos::igualDaElFocoAlTeclado()
{
    Banco b;
    b.PonerModo(Modo::Varios);
    Entrar(b, "EditPor");
    // Clicking Label20 must send focus back to the calculator's entry field E.
    b.Clic(QStringLiteral("Label20"));
    QTRY_COMPARE(QApplication::focusWidget(), b.Control<QLineEdit>("E"));
}

void TestDigitos::provinciasGuardadas()
{
    Banco b([](Configuracion &c) {
        c.Provincia = QStringLiteral("28");
        c.Provincia2 = QStringLiteral("08");
    });
    b.PonerModo(Modo::Varios);
    QCOMPARE(Campo(b, "EditProv")->text(), QStringLiteral("28"));
    QCOMPARE(Campo(b, "EditProv2")->text(), QStringLiteral("08"));
    Campo(b, "EditProv")->setText(QStringLiteral("33"));
    Campo(b, "EditProv2")->setText(QStringLiteral("41"));
    // GuardarVariables copies the province fields back into the saved settings.
    b.w->GuardarVariables();
    QCOMPARE(b.md.Campos.Provincia, QStringLiteral("33"));
    QCOMPARE(b.md.Campos.Provincia2, QStringLiteral("41"));
}

QTEST_MAIN(TestDigitos)
#include "test_pagina_varios.moc"
