// The command line's parsing and strict reading, without a process: options
// in both spellings, "--" and negative numbers, the help of every command,
// and the values a script may pass.

#include "Despachador.h"
#include "Lectura.h"

#include <QBuffer>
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
                                  "euros", "pesetas", "formula", "dias", "fecha", "periodo", "cuota", "capital",
                                  "teclas"};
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

    // The batch read of "-", as the dispatcher gives it to every command
    // of one value.
    void lotes_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error");

        QTest::newRow("euros") << QStringList{"euros", "-"} << QByteArray("1000\n166,386\n") << kBien << "6,01\n1\n" << "";
        QTest::newRow("blancos alrededor") << QStringList{"cif", "-"} << QByteArray("\t A58818501 \r\n") << kBien
                                           << "válido\n" << "";
        // What would be a usage error of one call is a bad line of a batch.
        QTest::newRow("naf sin separar") << QStringList{"naf", "-"} << QByteArray("281234567\n28 1234567\n28/1234567\n")
                                         << kEntradaNoValida << "\n42\n42\n"
                                       << "tallyra-cli: línea 1: dé la provincia y el número, separados por un blanco o por «/»\n";
        QTest::newRow("tras --") << QStringList{"dni", "--", "-"} << QByteArray("12345678") << kBien << "03\n" << "";
        QTest::newRow("iban en grupos") << QStringList{"iban", "-"}
                                        << QByteArray("ES91 2100 0418 4502 0005 1332\nES92 2100 0418 4502 0005 1332\n")
                                        << kEntradaNoValida << "ES91 2100 0418 4502 0005 1332\n\n"
                                        << "tallyra-cli: línea 2: IBAN no válido: «ES92 2100 0418 4502 0005 1332» "
                                           "(sus dígitos de control deberían ser 91)\n";
        QTest::newRow("sin entrada") << QStringList{"nif", "-"} << QByteArray() << kBien << "" << "";
        QTest::newRow("error de uso antes de leer") << QStringList{"nif", "--letra", "-"} << QByteArray("1\n") << kErrorUso
                                                    << "" << "tallyra-cli: opción desconocida para «nif»: --letra\n"
                                                             "Uso: tallyra-cli nif [OPCIONES] NÚMERO\n"
                                                             "Pruebe «tallyra-cli nif --help».\n";
    }
    void lotes()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QByteArray, entrada);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, error);

        QBuffer buffer(&entrada);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const Respuesta r = Ejecutar(argumentos, &buffer);
        QCOMPARE(r.error, error);
        QCOMPARE(r.salida, salida);
        QCOMPARE(r.codigo, codigo);
    }

    // The help names the commands that read batches, and only those say so
    // in their own help.
    void ayudaDeLotes()
    {
        const QString general = AyudaGeneral();
        QVERIFY2(general.contains(QStringLiteral("(nif, dni, cif, naf, ccc, iban, letras, euros, pesetas, formula, plazo)")),
                 qPrintable(general));
        for (const QString &n : QStringList{"nif", "ccc", "formula", "dias", "fecha", "periodo", "cuota", "expediente", "teclas"}) {
            const Orden *o = BuscarOrden(n);
            QVERIFY2(o, qPrintable(n));
            QCOMPARE(AyudaOrden(*o).contains(QStringLiteral("Con «-» como único argumento")), LeeLotes(*o));
        }
    }

    // The tape of the keys is several lines per call, so "-" is the minus
    // key there and standard input is never read; its warnings come each on
    // a line of standard error after the tape it still writes.
    void teclasSinLotes()
    {
        QByteArray entrada("1+\n");
        QBuffer buffer(&entrada);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const Orden *o = BuscarOrden(QStringLiteral("teclas"));
        QVERIFY(o);
        QVERIFY(!LeeLotes(*o));
        const Respuesta r = Ejecutar({"teclas", "9", "-"}, &buffer);
        QCOMPARE(r.codigo, kBien);
        QCOMPARE(r.salida, QStringLiteral("                  9,00 -\n"));
        QCOMPARE(buffer.pos(), 0);

        const Respuesta dos = Ejecutar({"teclas", "--modo", "tiempo", "25+", "99\\r1+"});
        QCOMPARE(dos.codigo, kEntradaNoValida);
        QCOMPARE(dos.salida, QStringLiteral("              01:00:00 +\n"));
        QCOMPARE(dos.error, QStringLiteral("tallyra-cli: Hora incorrecta  entre las 00:00 y las 23:59\n"
                                           "tallyra-cli: Hora errónea  (Valores entre 00:00:00 y 23:59:59)\n"));
    }

    void numeros_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("signo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        QTest::addColumn<EntradaNoValida::Clase>("clase"); // why, when refused
        using C = EntradaNoValida::Clase;

        QTest::newRow("entero") << "1234" << false << true << 1234.0 << C::Numero;
        QTest::newRow("coma decimal") << "1234,56" << false << true << 1234.56 << C::Numero;
        QTest::newRow("millares") << "1.234.567,8" << false << true << 1234567.8 << C::Numero;
        QTest::newRow("negativo") << "-6,01" << true << true << -6.01 << C::NumeroConSigno;
        QTest::newRow("negativo sin signo") << "-6,01" << false << false << 0.0 << C::Numero;
        QTest::newRow("punto decimal") << "1.5" << false << false << 0.0 << C::Numero;
        QTest::newRow("millares mal agrupados") << "12.34,5" << false << false << 0.0 << C::Numero;
        QTest::newRow("dos comas") << "1,2,3" << false << false << 0.0 << C::Numero;
        QTest::newRow("vacío") << "" << false << false << 0.0 << C::Numero;
        QTest::newRow("exponente") << "1E5" << false << false << 0.0 << C::Numero;
        QTest::newRow("blancos") << " 5" << false << false << 0.0 << C::Numero;
        QTest::newRow("enorme") << "1000000000000000" << false << false << 0.0 << C::NumeroGrande;
    }
    void numeros()
    {
        QFETCH(QString, texto);
        QFETCH(bool, signo);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        QFETCH(EntradaNoValida::Clase, clase);
        try {
            const double x = Numero(texto, signo, {"Importe", Nombre::Masculino});
            QVERIFY2(valido, qPrintable(texto));
            QCOMPARE(x, valor);
        } catch (const EntradaNoValida &e) {
            QVERIFY2(!valido, qPrintable(e.Mensaje()));
            QCOMPARE(e.clase(), clase);
            QCOMPARE(e.Datos(), QStringList({QStringLiteral("Importe no válido"), texto}));
        }
    }

    void fechas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fecha");  // empty: refused
        QTest::addColumn<bool>("fuera"); // refused as a date the calculations cannot reach

        const bool forma = false;
        const bool fuera = true;
        QTest::newRow("completa") << "15/03/2024" << "15/03/2024" << false;
        QTest::newRow("cifras sueltas") << "1/3/2024" << "01/03/2024" << false;
        QTest::newRow("bisiesto") << "29/02/2024" << "29/02/2024" << false;
        QTest::newRow("imposible") << "29/02/2023" << "" << forma;
        QTest::newRow("mes 13") << "01/13/2024" << "" << forma;
        QTest::newRow("guiones") << "01-03-2024" << "" << forma;
        QTest::newRow("con hora") << "01/03/2024 10:00" << "" << forma;
        QTest::newRow("año cero") << "01/03/0000" << "" << forma;
        QTest::newRow("primer día") << "01/01/0100" << "01/01/0100" << false;
        QTest::newRow("último día") << "31/12/9999" << "31/12/9999" << false;
        // A real date the calculations cannot reach says so.
        QTest::newRow("año 99 con cuatro cifras") << "31/12/0099" << "" << fuera;
        QTest::newRow("año 99 con tres cifras") << "01/01/099" << "" << fuera;
        QTest::newRow("año 1") << "01/01/0001" << "" << fuera;
    }
    void fechas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, fecha);
        QFETCH(bool, fuera);
        try {
            QCOMPARE(TextoFecha(Fecha(texto)), fecha);
        } catch (const EntradaNoValida &e) {
            QVERIFY2(fecha.isEmpty(), qPrintable(e.Mensaje()));
            QCOMPARE(e.clase(), fuera ? EntradaNoValida::Clase::FechaFuera : EntradaNoValida::Clase::Fecha);
            QCOMPARE(e.Datos(), QStringList{texto});
        }
    }

    // Every command that reads a date refuses one the calculations cannot
    // reach with the same reason, wherever the date stands.
    void fechasFuera_data()
    {
        QTest::addColumn<QStringList>("argumentos");

        QTest::newRow("dias, primera") << QStringList{"dias", "01/01/0099", "01/01/2000"};
        QTest::newRow("dias, segunda") << QStringList{"dias", "01/01/2000", "31/12/0099"};
        QTest::newRow("dias hábiles") << QStringList{"dias", "01/01/0099", "01/01/2000", "--habiles"};
        QTest::newRow("periodo, primera") << QStringList{"periodo", "01/01/0099", "01/01/2000"};
        QTest::newRow("periodo, segunda") << QStringList{"periodo", "01/01/2000", "01/01/0099"};
        QTest::newRow("fecha") << QStringList{"fecha", "01/01/0099", "5"};
        QTest::newRow("primer pago") << QStringList{"cuota", "10000", "5", "1", "--primer-pago", "01/01/0099"};
    }
    void fechasFuera()
    {
        QFETCH(QStringList, argumentos);
        const Respuesta r = Ejecutar(argumentos);
        QCOMPARE(r.codigo, kEntradaNoValida);
        QCOMPARE(r.salida, QString());
        QVERIFY2(r.error.contains(QStringLiteral("Fecha incorrecta: «01/01/0099» (fuera de 01/01/0100 .. 31/12/9999)"))
                     || r.error.contains(QStringLiteral("Fecha incorrecta: «31/12/0099» (fuera de 01/01/0100 .. 31/12/9999)")),
                 qPrintable(r.error));
    }

    // The date a count of days reaches, past the last or the first date.
    void fechaResultanteFuera_data()
    {
        QTest::addColumn<QStringList>("argumentos");

        QTest::newRow("después de 9999") << QStringList{"fecha", "30/12/9999", "5"};
        QTest::newRow("antes de 0100") << QStringList{"fecha", "02/01/0100", "-5"};
        QTest::newRow("hábiles después de 9999") << QStringList{"fecha", "30/12/9999", "5", "--habiles"};
    }
    void fechaResultanteFuera()
    {
        QFETCH(QStringList, argumentos);
        const Respuesta r = Ejecutar(argumentos);
        QCOMPARE(r.codigo, kEntradaNoValida);
        QCOMPARE(r.salida, QString());
        QVERIFY2(r.error.contains(QStringLiteral("La fecha resultante queda fuera de 01/01/0100 .. 31/12/9999")),
                 qPrintable(r.error));
    }

    // The adjective agrees with the name of the value: feminine and plural
    // names, and masculine ones as a check that they stay as they were.
    void concordancia_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensaje");

        QTest::newRow("provincia del NAF") << QStringList{"naf", "123", "1"} << "Provincia no válida: «123»";
        QTest::newRow("provincia del expediente") << QStringList{"expediente", "1A", "05", "1"} << "Provincia no válida: «1A»";
        QTest::newRow("provincia de la cotización") << QStringList{"cotizacion", "", "1"} << "Provincia no válida: «»";
        QTest::newRow("sucursal") << QStringList{"ccc", "2100", "04180", "1"} << "Sucursal no válida: «04180»";
        QTest::newRow("cuota") << QStringList{"capital", "85,x", "5", "1"} << "Cuota no válida: «85,x»";
        QTest::newRow("años") << QStringList{"cuota", "10000", "5", "uno"} << "Años no válidos: «uno»";
        QTest::newRow("plazos por año") << QStringList{"cuota", "10000", "5", "1", "--plazos", "0"}
                                        << "Plazos por año no válidos: «0»";
        QTest::newRow("banco") << QStringList{"ccc", "21000", "0418", "1"} << "Banco no válido: «21000»";
        QTest::newRow("capital") << QStringList{"cuota", "1.0000", "5", "1"} << "Capital no válido: «1.0000»";
        QTest::newRow("interés") << QStringList{"cuota", "10000", "-5", "1"} << "Interés no válido: «-5»";
        QTest::newRow("coeficiente") << QStringList{"dias", "01/01/2024", "02/01/2024", "--coef", "x"}
                                     << "Coeficiente no válido: «x»";
        QTest::newRow("número de días") << QStringList{"fecha", "01/01/2024", "1x"} << "Número de días no válido: «1x»";
        QTest::newRow("año del expediente") << QStringList{"expediente", "07", "20050", "1"} << "Año no válido: «20050»";
        QTest::newRow("importe") << QStringList{"euros", "1.5"} << "Importe en pesetas no válido: «1.5»";
    }
    void concordancia()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        const Respuesta r = Ejecutar(argumentos);
        QCOMPARE(r.codigo, kEntradaNoValida);
        QVERIFY2(r.error.startsWith(QStringLiteral("tallyra-cli: ") + mensaje), qPrintable(r.error));
    }

    // A formula the evaluator refuses says why, and where when it knows.
    void formulaErronea_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("mensaje");

        QTest::newRow("división por cero") << "8/0" << "Expresión errónea: división por cero";
        QTest::newRow("potencia") << "(-8)^0.5" << "Expresión errónea: potencia no calculable";
        QTest::newRow("desbordamiento") << "10^300*10^300" << "Expresión errónea: desbordamiento";
        // The 101st parenthesis opens at position 105, after "1 + ( ".
        QTest::newRow("demasiado anidada") << QStringLiteral("1 + ") + QString(101, u'(') + u'1' + QString(101, u')')
                                           << "Expresión errónea: demasiado anidada (el paréntesis de la posición 105 "
                                              "pasa de 100 niveles)";
        QTest::newRow("anidada entre comillas no cuenta") << QStringLiteral("'") + QString(101, u'(') + u'\''
                                                          << "";
        QTest::newRow("demasiado larga") << QStringLiteral("1") + QString(1 << 20, u'0')
                                         << "Expresión errónea: demasiado larga (1048577 caracteres; como mucho 1048576)";
    }
    void formulaErronea()
    {
        QFETCH(QString, formula);
        QFETCH(QString, mensaje);
        const Respuesta r = Ejecutar({QStringLiteral("formula"), formula});
        if (mensaje.isEmpty()) {
            QCOMPARE(r.error, QString());
            QCOMPARE(r.codigo, kBien);
            return;
        }
        QCOMPARE(r.codigo, kEntradaNoValida);
        QCOMPARE(r.error, QStringLiteral("tallyra-cli: ") + mensaje + u'\n');
    }
    // Every sentence the command line can write for a refused call, word
    // for word as scripts and users have read them.
    void mensajes_data()
    {
        using E = EntradaNoValida::Clase;
        using U = ErrorUso::Clase;
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("esperado");
        const auto e = [](E clase, const QStringList &datos = {}) { return EntradaNoValida(clase, datos).Mensaje(); };
        const auto u = [](U clase, const QStringList &datos = {}) { return ErrorUso(clase, datos).Mensaje(); };
        const QString cuenta = QStringLiteral("2100 0418 45 0200051332");
        const QString iban = QStringLiteral("ES00 2100 0418 4502 0005 1332");

        QTest::newRow("de una biblioteca") << e(E::Biblioteca, {"El calendario no está conectado"})
                                           << "El calendario no está conectado";
        QTest::newRow("cifras") << e(E::Cifras, {"Provincia no válida", "7a", "2"})
                                << "Provincia no válida: «7a» (de 1 a 2 cifras)";
        QTest::newRow("entero") << e(E::Entero, {"Plazos por año no válidos", "0", "1", "366"})
                                << "Plazos por año no válidos: «0» (un número entero de 1 a 366)";
        QTest::newRow("número") << e(E::Numero, {"Importe no válido", "-5"})
                                << "Importe no válido: «-5» (un número sin signo con coma decimal: 1234,56 o 1.234,56)";
        QTest::newRow("número con signo") << e(E::NumeroConSigno, {"Importe no válido", "1.5"})
                                          << "Importe no válido: «1.5» (use la coma decimal: 1234,56 o 1.234,56)";
        QTest::newRow("número grande") << e(E::NumeroGrande, {"Capital no válido", "1000000000000000"})
                                       << "Capital no válido: «1000000000000000» (demasiado grande)";
        QTest::newRow("fecha") << e(E::Fecha, {"29/02/2023"}) << "Fecha incorrecta: «29/02/2023» (dd/mm/aaaa)";
        QTest::newRow("fecha fuera") << e(E::FechaFuera, {"01/01/0001"})
                                     << "Fecha incorrecta: «01/01/0001» (fuera de 01/01/0100 .. 31/12/9999)";
        QTest::newRow("fecha resultante fuera") << e(E::FechaResultanteFuera)
                                                << "La fecha resultante queda fuera de 01/01/0100 .. 31/12/9999";
        QTest::newRow("días de la semana") << e(E::DiasSemana, {"lq"})
                                           << "Días de la semana no válidos: «lq» (letras L M X J V S D)";
        QTest::newRow("ningún día de la semana") << e(E::DiasSemana, {""})
                                                 << "Días de la semana no válidos: «» (letras L M X J V S D)";
        QTest::newRow("cero días") << e(E::DiasCero) << "El número de días no puede ser 0";
        QTest::newRow("NIF") << e(E::Nif, {"123456789"})
                             << "NIF/NIE no válido: «123456789» (hasta 8 cifras, o X, Y o Z y 7 cifras)";
        QTest::newRow("NIF sin letra") << e(E::NifSinLetra, {"0"}) << "El número «0» no tiene letra de NIF";
        QTest::newRow("letra de NIF") << e(E::LetraNif, {"12345678A", "Z"})
                                      << "Letra de NIF incorrecta en «12345678A»: le corresponde la Z";
        QTest::newRow("CIF con su control") << e(E::Cif, {"B1234567X", "0"})
                                            << "CIF no válido: «B1234567X» (su carácter de control es 0)";
        QTest::newRow("CIF sin control posible") << e(E::Cif, {"B12", ""}) << "CIF no válido: «B12»";
        QTest::newRow("cuenta") << e(E::Cuenta, {"2100 0418"}) << "Cuenta no válida: «2100 0418» (20 cifras)";
        QTest::newRow("control de la cuenta") << e(E::ControlCuenta, {cuenta, "00"})
                                              << "Dígitos de control incorrectos en la cuenta «" + cuenta + "»: deberían ser 00";
        QTest::newRow("cuenta para el IBAN") << e(E::CuentaIban, {"1234-5"})
                                             << "Cuenta no válida para el IBAN: «1234-5» (letras y cifras)";
        QTest::newRow("IBAN") << e(E::Iban, {"E5"})
                              << "IBAN no válido: «E5» (país de 2 letras, 2 cifras de control y la cuenta)";
        QTest::newRow("IBAN español corto") << e(E::IbanEspanol, {"ES91 2100"})
                                            << "IBAN no válido: «ES91 2100» (un IBAN español tiene 24 caracteres)";
        QTest::newRow("control del IBAN") << e(E::ControlIban, {iban, "91"})
                                          << "IBAN no válido: «" + iban + "» (sus dígitos de control deberían ser 91)";
        QTest::newRow("control de la cuenta del IBAN")
            << e(E::ControlCuentaIban, {iban, "45"})
            << "IBAN no válido: «" + iban + "» (los dígitos de control de la cuenta deberían ser 45)";
        QTest::newRow("expediente") << e(E::Expediente) << "Número de expediente erróneo";
        QTest::newRow("cuenta de cotización") << e(E::CuentaCotizacion) << "Número de Código Cuenta Cotización erróneo";
        QTest::newRow("importe fuera") << e(E::ImporteFuera, {"0,001"})
                                       << "Importe fuera del intervalo de 0,01 a 999.999.999,99: «0,001»";
        QTest::newRow("fórmula vacía") << e(E::FormulaVacia) << "Expresión vacía";
        QTest::newRow("fórmula") << e(E::Formula, {"división por cero"}) << "Expresión errónea: división por cero";
        QTest::newRow("interés cero") << e(E::InteresCero) << "El interés anual debe ser mayor que 0";
        QTest::newRow("años cero") << e(E::AnyosCero) << "Los años deben ser más de 0";
        QTest::newRow("préstamo imposible") << e(E::PrestamoImposible) << "No se puede calcular el préstamo con esos datos";
        QTest::newRow("demasiados plazos") << e(E::DemasiadosPlazos, {"600"}) << "Máximo 600 plazos";
        QTest::newRow("años invertidos") << e(E::AnyosInvertidos, {"2025", "2024"})
                                         << "Años no válidos: --desde 2025 es posterior a --hasta 2024";
        QTest::newRow("sin calendario") << e(E::SinCalendario, {"/home/ana/.local/share/Tallyra/Calendario.db"})
                                        << "No se encuentra el calendario que usa el programa "
                                           "(/home/ana/.local/share/Tallyra/Calendario.db): indique uno con --calendario.";

        QTest::newRow("uso: de una biblioteca") << u(U::Biblioteca, {"unidad desconocida: «lustros»"})
                                                << "unidad desconocida: «lustros»";
        QTest::newRow("uso: solo con") << u(U::SoloCon, {"--x15", "un --coef menor que 1"})
                                       << "--x15 solo vale con un --coef menor que 1";
        QTest::newRow("uso: no vale con") << u(U::NoValeCon, {"--comunidad", "importar"})
                                          << "--comunidad no vale con «importar»";
        QTest::newRow("uso: barra al final") << u(U::BarraAlFinal, {R"(12\)"})
                                             << R"(«\» al final de «12\»: escriba «\\» para la barra invertida)";
        QTest::newRow("uso: secuencia desconocida")
            << u(U::SecuenciaDesconocida, {"q", R"(1\q)"})
            << R"(secuencia desconocida «\q» en «1\q» (\n o \r Intro, \e Escape, \b Retroceso, \\ la barra))";
        QTest::newRow("uso: modo") << u(U::Modo, {"hora"}) << "modo desconocido: «hora» (calc, fechas o tiempo)";
        QTest::newRow("uso: decimales") << u(U::Decimales, {"9"})
                                        << "--decimales: «9» (de 0 a 7, u 8 o F para decimales flotantes)";
        QTest::newRow("uso: redondeo") << u(U::Redondeo, {"4"}) << "--redondeo: «4» (0, 5 o 9)";
        QTest::newRow("uso: afiliación") << u(U::Afiliacion)
                                         << "dé la provincia y el número, separados por un blanco o por «/»";
        QTest::newRow("uso: cuenta incompleta") << u(U::CuentaIncompleta)
                                                << "dé banco, sucursal y cuenta, o la cuenta entera de 20 cifras";
        QTest::newRow("uso: falta calendario") << u(U::FaltaCalendario) << "falta --calendario";
        QTest::newRow("uso: falta tipo") << u(U::FaltaTipo) << "falta --tipo (nacional, autonomico o local)";
        QTest::newRow("uso: falta comunidad")
            << u(U::FaltaComunidad)
            << "falta --comunidad (su código o su nombre; la lista, con «tallyra-cli festivos comunidades»)";
        QTest::newRow("uso: tipo de festivo") << u(U::TipoFestivo, {"estatal"})
                                              << "tipo de festivo desconocido: «estatal» (nacional, autonomico o local)";
        QTest::newRow("uso: comunidad")
            << u(U::Comunidad, {"Marte"})
            << "comunidad desconocida: «Marte» (los códigos y nombres, con «tallyra-cli festivos comunidades»)";
        QTest::newRow("uso: importar sin archivo") << u(U::ImportarSinArchivo) << "«importar» necesita el archivo .ics";
        QTest::newRow("uso: exportar con archivo") << u(U::ExportarConArchivo)
                                                   << "«exportar» no lleva archivo: el .ics sale por la salida estándar";
        QTest::newRow("uso: oficiales con archivo")
            << u(U::OficialesConArchivo) << "«oficiales» no lleva archivo: los días son los de los datos oficiales";
        QTest::newRow("uso: comunidades con archivo") << u(U::ComunidadesConArchivo) << "«comunidades» no lleva archivo";
        QTest::newRow("uso: festivos") << u(U::Festivos, {"borrar"})
                                       << "«festivos» va seguido de «importar», «exportar», «oficiales» o «comunidades», "
                                          "no de «borrar»";
        QTest::newRow("uso: pago tributario") << u(U::PagoTributario)
                                              << "un pago tributario se da solo con la fecha de notificación";
        QTest::newRow("uso: faltan argumentos") << u(U::FaltanArgumentos) << "faltan argumentos: FECHA CANTIDAD UNIDAD";
        QTest::newRow("uso: explicar por línea") << u(U::ExplicarPorLinea)
                                                 << "--explicar no vale con una línea por plazo («-»)";
    }
    void mensajes()
    {
        QFETCH(QString, mensaje);
        QFETCH(QString, esperado);
        QCOMPARE(mensaje, esperado);
    }
};

QTEST_GUILESS_MAIN(TestDespachador)
#include "test_despachador.moc"
