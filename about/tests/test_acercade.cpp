// The about window: its texts and links, and the update check, through the
// download library of the build tree, against a server on 127.0.0.1 that
// answers newer, same, older, nothing, errors, slowly and far too much; the
// check where that library is missing; and the official holidays the same
// check installs, in a data folder of the test's own.

#include "Acercade.h"
#include "CargaOficiales.h"
#include "InterfazFalsa.h"
#include "ServidorLocal.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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

// The official holidays the program carries, as a file of another edition
// that reaches one more year (a day of Madrid's).
const Oficiales::Datos &Incorporados()
{
    static const Oficiales::Datos datos = Oficiales::Incorporados();
    return datos;
}
int Siguiente() { return Incorporados().UltimoAnyo() + 1; }
QDate Incorporada() { return Incorporados().Edicion(); }
QDate Nueva() { return Incorporada().addDays(30); }

QByteArray Fichero(QDate edicion)
{
    QFile f(Oficiales::RutaIncorporada());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromUtf8(f.readAll());
    texto.replace(QRegularExpression(QStringLiteral("^E\t.*$"), QRegularExpression::MultilineOption),
                  QStringLiteral("E\t") + edicion.toString(Qt::ISODate));
    if (!texto.endsWith(QLatin1Char('\n')))
        texto += QLatin1Char('\n');
    texto += QStringLiteral("F\t%1\tMD\t01/01/%1\tN\tAño Nuevo\tBOE-A-%2-1\n"
                            "V\t%1\tMD\thttps://uno.example/%1\thttps://dos.example/%1\n")
                 .arg(Siguiente())
                 .arg(Siguiente() - 1);
    return texto.toUtf8();
}

// The same file grown with a comment to exactly tamano bytes.
QByteArray Relleno(QByteArray fichero, qint64 tamano)
{
    fichero += '#' + QByteArray(tamano - fichero.size() - 2, 'x') + '\n';
    return fichero;
}

QString Edicion(QDate edicion, int hasta)
{
    return QStringLiteral("(edición %1, datos hasta %2)").arg(edicion.toString(Qt::ISODate)).arg(hasta);
}
QString Instalada(QDate edicion) { return QStringLiteral("Se han actualizado los festivos oficiales %1.").arg(Edicion(edicion, Siguiente())); }
QString AlDia(QDate edicion, int hasta)
{
    return QStringLiteral("No hay nuevas versiones\nLos festivos oficiales están al día %1.").arg(Edicion(edicion, hasta));
}
QString NoCambian(QDate edicion, int hasta)
{
    return QStringLiteral("\nLos festivos oficiales en uso no cambian %1.").arg(Edicion(edicion, hasta));
}
const QString Grande = QStringLiteral("Fichero de festivos oficiales rechazado: ocupa más de 2 MiB, mucho más que "
                                      "cualquier fichero de festivos.");
const QString SinFichero = QStringLiteral("No se ha podido descargar el fichero de festivos oficiales.\n"
                                          "Compruebe su conexión a internet.");

// What the window shows of the holidays in use.
QString Rotulo(QDate edicion, int hasta, bool descargada)
{
    int primero = hasta;
    for (const Oficiales::Dia &d : Incorporados().Dias())
        primero = std::min(primero, d.fecha.year());
    return QStringLiteral("edición %1%2, datos de %3 a %4")
        .arg(edicion.toString(Qt::ISODate), descargada ? QStringLiteral(" (descargada)") : QString())
        .arg(primero)
        .arg(hasta);
}

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString &ruta, const QByteArray &contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

} // namespace

class TestAcercade : public QObject {
    Q_OBJECT

    // The user's data folder, so that nothing reaches the real one.
    QTemporaryDir datos_;

private slots:
    void initTestCase()
    {
        QVERIFY(datos_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(datos_.path()));
        QVERIFY(Oficiales::RutaDescargada().startsWith(datos_.path()));
        QVERIFY(Nueva() > Incorporada());
    }
    void init() { QFile::remove(Oficiales::RutaDescargada()); }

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

    // What the window says of the holidays in use, from the file in the data
    // folder when it is sound and newer, else from those built in.
    void festivosEnUso_data()
    {
        QTest::addColumn<QByteArray>("guardado");
        QTest::addColumn<QString>("rotulo");
        const QString incorporados = Rotulo(Incorporada(), Siguiente() - 1, false);
        QTest::newRow("ninguno descargado") << QByteArray() << incorporados;
        QTest::newRow("descargado más nuevo") << Fichero(Nueva()) << Rotulo(Nueva(), Siguiente(), true);
        QTest::newRow("descargado anterior a los incorporados") << Fichero(Incorporada().addDays(-1)) << incorporados;
        QByteArray roto = Fichero(Nueva());
        roto.replace("E\t", "E\t\t");
        const int linea = QByteArray(roto.left(roto.indexOf("E\t\t"))).count('\n') + 1;
        QTest::newRow("descargado dañado")
            << roto
            << incorporados + QStringLiteral("\nEl fichero descargado no se usa: Fichero de festivos oficiales rechazado, "
                                             "línea %1: una línea E ha de tener 2 campos separados por tabuladores y "
                                             "esta tiene 3.")
                                  .arg(linea);
    }
    void festivosEnUso()
    {
        QFETCH(QByteArray, guardado);
        QFETCH(QString, rotulo);
        if (!guardado.isEmpty())
            Escribir(Oficiales::RutaDescargada(), guardado);
        Ventana v;
        QCOMPARE(v.Rotulo("LabelFestivos")->text(), QStringLiteral("Festivos oficiales :"));
        QCOMPARE(v.Rotulo("Festivos")->text(), rotulo);
    }

    // The check installs a newer edition of the official holidays that the
    // version file offers, after checking it whole; a file refused, too big,
    // missing or no newer leaves the data folder as it was.
    void festivosDelServidor_data()
    {
        QTest::addColumn<QByteArray>("version");    // the version file
        QTest::addColumn<int>("modo");               // how the holidays' path answers
        QTest::addColumn<int>("estado");
        QTest::addColumn<QByteArray>("fichero");
        QTest::addColumn<QByteArray>("previo");      // in the data folder before; empty: nothing
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("rutas");
        QTest::addColumn<QByteArray>("despues");     // in the data folder after
        QTest::addColumn<QDate>("enUso");
        using M = ServidorLocal::Modo;
        const int R = int(M::Responder);
        const QString version = QStringLiteral("/public/VerTallyra.txt");
        const QString datos = QStringLiteral("/public/festivos.txt");
        auto oferta = [](QDate edicion, const char *ruta = "festivos.txt") {
            return "1.20 sin cambios\r\nfestivos\t" + edicion.toString(Qt::ISODate).toLatin1() + ' ' + ruta + "\r\n";
        };
        const QDate nueva = Nueva(), incorporada = Incorporada();
        const int hasta = Siguiente(), hastaIncorporados = Siguiente() - 1;
        const QByteArray nuevo = Fichero(nueva), anterior = Fichero(nueva.addDays(-10));
        const QByteArray nada;

        QTest::newRow("más nueva") << oferta(nueva) << R << 200 << nuevo << nada
                                   << QStringList{Instalada(nueva), "No hay nuevas versiones"} << QStringList{version, datos}
                                   << nuevo << nueva;
        QTest::newRow("sustituye a la descargada") << oferta(nueva) << R << 200 << nuevo << anterior
                                                   << QStringList{Instalada(nueva), "No hay nuevas versiones"}
                                                   << QStringList{version, datos} << nuevo << nueva;
        QTest::newRow("ruta desde la raíz del servidor")
            << oferta(nueva, "/datos/2027/festivos.txt") << R << 200 << nuevo << nada
            << QStringList{Instalada(nueva), "No hay nuevas versiones"}
            << QStringList{version, "/datos/2027/festivos.txt"} << nuevo << nueva;
        QByteArray conVersion = oferta(nueva);
        conVersion.replace("1.20", "1.21");
        QTest::newRow("y una versión nueva del programa")
            << conVersion << R << 200 << nuevo << nada
            << QStringList{Instalada(nueva), Confirmacion.arg("1.21"), Cierre} << QStringList{version, datos} << nuevo
            << nueva;
        QTest::newRow("exactamente 2 MiB") << oferta(nueva) << R << 200 << Relleno(nuevo, Oficiales::kTamanoMaximo)
                                           << nada << QStringList{Instalada(nueva), "No hay nuevas versiones"}
                                           << QStringList{version, datos} << Relleno(nuevo, Oficiales::kTamanoMaximo)
                                           << nueva;

        QTest::newRow("la misma que la incorporada")
            << oferta(incorporada) << R << 200 << nuevo << nada
            << QStringList{AlDia(incorporada, hastaIncorporados)} << QStringList{version} << nada << incorporada;
        QTest::newRow("anterior a la descargada") << oferta(nueva.addDays(-5)) << R << 200 << nuevo << nuevo
                                                  << QStringList{AlDia(nueva, hasta)} << QStringList{version} << nuevo
                                                  << nueva;
        QTest::newRow("el fichero no es tan nuevo como anuncia")
            << oferta(nueva.addDays(5)) << R << 200 << nuevo + "# copia\n" << nuevo
            << QStringList{AlDia(nueva, hasta)} << QStringList{version, datos} << nuevo << nueva;

        QByteArray danado = Fichero(nueva.addDays(5));
        const int linea = danado.count('\n') + 1;
        danado += "F\t" + QByteArray::number(hasta) + "\tMD\t31/02/" + QByteArray::number(hasta)
            + "\tR\tNo existe\tBOE-A-1\n";
        QTest::newRow("dañado") << oferta(nueva.addDays(5)) << R << 200 << danado << nuevo
                                << QStringList{QStringLiteral("Fichero de festivos oficiales rechazado, línea %1: la "
                                                              "fecha 31/02/%2 no existe.")
                                                       .arg(linea)
                                                       .arg(hasta)
                                                   + NoCambian(nueva, hasta),
                                               "No hay nuevas versiones"}
                                << QStringList{version, datos} << nuevo << nueva;
        QTest::newRow("página de error con 200")
            << oferta(nueva) << R << 200 << QByteArray("<html><body>Portal</body></html>") << nada
            << QStringList{QStringLiteral("Fichero de festivos oficiales rechazado, línea 1: «<html><body>Portal</body></html>» no "
                                          "es un tipo de línea; las líneas son E (edición), F (festivo) o V (verificación).")
                               + NoCambian(incorporada, hastaIncorporados),
                           "No hay nuevas versiones"}
            << QStringList{version, datos} << nada << incorporada;
        QTest::newRow("un byte de más") << oferta(nueva) << R << 200 << Relleno(nuevo, Oficiales::kTamanoMaximo + 1)
                                        << nada
                                        << QStringList{Grande + NoCambian(incorporada, hastaIncorporados),
                                                       "No hay nuevas versiones"}
                                        << QStringList{version, datos} << nada << incorporada;
        QTest::newRow("enorme sin longitud") << oferta(nueva) << int(M::SinFin) << 200 << nada << anterior
                                             << QStringList{Grande + NoCambian(nueva.addDays(-10), hasta),
                                                            "No hay nuevas versiones"}
                                             << QStringList{version, datos} << anterior << nueva.addDays(-10);
        QTest::newRow("enorme anunciada") << oferta(nueva) << int(M::LongitudEnorme) << 200 << nada << nada
                                          << QStringList{Grande + NoCambian(incorporada, hastaIncorporados),
                                                         "No hay nuevas versiones"}
                                          << QStringList{version, datos} << nada << incorporada;
        QTest::newRow("no está en el servidor") << oferta(nueva) << R << 404 << nuevo << nada
                                                << QStringList{SinFichero + NoCambian(incorporada, hastaIncorporados),
                                                               "No hay nuevas versiones"}
                                                << QStringList{version, datos} << nada << incorporada;
        QTest::newRow("página de error enorme") << oferta(nueva) << R << 404 << QByteArray(3 * 1024 * 1024, 'x') << nada
                                                << QStringList{SinFichero + NoCambian(incorporada, hastaIncorporados),
                                                               "No hay nuevas versiones"}
                                                << QStringList{version, datos} << nada << incorporada;
        QTest::newRow("no contesta") << oferta(nueva) << int(M::Callar) << 200 << nada << nada
                                     << QStringList{SinFichero + NoCambian(incorporada, hastaIncorporados),
                                                    "No hay nuevas versiones"}
                                     << QStringList{version, datos} << nada << incorporada;

        QTest::newRow("sin oferta") << QByteArray("1.20\r\n") << R << 200 << nuevo << nada
                                    << QStringList{"No hay nuevas versiones"} << QStringList{version} << nada
                                    << incorporada;
        QTest::newRow("oferta en un fichero sin versión")
            << "<html>\n" + oferta(nueva) << R << 200 << nuevo << nada << QStringList{NoDescarga}
            << QStringList{version} << nada << incorporada;
        QTest::newRow("oferta hacia otro servidor")
            << oferta(nueva, "http://otro.example/festivos.txt") << R << 200 << nuevo << nada
            << QStringList{"No hay nuevas versiones"} << QStringList{version} << nada << incorporada;
    }
    void festivosDelServidor()
    {
        QFETCH(QByteArray, version);
        QFETCH(int, modo);
        QFETCH(int, estado);
        QFETCH(QByteArray, fichero);
        QFETCH(QByteArray, previo);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, rutas);
        QFETCH(QByteArray, despues);
        QFETCH(QDate, enUso);
        const QString ruta = Oficiales::RutaDescargada();
        if (!previo.isEmpty())
            Escribir(ruta, previo);
        ServidorLocal servidor;
        servidor.cuerpo = version;
        for (const char *datos : {"/public/festivos.txt", "/datos/2027/festivos.txt"})
            servidor.otras.insert(QLatin1String(datos), {ServidorLocal::Modo(modo), estado, fichero});
        Ventana v(servidor.Direccion());
        v.w->FijarLimitesFestivos(1500);
        v.ui.respuestas.enqueue(true);

        QVERIFY(v.Comprobar());
        QCOMPARE(v.ui.Textos(), mensajes);
        QCOMPARE(servidor.rutas, rutas);
        QCOMPARE(QFileInfo::exists(ruta), !despues.isEmpty());
        QVERIFY(Leer(ruta) == despues);
        QCOMPARE(Oficiales::CargarEnUso().datos.Edicion(), enUso);
        const bool descargada = enUso != Incorporada();
        QCOMPARE(v.Rotulo("Festivos")->text(), Rotulo(enUso, descargada ? Siguiente() : Siguiente() - 1, descargada));
        QVERIFY(v.w->findChild<QPushButton *>(QStringLiteral("BotActualiza"))->isEnabled());
        // Nothing but the file itself is left in the data folder.
        QCOMPARE(QDir(QFileInfo(ruta).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 despues.isEmpty() ? QStringList() : QStringList{QFileInfo(ruta).fileName()});
    }

    // A data folder that cannot be made: the user is told where and why, and
    // the holidays in use stay.
    void festivosQueNoSePuedenGuardar()
    {
        const QString ruta = Oficiales::RutaDescargada();
        const QString carpeta = QFileInfo(ruta).absolutePath();
        QVERIFY(QDir(carpeta).removeRecursively());
        QFile estorbo(carpeta);
        QVERIFY(estorbo.open(QIODevice::WriteOnly));
        estorbo.close();
        ServidorLocal servidor;
        servidor.cuerpo = "1.20\nfestivos " + Nueva().toString(Qt::ISODate).toLatin1() + " festivos.txt\n";
        servidor.otras.insert(QStringLiteral("/public/festivos.txt"), {ServidorLocal::Modo::Responder, 200, Fichero(Nueva())});
        Ventana v(servidor.Direccion());
        const bool comprobada = v.Comprobar();
        QFile::remove(carpeta);
        QVERIFY(comprobada);
        QCOMPARE(v.ui.Textos(),
                 (QStringList{QStringLiteral("No se ha podido guardar el fichero de festivos oficiales %1: no se puede "
                                             "crear su carpeta.")
                                      .arg(ruta)
                                  + NoCambian(Incorporada(), Siguiente() - 1),
                              "No hay nuevas versiones"}));
        QCOMPARE(v.ui.mensajes.first().tipo, Interfaz::Tipo::Aviso);
        QCOMPARE(Oficiales::CargarEnUso().datos.Edicion(), Incorporada());
    }

    // Closing the window while the holidays are on their way ends the check
    // with nothing said and nothing written.
    void cerrarMientrasLleganLosFestivos()
    {
        ServidorLocal servidor;
        servidor.cuerpo = "1.20\nfestivos " + Nueva().toString(Qt::ISODate).toLatin1() + " festivos.txt\n";
        servidor.otras.insert(QStringLiteral("/public/festivos.txt"), {ServidorLocal::Modo::Tarde, 200, Fichero(Nueva())});
        servidor.retraso = 300;
        Ventana v(servidor.Direccion());
        v.w->findChild<QPushButton *>(QStringLiteral("BotActualiza"))->click();
        QTRY_COMPARE(servidor.rutas.size(), 2);
        QVERIFY(v.w->Comprobando());
        v.w->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        QTest::qWait(600);
        QVERIFY(v.ui.mensajes.isEmpty());
        QVERIFY(!QFileInfo::exists(Oficiales::RutaDescargada()));
    }
};

QTEST_MAIN(TestAcercade)
#include "test_acercade.moc"
