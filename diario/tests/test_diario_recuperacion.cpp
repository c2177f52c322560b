// Taking over at start: live journals are never taken, orphans are, a real
// crash comes back, damaged and several orphans are kept aside, and a normal
// close keeps or drops the tapes.

#include "DiarioProbado.h"

#include "DescribirTiras.h"

#include <QRandomGenerator>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Diario;

class TestDiarioRecuperacion : public QObject {
    Q_OBJECT
private slots:
    void init() { c_ = std::make_unique<CarpetaPrueba>(); QVERIFY(c_->dir.isValid()); }
    void huerfanos();
    void caidaRealDeUnProceso();
    void recuperacion_data();
    void recuperacion();
    void variosHuerfanos();
    void estados_data();
    void estados();
    void nadaLegible();
    void cierreNormal_data();
    void cierreNormal();

private:
    std::unique_ptr<CarpetaPrueba> c_;
};

// A live writer's journal is never offered; one whose owner is gone is, and
// so is one without any lock. Files that are not journals are not.
void TestDiarioRecuperacion::huerfanos()
{
    DiarioAtado vivo(c_->estado);
    vivo.Abrir();
    vivo.LineasAnadidas(0, {QStringLiteral("vivo")});
    QVERIFY(DiariosHuerfanos(c_->estado).isEmpty());
    // The test itself is alive: its own lock, however old, is not stale.
    Fechar(vivo.Ruta() + QStringLiteral(".lock"), -3 * 24 * 3600);
    QVERIFY(DiariosHuerfanos(c_->estado).isEmpty());

    const QString muerto = DejarHuerfano(vivo, QStringLiteral("tiras-50.diario"));
    const QString sinCerrojo = QDir(c_->estado).filePath(QStringLiteral("tiras-51.diario"));
    QFile::copy(vivo.Ruta(), sinCerrojo);
    Fechar(sinCerrojo, -60);
    Fechar(muerto, -30);
    Escribir(QDir(c_->estado).filePath(QStringLiteral("tiras-52.diario.bak")), "x");
    QVERIFY(QDir(c_->estado).mkdir(QStringLiteral("tiras-53.diario")));

    QCOMPARE(DiariosHuerfanos(c_->estado), (QStringList{muerto, sinCerrojo}));
    // Looking does not take them.
    QCOMPARE(DiariosHuerfanos(c_->estado), (QStringList{muerto, sinCerrojo}));

    // A glance at the sizes counts the journals alone, whoever owns them,
    // and takes none.
    vivo.LineasAnadidas(0, QStringList(50, QStringLiteral("el más largo")));
    qint64 mayor = 0;
    for (const QString &ruta : {vivo.Ruta(), muerto, sinCerrojo})
        mayor = std::max(mayor, QFileInfo(ruta).size());
    QCOMPARE(mayor, QFileInfo(vivo.Ruta()).size());
    Escribir(QDir(c_->estado).filePath(QStringLiteral("tiras-54.diario.bak")), QByteArray(int(mayor) + 100, 'x'));
    QCOMPARE(TamanoMayorDiario(c_->estado), mayor);
    QCOMPARE(DiariosHuerfanos(c_->estado), (QStringList{muerto, sinCerrojo}));
    QCOMPARE(TamanoMayorDiario(QDir(c_->estado).filePath(QStringLiteral("no-existe"))), qint64(0));
}


// A writer in a child process that dies without closing leaves a journal
// the next start recovers.
void TestDiarioRecuperacion::caidaRealDeUnProceso()
{
    const pid_t hijo = fork();
    QVERIFY(hijo >= 0);
    if (hijo == 0) {
        DiarioAtado d(c_->estado);
        d.Abrir();
        d.LineasAnadidas(0, {QStringLiteral("12,00 +"), QStringLiteral("30,00 +")});
        d.AnotacionAnadida(0, QStringLiteral("antes de caer"));
        ::raise(SIGKILL);
        _exit(3);
    }
    int estado = 0;
    QCOMPARE(::waitpid(hijo, &estado, 0), hijo);
    QVERIFY(WIFSIGNALED(estado));
    QCOMPARE(DiariosHuerfanos(c_->estado).size(), 1);

    DiarioAtado d(c_->estado);
    const Recuperacion r = d.Abrir();
    QVERIFY(r.hay);
    QVERIFY(!r.cierreNormal);
    QCOMPARE(r.lineasNoLeidas, 0);
    QCOMPARE(r.tiras.tiras[0].lineas,
             (QStringList{QStringLiteral("12,00 +"), QStringLiteral("30,00 +"), QStringLiteral("antes de caer")}));
    QCOMPARE(r.tiras.tiras[0].IndicesAnotaciones(), QList<int>{2});
    QVERIFY(!MensajeRecuperacion(r).isEmpty());
    // The recovered tapes are in the store and in the new journal; the old one is gone.
    QCOMPARE(Describir(d.Tiras()), Describir(r.tiras));
    QCOMPARE(Describir(LeerDiario(d.Ruta()).tiras), Describir(r.tiras));
    const QString nombre = QFileInfo(d.Ruta()).fileName();
    QCOMPARE(QDir(c_->estado).entryList({QStringLiteral("tiras-*")}, QDir::Files),
             (QStringList{nombre, nombre + QStringLiteral(".lock")}));
    // The journal writes its snapshots from the store: one made long after
    // the takeover still holds what was recovered.
    const qint64 antes = d.TamanoDiario();
    for (int i = 0; d.TamanoDiario() >= antes && i < 20000; ++i)
        d.FilasReescritas(0, {{0, QStringLiteral("%1,00 +").arg(i % 100, 5)}});
    QVERIFY2(d.TamanoDiario() < antes + DiarioTiras::TamanoMinimoCompactar, "el diario no se compactó");
    const TirasDiario tras = LeerDiario(d.Ruta()).tiras;
    QCOMPARE(tras.tiras[0].lineas.mid(1), r.tiras.tiras[0].lineas.mid(1));
    QCOMPARE(tras.tiras[0].IndicesAnotaciones(), QList<int>{2});
}


void TestDiarioRecuperacion::recuperacion_data()
{
    QTest::addColumn<int>("cortar");        // bytes cut off the journal's end
    QTest::addColumn<qint64>("noLeidas");
    QTest::addColumn<QStringList>("lineas"); // tape 0 recovered

    QTest::newRow("intacto") << 0 << 0LL << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("sin el último salto de línea") << 1 << 1LL << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("cortado dentro del último registro")
        << 3 << 1LL << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}


// A crashed journal is recovered into the new one; a damaged one is kept as
// .bak beside it.
void TestDiarioRecuperacion::recuperacion()
{
    QFETCH(int, cortar);
    QFETCH(qint64, noLeidas);
    QFETCH(QStringList, lineas);

    QString huerfano;
    {
        DiarioAtado viejo(c_->estado);
        viejo.Abrir();
        viejo.LineasAnadidas(0, {QStringLiteral("a"), QStringLiteral("b")});
        viejo.TiraCargada(0, {QStringLiteral("a"), QStringLiteral("b")}, {1});
        viejo.LineasAnadidas(0, {QStringLiteral("c")});
        huerfano = DejarHuerfano(viejo, QStringLiteral("tiras-9.diario"));
        viejo.Cerrar(false);
    }
    QVERIFY(QFile::resize(huerfano, Tamano(huerfano) - cortar));

    DiarioAtado d(c_->estado);
    const Recuperacion r = d.Abrir();
    QVERIFY(r.hay);
    QCOMPARE(r.tiras.tiras[0].lineas, lineas);
    QCOMPARE(r.tiras.tiras[0].IndicesAnotaciones(), QList<int>{1});
    QCOMPARE(r.tiras.modoCargado, 0);
    QCOMPARE(r.lineasNoLeidas, noLeidas);
    QCOMPARE(Describir(d.Tiras()), Describir(r.tiras));
    QCOMPARE(Describir(LeerDiario(d.Ruta()).tiras), Describir(r.tiras));
    QVERIFY(!QFile::exists(huerfano));
    QVERIFY(!QFile::exists(huerfano + QStringLiteral(".lock")));
    if (noLeidas) {
        QCOMPARE(r.copiaDanada, huerfano + QStringLiteral(".bak"));
        QVERIFY(QFile::exists(r.copiaDanada));
        QVERIFY(MensajeRecuperacion(r).contains(r.copiaDanada));
    } else {
        QVERIFY(r.copiaDanada.isEmpty());
    }
    // Nothing left to take over.
    DiarioAtado otro(c_->estado);
    QVERIFY(!otro.Abrir().hay);
}


// The most recently written orphan is recovered; the others are kept aside.
void TestDiarioRecuperacion::variosHuerfanos()
{
    QStringList rutas;
    {
        DiarioAtado viejo(c_->estado);
        viejo.Abrir();
        for (int i = 0; i < 3; ++i) {
            viejo.TiraVaciada(0);
            viejo.LineasAnadidas(0, {QStringLiteral("sesión %1").arg(i)});
            rutas << DejarHuerfano(viejo, QStringLiteral("tiras-%1.diario").arg(20 + i));
            Fechar(rutas.last(), i == 1 ? -10 : -100 + i);
        }
        viejo.Cerrar(false);
    }
    DiarioAtado d(c_->estado);
    const Recuperacion r = d.Abrir();
    QCOMPARE(r.tiras.tiras[0].lineas, QStringList{QStringLiteral("sesión 1")});
    QCOMPARE(r.apartados.size(), 2);
    for (const QString &apartado : r.apartados) {
        QVERIFY(apartado.endsWith(QStringLiteral(".bak")));
        QVERIFY(QFile::exists(apartado));
    }
    QVERIFY(MensajeRecuperacion(r).contains(r.apartados.first()));
    QVERIFY(DiariosHuerfanos(c_->estado).isEmpty());
}


void TestDiarioRecuperacion::estados_data()
{
    QTest::addColumn<bool>("lineaTrasElEstado"); // a crash between a line and its state
    QTest::addColumn<bool>("conservar");         // closed normally, keeping the tapes
    QTest::addColumn<QString>("vigente");
    QTest::newRow("caída con el estado al día") << false << false << "C1;20;1;+;30;20;2;0;0;0;0;2;0";
    QTest::newRow("caída entre la línea y su estado") << true << false << "";
    QTest::newRow("cierre conservando") << false << true << "C1;20;1;+;30;20;2;0;0;0;0;2;0";
}

// A tape comes back with its state when the state describes it, in the
// recovery and in the new journal that takes it over.
void TestDiarioRecuperacion::estados()
{
    QFETCH(bool, lineaTrasElEstado);
    QFETCH(bool, conservar);
    QFETCH(QString, vigente);
    {
        DiarioAtado viejo(c_->estado);
        viejo.Abrir();
        viejo.LineasAnadidas(0, {QStringLiteral("10,00 +"), QStringLiteral("20,00 +")});
        viejo.EstadoAnotado(0, QStringLiteral("C1;20;1;+;30;20;2;0;0;0;0;2;0"));
        viejo.EstadoAnotado(2, QStringLiteral("H1;01:;0;0;0;0;0;0;0"));
        if (lineaTrasElEstado)
            viejo.LineasAnadidas(0, {QStringLiteral("5,00 +")});
        if (conservar)
            viejo.Cerrar(true);
    }
    DiarioAtado d(c_->estado);
    const Recuperacion r = d.Abrir();
    QVERIFY(r.hay);
    QCOMPARE(r.tiras.tiras[0].EstadoVigente(), vigente);
    QCOMPARE(r.tiras.tiras[2].EstadoVigente(), QStringLiteral("H1;01:;0;0;0;0;0;0;0"));
    const LecturaDiario l = LeerDiario(d.Ruta());
    QVERIFY(l.tiras == r.tiras);
}

// Random bytes where a journal was: nothing recovered, and the message says
// so and where the damaged file is, instead of announcing tapes recovered.
void TestDiarioRecuperacion::nadaLegible()
{
    QVERIFY(QDir().mkpath(c_->estado));
    const QString ruta = QDir(c_->estado).filePath(QStringLiteral("tiras-7.diario"));
    QByteArray basura(3000, '\0');
    QRandomGenerator azar(7);
    for (char &c : basura)
        c = char(azar.bounded(256));
    Escribir(ruta, basura);
    CerrojoHuerfano(ruta);

    DiarioAtado d(c_->estado);
    const Recuperacion r = d.Abrir();
    QVERIFY(r.hay);
    QVERIFY(r.tiras.Vacias());
    QCOMPARE(r.copiaDanada, ruta + QStringLiteral(".bak"));
    QCOMPARE(Leer(r.copiaDanada), basura);
    QCOMPARE(MensajeRecuperacion(r), QStringLiteral("No se ha podido recuperar nada de las tiras de la sesión anterior: "
                                                    "su diario está dañado y se guarda en %1.")
                                         .arg(r.copiaDanada));
}

void TestDiarioRecuperacion::cierreNormal_data()
{
    QTest::addColumn<bool>("conservar");
    QTest::addColumn<bool>("vacias");
    QTest::newRow("conservando") << true << false;
    QTest::newRow("sin conservar") << false << false;
    QTest::newRow("conservando tiras vacías") << true << true;
}


void TestDiarioRecuperacion::cierreNormal()
{
    QFETCH(bool, conservar);
    QFETCH(bool, vacias);

    QString ruta;
    TirasDiario antes;
    {
        DiarioAtado d(c_->estado);
        d.Abrir();
        ruta = d.Ruta();
        if (!vacias) {
            for (int i = 0; i < 200; ++i)
                d.LineasAnadidas(i % 3, {QStringLiteral("%1,00 +").arg(i)});
            d.AnotacionAnadida(1, QStringLiteral("nota"));
            d.TiraCargada(1, {QStringLiteral("x")}, {0});
        }
        antes = d.Tiras();
        d.Cerrar(conservar);
        QVERIFY(!d.Activo());
        d.LineasAnadidas(0, {QStringLiteral("tras cerrar")}); // no effect, no crash
    }
    QVERIFY(!QFile::exists(ruta + QStringLiteral(".lock")));
    const bool queda = conservar && !vacias;
    QCOMPARE(QFile::exists(ruta), queda);
    if (!queda) {
        QVERIFY(QDir(c_->estado).entryList(QDir::Files).isEmpty());
        return;
    }
    const LecturaDiario l = LeerDiario(ruta);
    QVERIFY(l.cierreNormal);
    QVERIFY(l.tiras == antes);

    DiarioAtado siguiente(c_->estado);
    const Recuperacion r = siguiente.Abrir();
    QVERIFY(r.hay);
    QVERIFY(r.cierreNormal);
    QVERIFY(r.tiras == antes);
    QCOMPARE(MensajeRecuperacion(r), QString()); // restored silently
    // The restored tapes are protected again, without the close marker.
    QVERIFY(!LeerDiario(siguiente.Ruta()).cierreNormal);
    QVERIFY(LeerDiario(siguiente.Ruta()).tiras == antes);
}


QTEST_GUILESS_MAIN(TestDiarioRecuperacion)
#include "test_diario_recuperacion.moc"
