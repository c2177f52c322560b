// The journal writer on a real folder: what it writes replays to the tapes,
// compaction keeps them, two writers keep apart, and flushes never hold the
// caller.

#include "DiarioProbado.h"

#include "DescribirTiras.h"


using namespace Diario;

namespace {
using Paso = std::function<void(DiarioAtado &)>;

TiraDiario T(QStringList lineas, std::vector<bool> anotaciones)
{
    TiraDiario t;
    t.lineas = std::move(lineas);
    t.anotaciones = std::move(anotaciones);
    return t;
}
}

Q_DECLARE_METATYPE(Paso)
Q_DECLARE_METATYPE(Diario::TirasDiario)

class TestDiarioTiras : public QObject {
    Q_OBJECT
private slots:
    void init() { c_ = std::make_unique<CarpetaPrueba>(); QVERIFY(c_->dir.isValid()); }
    void reproduccion_data();
    void reproduccion();
    void compactacionConservaLasTiras();
    void vaciarTodasCompacta();
    void estados();
    void estadosSinLineasNoCompactan();
    void dosEscritoresDosDiarios();
    void sincronizacion();

private:
    std::unique_ptr<CarpetaPrueba> c_;
};

void TestDiarioTiras::reproduccion_data()
{
    QTest::addColumn<Paso>("paso");
    QTest::addColumn<TirasDiario>("esperado");

    TirasDiario t;
    t.tiras[0] = T({QStringLiteral("10,00 +"), QStringLiteral("20,00 +"), QStringLiteral("a\tb\\c\nd")}, {false, false, false});
    QTest::newRow("líneas") << Paso([](DiarioAtado &d) {
        d.LineasAnadidas(0, {QStringLiteral("10,00 +")});
        d.LineasAnadidas(0, {QStringLiteral("20,00 +"), QStringLiteral("a\tb\\c\nd")});
        d.LineasAnadidas(5, {QStringLiteral("otra tira")});
        d.LineasAnadidas(-1, {QStringLiteral("otra tira")});
    }) << t;

    t = {};
    t.tiras[1] = T({QStringLiteral("01/03/2024"), QStringLiteral("señor €")}, {false, true});
    QTest::newRow("anotación") << Paso([](DiarioAtado &d) {
        d.LineasAnadidas(1, {QStringLiteral("01/03/2024")});
        d.AnotacionAnadida(1, QStringLiteral("señor €"));
    }) << t;

    t = {};
    t.tiras[0] = T({QStringLiteral("c")}, {false});
    QTest::newRow("vaciado") << Paso([](DiarioAtado &d) {
        d.LineasAnadidas(0, {QStringLiteral("a")});
        d.LineasAnadidas(2, {QStringLiteral("b")});
        d.TiraVaciada(2);
        d.TiraVaciada(0);
        d.LineasAnadidas(0, {QStringLiteral("c")});
    }) << t;

    t = {};
    t.tiras[0] = T({QStringLiteral("15,00 +"), QStringLiteral("nota"), QStringLiteral("45,00 T")}, {false, true, false});
    QTest::newRow("filas; las de fuera se ignoran") << Paso([](DiarioAtado &d) {
        d.LineasAnadidas(0, {QStringLiteral("10,00 +")});
        d.AnotacionAnadida(0, QStringLiteral("nota"));
        d.LineasAnadidas(0, {QStringLiteral("40,00 T")});
        d.FilasReescritas(0, {{0, QStringLiteral("15,00 +")}, {2, QStringLiteral("45,00 T")}, {3, QStringLiteral("fuera")},
                              {-1, QStringLiteral("fuera")}});
    }) << t;

    t = {};
    t.tiras[0] = T({QStringLiteral("calc")}, {false});
    t.tiras[2] = T({QStringLiteral("1:00"), QStringLiteral("n"), QStringLiteral("2:00")}, {false, true, false});
    t.modoCargado = 2;
    QTest::newRow("carga; anotaciones desordenadas o fuera") << Paso([](DiarioAtado &d) {
        d.LineasAnadidas(0, {QStringLiteral("calc")});
        d.LineasAnadidas(2, {QStringLiteral("viejo")});
        d.TiraCargada(2, {QStringLiteral("1:00"), QStringLiteral("n"), QStringLiteral("2:00")}, {1, 7, 1, -2});
    }) << t;

    t = {};
    t.tiras[1] = T({QStringLiteral("f")}, {false});
    t.modoCargado = 3;
    QTest::newRow("carga desde Varios cambia solo el modo") << Paso([](DiarioAtado &d) {
        d.LineasAnadidas(1, {QStringLiteral("f")});
        d.TiraCargada(3, {}, {});
    }) << t;
}


// What the writer holds, what it wrote, and a journal restarted from it agree.
void TestDiarioTiras::reproduccion()
{
    QFETCH(Paso, paso);
    QFETCH(TirasDiario, esperado);

    DiarioAtado d(c_->estado);
    QVERIFY(!d.Abrir().hay);
    QVERIFY2(d.Activo(), qPrintable(d.Aviso()));
    paso(d);
    QCOMPARE(Describir(d.Tiras()), Describir(esperado));
    const LecturaDiario l = LeerDiario(d.Ruta());
    QVERIFY2(!l.error, qPrintable(l.error ? l.error->Mensaje() : QString()));
    QVERIFY(!l.danado);
    QCOMPARE(Describir(l.tiras), Describir(esperado));
    QVERIFY(l.tiras == esperado);
}


// Growth beyond a few times the live tapes rewrites the journal as a
// snapshot: same tapes, smaller file, and appending goes on in the new file.
void TestDiarioTiras::compactacionConservaLasTiras()
{
    DiarioAtado d(c_->estado);
    d.Abrir();
    qint64 mayor = 0;
    bool compactado = false;
    for (int i = 0; i < 4000 && !compactado; ++i) {
        d.LineasAnadidas(0, {QStringLiteral("%1,00 +").arg(i, 18)});
        for (int k = 0; k < 10; ++k)
            d.FilasReescritas(0, {{0, QStringLiteral("%1,%2 T").arg(i, 18).arg(k)}});
        d.AnotacionAnadida(1, QStringLiteral("nota %1").arg(i));
        if (i % 3 == 0)
            d.TiraVaciada(1);
        const qint64 tam = Tamano(d.Ruta());
        QCOMPARE(tam, d.TamanoDiario());
        compactado = tam < mayor;
        mayor = qMax(mayor, tam);
        qint64 vivo = 0;
        for (const TiraDiario &t : d.Tiras().tiras)
            vivo += t.lineas.join(QLatin1Char('\n')).toUtf8().size() + 1;
        // Never beyond the threshold by more than the record that crossed it.
        QVERIFY2(tam <= DiarioTiras::VecesTamanoVivo * vivo + DiarioTiras::TamanoMinimoCompactar + 200,
                 qPrintable(QStringLiteral("%1 bytes con %2 vivos").arg(tam).arg(vivo)));
    }
    QVERIFY2(compactado, "el diario no se compactó nunca");
    QVERIFY2(d.Activo(), qPrintable(d.Aviso()));
    const LecturaDiario tras = LeerDiario(d.Ruta());
    QCOMPARE(Describir(tras.tiras), Describir(d.Tiras()));

    d.LineasAnadidas(2, {QStringLiteral("después")});
    QCOMPARE(Describir(LeerDiario(d.Ruta()).tiras), Describir(d.Tiras()));
    QCOMPARE(d.Tiras().tiras[2].lineas, QStringList{QStringLiteral("después")});
}


void TestDiarioTiras::vaciarTodasCompacta()
{
    DiarioAtado d(c_->estado);
    d.Abrir();
    const qint64 vacio = Tamano(d.Ruta());
    for (int t = 0; t < NumeroTiras; ++t)
        d.LineasAnadidas(t, {QStringLiteral("linea"), QStringLiteral("otra")});
    d.TiraCargada(1, {QStringLiteral("cargada")}, {});
    d.TiraVaciada(0);
    d.TiraVaciada(1);
    QVERIFY(Tamano(d.Ruta()) > vacio);
    d.TiraVaciada(2);
    const LecturaDiario l = LeerDiario(d.Ruta());
    QVERIFY(l.tiras.Vacias());
    QCOMPARE(l.tiras.modoCargado, 1);
    QVERIFY2(Tamano(d.Ruta()) < vacio + 40, qPrintable(QString::number(Tamano(d.Ruta()))));
    d.LineasAnadidas(0, {QStringLiteral("sigue")});
    QCOMPARE(LeerDiario(d.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("sigue")});
}


// A state is written when it or its tape's count of lines changed, after
// rows were corrected, and survives compaction and the close snapshot.
void TestDiarioTiras::estados()
{
    DiarioProbado d(c_->estado);
    d.Abrir();
    d.LineasAnadidas(0, {QStringLiteral("10,00 +")});
    d.EstadoAnotado(0, QStringLiteral("uno"));
    int escritas = d.escrituras;
    d.EstadoAnotado(0, QStringLiteral("uno"));
    d.EstadoAnotado(-1, QStringLiteral("fuera"));
    d.EstadoAnotado(3, QStringLiteral("fuera"));
    QCOMPARE(d.escrituras, escritas);
    d.EstadoAnotado(0, QStringLiteral("dos"));
    QCOMPARE(d.escrituras, ++escritas);
    d.AnotacionAnadida(0, QStringLiteral("nota"));
    QVERIFY(d.Tiras().tiras[0].EstadoVigente().isEmpty());
    d.EstadoAnotado(0, QStringLiteral("dos"));
    escritas += 2;
    QCOMPARE(d.escrituras, escritas);
    d.FilasReescritas(0, {{0, QStringLiteral("12,00 +")}});
    d.EstadoAnotado(0, QStringLiteral("dos"));
    escritas += 2;
    QCOMPARE(d.escrituras, escritas);
    d.EstadoAnotado(1, QStringLiteral("fechas sin líneas"));
    QCOMPARE(LeerDiario(d.Ruta()).tiras, d.Tiras());
    QCOMPARE(d.Tiras().tiras[0].EstadoVigente(), QStringLiteral("dos"));
    QCOMPARE(d.Tiras().tiras[1].EstadoVigente(), QStringLiteral("fechas sin líneas"));

    // A line and the states of the digits typed for the next one, until
    // the journal has been compacted (it shrinks).
    bool compactado = false;
    for (int i = 0; i < 1000 && !compactado; ++i) {
        d.LineasAnadidas(2, {QStringLiteral("%1 +").arg(i, 22)});
        for (int k = 0; k < 10; ++k) {
            const qint64 antes = d.TamanoDiario();
            d.EstadoAnotado(2, QStringLiteral("H1;%1;%2;0;%2;0;0;0;0").arg(k).arg(i));
            compactado = compactado || d.TamanoDiario() < antes;
        }
    }
    QVERIFY(compactado);
    QVERIFY(LeerDiario(d.Ruta()).tiras == d.Tiras());
    QVERIFY(d.Tiras().tiras[2].EstadoVigente().startsWith(QStringLiteral("H1;9;")));
    const TirasDiario tiras = d.Tiras();
    d.Cerrar(true);
    const LecturaDiario l = LeerDiario(d.Ruta());
    QVERIFY(l.cierreNormal);
    QVERIFY(l.tiras == tiras);
}

// An entry typed on empty tapes changes the state at every key: that must
// not rewrite the journal at every key, as emptied tapes do once.
void TestDiarioTiras::estadosSinLineasNoCompactan()
{
    DiarioAtado d(c_->estado);
    d.Abrir();
    for (int i = 0; i < 200; ++i) {
        const qint64 antes = d.TamanoDiario();
        d.EstadoAnotado(i % 3, QStringLiteral("C1;%1;0;;0;0;0;0;0;0;0;1;0").arg(i));
        QVERIFY(d.TamanoDiario() > antes);
    }
    QCOMPARE(LeerDiario(d.Ruta()).tiras, d.Tiras());
}

void TestDiarioTiras::dosEscritoresDosDiarios()
{
    DiarioAtado a(c_->estado), b(c_->estado);
    a.Abrir();
    b.Abrir();
    QVERIFY(a.Activo() && b.Activo());
    QVERIFY(a.Ruta() != b.Ruta());
    a.LineasAnadidas(0, {QStringLiteral("de a")});
    b.LineasAnadidas(0, {QStringLiteral("de b")});
    QCOMPARE(LeerDiario(a.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("de a")});
    QCOMPARE(LeerDiario(b.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("de b")});
    // Neither takes the other's journal for an orphan.
    QVERIFY(DiariosHuerfanos(c_->estado).isEmpty());
    DiarioAtado c(c_->estado);
    QVERIFY(!c.Abrir().hay);
    QCOMPARE(LeerDiario(a.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("de a")});
}


// At most one flush per interval while records arrive, the last burst
// flushed once the interval passes, and at once when asked, without the
// caller waiting for the disk; what is asked while a flush runs is flushed
// once after it.
void TestDiarioTiras::sincronizacion()
{
    DiarioProbado d(c_->estado);
    d.PonerIntervaloSincronizacion(60 * 60 * 1000);
    d.Abrir();
    const int alAbrir = d.sincronizaciones;
    const int escritasAlAbrir = d.escrituras;
    for (int i = 0; i < 100; ++i)
        d.LineasAnadidas(0, {QString::number(i)});
    QCOMPARE(d.escrituras, escritasAlAbrir + 100);
    QCOMPARE(d.sincronizaciones, alAbrir);

    d.retener = true;
    d.Sincronizar();
    // Back while the disk is still busy with it.
    QTRY_VERIFY_WITH_TIMEOUT(d.reteniendo, 10000);
    QCOMPARE(d.sincronizaciones, alAbrir + 1);
    d.Sincronizar(); // nothing new
    d.LineasAnadidas(0, {QStringLiteral("mientras")});
    QCOMPARE(d.escrituras, escritasAlAbrir + 101); // appending goes on meanwhile
    d.Sincronizar();
    d.LineasAnadidas(0, {QStringLiteral("y otra")});
    d.Sincronizar();
    d.retener = false;
    d.soltar.release();
    QTRY_COMPARE_WITH_TIMEOUT(d.sincronizaciones, alAbrir + 2, 10000);

    d.PonerIntervaloSincronizacion(20);
    for (int i = 0; i < 10; ++i)
        d.LineasAnadidas(0, {QString::number(i)});
    QTRY_COMPARE_WITH_TIMEOUT(d.sincronizaciones, alAbrir + 3, 10000);
    QCoreApplication::processEvents();
    d.Sincronizar(); // nothing new since the interval's flush
    // Closing ends the flushing thread after whatever was asked of it.
    d.Cerrar(false);
    QCOMPARE(d.sincronizaciones, alAbrir + 3);
    QVERIFY2(d.Aviso().isEmpty(), qPrintable(d.Aviso()));
}


QTEST_GUILESS_MAIN(TestDiarioTiras)
#include "test_diario_tiras.moc"
