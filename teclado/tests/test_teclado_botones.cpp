// The keypad alone: every button where it stands with its caption, hint and
// screen-reader names in every mode, and the key each click reports.

#include "NombresTeclas.h"
#include "TecladoCalculadora.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QGridLayout>
#include <QColor>
#include <QPalette>
#include <QTest>
#include <QToolButton>

// Registers the types so they can be QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(Modo)
Q_DECLARE_METATYPE(Pulsacion)

namespace {
// Built the way PulsacionDe builds it: a zero char gives a null QChar, so P(Tecla::Total) equals
// the keypad's Total key.
Pulsacion P(Tecla t, char c = 0) { return {t, c ? QChar(QLatin1Char(c)) : QChar()}; }
} // namespace

// Each test builds its own TTeclado, so the latch and names start from the constructor's state
// every time.
class TestTecladoBotones : public QObject {
    Q_OBJECT
private slots:
    void botones_data();
    void botones();
    void soloUnaTeclaAbajo();
    void marcarSinBoton();
    void teclaUnida();
    void tablaDelModo_data();
    void tablaDelModo();
    void nombresSegunModo_data();
    void nombresSegunModo();
    void nombreDeTecla_data();
    void nombreDeTecla();
};

// One row for each of the 24 grid buttons: 14 named keys plus the ten digits. The hidden Bkk is
// checked in soloUnaTeclaAbajo.
void TestTecladoBotones::botones_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("pista");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::addColumn<Pulsacion>("pulsacion");
    QTest::addColumn<QString>("accesible"); // what a screen reader calls it in the calculator

    // Row names are the object names, so a failure names the button.
    auto fila = [](const char *n, const char *r, const char *pista, int f, int c, Pulsacion p, const QString &acc) {
        QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(r) << QString::fromUtf8(pista) << f << c << p << acc;
    };
    fila("BBorrarTodo", "C", "Borrar todo   (Esc)", 0, 0, P(Tecla::BorrarTodo), "Borrar todo");
    fila("BBorrarUltimo", "CE", "Borrar último  (Suprimir)", 0, 1, P(Tecla::BorrarUltimo), "Borrar último");
    fila("BBorrarUno", "<-", "Borrar   (Retroceso)", 0, 2, P(Tecla::BorrarUno), "Borrar");
    fila("BSIGNO", "+/-", "Cambiar signo  (&)", 0, 3, P(Tecla::Signo), "Cambiar signo");
    fila("BCNT", "CNT", "Nº sumandos  (N)", 0, 4, P(Tecla::Cuenta), "Nº sumandos");
    // Rows whose table entry has a null hint expect an empty tooltip, since the constructor sets
    // none.
    fila("BDIV", "/", "", 1, 3, P(Tecla::Dividir), "Dividido entre");
    fila("BPORCENT", "%", "", 1, 4, P(Tecla::Porcentaje), "Por ciento");
    // Expected as "Por" because the constructor ends with NombrarSegunModo(Modo::Calculadora).
    fila("BPOR", "x", "", 2, 3, P(Tecla::Por), "Por");
    fila("BSS", "Ss", "Subtotal  (S)", 2, 4, P(Tecla::Subtotal), "Subtotal");
    fila("BMENOS", "-", "", 3, 3, P(Tecla::Menos), "Menos");
    fila("BTOTAL", "T", "Totaliza  (T)", 3, 4, P(Tecla::Total), "Totaliza");
    fila("BCOMA", ",", "", 4, 1, P(Tecla::Coma), "Coma decimal");
    fila("BIGUAL", "=", "", 4, 2, P(Tecla::Igual), "Igual");
    fila("BMAS", "+", "", 4, 3, P(Tecla::Mas), "Más");
    // Row and column indexed by digit value: 0 sits at {4, 0}, and 7 at {1, 0}, top left of the
    // digits.
    const int sitio[10][2] = {{4, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (int d = 0; d < 10; ++d) {
        const QByteArray n = "B" + QByteArray::number(d);
        // Digits set no accessible name, so the screen reader falls back to the caption, which is
        // the digit itself.
        fila(n.constData(), QByteArray::number(d).constData(), "", sitio[d][0], sitio[d][1], P(Tecla::Digito, char('0' + d)),
             QString::number(d));
    }
}

void TestTecladoBotones::botones()
{
    QFETCH(QString, nombre);
    QFETCH(QString, rotulo);
    QFETCH(QString, pista);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(Pulsacion, pulsacion);
    QFETCH(QString, accesible);

    TTeclado t;
    QToolButton *b = t.Boton(nombre);
    QVERIFY(b);
    QCOMPARE(b->text(), rotulo);
    QCOMPARE(b->toolTip(), pista);
    QVERIFY(b->isCheckable());
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QCOMPARE(b->minimumSize(), QSize(38, 30));
    QVERIFY(b->font().bold());
    // This compares with t.font() because the keypad took fuente_ from its own font when it was
    // built.
    QCOMPARE(b->font().pointSize(), t.font().pointSize() + 2);
    auto *g = qobject_cast<QGridLayout *>(t.layout());
    int f = -1, c = -1, filas = 0, columnas = 0;
    // The grid position is read back from the layout to check the table's row and column.
    g->getItemPosition(g->indexOf(b), &f, &c, &filas, &columnas);
    QCOMPARE(f, fila);
    QCOMPARE(c, columna);
    QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), accesible);
    // Looking up the button by its key must give the same button as looking it up by name.
    QCOMPARE(t.Boton(pulsacion), b);

    QList<Pulsacion> pulsadas;
    connect(&t, &TTeclado::Pulsada, &t, [&](const Pulsacion &p) { pulsadas << p; });
    t.show();
    QTest::mouseClick(b, Qt::LeftButton);
    // Exactly one Pulsada per click, carrying the row's key.
    QCOMPARE(pulsadas, QList<Pulsacion>{pulsacion});
    QVERIFY(b->isChecked());
    // Soltar hands the latch to Bkk, so the clicked button shows up again.
    t.Soltar();
    QVERIFY(!b->isChecked());
    QVERIFY(t.Boton(QStringLiteral("Bkk"))->isChecked());
}

void TestTecladoBotones::soloUnaTeclaAbajo()
{
    TTeclado t;
    QToolButton *kk = t.Boton(QStringLiteral("Bkk"));
    QVERIFY(kk);
    QVERIFY(kk->isHidden());
    QVERIFY(kk->isChecked());
    QCOMPARE(t.Grupo()->checkedButton(), kk);
    // 25 buttons: the 24 on the grid plus Bkk.
    QCOMPARE(t.Grupo()->buttons().size(), 25);
    QCOMPARE(QAccessible::queryAccessibleInterface(kk)->text(QAccessible::Name), QStringLiteral("Ninguna tecla"));
    // A key typed shows its button down, and the next one takes the latch.
    QVERIFY(t.Marcar(P(Tecla::Digito, '7')));
    QVERIFY(t.Boton(QStringLiteral("B7"))->isChecked());
    QVERIFY(t.Marcar(P(Tecla::Mas)));
    QVERIFY(t.Boton(QStringLiteral("BMAS"))->isChecked());
    QVERIFY(!t.Boton(QStringLiteral("B7"))->isChecked());
    // Clicking the hidden key reports nothing.
    QList<Pulsacion> pulsadas;
    connect(&t, &TTeclado::Pulsada, &t, [&](const Pulsacion &p) { pulsadas << p; });
    // Bkk has no click connection, so even a click on it emits nothing.
    kk->click();
    QVERIFY(pulsadas.isEmpty());
}

void TestTecladoBotones::marcarSinBoton()
{
    TTeclado t;
    QVERIFY(t.Marcar(P(Tecla::Total)));
    // Keys the keypad does not show leave the latch where it was.
    for (const Pulsacion &p : {P(Tecla::GuardarMemoria), P(Tecla::EmpezarEntrada), P(Tecla::DobleCero), P(Tecla::Digito, 'a')}) {
        QVERIFY(!t.Marcar(p));
        QVERIFY(!t.Boton(p));
    }
    // A failed Marcar checks nothing, so BTOTAL keeps the latch.
    QCOMPARE(t.Grupo()->checkedButton(), t.Boton(QStringLiteral("BTOTAL")));
}

// The joined button is a child of the window, not of the keypad, as the memory keys are.
void TestTecladoBotones::teclaUnida()
{
    QWidget ventana;
    auto *t = new TTeclado(&ventana);
    auto *g = new QToolButton(&ventana);
    g->setCheckable(true);
    t->Unir(g, P(Tecla::GuardarMemoria));
    // Unir gives it fuente_, the same font as every keypad key.
    QCOMPARE(g->font(), t->Boton(QStringLiteral("BMAS"))->font());
    // Found by its key through teclas_, though Boton by name would miss it.
    QCOMPARE(t->Boton(P(Tecla::GuardarMemoria)), g);
    QVERIFY(t->Marcar(P(Tecla::GuardarMemoria)));
    QVERIFY(g->isChecked());
    QVERIFY(t->Marcar(P(Tecla::Digito, '3')));
    // The exclusive group unchecks the joined button when a grid key takes the latch.
    QVERIFY(!g->isChecked());
    // Its clicks are the window's own, not the keypad's.
    QList<Pulsacion> pulsadas;
    connect(t, &TTeclado::Pulsada, t, [&](const Pulsacion &p) { pulsadas << p; });
    g->click();
    // Unir connects nothing, so its clicks produce no Pulsada.
    QVERIFY(pulsadas.isEmpty());
    // Clicking a checkable button checks it, and the group makes it the latched one.
    QCOMPARE(t->Grupo()->checkedButton(), g);
}

// Each mode's table of shared keys on the keypad: which keys work, the
// captions and colour of the keys that change, and what a mode leaves
// unset kept from the mode before.
void TestTecladoBotones::tablaDelModo_data()
{
    QTest::addColumn<Modo>("antes");
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<bool>("pesetas");
    QTest::addColumn<QString>("por");
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<QColor>("colorPor");
    // Column order here matches the loop below that builds vistas.
    QTest::addColumn<QString>("activas"); // BPOR BMENOS BDIV BPORCENT BSIGNO BIGUAL, 1 working

    const QColor marino(0, 0, 128), rojo(Qt::red);
    QTest::newRow("calculadora") << Modo::Tiempo << Modo::Calculadora << false << "x" << "%" << marino << "111111";
    QTest::newRow("tecleando pesetas solo suma y resta") << Modo::Calculadora << Modo::Calculadora << true << "x" << "%" << marino << "010000";
    QTest::newRow("fechas") << Modo::Calculadora << Modo::Fechas << false << "*" << "%" << rojo << "111010";
    // In time mode the percentage key's caption becomes ":".
    QTest::newRow("tiempo") << Modo::Fechas << Modo::Tiempo << false << "*" << ":" << rojo << "100100";
    QTest::newRow("varios tras fechas deja menos e igual") << Modo::Fechas << Modo::Varios << false << "*" << "%" << rojo << "010000";
    QTest::newRow("varios tras tiempo") << Modo::Tiempo << Modo::Varios << false << "*" << "%" << rojo << "000000";
    QTest::newRow("configuracion tras calculadora") << Modo::Calculadora << Modo::Configuracion << false << "x" << ":" << marino << "010101";
}

void TestTecladoBotones::tablaDelModo()
{
    QFETCH(Modo, antes);
    QFETCH(Modo, modo);
    QFETCH(bool, pesetas);
    QFETCH(QString, por);
    QFETCH(QString, porcentaje);
    QFETCH(QColor, colorPor);
    QFETCH(QString, activas);
    TTeclado t;
    // Applying antes first shows that whatever modo's table leaves unset keeps antes's state.
    t.Mostrar(Maquina::TablaDelModo(antes, false));
    t.Mostrar(Maquina::TablaDelModo(modo, pesetas));
    QCOMPARE(t.Boton(QStringLiteral("BPOR"))->text(), por);
    QCOMPARE(t.Boton(QStringLiteral("BPORCENT"))->text(), porcentaje);
    // The colour is read from the palette role that Mostrar sets through ColoresFijos::Texto.
    QCOMPARE(t.Boton(QStringLiteral("BPOR"))->palette().color(QPalette::ButtonText), colorPor);
    QString vistas;
    // One character per key, in the column's order: '1' when enabled, '0' when not.
    for (const char *n : {"BPOR", "BMENOS", "BDIV", "BPORCENT", "BSIGNO", "BIGUAL"})
        vistas += t.Boton(QLatin1String(n))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(vistas, activas);
}

void TestTecladoBotones::nombresSegunModo_data()
{
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("descripcion");
    QTest::newRow("x multiplica") << Modo::Calculadora << "BPOR" << "Por" << "Multiplica  (x o *)";
    QTest::newRow("* de fechas") << Modo::Fechas << "BPOR" << "Tecla de fecha"
                                 << "Toma la fecha o los días; tras una fecha da los días hasta la segunda o la "
                                    "fecha a tantos días  (*, F o Intro)";
    QTest::newRow("* de tiempo") << Modo::Tiempo << "BPOR" << "Diferencia de horas"
                                 << "Toma la hora de inicio y luego la de fin, y da el tiempo entre las dos  (*, H o Intro)";
    QTest::newRow("/ de fechas") << Modo::Fechas << "BDIV" << "Barra de fecha"
                                 << "Escribe la barra que separa el día, el mes y el año  (/)";
    // The empty description comes from DividirSinUso.
    QTest::newRow("/ sin uso en tiempo") << Modo::Tiempo << "BDIV" << "Dividido entre" << "";
    QTest::newRow(": de tiempo") << Modo::Tiempo << "BPORCENT" << "Dos puntos"
                                 << "Escribe los dos puntos que separan horas, minutos y segundos  (:)";
    QTest::newRow(": en Config.") << Modo::Configuracion << "BPORCENT" << "Dos puntos" << "";
    // BMAS has no segunModo, so NombrarSegunModo never touches it and the table name set at
    // construction stays.
    QTest::newRow("+ no cambia") << Modo::Fechas << "BMAS" << "Más" << "";
}

void TestTecladoBotones::nombresSegunModo()
{
    QFETCH(Modo, modo);
    QFETCH(QString, boton);
    QFETCH(QString, nombre);
    QFETCH(QString, descripcion);
    TTeclado t;
    // Naming for Tiempo first shows that the second call replaces both fields, including clearing
    // a description to empty.
    t.NombrarSegunModo(Modo::Tiempo);
    t.NombrarSegunModo(modo);
    QToolButton *b = t.Boton(boton);
    QCOMPARE(b->accessibleName(), nombre);
    QCOMPARE(b->accessibleDescription(), descripcion);
}

// The names by object name and mode, out of range included.
void TestTecladoBotones::nombreDeTecla_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("descripcion");
    QTest::newRow("x multiplica") << "BPOR" << Modo::Calculadora << "Por" << "Multiplica  (x o *)";
    QTest::newRow("* de fechas") << "BPOR" << Modo::Fechas << "Tecla de fecha"
                                 << "Toma la fecha o los días; tras una fecha da los días hasta la segunda o la "
                                    "fecha a tantos días  (*, F o Intro)";
    QTest::newRow("* de tiempo") << "BPOR" << Modo::Tiempo << "Diferencia de horas"
                                 << "Toma la hora de inicio y luego la de fin, y da el tiempo entre las dos  (*, H o Intro)";
    QTest::newRow("/ divide") << "BDIV" << Modo::Calculadora << "Dividido entre" << "Divide  (/)";
    QTest::newRow("/ de fechas") << "BDIV" << Modo::Fechas << "Barra de fecha"
                                 << "Escribe la barra que separa el día, el mes y el año  (/)";
    QTest::newRow("/ sin uso en tiempo") << "BDIV" << Modo::Tiempo << "Dividido entre" << "";
    QTest::newRow("% porcentaje") << "BPORCENT" << Modo::Calculadora << "Por ciento" << "Porcentaje  (%)";
    QTest::newRow("% sin uso en fechas") << "BPORCENT" << Modo::Fechas << "Por ciento" << "";
    QTest::newRow(": de tiempo") << "BPORCENT" << Modo::Tiempo << "Dos puntos"
                                 << "Escribe los dos puntos que separan horas, minutos y segundos  (:)";
    QTest::newRow("% en Varios") << "BPORCENT" << Modo::Varios << "Por ciento" << "";
    QTest::newRow(": en Config.") << "BPORCENT" << Modo::Configuracion << "Dos puntos" << "";
    // Mode numbers outside 0..4 are expected to fall to index 0, the calculator's entry.
    QTest::newRow("modo fuera de rango") << "BPOR" << static_cast<Modo>(7) << "Por" << "Multiplica  (x o *)";
    QTest::newRow("modo negativo") << "BPORCENT" << static_cast<Modo>(-1) << "Por ciento" << "Porcentaje  (%)";
    // A fixed-name key and an unknown object name both give an empty name and description.
    QTest::newRow("tecla de nombre fijo") << "BMAS" << Modo::Fechas << "" << "";
    QTest::newRow("boton desconocido") << "BXYZ" << Modo::Calculadora << "" << "";
}

void TestTecladoBotones::nombreDeTecla()
{
    QFETCH(QString, boton);
    QFETCH(Modo, modo);
    QFETCH(QString, nombre);
    QFETCH(QString, descripcion);
    // Called directly, without a keypad, since NombreDeTecla reads only the static table.
    const NombreTecla t = NombreDeTecla(boton, modo);
    QCOMPARE(t.nombre, nombre);
    QCOMPARE(t.descripcion, descripcion);
}

QTEST_MAIN(TestTecladoBotones)
#include "test_teclado_botones.moc"
