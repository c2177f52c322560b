// "tallyra-cli teclas" against the window: the same keys typed on the real
// window and given to the command line, with the options set on both the
// way each offers them, must leave the same tape, display and warnings.

#include "Banco.h"
#include "EtiquetaPulsable.h"
#include "Sesion.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

struct Ejecucion {
    int codigo = -1;
    QStringList lineas;
    QStringList avisos;
};

// Runs the program at the TALLYRA_CLI path with the given arguments and waits up to 20 seconds
// each for it to start and to finish. Standard output becomes lineas and standard error becomes
// avisos, both read only after the process has ended.
Ejecucion Cli(const QStringList &argumentos)
{
    QProcess p;
    p.start(QStringLiteral(TALLYRA_CLI), argumentos);
    Ejecucion e;
    if (!p.waitForStarted(20000) || !p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return e;
    e.codigo = p.exitCode();
    // Output that ends with a newline splits into one extra empty string. For example, "a\nb\n"
    // gives {"a", "b", ""}, and the next step drops the last entry. Empty output gives {""} and so
    // ends as an empty list.
    e.lineas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    if (e.lineas.constLast().isEmpty())
        e.lineas.removeLast();
    for (const QString &l : QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        e.avisos << (l.startsWith(QLatin1String("tallyra-cli: ")) ? l.mid(13) : QStringLiteral("?") + l);
    return e;
}

// The command line's escapes as the keys the window gets.
QString Teclas(QString secuencia)
{
    // Each replace works on the literal two-character sequence, so "12+30+\\r" becomes "12+30+"
    // followed by a real carriage return. "\\e" becomes character 27, the escape key.
    return secuencia.replace(QLatin1String("\\r"), QLatin1String("\r")).replace(QLatin1String("\\e"), QString(QChar(27)))
        .replace(QLatin1String("\\b"), QLatin1String("\b"));
}

// Used only by rows with --calendario, which hand these day numbers to ConCalendario.
const QList<double> kFestivos{45293, 45297}; // Tuesday 02/01/2024 and Saturday 06/01/2024

} // namespace

class TestTeclasCli : public QObject {
    Q_OBJECT
private slots:
    void igualQueLaVentana_data();
    void igualQueLaVentana();
};

void TestTeclasCli::igualQueLaVentana_data()
{
    QTest::addColumn<QStringList>("opciones"); // as the command line takes them
    QTest::addColumn<QString>("teclas");

    const auto fila = [](const char *nombre, const QStringList &opciones, const char *teclas) {
        QTest::newRow(nombre) << opciones << QString::fromLatin1(teclas);
    };
    fila("suma con total", {}, "12+30+7,5-T");
    fila("suma cerrada con intro", {"--pantalla"}, "12+30+\\r");
    fila("subtotal y cuenta", {}, "10+4-SN2+T");
    fila("cadena x =", {"--pantalla"}, "12x3=");
    fila("cadena con intro", {}, "100/8\\r");
    fila("porcentaje", {}, "50x10%");
    fila("porcentaje acumulado", {"--porcentaje-acumulado"}, "200x15%");
    fila("cuatro decimales hacia arriba", {"--decimales", "4", "--redondeo", "9", "--pantalla"}, "10/3=");
    fila("sin decimales hacia abajo", {"--decimales", "0", "--redondeo", "0"}, "7/2=5,9+T");
    fila("decimales flotantes", {"--decimales", "F", "--pantalla"}, "1/8=");
    fila("decimales fijos", {"--fijos"}, "1234+5+T");
    fila("retroceso y c", {}, "1234\\bc+");
    fila("escape vacía la tira", {}, "5+6+\\e7+8+T");
    fila("signo", {}, "5&+3+T");

    // Date-mode rows. Some of them need --sin-mascara so that slashes and plain day counts are
    // typed as shown.
    fila("diferencia de fechas", {"--modo", "fechas"}, "01012024\\r31012024\\r");
    fila("diferencia sin ambos con periodo", {"--modo", "fechas", "--sin-ambos", "--dma", "--pantalla"},
         "15032023\\r01062024\\r");
    fila("fecha más días", {"--modo", "fechas", "--sin-mascara", "--pantalla"}, "1/1/2024\\r30\\r");
    fila("fecha menos días", {"--modo", "fechas", "--sin-mascara", "--sin-ambos"}, "1/3/2024\\r10&\\r");
    fila("suma de días", {"--modo", "fechas", "--sin-mascara"}, "10+5-S20+T");
    fila("hábiles con calendario", {"--modo", "fechas", "--calendario", "%CAL%"}, "01012024\\r07012024\\r");
    fila("hábiles sin sábados", {"--modo", "fechas", "--calendario", "%CAL%", "--sabado-no-habil"},
         "01012024\\r31012024\\r");
    fila("hábiles tras el viernes", {"--modo", "fechas", "--calendario", "%CAL%", "--sin-mascara", "--sin-ambos"},
         "5/1/2024\\r1\\r");
    fila("fecha imposible", {"--modo", "fechas", "--pantalla"}, "01012024\\r31022024\\r");

    // Time-mode rows. The last one expects a warning, so the command line must exit with 1.
    fila("suma de horas", {"--modo", "tiempo", "--pantalla"}, "1:30+2:45+T");
    fila("diferencia de horas", {"--modo", "tiempo"}, "9:00\\r1730\\r");
    fila("horas con subtotal", {"--modo", "tiempo"}, "0:45+1:15+S3+T");
    fila("hora imposible", {"--modo", "tiempo"}, "25+1+T");
}

void TestTeclasCli::igualQueLaVentana()
{
    QFETCH(QStringList, opciones);
    QFETCH(QString, teclas);
    QString calendario;
    // The options set as the window keeps them, in its settings.
    Banco b([&](TMD &md) {
        Configuracion &c = md.Campos;
        for (qsizetype i = 0; i < opciones.size(); ++i) {
            const QString &o = opciones[i];
            const QString valor = i + 1 < opciones.size() ? opciones[i + 1] : QString();
            if (o == QLatin1String("--decimales"))
                c.NumDecimales = valor == QLatin1String("F") ? c.MaxDecimales : valor.toInt();
            else if (o == QLatin1String("--redondeo"))
                c.MRedondeo = valor;
            else if (o == QLatin1String("--fijos"))
                c.FijaDec = true;
            else if (o == QLatin1String("--porcentaje-acumulado"))
                c.PorcenAcum = true;
            else if (o == QLatin1String("--sin-ambos"))
                c.AmbosInc = false;
            else if (o == QLatin1String("--sin-mascara"))
                c.MascaraFecha = false;
            else if (o == QLatin1String("--dma"))
                c.DMA = true;
            else if (o == QLatin1String("--sabado-no-habil"))
                c.Sabadosno = true;
            else if (o == QLatin1String("--calendario")) {
                ConCalendario(md, kFestivos);
                c.DiasHab = true;
                calendario = md.Rutas().dirDatos + QStringLiteral("Calendar.udb");
            }
        }
    });
    // The mode is the argument after --modo, or "calc" when there is none. Every row that has
    // --modo also gives a value after it.
    const QString modo = opciones.contains(QLatin1String("--modo")) ? opciones[opciones.indexOf(QLatin1String("--modo")) + 1]
                                                                    : QStringLiteral("calc");
    const int numeroModo = modo == QLatin1String("fechas") ? 1 : modo == QLatin1String("tiempo") ? 2 : 0;
    b.PonerModo(static_cast<Modo>(numeroModo));
    QCOMPARE(b.Control<QCheckBox>("Habiles")->isChecked(), !calendario.isEmpty());
    // Escape clears everything once the user confirms.
    for (int i = 0; i < teclas.count(QLatin1String("\\e")); ++i)
        b.ui.respuestas.enqueue(true);
    b.Teclear(Teclas(teclas));

    QListView *const tiras[] = {b.Control<QListView>("Papel"), b.Control<QListView>("Papel1"),
                                b.Control<QListView>("Papel2")};
    // The expected command line output is the mode's tape lines, followed by the display text when
    // --pantalla is given.
    QStringList ventana = Banco::Lineas(tiras[numeroModo]);
    if (opciones.contains(QLatin1String("--pantalla"))) {
        QLabel *const pantallas[] = {b.Control<QLabel>("TextoPantalla"), b.Control<QLabel>("TextoPantalla1"),
                                     b.Control<QLabel>("TextoPantalla2")};
        ventana << pantallas[numeroModo]->text();
    }
    // A message box shows line breaks; standard error has one line each.
    static const QRegularExpression saltos(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    QStringList avisos;
    // Confirmation boxes are the escape prompts answered from the queue, not warnings, so they are
    // left out of the comparison.
    for (const InterfazFalsa::Mensaje &m : b.ui.mensajes)
        if (m.tipo != Interfaz::Tipo::Confirmacion)
            avisos << QString(m.texto).replace(saltos, QStringLiteral(" ")).trimmed();
    QVERIFY(b.ui.respuestas.isEmpty());

    // The key string goes after "--" in its escaped form, because the command line reads the
    // escapes itself.
    QStringList argumentos{QStringLiteral("teclas")};
    argumentos << opciones;
    argumentos.replaceInStrings(QStringLiteral("%CAL%"), calendario);
    argumentos << QStringLiteral("--") << teclas;
    const Ejecucion e = Cli(argumentos);
    QCOMPARE(e.lineas, ventana);
    QCOMPARE(e.avisos, avisos);
    // The command line must exit with 0 when the window gave no warnings and with 1 when it gave
    // any.
    QCOMPARE(e.codigo, avisos.isEmpty() ? 0 : 1);
    QVERIFY2(!ventana.isEmpty(), "a row whose keys print nothing compares nothing");
}

QTEST_MAIN(TestTeclasCli)
#include "test_teclas_cli.moc"
