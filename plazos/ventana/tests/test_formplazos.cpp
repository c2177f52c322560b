// The deadline window driven as the user drives it: the request typed and
// chosen, the result and its working read back, the options each kind takes,
// refused requests, the second calendar, the tape summary, print and PDF,
// and the keyboard.

#include "Accesible.h"
#include "BaseCalendario.h"
#include "FormPlazos.h"
#include "FuenteCalendario.h"
#include "InterfazFalsa.h"
#include "LeerPdf.h"
#include "Temas.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

using namespace Plazos;

namespace {

double Serial(const QDate &d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// A calendar named nombre whose holidays are the given days ("dd/MM/yyyy"), local ones.
std::shared_ptr<const FuenteFestivos> Calendario(const QString &nombre, const QStringList &dias)
{
    QList<::Festivo> filas;
    for (const QString &d : dias)
        filas.append({Serial(QDate::fromString(d, QStringLiteral("dd/MM/yyyy"))), QLatin1Char('2')});
    return std::make_shared<FuenteCalendario>(nombre, filas);
}

struct Banco {
    InterfazFalsa ui;
    QList<QStringList> tira; // every summary written, in order
    std::unique_ptr<TFormPlazos> w;

    explicit Banco(std::shared_ptr<const FuenteFestivos> calendario = Calendario(QStringLiteral("Prueba.udb"), {}),
                   QString carpeta = {})
    {
        EntornoPlazos e;
        e.calendario = std::move(calendario);
        e.carpeta = std::move(carpeta);
        e.aLaTira = [this](const QStringList &l) { tira.append(l); };
        e.reloj = [] { return QDateTime(QDate(2025, 3, 10), QTime(12, 0)); };
        w = std::make_unique<TFormPlazos>(ui, std::move(e));
    }

    template <class W>
    W *C(const char *nombre) const
    {
        W *c = w->findChild<W *>(QLatin1String(nombre));
        if (!c)
            qFatal("no control %s", nombre);
        return c;
    }
    QString Texto(const char *etiqueta) const { return C<QLabel>(etiqueta)->text(); }
    QStringList Computo() const
    {
        QStringList l;
        const auto *lista = C<QListWidget>("ListaComputo");
        for (int i = 0; i < lista->count(); ++i)
            l << lista->item(i)->text();
        return l;
    }
    // The request as the user would set it, control by control.
    void Pedir(const QString &fecha, int cantidad, Unidad unidad, Tipo tipo, const QString &hora = {})
    {
        C<QComboBox>("ComboTipo")->setCurrentIndex(int(tipo));
        C<QComboBox>("ComboUnidad")->setCurrentIndex(int(unidad));
        C<QSpinBox>("SpinCantidad")->setValue(cantidad);
        if (!hora.isEmpty())
            C<QTimeEdit>("TimeHora")->setTime(QTime::fromString(hora, QStringLiteral("HH:mm")));
        C<QDateEdit>("DateNotificacion")->setDate(QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy")));
    }
};

} // namespace

Q_DECLARE_METATYPE(Unidad)
Q_DECLARE_METATYPE(Tipo)

class TestFormPlazos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Accesible::Instalar(); }

    // Each row's reasoning is in its name and the comment beside it; the
    // calendar holds the holidays listed.
    void Resultado_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<Unidad>("unidad");
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QStringList>("festivos");
        QTest::addColumn<QString>("opcion"); // object name of a check box to tick, or empty
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("gracia"); // empty: the grace row shows no date
        QTest::addColumn<QString>("paso");   // a text some line of the working has

        // Mon 10/03/2025: from Tue 11, two weekends out, the 10th business day is Mon 24.
        QTest::newRow("administrativo, fines de semana")
            << "10/03/2025" << 10 << Unidad::DiasHabiles << Tipo::Administrativo << QString() << QStringList()
            << QString() << "24/03/2025 lunes" << QString() << "sábado";
        // The same with Wed 19/03 a holiday: one day later.
        QTest::newRow("administrativo, festivo") << "10/03/2025" << 10 << Unidad::DiasHabiles << Tipo::Administrativo
                                                 << QString() << QStringList{"19/03/2025"} << QString()
                                                 << "25/03/2025 martes" << QString() << "19/03/2025";
        // One month from 31 January: February has no 31st, so its last day (Fri 28).
        QTest::newRow("un mes desde el 31 de enero")
            << "31/01/2025" << 1 << Unidad::Meses << Tipo::Administrativo << QString() << QStringList() << QString()
            << "28/02/2025 viernes" << QString() << "28/02/2025";
        // Fri 14/03/2025 10:30, 24 hours: 13 h 30 left on Friday, the weekend
        // skipped, 10 h 30 on Monday.
        QTest::newRow("horas sobre un fin de semana")
            << "14/03/2025" << 24 << Unidad::Horas << Tipo::Administrativo << "10:30" << QStringList() << QString()
            << "17/03/2025 10:30 lunes" << QString() << "domingo";
        // Wed 30/07/2025, 5 court days: Thu 31/07 is the first, August is out,
        // then Mon 1 to Thu 4 September; filing until 15:00 of Fri 5.
        QTest::newRow("judicial civil sobre agosto")
            << "30/07/2025" << 5 << Unidad::DiasHabiles << Tipo::JudicialCivil << QString() << QStringList()
            << QString() << "04/09/2025 jueves" << "hasta las 15:00 del 05/09/2025" << "agosto";
        // The same in a dismissal case, where August counts: Thu 31/07, Fri 1,
        // Mon 4 to Wed 6 August.
        QTest::newRow("social con agosto hábil")
            << "30/07/2025" << 5 << Unidad::DiasHabiles << Tipo::Social << QString() << QStringList()
            << "CheckAgostoHabil" << "06/08/2025 miércoles" << "hasta las 15:00 del 07/08/2025" << "agosto hábil";
        // Criminal investigation: every day counts, Sunday included.
        QTest::newRow("penal, todos los días")
            << "14/03/2025" << 2 << Unidad::DiasHabiles << Tipo::Penal << QString() << QStringList() << QString()
            << "16/03/2025 domingo" << QString() << "184";
        // Código Civil, 5 natural days ending on Sat 15/03: it stays there
        // unless the user moves it, and then it is Mon 17.
        QTest::newRow("código civil, sin mover") << "10/03/2025" << 5 << Unidad::DiasNaturales << Tipo::CodigoCivil
                                                 << QString() << QStringList() << QString()
                                                 << "15/03/2025 sábado" << QString() << "art. 5";
        QTest::newRow("código civil, movido") << "10/03/2025" << 5 << Unidad::DiasNaturales << Tipo::CodigoCivil
                                              << QString() << QStringList() << "CheckMoverInhabil"
                                              << "17/03/2025 lunes" << QString() << "15/03/2025";
        // Tax debt notified on the 10th: until the 20th of the next month,
        // Sunday 20/04/2025, moved to Monday.
        QTest::newRow("tributario, primera quincena")
            << "10/03/2025" << 0 << Unidad::DiasHabiles << Tipo::Tributario << QString() << QStringList() << QString()
            << "21/04/2025 lunes" << QString() << "art. 62";
        // An enforcement notice on the 10th: the 20th of the same month.
        QTest::newRow("tributario, apremio")
            << "10/03/2025" << 0 << Unidad::DiasHabiles << Tipo::Tributario << QString() << QStringList()
            << "CheckApremio" << "20/03/2025 jueves" << QString() << "art. 62";
    }
    void Resultado()
    {
        QFETCH(QString, fecha);
        QFETCH(int, cantidad);
        QFETCH(Unidad, unidad);
        QFETCH(Tipo, tipo);
        QFETCH(QString, hora);
        QFETCH(QStringList, festivos);
        QFETCH(QString, opcion);
        QFETCH(QString, final);
        QFETCH(QString, gracia);
        QFETCH(QString, paso);

        Banco b(Calendario(QStringLiteral("Prueba.udb"), festivos));
        b.Pedir(fecha, cantidad ? cantidad : 10, unidad, tipo, hora);
        if (!opcion.isEmpty())
            b.C<QCheckBox>(opcion.toLatin1().constData())->setChecked(true);
        QCOMPARE(b.Texto("LFinal"), final);
        if (gracia.isEmpty())
            QVERIFY2(!b.Texto("LGracia").contains(QLatin1String("15:00")), qPrintable(b.Texto("LGracia")));
        else
            QCOMPARE(b.Texto("LGracia"), gracia);
        const QStringList computo = b.Computo();
        QVERIFY(computo.size() >= 2);
        QVERIFY2(std::any_of(computo.cbegin(), computo.cend(), [&](const QString &l) { return l.contains(paso); }),
                 qPrintable(computo.join(QLatin1Char('\n'))));
        QVERIFY(b.C<QPushButton>("BotTira")->isEnabled());
    }

    // Each option can be ticked only for a kind that takes it; the hour only
    // for hours, the quantity and unit not for a tax payment.
    void OpcionesPorTipo_data()
    {
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("activas"); // object names of the enabled controls among the five below
        QTest::newRow("administrativo") << Tipo::Administrativo << "SpinCantidad";
        QTest::newRow("judicial civil") << Tipo::JudicialCivil << "SpinCantidad CheckBuzon";
        QTest::newRow("contencioso") << Tipo::Contencioso << "SpinCantidad CheckBuzon";
        QTest::newRow("social") << Tipo::Social << "SpinCantidad CheckAgostoHabil CheckBuzon";
        QTest::newRow("penal") << Tipo::Penal << "SpinCantidad";
        QTest::newRow("código civil") << Tipo::CodigoCivil << "SpinCantidad CheckMoverInhabil";
        QTest::newRow("tributario") << Tipo::Tributario << "CheckApremio";
    }
    void OpcionesPorTipo()
    {
        QFETCH(Tipo, tipo);
        QFETCH(QString, activas);
        Banco b;
        // Ticked under a kind that takes it, then the kind changes: never applied unseen.
        b.C<QComboBox>("ComboTipo")->setCurrentIndex(int(Tipo::Social));
        b.C<QCheckBox>("CheckAgostoHabil")->setChecked(true);
        b.C<QComboBox>("ComboTipo")->setCurrentIndex(int(tipo));
        QStringList vistas;
        for (const char *n : {"SpinCantidad", "CheckAgostoHabil", "CheckBuzon", "CheckMoverInhabil", "CheckApremio"})
            if (b.w->findChild<QWidget *>(QLatin1String(n))->isEnabled())
                vistas << QLatin1String(n);
        QCOMPARE(vistas.join(QLatin1Char(' ')), activas);
        QCOMPARE(b.w->Solicitud().agostoHabil, tipo == Tipo::Social);
        QVERIFY(!b.C<QTimeEdit>("TimeHora")->isEnabled());
        if (tipo == Tipo::Administrativo) {
            b.C<QComboBox>("ComboUnidad")->setCurrentIndex(int(Unidad::Horas));
            QVERIFY(b.C<QTimeEdit>("TimeHora")->isEnabled());
        }
    }

    // A refused request shows the model's message where the result goes,
    // clears the result, and nothing can reach the tape, the printer or a file.
    void EntradaRechazada_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<Unidad>("unidad");
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("más de 24 horas") << "10/03/2025" << 25 << Unidad::Horas << Tipo::Administrativo
                                         << "Un plazo de más de 24 horas se da en días.";
        QTest::newRow("demasiados meses") << "10/03/2025" << 1500 << Unidad::Meses << Tipo::Administrativo
                                          << "Un plazo de 1500 meses es demasiado largo: como mucho 1200 meses.";
        QTest::newRow("horas en un juzgado") << "10/03/2025" << 5 << Unidad::Horas << Tipo::JudicialCivil
                                             << "no se cuenta en";
        QTest::newRow("acaba después de 2100") << "28/12/2100" << 10 << Unidad::DiasHabiles << Tipo::Administrativo
                                               << "fuera de los años";
    }
    void EntradaRechazada()
    {
        QFETCH(QString, fecha);
        QFETCH(int, cantidad);
        QFETCH(Unidad, unidad);
        QFETCH(Tipo, tipo);
        QFETCH(QString, mensaje);
        Banco b;
        b.w->show();
        QVERIFY(!b.Texto("LFinal").isEmpty());
        b.Pedir(fecha, cantidad, unidad, tipo, QStringLiteral("10:00"));
        QVERIFY2(b.Texto("LMensajes").contains(mensaje), qPrintable(b.Texto("LMensajes")));
        QVERIFY(b.Texto("LFinal").isEmpty());
        QVERIFY(b.Computo().isEmpty());
        QVERIFY(!b.w->Resultado());
        for (const char *n : {"BotTira", "BotImprimir", "BotPdf"})
            QVERIFY2(!b.C<QPushButton>(n)->isEnabled(), n);
        b.w->BotTiraClick();
        b.w->BotPdfClick();
        b.w->BotImprimirClick();
        QVERIFY(b.tira.isEmpty());
        QCOMPARE(b.ui.impresiones, 0);
        QVERIFY(b.ui.mensajes.isEmpty()); // no box for a keystroke
        QVERIFY(b.w->isVisible());
    }

    // "A la tira" hands over the summary of the result on screen, at most 24
    // characters a line, once per click.
    void ALaTira()
    {
        Banco b;
        b.Pedir(QStringLiteral("30/07/2025"), 5, Unidad::DiasHabiles, Tipo::JudicialCivil);
        QTest::mouseClick(b.C<QPushButton>("BotTira"), Qt::LeftButton);
        QCOMPARE(b.tira.size(), 1);
        const QStringList l = b.tira.first();
        QCOMPARE(l.size(), 3);
        QVERIFY2(l.at(1).contains(QLatin1String("04/09/2025")), qPrintable(l.join(QLatin1Char('|'))));
        QVERIFY2(l.at(2).contains(QLatin1String("05/09/2025")), qPrintable(l.join(QLatin1Char('|'))));
        for (const QString &linea : l)
            QVERIFY2(linea.size() <= kAnchoResumen, qPrintable(linea));
    }

    // The holidays of a second place count too (art. 30.6); a file that is
    // not a calendar is refused with its message and the first result stays.
    void SegundoCalendario()
    {
        QTemporaryDir dir;
        const QString buena = dir.filePath(QStringLiteral("Otro.udb"));
        BaseCalendario::CrearVacio(buena);
        {
            BaseCalendario base;
            base.FijarDirectorio(dir.path());
            base.FijarNombre(QStringLiteral("Otro.udb"));
            base.Conectar();
            base.Abrir();
            base.Insertar(Serial(QDate(2025, 3, 20)), QLatin1Char('2'));
            base.Cerrar();
            base.Desconectar();
        }
        const QString mala = dir.filePath(QStringLiteral("Roto.udb"));
        {
            QFile f(mala);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("esto no es un calendario");
        }
        Banco b(Calendario(QStringLiteral("Madrid.udb"), {QStringLiteral("19/03/2025")}), dir.path());
        b.Pedir(QStringLiteral("10/03/2025"), 10, Unidad::DiasHabiles, Tipo::Administrativo);
        QCOMPARE(b.Texto("LFinal"), QStringLiteral("25/03/2025 martes"));

        b.ui.archivos.enqueue(mala);
        QTest::mouseClick(b.C<QPushButton>("BotSegundo"), Qt::LeftButton);
        QCOMPARE(b.ui.mensajes.size(), 1);
        QCOMPARE(b.ui.mensajes.first().tipo, Interfaz::Tipo::Error);
        QVERIFY2(b.ui.mensajes.first().texto.contains(QLatin1String("Roto.udb")), qPrintable(b.ui.mensajes.first().texto));
        QCOMPARE(b.Texto("LFinal"), QStringLiteral("25/03/2025 martes"));
        QVERIFY(!b.C<QPushButton>("BotQuitarSegundo")->isEnabled());

        b.ui.archivos.enqueue(buena);
        QTest::mouseClick(b.C<QPushButton>("BotSegundo"), Qt::LeftButton);
        QCOMPARE(b.Texto("LFinal"), QStringLiteral("26/03/2025 miércoles"));
        QVERIFY(b.Texto("LSegundo").contains(QLatin1String("Otro.udb")));
        const QStringList computo = b.Computo();
        QVERIFY2(std::any_of(computo.cbegin(), computo.cend(),
                             [](const QString &l) { return l.contains(QLatin1String("30.6")); }),
                 qPrintable(computo.join(QLatin1Char('\n'))));

        QTest::mouseClick(b.C<QPushButton>("BotQuitarSegundo"), Qt::LeftButton);
        QCOMPARE(b.Texto("LFinal"), QStringLiteral("25/03/2025 martes"));
    }

    // Without a calendar open only weekends are left out, and the result says so.
    void SinCalendario()
    {
        Banco b(nullptr);
        b.Pedir(QStringLiteral("10/03/2025"), 10, Unidad::DiasHabiles, Tipo::Administrativo);
        QCOMPARE(b.Texto("LFinal"), QStringLiteral("24/03/2025 lunes"));
        QVERIFY(b.Texto("LMensajes").contains(QLatin1String("Sin calendario")));
        QVERIFY(!b.C<QPushButton>("BotSegundo")->isEnabled());
    }

    // The PDF holds the request, the last day, the grace limit, the working
    // and the sentence that sends the user to the official sources; the
    // printout is the same report.
    void PdfEImpresion()
    {
        QTemporaryDir dir;
        Banco b;
        b.Pedir(QStringLiteral("30/07/2025"), 5, Unidad::DiasHabiles, Tipo::JudicialCivil);
        b.ui.archivos.enqueue(dir.filePath(QStringLiteral("plazo")));
        QTest::mouseClick(b.C<QPushButton>("BotPdf"), Qt::LeftButton);
        QCOMPARE(b.ui.propuestos, QStringList{QStringLiteral("Plazo 04-09-2025.pdf")});
        const QString ruta = dir.filePath(QStringLiteral("plazo.pdf"));
        QCOMPARE(b.ui.Textos(), QStringList{QStringLiteral("Generado el fichero: ") + ruta});

        b.ui.rutaImpresion = dir.filePath(QStringLiteral("impreso.pdf"));
        QTest::mouseClick(b.C<QPushButton>("BotImprimir"), Qt::LeftButton);
        QCOMPARE(b.ui.impresiones, 1);
        QCOMPARE(b.ui.vistasPrevias, QList<bool>{true});

        for (const QString &archivo : {ruta, b.ui.rutaImpresion}) {
            const QString texto = PaginasPdf(archivo).join(QLatin1Char('\n')).simplified();
            QVERIFY2(!texto.isEmpty(), qPrintable(archivo));
            for (const char *esperado : {"CÓMPUTO DE PLAZOS", "Judicial civil", "30/07/2025", "04/09/2025 jueves",
                                         "hasta las 15:00 del 05/09/2025", "agosto", "Prueba.udb",
                                         "Compruebe siempre el resultado con la notificación y los calendarios oficiales."})
                QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + QLatin1String("\n") + texto));
            // Every step of the working, as the window lists it.
            for (const QString &paso : b.Computo())
                QVERIFY2(texto.contains(paso.simplified()), qPrintable(paso));
        }
    }

    // Everything by keyboard: the quantity typed and Enter computes without
    // closing; the mnemonics reach the controls; Esc closes.
    void Teclado()
    {
        Banco b;
        b.w->show();
        QVERIFY(QTest::qWaitForWindowActive(b.w.get()));
        QCOMPARE(QApplication::focusWidget(), b.C<QDateEdit>("DateNotificacion"));
        QTest::keyClick(b.w.get(), Qt::Key_A, Qt::AltModifier);
        QSpinBox *cantidad = b.C<QSpinBox>("SpinCantidad");
        QTRY_COMPARE(QApplication::focusWidget(), cantidad);
        cantidad->setKeyboardTracking(false); // the value reaches the model only with Enter
        cantidad->selectAll();
        QTest::keyClicks(cantidad, QStringLiteral("5"));
        QTest::keyClick(cantidad, Qt::Key_Return);
        // Mon 10/03/2025 + 5 business days: Mon 17.
        QCOMPARE(b.Texto("LFinal"), QStringLiteral("17/03/2025 lunes"));
        QVERIFY(b.w->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(b.tira.size(), 1); // a mnemonic clicks after the button's press is shown
        // Enter on a focused button presses that button, not "Calcular".
        b.C<QPushButton>("BotTira")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(b.tira.size(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!b.w->isVisible());
        QCOMPARE(b.w->result(), int(QDialog::Rejected));
    }

    // F1 anywhere in the window opens the page of its rules.
    void Ayuda()
    {
        Banco b;
        for (const char *n : {"SpinCantidad", "CheckBuzon", "ListaComputo"})
            QCOMPARE(Ayuda::Pagina(Ayuda::ContextoDe(b.w->findChild<QWidget *>(QLatin1String(n)))),
                     QStringLiteral("qrc:/ayuda/plazos.html"));
    }

    // Tab reaches every input, and each has a name a screen reader says.
    void TabulacionYNombres()
    {
        Banco b;
        b.w->show();
        QVERIFY(QTest::qWaitForWindowActive(b.w.get()));
        QSet<QString> alcanzados;
        for (int i = 0; i < 40; ++i) {
            if (QWidget *f = QApplication::focusWidget())
                alcanzados << f->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char *n : {"DateNotificacion", "SpinCantidad", "ComboUnidad", "ComboTipo", "BotSegundo",
                              "ListaComputo", "BotCalcular", "BotTira", "BotImprimir", "BotPdf", "BotCerrar"})
            QVERIFY2(alcanzados.contains(QLatin1String(n)), n);
        for (QWidget *w : b.w->findChildren<QWidget *>()) {
            if (!Accesible::EsControl(w) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
            QVERIFY(i);
            QVERIFY2(!i->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
        }
    }
};

QTEST_MAIN(TestFormPlazos)
#include "test_formplazos.moc"
