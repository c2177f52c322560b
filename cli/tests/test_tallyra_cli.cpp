// tallyra-cli run as a process: standard output, standard error and exit
// status of scripted calls, against a holiday calendar file made here.

#include "BaseCalendario.h"
#include "FechaHora.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Ejecucion {
    int codigo = -1;
    QString salida;
    QString error;
};

Ejecucion Ejecutar(const QStringList &argumentos, const QByteArray &entrada = QByteArray())
{
    QProcess p;
    p.start(QStringLiteral(TALLYRA_CLI), argumentos);
    if (!p.waitForStarted(20000))
        return {};
    p.write(entrada);
    p.closeWriteChannel();
    Ejecucion e;
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return e;
    e.codigo = p.exitCode();
    e.salida = QString::fromUtf8(p.readAllStandardOutput());
    e.error = QString::fromUtf8(p.readAllStandardError());
    return e;
}

} // namespace

class TestTallyraCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString calendario; // holidays on Tuesday 02/01/2024 and Saturday 06/01/2024
    QString danado;

    // Placeholders of the table for the files made in initTestCase.
    QStringList Ficheros(QStringList argumentos) const
    {
        for (QString &a : argumentos) {
            a.replace(QLatin1String("%CAL%"), calendario);
            a.replace(QLatin1String("%DANADO%"), danado);
            a.replace(QLatin1String("%NADA%"), dir.filePath(QStringLiteral("no-existe.udb")));
        }
        return argumentos;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        calendario = dir.filePath(QStringLiteral("Festivos 2024.udb"));
        BaseCalendario::CrearVacio(calendario);
        BaseCalendario bd;
        bd.FijarDirectorio(dir.path());
        bd.FijarNombre(QFileInfo(calendario).fileName());
        bd.Conectar();
        bd.Abrir();
        bd.Insertar(Funcion::FechaASerial(QDate(2024, 1, 2)), u'1');
        bd.Insertar(Funcion::FechaASerial(QDate(2024, 1, 6)), u'0');
        bd.Desconectar();

        danado = dir.filePath(QStringLiteral("danado.udb"));
        QFile f(danado);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }

    // salida is the whole standard output, or its beginning when it ends in
    // "..."; error is a piece of standard error, which must be empty when
    // error is.
    void llamadas_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error");

        const auto fila = [](const char *nombre, const QStringList &a, int codigo, const QString &salida,
                             const QString &error = QString()) {
            QTest::newRow(nombre) << a << codigo << salida << error;
        };
        // Identifiers.
        fila("nif", {"nif", "12345678"}, 0, "Z\n");
        fila("nif NIE X", {"nif", "X1234567"}, 0, "L\n");
        fila("nif NIE Y", {"nif", "Y1234567"}, 0, "X\n");
        fila("nif NIE Z", {"nif", "Z1234567"}, 0, "R\n");
        fila("nif escrito con letra", {"nif", "12.345.678-z"}, 0, "Z\n");
        fila("nif formato", {"nif", "--formato", "x-1234567-l"}, 0, "X-1.234.567-L\n");
        fila("nif letra equivocada", {"nif", "12345678A"}, 1, "", "le corresponde la Z");
        fila("nif sin letra", {"nif", "0"}, 1, "", "no tiene letra");
        fila("nif nueve cifras", {"nif", "123456789"}, 1, "", "NIF/NIE no válido");
        fila("nie de ocho cifras", {"nif", "Y12345678"}, 1, "", "NIF/NIE no válido");
        fila("dni", {"dni", "12345678"}, 0, "03\n");
        fila("dni con letras", {"dni", "1234A"}, 1, "", "Número de DNI no válido");
        fila("cif válido", {"cif", "A58818501"}, 0, "válido\n");
        fila("cif con letra", {"cif", "Q2826000H"}, 0, "válido\n");
        fila("cif erróneo", {"cif", "B12345678"}, 1, "", "su carácter de control es 4");
        fila("cif corto", {"cif", "B1234567"}, 1, "", "CIF no válido");
        fila("naf", {"naf", "7", "12345678"}, 0, "85\n");
        fila("naf siete cifras", {"naf", "28", "1234567"}, 0, "42\n");
        fila("naf con barra", {"naf", "07/1234567"}, 0, "95\n");
        fila("naf provincia larga", {"naf", "123", "1"}, 1, "", "Provincia no válida");
        fila("ccc partes", {"ccc", "2100", "418", "200051332"}, 0, "45\n");
        fila("ccc entera", {"ccc", "21000418450200051332"}, 0, "45\n");
        fila("ccc en grupos", {"ccc", "2100", "0418", "45", "0200051332"}, 0, "45\n");
        fila("ccc dc erróneo", {"ccc", "2100-0418-46-0200051332"}, 1, "", "deberían ser 45");
        fila("ccc dos partes", {"ccc", "2100", "0418"}, 2, "", "Uso: tallyra-cli ccc");
        fila("iban", {"iban", "ES", "21000418450200051332"}, 0, "91\nES9121000418450200051332\n");
        fila("iban británico", {"iban", "gb", "NWBK60161331926819"}, 0, "29\nGB29NWBK60161331926819\n");
        fila("iban comprobado", {"iban", "ES9121000418450200051332"}, 0, "ES91 2100 0418 4502 0005 1332\n");
        fila("iban en grupos", {"iban", "ES91 2100 0418 4502 0005 1332"}, 0, "ES91 2100 0418 4502 0005 1332\n");
        fila("iban erróneo", {"iban", "ES92", "2100", "0418", "4502", "0005", "1332"}, 1, "", "deberían ser 91");
        // Right for MOD 97, wrong for the Spanish account inside it.
        fila("iban con ccc erróneo", {"iban", "ES2921000418460200051332"}, 1, "", "de la cuenta deberían ser 45");
        fila("iban español corto", {"iban", "ES91210004184502000513"}, 1, "", "24 caracteres");
        fila("expediente", {"expediente", "07", "05", "123456"}, 0, "36\n");
        fila("expediente siglo pasado", {"expediente", "07", "98", "123456"}, 0, "84\n");
        fila("expediente vacío", {"expediente", "07", "00", "0"}, 1, "", "Número de expediente erróneo");
        fila("cotización", {"cotizacion", "07", "123"}, 0, "21\n");
        fila("cotización siete cifras", {"cotizacion", "07", "1234567"}, 0, "95\n");
        // Amounts and formulas.
        fila("letras", {"letras", "1.234,50"}, 0, "MIL DOSCIENTOS TREINTA Y CUATRO EUROS CON CINCUENTA CENTIMOS\n");
        fila("letras millón", {"letras", "1000000"}, 0, "UN MILLON DE EUROS\n");
        fila("letras céntimos", {"letras", "0,5"}, 0, "CINCUENTA CENTIMOS DE EURO\n");
        fila("letras cero", {"letras", "0"}, 1, "", "0,01 a 999.999.999,99");
        fila("letras demasiado", {"letras", "1000000000"}, 1, "", "0,01 a 999.999.999,99");
        fila("letras punto decimal", {"letras", "1.5"}, 1, "", "coma decimal");
        fila("euros", {"euros", "1000"}, 0, "6,01\n");
        fila("pesetas", {"pesetas", "6,01"}, 0, "1000\n");
        fila("pesetas de un euro", {"pesetas", "1"}, 0, "166\n");
        fila("fórmula", {"formula", "5*(4+23)/(3+4)"}, 0, "19,2857142855\n");
        fila("fórmula en palabras", {"formula", "'abc'", "&", "'def'"}, 0, "abcdef\n");
        fila("fórmula con función", {"formula", "@NIF(12345678)"}, 0, "Z\n");
        fila("fórmula división por cero", {"formula", "8/0"}, 1, "", "Expresión errónea: división por cero");
        // Dates.
        fila("días naturales", {"dias", "01/01/2024", "31/12/2024"}, 0, "365\n");
        fila("días en otro orden", {"dias", "31/12/2024", "01/01/2024", "--ambos"}, 0, "366\n");
        fila("días con coeficiente", {"dias", "01/01/2024", "31/12/2024", "--coef", "0,5"}, 0, "365\n182\n");
        fila("días por 1,5", {"dias", "01/03/2024", "04/03/2024", "--coef=0,5", "--x15"}, 0, "3\n2\n3\n");
        fila("días por 1,5 tope", {"dias", "01/03/2024", "02/03/2024", "--coef", "0,9", "--x15"}, 0, "1\n1\n1\n");
        fila("días y periodo", {"dias", "10/01/2023", "25/03/2024", "--dma"}, 0, "440\n1 año,2 meses,16 dias\n");
        // Four weeks from Monday 01/01/2024: the span starts on Tuesday without --ambos.
        fila("por día de la semana", {"dias", "01/01/2024", "29/01/2024", "--semana", "vl"}, 0, "28\nLunes;4\nViernes;4\n");
        fila("por día de la semana hábiles",
             {"dias", "01/01/2024", "29/01/2024", "--ambos", "--habiles", "--sabado-no-habil", "--calendario", "%CAL%",
              "--semana", "MS"},
             0, "20\nMartes;3\nSábados;0\n");
        fila("día de la semana desconocido", {"dias", "01/01/2024", "29/01/2024", "--semana", "LQ"}, 1, "", "L M X J V S D");
        fila("hábiles sin calendario", {"dias", "01/01/2024", "07/01/2024", "--habiles"}, 0, "5\n");
        fila("hábiles ambos", {"dias", "01/01/2024", "07/01/2024", "--habiles", "--ambos"}, 0, "6\n");
        fila("hábiles sin sábado", {"dias", "01/01/2024", "07/01/2024", "--habiles", "--sabado-no-habil"}, 0, "4\n");
        fila("hábiles con festivos", {"dias", "01/01/2024", "07/01/2024", "--habiles", "--calendario", "%CAL%"}, 0, "3\n");
        // The holiday on a Saturday is not taken off twice.
        fila("festivo en sábado no hábil",
             {"dias", "01/01/2024", "07/01/2024", "--habiles", "--sabado-no-habil", "--calendario=%CAL%"}, 0, "3\n");
        fila("fecha imposible", {"dias", "31/02/2024", "01/03/2024"}, 1, "", "Fecha incorrecta");
        fila("fecha con hora", {"dias", "01/02/2024 10:00", "01/03/2024"}, 1, "", "Fecha incorrecta");
        fila("sábado sin hábiles", {"dias", "01/01/2024", "07/01/2024", "--sabado-no-habil"}, 2, "", "solo vale con --habiles");
        fila("x15 sin coeficiente", {"dias", "01/01/2024", "07/01/2024", "--x15"}, 2, "", "--coef menor que 1");
        fila("calendario que no existe", {"dias", "01/01/2024", "07/01/2024", "--habiles", "--calendario", "%NADA%"}, 1, "",
             "No existe el calendario");
        fila("calendario dañado", {"dias", "01/01/2024", "07/01/2024", "--habiles", "--calendario", "%DANADO%"}, 1, "",
             "no es un calendario");
        fila("fecha más días", {"fecha", "15/03/2024", "30"}, 0, "14/04/2024\n");
        fila("fecha más días ambos", {"fecha", "15/03/2024", "30", "--ambos"}, 0, "13/04/2024\n");
        fila("fecha menos días", {"fecha", "10/01/2024", "-10", "--ambos"}, 0, "01/01/2024\n");
        fila("viernes más un hábil", {"fecha", "05/01/2024", "1", "--habiles"}, 0, "06/01/2024\n");
        fila("viernes más un hábil sin sábado", {"fecha", "05/01/2024", "1", "--habiles", "--sabado-no-habil"}, 0, "08/01/2024\n");
        fila("viernes más un hábil con festivo", {"fecha", "05/01/2024", "1", "--habiles", "--calendario", "%CAL%"}, 0,
             "08/01/2024\n");
        fila("fecha más cero", {"fecha", "05/01/2024", "0"}, 1, "", "no puede ser 0");
        fila("fecha fuera del calendario", {"fecha", "30/12/9999", "5"}, 1, "", "queda fuera de 01/01/0100 .. 31/12/9999");
        fila("días desde antes del año 100", {"dias", "01/01/0099", "01/01/2000"}, 1, "",
             "Fecha incorrecta: «01/01/0099» (fuera de 01/01/0100 .. 31/12/9999)");
        fila("periodo desde antes del año 100", {"periodo", "01/01/0099", "01/01/2000"}, 1, "",
             "Fecha incorrecta: «01/01/0099» (fuera de 01/01/0100 .. 31/12/9999)");
        fila("periodo", {"periodo", "31/01/2023", "28/02/2023"}, 0, "1 mes,1 dia\n");
        fila("periodo al revés", {"periodo", "29/02/2024", "29/02/2020"}, 0, "4 años,1 dia\n");
        // Loans.
        fila("cuota", {"cuota", "10000", "5", "1", "--primer-pago", "15/03/2024"}, 0,
             "cuota;856,0748\nplazos;12\ninteres_plazo;22,74\ntotal_intereses;272,90\ntotal_devuelto;10272,90\n"
             "ultimo_pago;15/02/2025\n");
        fila("capital", {"capital", "856,07", "5", "1", "--plazos", "4"}, 0,
             "capital;3319,89\nplazos;4\ninteres_plazo;26,10\ntotal_intereses;104,39\ntotal_devuelto;3424,28\n");
        fila("cuota sin interés", {"cuota", "10000", "0", "1"}, 1, "", "interés anual debe ser mayor que 0");
        fila("cuadro demasiado largo", {"cuota", "10000", "5", "60", "--cuadro"}, 1, "", "Máximo 600 plazos");
        fila("plazos no numéricos", {"cuota", "10000", "5", "1", "--plazos", "doce"}, 1, "", "Plazos por año no válido");
        // Usage.
        fila("sin orden", {}, 2, "", "falta la orden");
        fila("orden desconocida", {"frobnicar"}, 2, "", "orden desconocida");
        fila("faltan argumentos", {"nif"}, 2, "", "faltan argumentos");
        fila("sobran argumentos", {"dni", "1", "2"}, 2, "", "sobran argumentos");
        fila("opción desconocida", {"nif", "--letra", "1"}, 2, "", "opción desconocida");
        fila("opción sin valor", {"dias", "01/01/2024", "02/01/2024", "--coef"}, 2, "", "necesita un valor");
        fila("ayuda", {"--help"}, 0, "Uso: tallyra-cli ORDEN [OPCIONES] ARGUMENTOS...\n...");
        fila("ayuda de una orden", {"dias", "--help"}, 0, "Uso: tallyra-cli dias [OPCIONES] FECHA1 FECHA2\n...");
        fila("versión", {"--version"}, 0, "tallyra-cli 1.20\n");
    }
    void llamadas()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, error);

        const Ejecucion e = Ejecutar(Ficheros(argumentos));
        QCOMPARE(e.codigo, codigo);
        if (salida.endsWith(QLatin1String("...")))
            QVERIFY2(e.salida.startsWith(salida.chopped(3)), qPrintable(e.salida));
        else
            QCOMPARE(e.salida, salida);
        if (error.isEmpty())
            QCOMPARE(e.error, QString());
        else
            QVERIFY2(e.error.contains(error), qPrintable(e.error));
    }

    // Keys typed on the adding machine: the tape as the window shows it, one
    // line each, then the display with --pantalla; the machine's warnings on
    // standard error (the whole of it) with status 1, the tape still written.
    void teclas_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("tira");
        QTest::addColumn<QString>("error");

        // A number ends in column 22, then a blank and its mark.
        const auto v = [](const QString &numero, char marca) {
            return QString(22 - numero.size(), u' ') + numero + u' ' + QLatin1Char(marca);
        };
        const QString raya = QStringLiteral("   _____________________");
        const QString tilde = QStringLiteral("~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~");
        const QString rayaFecha = QStringLiteral("        ________________");
        const QString b = QStringLiteral(" ");
        const auto fila = [](const char *nombre, const QStringList &a, int codigo, const QStringList &tira,
                             const QString &error = QString()) {
            QTest::newRow(nombre) << (QStringList{"teclas"} + a) << codigo << tira << error;
        };

        // Calculator.
        const QStringList suma{v("12,00", '+'), v("30,00", '+'), raya, v("42,00", 'T'), "CNT: 2", tilde};
        fila("suma con total", {"12+30+T"}, 0, suma);
        fila("secuencias seguidas", {"12+", "30", "+t"}, 0, suma);
        fila("intro cierra la suma", {"12+30+\\n"}, 0, suma);
        fila("resta y subtotal", {"10+4-S"}, 0,
             {v("10,00", '+'), v("4,00", '-'), raya, "CNT: 2", v("6,00", 'S'), raya});
        const QStringList cadena{b, v("12,00", 'X'), v("3,00", '='), v("36,00", 'R'), b};
        fila("cadena x =", {"12x3="}, 0, cadena);
        fila("intro es el igual", {"12*3\\r"}, 0, cadena);
        fila("porcentaje", {"50x10%"}, 0, {b, v("50,00", 'X'), v("10,00", '%'), v("5,00", '='), b});
        fila("porcentaje acumulado", {"--porcentaje-acumulado", "200x10%"}, 0,
             {b, v("200,00", 'X'), v("10,00", '%'), v("20,00", '='), v("220,00", 'R'), b});
        fila("dos decimales redondea al más cercano", {"2/3="}, 0, {b, v("2,00", '/'), v("3,00", '='), v("0,67", 'R'), b});
        fila("redondeo hacia abajo", {"--redondeo", "0", "2/3="}, 0,
             {b, v("2,00", '/'), v("3,00", '='), v("0,66", 'R'), b});
        fila("cuatro decimales hacia arriba", {"--decimales", "4", "--redondeo", "9", "10/3="}, 0,
             {b, v("10,0000", '/'), v("3,0000", '='), v("3,3334", 'R'), b});
        fila("sin decimales", {"--decimales=0", "7/2="}, 0, {b, v("7", '/'), v("2", '='), v("4", 'R'), b});
        fila("decimales flotantes", {"--decimales", "F", "1/8="}, 0, {b, v("1", '/'), v("8", '='), v("0,125", 'R'), b});
        fila("el extremo del selector es flotante", {"--decimales", "8", "1/8="}, 0,
             {b, v("1", '/'), v("8", '='), v("0,125", 'R'), b});
        fila("decimales fijos", {"--fijos", "1234+5+T"}, 0,
             {v("12,34", '+'), v("0,05", '+'), raya, v("12,39", 'T'), "CNT: 2", tilde});
        fila("retroceso", {"123\\b+"}, 0, {v("12,00", '+')});
        fila("escape vacía la tira", {"5+\\e7+"}, 0, {v("0,00", 'C'), b, v("7,00", '+')});
        fila("pantalla", {"--pantalla", "12x3="}, 0, cadena + QStringList{"36"});
        fila("pantalla sin tira", {"7,5", "--pantalla"}, 0, {"7,5"});
        fila("guion suelto es la resta", {"9", "-"}, 0, {v("9,00", '-')});

        // Dates, with the window's first settings: both ends count and the
        // slashes of a date come by themselves.
        fila("diferencia de fechas", {"--modo", "fechas", "01012024\\r31012024\\r"}, 0,
             {b, v("01/01/2024", 'F'), v("31/01/2024", 'F'), rayaFecha, "A                   31 R", rayaFecha});
        fila("diferencia sin ambos con periodo", {"--modo", "fechas", "--sin-ambos", "--dma", "01012024\\r31012024\\r"}, 0,
             {b, v("01/01/2024", 'F'), v("31/01/2024", 'F'), rayaFecha, v("30", 'R'), "                 1 mes",
              rayaFecha});
        fila("fecha más días", {"--modo", "fechas", "--sin-mascara", "--sin-ambos", "1/1/2024\\r30\\r"}, 0,
             {b, v("01/01/2024", 'F'), v("30", 'A'), rayaFecha, v("31/01/2024", 'F'), rayaFecha});
        fila("suma de días", {"--modo", "fechas", "--sin-mascara", "10+5-T"}, 0,
             {v("10", '+'), v("5", '-'), rayaFecha, v("5", 'T'), "", "CNT: 2", tilde});
        // Monday 01/01 to Sunday 07/01/2024; the calendar closes Tuesday and Saturday.
        fila("hábiles sin calendario", {"--modo", "fechas", "--habiles", "01012024\\r07012024\\r"}, 0,
             {b, v("01/01/2024", 'F'), v("07/01/2024", 'F'), rayaFecha, "AH                   6 R", rayaFecha});
        fila("hábiles con calendario", {"--modo", "fechas", "--calendario", "%CAL%", "01012024\\r07012024\\r"}, 0,
             {b, v("01/01/2024", 'F'), v("07/01/2024", 'F'), rayaFecha, "AH                   4 R", rayaFecha});
        fila("hábiles sin sábados", {"--modo", "fechas", "--habiles", "--sabado-no-habil", "01012024\\r07012024\\r"}, 0,
             {b, v("01/01/2024", 'F'), v("07/01/2024", 'F'), rayaFecha, "AHS                  5 R", rayaFecha});
        fila("un hábil tras el viernes",
             {"--modo", "fechas", "--calendario=%CAL%", "--sin-mascara", "--sin-ambos", "5/1/2024\\r1\\r"}, 0,
             {b, v("05/01/2024", 'F'), v("1", 'A'), rayaFecha, "H           08/01/2024 F", rayaFecha});
        fila("fecha imposible", {"--modo", "fechas", "01012024\\r31022024\\r"}, 1, {b, v("01/01/2024", 'F')},
             "tallyra-cli: Fecha incorrecta. Si quiere introducir días deberá desactivar la opcion máscara fecha\n");
        fila("días con la máscara", {"--modo", "fechas", "01012024\\r30\\r"}, 1, {b, v("01/01/2024", 'F')},
             "tallyra-cli: Fecha incorrecta. Si quiere introducir días deberá desactivar la opcion máscara fecha\n");
        fila("calendario que no existe", {"--modo", "fechas", "--calendario", "%NADA%", "1"}, 1, {},
             "...No existe el calendario");

        // Times: after two digits the colon comes by itself.
        fila("suma de horas", {"--modo", "tiempo", "1:30+2:45+T"}, 0,
             {v("01:30:00", '+'), v("02:45:00", '+'), rayaFecha, "           4h 15m 00s  T", "CNT: 2",
              "~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~"});
        fila("diferencia de horas", {"--modo", "tiempo", "--pantalla", "9:00\\r1730\\r"}, 0,
             {b, v("09:00:00", 'H'), v("17:30:00", 'H'), rayaFecha, v("08:30:00", 'R'), rayaFecha, "8:30:00"});
        fila("las letras del cronómetro no cuentan", {"--modo", "tiempo", "c1:30+ql"}, 0, {v("01:30:00", '+')});
        fila("hora imposible", {"--modo", "tiempo", "25+"}, 1, {}, "tallyra-cli: Hora incorrecta  entre las 00:00 y las 23:59\n");

        // Usage.
        const auto uso = [](const char *nombre, const QStringList &a, const char *mensaje) {
            QTest::newRow(nombre) << (QStringList{"teclas"} + a) << 2 << QStringList{}
                                  << QStringLiteral("...") + QString::fromUtf8(mensaje);
        };
        uso("sin teclas", {}, "faltan argumentos");
        uso("modo desconocido", {"--modo", "varios", "1"}, "modo desconocido: «varios» (calc, fechas o tiempo)");
        uso("nueve decimales", {"--decimales", "9", "1"}, "--decimales: «9» (de 0 a 7, u 8 o F para decimales flotantes)");
        uso("redondeo desconocido", {"--redondeo", "4", "1"}, "--redondeo: «4» (0, 5 o 9)");
        uso("decimales en fechas", {"--modo", "fechas", "--fijos", "1"}, "--fijos solo vale con --modo calc");
        uso("calendario en la calculadora", {"--calendario", "%CAL%", "1"}, "--calendario solo vale con --modo fechas");
        uso("sábados sin hábiles", {"--modo", "fechas", "--sabado-no-habil", "1"},
            "--sabado-no-habil solo vale con --habiles o --calendario");
        uso("escape desconocido", {"1\\t2"}, "secuencia desconocida «\\t» en «1\\t2»");
        uso("barra al final", {"12\\"}, "«\\» al final de «12\\»");
    }
    void teclas()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QStringList, tira);
        QFETCH(QString, error);

        const Ejecucion e = Ejecutar(Ficheros(argumentos));
        QCOMPARE(e.salida, tira.isEmpty() ? QString() : tira.join(u'\n') + u'\n');
        if (error.startsWith(QLatin1String("...")))
            QVERIFY2(e.error.contains(error.mid(3)), qPrintable(e.error));
        else
            QCOMPARE(e.error, error);
        QCOMPARE(e.codigo, codigo);
    }

    // One value per line of standard input with "-": a line of output for
    // each line of input, in order, whatever its line ending.
    void lotes_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error"); // the whole of standard error

        QTest::newRow("nif") << QStringList{"nif", "-"} << QByteArray("12345678\nX1234567\n") << 0 << "Z\nL\n" << "";
        QTest::newRow("CR LF y sin fin de línea") << QStringList{"nif", "-"} << QByteArray("12345678\r\nY1234567\r\nZ1234567")
                                                  << 0 << "Z\nX\nR\n" << "";
        QTest::newRow("líneas vacías") << QStringList{"dni", "-"} << QByteArray("\n12345678\n\r\n  \n")
                                       << 0 << "\n03\n\n\n" << "";
        QTest::newRow("una línea mala") << QStringList{"nif", "-"} << QByteArray("12345678\n12345678A\nX1234567\n")
                                        << 1 << "Z\n\nL\n"
                                        << "tallyra-cli: línea 2: Letra de NIF incorrecta en «12345678A»: le corresponde la Z\n";
        QTest::newRow("con su opción") << QStringList{"nif", "--formato", "-"} << QByteArray("12345678\n") << 0
                                       << "12.345.678-Z\n" << "";
        QTest::newRow("fórmulas") << QStringList{"formula", "-"} << QByteArray("1/3\n'a' & 'b'\n8/0\n") << 1
                                  << "0,3333333333\nab\n\n" << "tallyra-cli: línea 3: Expresión errónea: división por cero\n";
        QTest::newRow("cuentas en grupos") << QStringList{"ccc", "-"} << QByteArray("2100 0418 45 0200051332\n") << 0
                                           << "45\n" << "";
        QTest::newRow("sin entrada") << QStringList{"letras", "-"} << QByteArray() << 0 << "" << "";
        QTest::newRow("acentos en UTF-8") << QStringList{"formula", "-"} << QByteArray("'camión'\n") << 0 << "camión\n" << "";
        // Two values per call: "-" is only a value then.
        QTest::newRow("orden de dos valores") << QStringList{"periodo", "-", "01/01/2024"} << QByteArray("01/01/2024\n") << 1
                                              << "" << "tallyra-cli: Fecha incorrecta: «-» (dd/mm/aaaa)\n";
    }
    void lotes()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QByteArray, entrada);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, error);

        const Ejecucion e = Ejecutar(argumentos, entrada);
        QCOMPARE(e.error, error);
        QCOMPARE(e.salida, salida);
        QCOMPARE(e.codigo, codigo);
    }

    // A thousand NIFs in one call, the bad ones reported by line number.
    void milNifs()
    {
        QByteArray entrada;
        QString salida;
        QString error;
        const QString letras = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
        for (int i = 1; i <= 1000; ++i) {
            const int numero = 10000000 + 7919 * i;
            if (i % 250 == 0) {
                entrada += QByteArray::number(numero) + "Ñ\n";
                salida += u'\n';
                error += QStringLiteral("tallyra-cli: línea %1: NIF/NIE no válido: «%2Ñ»").arg(i).arg(numero);
                continue;
            }
            entrada += QByteArray::number(numero) + "\r\n";
            salida += letras[numero % 23] + QStringLiteral("\n");
        }
        const Ejecucion e = Ejecutar({"nif", "-"}, entrada);
        QCOMPARE(e.codigo, 1);
        QCOMPARE(e.salida, salida);
        const QStringList errores = e.error.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(errores.size(), 4);
        for (const QString &linea : errores)
            QVERIFY2(error.contains(linea.section(QStringLiteral(" ("), 0, 0)), qPrintable(linea));
    }

    // Each answer is written as soon as its line is read, so a script can
    // hold the command open and ask one value at a time.
    void loteEnConversacion()
    {
        QProcess p;
        p.start(QStringLiteral(TALLYRA_CLI), {"nif", "-"});
        QVERIFY(p.waitForStarted(20000));
        QByteArray leido;
        p.write("12345678\n");
        QTRY_VERIFY_WITH_TIMEOUT((leido += p.readAllStandardOutput()) == "Z\n", 20000);
        p.write("X1234567\n");
        QTRY_VERIFY_WITH_TIMEOUT((leido += p.readAllStandardOutput()) == "Z\nL\n", 20000);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
    }

    // The schedule as CSV: a header, one row per instalment with its date,
    // amounts as the window's grid shows them, the last one paying it off.
    void cuadro()
    {
        const Ejecucion e = Ejecutar({"cuota", "10000", "5", "1", "--primer-pago", "15/03/2024", "--cuadro"});
        QCOMPARE(e.codigo, 0);
        QCOMPARE(e.error, QString());
        const QStringList filas = e.salida.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(filas.size(), 13);
        QCOMPARE(filas[0], QStringLiteral("plazo;fecha;interes;capital;pagado;pendiente;suma_intereses;promedio"));
        QCOMPARE(filas[1], QStringLiteral("1;15/03/2024;41,67;814,41;856,07;9185,59;41,67;41,67"));
        QVERIFY2(filas[12].startsWith(QLatin1String("12;15/02/2025;")), qPrintable(filas[12]));
        QCOMPARE(filas[12].split(u';')[5], QStringLiteral("0,00"));

        // Quarterly loans have no dates in the window's grid either.
        const Ejecucion t = Ejecutar({"cuota", "10000", "5", "1", "--plazos", "4", "--cuadro"});
        QCOMPARE(t.codigo, 0);
        QVERIFY2(t.salida.contains(QLatin1String("\n1;;")), qPrintable(t.salida));
    }
};

QTEST_GUILESS_MAIN(TestTallyraCli)
#include "test_tallyra_cli.moc"
