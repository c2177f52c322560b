// Pasted text meets the same filter and length limit as typed keys, by
// Ctrl+V, Shift+Insert and the context menu; and the copy buttons reach
// the real clipboard.

#include "Cambio.h"
#include "CampoFiltrado.h"
#include "InterfazQt.h"
#include "Pagina.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

class TestPegado : public QObject {
    Q_OBJECT
private slots:
    void pegar_data();
    void pegar();
    void pegarEnLaVentanaDeCambio();
    void copiasAlPortapapelesReal();
};

namespace {

const QString Basura = QStringLiteral("x-12 34.5678zz,9*\r\n,ñ€q\t00000000000000000000");

enum class Via { CtrlV, ShiftInsert, Menu };

void Pegar(CampoFiltrado *c, Via via)
{
    switch (via) {
    case Via::CtrlV: QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); break;
    case Via::ShiftInsert: QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Via::Menu: {
        std::unique_ptr<QMenu> menu(c->MenuContextual());
        QAction *pegar = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(pegar);
        pegar->trigger();
        break;
    }
    }
}

} // namespace

void TestPegado::pegar_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("EditNIFNumero") << "EditNIFNumero" << "X1234567";
    QTest::newRow("EditCIF") << "EditCIF" << "123456789";
    QTest::newRow("EditNAFProvincia") << "EditNAFProvincia" << "12";
    QTest::newRow("EditNAFNumero") << "EditNAFNumero" << "12345678";
    QTest::newRow("EditCCCBanco") << "EditCCCBanco" << "1234";
    QTest::newRow("EditCCCSucursal") << "EditCCCSucursal" << "1234";
    QTest::newRow("EditCCCNumero") << "EditCCCNumero" << "1234567890";
    QTest::newRow("EditProv (sin filtro)") << "EditProv" << "x-";
    QTest::newRow("EditANY") << "EditANY" << "12";
    QTest::newRow("EditNexp") << "EditNexp" << "123456";
    QTest::newRow("EditProv2") << "EditProv2" << "12";
    QTest::newRow("EditCCC") << "EditCCC" << "1234567";
    QTest::newRow("EPesetas") << "EPesetas" << "1234567890000000";
    QTest::newRow("EEuros") << "EEuros" << "1234,56789000";
    QTest::newRow("EditNumero") << "EditNumero" << "1234,5678900000000000000000000";
    QTest::newRow("EditPor") << "EditPor" << "1234,5678900000000000000000000";
    QTest::newRow("ECuentaIBAN") << "ECuentaIBAN" << "X12345678ZZ9Q00000000000000000000";
    QTest::newRow("PaisIBAN") << "PaisIBAN" << "XZZ";
}

void TestPegado::pegar()
{
    QFETCH(QString, campo);
    QFETCH(QString, esperado);
    for (Via via : {Via::CtrlV, Via::ShiftInsert, Via::Menu}) {
        Pagina pg;
        if (campo == QLatin1String("ECuentaIBAN") || campo == QLatin1String("PaisIBAN"))
            pg.Hacer({"!Label28"});
        if (campo == QLatin1String("EditCCCSucursal"))
            pg.Campo("EditCCCBanco")->setText(QStringLiteral("2100")); // a short bank empties the branch
        auto *c = pg.p->findChild<CampoFiltrado *>(campo);
        QVERIFY(c);
        c->clear();
        c->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(c->hasFocus());
        QGuiApplication::clipboard()->setText(Basura);
        Pegar(c, via);
        QCoreApplication::processEvents();
        QVERIFY2(c->text() == esperado, qPrintable(QStringLiteral("%1 → «%2»").arg(int(via)).arg(c->text())));
        QVERIFY(pg.ui.mensajes.isEmpty() || campo == QLatin1String("EditProv"));
    }
}

void TestPegado::pegarEnLaVentanaDeCambio()
{
    TFormCambio f;
    f.show();
    QApplication::setActiveWindow(&f);
    (void)QTest::qWaitForWindowActive(&f);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5,7 x\n3"));
    const QList<QPair<QString, QString>> casos{{"ECambio", "1,573"}, {"EMoneda1", "1573"}, {"EMoneda2", "1573"}};
    for (const auto &[nombre, esperado] : casos) {
        auto *c = f.findChild<CampoFiltrado *>(nombre);
        c->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(c->hasFocus());
        c->clear();
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c->text(), esperado);
    }
}

void TestPegado::copiasAlPortapapelesReal()
{
    InterfazQt ui;
    Configuracion cfg;
    QWidget ventana;
    auto *p = new TPanelDigitos(cfg, ui, &ventana);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    (void)QTest::qWaitForWindowActive(&ventana);
    const QList<QPair<QStringList, QString>> casos{
        {{"@EditNIFNumero", "12345678", "!BotCopPPPNIF"}, "12345678-Z\n"},
        {{"@EditCCCBanco", "2100", "418\t", "200051332\r", "!SpeedButton3"}, "ES91 2100 0418 4502 0005 1332 \n"},
        {{"!BotCopCCCaPPP"}, "2100-0418-45-0200051332\n"},
        {{"@EditNAFProvincia", "7\t1234567\t", "!BotCopPPPNAF"}, "07/01234567/95\n"},
        {{"@EditANY", "05", "123456", "!BotCopPPPNEXP"}, "07/05/123456/36\n"},
        {{"@EditCCC", "123\r", "!BotCopCCC2"}, "07/000123/21\n"},
        {{"@EPesetas", "1000", "!BotCopEEuros"}, "6,01\n"},
    };
    for (const auto &[pasos, esperado] : casos) {
        QGuiApplication::clipboard()->setText(QStringLiteral("otra cosa"));
        Ejecutar(p, pasos);
        QCOMPARE(QGuiApplication::clipboard()->text(), esperado);
    }
}

QTEST_MAIN(TestPegado)
#include "test_pegado.moc"
