// When the machine's states reach the journal: after the operation that
// wrote a tape's lines, never inside it; within a second for what changed
// without a line; not at all once the journal is gone.

#include "DiarioAtado.h"
#include "EstadoEnDiario.h"

#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

namespace {
using Tira::TipoTira;

struct Banco {
    QTemporaryDir carpeta;
    std::unique_ptr<DiarioAtado> diario = std::make_unique<DiarioAtado>(carpeta.path());
    std::array<QString, 3> maquina{QStringLiteral("c0"), QStringLiteral("f0"), QStringLiteral("t0")};
    QObject dueno;
    Diario::EstadoEnDiario *estados = nullptr;

    Banco()
    {
        diario->Abrir();
        estados = new Diario::EstadoEnDiario(&dueno, *diario, [this](TipoTira t) { return maquina[size_t(t)]; });
        estados->Vigilar();
        estados->Anotar(EstadosDiario::Cuando::Todos);
    }
    QString Escrito(TipoTira t) const { return diario->EstadoEscrito(t); }
};
} // namespace

class TestEstadoEnDiario : public QObject {
    Q_OBJECT
private slots:
    void alEmpezarTodos();
    void trasLaOperacion();
    void sinLineasEnUnSegundo_data();
    void sinLineasEnUnSegundo();
    void sinDiario();
};

void TestEstadoEnDiario::alEmpezarTodos()
{
    Banco b;
    QVERIFY2(b.diario->Activo(), qPrintable(b.diario->Aviso()));
    QCOMPARE(b.Escrito(TipoTira::Calculadora), QStringLiteral("c0"));
    QCOMPARE(b.Escrito(TipoTira::Fechas), QStringLiteral("f0"));
    QCOMPARE(b.Escrito(TipoTira::Tiempo), QStringLiteral("t0"));
}

// A total writes its lines and then changes the sums; the state asked for
// inside the operation is read once the event loop has it back, and the
// other modes' states go with it.
void TestEstadoEnDiario::trasLaOperacion()
{
    Banco b;
    b.diario->LineasAnadidas(0, {QStringLiteral("           12,00 +")});
    b.estados->Pedir();
    b.estados->Pedir();
    b.maquina[0] = QStringLiteral("c1");
    b.maquina[2] = QStringLiteral("t1");
    QCOMPARE(b.Escrito(TipoTira::Calculadora), QStringLiteral("c0"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(b.Escrito(TipoTira::Calculadora), QStringLiteral("c1"));
    QCOMPARE(b.Escrito(TipoTira::Tiempo), QStringLiteral("t1"));
    QVERIFY(b.diario->EstadoAlDia(TipoTira::Calculadora));
}

// A digit typed changes the machine without a line: written within a
// second, not at once, whether an operation or only a key was seen.
void TestEstadoEnDiario::sinLineasEnUnSegundo_data()
{
    QTest::addColumn<bool>("operacion");
    QTest::newRow("tras una operación") << true;
    QTest::newRow("una tecla") << false;
}

void TestEstadoEnDiario::sinLineasEnUnSegundo()
{
    QFETCH(bool, operacion);
    Banco b;
    b.maquina[1] = QStringLiteral("f1");
    if (operacion) {
        b.estados->Pedir();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        QEvent tecla(QEvent::KeyPress);
        QCoreApplication::sendEvent(&b.dueno, &tecla);
    }
    QCOMPARE(b.Escrito(TipoTira::Fechas), QStringLiteral("f0"));
    QTRY_COMPARE_WITH_TIMEOUT(b.Escrito(TipoTira::Fechas), QStringLiteral("f1"), 5000);
}

void TestEstadoEnDiario::sinDiario()
{
    Banco b;
    b.diario->LineasAnadidas(0, {QStringLiteral("           12,00 +")});
    b.estados->Pedir();
    b.diario.reset();
    b.maquina[0] = QStringLiteral("c1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    b.estados->Anotar(EstadosDiario::Cuando::Todos);
    b.estados->Pronto();
}

QTEST_MAIN(TestEstadoEnDiario)
#include "test_estado_en_diario.moc"
