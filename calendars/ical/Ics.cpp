// iCalendar holidays through libical.

#include "Ics.h"

#include "BaseCalendario.h"
#include "FechaHora.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSet>
#include <QTimeZone>
#include <cstdlib>
#include <limits>
#include <optional>
#include <libical/ical.h>

namespace Ics {

namespace {

// A rule that repeats without end is walked no further than this many
// steps (a weekly rule over two centuries fits), and the whole file no
// further than kPasosArchivo: a hostile file costs a fraction of a second,
// never a hang.
constexpr int kPasosRegla = 20000;
constexpr int kPasosArchivo = 400000;
// An event longer than a year is not a holiday; it gives its first year.
constexpr int kDiasEventoMaximo = 366;

QString U(const char *texto) { return texto ? QString::fromUtf8(texto) : QString(); }

QDate Fecha(const icaltimetype &t) { return QDate(t.year, t.month, t.day); }

QString TextoFecha(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

icaltimetype SoloFecha(const QDate &d)
{
    icaltimetype t = icaltime_null_date();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.is_date = 1;
    return t;
}

QString Tzid(icalproperty *p)
{
    icalparameter *z = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    return z ? U(icalparameter_get_tzid(z)) : QString();
}

// A moment of the file as the user reads it: a UTC time in the local zone,
// any other as written, on the date of the zone it names. hora is null for
// a date without time.
struct Momento {
    QDate fecha;
    QTime hora;
};

Momento Local(const icaltimetype &t, bool utc)
{
    if (t.is_date)
        return {Fecha(t), QTime()};
    const QTime hora(t.hour, t.minute, qMin(t.second, 59));
    if (!utc)
        return {Fecha(t), hora};
    const QDateTime local = QDateTime(Fecha(t), hora, QTimeZone::utc()).toLocalTime();
    return {local.date(), local.time()};
}

Momento Local(const icaltimetype &t) { return Local(t, icaltime_is_utc(t)); }

// Whether an office suite marked the event as lasting whole days.
bool MarcadoTodoElDia(icalcomponent *ev)
{
    for (icalproperty *x = icalcomponent_get_first_property(ev, ICAL_X_PROPERTY); x;
         x = icalcomponent_get_next_property(ev, ICAL_X_PROPERTY)) {
        const QString nombre = U(icalproperty_get_x_name(x));
        if ((nombre.compare(QLatin1String("X-MICROSOFT-CDO-ALLDAYEVENT"), Qt::CaseInsensitive) == 0
             || nombre.compare(QLatin1String("X-MICROSOFT-MSNCALENDAR-ALLDAYEVENT"), Qt::CaseInsensitive) == 0)
            && U(icalproperty_get_x(x)).trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The year of a date of an event's days that libical refused because it
// has more than four digits for it ("Can't parse as DATE value in DTSTART
// property. Removing entire property: 999991225"), and the property it was
// in; year 0 for any other line it could not read.
struct AnyoIlegible {
    qint64 anyo = 0;
    QString propiedad;
};

AnyoIlegible AnyoDeError(icalproperty *error)
{
    static const QRegularExpression patron(
        QStringLiteral("in (DTSTART|DTEND|RDATE|EXDATE) property\\. Removing entire property: "
                       "(\\d{9,})(?:T\\d{6}Z?)?(?:/.*)?$"));
    const QRegularExpressionMatch m = patron.match(U(icalproperty_get_xlicerror(error)).simplified());
    if (!m.hasMatch())
        return {};
    const QString cifras = m.captured(2);
    return {cifras.left(cifras.size() - 4).toLongLong(), m.captured(1)};
}

// Every X-LIC-ERROR libical left where it could not read a line, but those
// of a year too long, which the events they belong to tell of themselves.
int Errores(icalcomponent *c)
{
    int n = 0;
    for (icalproperty *e = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); e;
         e = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY))
        if (icalcomponent_isa(c) != ICAL_VEVENT_COMPONENT || AnyoDeError(e).anyo == 0)
            ++n;
    for (icalcomponent *h = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); h;
         h = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        n += Errores(h);
    return n;
}

// The components still open where a text ends, innermost last: empty when
// every BEGIN has its END.
QStringList Abiertos(const QByteArray &texto)
{
    QStringList pila;
    for (const QByteArray &linea : texto.split('\n')) {
        const QByteArray l = linea.trimmed().toUpper();
        if (l.startsWith("BEGIN:"))
            pila << QString::fromLatin1(l.mid(6).trimmed());
        else if (l.startsWith("END:") && !pila.isEmpty() && pila.last() == QString::fromLatin1(l.mid(4).trimmed()))
            pila.removeLast();
    }
    return pila;
}

// "un evento", as a sentence names the component a file was cut in.
QString NombreComponente(const QString &componente)
{
    if (componente == QLatin1String("VEVENT"))
        return QStringLiteral("un evento");
    if (componente == QLatin1String("VTODO"))
        return QStringLiteral("una tarea");
    if (componente == QLatin1String("VJOURNAL"))
        return QStringLiteral("una nota del diario");
    if (componente == QLatin1String("VALARM"))
        return QStringLiteral("una alarma");
    if (componente == QLatin1String("VTIMEZONE") || componente == QLatin1String("STANDARD")
        || componente == QLatin1String("DAYLIGHT"))
        return QStringLiteral("una zona horaria");
    return QStringLiteral("«%1»").arg(componente);
}

} // namespace

struct Archivo::Privado {
    icalcomponent *raiz = nullptr;
    QList<icalcomponent *> calendarios;
    bool windows1252 = false; // the text was not UTF-8 and was read in that code page
    ~Privado()
    {
        if (raiz)
            icalcomponent_free(raiz);
    }
};

Archivo::Archivo(std::unique_ptr<Privado> p) : d(std::move(p)) {}
Archivo::Archivo(Archivo &&) noexcept = default;
Archivo &Archivo::operator=(Archivo &&) noexcept = default;
Archivo::~Archivo() = default;

QString ErrorIcs::Texto(Clase clase, const QStringList &datos)
{
    const QString noEs = QStringLiteral("El archivo no es un calendario iCalendar (.ics)");
    switch (clase) {
    case Clase::NoLegible:
        return QStringLiteral("No se puede leer el archivo %1.").arg(QFileInfo(datos.value(0)).fileName());
    case Clase::DemasiadoGrande:
        return QStringLiteral("El archivo es demasiado grande para ser un calendario de festivos "
                              "(%1 MB; se admiten hasta %2 MB).")
            .arg(datos.value(0), datos.value(1));
    case Clase::Binario:
        return noEs + QStringLiteral(": contiene datos binarios.");
    case Clase::SinCabecera:
        return noEs + QStringLiteral(": no empieza por «BEGIN:VCALENDAR».");
    case Clase::Cortado:
        return QStringLiteral("El archivo está incompleto: se corta en mitad de %1. "
                              "Quizá no se descargó o copió entero; vuelva a obtenerlo.")
            .arg(NombreComponente(datos.value(0)));
    case Clase::SinFinal:
        return QStringLiteral("El archivo está incompleto: le falta el final del calendario "
                              "(«END:VCALENDAR»). Quizá no se descargó o copió entero; vuelva a obtenerlo.");
    case Clase::SinCalendario:
        return noEs + QStringLiteral(": no se ha encontrado ningún calendario en él.");
    }
    return QString();
}

namespace {

[[noreturn]] void DemasiadoGrande(qint64 tamano)
{
    throw ErrorIcs(ErrorIcs::Clase::DemasiadoGrande,
                   {QString::number(tamano / (1024 * 1024)), QString::number(kTamanoMaximo / (1024 * 1024))});
}

} // namespace

Archivo Archivo::Leer(const QByteArray &contenido)
{
    if (contenido.size() > kTamanoMaximo)
        DemasiadoGrande(contenido.size());
    if (contenido.contains('\0'))
        throw ErrorIcs(ErrorIcs::Clase::Binario);
    QByteArray texto = contenido;
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3);
    if (!texto.trimmed().toUpper().startsWith("BEGIN:VCALENDAR"))
        throw ErrorIcs(ErrorIcs::Clase::SinCabecera);

    auto p = std::make_unique<Privado>();
    // libical takes the text as UTF-8; the Spanish office programs that do
    // not write UTF-8 write Windows-1252, of which Latin-1 is a part.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decodificado = utf8(texto); // only to learn whether it is UTF-8
    if (utf8.hasError()) {
        QStringDecoder cp1252("windows-1252", QStringDecoder::Flag::Stateless);
        texto = QString(cp1252(texto)).toUtf8();
        p->windows1252 = true;
    }

    icalerror_set_errors_are_fatal(0);
    p->raiz = icalparser_parse_string(texto.constData());
    icalerror_clear_errno();
    if (p->raiz && icalcomponent_isa(p->raiz) == ICAL_VCALENDAR_COMPONENT) {
        p->calendarios << p->raiz;
    } else if (p->raiz) {
        for (icalcomponent *c = icalcomponent_get_first_component(p->raiz, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(p->raiz, ICAL_VCALENDAR_COMPONENT))
            p->calendarios << c;
    }
    if (p->calendarios.isEmpty()) {
        // libical gives nothing for a text cut short: say so rather than
        // that it holds no calendar.
        const QStringList abiertos = Abiertos(texto);
        if (abiertos.size() > 1)
            throw ErrorIcs(ErrorIcs::Clase::Cortado, {abiertos.last()});
        if (abiertos == QStringList{QStringLiteral("VCALENDAR")})
            throw ErrorIcs(ErrorIcs::Clase::SinFinal);
        throw ErrorIcs(ErrorIcs::Clase::SinCalendario);
    }
    return Archivo(std::move(p));
}

Archivo Archivo::LeerArchivo(const QString &ruta)
{
    QFile f(ruta);
    const QFileInfo info(ruta);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        throw ErrorIcs(ErrorIcs::Clase::NoLegible, {ruta});
    if (f.size() > kTamanoMaximo)
        DemasiadoGrande(f.size());
    return Leer(f.read(kTamanoMaximo + 1));
}

namespace {

// The date an RDATE names (its start, for a period), as the user reads it.
QDate FechaRdate(icalproperty *p)
{
    const icaldatetimeperiodtype rd = icalproperty_get_rdate(p);
    const icaltimetype t = icaltime_is_null_time(rd.time) ? rd.period.start : rd.time;
    return icaltime_is_null_time(t) ? QDate() : Local(t).fecha;
}

} // namespace

QPair<int, int> Archivo::AnyosFijos() const
{
    int primero = 0, ultimo = 0;
    const auto incluir = [&](const QDate &dia) {
        if (!dia.isValid())
            return;
        primero = primero ? qMin(primero, dia.year()) : dia.year();
        ultimo = qMax(ultimo, dia.year());
    };
    for (icalcomponent *cal : d->calendarios)
        for (icalcomponent *ev = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
            icalproperty *inicio = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
            if (!inicio || icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY)
                || icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED)
                continue;
            const icaltimetype t = icalproperty_get_dtstart(inicio);
            if (icaltime_is_null_time(t) || !Fecha(t).isValid())
                continue;
            incluir(Local(t).fecha);
            // Dates added without a rule are as fixed as the first.
            for (icalproperty *x = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); x;
                 x = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY))
                incluir(FechaRdate(x));
        }
    return {primero, ultimo};
}

Lectura Archivo::Dias(int desde, int hasta) const
{
    Lectura r;
    if (d->windows1252)
        r.avisos << QStringLiteral("El archivo no está en UTF-8: se ha leído como Windows-1252 (Latin-1); "
                                   "compruebe que los títulos se ven bien.");
    int pasos = 0;
    bool presupuestoAgotado = false;
    QSet<QString> zonasAvisadas;
    int errores = 0, cancelados = 0, otros = 0;
    const QString fueraDeLosAnyos =
        QStringLiteral("fuera de los años que admite un calendario (%1 a %2)").arg(kPrimerAnyo).arg(kUltimoAnyo);

    for (icalcomponent *cal : d->calendarios) {
        errores += Errores(cal);
        otros += icalcomponent_count_components(cal, ICAL_VTODO_COMPONENT)
            + icalcomponent_count_components(cal, ICAL_VJOURNAL_COMPONENT);
        QSet<QString> zonasDelArchivo;
        for (icalcomponent *z = icalcomponent_get_first_component(cal, ICAL_VTIMEZONE_COMPONENT); z;
             z = icalcomponent_get_next_component(cal, ICAL_VTIMEZONE_COMPONENT))
            if (icalproperty *id = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY))
                zonasDelArchivo.insert(U(icalproperty_get_tzid(id)));

        for (icalcomponent *ev = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
            if (icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED) {
                ++cancelados;
                continue;
            }
            QString resumen = U(icalcomponent_get_summary(ev)).simplified();
            if (resumen.isEmpty())
                resumen = QStringLiteral("(sin título)");

            // Dates whose year libical could not read: far outside any calendar.
            qint64 anyoInicio = 0, anyoFin = 0, anyoOtra = 0;
            for (icalproperty *e = icalcomponent_get_first_property(ev, ICAL_XLICERROR_PROPERTY); e;
                 e = icalcomponent_get_next_property(ev, ICAL_XLICERROR_PROPERTY)) {
                const AnyoIlegible a = AnyoDeError(e);
                if (a.anyo == 0)
                    continue;
                // An EXDATE so far away takes away no day there is.
                if (a.propiedad == QLatin1String("DTSTART"))
                    anyoInicio = a.anyo;
                else if (a.propiedad == QLatin1String("DTEND"))
                    anyoFin = a.anyo;
                else if (a.propiedad == QLatin1String("RDATE"))
                    anyoOtra = a.anyo;
            }

            icalproperty *pInicio = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
            const icaltimetype inicio = pInicio ? icalproperty_get_dtstart(pInicio) : icaltime_null_time();
            if (icaltime_is_null_time(inicio) || !Fecha(inicio).isValid()) {
                if (anyoInicio != 0)
                    r.avisos << QStringLiteral("El evento «%1» es del año %2, %3: se ha dejado fuera.")
                                    .arg(resumen)
                                    .arg(anyoInicio)
                                    .arg(fueraDeLosAnyos);
                else
                    r.avisos << QStringLiteral("El evento «%1» no tiene una fecha de inicio válida y se ha dejado fuera.").arg(resumen);
                continue;
            }
            if (anyoFin != 0)
                r.avisos << QStringLiteral("El evento «%1» termina en el año %2, %3: se toma solo su primer día.")
                                .arg(resumen)
                                .arg(anyoFin)
                                .arg(fueraDeLosAnyos);
            if (anyoOtra != 0)
                r.avisos << QStringLiteral("«%1» tiene fechas del año %2, %3: se han dejado fuera.")
                                .arg(resumen)
                                .arg(anyoOtra)
                                .arg(fueraDeLosAnyos);

            // The day the event starts on: a timed one on its local date.
            const bool utc = icaltime_is_utc(inicio);
            const Momento primero = Local(inicio, utc);
            const QDate primerDia = primero.fecha;
            if (!inicio.is_date && !utc) {
                const QString zona = Tzid(pInicio);
                if (!zona.isEmpty() && !zonasDelArchivo.contains(zona) && !QTimeZone(zona.toUtf8()).isValid()
                    && !zonasAvisadas.contains(zona)) {
                    zonasAvisadas.insert(zona);
                    r.avisos << QStringLiteral("Zona horaria desconocida «%1»: sus fechas se toman tal como están escritas.").arg(zona);
                }
            }

            // Where each occurrence ends: DTEND (exclusive) or DURATION.
            std::optional<Momento> fin;
            if (icalproperty *pFin = icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY)) {
                const icaltimetype t = icalproperty_get_dtend(pFin);
                if (!icaltime_is_null_time(t) && Fecha(t).isValid())
                    fin = Local(t);
            } else if (icalproperty *pDur = icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY)) {
                const icaldurationtype dur = icalproperty_get_duration(pDur);
                const qint64 dias = qint64(dur.days) + 7 * qint64(dur.weeks);
                if (!dur.is_neg && inicio.is_date) {
                    fin = Momento{primerDia.addDays(dias), QTime()};
                } else if (!dur.is_neg) {
                    // Days of a duration are days of the calendar, whatever the clock changes.
                    const QDateTime final = QDateTime(primerDia, primero.hora, QTimeZone::utc())
                                                .addDays(dias)
                                                .addSecs(qint64(dur.hours) * 3600 + dur.minutes * 60 + dur.seconds);
                    fin = Momento{final.date(), final.time()};
                }
            }

            // An event of whole days: one without time, one from midnight to
            // midnight (as office suites write them) or one they mark so.
            bool todoElDia = inicio.is_date;
            if (!todoElDia)
                todoElDia = MarcadoTodoElDia(ev)
                    || (primero.hora == QTime(0, 0) && fin && fin->hora == QTime(0, 0) && fin->fecha > primerDia);
            qint64 duracion = 1;
            if (todoElDia && fin && fin->fecha.isValid()) {
                const bool acabaConHora = !inicio.is_date && fin->hora.isValid() && fin->hora != QTime(0, 0);
                duracion = qMax<qint64>(1, primerDia.daysTo(fin->fecha) + (acabaConHora ? 1 : 0));
            }
            if (duracion > kDiasEventoMaximo) {
                r.avisos << QStringLiteral("El evento «%1» dura %2 días: se toman solo los %3 primeros.")
                                .arg(resumen)
                                .arg(duracion)
                                .arg(kDiasEventoMaximo);
                duracion = kDiasEventoMaximo;
            }
            QString nota;
            if (!todoElDia)
                nota = QStringLiteral("Evento con hora (%1): se toma su fecha.").arg(primero.hora.toString(QStringLiteral("HH:mm")));
            else if (duracion > 1)
                nota = QStringLiteral("Evento de %1 días, del %2 al %3.")
                           .arg(duracion)
                           .arg(TextoFecha(primerDia), TextoFecha(primerDia.addDays(duracion - 1)));

            // The dates the event starts on: DTSTART alone, or the set its
            // rule and its RDATEs make (RFC 5545), less its EXDATEs.
            QList<QDate> comienzos;
            icalproperty *pRegla = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
            const bool conFechas = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY) != nullptr;
            if (!pRegla && !conFechas) {
                comienzos << primerDia;
            } else {
                QSet<QDate> excluidas, tomadas;
                for (icalproperty *x = icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); x;
                     x = icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY)) {
                    const icaltimetype t = icalproperty_get_exdate(x);
                    if (!icaltime_is_null_time(t))
                        excluidas.insert(Local(t).fecha);
                }
                // A rule may run for ever: its dates are taken within the
                // years wanted only. Without one the dates are as fixed as
                // those of an event that does not repeat.
                const auto anadir = [&](const QDate &dia) {
                    if (dia.isValid() && (!pRegla || (dia.year() >= desde && dia.year() <= hasta)) && !excluidas.contains(dia)
                        && !tomadas.contains(dia)) {
                        tomadas.insert(dia);
                        comienzos << dia;
                    }
                };
                const icalrecurrencetype regla = pRegla ? icalproperty_get_rrule(pRegla) : icalrecurrencetype{};
                if (!pRegla) {
                    anadir(primerDia);
                } else if (regla.freq == ICAL_NO_RECURRENCE) {
                    r.avisos << QStringLiteral("La regla de repetición de «%1» no se entiende: se toma solo su primera fecha.").arg(resumen);
                    anadir(primerDia);
                } else if (regla.freq < ICAL_DAILY_RECURRENCE) {
                    r.avisos << QStringLiteral("«%1» se repite más de una vez al día: se toma solo su primera fecha.").arg(resumen);
                    anadir(primerDia);
                } else if (presupuestoAgotado) {
                    anadir(primerDia);
                } else {
                    icalrecur_iterator *it = icalrecur_iterator_new(regla, inicio);
                    // Straight to the first year wanted when the rule allows it.
                    if (it && Fecha(inicio).year() < desde && regla.count == 0)
                        icalrecur_iterator_set_start(it, SoloFecha(QDate(desde, 1, 1)));
                    int pasosRegla = 0;
                    bool cortada = false;
                    for (icaltimetype t = it ? icalrecur_iterator_next(it) : icaltime_null_time(); !icaltime_is_null_time(t);
                         t = icalrecur_iterator_next(it)) {
                        if (t.year > hasta)
                            break;
                        if (++pasosRegla > kPasosRegla || ++pasos > kPasosArchivo) {
                            cortada = true;
                            break;
                        }
                        anadir(Local(t, utc).fecha);
                    }
                    if (it)
                        icalrecur_iterator_free(it);
                    icalerror_clear_errno();
                    if (cortada) {
                        presupuestoAgotado = presupuestoAgotado || pasos > kPasosArchivo;
                        r.avisos << QStringLiteral("«%1» se repite demasiadas veces: se han tomado sus primeras fechas.").arg(resumen);
                    }
                }
                bool cortada = false;
                for (icalproperty *x = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); x && !cortada;
                     x = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
                    if (++pasos > kPasosArchivo)
                        cortada = true;
                    else
                        anadir(FechaRdate(x));
                }
                if (cortada && !presupuestoAgotado) {
                    presupuestoAgotado = true;
                    r.avisos << QStringLiteral("«%1» se repite demasiadas veces: se han tomado sus primeras fechas.").arg(resumen);
                }
                if (!nota.isEmpty())
                    nota += u' ';
                nota += QStringLiteral("Se repite.");
            }

            for (const QDate &comienzo : comienzos)
                for (qint64 i = 0; i < duracion; ++i)
                    r.dias.append({comienzo.addDays(i), resumen, nota});
        }
    }
    std::stable_sort(r.dias.begin(), r.dias.end(), [](const DiaIcs &a, const DiaIcs &b) { return a.fecha < b.fecha; });
    if (errores > 0)
        r.avisos << QStringLiteral("%1 línea%2 del archivo no se %3 podido leer (quizá mal plegada%2); se ha tomado lo demás.")
                        .arg(errores)
                        .arg(errores == 1 ? QString() : QStringLiteral("s"))
                        .arg(errores == 1 ? QStringLiteral("ha") : QStringLiteral("han"));
    if (cancelados > 0)
        r.avisos << QStringLiteral("Eventos cancelados dejados fuera: %1.").arg(cancelados);
    if (otros > 0)
        r.avisos << QStringLiteral("Tareas y notas del diario dejadas fuera: %1.").arg(otros);
    return r;
}

QString ResumenTipo(QChar codigo)
{
    switch (codigo.unicode()) {
    case '0':
        return QStringLiteral("Festivo nacional");
    case '1':
        return QStringLiteral("Festivo provincial");
    case '2':
        return QStringLiteral("Festivo local");
    default:
        return QStringLiteral("Festivo");
    }
}

QByteArray Escribir(const QList<Festivo> &festivos, const QDateTime &sello)
{
    icalerror_set_errors_are_fatal(0);
    icalcomponent *cal = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(cal, icalproperty_new_prodid("-//Tallyra//Festivos//ES"));
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(cal, icalproperty_new_method(ICAL_METHOD_PUBLISH));
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(sello.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    // A calendar program that imports the file again updates the event of
    // the same UID when its SEQUENCE is higher. A calendar keeps no history
    // of its days, so the revision is the export's own minute: it grows from
    // one export to the next, so past any change of a day's kind, and the
    // same holidays exported at the same moment give the same text. Whole
    // minutes since 2000 fit the field's 32 bits until the year 6000; two
    // exports within one minute are told apart by DTSTAMP, the tie-breaker.
    const qint64 minutos = QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc()).secsTo(sello) / 60;
    const int secuencia = int(qBound<qint64>(0, minutos, qint64(std::numeric_limits<qint32>::max())));
    for (const Festivo &f : festivos) {
        const QDate dia = Funcion::SerialAFecha(f.fecha);
        if (!dia.isValid())
            continue;
        // One event per day, whatever its kind: a day that changes kind is
        // the same event revised, not a second one beside it.
        const QByteArray uid = (dia.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("@festivos.tallyra")).toUtf8();
        icalcomponent *ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(ev, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(ev, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(ev, icalproperty_new_sequence(secuencia));
        icalcomponent_add_property(ev, icalproperty_new_dtstart(SoloFecha(dia)));
        icalcomponent_add_property(ev, icalproperty_new_dtend(SoloFecha(dia.addDays(1))));
        icalcomponent_add_property(ev, icalproperty_new_summary(ResumenTipo(f.codigo).toUtf8().constData()));
        icalcomponent_add_property(ev, icalproperty_new_categories("Festivos"));
        // A holiday does not make the day busy in the user's agenda.
        icalcomponent_add_property(ev, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(cal, ev);
    }
    char *texto = icalcomponent_as_ical_string_r(cal);
    QByteArray salida(texto);
    std::free(texto);
    icalcomponent_free(cal);
    return salida;
}

} // namespace Ics
