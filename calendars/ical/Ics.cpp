// iCalendar holidays through libical.

#include "Ics.h"

#include "BaseCalendario.h"
#include "FechaHora.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>
#include <cstdlib>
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

// Every X-LIC-ERROR libical left where it could not read a line.
int Errores(icalcomponent *c)
{
    int n = icalcomponent_count_properties(c, ICAL_XLICERROR_PROPERTY);
    for (icalcomponent *h = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); h;
         h = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        n += Errores(h);
    return n;
}

QString Tzid(icalproperty *p)
{
    icalparameter *z = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    return z ? U(icalparameter_get_tzid(z)) : QString();
}

} // namespace

struct Archivo::Privado {
    icalcomponent *raiz = nullptr;
    QList<icalcomponent *> calendarios;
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

Archivo Archivo::Leer(const QByteArray &contenido)
{
    const QString noEs = QStringLiteral("El archivo no es un calendario iCalendar (.ics)");
    if (contenido.size() > kTamanoMaximo)
        throw ErrorIcs(QStringLiteral("El archivo es demasiado grande para ser un calendario de festivos "
                                      "(%1 MB; se admiten hasta %2 MB).")
                           .arg(contenido.size() / (1024 * 1024))
                           .arg(kTamanoMaximo / (1024 * 1024)));
    if (contenido.contains('\0'))
        throw ErrorIcs(noEs + QStringLiteral(": contiene datos binarios."));
    QByteArray texto = contenido;
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3);
    if (!texto.trimmed().toUpper().startsWith("BEGIN:VCALENDAR"))
        throw ErrorIcs(noEs + QStringLiteral(": no empieza por «BEGIN:VCALENDAR»."));

    icalerror_set_errors_are_fatal(0);
    auto p = std::make_unique<Privado>();
    p->raiz = icalparser_parse_string(texto.constData());
    icalerror_clear_errno();
    if (p->raiz && icalcomponent_isa(p->raiz) == ICAL_VCALENDAR_COMPONENT) {
        p->calendarios << p->raiz;
    } else if (p->raiz) {
        for (icalcomponent *c = icalcomponent_get_first_component(p->raiz, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(p->raiz, ICAL_VCALENDAR_COMPONENT))
            p->calendarios << c;
    }
    if (p->calendarios.isEmpty())
        throw ErrorIcs(noEs + QStringLiteral(": no se ha encontrado ningún calendario en él."));
    return Archivo(std::move(p));
}

Archivo Archivo::LeerArchivo(const QString &ruta)
{
    QFile f(ruta);
    const QFileInfo info(ruta);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        throw ErrorIcs(QStringLiteral("No se puede leer el archivo %1.").arg(QFileInfo(ruta).fileName()));
    if (f.size() > kTamanoMaximo)
        throw ErrorIcs(QStringLiteral("El archivo es demasiado grande para ser un calendario de festivos "
                                      "(%1 MB; se admiten hasta %2 MB).")
                           .arg(f.size() / (1024 * 1024))
                           .arg(kTamanoMaximo / (1024 * 1024)));
    return Leer(f.read(kTamanoMaximo + 1));
}

QPair<int, int> Archivo::AnyosFijos() const
{
    int primero = 0, ultimo = 0;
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
            primero = primero ? qMin(primero, t.year) : t.year;
            ultimo = qMax(ultimo, t.year);
        }
    return {primero, ultimo};
}

Lectura Archivo::Dias(int desde, int hasta) const
{
    Lectura r;
    int pasos = 0;
    bool presupuestoAgotado = false;
    QSet<QString> zonasAvisadas;
    int errores = 0, cancelados = 0, otros = 0;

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
            icalproperty *pInicio = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
            const icaltimetype inicio = pInicio ? icalproperty_get_dtstart(pInicio) : icaltime_null_time();
            if (icaltime_is_null_time(inicio) || !Fecha(inicio).isValid()) {
                r.avisos << QStringLiteral("El evento «%1» no tiene una fecha de inicio válida y se ha dejado fuera.").arg(resumen);
                continue;
            }

            // The date the event starts on: a timed one on its own local date.
            QDate primerDia = Fecha(inicio);
            QString nota;
            if (!inicio.is_date) {
                const QString zona = Tzid(pInicio);
                if (icaltime_is_utc(inicio)) {
                    primerDia = QDateTime(primerDia, QTime(inicio.hour, inicio.minute, inicio.second), QTimeZone::utc())
                                    .toLocalTime()
                                    .date();
                } else if (!zona.isEmpty() && !zonasDelArchivo.contains(zona) && !QTimeZone(zona.toUtf8()).isValid()
                           && !zonasAvisadas.contains(zona)) {
                    zonasAvisadas.insert(zona);
                    r.avisos << QStringLiteral("Zona horaria desconocida «%1»: sus fechas se toman tal como están escritas.").arg(zona);
                }
                nota = QStringLiteral("Evento con hora (%1): se toma su fecha.")
                           .arg(QTime(inicio.hour, inicio.minute).toString(QStringLiteral("HH:mm")));
            }

            // How many days each occurrence covers: DTEND is exclusive.
            int duracion = 1;
            if (inicio.is_date) {
                if (icalproperty *pFin = icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY)) {
                    const icaltimetype fin = icalproperty_get_dtend(pFin);
                    if (!icaltime_is_null_time(fin) && Fecha(fin).isValid())
                        duracion = int(qMax<qint64>(1, Fecha(inicio).daysTo(Fecha(fin))));
                } else if (icalproperty *pDur = icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY)) {
                    const icaldurationtype dur = icalproperty_get_duration(pDur);
                    if (!dur.is_neg)
                        duracion = qMax(1, int(dur.days + 7 * dur.weeks));
                }
                if (duracion > kDiasEventoMaximo) {
                    r.avisos << QStringLiteral("El evento «%1» dura %2 días: se toman solo los %3 primeros.")
                                    .arg(resumen)
                                    .arg(duracion)
                                    .arg(kDiasEventoMaximo);
                    duracion = kDiasEventoMaximo;
                }
                if (duracion > 1)
                    nota = QStringLiteral("Evento de %1 días, del %2 al %3.")
                               .arg(duracion)
                               .arg(TextoFecha(primerDia), TextoFecha(primerDia.addDays(duracion - 1)));
            }

            // The dates the event starts on: one, or those of its rule.
            QList<QDate> comienzos;
            icalproperty *pRegla = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
            const bool repite = pRegla != nullptr;
            if (!repite) {
                comienzos << primerDia;
            } else {
                const icalrecurrencetype regla = icalproperty_get_rrule(pRegla);
                const int desfase = int(Fecha(inicio).daysTo(primerDia));
                QSet<QDate> excluidas;
                for (icalproperty *x = icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); x;
                     x = icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY))
                    excluidas.insert(Fecha(icalproperty_get_exdate(x)).addDays(desfase));
                const auto anadir = [&](const QDate &dia) {
                    if (dia.isValid() && dia.year() >= desde && dia.year() <= hasta && !excluidas.contains(dia))
                        comienzos << dia;
                };
                if (regla.freq == ICAL_NO_RECURRENCE) {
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
                        anadir(Fecha(t).addDays(desfase));
                    }
                    if (it)
                        icalrecur_iterator_free(it);
                    icalerror_clear_errno();
                    if (cortada) {
                        presupuestoAgotado = presupuestoAgotado || pasos > kPasosArchivo;
                        r.avisos << QStringLiteral("«%1» se repite demasiadas veces: se han tomado sus primeras fechas.").arg(resumen);
                    }
                }
                for (icalproperty *x = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); x;
                     x = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
                    const icaldatetimeperiodtype rd = icalproperty_get_rdate(x);
                    const icaltimetype t = icaltime_is_null_time(rd.time) ? rd.period.start : rd.time;
                    if (!icaltime_is_null_time(t))
                        anadir(Fecha(t).addDays(desfase));
                }
                if (!nota.isEmpty())
                    nota += u' ';
                nota += QStringLiteral("Se repite.");
            }

            for (const QDate &comienzo : comienzos)
                for (int i = 0; i < duracion; ++i)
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
    for (const Festivo &f : festivos) {
        const QDate dia = Funcion::SerialAFecha(f.fecha);
        if (!dia.isValid())
            continue;
        const QString codigo = f.codigo.isNull() ? QStringLiteral("x") : QString(f.codigo);
        const QByteArray uid = (dia.toString(QStringLiteral("yyyyMMdd")) + u'-' + codigo
                                + QStringLiteral("@festivos.tallyra"))
                                   .toUtf8();
        icalcomponent *ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(ev, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(ev, icalproperty_new_dtstamp(stamp));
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
