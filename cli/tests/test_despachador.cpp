// The command line's parsing and strict reading, without a process: options
// in both spellings, "--" and negative numbers, the help of every command,
// and the values a script may pass.

#include "Despachador.h"
#include "Lectura.h"

#include <QtTest>

using namespace Cli;

class TestDespachador : public QObject {
    Q_OBJECT

private slots:
    // Spellings of one call that must give the same answer.
    void opciones_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("salida");

        QTest::newRow("valor aparte") << QStringList{"dias", "--coef", "0,5", "01/01/2024", "31/12/2024"} << "365\n182\n";
        QTest::newRow("valor con =") << QStringList{"dias", "01/01/2024", "--coef=0,5", "31/12/2024"} << "365\n182\n";
        QTest::newRow("tras --") << QStringList{"fecha", "--", "10/01/2024", "-10"} << "31/12/2023\n";
        QTest::newRow("número negativo") << QStringList{"fecha", "10/01/2024", "-10"} << "31/12/2023\n";
        QTest::newRow("opción repetida") << QStringList{"dias", "01/01/2024", "07/01/2024", "--habiles", "--habiles"} << "5\n";
    }
    void opciones()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, salida);
        const Respuesta r = Ejecutar(argumentos);
        QCOMPARE(r.error, QString());
        QCOMPARE(r.codigo, kBien);
        QCOMPARE(r.salida, salida);
    }

    void errorUso_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensaje");

        QTest::newRow("interruptor con valor") << QStringList{"dias", "01/01/2024", "02/01/2024", "--ambos=1"} << "no lleva valor";
        QTest::newRow("valor al final") << QStringList{"cuota", "1", "1", "1", "--plazos"} << "necesita un valor (N)";
        QTest::newRow("opción de otra orden") << QStringList{"periodo", "01/01/2024", "02/01/2024", "--habiles"}
                                              << "opción desconocida para «periodo»: --habiles";
        QTest::newRow("ayuda de nada") << QStringList{"ayuda", "frobnicar"} << "no hay ayuda de «frobnicar»";
        QTest::newRow("calendario sin hábiles") << QStringList{"fecha", "01/01/2024", "1", "--calendario", "x.udb"}
                                                << "--calendario solo vale con --habiles";
    }
    void errorUso()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        const Respuesta r = Ejecutar(argumentos);
        QCOMPARE(r.codigo, kErrorUso);
        QCOMPARE(r.salida, QString());
        QVERIFY2(r.error.contains(mensaje), qPrintable(r.error));
        QVERIFY2(r.error.contains(QLatin1String("--help")), qPrintable(r.error));
    }

    // Every command is listed in the general help, and its own help is the
    // same whichever way it is asked for and names every option.
    void ayudas()
    {
        const QString general = AyudaGeneral();
        const QStringList nombres{"nif", "dni", "cif", "naf", "ccc", "iban", "expediente", "cotizacion", "letras",
                                  "euros", "pesetas", "formula", "dias", "fecha", "periodo", "cuota", "capital"};
        for (const QString &n : nombres) {
            const Orden *o = BuscarOrden(n);
            QVERIFY2(o, qPrintable(n));
            QVERIFY2(general.contains(QStringLiteral("\n  ") + n + u' '), qPrintable(n));
            const Respuesta a = Ejecutar({n, QStringLiteral("--help")});
            const Respuesta b = Ejecutar({QStringLiteral("ayuda"), n});
            QCOMPARE(a.codigo, kBien);
            QCOMPARE(a.salida, b.salida);
            QVERIFY(a.salida.startsWith(QStringLiteral("Uso: tallyra-cli ") + n));
            for (const Opcion &op : o->opciones)
                QVERIFY2(a.salida.contains(QLatin1String(op.nombre)), op.nombre);
        }
    }

    void numeros_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("signo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");

        QTest::newRow("entero") << "1234" << false << true << 1234.0;
        QTest::newRow("coma decimal") << "1234,56" << false << true << 1234.56;
        QTest::newRow("millares") << "1.234.567,8" << false << true << 1234567.8;
        QTest::newRow("negativo") << "-6,01" << true << true << -6.01;
        QTest::newRow("negativo sin signo") << "-6,01" << false << false << 0.0;
        QTest::newRow("punto decimal") << "1.5" << false << false << 0.0;
        QTest::newRow("millares mal agrupados") << "12.34,5" << false << false << 0.0;
        QTest::newRow("dos comas") << "1,2,3" << false << false << 0.0;
        QTest::newRow("vacío") << "" << false << false << 0.0;
        QTest::newRow("exponente") << "1E5" << false << false << 0.0;
        QTest::newRow("blancos") << " 5" << false << false << 0.0;
        QTest::newRow("enorme") << "1000000000000000" << false << false << 0.0;
    }
    void numeros()
    {
        QFETCH(QString, texto);
        QFETCH(bool, signo);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        try {
            const double x = Numero(texto, signo, QStringLiteral("Importe"));
            QVERIFY2(valido, qPrintable(texto));
            QCOMPARE(x, valor);
        } catch (const EntradaNoValida &e) {
            QVERIFY2(!valido, qPrintable(e.Mensaje()));
            QVERIFY(e.Mensaje().startsWith(QStringLiteral("Importe no válido: «") + texto + QStringLiteral("»")));
        }
    }

    void fechas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fecha"); // empty: refused

        QTest::newRow("completa") << "15/03/2024" << "15/03/2024";
        QTest::newRow("cifras sueltas") << "1/3/2024" << "01/03/2024";
        QTest::newRow("bisiesto") << "29/02/2024" << "29/02/2024";
        QTest::newRow("imposible") << "29/02/2023" << "";
        QTest::newRow("mes 13") << "01/13/2024" << "";
        QTest::newRow("guiones") << "01-03-2024" << "";
        QTest::newRow("con hora") << "01/03/2024 10:00" << "";
        QTest::newRow("año cero") << "01/03/0000" << "";
    }
    void fechas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, fecha);
        try {
            QCOMPARE(TextoFecha(Fecha(texto)), fecha);
        } catch (const EntradaNoValida &e) {
            QVERIFY2(fecha.isEmpty(), qPrintable(e.Mensaje()));
            QVERIFY(e.Mensaje().startsWith(QStringLiteral("Fecha incorrecta")));
        }
    }
};

QTEST_GUILESS_MAIN(TestDespachador)
#include "test_despachador.moc"
