// The configuration page alone, over a scripted desktop and a data module in
// a temporary folder: the choice, creation and repair of the holiday calendar.

#include "DatosPrueba.h"
#include "InterfazFalsa.h"
#include "NuevoCalen.h"
#include "PaginaConfiguracion.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// The page inside a stand-in for the main window, with the settings shown.
struct PaginaSola {
    InterfazFalsa ui; // outlives the data module that reports through it
    QTemporaryDir carpeta;
    TMD md;
    std::unique_ptr<QWidget> ventana = std::make_unique<QWidget>();
    TPaginaConfiguracion *pagina = nullptr;

    explicit PaginaSola(const std::function<void(TMD &)> &ajustar = {}) : md(UbicacionesPrueba(carpeta))
    {
        md.DataModuleCreate(ui);
        if (ajustar)
            ajustar(md);
        TPaginaConfiguracion::Ventana v;
        v.widget = ventana.get();
        v.guardarAjustes = [this] { pagina->GuardarOpciones(md.Campos); };
        v.releerAjustes = [this] { pagina->LeerOpciones(md.Campos); };
        v.sabadosNo = [] { return false; };
        v.barraTareas = [] {};
        v.icono = [](bool) {};
        pagina = new TPaginaConfiguracion(std::move(v), md, ui, ventana.get());
        pagina->Crear();
        pagina->Conectar();
        pagina->LeerOpciones(md.Campos);
        ventana->show();
    }
};

} // namespace

class TestPaginaConfiguracion : public QObject {
    Q_OBJECT
private slots:
    void elegirCalendarioDeOtraCarpeta();
    void cancelarNoCambiaNada();
    void calendarioQueNoSePuedeAbrir_data();
    void calendarioQueNoSePuedeAbrir();
    void nuevoSinCalendarioAbierto();
    void nuevoCopiandoElActual();
    void calendarioNuevoDesdeLaSeleccion();
    void reconstruirUnFicheroSano();
    void reconstruirSinCalendarioUnSoloMensaje();
    void reconstruirUnCalendarioDanado();
    void opcionesAlCambiar_data();
    void opcionesAlCambiar();
    void barraOIconoSiempreQueda_data();
    void barraOIconoSiempreQueda();
};

namespace {
using Campo = bool Configuracion::*;
}
Q_DECLARE_METATYPE(Campo)

void TestPaginaConfiguracion::opcionesAlCambiar_data()
{
    QTest::addColumn<QString>("casilla");
    QTest::addColumn<Campo>("campo");
    QTest::addColumn<bool>("icono"); // the tray icon shown beforehand, so that the task bar may go

    QTest::newRow("barra de tareas") << "VerBarraTareas" << &Configuracion::VerBarraTareas << true;
    QTest::newRow("icono") << "VerIcono" << &Configuracion::VerIcono << false;
    QTest::newRow("botones del portapapeles") << "BotPPP" << &Configuracion::BotPPP << false;
    QTest::newRow("anotaciones") << "HabAnota" << &Configuracion::HabAnota << false;
    QTest::newRow("imprimir sin previsualizar") << "ImpNotas" << &Configuracion::ImpNotas << false;
    QTest::newRow("conservar las tiras") << "ConservarTiras" << &Configuracion::ConservarTiras << false;
}

// The options the window acts on while it runs reach the settings at the
// click, with nothing saved yet, and both ways.
void TestPaginaConfiguracion::opcionesAlCambiar()
{
    QFETCH(QString, casilla);
    QFETCH(Campo, campo);
    QFETCH(bool, icono);
    PaginaSola p([icono](TMD &md) { md.Campos.VerIcono = icono; });
    auto *c = p.pagina->findChild<QCheckBox *>(casilla);
    QVERIFY(c);
    const bool antes = p.md.Campos.*campo;
    QCOMPARE(c->isChecked(), antes);
    c->click();
    QCOMPARE(p.md.Campos.*campo, !antes);
    c->click();
    QCOMPARE(p.md.Campos.*campo, antes);
    QVERIFY(p.ui.mensajes.isEmpty());
}

void TestPaginaConfiguracion::elegirCalendarioDeOtraCarpeta()
{
    PaginaSola p([](TMD &md) { ConCalendario(md, 1); });
    const QString otra = CrearCalendario(p.carpeta.path() + QStringLiteral("/otra/Madrid.udb"), 3);
    p.ui.archivos.enqueue(otra);
    p.pagina->BotCalendario->click();
    QVERIFY(p.ui.mensajes.isEmpty());
    QCOMPARE(p.md.Campos.Calendario, QStringLiteral("Madrid.udb"));
    QCOMPARE(p.md.Campos.DirCalendar, p.carpeta.path() + QStringLiteral("/otra/"));
    QCOMPARE(p.pagina->EditCalendar->text(), QStringLiteral("Madrid.udb"));
    QVERIFY(p.md.CalendarioAbierto);
    QVERIFY(p.md.BD.Conectado());
    p.md.BD.Abrir();
    QCOMPARE(p.md.BD.NumeroFilas(), 3);
    p.md.BD.Cerrar();
    QVERIFY(p.pagina->LSinCalendario->isHidden());
}

void TestPaginaConfiguracion::cancelarNoCambiaNada()
{
    PaginaSola p([](TMD &md) { ConCalendario(md, 1); });
    const Configuracion antes = p.md.Campos;
    p.pagina->BotCalendario->click(); // the fake answers nothing: cancelled
    QVERIFY(p.md.Campos == antes);
    QVERIFY(p.md.CalendarioAbierto);
    QVERIFY(p.ui.mensajes.isEmpty());
}

void TestPaginaConfiguracion::barraOIconoSiempreQueda_data()
{
    QTest::addColumn<QString>("casilla");
    QTest::newRow("quitar la barra sin icono") << "VerBarraTareas";
    QTest::newRow("quitar el icono sin barra") << "VerIcono";
}

// The last way back to the window cannot go: the box and the settings keep
// it, and the user is told once.
void TestPaginaConfiguracion::barraOIconoSiempreQueda()
{
    QFETCH(QString, casilla);
    const bool barra = casilla == QLatin1String("VerBarraTareas");
    PaginaSola p([barra](TMD &md) {
        md.Campos.VerBarraTareas = barra;
        md.Campos.VerIcono = !barra;
    });
    auto *c = p.pagina->findChild<QCheckBox *>(casilla);
    QVERIFY(c && c->isChecked());
    c->click();
    QVERIFY(c->isChecked());
    QCOMPARE(p.md.Campos.VerBarraTareas, barra);
    QCOMPARE(p.md.Campos.VerIcono, !barra);
    QCOMPARE(p.ui.Textos(), QStringList{"No se puede desactivar barra de tareas e icono simultáneamente"});
}

// A chosen file the store refuses leaves the calendar in use named in the
// settings, says why in one error, shows "sin calendario", and the file as it was.
void TestPaginaConfiguracion::calendarioQueNoSePuedeAbrir_data()
{
    QTest::addColumn<QString>("archivo");   // "" none, "texto" a text file, "roto" a damaged calendar
    QTest::addColumn<QStringList>("textos"); // every message, %1 the file's path; empty: only the error's count
    QTest::addColumn<QStringList>("contiene"); // fragments of the error, %1 the file's path

    QTest::newRow("no existe, sin crearlo")
        << QString() << QStringList{"El calendarioSevilla.udb no existe. ¿desea crearlo?",
                                    "Error al abrir el calendario\nNo existe el calendario: %1"}
        << QStringList();
    QTest::newRow("no es un calendario")
        << "texto" << QStringList{"Error al abrir el calendario\nEl fichero no es un calendario: %1"} << QStringList();
    QTest::newRow("dañado") << "roto" << QStringList() << QStringList{"«Reconstruir»", "%1"};
}

void TestPaginaConfiguracion::calendarioQueNoSePuedeAbrir()
{
    QFETCH(QString, archivo);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, contiene);
    PaginaSola p([](TMD &md) { ConCalendario(md, 1); });
    const QString ruta = p.carpeta.path() + QStringLiteral("/Sevilla.udb");
    if (archivo == QLatin1String("texto")) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("esto no es un calendario\n");
    } else if (archivo == QLatin1String("roto")) {
        CrearCalendarioDanado(ruta, 3000);
    }
    QByteArray antes;
    if (QFile f(ruta); f.open(QIODevice::ReadOnly))
        antes = f.readAll();
    const Configuracion ajustes = p.md.Campos;
    p.pagina->LSinCalendario->hide(); // as the mode switch leaves it with a calendar open
    p.ui.archivos.enqueue(ruta);
    if (archivo.isEmpty())
        p.ui.respuestas.enqueue(false);

    p.pagina->BotCalendario->click();
    if (!textos.isEmpty()) {
        for (QString &t : textos)
            t.replace(QStringLiteral("%1"), ruta);
        QCOMPARE(p.ui.Textos(), textos);
    }
    QCOMPARE(p.ui.mensajes.last().tipo, Interfaz::Tipo::Error);
    QVERIFY2(p.ui.mensajes.size() - 1 == (archivo.isEmpty() ? 1 : 0), qPrintable(p.ui.Textos().join(QLatin1Char('|'))));
    for (const QString &fragmento : std::as_const(contiene))
        QVERIFY2(p.ui.Textos().constLast().contains(QString(fragmento).replace(QStringLiteral("%1"), ruta)), qPrintable(p.ui.Textos().constLast()));
    QVERIFY(!p.md.CalendarioAbierto);
    QVERIFY(p.pagina->LSinCalendario->isVisible());
    QCOMPARE(p.md.Campos.Calendario, ajustes.Calendario);
    QCOMPARE(p.md.Campos.DirCalendar, ajustes.DirCalendar);
    // Nor does saving the page name the refused file, which the page no longer shows.
    Configuracion guardada;
    p.pagina->GuardarOpciones(guardada);
    QCOMPARE(guardada.Calendario, ajustes.Calendario);
    QCOMPARE(guardada.DirCalendar, ajustes.DirCalendar);
    QCOMPARE(p.pagina->EditCalendar->text(), ajustes.Calendario);
    QCOMPARE(p.pagina->LDirCalendar->text(), ajustes.DirCalendar);
    QFile f(ruta);
    QCOMPARE(f.exists(), !archivo.isEmpty());
    if (f.open(QIODevice::ReadOnly))
        QCOMPARE(f.readAll(), antes);
}

void TestPaginaConfiguracion::nuevoSinCalendarioAbierto()
{
    PaginaSola p;
    QVERIFY(!p.md.CalendarioAbierto);
    p.pagina->BotNuevo->click();
    QCOMPARE(p.ui.Textos(), QStringList{"Para crear un calendario debe partir de una plantilla existente\r\n"
                                        "seleccione primero uno"});
    QVERIFY(p.ui.mensajes.first().nivelBajado > 0);
}

void TestPaginaConfiguracion::nuevoCopiandoElActual()
{
    PaginaSola p([](TMD &md) { ConCalendario(md, 4); });
    p.ui.modales.enqueue([](QDialog &d) {
        auto &nuevo = dynamic_cast<TFormNuevoCalen &>(d);
        nuevo.Nombre->setText(QStringLiteral("Madrid"));
        nuevo.CopiarDelActual->setChecked(true);
        nuevo.BitBtn1Click();
        return nuevo.result();
    });
    p.pagina->BotNuevo->click();
    QVERIFY2(p.ui.mensajes.isEmpty(), qPrintable(p.ui.Textos().join('|')));
    QCOMPARE(p.pagina->EditCalendar->text(), QStringLiteral("Madrid.udb"));
    QCOMPARE(p.md.Campos.Calendario, QStringLiteral("Madrid.udb"));
    QVERIFY(QFileInfo::exists(p.md.Campos.DirCalendar + QStringLiteral("Madrid.udb")));
    QVERIFY(p.md.CalendarioAbierto);
    p.md.BD.Abrir();
    QCOMPARE(p.md.BD.NumeroFilas(), 4);
    QVERIFY(p.md.BD.EsFestivo(Reyes2024));
    p.md.BD.Cerrar();
}

// A new name typed in the chooser leads to the question, and Yes to the
// new-calendar dialog, whose calendar becomes the current one.
void TestPaginaConfiguracion::calendarioNuevoDesdeLaSeleccion()
{
    PaginaSola p([](TMD &md) { ConCalendario(md, 3); });
    p.ui.archivos.enqueue(p.md.Campos.DirCalendar + QStringLiteral("Sevilla.udb"));
    p.ui.respuestas.enqueue(true);
    QString propuesto;
    p.ui.modales.enqueue([&propuesto](QDialog &d) {
        auto &nuevo = dynamic_cast<TFormNuevoCalen &>(d);
        nuevo.FormShow();
        propuesto = nuevo.Nombre->text();
        nuevo.BitBtn1Click();
        return nuevo.result();
    });
    p.pagina->BotCalendario->click();
    QCOMPARE(propuesto, QStringLiteral("Sevilla"));
    QCOMPARE(p.ui.Textos().join('|'), QStringLiteral("El calendarioSevilla.udb no existe. ¿desea crearlo?"));
    QCOMPARE(p.md.Campos.Calendario, QStringLiteral("Sevilla.udb"));
    QVERIFY(p.md.CalendarioAbierto);
    QVERIFY(p.md.BD.Conectado());
    p.md.BD.Abrir();
    QCOMPARE(p.md.BD.NumeroFilas(), 3);
    p.md.BD.Cerrar();
}

void TestPaginaConfiguracion::reconstruirUnFicheroSano()
{
    PaginaSola p([](TMD &md) { ConCalendario(md, 5); });
    p.pagina->BotReconstruir->click();
    QVERIFY(p.ui.mensajes.isEmpty());
    QVERIFY(p.md.CalendarioAbierto);
    p.md.BD.Abrir();
    QCOMPARE(p.md.BD.NumeroFilas(), 5);
    p.md.BD.Cerrar();
}

// With no calendar at all, "Reconstruir" says so once, naming what is missing.
void TestPaginaConfiguracion::reconstruirSinCalendarioUnSoloMensaje()
{
    PaginaSola p;
    QVERIFY(!p.md.CalendarioAbierto);
    p.pagina->LSinCalendario->hide();
    p.pagina->BotReconstruir->click();
    QCOMPARE(p.ui.mensajes.size(), 1);
    const QString texto = p.ui.Textos().constFirst();
    QVERIFY2(texto.contains(p.md.Campos.Calendario), qPrintable(texto));
    QVERIFY2(!texto.contains(QLatin1String("file:")), qPrintable(texto));
    QVERIFY(!p.pagina->LSinCalendario->isHidden());
}

// A damaged calendar is refused when chosen, and "Reconstruir" then mends it.
void TestPaginaConfiguracion::reconstruirUnCalendarioDanado()
{
    PaginaSola p;
    const QString ruta = p.carpeta.path() + QStringLiteral("/Roto.udb");
    CrearCalendarioDanado(ruta, 3000);

    p.ui.archivos.enqueue(ruta);
    p.pagina->BotCalendario->click();
    QCOMPARE(p.ui.mensajes.size(), 1);
    QVERIFY(!p.md.CalendarioAbierto);

    p.ui.Limpiar();
    p.pagina->BotReconstruir->click();
    QCOMPARE(p.ui.Textos(), QStringList{QStringLiteral("Se ha reparado el calendario %1.\nEl archivo dañado se conserva como %1.bak.").arg(ruta)});
    QVERIFY(p.md.CalendarioAbierto);
    QVERIFY(p.pagina->LSinCalendario->isHidden());
}

QTEST_MAIN(TestPaginaConfiguracion)
#include "test_pagina_configuracion.moc"
