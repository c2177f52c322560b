// The deadline rules, case by case, with each expected day worked out by
// hand from the law (the reasoning is in the row), over small fixture
// calendars, and over a calendar file made from the official data.

#include "FuenteCalendario.h"
#include "Plazos.h"

#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "CargaOficiales.h"

#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace Plazos;

namespace {

// A calendar given as "dd/mm/aaaa" (national) or "dd/mm/aaaa:A:name" (A
// regional, L local, N national); every year has data unless sinDatos says.
class Lista : public FuenteFestivos {
public:
    Lista(const QString &nombre, const QStringList &dias, const QList<int> &sinDatos = {})
        : nombre_(nombre), sinDatos_(sinDatos)
    {
        for (const QString &t : dias) {
            const QStringList p = t.split(QLatin1Char(':'));
            InfoFestivo info;
            if (p.size() > 1)
                info.clase = p[1] == QLatin1String("A") ? ClaseFestivo::Autonomico
                             : p[1] == QLatin1String("L") ? ClaseFestivo::Local
                                                         : ClaseFestivo::Nacional;
            if (p.size() > 2)
                info.nombre = p[2];
            dias_.insert(QDate::fromString(p[0], QStringLiteral("dd/MM/yyyy")), info);
        }
    }
    std::optional<InfoFestivo> Festivo(const QDate &fecha) const override
    {
        const auto it = dias_.constFind(fecha);
        if (it == dias_.cend())
            return std::nullopt;
        return *it;
    }
    QString Nombre() const override { return nombre_; }
    bool SinDatos(int anyo) const override { return sinDatos_.contains(anyo); }
    bool SinAutonomicos(int) const override { return false; }

private:
    QString nombre_;
    QMap<QDate, InfoFestivo> dias_;
    QList<int> sinDatos_;
};

QDate F(const char *t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

Solicitud Pedir(Tipo tipo, Unidad unidad, const char *fecha, int cantidad, const QString &opciones = {},
                const char *hora = nullptr)
{
    Solicitud s;
    s.tipo = tipo;
    s.unidad = unidad;
    s.notificacion = F(fecha);
    s.cantidad = cantidad;
    if (hora)
        s.hora = QTime::fromString(QString::fromLatin1(hora), QStringLiteral("HH:mm"));
    s.agostoHabil = opciones.contains(QLatin1String("agosto"));
    s.buzon = opciones.contains(QLatin1String("buzon"));
    s.moverInhabil = opciones.contains(QLatin1String("mover"));
    s.apremio = opciones.contains(QLatin1String("apremio"));
    return s;
}

// National days of the periods the rows cross.
const QStringList kNacionales2025 = {
    QStringLiteral("01/01/2025:N:Año Nuevo"), QStringLiteral("06/01/2025:N:Epifanía del Señor"),
    QStringLiteral("18/04/2025:N:Viernes Santo"), QStringLiteral("01/05/2025:N:Fiesta del Trabajo"),
    QStringLiteral("15/08/2025:N:Asunción de la Virgen"), QStringLiteral("01/11/2025:N:Todos los Santos"),
    QStringLiteral("06/12/2025"), QStringLiteral("08/12/2025"), QStringLiteral("25/12/2025"),
    QStringLiteral("01/01/2026"), QStringLiteral("06/01/2026")};

} // namespace

Q_DECLARE_METATYPE(Plazos::Tipo)
Q_DECLARE_METATYPE(Plazos::Unidad)

class TestPlazos : public QObject {
    Q_OBJECT

private slots:
    void casos_data();
    void casos();
    void explicacion_data();
    void explicacion();
    void dosCalendarios();
    void codigoCivilNombraAmbasFechas();
    void avisosDeAnyosSinDatos();
    void errores_data();
    void errores();
    void textos();
    void calendarioOficial();
    void calendarioDanado();
    void resumen();
};

void TestPlazos::casos_data()
{
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<Unidad>("unidad");
    QTest::addColumn<QString>("notificacion");
    QTest::addColumn<QString>("hora");
    QTest::addColumn<int>("cantidad");
    QTest::addColumn<QString>("opciones");
    QTest::addColumn<QStringList>("festivos");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("gracia");

    const QStringList ninguno;
    const QStringList nac = kNacionales2025;
    const Tipo adm = Tipo::Administrativo, civ = Tipo::JudicialCivil, cont = Tipo::Contencioso, soc = Tipo::Social,
               pen = Tipo::Penal, cc = Tipo::CodigoCivil, trib = Tipo::Tributario;
    const Unidad hab = Unidad::DiasHabiles, nat = Unidad::DiasNaturales, mes = Unidad::Meses, anyo = Unidad::Anyos,
                 hor = Unidad::Horas;

    // ---- Administrativo (art. 30 Ley 39/2015) ----
    // Mon 10/03: days 11-14 (1-4), 15-16 weekend, 17-21 (5-9), 22-23 weekend, 24 (10).
    QTest::newRow("adm 10 hábiles, dos fines de semana") << adm << hab << "10/03/2025" << "" << 10 << "" << ninguno << "24/03/2025 lunes" << "";
    // The same with 19/03 a regional holiday: one day later.
    QTest::newRow("adm 10 hábiles, San José") << adm << hab << "10/03/2025" << "" << 10 << ""
        << QStringList{"19/03/2025:A:San José"} << "25/03/2025 martes" << "";
    // Fri 14/03: the day after is a Saturday; the first business day is Mon 17.
    QTest::newRow("adm 1 hábil desde viernes") << adm << hab << "14/03/2025" << "" << 1 << "" << ninguno << "17/03/2025 lunes" << "";
    // August is ordinary: Thu 31/07, 1 Aug (1), 4-8 (2-6), 11-14 (7-10); 15/08 is not reached.
    QTest::newRow("adm agosto es hábil") << adm << hab << "31/07/2025" << "" << 10 << "" << nac << "14/08/2025 jueves" << "";
    // Natural days 11..15/03: 15 is a Saturday, the period moves to Mon 17 (art. 30.5).
    QTest::newRow("adm naturales, último sábado") << adm << nat << "10/03/2025" << "" << 5 << "" << ninguno << "17/03/2025 lunes" << "";
    // 31/01 + 1 month: February has no 31st, its last day, Fri 28/02.
    QTest::newRow("adm un mes desde 31 de enero") << adm << mes << "31/01/2025" << "" << 1 << "" << ninguno << "28/02/2025 viernes" << "";
    // Leap year: 31/01/2028 + 1 month = Tue 29/02/2028.
    QTest::newRow("adm mes a 29 de febrero") << adm << mes << "31/01/2028" << "" << 1 << "" << ninguno << "29/02/2028 martes" << "";
    // 29/02/2028 + 1 year: 2029 has no 29/02, so Wed 28/02/2029.
    QTest::newRow("adm año desde 29 de febrero") << adm << anyo << "29/02/2028" << "" << 1 << "" << ninguno << "28/02/2029 miércoles" << "";
    // 05/03/2025 + 1 month = Sat 05/04: moves to Mon 07/04.
    QTest::newRow("adm mes acaba en sábado") << adm << mes << "05/03/2025" << "" << 1 << "" << ninguno << "07/04/2025 lunes" << "";
    // Holy Week in Madrid: Mon 14/04, 15 (1), 16 (2), Thu 17 Jueves Santo, 18 Viernes Santo,
    // weekend, Mon 21 (3).
    QTest::newRow("adm Semana Santa con Jueves Santo") << adm << hab << "14/04/2025" << "" << 3 << ""
        << QStringList{"17/04/2025:A:Jueves Santo", "18/04/2025:N:Viernes Santo"} << "21/04/2025 lunes" << "";
    // Where Lunes de Pascua is kept and Jueves Santo is not: 15 (1), 16 (2), 17 (3).
    QTest::newRow("adm Semana Santa con Lunes de Pascua") << adm << hab << "14/04/2025" << "" << 3 << ""
        << QStringList{"18/04/2025:N:Viernes Santo", "21/04/2025:A:Lunes de Pascua"} << "17/04/2025 jueves" << "";
    // Hours: Fri 14/03 10:30 leaves 13 h 30 min that day; Sat and Sun do not count;
    // Mon 17 is a local holiday; Tue 18 takes the last 10 h 30 min: 10:30.
    QTest::newRow("adm 24 horas sobre fin de semana y festivo") << adm << hor << "14/03/2025" << "10:30" << 24 << ""
        << QStringList{"17/03/2025:L"} << "18/03/2025 10:30 martes" << "";
    // Notified on a Saturday at 09:00: counting starts at 00:00 on Mon 17; 2 h -> 02:00.
    QTest::newRow("adm horas notificadas en sábado") << adm << hor << "15/03/2025" << "09:00" << 2 << "" << ninguno << "17/03/2025 02:00 lunes" << "";
    // Within the same day.
    QTest::newRow("adm 3 horas el mismo día") << adm << hor << "10/03/2025" << "08:15" << 3 << "" << ninguno << "10/03/2025 11:15 lunes" << "";

    // ---- Judicial civil (LOPJ 182-185, LEC 130-135) ----
    // Thu 10/07: 11 (1), 14-18 (2-6), 21-25 (7-11), 28-31 (12-15), August out,
    // Mon 1/09-Fri 5/09 (16-20); grace Mon 8/09.
    QTest::newRow("civ 20 hábiles cruzando agosto") << civ << hab << "10/07/2025" << "" << 20 << "" << nac << "05/09/2025 viernes" << "hasta las 15:00 del 08/09/2025";
    // After Ley Orgánica 14/2022: Fri 19/12/2025, 22 (1), 23 (2), 24/12-6/01 out,
    // Wed 7/01 (3), 8 (4), Fri 9 (5); grace Mon 12/01.
    QTest::newRow("civ Navidad desde 2022") << civ << hab << "19/12/2025" << "" << 5 << "" << nac << "09/01/2026 viernes" << "hasta las 15:00 del 12/01/2026";
    // Before it: Mon 20/12/2021, 21 (1), 22 (2), 23 (3), Fri 24 out, weekend, 27 (4), 28 (5).
    QTest::newRow("civ Navidad antes de 2022") << civ << hab << "20/12/2021" << "" << 5 << ""
        << QStringList{"25/12/2021", "01/01/2022", "06/01/2022"} << "28/12/2021 martes" << "hasta las 15:00 del 29/12/2021";
    // The change itself: Thu 22/12/2022, Fri 23 (1), 24/12/2022-6/01/2023 out, Mon 9 (2), Tue 10 (3).
    QTest::newRow("civ Navidad de 2022") << civ << hab << "22/12/2022" << "" << 3 << ""
        << QStringList{"26/12/2022", "06/01/2023"} << "10/01/2023 martes" << "hasta las 15:00 del 11/01/2023";
    // Two months from Sun 15/06 end on Fri 15/08, in August: the next business day, Mon 1/09.
    QTest::newRow("civ meses que acaban en agosto") << civ << mes << "15/06/2025" << "" << 2 << "" << nac << "01/09/2025 lunes" << "hasta las 15:00 del 02/09/2025";
    // Mailbox sent Mon 10/03, not opened: notified on the third business day, Thu 13;
    // 14 (1), 17-20 (2-5).
    QTest::newRow("civ buzón sin abrir") << civ << hab << "10/03/2025" << "" << 5 << "buzon" << ninguno << "20/03/2025 jueves" << "hasta las 15:00 del 21/03/2025";
    // 2020: 11-31 August were business days. Fri 31/07: 11 (1), 12 (2), 13 (3), 14 (4),
    // Sat 15 Asunción, Sun 16, Mon 17 (5).
    QTest::newRow("civ agosto de 2020") << civ << hab << "31/07/2020" << "" << 5 << "" << QStringList{"15/08/2020"} << "17/08/2020 lunes" << "hasta las 15:00 del 18/08/2020";

    // ---- Contencioso-administrativo (LJCA 128.2) ----
    // Tue 15/07 + 2 months = 15/09, August does not run: Wed 15/10; grace Thu 16/10.
    QTest::newRow("cont dos meses cruzando agosto") << cont << mes << "15/07/2025" << "" << 2 << "" << nac << "15/10/2025 miércoles" << "hasta las 15:00 del 16/10/2025";
    // Notified in August: from 1/09, two months end on Sat 1/11 (a holiday): Mon 3/11.
    QTest::newRow("cont notificado en agosto") << cont << mes << "10/08/2025" << "" << 2 << "" << nac << "03/11/2025 lunes" << "hasta las 15:00 del 04/11/2025";
    // Days: Mon 28/07, 29-31 (1-3), August out, 1-5/09 (4-8), 8 (9), Tue 9 (10).
    QTest::newRow("cont días cruzando agosto") << cont << hab << "28/07/2025" << "" << 10 << "" << nac << "09/09/2025 martes" << "hasta las 15:00 del 10/09/2025";

    // ---- Social (LRJS 43.4) ----
    // Dismissal, August counts: Mon 28/07, 29-31 (1-3), 1/08 (4), 4-8 (5-9), 11-14 (10-13),
    // 15 holiday, 18-22 (14-18), 25 (19), Tue 26 (20); grace Wed 27/08.
    QTest::newRow("soc agosto hábil") << soc << hab << "28/07/2025" << "" << 20 << "agosto" << nac << "26/08/2025 martes" << "hasta las 15:00 del 27/08/2025";
    // Without it: 29-31 (1-3), 1-5/09 (4-8), 8-12 (9-13), 15-19 (14-18), 22 (19), Tue 23 (20).
    QTest::newRow("soc agosto inhábil") << soc << hab << "28/07/2025" << "" << 20 << "" << nac << "23/09/2025 martes" << "hasta las 15:00 del 24/09/2025";

    // ---- Penal (instrucción): every day and hour ----
    // Wed 12/03 + 3 days = Sat 15/03, which does not move.
    QTest::newRow("pen días hasta sábado") << pen << hab << "12/03/2025" << "" << 3 << "" << nac << "15/03/2025 sábado" << "";
    // Fri 14/03 22:00 + 24 h straight through: Sat 15/03 22:00.
    QTest::newRow("pen 24 horas seguidas") << pen << hor << "14/03/2025" << "22:00" << 24 << "" << ninguno << "15/03/2025 22:00 sábado" << "";

    // ---- Código Civil art. 5 ----
    // Wed 05/03 + 10 natural days = Sat 15/03: stays by default.
    QTest::newRow("cc naturales sin mover") << cc << nat << "05/03/2025" << "" << 10 << "" << ninguno << "15/03/2025 sábado" << "";
    // With the option, Mon 17/03.
    QTest::newRow("cc naturales moviendo") << cc << nat << "05/03/2025" << "" << 10 << "mover" << ninguno << "17/03/2025 lunes" << "";
    // 31/01/2028 + 1 month: Tue 29/02/2028.
    QTest::newRow("cc mes a 29 de febrero") << cc << mes << "31/01/2028" << "" << 1 << "" << ninguno << "29/02/2028 martes" << "";

    // ---- Tax payment (LGT 62.2 and 62.5) ----
    // First half: 20 of the next month, Sun 20/04; Mon 21 is Lunes de Pascua where kept: Tue 22/04.
    QTest::newRow("trib primera quincena, Lunes de Pascua") << trib << hab << "10/03/2025" << "" << 0 << ""
        << QStringList{"21/04/2025:A:Lunes de Pascua"} << "22/04/2025 martes" << "";
    // The 15th is still the first half: Thu 20/02.
    QTest::newRow("trib día 15") << trib << hab << "15/01/2025" << "" << 0 << "" << ninguno << "20/02/2025 jueves" << "";
    // Second half: the 5th of the second month after, Mon 05/05.
    QTest::newRow("trib segunda quincena") << trib << hab << "16/03/2025" << "" << 0 << "" << ninguno << "05/05/2025 lunes" << "";
    // The last day of the month: Wed 05/03.
    QTest::newRow("trib último día del mes") << trib << hab << "31/01/2025" << "" << 0 << "" << ninguno << "05/03/2025 miércoles" << "";
    // Enforcement, first half: 20 of the same month, Thu 20/03.
    QTest::newRow("trib apremio primera quincena") << trib << hab << "10/03/2025" << "" << 0 << "apremio" << ninguno << "20/03/2025 jueves" << "";
    // Enforcement, second half: 5 of the next month, Sat 05/04, moves to Mon 07/04.
    QTest::newRow("trib apremio segunda quincena") << trib << hab << "16/03/2025" << "" << 0 << "apremio" << ninguno << "07/04/2025 lunes" << "";
}

void TestPlazos::casos()
{
    QFETCH(Tipo, tipo);
    QFETCH(Unidad, unidad);
    QFETCH(QString, notificacion);
    QFETCH(QString, hora);
    QFETCH(int, cantidad);
    QFETCH(QString, opciones);
    QFETCH(QStringList, festivos);
    QFETCH(QString, final);
    QFETCH(QString, gracia);

    Solicitud s = Pedir(tipo, unidad, notificacion.toLatin1().constData(), cantidad, opciones,
                        hora.isEmpty() ? nullptr : hora.toLatin1().constData());
    const Lista calendario(QStringLiteral("Fijo.udb"), festivos);
    const Resultado r = Calcular(s, &calendario);
    QCOMPARE(r.LineaFinal(), final);
    QCOMPARE(r.LineaGracia(), gracia);
}

void TestPlazos::explicacion_data()
{
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<Unidad>("unidad");
    QTest::addColumn<QString>("notificacion");
    QTest::addColumn<int>("cantidad");
    QTest::addColumn<QString>("opciones");
    QTest::addColumn<QStringList>("esperadas");

    QTest::newRow("fines de semana agrupados")
        << Tipo::Administrativo << Unidad::DiasHabiles << "10/03/2025" << 10 << ""
        << QStringList{"Primer día del cómputo, el siguiente a la notificación: 11/03/2025 martes (art. 30.3 Ley 39/2015)",
                       "15/03/2025 a 16/03/2025: sábado y domingo (art. 30.2 Ley 39/2015)",
                       "19/03/2025 miércoles: festivo autonómico (San José) (art. 30.2 Ley 39/2015)",
                       "Día 10 del plazo: 25/03/2025 martes (art. 30.2 Ley 39/2015)"};
    QTest::newRow("agosto y Navidad en una línea cada uno")
        << Tipo::JudicialCivil << Unidad::DiasHabiles << "28/07/2025" << 90 << ""
        << QStringList{"01/08/2025 a 31/08/2025: agosto (art. 183 LOPJ)",
                       "24/12/2025 a 06/01/2026: periodo de Navidad (art. 183 LOPJ)"};
    QTest::newRow("fin de mes")
        << Tipo::Administrativo << Unidad::Meses << "31/01/2025" << 1 << ""
        << QStringList{"El cómputo empieza el día siguiente a la notificación: 01/02/2025 sábado (art. 30.4 Ley 39/2015)",
                       "El mes de vencimiento no tiene día 31: vence el último día del mes: 28/02/2025 viernes (art. 30.4 Ley 39/2015)"};
    QTest::newRow("traslado al siguiente hábil")
        << Tipo::Administrativo << Unidad::DiasNaturales << "10/03/2025" << 5 << ""
        << QStringList{"15/03/2025 a 16/03/2025: sábado y domingo (art. 30.2 Ley 39/2015)",
                       "El último día es inhábil: pasa al primer día hábil siguiente: 17/03/2025 lunes (art. 30.5 Ley 39/2015)"};
    QTest::newRow("buzón")
        << Tipo::JudicialCivil << Unidad::DiasHabiles << "10/03/2025" << 5 << "buzon"
        << QStringList{"Notificación tenida por hecha el tercer día hábil sin abrir el buzón electrónico: 13/03/2025 jueves (art. 162.2 LEC)"};
    QTest::newRow("agosto no corre en meses")
        << Tipo::Contencioso << Unidad::Meses << "15/07/2025" << 2 << ""
        << QStringList{"Agosto no corre: un mes más (art. 128.2 LJCA)"};
    QTest::newRow("notificado en agosto")
        << Tipo::Contencioso << Unidad::Meses << "10/08/2025" << 2 << ""
        << QStringList{"Notificación en agosto: el cómputo empieza el 1 de septiembre: 01/09/2025 lunes (art. 128.2 LJCA)",
                       "01/11/2025 a 02/11/2025: sábado y domingo (art. 182.1 LOPJ)",
                       "Día de gracia: presentación de escritos el día hábil siguiente: 04/11/2025 martes hasta las 15:00 (art. 135.5 LEC)"};
    QTest::newRow("agosto hábil nombrado")
        << Tipo::Social << Unidad::DiasHabiles << "28/07/2025" << 20 << "agosto"
        << QStringList{"Regla: agosto hábil (despido y modalidades urgentes) (art. 43.4 LRJS)",
                       "15/08/2025 viernes: festivo nacional (Asunción de la Virgen) (art. 182.1 LOPJ)"};
    QTest::newRow("tributo en la segunda quincena")
        << Tipo::Tributario << Unidad::DiasHabiles << "16/03/2025" << 0 << "apremio"
        << QStringList{"Providencia de apremio notificada entre el día 16 y el último del mes: hasta el día 5 del mes siguiente: 05/04/2025 sábado (art. 62.5 LGT)",
                       "Ese día no es hábil: hasta el inmediato hábil siguiente: 07/04/2025 lunes (art. 62.5 LGT)"};
}

void TestPlazos::explicacion()
{
    QFETCH(Tipo, tipo);
    QFETCH(Unidad, unidad);
    QFETCH(QString, notificacion);
    QFETCH(int, cantidad);
    QFETCH(QString, opciones);
    QFETCH(QStringList, esperadas);

    QStringList festivos = kNacionales2025;
    festivos << QStringLiteral("19/03/2025:A:San José");
    const Lista calendario(QStringLiteral("Fijo.udb"), festivos);
    const Resultado r = Calcular(Pedir(tipo, unidad, notificacion.toLatin1().constData(), cantidad, opciones), &calendario);
    const QStringList lineas = r.Explicacion();
    for (const QString &e : esperadas)
        QVERIFY2(lineas.contains(e), qPrintable(QStringLiteral("Falta «%1» en:\n%2").arg(e, lineas.join(QLatin1Char('\n')))));
    // A long period stays a few dozen steps: runs are grouped.
    QVERIFY2(r.pasos.size() < 60, qPrintable(QString::number(r.pasos.size())));
}

void TestPlazos::dosCalendarios()
{
    // Art. 30.6: 19/03 is a holiday where the party lives, 20/03 at the body's
    // seat; both are left out. Mon 10/03: 11-14 (1-4), 17 (5), 18 (6),
    // 21 (7), 24 (8), 25 (9), Wed 26 (10).
    const Lista residencia(QStringLiteral("Residencia.udb"), {QStringLiteral("19/03/2025:L")});
    const Lista sede(QStringLiteral("Sede.udb"), {QStringLiteral("20/03/2025:L")});
    const Solicitud s = Pedir(Tipo::Administrativo, Unidad::DiasHabiles, "10/03/2025", 10);
    const Resultado r = Calcular(s, &residencia, &sede);
    QCOMPARE(r.LineaFinal(), QStringLiteral("26/03/2025 miércoles"));
    const QStringList lineas = r.Explicacion();
    QVERIFY(lineas.contains(QStringLiteral("19/03/2025 miércoles: festivo local en Residencia.udb (art. 30.6 Ley 39/2015)")));
    QVERIFY(lineas.contains(QStringLiteral("20/03/2025 jueves: festivo local en Sede.udb (art. 30.6 Ley 39/2015)")));
    // Each alone gives one day less.
    QCOMPARE(Calcular(s, &residencia).LineaFinal(), QStringLiteral("25/03/2025 martes"));
    QCOMPARE(Calcular(s, &sede).LineaFinal(), QStringLiteral("25/03/2025 martes"));
}

void TestPlazos::codigoCivilNombraAmbasFechas()
{
    const Solicitud s = Pedir(Tipo::CodigoCivil, Unidad::DiasNaturales, "05/03/2025", 10, QStringLiteral("mover"));
    const Lista vacio(QStringLiteral("Fijo.udb"), {});
    const Resultado r = Calcular(s, &vacio);
    QCOMPARE(r.sinTraslado, F("15/03/2025"));
    QVERIFY(r.avisos.join(QLatin1Char('\n')).contains(QStringLiteral("15/03/2025 sábado")));
    QVERIFY(r.avisos.join(QLatin1Char('\n')).contains(QStringLiteral("17/03/2025 lunes")));
    // Without the option there is nothing to name twice.
    Solicitud sin = s;
    sin.moverInhabil = false;
    QVERIFY(!Calcular(sin, &vacio).sinTraslado.isValid());
}

void TestPlazos::avisosDeAnyosSinDatos()
{
    // A period from 2025 into 2026 over a calendar with nothing for 2026 says so.
    const Lista calendario(QStringLiteral("Viejo.udb"), kNacionales2025, {2026});
    const Resultado r = Calcular(Pedir(Tipo::Administrativo, Unidad::Meses, "10/11/2025", 3), &calendario);
    QCOMPARE(r.avisos.size(), 1);
    QVERIFY(r.avisos.first().contains(QStringLiteral("Viejo.udb")));
    QVERIFY(r.avisos.first().contains(QStringLiteral("2026")));
    QVERIFY(r.Explicacion().last().startsWith(QStringLiteral("Aviso: ")));
    // Without any calendar: weekends only, and a warning.
    const Resultado sin = Calcular(Pedir(Tipo::Administrativo, Unidad::DiasHabiles, "10/03/2025", 10), nullptr);
    QCOMPARE(sin.LineaFinal(), QStringLiteral("24/03/2025 lunes"));
    QVERIFY(sin.avisos.join(QString()).contains(QStringLiteral("Sin calendario")));
}

void TestPlazos::errores_data()
{
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<Unidad>("unidad");
    QTest::addColumn<QString>("notificacion");
    QTest::addColumn<QString>("hora");
    QTest::addColumn<int>("cantidad");
    QTest::addColumn<QString>("opciones");
    QTest::addColumn<int>("clase");

    const Tipo adm = Tipo::Administrativo;
    QTest::newRow("fecha vacía") << adm << Unidad::DiasHabiles << "" << "" << 5 << "" << int(Error::Clase::FechaInexistente);
    QTest::newRow("antes de 1900") << adm << Unidad::DiasHabiles << "31/12/1899" << "" << 5 << "" << int(Error::Clase::FechaFueraDeRango);
    QTest::newRow("después de 2100") << adm << Unidad::DiasHabiles << "01/01/2101" << "" << 5 << "" << int(Error::Clase::FechaFueraDeRango);
    QTest::newRow("el final pasa de 2100") << adm << Unidad::Anyos << "01/06/2090" << "" << 20 << "" << int(Error::Clase::FechaFueraDeRango);
    QTest::newRow("días hasta pasado 2100") << adm << Unidad::DiasNaturales << "20/12/2100" << "" << 30 << "" << int(Error::Clase::FechaFueraDeRango);
    QTest::newRow("cero") << adm << Unidad::DiasHabiles << "10/03/2025" << "" << 0 << "" << int(Error::Clase::CantidadNoPositiva);
    QTest::newRow("negativo") << adm << Unidad::Meses << "10/03/2025" << "" << -2 << "" << int(Error::Clase::CantidadNoPositiva);
    QTest::newRow("un millón de días") << adm << Unidad::DiasHabiles << "10/03/2025" << "" << 1000000 << "" << int(Error::Clase::CantidadExcesiva);
    QTest::newRow("demasiados meses") << adm << Unidad::Meses << "10/03/2025" << "" << 1201 << "" << int(Error::Clase::CantidadExcesiva);
    QTest::newRow("demasiados años") << adm << Unidad::Anyos << "10/03/2025" << "" << 101 << "" << int(Error::Clase::CantidadExcesiva);
    QTest::newRow("25 horas") << adm << Unidad::Horas << "10/03/2025" << "10:00" << 25 << "" << int(Error::Clase::HorasExcesivas);
    QTest::newRow("horas sin hora") << adm << Unidad::Horas << "10/03/2025" << "" << 5 << "" << int(Error::Clase::HoraNecesaria);
    QTest::newRow("hora con días") << adm << Unidad::DiasHabiles << "10/03/2025" << "10:00" << 5 << "" << int(Error::Clase::HoraSinHoras);
    QTest::newRow("horas en lo civil") << Tipo::JudicialCivil << Unidad::Horas << "10/03/2025" << "10:00" << 5 << "" << int(Error::Clase::UnidadNoAdmitida);
    QTest::newRow("naturales en lo civil") << Tipo::JudicialCivil << Unidad::DiasNaturales << "10/03/2025" << "" << 5 << "" << int(Error::Clase::UnidadNoAdmitida);
    QTest::newRow("hábiles en el Código Civil") << Tipo::CodigoCivil << Unidad::DiasHabiles << "10/03/2025" << "" << 5 << "" << int(Error::Clase::UnidadNoAdmitida);
    QTest::newRow("agosto hábil fuera de lo social") << Tipo::JudicialCivil << Unidad::DiasHabiles << "10/03/2025" << "" << 5 << "agosto" << int(Error::Clase::OpcionNoAdmitida);
    QTest::newRow("apremio fuera de lo tributario") << adm << Unidad::DiasHabiles << "10/03/2025" << "" << 5 << "apremio" << int(Error::Clase::OpcionNoAdmitida);
    QTest::newRow("buzón en lo administrativo") << adm << Unidad::DiasHabiles << "10/03/2025" << "" << 5 << "buzon" << int(Error::Clase::OpcionNoAdmitida);
    QTest::newRow("mover fuera del Código Civil") << adm << Unidad::DiasHabiles << "10/03/2025" << "" << 5 << "mover" << int(Error::Clase::OpcionNoAdmitida);
}

void TestPlazos::errores()
{
    QFETCH(Tipo, tipo);
    QFETCH(Unidad, unidad);
    QFETCH(QString, notificacion);
    QFETCH(QString, hora);
    QFETCH(int, cantidad);
    QFETCH(QString, opciones);
    QFETCH(int, clase);

    Solicitud s = Pedir(tipo, unidad, notificacion.toLatin1().constData(), cantidad, opciones,
                        hora.isEmpty() ? nullptr : hora.toLatin1().constData());
    if (notificacion.isEmpty())
        s.notificacion = QDate();
    try {
        Calcular(s, nullptr);
        QFAIL("no error");
    } catch (const Error &e) {
        QCOMPARE(int(e.clase()), clase);
        QVERIFY(!e.Mensaje().isEmpty());
    }
}

void TestPlazos::textos()
{
    QCOMPARE(Error::Texto(Error::Clase::HorasExcesivas, {}), QStringLiteral("Un plazo de más de 24 horas se da en días."));
    QCOMPARE(UnidadDeTexto(QStringLiteral("hábiles")), std::optional<Unidad>(Unidad::DiasHabiles));
    QCOMPARE(UnidadDeTexto(QStringLiteral("ANIOS")), std::optional<Unidad>(Unidad::Anyos));
    QCOMPARE(UnidadDeTexto(QStringLiteral("años")), std::optional<Unidad>(Unidad::Anyos));
    QVERIFY(!UnidadDeTexto(QStringLiteral("semanas")));
    QCOMPARE(TipoDeTexto(QStringLiteral("codigo-civil")), std::optional<Tipo>(Tipo::CodigoCivil));
    QCOMPARE(TipoDeTexto(QStringLiteral("civil")), std::optional<Tipo>(Tipo::JudicialCivil));
    QVERIFY(!TipoDeTexto(QStringLiteral("mercantil")));
}

void TestPlazos::calendarioOficial()
{
    // A Madrid calendar made from the official data: Jueves Santo is a
    // regional day there and the working names it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("Madrid.udb"));
    BaseCalendario::CrearVacio(ruta);
    const Oficiales::Datos datos = Oficiales::Incorporados();
    {
        BaseCalendario base;
        base.FijarDirectorio(dir.path());
        base.FijarNombre(QStringLiteral("Madrid.udb"));
        base.Conectar();
        base.Abrir();
        base.InsertarVarios(Oficiales::FestivosDeComunidad(datos, QStringLiteral("MD"), 2025, 2025));
        base.Desconectar();
    }
    const FuenteCalendario madrid = FuenteCalendario::DeArchivo(ruta, &datos);
    const Resultado r = Calcular(Pedir(Tipo::Administrativo, Unidad::DiasHabiles, "14/04/2025", 3), &madrid);
    QCOMPARE(r.LineaFinal(), QStringLiteral("21/04/2025 lunes"));
    const QStringList lineas = r.Explicacion();
    QVERIFY2(lineas.contains(QStringLiteral("17/04/2025 jueves: festivo autonómico (Jueves Santo) (art. 30.2 Ley 39/2015)")),
             qPrintable(lineas.join(QLatin1Char('\n'))));
    QVERIFY(lineas.contains(QStringLiteral("18/04/2025 viernes: festivo nacional (Viernes Santo) (art. 30.2 Ley 39/2015)")));
    // 2026 has no rows in this file: a period reaching it warns.
    const Resultado largo = Calcular(Pedir(Tipo::Administrativo, Unidad::Meses, "14/04/2025", 12), &madrid);
    QVERIFY(largo.avisos.join(QString()).contains(QStringLiteral("2026")));
    // Without the data the days are left out all the same, unnamed.
    const FuenteCalendario sinNombres = FuenteCalendario::DeArchivo(ruta);
    QVERIFY(Calcular(Pedir(Tipo::Administrativo, Unidad::DiasHabiles, "14/04/2025", 3), &sinNombres)
                .Explicacion()
                .contains(QStringLiteral("17/04/2025 jueves: festivo autonómico (art. 30.2 Ley 39/2015)")));
}

void TestPlazos::calendarioDanado()
{
    QTemporaryDir dir;
    try {
        FuenteCalendario::DeArchivo(dir.filePath(QStringLiteral("NoEsta.udb")));
        QFAIL("no error");
    } catch (const Error &e) {
        QCOMPARE(e.clase(), Error::Clase::CalendarioNoEncontrado);
    }
    QFile basura(dir.filePath(QStringLiteral("Basura.udb")));
    QVERIFY(basura.open(QIODevice::WriteOnly));
    basura.write("esto no es una base de datos SQLite, solo texto suelto que la imita mal");
    basura.close();
    try {
        FuenteCalendario::DeArchivo(basura.fileName());
        QFAIL("no error");
    } catch (const Error &e) {
        QCOMPARE(e.clase(), Error::Clase::CalendarioDanado);
        QVERIFY(e.Mensaje().contains(QStringLiteral("Basura.udb")));
    }
}

void TestPlazos::resumen()
{
    const Lista calendario(QStringLiteral("Fijo.udb"), kNacionales2025);
    const Solicitud s = Pedir(Tipo::JudicialCivil, Unidad::DiasHabiles, "10/07/2025", 20);
    const QStringList lineas = Resumen(s, Calcular(s, &calendario));
    QCOMPARE(lineas, (QStringList{"10/07/2025 20 D.HAB CIV", "VENCE 05/09/2025 VIE", "GRACIA 08/09/2025 15H"}));
    const Solicitud h = Pedir(Tipo::Administrativo, Unidad::Horas, "14/03/2025", 24, {}, "10:30");
    const QStringList horas = Resumen(h, Calcular(h, &calendario));
    QCOMPARE(horas.value(1), QStringLiteral("VENCE 17/03/2025 10:30"));
    const Solicitud largo = Pedir(Tipo::CodigoCivil, Unidad::Meses, "10/07/2025", 900);
    for (const QString &l : Resumen(largo, Calcular(largo, &calendario)))
        QVERIFY2(l.size() <= kAnchoResumen, qPrintable(l));
}

QTEST_GUILESS_MAIN(TestPlazos)
#include "test_plazos.moc"
