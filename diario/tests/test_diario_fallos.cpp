// Every folder or disk that cannot be used leaves the writer a quiet no-op
// with one Spanish message, and names already taken are never opened.

#include "DiarioProbado.h"

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Diario::ClaseAvisoDiario)

using namespace Diario;

class TestDiarioFallos : public QObject {
    Q_OBJECT
private slots:
    void init() { c_ = std::make_unique<CarpetaPrueba>(); QVERIFY(c_->dir.isValid()); }
    void carpetasInservibles_data();
    void carpetasInservibles();
    void carpetaSinPermiso();
    void causasAlEmpezar_data();
    void causasAlEmpezar();
    void cerrojoImposible();
    void nombresOcupadosSeSaltan();
    void erroresDeEscritura_data();
    void erroresDeEscritura();
    void carpetaEstado();
    void textosDeAviso_data();
    void textosDeAviso();

private:
    std::unique_ptr<CarpetaPrueba> c_;
};

void TestDiarioFallos::carpetasInservibles_data()
{
    QTest::addColumn<QString>("prepara"); // what stands where the state folder should be
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<ClaseAvisoDiario>("clase");
    QTest::newRow("un archivo") << "archivo" << "no es una carpeta" << ClaseAvisoDiario::NoEsCarpeta;
    QTest::newRow("enlace a /dev/null") << "null" << "no es una carpeta" << ClaseAvisoDiario::NoEsCarpeta;
    QTest::newRow("dentro de un archivo") << "dentro" << "no se puede crear la carpeta"
                                          << ClaseAvisoDiario::CarpetaNoCreada;
}


// The calculator goes on: every call a no-op, one message naming the cause.
void TestDiarioFallos::carpetasInservibles()
{
    QFETCH(QString, prepara);
    QFETCH(QString, motivo);
    QFETCH(ClaseAvisoDiario, clase);

    QString carpeta = c_->estado;
    if (prepara == QLatin1String("archivo"))
        Escribir(carpeta, "no soy una carpeta");
    else if (prepara == QLatin1String("null"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), carpeta));
    else {
        Escribir(c_->estado, "x");
        carpeta = c_->estado + QStringLiteral("/Tallyra");
    }
    DiarioAtado d(carpeta);
    QVERIFY(!d.Abrir().hay);
    QVERIFY(!d.Activo());
    QVERIFY2(d.Aviso().startsWith(QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: ")),
             qPrintable(d.Aviso()));
    QVERIFY2(d.Aviso().contains(motivo) && d.Aviso().contains(carpeta), qPrintable(d.Aviso()));
    // The kind says the same, with the folder as its first datum.
    QVERIFY(d.Fallo());
    QVERIFY(d.Fallo()->clase() == clase);
    QCOMPARE(d.Fallo()->Dato(0), carpeta);
    d.LineasAnadidas(0, {QStringLiteral("1")});
    d.TiraVaciada(0);
    d.Sincronizar();
    d.Cerrar(true);
    QVERIFY(QFileInfo(c_->estado).isSymLink() || QFileInfo(c_->estado).isFile());
}


void TestDiarioFallos::carpetaSinPermiso()
{
    if (::geteuid() == 0)
        QSKIP("Como root los permisos de la carpeta no impiden escribir");
    QVERIFY(QDir().mkpath(c_->estado));
    QVERIFY(QFile::setPermissions(c_->estado, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    DiarioAtado d(c_->estado);
    d.Abrir();
    QFile::setPermissions(c_->estado, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!d.Activo());
    QCOMPARE(d.Aviso(), QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: "
                                       "no se puede escribir en %1 (Permiso denegado).")
                            .arg(c_->estado));
}


void TestDiarioFallos::causasAlEmpezar_data()
{
    QTest::addColumn<int>("alAbrir");    // errno of every open, 0 for none
    QTest::addColumn<int>("alEscribir"); // errno of every write, 0 for none
    QTest::addColumn<QString>("motivo");
    QTest::newRow("solo lectura") << int(EROFS) << 0 << "Sistema de archivos de solo lectura";
    QTest::newRow("sin permiso") << int(EACCES) << 0 << "Permiso denegado";
    QTest::newRow("sin nodos libres") << int(ENOSPC) << 0 << "No queda espacio en el dispositivo";
    QTest::newRow("disco lleno") << 0 << int(ENOSPC) << "No queda espacio en el dispositivo";
    QTest::newRow("cuota agotada") << 0 << int(EDQUOT) << "Cuota de disco excedida";
    QTest::newRow("disco que falla") << 0 << int(EIO) << "Error de entrada/salida";
}

// A folder the journal cannot be started in is reported with the system's
// own cause, the lock's creation included, and leaves nothing behind.
void TestDiarioFallos::causasAlEmpezar()
{
    QFETCH(int, alAbrir);
    QFETCH(int, alEscribir);
    QFETCH(QString, motivo);

    QVERIFY(QDir().mkpath(c_->estado));
    DiarioProbado d(c_->estado);
    d.errorApertura = alAbrir;
    d.errorEscritura = alEscribir;
    QVERIFY(!d.Abrir().hay);
    QVERIFY(!d.Activo());
    QCOMPARE(d.Aviso(), QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: "
                                       "no se puede escribir en %1 (%2).")
                            .arg(c_->estado, motivo));
    QVERIFY2(QDir(c_->estado).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             qPrintable(QDir(c_->estado).entryList(QDir::AllEntries | QDir::Hidden).join(u' ')));
}

// A lock that cannot be created for real (its name one byte too long for
// the system, the journal's own just short enough) is said by its cause,
// not as "the lock cannot be created".
void TestDiarioFallos::cerrojoImposible()
{
    QString carpeta = c_->dir.path();
    const int largo = 4095 - int(QByteArrayLiteral("/tiras-1.diario").size()) - 2;
    while (carpeta.size() < largo)
        carpeta += QLatin1Char('/') + QString(qMin(200, int(largo - carpeta.size() - 1)), u'd');
    QCOMPARE(carpeta.size(), largo);
    QVERIFY(QDir().mkpath(carpeta));
    DiarioAtado d(carpeta);
    d.Abrir();
    QVERIFY(!d.Activo());
    QCOMPARE(d.Aviso(), QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: "
                                       "no se puede escribir en %1 (La ruta es demasiado larga).")
                            .arg(carpeta));
}


// A folder, a link to a device or a pipe under a journal's name is neither
// written through, nor read, nor taken for an orphan.
void TestDiarioFallos::nombresOcupadosSeSaltan()
{
    QVERIFY(QDir().mkpath(c_->estado));
    const QDir dir(c_->estado);
    QVERIFY(dir.mkdir(QStringLiteral("tiras-1.diario")));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("tiras-2.diario"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("tiras-3.diario"))));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tiras-4.diario"))).constData(), 0600), 0);

    QVERIFY(DiariosHuerfanos(c_->estado).isEmpty());
    // A folder and a pipe are not plain files; the links are never followed.
    const ErrorDiario::Clase clases[] = {ErrorDiario::Clase::NoEsArchivo, ErrorDiario::Clase::Enlace,
                                         ErrorDiario::Clase::Enlace, ErrorDiario::Clase::NoEsArchivo};
    for (int n = 1; n <= 4; ++n) {
        const QString ruta = dir.filePath(QStringLiteral("tiras-%1.diario").arg(n));
        const LecturaDiario l = LeerDiario(ruta);
        QVERIFY(l.error);
        QCOMPARE(l.error->clase(), clases[n - 1]);
        QCOMPARE(l.error->Datos(), QStringList{ruta});
    }

    DiarioAtado d(c_->estado);
    QVERIFY(!d.Abrir().hay);
    QVERIFY2(d.Activo(), qPrintable(d.Aviso()));
    QCOMPARE(d.Ruta(), dir.filePath(QStringLiteral("tiras-5.diario")));
    d.LineasAnadidas(0, {QStringLiteral("a salvo")});
    QCOMPARE(LeerDiario(d.Ruta()).tiras.tiras[0].lineas, QStringList{QStringLiteral("a salvo")});
    d.Cerrar(false);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("tiras-1.diario"))).isDir());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("tiras-2.diario"))).isSymLink());
}


void TestDiarioFallos::erroresDeEscritura_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("hasta"); // bytes accepted before the failure
    QTest::addColumn<bool>("enSincronizacion");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("disco lleno") << int(ENOSPC) << -1LL << false << "No queda espacio en el dispositivo";
    QTest::newRow("disco lleno a mitad de registro") << int(ENOSPC) << 7LL << false << "No queda espacio en el dispositivo";
    QTest::newRow("cuota") << int(EDQUOT) << -1LL << false << "Cuota de disco excedida";
    QTest::newRow("fallo al sincronizar") << int(EIO) << -1LL << true << "Error de entrada/salida";
}


// A failing disk turns the writer off for good with one message; the journal
// keeps what was written before, and closing removes it.
void TestDiarioFallos::erroresDeEscritura()
{
    QFETCH(int, error);
    QFETCH(qint64, hasta);
    QFETCH(bool, enSincronizacion);
    QFETCH(QString, motivo);

    DiarioProbado d(c_->estado);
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


void TestDiarioFallos::carpetaEstado()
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


// Every warning word for word, as the user reads it once.
void TestDiarioFallos::textosDeAviso_data()
{
    QTest::addColumn<ClaseAvisoDiario>("clase");
    QTest::addColumn<QStringList>("datos");
    QTest::addColumn<QString>("texto");
    const QString inicio = QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: ");
    QTest::newRow("no se escribe") << ClaseAvisoDiario::NoSeEscribe
                                   << QStringList{"/e/tiras-1.diario", "No queda espacio en el dispositivo"}
                                   << inicio + "no se puede escribir en /e/tiras-1.diario (No queda espacio en el dispositivo).";
    QTest::newRow("carpeta no creada") << ClaseAvisoDiario::CarpetaNoCreada << QStringList{"/e", "Permiso denegado"}
                                       << inicio + "no se puede crear la carpeta /e (Permiso denegado).";
    QTest::newRow("no es carpeta") << ClaseAvisoDiario::NoEsCarpeta << QStringList{"/e"}
                                   << inicio + "/e no es una carpeta.";
    QTest::newRow("demasiados diarios") << ClaseAvisoDiario::DemasiadosDiarios << QStringList{"/e"}
                                        << inicio + "hay demasiados diarios en uso en /e.";
}

void TestDiarioFallos::textosDeAviso()
{
    QFETCH(ClaseAvisoDiario, clase);
    QFETCH(QStringList, datos);
    QFETCH(QString, texto);
    QCOMPARE(AvisoDiario(clase, datos).Mensaje(), texto);
}

QTEST_GUILESS_MAIN(TestDiarioFallos)
#include "test_diario_fallos.moc"
