// The official holidays file without windows: the communities a user may
// name, every fault the reader refuses (with the line it names), what it
// gives for a small data set, and which edition is in use when the user has
// downloaded another, sound or damaged.

#include "CargaOficiales.h"
#include "Comunidades.h"
#include "DatosOficiales.h"
#include "ArchivosPrueba.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Oficiales;
using Tipo = Error::Tipo;

Q_DECLARE_METATYPE(Oficiales::Error::Tipo)

namespace {

QByteArray Muestra()
{
    return Leer(QStringLiteral(DATOS_PRUEBA "/muestra.txt"));
}

// A file of the given lines after an edition line (line 1), '\n' after each.
QByteArray ConEdicion(const QStringList &lineas)
{
    return (QStringList(QStringLiteral("E\t2025-01-15")) + lineas).join(QLatin1Char('\n')).toUtf8() + '\n';
}

// A sound file of a given edition: one day of Madrid in 2025 and its sources.
QByteArray Edicion(const QDate &edicion, const QString &nombre = QStringLiteral("Año Nuevo"))
{
    return QStringLiteral("E\t%1\nF\t2025\tMD\t01/01/2025\tN\t%2\tBOE-X\nV\t2025\tMD\tuna\totra\n")
        .arg(edicion.toString(Qt::ISODate), nombre)
        .toUtf8();
}

const QString kDia = QStringLiteral("F\t2025\tMD\t01/01/2025\tN\tAño Nuevo\tBOE-A-2024-1");
const QString kFuentes = QStringLiteral("V\t2025\tMD\tfuente uno\tfuente dos");

} // namespace

class TestDatosOficiales : public QObject
{
    Q_OBJECT

private slots:
    void comunidadesEnOrden();
    void buscarComunidad_data();
    void buscarComunidad();

    void rechazado_data();
    void rechazado();
    void formasAceptadas();

    void consultas();
    void diasConLugares();

    void incorporados();
    void enUso_data();
    void enUso();
    void instalar();
    void instalarNoGuardado();
};

void TestDatosOficiales::comunidadesEnOrden()
{
    QStringList nombres, codigos;
    for (const Comunidad &c : Comunidades()) {
        nombres << c.nombre;
        codigos << c.codigo;
    }
    QCOMPARE(nombres.size(), 19);
    QCOMPARE(nombres.mid(0, 9),
             (QStringList{"Andalucía", "Aragón", "Canarias", "Cantabria", "Castilla y León", "Castilla-La Mancha",
                          "Cataluña", "Ceuta", "Comunidad de Madrid"}));
    // As a Spanish reader sorts them, accents and the hyphen included.
    QStringList ordenados = nombres;
    QCollator espanol{QLocale(QLocale::Spanish, QLocale::Spain)};
    std::sort(ordenados.begin(), ordenados.end(), espanol);
    QCOMPARE(nombres, ordenados);
    codigos.sort();
    QCOMPARE(codigos.join(QLatin1Char(' ')),
             QStringLiteral("AN AR AS CB CE CL CM CN CT EX GA IB MC MD ML NC PV RI VC"));
}

void TestDatosOficiales::buscarComunidad_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("codigo"); // empty: none
    const QList<QPair<const char *, const char *>> casos{
        {"CT", "CT"},
        {" ct ", "CT"},
        {"ES-CT", "CT"},
        {"Cataluña", "CT"},
        {"cataluna", "CT"},
        {"CATALUÑA", "CT"},
        {"Catalunya", "CT"},
        {"castilla la mancha", "CM"},
        {"Castilla-La Mancha", "CM"},
        {"castilla - la   mancha", "CM"},
        {"castilla y leon", "CL"},
        {"Madrid", "MD"},
        {"comunidad de madrid", "MD"},
        {"Baleares", "IB"},
        {"illes balears", "IB"},
        {"navarra", "NC"},
        {"pais vasco", "PV"},
        {"Región de Murcia", "MC"},
        {"Asturias", "AS"},
        {"Comunidad Valenciana", "VC"},
        {"rioja", "RI"},
        // Part of a name is not a name: two communities begin with it.
        {"Castilla", ""},
        {"XX", ""},
        {"ES", ""},
        {"", ""},
        {"Portugal", ""},
    };
    for (const auto &[texto, codigo] : casos)
        QTest::newRow(*texto ? texto : "(vacío)") << QString::fromUtf8(texto) << QString::fromUtf8(codigo);
}

void TestDatosOficiales::buscarComunidad()
{
    QFETCH(QString, texto);
    QFETCH(QString, codigo);
    const Comunidad *c = BuscarComunidad(texto);
    QCOMPARE(c ? c->codigo : QString(), codigo);
}

void TestDatosOficiales::rechazado_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<int>("linea");     // 0: the message names none
    QTest::addColumn<QString>("dice");  // what the message must also say

    QTest::newRow("campos de más") << ConEdicion({kDia + "\tsobra", kFuentes}) << Tipo::CamposIncorrectos << 2
                                   << "tiene 8";
    QTest::newRow("campos de menos") << ConEdicion({kFuentes, "F\t2025\tMD\t01/01/2025\tN\tAño Nuevo"})
                                     << Tipo::CamposIncorrectos << 3 << "tiene 6";
    QTest::newRow("V sin fuente") << ConEdicion({kDia, "V\t2025\tMD\tuna"}) << Tipo::CamposIncorrectos << 3
                                  << "5 o 6";
    QTest::newRow("registro desconocido") << ConEdicion({kDia, kFuentes, "X\t2025"}) << Tipo::RegistroDesconocido
                                          << 4 << "«X»";
    QTest::newRow("año de dos cifras") << ConEdicion({"F\t25\tMD\t01/01/2025\tN\tAño Nuevo\tBOE"})
                                       << Tipo::AnyoInvalido << 2 << "«25»";
    QTest::newRow("año fuera de alcance") << ConEdicion({"V\t1800\tMD\tuna\totra"}) << Tipo::AnyoInvalido << 2
                                          << "1800";
    QTest::newRow("tipo") << ConEdicion({"F\t2025\tMD\t01/01/2025\tL\tAño Nuevo\tBOE", kFuentes})
                          << Tipo::TipoInvalido << 2 << "«L»";
    QTest::newRow("sin nombre") << ConEdicion({"F\t2025\tMD\t01/01/2025\tN\t  \tBOE", kFuentes})
                                << Tipo::CampoVacio << 2 << "nombre";
    QTest::newRow("sin referencia") << ConEdicion({kFuentes, "F\t2025\tMD\t01/01/2025\tN\tAño Nuevo\t"})
                                    << Tipo::CampoVacio << 3 << "referencia";
    QTest::newRow("lugar vacío") << ConEdicion({"F\t2025\tCN:\t02/02/2025\tR\tCandelaria\tBOC"})
                                 << Tipo::CampoVacio << 2 << "CN:";
    QTest::newRow("fuente vacía") << ConEdicion({kDia, "V\t2025\tMD\t\tfuente dos"}) << Tipo::CampoVacio << 3
                                  << "primera fuente";
    QTest::newRow("fecha sin ceros") << ConEdicion({"F\t2025\tMD\t1/1/2025\tN\tAño Nuevo\tBOE"})
                                     << Tipo::FormatoFecha << 2 << "dd/mm/aaaa";
    QTest::newRow("31 de febrero") << ConEdicion({kDia, kFuentes, "F\t2025\tMD\t31/02/2025\tR\tNinguna\tBOE"})
                                   << Tipo::FechaInexistente << 4 << "31/02/2025";
    QTest::newRow("29 de febrero de año común")
        << ConEdicion({"F\t2025\tMD\t29/02/2025\tR\tNinguna\tBOE"}) << Tipo::FechaInexistente << 2 << "29/02/2025";
    QTest::newRow("edición inexistente") << QByteArray("# cabecera\nE\t2025-02-30\n") << Tipo::FechaInexistente << 2
                                         << "2025-02-30";
    QTest::newRow("edición en otro formato") << QByteArray("E\t15/01/2025\n") << Tipo::FormatoFecha << 1
                                             << "aaaa-mm-dd";
    QTest::newRow("fecha de otro año") << ConEdicion({kFuentes, "F\t2025\tMD\t01/01/2026\tN\tAño Nuevo\tBOE"})
                                       << Tipo::FechaFueraDeAnyo << 3 << "01/01/2026";
    QTest::newRow("día repetido con dos nombres")
        << ConEdicion({kDia, kFuentes, "F\t2025\tMD\t01/01/2025\tR\tOtro nombre\tBOE"}) << Tipo::DiaRepetido << 4
        << "línea 2";
    QTest::newRow("día repetido igual") << ConEdicion({kDia, kDia, kFuentes}) << Tipo::DiaRepetido << 3
                                        << "01/01/2025";
    QTest::newRow("comunidad desconocida") << ConEdicion({"F\t2025\tXX\t01/01/2025\tN\tAño Nuevo\tBOE"})
                                           << Tipo::ComunidadDesconocida << 2 << "«XX»";
    QTest::newRow("código en minúsculas") << ConEdicion({"F\t2025\tmd\t01/01/2025\tN\tAño Nuevo\tBOE"})
                                          << Tipo::ComunidadDesconocida << 2 << "«md»";
    QTest::newRow("lugar de comunidad desconocida") << ConEdicion({"V\t2025\tTF:Tenerife\tuna\totra"})
                                                    << Tipo::ComunidadDesconocida << 2 << "«TF»";
    QTest::newRow("días sin V") << ConEdicion({kDia, kFuentes, "F\t2025\tCT\t24/06/2025\tR\tSant Joan\tDOGC"})
                                << Tipo::SinVerificacion << 4 << "CT en 2025";
    QTest::newRow("V de un lugar sin sus días")
        << ConEdicion({kDia, kFuentes, "V\t2025\tMD:Madrid\tuna\totra"}) << Tipo::VerificacionSinDias << 4
        << "MD:Madrid en 2025";
    QTest::newRow("V de otro año") << ConEdicion({kDia, kFuentes, "V\t2026\tMD\tuna\totra"})
                                   << Tipo::VerificacionSinDias << 4 << "2026";
    QTest::newRow("V repetida") << ConEdicion({kDia, kFuentes, "V\t2025\tMD\ttres\tcuatro"})
                                << Tipo::VerificacionRepetida << 4 << "línea 3";
    QTest::newRow("una sola fuente dos veces") << ConEdicion({kDia, "V\t2025\tMD\tFuente A\tfuente a"})
                                               << Tipo::FuentesIguales << 3 << "independientes";
    QTest::newRow("excepción sin marca") << ConEdicion({kDia, kFuentes + "\tsolo once días"})
                                         << Tipo::ExcepcionMalformada << 3 << "excepción";
    QTest::newRow("excepción sin motivo") << ConEdicion({kDia, kFuentes + "\texcepción:  "})
                                          << Tipo::ExcepcionMalformada << 3 << "motivo";
    QTest::newRow("sin edición") << QByteArray("# solo comentarios\n\n") << Tipo::SinEdicion << 0 << "línea E";
    QTest::newRow("edición repetida") << ConEdicion({kDia, kFuentes, "E\t2025-02-01"}) << Tipo::EdicionRepetida
                                      << 4 << "línea 1";
    // Latin-1, as an old editor may save it.
    QTest::newRow("no es UTF-8") << ConEdicion({kFuentes, kDia}).replace("Año", "A\xf1o") << Tipo::Codificacion << 3
                                 << "UTF-8";
    QByteArray grande = ConEdicion({kDia, kFuentes});
    grande.append(QByteArray(kTamanoMaximo, '#'));
    QTest::newRow("demasiado grande") << grande << Tipo::DemasiadoGrande << 0 << "2 MiB";
}

void TestDatosOficiales::rechazado()
{
    QFETCH(QByteArray, contenido);
    QFETCH(Tipo, tipo);
    QFETCH(int, linea);
    QFETCH(QString, dice);
    try {
        Datos::Leer(contenido);
        QFAIL("aceptado");
    } catch (const Error &e) {
        QCOMPARE(e.tipo(), tipo);
        QCOMPARE(e.Linea(), linea);
        QVERIFY2(e.Mensaje().startsWith(QStringLiteral("Fichero de festivos oficiales rechazado")), qPrintable(e.Mensaje()));
        QCOMPARE(e.Mensaje().contains(QStringLiteral("rechazado, línea %1:").arg(linea)), linea > 0);
        QVERIFY2(e.Mensaje().contains(dice), qPrintable(e.Mensaje()));
    }
}

void TestDatosOficiales::formasAceptadas()
{
    // As an editor on another system may save it: a byte-order mark, CR LF,
    // blanks around fields, an indented comment, no newline at the end.
    const QByteArray contenido = "\xEF\xBB\xBF# cabecera\r\n  # sangrado\r\nE\t 2025-01-15 \r\n\r\n"
                                 "F\t2025\tCN: Tenerife \t02/02/2025\tR\t Virgen de la Candelaria \tBOC-2024-1\r\n"
                                 "V\t2025\tCN:Tenerife\tuna\totra\tExcepcion: la isla solo tiene un día";
    const Datos d = Datos::Leer(contenido);
    QCOMPARE(d.Edicion(), QDate(2025, 1, 15));
    QCOMPARE(d.Dias().size(), 1);
    const Dia &dia = d.Dias().first();
    QCOMPARE(dia.Ambito(), QStringLiteral("CN:Tenerife"));
    QCOMPARE(dia.nombre, QStringLiteral("Virgen de la Candelaria"));
    QCOMPARE(dia.linea, 5);
    const Verificacion *v = d.VerificacionDe(2025, QStringLiteral("CN"), QStringLiteral("Tenerife"));
    QVERIFY(v);
    QCOMPARE(v->excepcion, QStringLiteral("la isla solo tiene un día"));
    // The island's day is not the community's.
    QVERIFY(d.Anyos(QStringLiteral("CN")).isEmpty());
}

void TestDatosOficiales::consultas()
{
    const Datos d = Datos::Leer(Muestra());
    QCOMPARE(d.Edicion(), QDate(2025, 1, 15));
    QCOMPARE(d.Anyos(QStringLiteral("MD")), (QList<int>{2024, 2025}));
    QCOMPARE(d.Anyos(QStringLiteral("CT")), QList<int>{2026});
    QVERIFY(d.Anyos(QStringLiteral("AN")).isEmpty());
    QVERIFY(d.Anyos(QStringLiteral("Madrid")).isEmpty());
    QCOMPARE(d.UltimoAnyo(), 2026);

    const QList<Dia> madrid = d.DiasDe(QStringLiteral("MD"), 2024, 2024);
    QCOMPARE(madrid.size(), 11);
    QCOMPARE(madrid.first().fecha, QDate(2024, 1, 1));
    QCOMPARE(madrid.last().fecha, QDate(2024, 12, 25));
    QVERIFY(std::is_sorted(madrid.begin(), madrid.end(), [](const Dia &a, const Dia &b) { return a.fecha < b.fecha; }));
    int nacionales = 0;
    for (const Dia &dia : madrid)
        nacionales += dia.nacional;
    QCOMPARE(nacionales, 8);
    const Dia &fiesta = madrid[5];
    QCOMPARE(fiesta.fecha, QDate(2024, 5, 2));
    QCOMPARE(fiesta.nombre, QStringLiteral("Fiesta de la Comunidad de Madrid"));
    QCOMPARE(fiesta.referencia, QStringLiteral("REF-PRUEBA-2"));
    QVERIFY(!fiesta.nacional);
    QCOMPARE(fiesta.linea, 5);

    QCOMPARE(d.DiasDe(QStringLiteral("MD"), 2024, 2026).size(), 14);
    QCOMPARE(d.DiasDe(QStringLiteral("MD"), 2025, 2025).size(), 3);
    QVERIFY(d.DiasDe(QStringLiteral("MD"), 2026, 2040).isEmpty());
    QVERIFY(d.DiasDe(QStringLiteral("ZZ"), 2000, 2100).isEmpty());

    const Verificacion *v = d.VerificacionDe(2024, QStringLiteral("MD"));
    QVERIFY(v);
    QCOMPARE(v->fuente2, QStringLiteral("https://fuente.example/dos"));
    QVERIFY(v->excepcion.isEmpty());
    QVERIFY(!d.VerificacionDe(2023, QStringLiteral("MD")));
}

void TestDatosOficiales::diasConLugares()
{
    const Datos d = Datos::Leer(Muestra());
    const QList<Dia> dias = d.DiasDe(QStringLiteral("MD"), 2024, 2024, true);
    QCOMPARE(dias.size(), 13);
    QStringList lugares;
    for (const Dia &dia : dias)
        if (!dia.lugar.isEmpty())
            lugares << dia.fecha.toString(QStringLiteral("dd/MM")) + QLatin1Char(' ') + dia.Ambito();
    QCOMPARE(lugares, (QStringList{"15/05 MD:Madrid", "09/11 MD:Madrid"}));
}

void TestDatosOficiales::incorporados()
{
    // The file compiled in, whatever holidays it has been given by now.
    const Datos d = Incorporados();
    QVERIFY(d.Edicion().isValid());
    QVERIFY(d.Edicion() >= QDate(2025, 1, 1));
}

void TestDatosOficiales::enUso_data()
{
    const QDate incorporada = Incorporados().Edicion();
    QTest::addColumn<QByteArray>("descargado"); // empty: no file
    QTest::addColumn<bool>("descargados");
    QTest::addColumn<int>("error");             // -1: none reported
    QTest::newRow("sin descarga") << QByteArray() << false << -1;
    QTest::newRow("más nueva") << Edicion(incorporada.addDays(1)) << true << -1;
    QTest::newRow("misma edición") << Edicion(incorporada) << false << -1;
    QTest::newRow("más antigua") << Edicion(incorporada.addYears(-1)) << false << -1;
    QTest::newRow("nueva pero dañada") << Edicion(incorporada.addDays(1)).replace("01/01/2025", "31/02/2025") << false
                                       << int(Tipo::FechaInexistente);
    QTest::newRow("vacía") << QByteArray("\n") << false << int(Tipo::SinEdicion);
    QByteArray grande = Edicion(incorporada.addDays(1));
    grande.append(QByteArray(kTamanoMaximo, '\n'));
    QTest::newRow("demasiado grande") << grande << false << int(Tipo::DemasiadoGrande);
}

void TestDatosOficiales::enUso()
{
    QFETCH(QByteArray, descargado);
    QFETCH(bool, descargados);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("festivos-oficiales.txt"));
    if (!descargado.isEmpty())
        Escribir(ruta, descargado);

    const EnUso enUso = CargarEnUso(ruta);
    QCOMPARE(enUso.descargados, descargados);
    QCOMPARE(enUso.errorDescarga ? int(enUso.errorDescarga->tipo()) : -1, error);
    if (enUso.errorDescarga)
        QVERIFY(!enUso.errorDescarga->Mensaje().isEmpty());
    QCOMPARE(enUso.datos.Edicion(),
             descargados ? Datos::Leer(descargado).Edicion() : Incorporados().Edicion());
}

void TestDatosOficiales::instalar()
{
    const QDate incorporada = Incorporados().Edicion();
    QTemporaryDir dir;
    // A folder that does not exist yet, as on a first update.
    const QString ruta = dir.filePath(QStringLiteral("datos/festivos-oficiales.txt"));

    // Damaged: refused, nothing written.
    const QByteArray danado = Edicion(incorporada.addDays(5)).replace("\tN\t", "\tQ\t");
    try {
        InstalarDescarga(danado, ruta);
        QFAIL("aceptado");
    } catch (const Error &e) {
        QCOMPARE(e.tipo(), Tipo::TipoInvalido);
    }
    QVERIFY(!QFileInfo::exists(ruta));
    QCOMPARE(InstalarDescarga(Edicion(incorporada), ruta), Instalacion::NoMasNueva);
    QVERIFY(!QFileInfo::exists(ruta));

    const QByteArray nueva = Edicion(incorporada.addDays(5));
    QCOMPARE(InstalarDescarga(nueva, ruta), Instalacion::Instalada);
    QCOMPARE(Leer(ruta), nueva);
    QVERIFY(CargarEnUso(ruta).descargados);

    // Neither an older nor a damaged later file replaces the one in use.
    QCOMPARE(InstalarDescarga(Edicion(incorporada.addDays(3), QStringLiteral("Otro")), ruta), Instalacion::NoMasNueva);
    QVERIFY_THROWS_EXCEPTION(Error, InstalarDescarga(Edicion(incorporada.addDays(9)).replace("\tMD\t", "\tZZ\t"), ruta));
    QCOMPARE(Leer(ruta), nueva);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("datos"))).entryList(QDir::Files), QStringList{"festivos-oficiales.txt"});

    const QByteArray otra = Edicion(incorporada.addDays(6), QStringLiteral("Año Nuevo corregido"));
    QCOMPARE(InstalarDescarga(otra, ruta), Instalacion::Instalada);
    QCOMPARE(CargarEnUso(ruta).datos.Dias().first().nombre, QStringLiteral("Año Nuevo corregido"));
}

void TestDatosOficiales::instalarNoGuardado()
{
    QTemporaryDir dir;
    // Where the folder should be there is a file: nothing can be kept.
    Escribir(dir.filePath(QStringLiteral("datos")), "no es una carpeta");
    const QString ruta = dir.filePath(QStringLiteral("datos/festivos-oficiales.txt"));
    try {
        InstalarDescarga(Edicion(Incorporados().Edicion().addDays(1)), ruta);
        QFAIL("guardado");
    } catch (const Error &e) {
        QCOMPARE(e.tipo(), Tipo::NoGuardado);
        QVERIFY2(e.Mensaje().contains(QDir::toNativeSeparators(ruta)), qPrintable(e.Mensaje()));
    }
    QCOMPARE(Leer(dir.filePath(QStringLiteral("datos"))), QByteArray("no es una carpeta"));
}

QTEST_GUILESS_MAIN(TestDatosOficiales)
#include "test_datos_oficiales.moc"
