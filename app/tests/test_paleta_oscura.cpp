// The program's own colours under a dark desktop palette: every text shown in
// the main window's five modes and in the secondary windows that colour their
// texts reads on what it sits on (WCAG ratio 4.5:1 at least), also when the
// palette changes while the program runs, and the light palette keeps the
// colours the clerks know.

#include "Banco.h"
#include "PaletaOscura.h"
#include "CalendarioAnual.h"
#include "ColorCalendar.h"
#include "Contraste.h"
#include "DatosPrueba.h"
#include "EtiquetaPulsable.h"
#include "FechaHora.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QColor Marino(0, 0, 128);
const QColor VerdeAzulado(0, 128, 128);
const QColor Rojo(Qt::red);

// The background a text that does not fill its own shows through to.
QColor Detras(const QWidget *w)
{
    while (w && !w->autoFillBackground() && !w->isWindow())
        w = w->parentWidget();
    return w->palette().color(w->backgroundRole());
}

QPalette::ColorGroup Grupo(const QWidget *w)
{
    return !w->isEnabled() ? QPalette::Disabled : w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

// Every shown, enabled text of the window (controls a window greys out on
// purpose are left to the desktop's own dimmed colour) with a contrast below
// 4.5:1 against what it is drawn on.
QStringList Ilegibles(QWidget *ventana)
{
    QStringList malos;
    auto revisar = [&](const QWidget *w, const QString &texto, QColor delante, QList<QColor> fondos) {
        if (texto.trimmed().isEmpty())
            return;
        for (const QColor &f : fondos) {
            const double r = Contraste::Razon(delante, f);
            if (r < 4.5)
                malos << QStringLiteral("%1 %2 \"%3\": %4 sobre %5 = %6")
                             .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), texto,
                                  delante.name(), f.name())
                             .arg(r, 0, 'f', 2);
        }
    };
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(ventana) || !w->isEnabled())
            continue;
        const QPalette &p = w->palette();
        const QPalette::ColorGroup g = Grupo(w);
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->pixmap().isNull())
                revisar(w, l->text(), p.color(g, l->foregroundRole()), {Detras(w)});
        } else if (auto *t = qobject_cast<QToolButton *>(w)) {
            QList<QColor> fondos{p.color(g, QPalette::Button)};
            if (t->autoRaise())
                fondos << Detras(w->parentWidget());
            if (t->toolButtonStyle() != Qt::ToolButtonIconOnly || t->icon().isNull())
                revisar(w, t->text(), p.color(g, QPalette::ButtonText), fondos);
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            revisar(w, b->text(), p.color(g, QPalette::ButtonText), {p.color(g, QPalette::Button)});
        } else if (auto *c = qobject_cast<QAbstractButton *>(w)) {
            revisar(w, c->text(), p.color(g, QPalette::WindowText), {Detras(w)});
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // An empty field still shows what will be typed into it.
            revisar(w, e->text().isEmpty() ? QStringLiteral("(vacío)") : e->text(), p.color(g, QPalette::Text),
                    {p.color(g, QPalette::Base)});
        } else if (auto *gb = qobject_cast<QGroupBox *>(w)) {
            revisar(w, gb->title(), p.color(g, QPalette::WindowText), {Detras(w)});
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *m = v->model();
            for (int fila = 0; m && fila < qMin(m->rowCount(), 40); ++fila)
                for (int col = 0; col < m->columnCount(); ++col) {
                    const QModelIndex i = m->index(fila, col);
                    const QVariant d = i.data(Qt::ForegroundRole), f = i.data(Qt::BackgroundRole);
                    revisar(w, i.data().toString(),
                            d.isValid() ? d.value<QBrush>().color() : p.color(g, QPalette::Text),
                            {f.isValid() ? f.value<QBrush>().color() : p.color(g, QPalette::Base)});
                }
        }
    }
    return malos;
}

// The day numbers the month grids draw themselves: the strongest pixel of
// each number against the day's own colour, or the grid's face when it has none.
QStringList DiasIlegibles(QWidget *ventana)
{
    QStringList malos;
    for (TColorCalendar *mes : ventana->findChildren<TColorCalendar *>()) {
        const QImage imagen = mes->grab().toImage();
        const QDate primero(mes->Anyo(), mes->Mes(), 1);
        for (QDate dia = primero; dia.month() == primero.month(); dia = dia.addDays(1)) {
            const QColor propio = mes->Color(dia);
            const QColor fondo = propio.isValid() ? propio : mes->palette().color(QPalette::Base);
            const QRect r = mes->RectanguloDia(dia).adjusted(2, 2, -2, -2);
            double mejor = 1;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    mejor = qMax(mejor, Contraste::Razon(imagen.pixelColor(x, y), fondo));
            if (mejor < 4.5)
                malos << QStringLiteral("%1 sobre %2 = %3").arg(dia.toString(Qt::ISODate), fondo.name()).arg(mejor, 0, 'f', 2);
        }
    }
    return malos;
}

void Mostrar(Banco &b, int modo)
{
    b.PonerModo(ModoDeNumero(modo));
    QApplication::processEvents();
}

// Something on each tape and display, so that lines and results are walked too.
void ConCifras(Banco &b)
{
    Mostrar(b, 0);
    b.Teclear("12+30+T25x");
    Mostrar(b, 1);
    b.Teclear("01/01/2024*31/01/2024*");
    Mostrar(b, 2);
    b.Teclear("1:30+2:15+");
}

// Who reads the colours in each mode: a label, the keys, a warning.
QColor Texto(QWidget *w, QPalette::ColorRole rol) { return w->palette().color(QPalette::Active, rol); }

} // namespace

class TestPaletaOscura : public QObject {
    Q_OBJECT

    QPalette clara_;

private slots:
    void initTestCase() { clara_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(clara_); }

    void modosOscuros_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("enMarcha"); // switched from light while the window is open
        for (int modo = 0; modo < 5; ++modo) {
            QTest::addRow("modo %d oscuro al abrir", modo) << modo << false;
            QTest::addRow("modo %d oscurecido en marcha", modo) << modo << true;
        }
    }

    void modosOscuros()
    {
        QFETCH(int, modo);
        QFETCH(bool, enMarcha);
        if (!enMarcha)
            QApplication::setPalette(PaletaOscura());
        Banco b([](TMD &md) { ConCalendario(md, QList<double>{}); });
        ConCifras(b);
        Mostrar(b, modo);
        if (enMarcha)
            QApplication::setPalette(PaletaOscura());
        QApplication::processEvents();
        const QStringList malos = Ilegibles(b.w.get());
        QVERIFY2(malos.isEmpty(), qPrintable(malos.join(QLatin1Char('\n'))));
    }

    // The modes' own states: the peseta entry, marked weekdays and memories,
    // the configuration without calendar.
    void estadosOscuros()
    {
        QApplication::setPalette(PaletaOscura());
        Banco b;
        Mostrar(b, 0);
        b.Control<QCheckBox>("CKPtas")->click();
        QStringList malos = Ilegibles(b.w.get());
        b.Control<QCheckBox>("CKPtas")->click();
        b.Teclear("5G");
        malos << Ilegibles(b.w.get());
        Mostrar(b, 1);
        for (QWidget *l : b.Control<TPanelesFechas>("PanelesFechas")->findChildren<EtiquetaPulsable *>())
            QTest::mouseClick(l, Qt::LeftButton);
        malos << Ilegibles(b.w.get());
        Mostrar(b, 4);
        QVERIFY(b.w->findChild<QLabel *>(QStringLiteral("LSinCalendario"))->isVisible());
        malos << Ilegibles(b.w.get());
        QVERIFY2(malos.isEmpty(), qPrintable(malos.join(QLatin1Char('\n'))));
    }

    void secundariasOscuras_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("boton");
        QTest::newRow("calendario anual") << 1 << "BotCalendar";
        QTest::newRow("cambio de moneda") << 3 << "SpeedButton5";
        QTest::newRow("préstamos") << 3 << "BVarios";
    }

    void secundariasOscuras()
    {
        QFETCH(int, modo);
        QFETCH(QString, boton);
        QApplication::setPalette(PaletaOscura());
        Banco b([](TMD &md) {
            ConCalendario(md, QList<double>{Funcion::FechaASerial(QDate(QDate::currentDate().year(), 1, 6))});
        });
        Mostrar(b, modo);
        QStringList malos;
        bool abierta = false;
        QColor local;
        b.ui.modales.enqueue([&](QDialog &d) {
            abierta = true;
            // A holiday of each kind besides the national one in the file.
            if (auto *marco = d.findChild<TFrameCalendarioAnual *>()) {
                const int anyo = d.findChild<QSpinBox *>(QStringLiteral("Any"))->value();
                for (auto [panel, dia] : {std::pair{"PanelProvincial", 9}, std::pair{"PanelLocal", 10}}) {
                    QTest::mouseClick(d.findChild<QFrame *>(QLatin1String(panel)), Qt::LeftButton);
                    TColorCalendar *enero = marco->Mes(QDate(anyo, 1, dia));
                    QTest::mouseDClick(enero, Qt::LeftButton, {}, enero->RectanguloDia(QDate(anyo, 1, dia)).center());
                }
                local = marco->Mes(QDate(anyo, 1, 10))->Color(QDate(anyo, 1, 10));
            }
            QApplication::processEvents();
            malos = Ilegibles(&d) + DiasIlegibles(&d);
            // Both ways of the exchange colour their sides differently.
            if (auto *m2 = d.findChild<QToolButton *>(QStringLiteral("BotMoneda2"))) {
                m2->click();
                malos << Ilegibles(&d);
            }
            return 0;
        });
        QTest::mouseClick(b.w->findChild<QAbstractButton *>(boton), Qt::LeftButton);
        QVERIFY(abierta);
        if (boton == QLatin1String("BotCalendar"))
            QCOMPARE(local, QColor(Qt::cyan));
        QVERIFY2(malos.isEmpty(), qPrintable(malos.join(QLatin1Char('\n'))));
    }

    // The light palette keeps the very colours chosen for it, also after a
    // spell under a dark one.
    void clarosComoSiempre_data()
    {
        QTest::addColumn<bool>("trasOscura");
        QTest::newRow("al abrir") << false;
        QTest::newRow("de vuelta de la oscura") << true;
    }

    void clarosComoSiempre()
    {
        QFETCH(bool, trasOscura);
        Banco b;
        auto *sinCalendario = b.w->findChild<QLabel *>(QStringLiteral("LSinCalendario"));
        if (trasOscura) {
            Mostrar(b, 1);
            QApplication::setPalette(PaletaOscura());
            QApplication::processEvents();
            QVERIFY(Texto(b.Control<QLabel>("TextoPantalla"), QPalette::WindowText) != Marino);
            QApplication::setPalette(clara_);
            QApplication::processEvents();
        }
        Mostrar(b, 0);
        QCOMPARE(Texto(b.Control<QLabel>("TextoPantalla"), QPalette::WindowText), Marino);
        QCOMPARE(Texto(b.Control<QLabel>("LPtas"), QPalette::WindowText), VerdeAzulado);
        QCOMPARE(Texto(b.Control<QToolButton>("BPOR"), QPalette::ButtonText), Marino);
        QCOMPARE(Texto(b.Control<QToolButton>("CTM"), QPalette::ButtonText), Rojo);
        QCOMPARE(Texto(sinCalendario, QPalette::WindowText), Rojo);
        Mostrar(b, 1);
        QCOMPARE(Texto(b.Control<EtiquetaPulsable>("TextoPantalla1"), QPalette::WindowText), Marino);
        QCOMPARE(Texto(b.Control<QToolButton>("BPOR"), QPalette::ButtonText), Rojo);
        // The labels of the modes take the desktop's tooltip and button colours.
        QCOMPARE(Texto(b.Control<EtiquetaPulsable>("LModo1"), QPalette::Window), clara_.color(QPalette::ToolTipBase));
        QCOMPARE(Texto(b.Control<EtiquetaPulsable>("LModo0"), QPalette::Window), clara_.color(QPalette::Button));
        QCOMPARE(b.Control<QLineEdit>("EditPtas")->palette().color(QPalette::Base), clara_.color(QPalette::Light));
    }
};

QTEST_MAIN(TestPaletaOscura)
#include "test_paleta_oscura.moc"
