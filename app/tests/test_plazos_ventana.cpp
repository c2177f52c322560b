// The deadline window from the main window: opened from the date mode's
// button and key and from the tray menu, counting over the calendar in use,
// and its summary kept on the date tape through files and a crash.

#include "Banco.h"
#include "AlmacenTiras.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <functional>

namespace {

double Serial(const QDate &d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// The date tape with its notes marked.
QStringList Contenido(const QListView *tira)
{
    QStringList l;
    for (int i = 0; i < tira->model()->rowCount(); ++i)
        l << (tira->model()->index(i, 0).data(Tira::RolAnotacion).toBool() ? QStringLiteral("[nota] ") : QString()) + tira->model()->index(i, 0).data().toString();
    return l;
}

// Mon 10/03/2025 + 10 business days over a calendar where Wed 19/03 is a
// holiday: Tue 25/03.
const QStringList kResumen{QStringLiteral("[nota] 10/03/2025 10 D.HAB ADM"), QStringLiteral("[nota] VENCE 25/03/2025 MAR")};

void ConSanJose(TMD &md) { ConCalendario(md, QList<double>{Serial(QDate(2025, 3, 19))}); }

// Queues the work of the deadline window: the request of kResumen, its
// result noted, "A la tira" clicked, then closed with Esc.
void PedirPlazo(Banco &b, QString *titulo = nullptr, QString *final = nullptr)
{
    b.ui.modales.enqueue([=](QDialog &d) {
        if (titulo)
            *titulo = d.windowTitle();
        d.findChild<QComboBox *>(QStringLiteral("ComboTipo"))->setCurrentIndex(0);
        d.findChild<QComboBox *>(QStringLiteral("ComboUnidad"))->setCurrentIndex(0);
        d.findChild<QSpinBox *>(QStringLiteral("SpinCantidad"))->setValue(10);
        d.findChild<QDateEdit *>(QStringLiteral("DateNotificacion"))->setDate(QDate(2025, 3, 10));
        if (final)
            *final = d.findChild<QLabel *>(QStringLiteral("LFinal"))->text();
        d.findChild<QPushButton *>(QStringLiteral("BotTira"))->click();
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
}

// The tray menu's entry that opens the deadline window, found by its caption.
QAction *EntradaPlazos(const Banco &b)
{
    const auto *bandeja = b.w->findChild<QSystemTrayIcon *>();
    if (bandeja && bandeja->contextMenu())
        for (QAction *a : bandeja->contextMenu()->actions())
            if (a->text() == QStringLiteral("Cómputo de plazos..."))
                return a;
    QTest::qFail("the tray menu has no deadline entry", __FILE__, __LINE__);
    throw ControlAusente("the tray menu has no deadline entry");
}

QListView *Vista(const Banco &b, const char *tira) { return b.Control<QListView>(tira); }

} // namespace

class TestPlazosVentana : public QObject {
    Q_OBJECT

private slots:
    // Every way in opens the window over the calendar in use, and its summary
    // lands on the date tape as notes, on no other tape.
    void Formas_data()
    {
        QTest::addColumn<std::function<void(Banco &)>>("abrir");
        QTest::newRow("tecla P") << std::function<void(Banco &)>([](Banco &b) { b.Teclear(QStringLiteral("p")); });
        QTest::newRow("botón Plazos") << std::function<void(Banco &)>(
            [](Banco &b) { QTest::mouseClick(b.Control<QToolButton>("BotPlazos"), Qt::LeftButton); });
        QTest::newRow("menú de la bandeja")
            << std::function<void(Banco &)>([](Banco &b) { EntradaPlazos(b)->trigger(); });
    }
    void Formas()
    {
        QFETCH(std::function<void(Banco &)>, abrir);
        Banco b(ConSanJose);
        b.PonerModo(Modo::Fechas);
        b.Teclear(QStringLiteral("01/03/2025\r05/03/2025\r"));
        const QStringList calculadora = Contenido(Vista(b, "Papel")), fechas = Contenido(Vista(b, "Papel1")),
                          tiempo = Contenido(Vista(b, "Papel2"));
        QString titulo, final;
        PedirPlazo(b, &titulo, &final);
        abrir(b);
        QVERIFY2(b.ui.modales.isEmpty(), "the window did not open");
        QCOMPARE(titulo, QStringLiteral("Cómputo de plazos"));
        QCOMPARE(final, QStringLiteral("25/03/2025 martes"));
        QCOMPARE(Contenido(Vista(b, "Papel1")), fechas + kResumen);
        QCOMPARE(b.Control<QLabel>("LPapel1")->text(), QString::number(fechas.size() + 2));
        QCOMPARE(Contenido(Vista(b, "Papel")), calculadora);
        QCOMPARE(Contenido(Vista(b, "Papel2")), tiempo);
        QVERIFY(b.ui.mensajes.isEmpty());
    }

    // P is the window's key in the date mode only; in the calculator it
    // opens nothing.
    void TeclaSoloEnFechas()
    {
        Banco b;
        b.ui.modales.enqueue([](QDialog &) { return 0; });
        b.Teclear(QStringLiteral("p"));
        QCOMPARE(b.ui.modales.size(), 1);
        b.PonerModo(Modo::Fechas);
        b.Teclear(QStringLiteral("p"));
        QVERIFY(b.ui.modales.isEmpty());
    }

    // The summary is kept as notes in a tape file and comes back as notes.
    void ResumenEnArchivo()
    {
        Banco b(ConSanJose);
        b.PonerModo(Modo::Fechas);
        PedirPlazo(b);
        b.Teclear(QStringLiteral("p"));
        QCOMPARE(Contenido(Vista(b, "Papel1")), kResumen);
        const QString ruta = b.carpeta.filePath(QStringLiteral("plazo.ppp"));
        b.GuardarTira(ruta);
        b.w->BBorrarTiraClick();
        QCOMPARE(Vista(b, "Papel1")->model()->rowCount(), 0);
        b.AbrirTira(ruta);
        QCOMPARE(Contenido(Vista(b, "Papel1")), kResumen);
        QVERIFY(b.ui.mensajes.isEmpty());
    }

    // Destroyed without closing, as a crash leaves it: the journal brings the
    // summary back on the date tape, still as notes.
    void ResumenTrasUnCierreBrusco()
    {
        QTemporaryDir estado;
        QStringList antes;
        {
            Banco b(ConSanJose);
            b.w->ProtegerTiras(estado.path());
            b.PonerModo(Modo::Fechas);
            PedirPlazo(b);
            b.Teclear(QStringLiteral("p"));
            QTest::qWait(0);
            antes = Contenido(Vista(b, "Papel1"));
        }
        QCOMPARE(antes, kResumen);
        Banco b;
        b.w->ProtegerTiras(estado.path());
        QCOMPARE(Contenido(Vista(b, "Papel1")), kResumen);
    }
};

QTEST_MAIN(TestPlazosVentana)
#include "test_plazos_ventana.moc"
