// The journal writer on real folders: what it writes replays to the tapes,
// compaction keeps them, live journals are never taken, orphans are, normal
// closes, and every folder or disk that cannot be used leaves a quiet no-op
// with one Spanish message.

#include "DiarioTiras.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "DescribirTiras.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Diario;

namespace {

// The system calls counted, and failing on demand. Flushes run on the
// writer's thread: what they read or count is atomic, and they can be held
// as a slow disk would hold them.
class DiarioProbado : public DiarioTiras {
public:
    using DiarioTiras::DiarioTiras;
    ~DiarioProbado() override
    {
        soltar.release(1000);
        DetenerSincronizacion();
    }
    int escrituras = 0;
    std::atomic<int> sincronizaciones{0};
    int errorEscritura = 0;      // errno for every write once set
    qint64 bytesHastaFallo = -1; // bytes written before a short write, then errorEscritura
    std::atomic<int> errorSincronizacion{0};
    std::atomic<bool> retener{false}; // flushes wait for soltar
    std::atomic<bool> reteniendo{false};
    QSemaphore soltar;

protected:
    qint64 EscribirSistema(int fd, const char *datos, qint64 tamano) override
    {
        ++escrituras;
        if (bytesHastaFallo >= 0 && tamano > bytesHastaFallo) {
            const qint64 n = bytesHastaFallo;
            bytesHastaFallo = -1;
            if (n > 0)
                return DiarioTiras::EscribirSistema(fd, datos, n);
        }
        if (errorEscritura) {
            errno = errorEscritura;
            return -1;
        }
        return DiarioTiras::EscribirSistema(fd, datos, tamano);
    }
    int SincronizarSistema(int fd) override
    {
        ++sincronizaciones;
        if (retener) {
            reteniendo = true;
            // Only a safety net: the test releases it.
            soltar.tryAcquire(1, 30000);
            reteniendo = false;
        }
        if (errorSincronizacion) {
            errno = errorSincronizacion;
            return -1;
        }
        return DiarioTiras::SincronizarSistema(fd);
    }
};


qint64 Tamano(const QString &ruta)
{
    return QFileInfo(ruta).size();
}

// A lock as a crashed instance leaves it: a process that no longer exists.
void CerrojoHuerfano(const QString &diario)
{
    QFile f(diario + QStringLiteral(".lock"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("2147483646\ntallyra\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

// Sets when ruta was last written, segundos from now.
void Fechar(const QString &ruta, int segundos)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
}

void Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The journal of a finished writer, moved aside to a name of its own with a
// stale lock, as a crash would have left it.
QString DejarHuerfano(DiarioTiras &d, const QString &nombre)
{
    const QString destino = QFileInfo(d.Ruta()).dir().filePath(nombre);
    d.Sincronizar();
    QFile::copy(d.Ruta(), destino);
    CerrojoHuerfano(destino);
    return destino;
}

using Paso = std::function<void(DiarioTiras &)>;

} // namespace

Q_DECLARE_METATYPE(Paso)
Q_DECLARE_METATYPE(Diario::TirasDiario)

class TestDiarioTiras : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reproduccion_data();
    void reproduccion();
    void compactacionConservaLasTiras();
    void vaciarTodasCompacta();
    void dosEscritoresDosDiarios();
    void huerfanos();
    void caidaRealDeUnProceso();
    void recuperacion_data();
    void recuperacion();
    void variosHuerfanos();
    void cierreNormal_data();
    void cierreNormal();
    void sincronizacion();
    void carpetasInservibles_data();
    void carpetasInservibles();
    void carpetaSinPermiso();
    void nombresOcupadosSeSaltan();
    void erroresDeEscritura_data();
    void erroresDeEscritura();
    void carpetaEstado();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString carpeta_;
};

void TestDiarioTiras::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    carpeta_ = dir_->filePath(QStringLiteral("estado"));
}

void TestDiarioTiras::reproduccion_data()
{
    QTest::addColumn<Paso>("paso");
    QTest::addColumn<TirasDiario>("esperado");

    TirasDiario t;
    t.tiras[0] = {{QStringLiteral("10,00 +"), QStringLiteral("20,00 +"), QStringLiteral("a\tb\\c\nd")}, {false, false, false}};
    QTest::newRow("líneas") << Paso([](DiarioTiras &d) {
        d.LineasAnadidas(0, {QStringLiteral("10,00 +")});
        d.LineasAnadidas(0, {QStringLiteral("20,00 +"), QStringLiteral("a\tb\\c\nd")});
        d.LineasAnadidas(5, {QStringLiteral("otra tira")});
        d.LineasAnadidas(-1, {QStringLiteral("otra tira")});
    }) << t;

    t = {};
    t.tiras[1] = {{QStringLiteral("01/03/2024"), QStringLiteral("señor €")}, {false, true}};
    QTest::newRow("anotación") << Paso([](DiarioTiras &d) {
        d.LineasAnadidas(1, {QStringLiteral("01/03/2024")});
        d.AnotacionAnadida(1, QStringLiteral("señor €"));
    }) << t;

    t = {};
    t.tiras[0] = {{QStringLiteral("c")}, {false}};
    QTest::newRow("vaciado") << Paso([](DiarioTiras &d) {
        d.LineasAnadidas(0, {QStringLiteral("a")});
        d.LineasAnadidas(2, {QStringLiteral("b")});
        d.TiraVaciada(2);
        d.TiraVaciada(0);
        d.LineasAnadidas(0, {QStringLiteral("c")});
    }) << t;

    t = {};
    t.tiras[0] = {{QStringLiteral("15,00 +"), QStringLiteral("nota"), QStringLiteral("45,00 T")}, {false, true, false}};
    QTest::newRow("filas; las de fuera se ignoran") << Paso([](DiarioTiras &d) {
        d.LineasAnadidas(0, {QStringLiteral("10,00 +")});
        d.AnotacionAnadida(0, QStringLiteral("nota"));
        d.LineasAnadidas(0, {QStringLiteral("40,00 T")});
        d.FilasReescritas(0, {{0, QStringLiteral("15,00 +")}, {2, QStringLiteral("45,00 T")}, {3, QStringLiteral("fuera")},
                              {-1, QStringLiteral("fuera")}});
    }) << t;

    t = {};
    t.tiras[0] = {{QStringLiteral("calc")}, {false}};
    t.tiras[2] = {{QStringLiteral("1:00"), QStringLiteral("n"), QStringLiteral("2:00")}, {false, true, false}};
    t.modoCargado = 2;
    QTest::newRow("carga; anotaciones desordenadas o fuera") << Paso([](DiarioTiras &d) {
        d.LineasAnadidas(0, {QStringLiteral("calc")});
        d.LineasAnadidas(2, {QStringLiteral("viejo")});
        d.TiraCargada(2, {QStringLiteral("1:00"), QStringLiteral("n"), QStringLiteral("2:00")}, {1, 7, 1, -2});
    }) << t;

    t = {};
    t.tiras[1] = {{QStringLiteral("f")}, {false}};
    t.modoCargado = 3;
    QTest::newRow("carga desde Varios cambia solo el modo") << Paso([](DiarioTiras &d) {
        d.LineasAnadidas(1, {QStringLiteral("f")});
        d.TiraCargada(3, {}, {});
    }) << t;
}

// What the writer holds, what it wrote, and a journal restarted from it agree.
void TestDiarioTiras::reproduccion()
{
    QFETCH(Paso, paso);
    QFETCH(TirasDiario, esperado);

    DiarioTiras d(carpeta_);
    QVERIFY(!d.Abrir().hay);
    QVERIFY2(d.Activo(), qPrintable(d.Aviso()));
    paso(d);
    QCOMPARE(Describir(d.Tiras()), Describir(esperado));
    const LecturaDiario l = LeerDiario(d.Ruta());
    QVERIFY2(l.ok, qPrintable(l.error));
    QVERIFY(!l.danado);
    QCOMPARE(Describir(l.tiras), Describir(esperado));
    QVERIFY(l.tiras == esperado);
}

// Growth beyond a few times the live tapes rewrites the journal as a
// snapshot: same tapes, smaller file, and appending goes on in the new file.
void TestDiarioTiras::compactacionConservaLasTiras()
{
    DiarioTiras d(carpeta_);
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
    DiarioTiras d(carpeta_);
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

void TestDiarioTiras::dosEscritoresDosDiarios()
{
    DiarioTiras a(carpeta_), b(carpeta_);
    a.Abrir();
    b.Abrir();
    QVERIFY(a.Activo() && b.Activo());
    QVERIFY(a.Ruta() != b.Ruta());
    a.LineasAnadidas(0, {QStringLiteral("de a")});
    b.LineasAnadidas(0, {QStringLiteral("de b")});
    QCOMPARE(LeerDiario(a.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("de a")});
    QCOMPARE(LeerDiario(b.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("de b")});
    // Neither takes the other's journal for an orphan.
    QVERIFY(DiariosHuerfanos(carpeta_).isEmpty());
    DiarioTiras c(carpeta_);
    QVERIFY(!c.Abrir().hay);
    QCOMPARE(LeerDiario(a.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("de a")});
}

// A live writer's journal is never offered; one whose owner is gone is, and
// so is one without any lock. Files that are not journals are not.
void TestDiarioTiras::huerfanos()
{
    DiarioTiras vivo(carpeta_);
    vivo.Abrir();
    vivo.LineasAnadidas(0, {QStringLiteral("vivo")});
    QVERIFY(DiariosHuerfanos(carpeta_).isEmpty());
    // The test itself is alive: its own lock, however old, is not stale.
    Fechar(vivo.Ruta() + QStringLiteral(".lock"), -3 * 24 * 3600);
    QVERIFY(DiariosHuerfanos(carpeta_).isEmpty());

    const QString muerto = DejarHuerfano(vivo, QStringLiteral("tiras-50.diario"));
    const QString sinCerrojo = QDir(carpeta_).filePath(QStringLiteral("tiras-51.diario"));
    QFile::copy(vivo.Ruta(), sinCerrojo);
    Fechar(sinCerrojo, -60);
    Fechar(muerto, -30);
    Escribir(QDir(carpeta_).filePath(QStringLiteral("tiras-52.diario.bak")), "x");
    QVERIFY(QDir(carpeta_).mkdir(QStringLiteral("tiras-53.diario")));

    QCOMPARE(DiariosHuerfanos(carpeta_), (QStringList{muerto, sinCerrojo}));
    // Looking does not take them.
    QCOMPARE(DiariosHuerfanos(carpeta_), (QStringList{muerto, sinCerrojo}));
}

// A writer in a child process that dies without closing leaves a journal
// the next start recovers.
void TestDiarioTiras::caidaRealDeUnProceso()
{
    const pid_t hijo = fork();
    QVERIFY(hijo >= 0);
    if (hijo == 0) {
        DiarioTiras d(carpeta_);
        d.Abrir();
        d.LineasAnadidas(0, {QStringLiteral("12,00 +"), QStringLiteral("30,00 +")});
        d.AnotacionAnadida(0, QStringLiteral("antes de caer"));
        ::raise(SIGKILL);
        _exit(3);
    }
    int estado = 0;
    QCOMPARE(::waitpid(hijo, &estado, 0), hijo);
    QVERIFY(WIFSIGNALED(estado));
    QCOMPARE(DiariosHuerfanos(carpeta_).size(), 1);

    DiarioTiras d(carpeta_);
    const Recuperacion r = d.Abrir();
    QVERIFY(r.hay);
    QVERIFY(!r.cierreNormal);
    QCOMPARE(r.lineasNoLeidas, 0);
    QCOMPARE(r.tiras.tiras[0].lineas,
             (QStringList{QStringLiteral("12,00 +"), QStringLiteral("30,00 +"), QStringLiteral("antes de caer")}));
    QCOMPARE(r.tiras.tiras[0].IndicesAnotaciones(), QList<int>{2});
    QVERIFY(!MensajeRecuperacion(r).isEmpty());
    // The recovered tapes now live in the new journal; the old one is gone.
    QCOMPARE(Describir(LeerDiario(d.Ruta()).tiras), Describir(r.tiras));
    const QString nombre = QFileInfo(d.Ruta()).fileName();
    QCOMPARE(QDir(carpeta_).entryList({QStringLiteral("tiras-*")}, QDir::Files),
             (QStringList{nombre, nombre + QStringLiteral(".lock")}));
}

void TestDiarioTiras::recuperacion_data()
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
void TestDiarioTiras::recuperacion()
{
    QFETCH(int, cortar);
    QFETCH(qint64, noLeidas);
    QFETCH(QStringList, lineas);

    QString huerfano;
    {
        DiarioTiras viejo(carpeta_);
        viejo.Abrir();
        viejo.LineasAnadidas(0, {QStringLiteral("a"), QStringLiteral("b")});
        viejo.TiraCargada(0, {QStringLiteral("a"), QStringLiteral("b")}, {1});
        viejo.LineasAnadidas(0, {QStringLiteral("c")});
        huerfano = DejarHuerfano(viejo, QStringLiteral("tiras-9.diario"));
        viejo.Cerrar(false);
    }
    QVERIFY(QFile::resize(huerfano, Tamano(huerfano) - cortar));

    DiarioTiras d(carpeta_);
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
    DiarioTiras otro(carpeta_);
    QVERIFY(!otro.Abrir().hay);
}

// The most recently written orphan is recovered; the others are kept aside.
void TestDiarioTiras::variosHuerfanos()
{
    QStringList rutas;
    {
        DiarioTiras viejo(carpeta_);
        viejo.Abrir();
        for (int i = 0; i < 3; ++i) {
            viejo.TiraVaciada(0);
            viejo.LineasAnadidas(0, {QStringLiteral("sesión %1").arg(i)});
            rutas << DejarHuerfano(viejo, QStringLiteral("tiras-%1.diario").arg(20 + i));
            Fechar(rutas.last(), i == 1 ? -10 : -100 + i);
        }
        viejo.Cerrar(false);
    }
    DiarioTiras d(carpeta_);
    const Recuperacion r = d.Abrir();
    QCOMPARE(r.tiras.tiras[0].lineas, QStringList{QStringLiteral("sesión 1")});
    QCOMPARE(r.apartados.size(), 2);
    for (const QString &apartado : r.apartados) {
        QVERIFY(apartado.endsWith(QStringLiteral(".bak")));
        QVERIFY(QFile::exists(apartado));
    }
    QVERIFY(MensajeRecuperacion(r).contains(r.apartados.first()));
    QVERIFY(DiariosHuerfanos(carpeta_).isEmpty());
}

void TestDiarioTiras::cierreNormal_data()
{
    QTest::addColumn<bool>("conservar");
    QTest::addColumn<bool>("vacias");
    QTest::newRow("conservando") << true << false;
    QTest::newRow("sin conservar") << false << false;
    QTest::newRow("conservando tiras vacías") << true << true;
}

void TestDiarioTiras::cierreNormal()
{
    QFETCH(bool, conservar);
    QFETCH(bool, vacias);

    QString ruta;
    TirasDiario antes;
    {
        DiarioTiras d(carpeta_);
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
        QVERIFY(QDir(carpeta_).entryList(QDir::Files).isEmpty());
        return;
    }
    const LecturaDiario l = LeerDiario(ruta);
    QVERIFY(l.cierreNormal);
    QVERIFY(l.tiras == antes);

    DiarioTiras siguiente(carpeta_);
    const Recuperacion r = siguiente.Abrir();
    QVERIFY(r.hay);
    QVERIFY(r.cierreNormal);
    QVERIFY(r.tiras == antes);
    QCOMPARE(MensajeRecuperacion(r), QString()); // restored silently
    // The restored tapes are protected again, without the close marker.
    QVERIFY(!LeerDiario(siguiente.Ruta()).cierreNormal);
    QVERIFY(LeerDiario(siguiente.Ruta()).tiras == antes);
}

// At most one flush per interval while records arrive, the last burst
// flushed once the interval passes, and at once when asked, without the
// caller waiting for the disk; what is asked while a flush runs is flushed
// once after it.
void TestDiarioTiras::sincronizacion()
{
    DiarioProbado d(carpeta_);
    d.PonerIntervaloSincronizacion(60 * 60 * 1000);
    d.Abrir();
    const int alAbrir = d.sincronizaciones;
    for (int i = 0; i < 100; ++i)
        d.LineasAnadidas(0, {QString::number(i)});
    QCOMPARE(d.escrituras, 1 + 100);
    QCOMPARE(d.sincronizaciones, alAbrir);

    d.retener = true;
    d.Sincronizar();
    // Back while the disk is still busy with it.
    QTRY_VERIFY_WITH_TIMEOUT(d.reteniendo, 10000);
    QCOMPARE(d.sincronizaciones, alAbrir + 1);
    d.Sincronizar(); // nothing new
    d.LineasAnadidas(0, {QStringLiteral("mientras")});
    QCOMPARE(d.escrituras, 1 + 101); // appending goes on meanwhile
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

void TestDiarioTiras::carpetasInservibles_data()
{
    QTest::addColumn<QString>("prepara"); // what stands where the state folder should be
    QTest::addColumn<QString>("motivo");
    QTest::newRow("un archivo") << "archivo" << "no es una carpeta";
    QTest::newRow("enlace a /dev/null") << "null" << "no es una carpeta";
    QTest::newRow("dentro de un archivo") << "dentro" << "no se puede crear la carpeta";
}

// The calculator goes on: every call a no-op, one message naming the cause.
void TestDiarioTiras::carpetasInservibles()
{
    QFETCH(QString, prepara);
    QFETCH(QString, motivo);

    QString carpeta = carpeta_;
    if (prepara == QLatin1String("archivo"))
        Escribir(carpeta, "no soy una carpeta");
    else if (prepara == QLatin1String("null"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), carpeta));
    else {
        Escribir(carpeta_, "x");
        carpeta = carpeta_ + QStringLiteral("/Tallyra");
    }
    DiarioTiras d(carpeta);
    QVERIFY(!d.Abrir().hay);
    QVERIFY(!d.Activo());
    QVERIFY2(d.Aviso().startsWith(QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: ")),
             qPrintable(d.Aviso()));
    QVERIFY2(d.Aviso().contains(motivo) && d.Aviso().contains(carpeta), qPrintable(d.Aviso()));
    d.LineasAnadidas(0, {QStringLiteral("1")});
    d.TiraVaciada(0);
    d.Sincronizar();
    d.Cerrar(true);
    QVERIFY(QFileInfo(carpeta_).isSymLink() || QFileInfo(carpeta_).isFile());
}

void TestDiarioTiras::carpetaSinPermiso()
{
    if (::geteuid() == 0)
        QSKIP("Como root los permisos de la carpeta no impiden escribir");
    QVERIFY(QDir().mkpath(carpeta_));
    QVERIFY(QFile::setPermissions(carpeta_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    DiarioTiras d(carpeta_);
    d.Abrir();
    QFile::setPermissions(carpeta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!d.Activo());
    QCOMPARE(d.Aviso(), QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: "
                                       "no se puede escribir en %1 (Permiso denegado).")
                            .arg(carpeta_));
}

// A folder, a link to a device or a pipe under a journal's name is neither
// written through, nor read, nor taken for an orphan.
void TestDiarioTiras::nombresOcupadosSeSaltan()
{
    QVERIFY(QDir().mkpath(carpeta_));
    const QDir dir(carpeta_);
    QVERIFY(dir.mkdir(QStringLiteral("tiras-1.diario")));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("tiras-2.diario"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("tiras-3.diario"))));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tiras-4.diario"))).constData(), 0600), 0);

    QVERIFY(DiariosHuerfanos(carpeta_).isEmpty());
    for (int n = 1; n <= 4; ++n) {
        const LecturaDiario l = LeerDiario(dir.filePath(QStringLiteral("tiras-%1.diario").arg(n)));
        QVERIFY(!l.ok);
        QVERIFY2(l.error.contains(QStringLiteral("tiras-%1.diario").arg(n)), qPrintable(l.error));
    }

    DiarioTiras d(carpeta_);
    QVERIFY(!d.Abrir().hay);
    QVERIFY2(d.Activo(), qPrintable(d.Aviso()));
    QCOMPARE(d.Ruta(), dir.filePath(QStringLiteral("tiras-5.diario")));
    d.LineasAnadidas(0, {QStringLiteral("a salvo")});
    QCOMPARE(LeerDiario(d.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("a salvo")});
    d.Cerrar(false);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("tiras-1.diario"))).isDir());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("tiras-2.diario"))).isSymLink());
}

void TestDiarioTiras::erroresDeEscritura_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("hasta"); // bytes accepted before the failure
    QTest::addColumn<bool>("enSincronizacion");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("disco lleno") << int(ENOSPC) << -1LL << false << "No queda espacio en el disco";
    QTest::newRow("disco lleno a mitad de registro") << int(ENOSPC) << 7LL << false << "No queda espacio en el disco";
    QTest::newRow("cuota") << int(EDQUOT) << -1LL << false << "Se ha agotado la cuota de disco";
    QTest::newRow("fallo al sincronizar") << int(EIO) << -1LL << true << "Error de lectura o escritura en el disco";
}

// A failing disk turns the writer off for good with one message; the journal
// keeps what was written before, and closing removes it.
void TestDiarioTiras::erroresDeEscritura()
{
    QFETCH(int, error);
    QFETCH(qint64, hasta);
    QFETCH(bool, enSincronizacion);
    QFETCH(QString, motivo);

    DiarioProbado d(carpeta_);
    d.Abrir();
    d.LineasAnadidas(0, {QStringLiteral("antes")});
    if (enSincronizacion)
        d.errorSincronizacion = error;
    else
        d.errorEscritura = error;
    d.bytesHastaFallo = hasta;
    d.LineasAnadidas(0, {QStringLiteral("durante el fallo")});
    d.Sincronizar();
    // A flush fails on the writer's thread; the writer learns it on its own.
    QTRY_VERIFY_WITH_TIMEOUT(!d.Activo(), 10000);
    QCOMPARE(d.Aviso(), QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: "
                                       "no se puede escribir en %1 (%2).")
                            .arg(d.Ruta(), motivo));
    const QString aviso = d.Aviso();
    const int escrituras = d.escrituras;
    d.errorEscritura = 0;
    d.LineasAnadidas(0, {QStringLiteral("después")});
    d.TiraCargada(0, {QStringLiteral("x")}, {});
    d.Sincronizar();
    QCOMPARE(d.escrituras, escrituras);
    QCOMPARE(d.Aviso(), aviso);

    const LecturaDiario l = LeerDiario(d.Ruta());
    QCOMPARE(l.tiras.tiras[0].lineas.first(), QStringLiteral("antes"));
    QCOMPARE(l.danado, hasta > 0);
    d.Cerrar(true);
    QVERIFY(!QFile::exists(d.Ruta()));
    QVERIFY(!QFile::exists(d.Ruta() + QStringLiteral(".lock")));
}

void TestDiarioTiras::carpetaEstado()
{
    const QByteArray antes = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/var/estado");
    QCOMPARE(CarpetaEstado(), QStringLiteral("/var/estado/Tallyra"));
    qputenv("XDG_STATE_HOME", "relativa");
    QCOMPARE(CarpetaEstado(), QDir::homePath() + QStringLiteral("/.local/state/Tallyra"));
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(CarpetaEstado(), QDir::homePath() + QStringLiteral("/.local/state/Tallyra"));
    if (!antes.isNull())
        qputenv("XDG_STATE_HOME", antes);
}

QTEST_GUILESS_MAIN(TestDiarioTiras)
#include "test_diario_tiras.moc"
