#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BaseCalendario.h"
#include "CargaOficiales.h"
#include "Comunidades.h"
#include "FechaHora.h"
#include "Ficheros.h"
#include "InterfazFalsa.h"
#include "NuevoCalen.h"
#include "Pascua.h"

namespace {

const QList<Festivo> kActual{{45292, u'0'}, {45310, u'1'}, {45400, u'2'}, {45651, u'0'}};

// The current calendar "Calendar.udb" connected, and the dialog shown over it.
struct Banco {
    QTemporaryDir dir;
    QString Calendario = QStringLiteral("Calendar.udb");
    QString DirCalendar;
    InterfazFalsa ui;
    BaseCalendario BD;
    std::unique_ptr<TFormNuevoCalen> f;

    Banco()
    {
        DirCalendar = dir.path() + QLatin1Char('/');
        CrearCalendario(Ruta(Calendario), kActual);
        BD.FijarDirectorio(DirCalendar);
        BD.FijarNombre(Calendario);
        BD.Conectar();
        f = std::make_unique<TFormNuevoCalen>(ui, BD, AjustesCalendario{Calendario, DirCalendar});
        f->CalendarioActual = Calendario;
        f->show();
    }

    QString Ruta(const QString &nombre) const { return dir.filePath(nombre); }

    void Aceptar(const QString &nombre, bool enBlanco = false)
    {
        f->Nombre->setText(nombre);
        (enBlanco ? f->EnBlanco : f->CopiarDelActual)->setChecked(true);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    }

    // The official calendar of a scope ("MD", "CN:Tenerife") chosen in the list.
    void Elegir(const QString &ambito)
    {
        const int i = f->Comunidad->findData(ambito);
        QVERIFY2(i > 0, qPrintable(ambito));
        f->Comunidad->setCurrentIndex(i);
    }

    bool SigueAbierto() const { return f->isVisible() && f->result() != QDialog::Accepted; }
    bool EnCalendarActual() const
    {
        return BD.Conectado() && BD.Nombre() == QLatin1String("Calendar.udb")
            && Calendario == QLatin1String("Calendar.udb");
    }
};

qint64 S(const QDate &d) { return qint64(Funcion::FechaASerial(d)); }

// A community's calendar as the data lists it: in each of the years the
// data covers, its national days '0' and its own '1'; in every other year
// from 2000 to 2040 the nationwide days '0'.
QMap<qint64, QChar> SegunLosDatos(const Oficiales::Datos &datos, const QString &comunidad)
{
    QMap<qint64, QChar> filas;
    for (int anyo = 2000; anyo <= 2040; ++anyo) {
        const QList<Oficiales::Dia> dias = datos.DiasDe(comunidad, anyo, anyo);
        for (const Oficiales::Dia &d : dias)
            filas.insert(S(d.fecha), d.nacional ? u'0' : u'1');
        if (dias.isEmpty())
            for (const QDate &d : Calendarios::FestivosNacionales(anyo))
                filas.insert(S(d), u'0');
    }
    return filas;
}

// How many days of each kind the calendar has in a year.
QMap<QChar, int> PorTipo(const QMap<qint64, QChar> &filas, int anyo)
{
    QMap<QChar, int> n;
    for (auto i = filas.cbegin(); i != filas.cend(); ++i)
        if (Funcion::SerialAFecha(double(i.key())).year() == anyo)
            ++n[i.value()];
    return n;
}

} // namespace

class TestNuevoCalen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alMostrar_data();
    void alMostrar();
    void rechazos_data();
    void rechazos();
    void creacion_data();
    void creacion();
    void sobrescribir();
    void falloAlCopiar_data();
    void falloAlCopiar();
    void oficialDeComunidad_data();
    void oficialDeComunidad();
    void oficialConLugar_data();
    void oficialConLugar();
    void eleccionDeComunidad();
};

void TestNuevoCalen::initTestCase()
{
    // The built-in data, whatever edition this machine's user downloaded.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(Oficiales::RutaDescargada());
}

void TestNuevoCalen::alMostrar_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("etiqueta");
    QTest::newRow("con extensión") << "Calendar.udb" << "Calendar";
    QTest::newRow("varios puntos") << "Mi.cal.udb" << "Mi";
    QTest::newRow("sin extensión") << "Calendar" << "Calendar";
}

void TestNuevoCalen::alMostrar()
{
    QFETCH(QString, actual);
    QFETCH(QString, etiqueta);
    Banco b;
    b.f->hide();
    b.f->Nombre->setText(QStringLiteral("resto"));
    b.f->EnBlanco->setChecked(true);
    b.Elegir(QStringLiteral("AN"));
    b.f->CalendarioActual = actual;
    b.f->show();
    QCOMPARE(b.f->LNomCalendar->text(), etiqueta);
    QVERIFY(b.f->Nombre->text().isEmpty());
    QVERIFY(b.f->CopiarDelActual->isChecked());
    // National days only, by copy or blank as ever, until a community is chosen.
    QCOMPARE(b.f->Comunidad->currentText(), QStringLiteral("Solo festivos nacionales"));
    QVERIFY(b.f->Seleccion->isEnabled());
    QCOMPARE(b.f->focusWidget(), b.f->Nombre);
}

void TestNuevoCalen::rechazos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("vacío") << "" << "Nombre inválido";
    QTest::newRow("blancos") << "   " << "Nombre inválido";
    QTest::newRow("otra carpeta") << "../Madrid" << "Nombre inválido";
    QTest::newRow("con extensión") << "Madrid.udb" << "No puede incluir puntos en el nombre";
    QTest::newRow("punto final") << "Madrid." << "No puede incluir puntos en el nombre";
    QTest::newRow("el actual") << "Calendar" << "Este calendario está en uso, elija otro nombre";
}

// Each refusal shows its message, leaves the dialog open on the name and
// writes nothing.
void TestNuevoCalen::rechazos()
{
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    Banco b;
    const QStringList antes = Contenido(b.dir.path());
    b.f->Nombre->setFocus();
    b.f->EnBlanco->setFocus();
    b.Aceptar(nombre);
    QCOMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes[0].tipo, Interfaz::Tipo::Error);
    QCOMPARE(b.ui.mensajes[0].texto, mensaje);
    QVERIFY(b.SigueAbierto());
    QCOMPARE(b.f->focusWidget(), b.f->Nombre);
    QCOMPARE(Contenido(b.dir.path()), antes);
    QVERIFY(b.EnCalendarActual());
    QCOMPARE(Filas(b.Ruta(QStringLiteral("Calendar.udb"))), ComoMapa(kActual));
}

void TestNuevoCalen::creacion_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("enBlanco");
    QTest::newRow("copia del actual") << "Madrid" << false;
    QTest::newRow("en blanco") << "Madrid" << true;
    // The in-use check is exact: another case is another name.
    QTest::newRow("el actual en minúsculas") << "calendar" << false;
}

void TestNuevoCalen::creacion()
{
    QFETCH(QString, nombre);
    QFETCH(bool, enBlanco);
    Banco b;
    b.Aceptar(nombre, enBlanco);
    const QString nuevo = nombre + QStringLiteral(".udb");
    QVERIFY(b.ui.mensajes.isEmpty());
    QCOMPARE(b.f->result(), int(QDialog::Accepted));
    QVERIFY(!b.f->isVisible());
    QCOMPARE(b.Calendario, nuevo);
    QCOMPARE(b.BD.Ruta(), b.Ruta(nuevo));
    QVERIFY(b.BD.Conectado());
    QVERIFY(!b.BD.Exclusivo());

    QCOMPARE(Filas(b.Ruta(nuevo)), (enBlanco ? QMap<qint64, QChar>() : ComoMapa(kActual)));
    QCOMPARE(Filas(b.Ruta(QStringLiteral("Calendar.udb"))), ComoMapa(kActual));
    // Back on shared access: the program's own lookups go on working.
    b.BD.Abrir();
    QCOMPARE(b.BD.NumeroFilas(), enBlanco ? 0 : int(kActual.size()));
}

void TestNuevoCalen::sobrescribir()
{
    Banco b;
    const QString madrid = b.Ruta(QStringLiteral("Madrid.udb"));
    CrearCalendario(madrid, {{1, u'2'}});
    const QByteArray antes = Leer(madrid);

    b.ui.respuestas.enqueue(false);
    b.Aceptar(QStringLiteral("Madrid"));
    QCOMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes[0].tipo, Interfaz::Tipo::Confirmacion);
    QCOMPARE(b.ui.mensajes[0].texto, QStringLiteral("Este calendario ya existe, ¿desea sobreescribirlo?"));
    QVERIFY(b.ui.mensajes[0].nivelBajado > 0);
    QCOMPARE(b.ui.NivelBajado(), 0);
    QVERIFY(b.SigueAbierto());
    QCOMPARE(b.f->focusWidget(), b.f->Nombre);
    QCOMPARE(Leer(madrid), antes);
    QVERIFY(b.EnCalendarActual());

    b.ui.Limpiar();
    b.ui.respuestas.enqueue(true);
    b.Aceptar(QStringLiteral("Madrid"));
    QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("Este calendario ya existe, ¿desea sobreescribirlo?")});
    QCOMPARE(b.f->result(), int(QDialog::Accepted));
    QCOMPARE(b.Calendario, QStringLiteral("Madrid.udb"));
    QCOMPARE(Filas(madrid), ComoMapa(kActual));
}

void TestNuevoCalen::falloAlCopiar_data()
{
    QTest::addColumn<QString>("ambito");
    QTest::newRow("copia del actual") << "";
    QTest::newRow("calendario oficial") << "MD";
}

// The copy cannot land (a folder holds the name): the previous calendar
// stays current and connected.
void TestNuevoCalen::falloAlCopiar()
{
    QFETCH(QString, ambito);
    Banco b;
    QVERIFY(QDir(b.dir.path()).mkdir(QStringLiteral("Madrid.udb")));
    b.ui.respuestas.enqueue(true);
    if (!ambito.isEmpty())
        b.Elegir(ambito);
    b.Aceptar(QStringLiteral("Madrid"));
    QCOMPARE(b.ui.Textos(), (QStringList{QStringLiteral("Este calendario ya existe, ¿desea sobreescribirlo?"),
                                         QStringLiteral("Error al crear el nuevo calendario")}));
    QCOMPARE(b.ui.mensajes[1].tipo, Interfaz::Tipo::Error);
    QVERIFY(b.SigueAbierto());
    QVERIFY(b.EnCalendarActual());
    b.BD.Abrir();
    QCOMPARE(b.BD.NumeroFilas(), int(kActual.size()));
}

void TestNuevoCalen::oficialDeComunidad_data()
{
    QTest::addColumn<QString>("comunidad");
    QTest::addColumn<int>("propios2025");   // the community's own days in 2025
    QTest::addColumn<QDate>("suyo");         // one of them, when the row names it
    const QMap<QString, int> propios{{"CN", 2}, {"CT", 4}, {"NC", 4}, {"VC", 4}};
    const QMap<QString, QDate> suyos{{"AN", QDate(2025, 2, 28)}, {"AR", QDate(2025, 4, 23)}, {"CT", QDate(2025, 6, 24)},
                                     {"GA", QDate(2025, 5, 17)}, {"MD", QDate(2025, 5, 2)},  {"VC", QDate(2025, 10, 9)}};
    for (const Oficiales::Comunidad &c : Oficiales::Comunidades())
        QTest::newRow(qPrintable(c.nombre)) << c.codigo << propios.value(c.codigo, 3) << suyos.value(c.codigo);
}

// Each community, chosen in the list: the name proposed, the file made
// current, and every row as the data lists it, with the nationwide days
// in the years it does not cover.
void TestNuevoCalen::oficialDeComunidad()
{
    QFETCH(QString, comunidad);
    QFETCH(int, propios2025);
    QFETCH(QDate, suyo);
    Banco b;
    b.Elegir(comunidad);
    QVERIFY(!b.f->Seleccion->isEnabled());
    const QString nombre = Oficiales::ComunidadDeCodigo(comunidad)->nombre;
    QCOMPARE(b.f->Nombre->text(), nombre);
    QTest::mouseClick(b.f->BitBtn1, Qt::LeftButton);
    QVERIFY(b.ui.mensajes.isEmpty());
    QCOMPARE(b.f->result(), int(QDialog::Accepted));
    const QString ruta = b.Ruta(nombre + QStringLiteral(".udb"));
    QCOMPARE(b.Calendario, nombre + QStringLiteral(".udb"));
    QCOMPARE(b.BD.Ruta(), ruta);
    QVERIFY(b.BD.Conectado() && !b.BD.Exclusivo());

    const QMap<qint64, QChar> filas = Filas(ruta);
    QCOMPARE(PorTipo(filas, 2025), (QMap<QChar, int>{{u'0', 9}, {u'1', propios2025}}));
    if (suyo.isValid())
        QCOMPARE(filas.value(S(suyo)), u'1');
    QCOMPARE(PorTipo(filas, 2030), (QMap<QChar, int>{{u'0', 10}}));
    QCOMPARE(filas, SegunLosDatos(Oficiales::Incorporados(), comunidad));
    // The calendar it was made from is as it was.
    QCOMPARE(Filas(b.Ruta(QStringLiteral("Calendar.udb"))), ComoMapa(kActual));
}

void TestNuevoCalen::oficialConLugar_data()
{
    QTest::addColumn<QString>("ambito");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QDate>("delLugar");
    QTest::addColumn<QDate>("deLaComunidad");
    QTest::newRow("isla") << "CN:Tenerife" << "Canarias — Tenerife" << "Canarias - Tenerife" << QDate(2026, 2, 2)
                          << QDate(2026, 5, 30);
    QTest::newRow("ciudad") << "CE:Ceuta" << "Ceuta — fiestas locales de la ciudad" << "Ceuta ciudad"
                            << QDate(2025, 6, 13) << QDate(2025, 8, 5);
}

// A place adds its days as local ones to its community's calendar.
void TestNuevoCalen::oficialConLugar()
{
    QFETCH(QString, ambito);
    QFETCH(QString, texto);
    QFETCH(QString, nombre);
    QFETCH(QDate, delLugar);
    QFETCH(QDate, deLaComunidad);
    Banco b;
    b.Elegir(ambito);
    QCOMPARE(b.f->Comunidad->currentText(), texto);
    QCOMPARE(b.f->Nombre->text(), nombre);
    QTest::mouseClick(b.f->BitBtn1, Qt::LeftButton);
    QVERIFY(b.ui.mensajes.isEmpty());
    const QMap<qint64, QChar> filas = Filas(b.Ruta(nombre + QStringLiteral(".udb")));
    QCOMPARE(filas.value(S(delLugar)), u'2');
    QCOMPARE(filas.value(S(deLaComunidad)), u'1');
    QMap<qint64, QChar> sinLocales = filas;
    sinLocales.removeIf([](auto i) { return i.value() == u'2'; });
    QCOMPARE(sinLocales, SegunLosDatos(Oficiales::Incorporados(), ambito.left(2)));
}

// By keyboard from the name: the list, a community typed, its years said;
// a name the user typed is kept, and going back to national days gives the
// copy back.
void TestNuevoCalen::eleccionDeComunidad()
{
    Banco b;
    QCOMPARE(b.f->LComunidad->buddy(), b.f->Comunidad);
    QCOMPARE(b.f->Comunidad->count(), 1 + 19 + 10);
    QTest::keyClick(b.f->Nombre, Qt::Key_Tab);
    QCOMPARE(b.f->focusWidget(), b.f->Comunidad);
    QTest::keyClicks(b.f->Comunidad, QStringLiteral("Catal"));
    QCOMPARE(b.f->Comunidad->currentText(), QStringLiteral("Cataluña"));
    QCOMPARE(b.f->LDatosOficiales->text(), QStringLiteral("Datos oficiales de 2020 a 2026."));
    QCOMPARE(b.f->Nombre->text(), QStringLiteral("Cataluña"));
    b.f->Comunidad->setCurrentIndex(0);
    QCOMPARE(b.f->Nombre->text(), QString());
    QCOMPARE(b.f->LDatosOficiales->text(), QStringLiteral("Datos oficiales de las comunidades hasta 2026."));
    b.Elegir(QStringLiteral("CN"));
    QCOMPARE(b.f->Nombre->text(), QStringLiteral("Canarias"));
    QCOMPARE(b.f->LDatosOficiales->text(), QStringLiteral("Datos oficiales de 2020, 2021 y 2023 a 2026."));
    b.Elegir(QStringLiteral("CN:La Palma"));
    QCOMPARE(b.f->LDatosOficiales->text(),
             QStringLiteral("Datos oficiales de 2020, 2021 y 2023 a 2026. Fiestas de La Palma: 2026."));
    b.f->Nombre->setText(QStringLiteral("Oficina"));
    b.Elegir(QStringLiteral("MC"));
    QCOMPARE(b.f->Nombre->text(), QStringLiteral("Oficina"));
    b.f->Comunidad->setCurrentIndex(0);
    QVERIFY(b.f->Seleccion->isEnabled());
    QTest::mouseClick(b.f->BitBtn1, Qt::LeftButton);
    QCOMPARE(Filas(b.Ruta(QStringLiteral("Oficina.udb"))), ComoMapa(kActual));
}

QTEST_MAIN(TestNuevoCalen)
#include "test_nuevocalen.moc"
