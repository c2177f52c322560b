// The annual calendar window over a real calendar file: the year as drawn
// against the file, double clicks written at once, the kind panels, a file
// held by another program, the print and the web link.

#include "BaseCalendario.h"
#include "CalendarioAnual.h"
#include "ColorCalendar.h"
#include "FechaHora.h"
#include "Ficheros.h"
#include "InterfazFalsa.h"
#include "ManCalen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using Funcion::FechaASerial;

namespace {

QDate D(int d, int m, int y = 2024) { return QDate(y, m, d); }
double S(int d, int m, int y = 2024) { return FechaASerial(D(d, m, y)); }

const QColor Rojo(Qt::red), Amarillo(Qt::yellow), Aguamarina(Qt::cyan), Blanco(Qt::white), Gris(192, 192, 192);
const QColor Ninguno;

// 2024: New Year (Monday), Epiphany (Saturday), a provincial Monday, a local
// Friday, Easter Sunday, and two rows whose kind no editor writes.
const QList<Festivo> kFestivos{{S(1, 1), u'0'}, {S(6, 1), u'0'}, {S(15, 1), u'1'}, {S(19, 1), u'2'},
                               {S(31, 3), u'0'}, {S(2, 5), u'7'}, {S(3, 5), u'x'}};

// Counts the paints of the objects it watches: grabbing the window for the
// print paints every child that is visible at that moment.
struct Pinturas : QObject {
    int veces = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        veces += e->type() == QEvent::Paint;
        return false;
    }
};

// Records how often the buttons had been painted into the image when the
// window was printed.
struct InterfazImpresion : InterfazFalsa {
    Pinturas botones;
    QList<int> botonesPintados;
    bool Imprimir(const Pintura &pintar, bool vistaPrevia) override
    {
        botonesPintados << botones.veces;
        return InterfazFalsa::Imprimir(pintar, vistaPrevia);
    }
};

struct Banco {
    QTemporaryDir dir;
    InterfazImpresion ui;
    BaseCalendario BD;
    std::unique_ptr<TFormManCalen> w;

    explicit Banco(bool sabadoNoHabil = false, const QString &nombre = QStringLiteral("Calendar.udb"))
    {
        CrearCalendario(Ruta(), kFestivos);
        BD.FijarDirectorio(dir.path());
        BD.FijarNombre(QStringLiteral("Calendar.udb"));
        BD.Conectar();
        TFrameCalendarioAnual::TipoFestivo = 0;
        w = std::make_unique<TFormManCalen>(ui, BD, nombre, sabadoNoHabil, QStringLiteral("www.seg-social.es"));
        w->show();
        Anyo(2024);
    }
    QString Ruta() const { return dir.filePath(QStringLiteral("Calendar.udb")); }
    TFrameCalendarioAnual *Marco() const { return w->findChild<TFrameCalendarioAnual *>(); }
    void Anyo(int anyo) { w->findChild<QSpinBox *>(QStringLiteral("Any"))->setValue(anyo); }
    QColor Color(const QDate &d) const { return Marco()->Mes(d)->Color(d); }
    // A double click on the day as the user makes it.
    void DobleClic(const QDate &d)
    {
        TColorCalendar *g = Marco()->Mes(d);
        QTest::mouseDClick(g, Qt::LeftButton, {}, g->RectanguloDia(d).center());
    }
    void Tipo(const char *panel)
    {
        QTest::mouseClick(w->findChild<QFrame *>(QLatin1String(panel)), Qt::LeftButton);
    }
    QChar EnFichero(const QDate &d) const { return Filas(Ruta()).value(qint64(FechaASerial(d))); }
};

// The colour each day of a year must have, by the file's rows.
QColor Esperado(const QDate &d, const QMap<qint64, QChar> &filas, bool sabado)
{
    if (d.dayOfWeek() == Qt::Sunday)
        return Gris;
    const auto f = filas.constFind(qint64(FechaASerial(d)));
    if (f != filas.cend())
        return TFrameCalendarioAnual::Colorin(*f == u'x' ? 0 : f->digitValue());
    return d.dayOfWeek() == Qt::Saturday && sabado ? Gris : Ninguno;
}

} // namespace

class TestManCalen : public QObject {
    Q_OBJECT

private slots:
    void textosAlMostrar()
    {
        Banco b;
        QCOMPARE(b.w->windowTitle(), QStringLiteral("Calendario Laboral:  Calendar"));
        QVERIFY(b.BD.Abierta());
        QVERIFY(b.w->windowFlags() & Qt::WindowStaysOnTopHint);
        QStringList meses;
        for (int m = 1; m <= 12; ++m) {
            TColorCalendar *g = b.Marco()->Mes(D(1, m));
            QCOMPARE(g->Mes(), m);
            meses << b.w->findChild<QLabel *>(QStringLiteral("L") + g->objectName())->text();
        }
        QCOMPARE(meses, (QStringList{"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO",
                                     "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"}));
        QCOMPARE(b.w->findChild<QLabel *>(QStringLiteral("Label15"))->text(),
                 QStringLiteral("Seleccionar el tipo de festivo y  haga doble click sobre el día"));
        for (auto [etiqueta, texto] : {std::pair{"LabelFestivo", "Nacional"}, {"Label13", "Provincial"}, {"Label14", "Local"}})
            QCOMPARE(b.w->findChild<QLabel *>(QLatin1String(etiqueta))->text(), QString::fromUtf8(texto));
        auto *enlace = b.w->findChild<QPushButton *>(QStringLiteral("BotEnlaceSS"));
        QCOMPARE(enlace->text(), QStringLiteral("www.seg-social.es"));
        QCOMPARE(enlace->toolTip(), QStringLiteral("Enlace con Web Seguridad Social (Calendario labora)"));
        QCOMPARE(b.w->findChild<QPushButton *>(QStringLiteral("BotImprimir"))->toolTip(), QStringLiteral("Imprime el calendario"));
        QCOMPARE(b.w->findChild<QPushButton *>(QStringLiteral("BotCerrar"))->text(), QStringLiteral("&Cerrar"));
        QVERIFY(b.ui.mensajes.isEmpty());

        Banco corto(false, QStringLiteral(".udb"));
        QCOMPARE(corto.w->windowTitle(), QStringLiteral("Calendario Laboral:  "));
    }

    void elAnyoComoLoTieneElFichero_data()
    {
        QTest::addColumn<bool>("sabado");
        QTest::addColumn<int>("anyo");
        QTest::newRow("sábados hábiles") << false << 2024;
        QTest::newRow("sábado no hábil") << true << 2024;
        QTest::newRow("año sin festivos") << true << 2031;
    }
    void elAnyoComoLoTieneElFichero()
    {
        QFETCH(bool, sabado);
        QFETCH(int, anyo);
        Banco b(sabado);
        b.Anyo(anyo);
        const QMap<qint64, QChar> filas = Filas(b.Ruta());
        for (QDate d(anyo, 1, 1); d.year() == anyo; d = d.addDays(1))
            QVERIFY2(b.Color(d) == Esperado(d, filas, sabado), qPrintable(d.toString()));
        if (anyo == 2024) {
            QCOMPARE(b.Color(D(6, 1)), Rojo);       // a Saturday holiday stays red
            QCOMPARE(b.Color(D(15, 1)), Amarillo);
            QCOMPARE(b.Color(D(19, 1)), Aguamarina);
            QCOMPARE(b.Color(D(31, 3)), Gris);      // Sunday, holiday or not
            QCOMPARE(b.Color(D(2, 5)), Ninguno);    // a kind with no colour
            QCOMPARE(b.Color(D(3, 5)), Rojo);       // unreadable kind reads as 0
        }
        QCOMPARE(b.Color(D(13, 1, anyo).addDays(6 - D(13, 1, anyo).dayOfWeek())), sabado ? Gris : Ninguno);
    }

    // The edits a clerk makes, each in the file at once.
    void dobleClicEscribeEnElFichero()
    {
        Banco b(true);
        b.Tipo("PanelProvincial");
        b.DobleClic(D(8, 1)); // an ordinary Monday
        QCOMPARE(b.Color(D(8, 1)), Amarillo);
        QCOMPARE(b.EnFichero(D(8, 1)), u'1');
        b.DobleClic(D(8, 1));
        QCOMPARE(b.Color(D(8, 1)), Blanco);
        QVERIFY(b.EnFichero(D(8, 1)).isNull());

        b.Tipo("PanelLocal");
        b.DobleClic(D(1, 1)); // national becomes local
        QCOMPARE(b.Color(D(1, 1)), Aguamarina);
        QCOMPARE(b.EnFichero(D(1, 1)), u'2');

        b.DobleClic(D(7, 1)); // Sundays are left alone
        QCOMPARE(b.Color(D(7, 1)), Gris);
        QVERIFY(b.EnFichero(D(7, 1)).isNull());

        b.DobleClic(D(13, 1)); // Saturdays can be holidays
        QCOMPARE(b.Color(D(13, 1)), Aguamarina);
        b.DobleClic(D(13, 1));
        QCOMPARE(b.Color(D(13, 1)), Gris); // cleared, but still not a working day
        QVERIFY(b.EnFichero(D(13, 1)).isNull());
        QCOMPARE(Filas(b.Ruta()).size(), kFestivos.size());
        QVERIFY(b.ui.mensajes.isEmpty());
    }

    void panelesDeTipo()
    {
        Banco b;
        auto marco = [&](const char *n) { return b.w->findChild<QFrame *>(QLatin1String(n))->frameShape(); };
        QCOMPARE(TFrameCalendarioAnual::TipoFestivo, 0);
        b.Tipo("PanelLocal");
        QCOMPARE(TFrameCalendarioAnual::TipoFestivo, 2);
        QCOMPARE((QList<QFrame::Shape>{marco("PanelNacional"), marco("PanelProvincial"), marco("PanelLocal")}),
                 (QList<QFrame::Shape>{QFrame::NoFrame, QFrame::NoFrame, QFrame::Box}));
        // The print button keeps the focus where it was, and so the kind.
        b.w->findChild<QPushButton *>(QStringLiteral("BotImprimir"))->click();
        QCOMPARE(TFrameCalendarioAnual::TipoFestivo, 2);
        // Coming back into the year view from another control selects national.
        QApplication::setActiveWindow(b.w.get());
        QVERIFY(QTest::qWaitForWindowActive(b.w.get()));
        b.w->findChild<QPushButton *>(QStringLiteral("BotCerrar"))->setFocus();
        b.Marco()->Mes(D(1, 2))->setFocus();
        QCOMPARE(TFrameCalendarioAnual::TipoFestivo, 0);
        QCOMPARE(marco("PanelNacional"), QFrame::Box);
    }

    // Another program writes the file and then holds it: the double click
    // cannot write, says so, and the day shows what the file holds.
    void ficheroRetenidoPorOtroPrograma()
    {
        Banco b;
        QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro"));
        otro.setDatabaseName(b.Ruta());
        QVERIFY(otro.open());
        QSqlQuery q(otro);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Calendar VALUES (%1, '2')").arg(qint64(S(9, 1)))));
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(b.Color(D(9, 1)), Ninguno); // drawn before the other program wrote

        b.DobleClic(D(9, 1));
        QCOMPARE(b.ui.mensajes.size(), 1);
        QVERIFY(b.ui.mensajes[0].texto.startsWith(QStringLiteral("No se ha podido guardar el cambio del día 09/01/2024.")));
        QVERIFY(b.ui.mensajes[0].texto.contains(QString::fromUtf8(CalendarioEnUso)));
        QCOMPARE(b.Color(D(9, 1)), Aguamarina);

        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        b.DobleClic(D(9, 1));
        QCOMPARE(b.Color(D(9, 1)), Rojo);
        QCOMPARE(b.EnFichero(D(9, 1)), u'0');
        q.finish();
        otro.close();
        otro = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otro"));
    }

    void ficheroDeSoloLectura()
    {
        if (geteuid() == 0)
            QSKIP("root writes read-only files");
        Banco b;
        QFile::setPermissions(b.Ruta(), QFile::ReadOwner | QFile::ReadUser);
        b.BD.Desconectar();
        b.BD.Conectar();
        b.BD.Abrir();
        b.DobleClic(D(1, 1));
        QCOMPARE(b.ui.mensajes.size(), 1);
        QVERIFY(b.ui.mensajes[0].texto.contains(QStringLiteral("No se puede escribir")));
        QCOMPARE(b.Color(D(1, 1)), Rojo);
        QCOMPARE(b.EnFichero(D(1, 1)), u'0');
    }

    // No printer: the question offers the preview, which Yes opens.
    void sinImpresoraOfreceLaVistaPrevia_data()
    {
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("la quiere") << true;
        QTest::newRow("no la quiere") << false;
    }

    void sinImpresoraOfreceLaVistaPrevia()
    {
        QFETCH(bool, respuesta);
        Banco b;
        b.ui.impresoraInstalada = false;
        b.ui.respuestas.enqueue(respuesta);
        QTest::mouseClick(b.w->findChild<QPushButton *>(QStringLiteral("BotImprimir")), Qt::LeftButton);
        QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("No hay ninguna impresora instalada. ¿Desea ver la vista "
                                                           "previa, desde la que puede guardar el calendario en PDF?")});
        QCOMPARE(b.ui.vistasPrevias, respuesta ? QList<bool>{true} : QList<bool>{});
        for (auto *boton : b.w->findChildren<QPushButton *>())
            QVERIFY(boton->isVisible());
    }

    void imprimeLaVentanaSinBotones()
    {
        Banco b;
        b.ui.rutaImpresion = b.dir.filePath(QStringLiteral("calendario.pdf"));
        for (auto *boton : b.w->findChildren<QPushButton *>())
            boton->installEventFilter(&b.ui.botones);
        QCoreApplication::processEvents(); // the paints of showing the window
        b.ui.botones.veces = 0;
        // The handler itself: a mouse click repaints the pressed button.
        b.w->BotImprimirClick();
        QCOMPARE(b.ui.impresiones, 1);
        QCOMPARE(b.ui.vistasPrevias, QList<bool>{false});
        QCOMPARE(b.ui.botonesPintados, QList<int>{0});
        for (auto *boton : b.w->findChildren<QPushButton *>())
            QVERIFY(boton->isVisible());
        QVERIFY(Leer(b.ui.rutaImpresion).startsWith("%PDF"));
    }

    void enlaceYCierre()
    {
        Banco b;
        QTest::mouseClick(b.w->findChild<QPushButton *>(QStringLiteral("BotEnlaceSS")), Qt::LeftButton);
        QCOMPARE(b.ui.abiertos, QStringList{"https://www.seg-social.es/wps/portal/wss/internet/CalendarioLaboral"});
        QTest::mouseClick(b.w->findChild<QPushButton *>(QStringLiteral("BotCerrar")), Qt::LeftButton);
        QVERIFY(!b.w->isVisible());
        QVERIFY(!b.BD.Abierta());
        QVERIFY(b.BD.Conectado());
    }
};

QTEST_MAIN(TestManCalen)
#include "test_mancalen.moc"
