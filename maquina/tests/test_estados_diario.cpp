// When the machine's states go to the tapes' journal, and which recovered
// tapes get their sums back or are told their sums are lost.

#include "EstadosDiario.h"
#include "Maquina.h"
#include "SalidaGrabada.h"

#include <QTest>

using namespace EstadosDiario;

Q_DECLARE_METATYPE(EstadosDiario::Cuando)

namespace {

struct SalidaCalculoMuda : SalidaGrabada<SalidaCalculo, Tira::TipoTira::Calculadora> {
    void Cifras(int, int) override {}
    void Pesetas(const QString &, const QString &) override {}
};

struct Banco {
    SalidaCalculoMuda calculo;
    SalidaGrabada<SalidaMaquina, Tira::TipoTira::Fechas> fechas;
    SalidaGrabada<SalidaMaquina, Tira::TipoTira::Tiempo> tiempo;
    Maquina m{calculo, fechas, tiempo, {}};
};

// "a" up to date and same state, "c" up to date and changed, "l" with new lines.
std::array<TiraAnotada, NumeroTiras> Tiras(const char *clave)
{
    std::array<TiraAnotada, NumeroTiras> t;
    for (int i = 0; i < NumeroTiras; ++i)
        t[size_t(i)] = {clave[i] != 'l', clave[i] == 'a'};
    return t;
}

} // namespace

class TestEstadosDiario : public QObject {
    Q_OBJECT
private slots:
    void anotar_data()
    {
        QTest::addColumn<Cuando>("cuando");
        QTest::addColumn<QString>("tiras");
        QTest::addColumn<QList<int>>("escribir");
        QTest::addColumn<bool>("pronto");
        QTest::newRow("todos: nada cambió") << Cuando::Todos << "aaa" << QList<int>{} << false;
        QTest::newRow("todos: cambios y líneas") << Cuando::Todos << "acl" << QList<int>{1, 2} << false;
        // Lines on one tape make every changed state go with them, now.
        QTest::newRow("tras operar: líneas nuevas") << Cuando::TrasOperar << "lca" << QList<int>{0, 1} << false;
        QTest::newRow("tras operar: solo teclas") << Cuando::TrasOperar << "aca" << QList<int>{} << true;
        QTest::newRow("tras operar: nada cambió") << Cuando::TrasOperar << "aaa" << QList<int>{} << false;
        // A tape with new lines waits for the end of its operation.
        QTest::newRow("pendientes: salta líneas") << Cuando::Pendientes << "lcc" << QList<int>{1, 2} << false;
        QTest::newRow("pendientes: solo líneas") << Cuando::Pendientes << "lal" << QList<int>{} << false;
    }
    void anotar()
    {
        QFETCH(Cuando, cuando);
        QFETCH(QString, tiras);
        QFETCH(QList<int>, escribir);
        QFETCH(bool, pronto);
        const Anotacion a = QueAnotar(cuando, Tiras(tiras.toLatin1().constData()));
        QCOMPARE(a.escribir, escribir);
        QCOMPARE(a.pronto, pronto);
    }

    void reponer_data()
    {
        QTest::addColumn<QString>("estado");  // "bueno", "" or damaged text
        QTest::addColumn<bool>("conLineas");
        QTest::addColumn<bool>("repuesto");
        QTest::addColumn<bool>("perdidas");
        QTest::newRow("estado con líneas") << "bueno" << true << true << false;
        // An emptied tape may still hold an open sum.
        QTest::newRow("estado sin líneas") << "bueno" << false << true << false;
        QTest::newRow("sin estado con líneas") << "" << true << false << true;
        QTest::newRow("estado dañado con líneas") << "xx;roto" << true << false << true;
        QTest::newRow("estado dañado sin líneas") << "xx;roto" << false << false << false;
        QTest::newRow("nada") << "" << false << false << false;
    }
    void reponer()
    {
        QFETCH(QString, estado);
        QFETCH(bool, conLineas);
        QFETCH(bool, repuesto);
        QFETCH(bool, perdidas);
        Banco origen, destino;
        for (int t = 0; t < NumeroTiras; ++t) {
            const auto tipo = static_cast<Tira::TipoTira>(t);
            std::array<TiraRecuperada, NumeroTiras> tiras;
            tiras[size_t(t)] = {estado == "bueno" ? origen.m.Estado(tipo) : estado, conLineas};
            const Reposicion r = Reponer(destino.m, tiras);
            QCOMPARE(r.repuesto, repuesto);
            QCOMPARE(r.sinEstado, perdidas ? QList<Tira::TipoTira>{tipo} : QList<Tira::TipoTira>{});
        }
    }
};

QTEST_GUILESS_MAIN(TestEstadosDiario)
#include "test_estados_diario.moc"
