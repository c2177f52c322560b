// The about window: its texts and links, and the update check, through the
// download library of the build tree, against a server on 127.0.0.1 that
// answers newer, same, older, nothing, errors, slowly and far too much; and
// the check where that library is missing.

#include "Acercade.h"
#include "InterfazFalsa.h"
#include "ServidorLocal.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

const QString NoDescarga = QStringLiteral("No se ha podido descargar la actualización \n\rCompruebe su conexión a internet.");
const QString Confirmacion = QStringLiteral("¿Quiere instalar la nueva versión %1 en su ordenador?");
const QString Cierre = QStringLiteral("Ahora se cerrará el programa y se intentará la actualización\n\r"
                                      "Seleccione abrir (para ejecutar directamente) o descargar\n\r"
                                      "para descargar e instalar posteriormente");

// The short bound keeps the slow cases quick; the real one is 15 s.
const Descarga::Limites Rapido{600, 64 * 1024};

const QString Biblioteca = QDir(QStringLiteral(TALLYRA_DIR_BIBLIOTECAS)).filePath(QLatin1String(CargaDescarga::Archivo));

// Whether the process has the build tree's download library mapped.
bool RedCargada()
{
    void *h = dlopen(QFile::encodeName(Biblioteca).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

struct Ventana {
    InterfazFalsa ui;
    int terminado = 0;
    Direcciones d = Direcciones::Predeterminadas();
    std::unique_ptr<TFormAcercade> w;

    explicit Ventana(const QString &servidor = QString(),
                     const QStringList &carpetas = {QStringLiteral(TALLYRA_DIR_BIBLIOTECAS)})
    {
        if (!servidor.isEmpty())
            d.servidorActualizacion = servidor;
        w = std::make_unique<TFormAcercade>(ui, d, QStringLiteral("1.20"), QStringLiteral("17/08/2020"),
                                            [this] { ++terminado; });
        w->FijarLimites(Rapido);
        w->FijarCarpetas(carpetas);
        w->show();
    }
    QLabel *Rotulo(const char *nombre) { return w->findChild<QLabel *>(QLatin1String(nombre)); }
    // Runs one check to its end, as the user's click does.
    bool Comprobar()
    {
        QSignalSpy fin(w.get(), &TFormAcercade::comprobacionTerminada);
        w->findChild<QPushButton *>(QStringLiteral("BotActualiza"))->click();
        return fin.wait(5000);
    }
};

} // namespace

class TestAcercade : public QObject {
    Q_OBJECT

private slots:
    // First, before any check has loaded it: the network stays out of the
    // process until the user asks for a check.
    void laRedSeCargaAlComprobarNoAntes()
    {
        QVERIFY2(!RedCargada(), "otra prueba la ha cargado antes");
        ServidorLocal servidor;
        servidor.cuerpo = "1.20";
        Ventana v(servidor.Direccion());
        QVERIFY(!RedCargada());
        QVERIFY(v.Comprobar());
        QVERIFY(RedCargada());
        QCOMPARE(v.ui.Textos(), QStringList{"No hay nuevas versiones"});
    }

    void textosDeLaVentana()
    {
        Ventana v;
        QCOMPARE(v.w->windowTitle(), QStringLiteral("Acerca de ..."));
        QCOMPARE(v.Rotulo("ProductName")->text(), QStringLiteral("TALLYRA"));
        QCOMPARE(v.Rotulo("Versionlab")->text() + v.Rotulo("Version")->text(), QStringLiteral("Version: 1.20"));
        QCOMPARE(v.Rotulo("Label1")->text() + v.Rotulo("Fecha")->text(), QStringLiteral("Actualización :17/08/2020"));
        QCOMPARE(v.Rotulo("Label3")->text() + v.Rotulo("DirCorreo")->text(), QStringLiteral("E-mail : ") + v.d.correo);
        QCOMPARE(v.Rotulo("Sitio")->text(), v.d.web);
        QCOMPARE(v.Rotulo("Label2")->text(), v.d.credito);
        QVERIFY(!v.Rotulo("Image1")->pixmap().isNull());
        QCOMPARE(v.w->findChild<QPushButton *>(QStringLiteral("BotActualiza"))->text(),
                 QStringLiteral("Comprobar versión \nen internet"));
        auto *ok = v.w->findChild<QPushButton *>(QStringLiteral("OKButton"));
        QVERIFY(ok->isDefault());
        QCOMPARE(v.Rotulo("DirCorreo")->cursor().shape(), Qt::PointingHandCursor);
        ok->click();
        QCOMPARE(v.w->result(), int(QDialog::Accepted));
        QVERIFY(v.ui.mensajes.isEmpty());
    }

    void enlacesPorElSistema()
    {
        Ventana v;
        for (const char *nombre : {"Label3", "DirCorreo", "Sitio"})
            QTest::mouseClick(v.Rotulo(nombre), Qt::LeftButton);
        QCOMPARE(v.ui.abiertos, (QStringList{"mailto:" + v.d.correo, "mailto:" + v.d.correo, "https://" + v.d.web}));
    }

    void comprobacion_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("instala");
        using M = ServidorLocal::Modo;
        const auto R = int(M::Responder);
        QTest::newRow("nueva con comentario")
            << R << 200 << QByteArray("1.21 corrige el redondeo\r\n") << QStringList{Confirmacion.arg("1.21"), Cierre} << true;
        QTest::newRow("1.3 es más nueva que 1.20") << R << 200 << QByteArray("1.3\n") << QStringList{Confirmacion.arg("1.3"), Cierre} << true;
        QTest::newRow("la misma") << R << 200 << QByteArray("1.20\r\n") << QStringList{"No hay nuevas versiones"} << false;
        QTest::newRow("1.2 es anterior") << R << 200 << QByteArray("1.2") << QStringList{"No hay nuevas versiones"} << false;
        QTest::newRow("1.100 es anterior") << R << 200 << QByteArray("1.100") << QStringList{"No hay nuevas versiones"} << false;
        QTest::newRow("vacío") << R << 200 << QByteArray() << QStringList{NoDescarga} << false;
        QTest::newRow("sin línea") << R << 200 << QByteArray("\r\n") << QStringList{NoDescarga} << false;
        QTest::newRow("404 con texto de versión") << R << 404 << QByteArray("9.99") << QStringList{NoDescarga} << false;
        QTest::newRow("500") << R << 500 << QByteArray("error") << QStringList{NoDescarga} << false;
        QTest::newRow("página de error con 200") << R << 200 << QByteArray("<html><body>Portal</body></html>") << QStringList{NoDescarga} << false;
        QTest::newRow("basura binaria") << R << 200 << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << QStringList{NoDescarga} << false;
        QTest::newRow("sin respuesta") << int(M::Callar) << 200 << QByteArray() << QStringList{NoDescarga} << false;
        QTest::newRow("lenta") << int(M::Tarde) << 200 << QByteArray("1.21") << QStringList{NoDescarga} << false;
        QTest::newRow("enorme sin longitud") << int(M::SinFin) << 200 << QByteArray() << QStringList{NoDescarga} << false;
        QTest::newRow("enorme anunciada") << int(M::LongitudEnorme) << 200 << QByteArray() << QStringList{NoDescarga} << false;
    }
    void comprobacion()
    {
        QFETCH(int, modo);
        QFETCH(int, estado);
        QFETCH(QByteArray, cuerpo);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, instala);
        ServidorLocal servidor;
        servidor.modo = ServidorLocal::Modo(modo);
        servidor.estado = estado;
        servidor.cuerpo = cuerpo;
        Ventana v(servidor.Direccion());
        v.ui.respuestas.enqueue(true);

        QElapsedTimer reloj;
        reloj.start();
        QVERIFY(v.Comprobar());
        QVERIFY(reloj.elapsed() < 3000);
        QCOMPARE(servidor.rutas, QStringList{"/public/VerTallyra.txt"});
        QCOMPARE(v.ui.Textos(), mensajes);
        for (const auto &m : v.ui.mensajes)
            QCOMPARE(m.nivelBajado, 1);
        QCOMPARE(v.ui.abiertos, instala ? QStringList{servidor.Direccion() + "/public/Tyrsa.exe"} : QStringList());
        QCOMPARE(v.terminado, instala ? 1 : 0);
        QVERIFY(v.w->findChild<QPushButton *>(QStringLiteral("BotActualiza"))->isEnabled());
    }

    void contestarNoDejaElProgramaEnMarcha()
    {
        ServidorLocal servidor;
        servidor.cuerpo = "1.21 nueva";
        Ventana v(servidor.Direccion());
        v.ui.respuestas.enqueue(false);
        QVERIFY(v.Comprobar());
        QCOMPARE(v.ui.Textos(), QStringList{Confirmacion.arg("1.21")});
        QVERIFY(v.ui.abiertos.isEmpty());
        QCOMPARE(v.terminado, 0);
    }

    // Each check reads what the server says now, never an earlier answer.
    void cadaComprobacionDescargaDeNuevo()
    {
        ServidorLocal servidor;
        servidor.cuerpo = "1.21";
        Ventana v(servidor.Direccion());
        v.ui.respuestas.enqueue(false);
        QVERIFY(v.Comprobar());
        servidor.estado = 404;
        QVERIFY(v.Comprobar());
        QCOMPARE(v.ui.Textos(), (QStringList{Confirmacion.arg("1.21"), NoDescarga}));
        QCOMPARE(servidor.rutas.size(), 2);
    }

    void sinServidorEscuchando()
    {
        quint16 puerto;
        {
            QTcpServer libre;
            libre.listen(QHostAddress::LocalHost);
            puerto = libre.serverPort();
        }
        Ventana v(QStringLiteral("http://127.0.0.1:%1").arg(puerto));
        QVERIFY(v.Comprobar());
        QCOMPARE(v.ui.Textos(), QStringList{NoDescarga});
    }

    // While the server keeps silent the window repaints, takes no second
    // check, and can be closed; nothing is said after it has closed.
    void mientrasEsperaLaVentanaResponde()
    {
        ServidorLocal servidor;
        servidor.modo = ServidorLocal::Modo::Callar;
        Ventana v(servidor.Direccion());
        v.w->FijarLimites({800, 64 * 1024});
        auto *boton = v.w->findChild<QPushButton *>(QStringLiteral("BotActualiza"));
        boton->click();
        QVERIFY(v.w->Comprobando());
        QVERIFY(!boton->isEnabled());
        QTRY_COMPARE(servidor.rutas.size(), 1);
        QTest::qWait(100);
        v.w->BotActualizaClick();
        QTest::qWait(100);
        QCOMPARE(servidor.rutas.size(), 1);

        v.w->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        QVERIFY(!v.w->isVisible());
        QVERIFY(!v.w->Comprobando());
        QTest::qWait(1200);
        QVERIFY(v.ui.mensajes.isEmpty());
        QCOMPARE(v.terminado, 0);
    }

    // A missing or broken library ends each check as a lost connection does,
    // and closing the window still silences a check not yet ended.
    void sinBibliotecaDeRedComoSinConexion()
    {
        QTemporaryDir vacia, danada;
        QFile falsa(danada.filePath(QLatin1String(CargaDescarga::Archivo)));
        QVERIFY(falsa.open(QIODevice::WriteOnly));
        falsa.write("no es una biblioteca");
        falsa.close();
        ServidorLocal servidor;
        servidor.cuerpo = "1.21";
        Ventana v(servidor.Direccion(), {vacia.path(), danada.path()});
        QTest::ignoreMessage(QtWarningMsg, "No se ha encontrado libtallyra-red.so: no se puede comprobar la versión.");

        QVERIFY(v.Comprobar());
        QVERIFY(v.Comprobar());
        QCOMPARE(v.ui.Textos(), (QStringList{NoDescarga, NoDescarga}));
        QVERIFY(servidor.rutas.isEmpty());
        QVERIFY(v.w->findChild<QPushButton *>(QStringLiteral("BotActualiza"))->isEnabled());

        v.w->findChild<QPushButton *>(QStringLiteral("BotActualiza"))->click();
        QVERIFY(v.w->Comprobando());
        v.w->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        QTest::qWait(50);
        QCOMPARE(v.ui.mensajes.size(), 2);
        QCOMPARE(v.terminado, 0);
    }
};

QTEST_MAIN(TestAcercade)
#include "test_acercade.moc"
