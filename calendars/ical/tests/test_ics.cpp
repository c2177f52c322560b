// The iCalendar exchange without windows: which days a file gives (a table
// of the shapes real calendars and broken files take), the files refused,
// the preview's rows and marks, and an export read back by this importer
// and by Python's icalendar package.

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "Ficheros.h"
#include "Ics.h"
#include "Importacion.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <ctime>
#include <limits>
#include <QtTest>

using Funcion::FechaASerial;

namespace {

// An .ics text around the given lines, CR LF as the files come.
QByteArray Calendario(const QStringList &lineas)
{
    QStringList todo{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
                     QStringLiteral("PRODID:-//Pruebas//ES")};
    todo << lineas << QStringLiteral("END:VCALENDAR");
    return (todo.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// One all-day event.
QStringList Evento(const QString &fecha, const QString &resumen, const QStringList &mas = {})
{
    QStringList l{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:%1-%2@prueba").arg(fecha, resumen.left(8)),
                  QStringLiteral("DTSTAMP:20240101T000000Z"), QStringLiteral("DTSTART;VALUE=DATE:") + fecha,
                  QStringLiteral("SUMMARY:") + resumen};
    return l + mas + QStringList{QStringLiteral("END:VEVENT")};
}

QString Fechas(const QList<Ics::DiaIcs> &dias, int cuantas)
{
    QStringList s;
    for (int i = 0; i < qMin(cuantas, int(dias.size())); ++i)
        s << dias[i].fecha.toString(QStringLiteral("dd/MM/yyyy"));
    return s.join(u' ');
}

double S(int d, int m, int y) { return FechaASerial(QDate(y, m, d)); }

bool TieneIcalendar(const QString &python)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(python, {QStringLiteral("-c"), QStringLiteral("import icalendar")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestIcs : public QObject {
    Q_OBJECT

private slots:
    // The local zone the UTC times of the files are read in.
    void initTestCase()
    {
        qputenv("TZ", "Europe/Madrid");
        tzset();
        QCOMPARE(QDateTime(QDate(2024, 1, 5), QTime(23, 0), QTimeZone::utc()).toLocalTime().time(), QTime(0, 0));
    }

    void dias_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("cuantos");
        QTest::addColumn<QString>("primeras"); // the first three dates
        QTest::addColumn<QString>("nota");     // part of the first day's note; empty: not checked
        QTest::addColumn<QString>("aviso");    // part of an aviso; empty: no aviso at all

        QTest::newRow("todo el día") << Calendario(Evento("20240101", "Año Nuevo")) << 2024 << 2024 << 1
                                     << "01/01/2024" << "" << "";
        QTest::newRow("varios días, DTEND exclusivo")
            << Calendario(Evento("20240325", "Semana Santa", {"DTEND;VALUE=DATE:20240328"})) << 2024 << 2024 << 3
            << "25/03/2024 26/03/2024 27/03/2024" << "del 25/03/2024 al 27/03/2024" << "";
        QTest::newRow("DTEND igual al inicio: un día")
            << Calendario(Evento("20240101", "X", {"DTEND;VALUE=DATE:20240101"})) << 2024 << 2024 << 1 << "01/01/2024"
            << "" << "";
        QTest::newRow("DURATION de dos días")
            << Calendario(Evento("20240501", "Puente", {"DURATION:P2D"})) << 2024 << 2024 << 2
            << "01/05/2024 02/05/2024" << "Evento de 2 días" << "";
        QTest::newRow("anual sin fin, solo los años pedidos")
            << Calendario(Evento("19900101", "Año Nuevo", {"RRULE:FREQ=YEARLY"})) << 2024 << 2026 << 3
            << "01/01/2024 01/01/2025 01/01/2026" << "Se repite" << "";
        QTest::newRow("anual con EXDATE y RDATE")
            << Calendario(Evento("20240101", "Año Nuevo",
                                 {"RRULE:FREQ=YEARLY", "EXDATE;VALUE=DATE:20250101", "RDATE;VALUE=DATE:20250102"}))
            << 2024 << 2026 << 3 << "01/01/2024 02/01/2025 01/01/2026" << "" << "";
        QTest::newRow("anual con COUNT que empieza antes")
            << Calendario(Evento("20230815", "Asunción", {"RRULE:FREQ=YEARLY;COUNT=3"})) << 2024 << 2030 << 2
            << "15/08/2024 15/08/2025" << "" << "";
        QTest::newRow("anual con UNTIL")
            << Calendario(Evento("20241012", "Fiesta Nacional", {"RRULE:FREQ=YEARLY;UNTIL=20251231"})) << 2024 << 2030
            << 2 << "12/10/2024 12/10/2025" << "" << "";
        QTest::newRow("varios días que se repiten")
            << Calendario(Evento("20241224", "Navidad", {"DTEND;VALUE=DATE:20241226", "RRULE:FREQ=YEARLY"})) << 2024
            << 2025 << 4 << "24/12/2024 25/12/2024 24/12/2025" << "Evento de 2 días" << "";
        QTest::newRow("con hora en su zona")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z",
                           "DTSTART;TZID=Europe/Madrid:20240506T233000", "DTEND;TZID=Europe/Madrid:20240507T003000",
                           "SUMMARY:Fiesta", "END:VEVENT"})
            << 2024 << 2024 << 1 << "06/05/2024" << "con hora (23:30)" << "";
        // A UTC time falls on the local date (Madrid here) and shows its local hour.
        QTest::newRow("con hora en UTC")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART:20240105T230000Z",
                           "SUMMARY:Reyes", "END:VEVENT"})
            << 2024 << 2024 << 1 << "06/01/2024" << "con hora (00:00)" << "";
        // 22:30 UTC is 23:30 of the same day in winter, 00:30 of the next in summer.
        QTest::newRow("mensual en UTC a través del cambio de hora")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART:20240305T223000Z",
                           "RRULE:FREQ=MONTHLY;COUNT=3", "SUMMARY:Cuota", "END:VEVENT"})
            << 2024 << 2024 << 3 << "05/03/2024 06/04/2024 06/05/2024" << "con hora (23:30)" << "";
        QTest::newRow("todo el día de una suite ofimática")
            << Calendario({"BEGIN:VTIMEZONE", "TZID:Romance Standard Time", "BEGIN:STANDARD",
                           "DTSTART:16010101T030000", "TZOFFSETFROM:+0200", "TZOFFSETTO:+0100",
                           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "END:STANDARD", "BEGIN:DAYLIGHT",
                           "DTSTART:16010101T020000", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0200",
                           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "END:DAYLIGHT", "END:VTIMEZONE",
                           "BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z",
                           "DTSTART;TZID=Romance Standard Time:20251225T000000",
                           "DTEND;TZID=Romance Standard Time:20251227T000000", "SUMMARY:Navidad",
                           "X-MICROSOFT-CDO-ALLDAYEVENT:TRUE", "END:VEVENT"})
            << 2025 << 2025 << 2 << "25/12/2025 26/12/2025" << "Evento de 2 días, del 25/12/2025 al 26/12/2025" << "";
        QTest::newRow("de medianoche a medianoche, sin zona")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART:20240325T000000",
                           "DTEND:20240328T000000", "SUMMARY:Semana Santa", "END:VEVENT"})
            << 2024 << 2024 << 3 << "25/03/2024 26/03/2024 27/03/2024" << "Evento de 3 días" << "";
        QTest::newRow("de medianoche a medianoche del día siguiente")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART;TZID=Europe/Madrid:20240502T000000",
                           "DTEND;TZID=Europe/Madrid:20240503T000000", "SUMMARY:Dos de Mayo", "END:VEVENT"})
            << 2024 << 2024 << 1 << "02/05/2024" << "" << "";
        QTest::newRow("medianoche y días enteros de DURATION, cada año")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART;TZID=Europe/Madrid:20241224T000000",
                           "DURATION:P2D", "RRULE:FREQ=YEARLY", "SUMMARY:Navidad", "END:VEVENT"})
            << 2024 << 2025 << 4 << "24/12/2024 25/12/2024 24/12/2025" << "Evento de 2 días" << "";
        QTest::newRow("de medianoche a mediodía: con hora")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART:20240325T000000",
                           "DTEND:20240326T120000", "SUMMARY:Jornada", "END:VEVENT"})
            << 2024 << 2024 << 1 << "25/03/2024" << "con hora (00:00)" << "";
        // RFC 5545: DTSTART and its RDATEs are the set, with or without a rule.
        QTest::newRow("RDATE sin RRULE")
            << Calendario(Evento("20240101", "Fiestas", {"RDATE;VALUE=DATE:20240215,20240320", "RDATE;VALUE=DATE:20270101"}))
            << 2024 << 2024 << 4 << "01/01/2024 15/02/2024 20/03/2024" << "" << "";
        QTest::newRow("RDATE sin RRULE, con EXDATE y en UTC")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART:20240105T230000Z",
                           "RDATE:20240205T230000Z,20240305T230000Z", "EXDATE:20240205T230000Z", "SUMMARY:Cita",
                           "END:VEVENT"})
            << 2024 << 2024 << 2 << "06/01/2024 06/03/2024" << "con hora (00:00)" << "";
        QTest::newRow("año de cinco cifras")
            << Calendario(Evento("999991225", "Lejos", {"DTEND;VALUE=DATE:999991226"}) + Evento("20240101", "Año Nuevo"))
            << 2024 << 2024 << 1 << "01/01/2024" << "" << "«Lejos» es del año 99999";
        QTest::newRow("fin en un año de cinco cifras")
            << Calendario(Evento("20240101", "Largo", {"DTEND;VALUE=DATE:999990101"})) << 2024 << 2024 << 1
            << "01/01/2024" << "" << "«Largo» termina en el año 99999";
        QTest::newRow("zona horaria desconocida")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART;TZID=Marte/Olimpo:20240506T100000",
                           "SUMMARY:Fiesta", "END:VEVENT"})
            << 2024 << 2024 << 1 << "06/05/2024" << "con hora" << "Zona horaria desconocida «Marte/Olimpo»";
        QTest::newRow("cancelado")
            << Calendario(Evento("20240101", "Año Nuevo", {"STATUS:CANCELLED"}) + Evento("20240106", "Reyes")) << 2024
            << 2024 << 1 << "06/01/2024" << "" << "cancelados";
        QTest::newRow("tareas y diario")
            << Calendario({"BEGIN:VTODO", "UID:t", "DTSTAMP:20240101T000000Z", "DTSTART;VALUE=DATE:20240102",
                           "SUMMARY:Tarea", "END:VTODO", "BEGIN:VJOURNAL", "UID:j", "DTSTAMP:20240101T000000Z",
                           "DTSTART;VALUE=DATE:20240103", "SUMMARY:Nota", "END:VJOURNAL"})
            << 2024 << 2024 << 0 << "" << "" << "Tareas y notas del diario dejadas fuera: 2";
        QTest::newRow("cada segundo sin fin")
            << Calendario(Evento("20240101", "Reloj", {"RRULE:FREQ=SECONDLY"})) << 1900 << 2100 << 1 << "01/01/2024"
            << "" << "más de una vez al día";
        QTest::newRow("cada segundo con hora")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART:20240101T100000",
                           "RRULE:FREQ=SECONDLY", "SUMMARY:Reloj", "END:VEVENT"})
            << 1900 << 2100 << 1 << "01/01/2024" << "" << "más de una vez al día";
        QTest::newRow("diario sin fin desde el año 1")
            << Calendario(Evento("00010101", "Siempre", {"RRULE:FREQ=DAILY"})) << 2024 << 2024 << 366
            << "01/01/2024 02/01/2024 03/01/2024" << "" << "";
        QTest::newRow("diario sin fin, doscientos años: se corta")
            << Calendario(Evento("19000101", "Siempre", {"RRULE:FREQ=DAILY"})) << 1900 << 2100 << 20000
            << "01/01/1900 02/01/1900 03/01/1900" << "" << "«Siempre» se repite demasiadas veces";
        QTest::newRow("semanal doscientos años: entero")
            << Calendario(Evento("19000107", "Domingos", {"RRULE:FREQ=WEEKLY"})) << 1900 << 2100 << 10487
            << "07/01/1900 14/01/1900 21/01/1900" << "" << "";
        QTest::newRow("regla ilegible")
            << Calendario(Evento("20240101", "X", {"RRULE:FREQ=CADA_RATO"})) << 2024 << 2025 << 1 << "01/01/2024" << ""
            << "1 línea del archivo no se ha podido leer";
        QTest::newRow("plegado roto")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART;VALUE=DATE:20240502",
                           "SUMMARY:Fiesta de la", "Comunidad (Madrid)", "END:VEVENT"})
            << 2024 << 2024 << 1 << "02/05/2024" << "" << "no se ha podido leer";
        QTest::newRow("plegado correcto")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "DTSTART;VALUE=DATE:20240502",
                           "SUMMARY:Fiesta de la", " Comunidad (Madrid)", "END:VEVENT"})
            << 2024 << 2024 << 1 << "02/05/2024" << "" << "";
        QTest::newRow("sin fecha de inicio")
            << Calendario({"BEGIN:VEVENT", "UID:a", "DTSTAMP:20240101T000000Z", "SUMMARY:Nada", "END:VEVENT"}) << 2024
            << 2024 << 0 << "" << "" << "no tiene una fecha de inicio válida";
        QTest::newRow("antes de 1900, fuera de los años pedidos")
            << Calendario(Evento("18991225", "Navidad") + Evento("21500101", "Futuro")) << 2024 << 2024 << 2
            << "25/12/1899 01/01/2150" << "" << "";
        QTest::newRow("un año entero y más")
            << Calendario(Evento("20240101", "Largo", {"DTEND;VALUE=DATE:20270101"})) << 2024 << 2030 << 366
            << "01/01/2024 02/01/2024 03/01/2024" << "" << "dura 1096 días";
    }
    void dias()
    {
        QFETCH(QByteArray, ics);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, cuantos);
        QFETCH(QString, primeras);
        QFETCH(QString, nota);
        QFETCH(QString, aviso);
        const Ics::Lectura l = Ics::Archivo::Leer(ics).Dias(desde, hasta);
        QCOMPARE(l.dias.size(), cuantos);
        QCOMPARE(Fechas(l.dias, 3), primeras);
        if (!nota.isEmpty())
            QVERIFY2(l.dias.first().nota.contains(nota), qPrintable(l.dias.first().nota));
        // One aviso at most: a fault is said once, in its own words.
        if (aviso.isEmpty())
            QVERIFY2(l.avisos.isEmpty(), qPrintable(l.avisos.join(u'|')));
        else
            QVERIFY2(l.avisos.size() == 1 && l.avisos[0].contains(aviso), qPrintable(l.avisos.join(u'|')));
    }

    void rechazados_data()
    {
        using C = Ics::ErrorIcs::Clase;
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<Ics::ErrorIcs::Clase>("clase");
        QTest::addColumn<QStringList>("datos");
        QTest::newRow("vacío") << QByteArray() << C::SinCabecera << QStringList();
        QTest::newRow("texto") << QByteArray("Festivos de Madrid\n1/1/2024\n") << C::SinCabecera << QStringList();
        QTest::newRow("vCard") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n")
                               << C::SinCabecera << QStringList();
        QByteArray binario("BEGIN:VCALENDAR\r\n");
        for (int i = 0; i < 4096; ++i)
            binario += char((i * 7919) & 0xFF);
        QTest::newRow("basura binaria") << binario << C::Binario << QStringList();
        const QByteArray inicio("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Pruebas//ES\r\n"
                                "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20240101\r\nSUMMARY:Año Nuevo\r\nEND:VEVENT\r\n");
        QTest::newRow("cortado en un evento")
            << inicio + "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20240106\r\nSUMM"
            << C::Cortado << QStringList{"VEVENT"};
        QTest::newRow("cortado entre eventos") << inicio << C::SinFinal << QStringList();
        QTest::newRow("demasiado grande")
            << (QByteArray("BEGIN:VCALENDAR\r\n") + QByteArray(Ics::kTamanoMaximo, 'X')) << C::DemasiadoGrande << QStringList{"10", "10"};
    }
    void rechazados()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(Ics::ErrorIcs::Clase, clase);
        QFETCH(QStringList, datos);
        try {
            Ics::Archivo::Leer(contenido);
            QFAIL("se ha leído");
        } catch (const Ics::ErrorIcs &e) {
            QCOMPARE(e.clase(), clase);
            QCOMPARE(e.Datos(), datos);
        }
    }

    // Every refusal in the words the user reads.
    void mensajes_data()
    {
        using C = Ics::ErrorIcs::Clase;
        QTest::addColumn<Ics::ErrorIcs::Clase>("clase");
        QTest::addColumn<QStringList>("datos");
        QTest::addColumn<QString>("mensaje");
        const QString noEs = QStringLiteral("El archivo no es un calendario iCalendar (.ics)");
        const QString vuelva = QStringLiteral("Quizá no se descargó o copió entero; vuelva a obtenerlo.");
        QTest::newRow("no legible") << C::NoLegible << QStringList{"/home/ana/Descargas/festivos.ics"}
                                    << "No se puede leer el archivo festivos.ics.";
        QTest::newRow("demasiado grande")
            << C::DemasiadoGrande << QStringList{"100", "10"}
            << "El archivo es demasiado grande para ser un calendario de festivos (100 MB; se admiten hasta 10 MB).";
        QTest::newRow("binario") << C::Binario << QStringList() << noEs + ": contiene datos binarios.";
        QTest::newRow("sin cabecera") << C::SinCabecera << QStringList() << noEs + ": no empieza por «BEGIN:VCALENDAR».";
        QTest::newRow("cortado en un evento") << C::Cortado << QStringList{"VEVENT"}
                                              << "El archivo está incompleto: se corta en mitad de un evento. " + vuelva;
        QTest::newRow("cortado en una zona horaria") << C::Cortado << QStringList{"DAYLIGHT"}
                                                     << "El archivo está incompleto: se corta en mitad de una zona horaria. "
                + vuelva;
        QTest::newRow("cortado en otro componente") << C::Cortado << QStringList{"VAVAILABILITY"}
                                                    << "El archivo está incompleto: se corta en mitad de «VAVAILABILITY». "
                + vuelva;
        QTest::newRow("sin final") << C::SinFinal << QStringList()
                                   << "El archivo está incompleto: le falta el final del calendario («END:VCALENDAR»). "
                + vuelva;
        QTest::newRow("sin calendario") << C::SinCalendario << QStringList()
                                        << noEs + ": no se ha encontrado ningún calendario en él.";
    }
    void mensajes()
    {
        QFETCH(Ics::ErrorIcs::Clase, clase);
        QFETCH(QStringList, datos);
        QFETCH(QString, mensaje);
        QCOMPARE(Ics::ErrorIcs(clase, datos).Mensaje(), mensaje);
    }

    // A file that is not there, or a folder, is named in the refusal.
    void archivoIlegible_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("no existe") << "no-existe.ics";
        QTest::newRow("carpeta") << "";
    }
    void archivoIlegible()
    {
        QFETCH(QString, nombre);
        QTemporaryDir dir;
        const QString ruta = nombre.isEmpty() ? dir.path() : dir.filePath(nombre);
        try {
            Ics::Archivo::LeerArchivo(ruta);
            QFAIL("se ha leído");
        } catch (const Ics::ErrorIcs &e) {
            QCOMPARE(e.clase(), Ics::ErrorIcs::Clase::NoLegible);
            QCOMPARE(e.Datos(), QStringList{ruta});
        }
    }

    // A file that is not UTF-8 is read as Windows-1252, the code page of
    // the Spanish office programs that write such files, and says so.
    void codificacion_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::addColumn<QString>("resumen");
        QTest::addColumn<bool>("avisa");
        const QString martires = QStringLiteral("Santos Mártires «Niños» 5 €");
        QTest::newRow("UTF-8") << Calendario(Evento("20241228", martires)) << martires << false;
        QTest::newRow("UTF-8 con BOM") << QByteArray("\xEF\xBB\xBF") + Calendario(Evento("20241228", martires)) << martires
                                       << false;
        QStringDecoder utf8(QStringDecoder::Utf8);
        QStringEncoder cp1252("windows-1252");
        QVERIFY(cp1252.isValid());
        const QByteArray enWindows = cp1252(QString(utf8(Calendario(Evento("20241228", martires)))));
        QVERIFY(!cp1252.hasError() && enWindows.contains("M\xE1rtires"));
        QTest::newRow("Windows-1252") << enWindows << martires << true;
    }
    void codificacion()
    {
        QFETCH(QByteArray, ics);
        QFETCH(QString, resumen);
        QFETCH(bool, avisa);
        const Ics::Lectura l = Ics::Archivo::Leer(ics).Dias(2024, 2024);
        QCOMPARE(l.dias.size(), 1);
        QCOMPARE(l.dias[0].resumen, resumen);
        QCOMPARE(l.avisos.size(), avisa ? 1 : 0);
        if (avisa)
            QVERIFY2(l.avisos[0].contains(QStringLiteral("no está en UTF-8: se ha leído como Windows-1252")),
                     qPrintable(l.avisos[0]));
        // The filter finds it by its accented word.
        const Ics::Importacion imp(l.dias, {}, 2024, 2024);
        QCOMPARE(imp.AEscribir(u'2', QStringLiteral("martires")).size(), 1);
    }

    // A huge file is refused by its size before anything is read.
    void archivoGrandeSinLeerlo()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("grande.ics")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BEGIN:VCALENDAR\r\n");
        QVERIFY(f.resize(100 * 1024 * 1024)); // sparse: no 100 MB written
        f.close();
        try {
            Ics::Archivo::LeerArchivo(f.fileName());
            QFAIL("se ha leído");
        } catch (const Ics::ErrorIcs &e) {
            QCOMPARE(e.clase(), Ics::ErrorIcs::Clase::DemasiadoGrande);
            QCOMPARE(e.Datos(), QStringList({"100", "10"}));
        }
    }

    void anyosFijos()
    {
        const auto a = Ics::Archivo::Leer(Calendario(Evento("20230101", "A") + Evento("20250101", "B")
                                                     + Evento("19800101", "C", {"RRULE:FREQ=YEARLY"})));
        QCOMPARE(a.AnyosFijos(), qMakePair(2023, 2025));
        QCOMPARE(Ics::AnyosPorOmision({{S(1, 1, 2000), u'0'}, {S(1, 1, 2040), u'0'}}, a.AnyosFijos(), 2024),
                 qMakePair(2000, 2040));
        QCOMPARE(Ics::AnyosPorOmision({}, a.AnyosFijos(), 2024), qMakePair(2023, 2025));
        QCOMPARE(Ics::AnyosPorOmision({}, {1700, 2300}, 2024), qMakePair(1900, 2100));
        QCOMPARE(Ics::AnyosPorOmision({}, {0, 0}, 2024), qMakePair(2024, 2024));
    }

    // The preview of a file against a calendar that already has some days.
    void vistaPrevia()
    {
        // 2024: Mon 01/01, Sat 06/01 (already local), Sun 07/01, Thu 02/05 twice,
        // a day before 1900 and one after the years chosen.
        const auto l = Ics::Archivo::Leer(Calendario(Evento("20240101", "Año Nuevo") + Evento("20240106", "Epifanía")
                                                     + Evento("20240107", "Domingo")
                                                     + Evento("20240502", "Fiesta (Madrid)")
                                                     + Evento("20240502", "Dos de Mayo (Madrid)")
                                                     + Evento("20240425", "San Marcos (Cataluña)")
                                                     + Evento("18991231", "Viejo") + Evento("20260101", "Futuro")))
                           .Dias(2024, 2025);
        Ics::Importacion imp(l.dias, {{qint64(S(6, 1, 2024)), u'2'}}, 2024, 2025);
        using E = Ics::Importacion::Estado;
        const auto &f = imp.Filas();
        QCOMPARE(f.size(), 7);
        QCOMPARE(f[0].fecha, QDate(1899, 12, 31));
        QCOMPARE(f[0].estado, E::FueraDeAnyos);
        QVERIFY(f[0].nota.contains(QStringLiteral("1900 a 2100")));
        QCOMPARE(f[1].diaSemana, QStringLiteral("lunes"));
        QCOMPARE(f[1].estado, E::Nuevo);
        QVERIFY(f[1].marcada);
        QCOMPARE(f[2].estado, E::YaEnCalendario);
        QCOMPARE(f[2].nota, QStringLiteral("Ya está en el calendario como festivo local."));
        QVERIFY(!f[2].marcada);
        QCOMPARE(f[3].estado, E::Domingo);
        QVERIFY(!imp.Marcable(3));
        QCOMPARE(f[4].resumen, QStringLiteral("San Marcos (Cataluña)"));
        QCOMPARE(f[5].resumen, QStringLiteral("Fiesta (Madrid) / Dos de Mayo (Madrid)"));
        QCOMPARE(f[6].estado, E::FueraDeAnyos);
        QVERIFY(f[6].nota.contains(QStringLiteral("2024 a 2025")));

        // The filter ignores case and accents; what is written passes it.
        QCOMPARE(imp.AEscribir(u'1', QString()).size(), 3);
        const QList<Festivo> madrid = imp.AEscribir(u'1', QStringLiteral("madrid"));
        QCOMPARE(madrid.size(), 1);
        QCOMPARE(madrid[0].fecha, S(2, 5, 2024));
        QCOMPARE(madrid[0].codigo, u'1');
        QCOMPARE(imp.AEscribir(u'0', QStringLiteral("CATALUNA")).size(), 1);

        // Marking all touches only what the filter lets through, and never
        // a day that cannot be taken.
        imp.MarcarTodo(false, QStringLiteral("(Madrid)"));
        QVERIFY(!imp.Filas()[5].marcada);
        QVERIFY(imp.Filas()[1].marcada);
        imp.MarcarTodo(false, QString());
        imp.MarcarTodo(true, QString());
        imp.Marcar(3, true);
        imp.Marcar(2, true);
        QVERIFY(!imp.Filas()[2].marcada && !imp.Filas()[3].marcada);
        imp.Marcar(1, false);
        QCOMPARE(imp.AEscribir(u'2', QString()).size(), 2);
    }

    // The titles of a day's events are merged in one pass: 50 000 events on
    // one day took minutes when each title was looked for among those
    // already merged. The bound is generous; the merge takes milliseconds.
    void muchosEventosEnUnDia()
    {
        const int n = 50000;
        QList<Ics::DiaIcs> dias;
        dias.reserve(2 * n + 1);
        for (int i = 0; i < n; ++i)
            dias.append({QDate(2024, 5, 2), QStringLiteral("Evento %1").arg(i), QString()});
        for (int i = 0; i < n; ++i) // each title again: said once
            dias.append({QDate(2024, 5, 2), QStringLiteral("Evento %1").arg(i), QString()});
        dias.append({QDate(2024, 5, 3), QStringLiteral("Evento 1"), QString()});
        QElapsedTimer reloj;
        reloj.start();
        const Ics::Importacion imp(dias, {}, 2024, 2024);
        QVERIFY2(reloj.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(reloj.elapsed())));
        QCOMPARE(imp.Filas().size(), 2);
        const QStringList titulos = imp.Filas()[0].resumen.split(QStringLiteral(" / "));
        QCOMPARE(titulos.size(), n);
        QCOMPARE(titulos.first(), QStringLiteral("Evento 0"));
        QCOMPARE(titulos.last(), QStringLiteral("Evento %1").arg(n - 1));
        QCOMPARE(imp.Filas()[1].resumen, QStringLiteral("Evento 1"));
    }

    void exportacion()
    {
        const QList<Festivo> festivos{{S(1, 1, 2024), u'0'}, {S(15, 1, 2024), u'1'}, {S(19, 1, 2024), u'2'}};
        const QByteArray ics = Ics::Escribir(festivos, QDateTime(QDate(2024, 3, 1), QTime(10, 0), QTimeZone::utc()));
        QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
        // Every line ends in CR LF and is at most 75 octets long.
        const QList<QByteArray> lineas = ics.split('\n');
        for (int i = 0; i + 1 < lineas.size(); ++i) {
            QVERIFY2(lineas[i].endsWith('\r'), lineas[i].constData());
            QVERIFY2(lineas[i].size() - 1 <= 75, lineas[i].constData());
        }
        QVERIFY(ics.contains("PRODID:-//Tallyra//Festivos//ES\r\n"));
        QVERIFY(ics.contains("UID:20240115@festivos.tallyra\r\n"));
        QVERIFY(ics.contains("DTSTART;VALUE=DATE:20240119\r\nDTEND;VALUE=DATE:20240120\r\n"));
        QVERIFY(ics.contains("DTSTAMP:20240301T100000Z\r\n"));
        QVERIFY(ics.contains("SUMMARY:Festivo provincial\r\n"));
        QCOMPARE(ics.count("BEGIN:VEVENT"), 3);
        // The same holidays give the same text: UIDs do not change between exports.
        QCOMPARE(Ics::Escribir(festivos, QDateTime(QDate(2024, 3, 1), QTime(10, 0), QTimeZone::utc())), ics);
    }

    // A day whose kind changed keeps its UID in a later export, with a
    // higher SEQUENCE and a later DTSTAMP, so that a calendar program
    // updates its event instead of adding a second one.
    void exportacionTrasCambiarElTipo()
    {
        const QDateTime antes(QDate(2024, 3, 1), QTime(10, 0), QTimeZone::utc());
        const QList<QByteArray> cambios{
            Ics::Escribir({{S(19, 3, 2024), u'1'}}, antes),
            Ics::Escribir({{S(19, 3, 2024), u'0'}}, antes.addSecs(60)),
            Ics::Escribir({{S(19, 3, 2024), u'1'}}, antes.addDays(400)),
        };
        static const QRegularExpression uid(QStringLiteral("\r\nUID:([^\r]*)\r\n"));
        static const QRegularExpression secuencia(QStringLiteral("\r\nSEQUENCE:(\\d+)\r\n"));
        qint64 anterior = -1;
        for (const QByteArray &ics : cambios) {
            const QString texto = QString::fromUtf8(ics);
            QCOMPARE(uid.match(texto).captured(1), QStringLiteral("20240319@festivos.tallyra"));
            const QRegularExpressionMatch m = secuencia.match(texto);
            QVERIFY2(m.hasMatch(), ics.constData());
            QVERIFY2(m.captured(1).toLongLong() > anterior, ics.constData());
            QVERIFY(m.captured(1).toLongLong() <= std::numeric_limits<qint32>::max());
            anterior = m.captured(1).toLongLong();
        }
        QVERIFY(cambios[1].contains("SUMMARY:Festivo nacional\r\n"));
        // A clock far off either way still gives a SEQUENCE a reader accepts.
        for (const QDateTime &sello : {QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()),
                                       QDateTime(QDate(9999, 12, 31), QTime(0, 0), QTimeZone::utc())}) {
            const QRegularExpressionMatch m = secuencia.match(QString::fromUtf8(Ics::Escribir({{S(1, 1, 2024), u'0'}}, sello)));
            QVERIFY(m.hasMatch());
            QVERIFY(m.captured(1).toLongLong() <= std::numeric_limits<qint32>::max());
        }
    }

    // Exported and imported again, kind by kind, into an empty calendar:
    // the same days with the same kinds.
    void idaYVuelta()
    {
        QList<Festivo> festivos;
        for (int anyo = 2000; anyo <= 2039; ++anyo)
            for (const auto &[d, m, c] : {std::tuple{1, 1, u'0'}, {6, 1, u'0'}, {19, 3, u'1'}, {2, 5, u'1'},
                                          {15, 5, u'2'}, {12, 10, u'0'}, {25, 12, u'0'}})
                if (QDate(anyo, m, d).dayOfWeek() != Qt::Sunday)
                    festivos.append({S(d, m, anyo), QChar(c)});
        const QByteArray ics = Ics::Escribir(festivos, QDateTime::currentDateTimeUtc());
        const Ics::Archivo archivo = Ics::Archivo::Leer(ics);
        const auto [desde, hasta] = Ics::AnyosPorOmision({}, archivo.AnyosFijos(), 2024);
        QCOMPARE(desde, 2000);
        QCOMPARE(hasta, 2039);
        const Ics::Lectura l = archivo.Dias(desde, hasta);
        QVERIFY(l.avisos.isEmpty());
        QList<Festivo> vuelta;
        for (const QChar c : {u'0', u'1', u'2'})
            vuelta += Ics::Importacion(l.dias, {}, desde, hasta).AEscribir(c, Ics::ResumenTipo(c));
        QCOMPARE(ComoMapa(vuelta), ComoMapa(festivos));
    }

    // Another program's reader sees the same dates.
    void leidoPorPython()
    {
        // The Debian package's module lives under the system's Python, which
        // another python3 first on the PATH may not see.
        QString python;
        for (const QString &candidato : {QStandardPaths::findExecutable(QStringLiteral("python3")), QStringLiteral("/usr/bin/python3")})
            if (python.isEmpty() && !candidato.isEmpty() && QFileInfo(candidato).isExecutable()
                && TieneIcalendar(candidato))
                python = candidato;
        if (python.isEmpty())
            QSKIP("Falta el módulo de Python «icalendar» (paquete python3-icalendar; lo instala scripts/tallyra.sh)");
        const QList<Festivo> festivos{{S(1, 1, 2024), u'0'}, {S(29, 2, 2024), u'1'}, {S(31, 12, 2030), u'2'}};
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("festivos.ics"));
        Escribir(ruta, Ics::Escribir(festivos, QDateTime::currentDateTimeUtc()));
        QProcess p;
        p.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import sys, icalendar\n"
                                        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                                        "for e in cal.walk('VEVENT'):\n"
                                        "    print(e.decoded('DTSTART').isoformat(), (e.decoded('DTEND') - e.decoded('DTSTART')).days,\n"
                                        "          str(e.get('SUMMARY')), str(e.get('UID')), e.decoded('SEQUENCE') > 0)\n"),
                         ruta});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                 QStringList({QStringLiteral("2024-01-01 1 Festivo nacional 20240101@festivos.tallyra True"),
                              QStringLiteral("2024-02-29 1 Festivo provincial 20240229@festivos.tallyra True"),
                              QStringLiteral("2030-12-31 1 Festivo local 20301231@festivos.tallyra True")}));
    }
};

QTEST_GUILESS_MAIN(TestIcs)
#include "test_ics.moc"
