// The holidays compiled into the program, checked as data: whatever the
// file holds must read without fault, and every community-year in it must
// look like a whole year of an official calendar. The same checks are run
// on small files with known faults, so that they are known to catch them.
//
// What a community-year must have (unless its V line gives, after
// "excepción:", the source's reason for an exception):
//   - at least 7 of the ten nationwide days kept on their date (N): a
//     community replaces a few of them (6 January, one that falls on a
//     Sunday), never most;
//   - at least 12 days that are not Sundays, N and R together: the
//     statute's twelve paid holidays besides the two local ones.
// Always:
//   - an N day falls on one of the nationwide dates of its year;
//   - an island or town has only R days.
// The reader itself refuses bad dates, days without a reference, scope-
// years without their two sources and unknown communities. A Sunday is
// listed only when the source lists it; nothing here can tell, so a
// Sunday is allowed and simply does not count towards the twelve.

#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "CargaOficiales.h"
#include "Comunidades.h"
#include "FechaHora.h"
#include "Pascua.h"

#include <QMap>
#include <QtTest>

using namespace Oficiales;

namespace {

// One line per fault: "MD 2024: ...".
QStringList Faltas(const Datos &datos)
{
    struct Cuenta {
        int nacionales = 0;
        int fueraDeDomingo = 0;
    };
    QMap<QPair<QString, int>, Cuenta> cuentas;
    QStringList faltas;
    for (const Dia &d : datos.Dias()) {
        const QString donde = QStringLiteral("%1 %2 (línea %3)").arg(d.Ambito()).arg(d.fecha.year()).arg(d.linea);
        if (d.nacional && !Calendarios::FestivosNacionales(d.fecha.year()).contains(d.fecha))
            faltas << QStringLiteral("%1: el %2 no es fiesta nacional y está como N")
                          .arg(donde, d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        if (!d.lugar.isEmpty()) {
            if (d.nacional)
                faltas << QStringLiteral("%1: un día de isla o municipio está como N").arg(donde);
            continue;
        }
        Cuenta &c = cuentas[{d.comunidad, d.fecha.year()}];
        c.nacionales += d.nacional;
        c.fueraDeDomingo += d.fecha.dayOfWeek() != Qt::Sunday;
    }
    for (auto it = cuentas.cbegin(); it != cuentas.cend(); ++it) {
        const auto &[comunidad, anyo] = it.key();
        const Verificacion *v = datos.VerificacionDe(anyo, comunidad);
        if (v && !v->excepcion.isEmpty())
            continue;
        const QString donde = QStringLiteral("%1 %2").arg(comunidad).arg(anyo);
        if (it->nacionales < 7)
            faltas << QStringLiteral("%1: %2 fiestas nacionales en su fecha, menos de 7").arg(donde).arg(it->nacionales);
        if (it->fueraDeDomingo < 12)
            faltas << QStringLiteral("%1: %2 festivos fuera de domingo, menos de 12").arg(donde).arg(it->fueraDeDomingo);
    }
    return faltas;
}

// A file with one community-year: the nationwide days of 2024 as N but
// those left out, the R days given, and a V line with the exception given.
QByteArray Anyo2024(const QString &ambito, const QList<QDate> &sinNacional, const QList<QDate> &propios,
                    const QString &excepcion = {}, const QList<QDate> &nacionalesDeMas = {})
{
    QString t = QStringLiteral("E\t2025-01-01\n");
    for (const QDate &d : Calendarios::FestivosNacionales(2024))
        if (!sinNacional.contains(d))
            t += QStringLiteral("F\t2024\t%1\t%2\tN\tNacional\tBOE-A-2023-1\n").arg(ambito, d.toString(QStringLiteral("dd/MM/yyyy")));
    for (const QDate &d : nacionalesDeMas)
        t += QStringLiteral("F\t2024\t%1\t%2\tN\tNacional\tBOE-A-2023-1\n").arg(ambito, d.toString(QStringLiteral("dd/MM/yyyy")));
    for (const QDate &d : propios)
        t += QStringLiteral("F\t2024\t%1\t%2\tR\tPropio\tBOE-A-2023-1\n").arg(ambito, d.toString(QStringLiteral("dd/MM/yyyy")));
    t += QStringLiteral("V\t2024\t%1\tuna\totra").arg(ambito);
    if (!excepcion.isEmpty())
        t += QStringLiteral("\texcepción: ") + excepcion;
    return t.toUtf8() + '\n';
}

} // namespace

class TestFestivosIncorporados : public QObject
{
    Q_OBJECT

private slots:
    void comprobaciones_data();
    void comprobaciones();
    void incorporadosSinFaltas();
    void calendarioDeCadaComunidad();
};

void TestFestivosIncorporados::comprobaciones_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QStringList>("faltas"); // a piece of each expected fault line

    // 8 December 2024 is a Sunday: nine national days count, and three own days make twelve.
    const QList<QDate> tresPropios{QDate(2024, 3, 28), QDate(2024, 5, 2), QDate(2024, 7, 25)};
    QTest::newRow("año completo") << Anyo2024("MD", {}, tresPropios) << QStringList{};
    QTest::newRow("once fuera de domingo") << Anyo2024("MD", {}, tresPropios.mid(0, 2))
                                           << QStringList{"MD 2024: 11 festivos fuera de domingo"};
    QTest::newRow("un propio en domingo no cuenta")
        << Anyo2024("MD", {}, tresPropios.mid(0, 2) + QList<QDate>{QDate(2024, 6, 23)})
        << QStringList{"MD 2024: 11 festivos fuera de domingo"};
    QTest::newRow("cuatro nacionales sustituidas")
        << Anyo2024("GA", {QDate(2024, 1, 6), QDate(2024, 8, 15), QDate(2024, 11, 1), QDate(2024, 12, 6)},
                    tresPropios + QList<QDate>{QDate(2024, 3, 19), QDate(2024, 5, 17), QDate(2024, 7, 26), QDate(2024, 12, 9)})
        << QStringList{"GA 2024: 6 fiestas nacionales"};
    QTest::newRow("con su excepción") << Anyo2024("CE", {}, tresPropios.mid(0, 1), "la ciudad solo fija una fiesta propia")
                                      << QStringList{};
    QTest::newRow("N fuera de fecha nacional") << Anyo2024("MD", {}, tresPropios, {}, {QDate(2024, 5, 15)})
                                               << QStringList{"el 15/05/2024 no es fiesta nacional"};
    QTest::newRow("municipio con N")
        << QByteArray("E\t2025-01-01\nF\t2024\tMD:Madrid\t15/08/2024\tN\tAsunción\tBOCM\nV\t2024\tMD:Madrid\tuna\totra\n")
        << QStringList{"MD:Madrid 2024 (línea 2): un día de isla o municipio"};
    QTest::newRow("municipio con dos días") << QByteArray("E\t2025-01-01\nF\t2024\tMD:Madrid\t15/05/2024\tR\tSan Isidro\tBOCM\n"
                                                          "F\t2024\tMD:Madrid\t09/11/2024\tR\tAlmudena\tBOCM\n"
                                                          "V\t2024\tMD:Madrid\tuna\totra\n")
                                            << QStringList{};
}

void TestFestivosIncorporados::comprobaciones()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QStringList, faltas);
    const QStringList halladas = Faltas(Datos::Leer(contenido));
    QCOMPARE(halladas.size(), faltas.size());
    for (int i = 0; i < faltas.size(); ++i)
        QVERIFY2(halladas[i].contains(faltas[i]), qPrintable(halladas[i]));
}

void TestFestivosIncorporados::incorporadosSinFaltas()
{
    Datos datos;
    try {
        datos = Incorporados();
    } catch (const Error &e) {
        QFAIL(qPrintable(e.Mensaje()));
    }
    const QStringList faltas = Faltas(datos);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    // Places belong to a community-year the file has.
    for (const Dia &d : datos.Dias())
        QVERIFY2(d.lugar.isEmpty() || datos.Anyos(d.comunidad).contains(d.fecha.year()),
                 qPrintable(QStringLiteral("%1 %2 sin los festivos de su comunidad").arg(d.Ambito()).arg(d.fecha.year())));
}

void TestFestivosIncorporados::calendarioDeCadaComunidad()
{
    // The calendar a new user gets for each community holds, in each year
    // the data covers, exactly the days listed with their kinds.
    const Datos datos = Incorporados();
    for (const Comunidad &c : Comunidades()) {
        const QList<Festivo> calendario = FestivosDeComunidad(datos, c.codigo, 2000, 2040);
        for (int anyo : datos.Anyos(c.codigo)) {
            QStringList esperado, hecho;
            for (const Dia &d : datos.DiasDe(c.codigo, anyo, anyo))
                esperado << d.fecha.toString(Qt::ISODate) + (d.nacional ? QStringLiteral(" 0") : QStringLiteral(" 1"));
            for (const Festivo &f : calendario)
                if (Funcion::SerialAFecha(f.fecha).year() == anyo)
                    hecho << Funcion::SerialAFecha(f.fecha).toString(Qt::ISODate) + QLatin1Char(' ') + f.codigo;
            QCOMPARE(hecho, esperado);
        }
    }
}

QTEST_GUILESS_MAIN(TestFestivosIncorporados)
#include "test_festivos_incorporados.moc"
