// Every window as a screen reader sees it: each control named in Spanish, each
// hint its description, the displays and tape lines readable, and the Toggle
// and Press a screen reader offers doing what a click does.

#include "Acercade.h"
#include "Accesible.h"
#include "Ayuda.h"
#include "Cambio.h"
#include "NombresTeclas.h"
#include "CuadroAmortiza.h"
#include "Entrada.h"
#include "FormPlazos.h"
#include "ManCalen.h"
#include "NuevoCalen.h"
#include "PanelDigitos.h"
#include "Sesion.h"
#include "Temas.h"
#include "Varios.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMultiHash>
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

// A name taken from the start of a hint must take all its words: only a key
// in brackets or an example may be left out ("Borra  las 5 memorias" read as
// "Borra" is cut).
bool CortadoDeLaPista(const QString &nombre, const QString &pista)
{
    const QString n = nombre.simplified();
    const QString p = QString(pista).remove(QLatin1Char('&')).simplified();
    if (n.isEmpty() || p.size() <= n.size() || !p.startsWith(n, Qt::CaseInsensitive) || !p.at(n.size()).isSpace())
        return false;
    const QString resto = p.mid(n.size()).trimmed();
    return !resto.startsWith(QLatin1Char('(')) && !resto.startsWith(QLatin1String("p.ej"), Qt::CaseInsensitive);
}

// The control the mouse reaches in the middle of where i says it is, when
// that is another one laid over it.
QWidget *Encima(QAccessibleInterface *i)
{
    auto *w = qobject_cast<QWidget *>(i->object());
    const QRect r = i->rect();
    if (!w || r.isEmpty())
        return nullptr; // nothing to click, like the keyboard sink E
    QWidget *ventana = w->window();
    QWidget *alli = ventana->childAt(ventana->mapFromGlobal(r.center()));
    if (alli == w || (alli && w->isAncestorOf(alli)))
        return nullptr;
    return alli ? alli : ventana;
}

// What a screen reader would find wrong under i: controls without a name
// that says something, names cut from their hints, hints that are not read
// as descriptions, and controls said to show that lie under another one.
// The showing controls are gathered in mostrados.
void Revisar(QAccessibleInterface *i, QStringList &faltas, QList<QAccessibleInterface *> &mostrados)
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
        auto *boton = qobject_cast<QAbstractButton *>(w);
        const bool rotulo = boton && nombre == QString(boton->text()).remove(QLatin1Char('&')).simplified();
        if (w && !rotulo && CortadoDeLaPista(nombre, w->toolTip()))
            faltas << QStringLiteral("nombre cortado de la pista: %1 '%2' de '%3'").arg(Quien(i), nombre, w->toolTip());
        if (!i->state().invisible) {
            mostrados << i;
            if (QWidget *encima = Encima(i))
                faltas << QStringLiteral("se dice visible pero está debajo de %1: %2")
                              .arg(encima->objectName().isEmpty() ? QString::fromLatin1(encima->metaObject()->className())
                                                                  : encima->objectName(),
                                   Quien(i));
        }
    }
    for (int n = 0; n < i->childCount(); ++n)
        Revisar(i->child(n), faltas, mostrados);
}

// Controls that share a name because they do the same thing: the CIF row
// repeats the NIF row's copy button.
const QList<QSet<QString>> kMismaAccion{
    {QStringLiteral("BotCopPPPNIF"), QStringLiteral("SpeedButton4")},
};

bool MismaAccion(const QList<QAccessibleInterface *> &mismos)
{
    QSet<QString> nombres;
    for (QAccessibleInterface *i : mismos)
        nombres << (i->object() ? i->object()->objectName() : QString());
    return std::any_of(kMismaAccion.cbegin(), kMismaAccion.cend(),
                       [&](const QSet<QString> &iguales) { return iguales.contains(nombres); });
}

QStringList Faltas(QWidget *ventana)
{
    QStringList faltas;
    QList<QAccessibleInterface *> mostrados;
    Revisar(QAccessible::queryAccessibleInterface(ventana), faltas, mostrados);
    // Two controls in view under one name leave the listener to guess which
    // one is which.
    QMultiHash<QString, QAccessibleInterface *> porNombre;
    for (QAccessibleInterface *i : std::as_const(mostrados))
        if (TienePalabra(i->text(QAccessible::Name)))
            porNombre.insert(i->text(QAccessible::Name).simplified().toLower(), i);
    for (const QString &nombre : porNombre.uniqueKeys()) {
        const QList<QAccessibleInterface *> mismos = porNombre.values(nombre);
        if (mismos.size() > 1 && !MismaAccion(mismos)) {
            QStringList quienes;
            for (QAccessibleInterface *i : mismos)
                quienes << Quien(i);
            faltas << QStringLiteral("mismo nombre '%1': %2").arg(nombre, quienes.join(QLatin1String(", ")));
        }
    }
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
        QTest::newRow("doble blanco en la frase") << "Borra  las 5 memorias" << "Borra las 5 memorias";
        QTest::newRow("doble blanco y otra frase")
            << "Seleccionar el tipo de festivo y  haga doble click sobre el día"
            << "Seleccionar el tipo de festivo y haga doble click sobre el día";
        QTest::newRow("ejemplo en minúsculas") << "Código del país  p.ej. ES" << "Código del país";
        QTest::newRow("vacía") << "" << "";
    }
    void SinTecla()
    {
        QFETCH(QString, pista);
        QFETCH(QString, nombre);
        QCOMPARE(Accesible::SinTecla(pista), nombre);
    }

    // The keys whose caption and meaning change with the mode are renamed
    // by what they do on every mode switch, there and back.
    void TeclasNombradasSegunElModo()
    {
        Banco b;
        for (Modo modo : {Modo::Fechas, Modo::Tiempo, Modo::Calculadora, Modo::Tiempo, Modo::Fechas, Modo::Calculadora}) {
            b.PonerModo(modo);
            for (QWidget *tecla : {b.Control<QToolButton>("BPOR"), b.Control<QToolButton>("BDIV"), b.Control<QToolButton>("BPORCENT")}) {
                const ::NombreTecla t = ::NombreDeTecla(tecla->objectName(), modo);
                QAccessibleInterface *i = QAccessible::queryAccessibleInterface(tecla);
                QCOMPARE(i->text(QAccessible::Name), t.nombre);
                QCOMPARE(i->text(QAccessible::Description), t.descripcion);
            }
        }
    }

    // Every window in every mode as a screen reader meets it: each control it
    // offers has a name of its own, whole, and is where the user sees it.
    void VentanasLegibles_data()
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
        QTest::newRow("plazos") << Fabrica([](Banco &b) {
            EntornoPlazos e;
            e.aLaTira = [](const QStringList &) {};
            return std::make_unique<TFormPlazos>(b.ui, std::move(e));
        });
    }
    void VentanasLegibles()
    {
        QFETCH(Fabrica, fabrica);
        Banco b([](TMD &md) { ConCalendario(md, 3); });
        std::unique_ptr<QWidget> ventana = fabrica(b);
        QWidget *w = ventana ? ventana.get() : b.w.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Every mode, since each shows its own panels, and back to the first,
        // which must show again what the others hid.
        const QList<int> modos = ventana ? QList<int>{0} : QList<int>{0, 1, 2, 3, 4, 0};
        for (int modo : modos) {
            if (!ventana)
                b.PonerModo(ModoDeNumero(modo));
            const QStringList faltas = Faltas(w);
            QVERIFY2(faltas.isEmpty(), qPrintable(QStringLiteral("modo %1:\n").arg(modo) + faltas.join(QLatin1Char('\n'))));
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
        QCOMPARE(texto("TextoPantalla", QAccessible::Name), b.Control<QLabel>("TextoPantalla")->text());
        QCOMPARE(texto("LRe1", QAccessible::Name), b.Control<QLabel>("LRe1")->text());
        QVERIFY(b.Control<QLabel>("LRe1")->text().contains(QLatin1String("42")));
        QCOMPARE(texto("TextoPantalla", QAccessible::Description), QStringLiteral("Pantalla"));
        QCOMPARE(texto("LSumandos", QAccessible::Name), QStringLiteral("2"));
        QCOMPARE(texto("LSumandos", QAccessible::Description), QStringLiteral("Número de sumandos"));
        QListView *papel = b.Control<QListView>("Papel");
        QAccessibleInterface *tira = QAccessible::queryAccessibleInterface(papel);
        QCOMPARE(tira->text(QAccessible::Name), QStringLiteral("Tira de papel"));
        QStringList lineas;
        for (int n = 0; n < tira->childCount(); ++n)
            lineas << tira->child(n)->text(QAccessible::Name);
        QVERIFY2(lineas.size() == papel->model()->rowCount() && lineas.size() >= 2, qPrintable(lineas.join(QLatin1Char('|'))));
        for (int n = 0; n < papel->model()->rowCount(); ++n)
            QCOMPARE(lineas.at(n), papel->model()->index(n, 0).data().toString());
    }

    // A screen reader's Toggle or Press runs the click handler once, as the
    // mouse does, for check boxes, radio buttons and the latching keys.
    void AccionComoClic_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("controles");
        QTest::addColumn<std::function<bool(const Banco &)>>("hecho");
        using Hecho = std::function<bool(const Banco &)>;
        QTest::newRow("Coef habilita el coeficiente") << 1 << QStringList{"Coef"}
                                                      << Hecho([](const Banco &b) { return b.Control<QLineEdit>("EditCoef")->isEnabled(); });
        QTest::newRow("Coef dos veces lo deshabilita") << 1 << QStringList{"Coef", "Coef"}
                                                       << Hecho([](const Banco &b) { return !b.Control<QLineEdit>("EditCoef")->isEnabled(); });
        QTest::newRow("Ptas. abre el campo de pesetas") << 0 << QStringList{"CKPtas"}
                                                        << Hecho([](const Banco &b) { return b.Control<QLineEdit>("EditPtas")->isEnabled(); });
        QTest::newRow("redondeo 0") << 0 << QStringList{"RB0"}
                                    << Hecho([](const Banco &b) { return b.w->Maq.Calculo.Ajustes().redondeo == QLatin1String("0"); });
        QTest::newRow("anotaciones") << 4 << QStringList{"HabAnota"}
                                     << Hecho([](const Banco &b) { return b.Control<QListView>("Papel")->height() == (b.Control<QCheckBox>("HabAnota")->isChecked() ? 212 : 232); });
        QTest::newRow("teclas 7, 7 y +") << 0 << QStringList{"B7", "B7", "BMAS"}
                                         << Hecho([](const Banco &b) {
                                             const QStringList tira = b.Tira();
                                             return !tira.isEmpty() && tira.last().contains(QLatin1String("77,00"));
                                         });
    }
    void AccionComoClic()
    {
        QFETCH(int, modo);
        QFETCH(QStringList, controles);
        QFETCH(std::function<bool(const Banco &)>, hecho);
        Banco b;
        b.PonerModo(ModoDeNumero(modo));
        for (const QString &nombre : controles) {
            auto *c = b.w->findChild<QAbstractButton *>(nombre);
            QVERIFY2(c, qPrintable(nombre));
            Accion(c);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY2(hecho(b), qPrintable(b.Tira().join(QLatin1Char('|')) + QLatin1Char(' ') + b.Control<QLabel>("TextoPantalla")->text()));
    }
};

QTEST_MAIN(TestAccesibilidad)
#include "test_accesibilidad.moc"
