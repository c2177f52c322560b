// The tape store: what each change leaves on the tape, what the journal is
// told and when, and what the views hear.

#include "AlmacenTiras.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using Tira::AlmacenTiras;
using Tira::TipoTira;

namespace {

// Writes down each call with what the tape and its views had at that moment.
struct Registro : ObservadorTiras {
    AlmacenTiras *almacen = nullptr;
    std::function<int()> vistas; // how many signals a view redraws on were emitted so far
    QStringList llamadas;

    void Apuntar(TipoTira t, const QString &que)
    {
        llamadas << QStringLiteral("%1 %2 lineas=%3 vistas=%4")
                        .arg(que)
                        .arg(int(t))
                        .arg(almacen->Cuenta(t))
                        .arg(vistas());
    }
    void LineasAnadidas(TipoTira t, const QStringList &l) override { Apuntar(t, "anadidas:" + l.join('|')); }
    void TiraVaciada(TipoTira t) override { Apuntar(t, "vaciada"); }
    void LineasCambiadas(TipoTira t, const QList<QPair<int, QString>> &c) override
    {
        QStringList s;
        for (const auto &[fila, texto] : c)
            s << QString::number(fila) + '=' + texto;
        Apuntar(t, "cambiadas:" + s.join('|'));
    }
    void AnotacionAnadida(TipoTira t, const QString &texto) override { Apuntar(t, "anotacion:" + texto); }
    void TiraCargada(TipoTira t, const QStringList &l, const QList<int> &a) override
    {
        QStringList s;
        for (int i : a)
            s << QString::number(i);
        Apuntar(t, "cargada:" + l.join('|') + '/' + s.join(','));
    }
};

QString Contenido(const AlmacenTiras &a, TipoTira t)
{
    const Tira::ModeloTira &m = a.Modelo(t);
    QStringList s;
    for (int i = 0; i < m.rowCount(); ++i) {
        const QModelIndex x = m.index(i);
        s << x.data().toString() + (x.data(Tira::RolAnotacion).toBool() ? "*" : "");
    }
    return s.join('|');
}

} // namespace

class TestAlmacenTiras : public QObject {
    Q_OBJECT

private slots:
    // Each change on a date tape already holding "a" and the note "n".
    void cambios_data()
    {
        QTest::addColumn<std::function<void(AlmacenTiras &)>>("cambio");
        QTest::addColumn<QString>("tira");
        QTest::addColumn<QStringList>("dicho");

        using F = std::function<void(AlmacenTiras &)>;
        const auto t = TipoTira::Fechas;
        QTest::newRow("anadir") << F([t](AlmacenTiras &a) { a.Anadir(t, {"b", "c"}); }) << "a|n*|b|c"
                                << QStringList{"anadidas:b|c 1 lineas=4 vistas=0"};
        QTest::newRow("anadir nada") << F([t](AlmacenTiras &a) { a.Anadir(t, {}); }) << "a|n*" << QStringList{};
        QTest::newRow("anotar") << F([t](AlmacenTiras &a) { a.Anotar(t, "nota 5 +"); }) << "a|n*|nota 5 +*"
                                << QStringList{"anotacion:nota 5 + 1 lineas=3 vistas=0"};
        QTest::newRow("vaciar") << F([t](AlmacenTiras &a) { a.Vaciar(t); }) << ""
                                << QStringList{"vaciada 1 lineas=0 vistas=0"};
        QTest::newRow("cambiar") << F([t](AlmacenTiras &a) { a.Cambiar(t, {{0, "A"}, {1, "N"}}); }) << "A|N*"
                                 << QStringList{"cambiadas:0=A|1=N 1 lineas=2 vistas=0"};
        QTest::newRow("cambiar fuera de la tira")
            << F([t](AlmacenTiras &a) { a.Cambiar(t, {{-1, "x"}, {1, "N"}, {2, "y"}}); }) << "a|N*"
            << QStringList{"cambiadas:1=N 1 lineas=2 vistas=0"};
        QTest::newRow("cambiar nada que exista")
            << F([t](AlmacenTiras &a) { a.Cambiar(t, {{2, "y"}}); }) << "a|n*" << QStringList{};
        QTest::newRow("cargar") << F([t](AlmacenTiras &a) { a.Cargar(t, {"x", "y", "z"}, {2, 7, -1}); }) << "x|y|z*"
                                << QStringList{"cargada:x|y|z/2,7,-1 1 lineas=3 vistas=0"};
        QTest::newRow("reponer no dice nada")
            << F([t](AlmacenTiras &a) { a.Reponer(t, {"x", "y"}, {0}); }) << "x*|y" << QStringList{};
    }
    void cambios()
    {
        QFETCH(std::function<void(AlmacenTiras &)>, cambio);
        QFETCH(QString, tira);
        QFETCH(QStringList, dicho);

        AlmacenTiras a;
        a.Anadir(TipoTira::Fechas, {"a"});
        a.Anotar(TipoTira::Fechas, "n");
        const Tira::ModeloTira *m = &a.Modelo(TipoTira::Fechas);
        QSignalSpy insertadas(m, &QAbstractItemModel::rowsInserted);
        QSignalSpy cambiadas(m, &QAbstractItemModel::dataChanged);
        QSignalSpy reiniciadas(m, &QAbstractItemModel::modelReset);
        const auto vistas = [&] { return int(insertadas.count() + cambiadas.count() + reiniciadas.count()); };
        Registro r;
        r.almacen = &a;
        r.vistas = vistas;
        a.Observar(&r);

        cambio(a);

        QCOMPARE(Contenido(a, TipoTira::Fechas), tira);
        // Told once the store holds the change, before any view hears of it.
        QCOMPARE(r.llamadas, dicho);
        QCOMPARE(vistas() > 0, !(Contenido(a, TipoTira::Fechas) == "a|n*" && dicho.isEmpty()));
        // The other tapes never move.
        QCOMPARE(a.Cuenta(TipoTira::Calculadora), 0);
        QCOMPARE(a.Cuenta(TipoTira::Tiempo), 0);
    }

    // A burst of lines is one insertion of exactly its rows, and an edit
    // redraws only the rows it changed: what a view of a 100 000-line tape
    // must not pay for per existing line.
    void senalesAcotadas()
    {
        AlmacenTiras a;
        a.Anadir(TipoTira::Calculadora, {"1", "2", "3"});
        const Tira::ModeloTira &m = a.Modelo(TipoTira::Calculadora);
        QSignalSpy insertadas(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy cambiadas(&m, &QAbstractItemModel::dataChanged);
        QSignalSpy reiniciadas(&m, &QAbstractItemModel::modelReset);

        a.Anadir(TipoTira::Calculadora, {"4", "5"});
        QCOMPARE(insertadas.count(), 1);
        QCOMPARE(insertadas.first().at(1).toInt(), 3);
        QCOMPARE(insertadas.first().at(2).toInt(), 4);

        a.Cambiar(TipoTira::Calculadora, {{3, "x"}, {1, "y"}});
        QCOMPARE(cambiadas.count(), 2);
        for (const QList<QVariant> &s : cambiadas)
            QCOMPARE(s.at(0).toModelIndex(), s.at(1).toModelIndex());
        QCOMPARE(cambiadas.at(0).at(0).toModelIndex().row(), 3);
        QCOMPARE(cambiadas.at(1).at(0).toModelIndex().row(), 1);
        QCOMPARE(reiniciadas.count(), 0);
        QCOMPARE(a.Lineas(TipoTira::Calculadora), (QStringList{"1", "y", "3", "x", "5"}));
    }

    // What the readers get: lines, flags and rows of notes, and that a view
    // can select but never edit a line in place.
    void lectura()
    {
        AlmacenTiras a;
        a.Cargar(TipoTira::Tiempo, {"l1", "nota", "l3"}, {1});
        const Tira::ModeloTira &m = a.Modelo(TipoTira::Tiempo);
        QCOMPARE(m.Lineas(), (QStringList{"l1", "nota", "l3"}));
        QCOMPARE(m.Anotaciones(), (std::vector<bool>{false, true, false}));
        QCOMPARE(m.IndicesAnotaciones(), QList<int>{1});
        QVERIFY(m.EsAnotacion(1));
        QCOMPARE(m.Texto(2), QStringLiteral("l3"));
        QVERIFY(!(m.flags(m.index(0)) & Qt::ItemIsEditable));
        QVERIFY(m.flags(m.index(0)) & Qt::ItemIsSelectable);
        QVERIFY(!m.index(3).data().isValid());
        QCOMPARE(m.rowCount(m.index(0)), 0);
    }
};

QTEST_GUILESS_MAIN(TestAlmacenTiras)
#include "test_almacen_tiras.moc"
