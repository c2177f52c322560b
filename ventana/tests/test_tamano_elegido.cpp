// The window's size from mode to mode: what the user chose by hand holds in
// every mode, what a mode needed never sticks.

#include "TamanoElegido.h"

#include <QtTest>

namespace {

// One step of a session: a mode shown, or the window's report of a size.
struct Paso {
    enum Que { Mostrar, Informe, Elegido, Diseno } que;
    QSize tamano;    // reported (Informe); shown (Mostrar) or chosen (Elegido) as expected
    QSize necesita;  // what the mode shown needs (Mostrar, Informe)
    bool espontaneo; // the report comes from the window system (Informe)
    bool aMano;      // the report is taken for the user's choice (Informe)
};

const QSize Calc(563, 373);
const QSize Pagina(563, 460);

Paso Ver(QSize necesita, QSize espera) { return {Paso::Mostrar, espera, necesita, false, false}; }
// The user resizes the window: the window system reports his sizes.
Paso Mano(QSize tamano, QSize necesita, bool aMano = true) { return {Paso::Informe, tamano, necesita, true, aMano}; }
// The window system answers a size that was asked for.
Paso Respuesta(QSize tamano, QSize necesita) { return {Paso::Informe, tamano, necesita, true, false}; }
// The widget's own report of a size just set, before the window system's.
Paso Inmediato(QSize tamano, QSize necesita) { return {Paso::Informe, tamano, necesita, false, false}; }
// A size set on the widget that was not asked for: the tests' stand-in for the user.
Paso Puesto(QSize tamano, QSize necesita) { return {Paso::Informe, tamano, necesita, false, true}; }
Paso Elegido(QSize espera) { return {Paso::Elegido, espera, {}, false, false}; }
// The calculator needs another size (its tape zoomed).
Paso Diseno(QSize diseno) { return {Paso::Diseno, diseno, {}, false, false}; }

} // namespace

Q_DECLARE_METATYPE(QList<Paso>)

class TestTamanoElegido : public QObject
{
    Q_OBJECT

private slots:
    void sesion_data()
    {
        // Every session starts with the calculator's design size.
        QTest::addColumn<QSize>("inicial");
        QTest::addColumn<QList<Paso>>("pasos");
        const QSize nada(0, 0);
        const QSize varios(486, 277);
        const QSize tiempo(563, 340);

        QTest::newRow("una visita a Varios no agranda la calculadora")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Inmediato(Calc, Calc), Ver(Pagina, Pagina), Inmediato(Pagina, Pagina),
                           Ver(Calc, Calc), Inmediato(Calc, Calc), Elegido(nada)};
        QTest::newRow("un modo que necesita menos no encoge la ventana")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Ver(tiempo, Calc), Ver(Pagina, Pagina), Ver(varios, Calc),
                           Ver(Calc, Calc)};
        QTest::newRow("lo que Config. pide de más con las anotaciones no se queda")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Ver(Pagina, Pagina), Ver(QSize(563, 500), QSize(563, 500)),
                           Ver(Calc, Calc)};
        QTest::newRow("el tamaño elegido sigue en todos los modos")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Mano(QSize(900, 600), Calc), Ver(Pagina, QSize(900, 600)),
                           Ver(Calc, QSize(900, 600)), Elegido(QSize(900, 600))};
        QTest::newRow("elegido en Varios, vale al volver a la calculadora")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Ver(Pagina, Pagina), Mano(QSize(1000, 700), Pagina),
                           Ver(Calc, QSize(1000, 700))};
        QTest::newRow("solo cuenta el lado que el usuario cambió")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Ver(Pagina, Pagina), Mano(QSize(800, 460), Pagina),
                           Elegido(QSize(800, 0)), Ver(Calc, QSize(800, 373)), Ver(Pagina, QSize(800, 460))};
        QTest::newRow("el tamaño guardado vale para todos los modos")
            << QSize(700, 500) << QList<Paso>{Ver(Calc, QSize(700, 500)), Ver(Pagina, QSize(700, 500))};
        QTest::newRow("guardado más bajo que una página: la página crece y lo devuelve")
            << QSize(700, 400)
            << QList<Paso>{Ver(Calc, QSize(700, 400)), Ver(Pagina, QSize(700, 460)), Ver(Calc, QSize(700, 400)),
                           Elegido(QSize(700, 400))};
        QTest::newRow("un tamaño guardado con un lado sin elegir")
            << QSize(0, 500) << QList<Paso>{Ver(Calc, QSize(563, 500)), Ver(QSize(600, 300), QSize(600, 500))};
        QTest::newRow("respuestas tardías del gestor de ventanas no son del usuario")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Ver(Pagina, Pagina), Ver(Calc, Calc), Respuesta(Calc, Calc),
                           Respuesta(Pagina, Calc), Respuesta(Calc, Calc), Elegido(nada),
                           Mano(QSize(700, 500), Calc), Elegido(QSize(700, 500))};
        QTest::newRow("un tamaño ya respondido, hecho después a mano, es del usuario")
            << nada
            << QList<Paso>{Ver(Calc, Calc), Respuesta(Calc, Calc), Mano(QSize(900, 600), Calc),
                           Respuesta(QSize(900, 600), Calc), Mano(Calc, Calc), Elegido(Calc), Ver(Pagina, Pagina)};
        QTest::newRow("un tamaño puesto sin pedirlo es del usuario")
            << nada << QList<Paso>{Ver(Calc, Calc), Puesto(QSize(813, 523), Calc), Ver(Pagina, QSize(813, 523))};
        QTest::newRow("elegido más pequeño que el diseño, en un modo que lo permite")
            << nada
            << QList<Paso>{Ver(varios, Calc), Mano(QSize(500, 300), varios), Ver(Calc, Calc),
                           Ver(varios, QSize(500, 300))};
        QTest::newRow("un diseño mayor (la tira ampliada) crece donde no hay elección")
            << QSize(900, 0)
            << QList<Paso>{Ver(Calc, QSize(900, 373)), Diseno(QSize(700, 420)), Ver(varios, QSize(900, 420))};
        QTest::newRow("el tamaño mostrado, de nuevo, no es una elección")
            << nada
            << QList<Paso>{Ver(Pagina, Pagina), Respuesta(Pagina, Pagina), Mano(Pagina, Pagina, false),
                           Elegido(nada), Ver(Calc, Calc)};
    }

    void sesion()
    {
        QFETCH(QSize, inicial);
        QFETCH(QList<Paso>, pasos);
        TamanoElegido t(inicial, Calc);
        for (qsizetype i = 0; i < pasos.size(); ++i) {
            const Paso &p = pasos[i];
            const QByteArray donde = "paso " + QByteArray::number(i + 1);
            switch (p.que) {
            case Paso::Mostrar:
                QVERIFY2(t.Mostrar(p.necesita) == p.tamano, donde.constData());
                break;
            case Paso::Informe:
                QVERIFY2(t.Cambiado(p.tamano, p.necesita, p.espontaneo) == p.aMano, donde.constData());
                break;
            case Paso::Elegido:
                QVERIFY2(t.Elegido() == p.tamano, donde.constData());
                break;
            case Paso::Diseno:
                t.PonerDiseno(p.tamano);
                break;
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestTamanoElegido)
#include "test_tamano_elegido.moc"
