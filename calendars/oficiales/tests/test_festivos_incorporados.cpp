// The holidays compiled into the program, checked as data: whatever the
// file holds must read without fault and show none of the incoherences
// Comprobaciones.h describes. The same checks are run on small files with
// known faults, so that they are known to catch them. The reader itself
// refuses bad dates, days without a reference, scope-years without their
// two sources and unknown communities.

#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "CargaOficiales.h"
#include "Comprobaciones.h"
#include "Comunidades.h"
#include "FechaHora.h"
#include "Pascua.h"

#include <QtTest>

using namespace Oficiales;

namespace {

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
    const QByteArray madrid = Anyo2024("MD", {}, tresPropios);
    const QByteArray fuentesMadrid = "V\t2024\tMD:Madrid\tuna\totra\n";
    QTest::newRow("municipio con dos días") << madrid + "F\t2024\tMD:Madrid\t15/05/2024\tR\tSan Isidro\tBOCM\n"
                                                        "F\t2024\tMD:Madrid\t09/11/2024\tR\tAlmudena\tBOCM\n"
                                                + fuentesMadrid
                                            << QStringList{};
    QTest::newRow("municipio con N") << madrid + "F\t2024\tMD:Madrid\t13/10/2024\tN\tLunes\tBOCM\n" + fuentesMadrid
                                     << QStringList{"el 13/10/2024 no es fiesta nacional",
                                                    "MD:Madrid 2024 (línea 16): un día de isla o municipio"};
    QTest::newRow("municipio sin su comunidad")
        << madrid + "F\t2025\tMD:Madrid\t15/05/2025\tR\tSan Isidro\tBOCM\nV\t2025\tMD:Madrid\tuna\totra\n"
        << QStringList{"MD:Madrid 2025 (línea 16): la comunidad no tiene festivos ese año"};
}

void TestFestivosIncorporados::comprobaciones()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QStringList, faltas);
    const QStringList halladas = Incoherencias(Datos::Leer(contenido));
    QVERIFY2(halladas.size() == faltas.size(), qPrintable(halladas.join(QLatin1Char('\n'))));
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
    const QStringList faltas = Incoherencias(datos);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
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
