// Every window as a screen reader sees it: each control named in Spanish, each
// hint its description, the displays and tape lines readable, and the Toggle
// and Press a screen reader offers doing what a click does.

#include "Acercade.h"
#include "Accesible.h"
#include "Ayuda.h"
#include "Cambio.h"
#include "CuadroAmortiza.h"
#include "Entrada.h"
#include "ManCalen.h"
#include "NuevoCalen.h"
#include "PanelDigitos.h"
#include "Sesion.h"
#include "Temas.h"
#include "Varios.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>

namespace {

const QSet<QAccessible::Role> kControles{
    QAccessible::Button,      QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
    QAccessible::SpinBox,     QAccessible::Slider,   QAccessible::List,        QAccessible::ComboBox,
    QAccessible::Table,       QAccessible::Tree,     QAccessible::ButtonMenu,  QAccessible::ButtonDropDown,
};

QString Quien(QAccessibleInterface *i)
{
    QObject *o = i->object();
    return QStringLiteral("%1 (%2, papel %3)")
        .arg(o ? o->objectName() : QStringLiteral("?"), o ? QString::fromLatin1(o->metaObject()->className()) : QString())
        .arg(int(i->role()));
}

bool TienePalabra(const QString &s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// What a screen reader would find wrong under i: controls without a name
// that says something, and hints that are not read as descriptions.
void Revisar(QAccessibleInterface *i, QStringList &faltas)
{
    if (!i)
        return;
    if (kControles.contains(i->role())) {
        const QString nombre = i->text(QAccessible::Name);
        if (!TienePalabra(nombre))
            faltas << QStringLiteral("sin nombre: %1 '%2'").arg(Quien(i), nombre);
        auto *w = qobject_cast<QWidget *>(i->object());
        if (w && !w->toolTip().isEmpty() && i->text(QAccessible::Description) != w->toolTip())
            faltas << QStringLiteral("pista no leída: %1").arg(Quien(i));
    }
    for (int n = 0; n < i->childCount(); ++n)
        Revisar(i->child(n), faltas);
}

QStringList Faltas(QWidget *ventana)
{
    QStringList faltas;
    Revisar(QAccessible::queryAccessibleInterface(ventana), faltas);
    return faltas;
}

using Fabrica = std::function<std::unique_ptr<QWidget>(Banco &)>;

// The screen reader's only action on a control, done as the bus does it.
void Accion(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    QVERIFY(i);
    QAccessibleActionInterface *a = i->actionInterface();
    QVERIFY(a);
    const QStringList acciones = a->actionNames();
    QVERIFY2(!acciones.isEmpty(), qPrintable(w->objectName()));
    a->doAction(acciones.first());
}

} // namespace

class TestAccesibilidad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Accesible::Instalar(); }

    void SinTecla_data()
    {
        QTest::addColumn<QString>("pista");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("tecla") << "Totaliza  (T)" << "Totaliza";
        QTest::newRow("espacios y ejemplo") << "Evaluador expresiones     P.ej. 5*(4+23)/(3+4)" << "Evaluador expresiones";
        QTest::newRow("aclaración") << "Selección de un calendario (para calcular días hábiles)" << "Selección de un calendario";
        QTest::newRow("puntos suspensivos") << "Acerca de..." << "Acerca de...";
        QTest::newRow("símbolo por tecla") << "Cambiar signo  (&)" << "Cambiar signo";
        QTest::newRow("vacía") << "" << "";
    }
    void SinTecla()
    {
        QFETCH(QString, pista);
        QFETCH(QString, nombre);
        QCOMPARE(Accesible::SinTecla(pista), nombre);
    }

    void VentanasSinControlesMudos_data()
    {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::newRow("calculadora") << Fabrica([](Banco &) { return std::unique_ptr<QWidget>(); });
        QTest::newRow("cambio") << Fabrica([](Banco &) { return std::make_unique<TFormCambio>(); });
        QTest::newRow("préstamos") << Fabrica([](Banco &b) { return std::make_unique<TFormVarios>(b.ui); });
        QTest::newRow("cuadro") << Fabrica([](Banco &b) { return std::make_unique<TFormCuadroAmortiza>(b.ui); });
        QTest::newRow("calendario anual") << Fabrica([](Banco &b) {
            return std::make_unique<TFormManCalen>(b.ui, b.md.BD, b.md.Campos.Calendario, false, QString());
        });
        QTest::newRow("calendario nuevo") << Fabrica([](Banco &b) {
            return std::make_unique<TFormNuevoCalen>(b.ui, b.md.BD,
                                                     AjustesCalendario{b.md.Campos.Calendario, b.md.Campos.DirCalendar});
        });
        QTest::newRow("acerca de") << Fabrica([](Banco &b) {
            return std::make_unique<TFormAcercade>(b.ui, Direcciones{}, QStringLiteral("1.20"),
                                                   QStringLiteral("17/08/2020"), [] {});
        });
        QTest::newRow("ayuda") << Fabrica([](Banco &) { return std::make_unique<TFormAyuda>(Ayuda::Pagina(Ayuda::kIndice)); });
        QTest::newRow("entrada") << Fabrica([](Banco &b) { return std::make_unique<TFormEntrada>(b.ui); });
    }
    void VentanasSinControlesMudos()
    {
        QFETCH(Fabrica, fabrica);
        Banco b([](TMD &md) { ConCalendario(md, 3); });
        std::unique_ptr<QWidget> ventana = fabrica(b);
        QWidget *w = ventana ? ventana.get() : b.w.get();
        w->show();
        // Every mode, since each shows its own panels.
        for (int modo = 0; modo < (ventana ? 1 : 5); ++modo) {
            if (!ventana)
                b.w->TTipo->setValue(modo);
            const QStringList faltas = Faltas(w);
            QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
        }
    }

    // The display and running figures read their text and say what they are;
    // tape lines are list items a screen reader reads one by one.
    void PantallaYTiraLegibles()
    {
        Banco b;
        b.Teclear(QStringLiteral("12+30+"));
        auto texto = [&](const char *nombre, QAccessible::Text t) {
            QWidget *w = b.w->findChild<QWidget *>(QLatin1String(nombre));
            return QAccessible::queryAccessibleInterface(w)->text(t);
        };
        QCOMPARE(texto("TextoPantalla", QAccessible::Name), b.w->TextoPantalla->text());
        QCOMPARE(texto("LRe1", QAccessible::Name), b.w->LRe1->text());
        QVERIFY(b.w->LRe1->text().contains(QLatin1String("42")));
        QCOMPARE(texto("TextoPantalla", QAccessible::Description), QStringLiteral("Pantalla"));
        QCOMPARE(texto("LSumandos", QAccessible::Name), QStringLiteral("2"));
        QCOMPARE(texto("LSumandos", QAccessible::Description), QStringLiteral("Número de sumandos"));
        QAccessibleInterface *tira = QAccessible::queryAccessibleInterface(b.w->Papel);
        QCOMPARE(tira->text(QAccessible::Name), QStringLiteral("Tira de papel"));
        QStringList lineas;
        for (int n = 0; n < tira->childCount(); ++n)
            lineas << tira->child(n)->text(QAccessible::Name);
        QVERIFY2(lineas.size() == b.w->Papel->count() && lineas.size() >= 2, qPrintable(lineas.join(QLatin1Char('|'))));
        for (int n = 0; n < b.w->Papel->count(); ++n)
            QCOMPARE(lineas.at(n), b.w->Papel->item(n)->text());
    }

    // A screen reader's Toggle or Press runs the click handler once, as the
    // mouse does, for check boxes, radio buttons and the latching keys.
    void AccionComoClic_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("controles");
        QTest::addColumn<std::function<bool(TFormCalculadora &)>>("hecho");
        using Hecho = std::function<bool(TFormCalculadora &)>;
        QTest::newRow("Coef habilita el coeficiente") << 1 << QStringList{"Coef"}
                                                      << Hecho([](TFormCalculadora &w) { return w.EditCoef->isEnabled(); });
        QTest::newRow("Coef dos veces lo deshabilita") << 1 << QStringList{"Coef", "Coef"}
                                                       << Hecho([](TFormCalculadora &w) { return !w.EditCoef->isEnabled(); });
        QTest::newRow("Ptas. abre el campo de pesetas") << 0 << QStringList{"CKPtas"}
                                                        << Hecho([](TFormCalculadora &w) { return w.EditPtas->isEnabled(); });
        QTest::newRow("redondeo 0") << 0 << QStringList{"RB0"}
                                    << Hecho([](TFormCalculadora &w) { return w.ModoRedondeo == QLatin1String("0"); });
        QTest::newRow("anotaciones") << 4 << QStringList{"HabAnota"}
                                     << Hecho([](TFormCalculadora &w) { return w.Papel->height() == (w.HabAnota->isChecked() ? 212 : 232); });
        QTest::newRow("teclas 7, 7 y +") << 0 << QStringList{"B7", "B7", "BMAS"}
                                         << Hecho([](TFormCalculadora &w) { return w.Papel->count() > 0 && w.Papel->item(w.Papel->count() - 1)->text().contains(QLatin1String("77,00")); });
    }
    void AccionComoClic()
    {
        QFETCH(int, modo);
        QFETCH(QStringList, controles);
        QFETCH(std::function<bool(TFormCalculadora &)>, hecho);
        Banco b;
        b.w->TTipo->setValue(modo);
        for (const QString &nombre : controles) {
            auto *c = b.w->findChild<QAbstractButton *>(nombre);
            QVERIFY2(c, qPrintable(nombre));
            Accion(c);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY2(hecho(*b.w), qPrintable(b.Tira().join(QLatin1Char('|')) + QLatin1Char(' ') + b.w->TextoPantalla->text()));
    }
};

QTEST_MAIN(TestAccesibilidad)
#include "test_accesibilidad.moc"
