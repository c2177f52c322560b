// The deadline rules, their messages and the working's texts.

#include "Plazos.h"

namespace Plazos {

Error::Error(Clase clase, const QStringList &datos)
    : std::runtime_error(Texto(clase, datos).toStdString()), clase_(clase), mensaje_(Texto(clase, datos))
{
}

QString Error::Texto(Clase clase, const QStringList &datos)
{
    auto dato = [&](int i) { return i < datos.size() ? datos.at(i) : QString(); };
    switch (clase) {
    case Clase::FechaInexistente:
        return QStringLiteral("La fecha «%1» no existe.").arg(dato(0));
    case Clase::FechaFueraDeRango:
        return QStringLiteral("La fecha %1 está fuera de los años que admiten los calendarios (1900 a 2100).").arg(dato(0));
    case Clase::HoraInvalida:
        return QStringLiteral("La hora «%1» no es válida: escríbala como HH:MM, de 00:00 a 23:59.").arg(dato(0));
    case Clase::HoraNecesaria:
        return QStringLiteral("Un plazo en horas necesita la hora de la notificación.");
    case Clase::HoraSinHoras:
        return QStringLiteral("La hora de la notificación solo se usa en los plazos en horas.");
    case Clase::CantidadNoPositiva:
        return QStringLiteral("La cantidad del plazo debe ser un número entero mayor que cero.");
    case Clase::CantidadExcesiva:
        return QStringLiteral("Un plazo de %1 %2 es demasiado largo: como mucho %3.").arg(dato(0), dato(1), dato(2));
    case Clase::HorasExcesivas:
        return QStringLiteral("Un plazo de más de 24 horas se da en días.");
    case Clase::UnidadDesconocida:
        return QStringLiteral("Unidad desconocida «%1»: habiles, naturales, meses, anios u horas.").arg(dato(0));
    case Clase::TipoDesconocido:
        return QStringLiteral("Tipo de plazo desconocido «%1»: administrativo, civil, contencioso, social, penal, codigo-civil o tributario.").arg(dato(0));
    case Clase::UnidadNoAdmitida:
        return QStringLiteral("Un plazo %2 no se cuenta en %1.").arg(dato(0), dato(1));
    case Clase::OpcionNoAdmitida:
        return QStringLiteral("La opción «%1» no se aplica a un plazo %2.").arg(dato(0), dato(1));
    case Clase::CalendarioNoEncontrado:
        return QStringLiteral("No se encuentra el calendario %1.").arg(dato(0));
    case Clase::CalendarioDanado:
        return QStringLiteral("No se puede leer el calendario %1: %2").arg(dato(0), dato(1));
    case Clase::DemasiadosCalendarios:
        return QStringLiteral("Un plazo se cuenta con uno o dos calendarios, no más.");
    }
    return {};
}

// ---------------------------------------------------------------------------
// Sources of the rules. Each article cited below was read on these pages:
// - Ley 39/2015 art. 30 (hours 30.1, business days 30.2, day after 30.3,
//   months and years 30.4, next business day 30.5, two places 30.6):
//   laboralpensiones.com/como-se-computan-los-plazos-administrativos/ and
//   procedimientoadministrativocomun.blogspot.com/2016/07/plazos-4.html
// - LOPJ 182.1 (weekends, holidays; until 2022 also 24 and 31 December),
//   183 (August and, since Ley Orgánica 14/2022 of 22 December, BOE of 23
//   December 2022, 24 December to 6 January), 184.1 (criminal investigation:
//   every day and hour), 185 (days exclude non-business days; a last day
//   that is not one moves): ws.studylib.es/doc/5302299 (old text) and
//   stajandalucia.es/staj-informa-das-inhbiles-en-diciembre-y-enero (the 2022 text)
// - LEC 130.2, 133 (day after, days, months date to date, next business day),
//   135.5 (until 15:00 of the next business day), 162.2 (mailbox not opened
//   in three days): blog.sepin.es/2018/06/presentacion-demanda-civil-dia-de-gracia/,
//   luisferrer.abogado/plazos-procesales-en-agosto-de-2023,
//   abogacia.es/faq/lexnet-a-los-tres-dias-de-no-abrir-una-notificacion-...
// - LJCA 128.2 (August does not run) and STS 552/2022 of 10 May (notified in
//   August: the count starts on 1 September and two months end on 1
//   November): juridicoadministrativo.es/?p=17809, iustel.com ref 1225206
// - LRJS 43.4 (August and 24 December - 6 January, except dismissal and the
//   other listed proceedings), 45.1 (grace day):
//   morenoanguitaabogados.com/el-mes-de-agosto-es-habil-en-algunos-supuestos-laborales/,
//   legalionabogados.com/actualidad/blog/plazos-laborales-agosto,
//   economistjurist.es (auto del TSJ de C. Valenciana sobre el art. 135 LEC)
// - Real Decreto-ley 16/2020 art. 1 (11 to 31 August 2020 business days for
//   the courts, weekends and holidays excepted): crowe.com/es/insights/nuevas-medidas-procesales-para-la-recuperaciom
// - Código Civil art. 5: legadea.com/articulo-5-del-codigo-civil
// - Ley General Tributaria art. 62.2 and 62.5: clubdelasesor.com/plazos-para-pagar-las-deudas-tributarias/
// ---------------------------------------------------------------------------

namespace {

const QString kSinDia = QStringLiteral("dd/MM/yyyy");

QString Fecha(const QDate &d) { return d.toString(kSinDia); }

QString FechaDia(const QDate &d) { return Fecha(d) + QLatin1Char(' ') + NombreDia(d); }

QString Hora(const QTime &t)
{
    // The end of a day is kept as 23:59:59.999 and said as 24:00.
    if (t == QTime(23, 59, 59, 999))
        return QStringLiteral("24:00");
    return t.toString(QStringLiteral("HH:mm"));
}

// The kinds whose business days leave out August and Christmas.
bool TribunalConVacaciones(Tipo t)
{
    return t == Tipo::JudicialCivil || t == Tipo::Contencioso || t == Tipo::Social;
}

// Ley Orgánica 14/2022 (BOE of 23 December 2022): from then on every day from
// 24 December to 6 January is not a business day for the courts.
const QDate kReformaNavidad(2022, 12, 23);

struct Articulos {
    QString inhabil;    // weekends and holidays
    QString inicio;     // the day after
    QString dias;       // counting days
    QString meses;      // months and years
    QString traslado;   // the next business day
    QString gracia;     // the grace day
};

Articulos ArticulosDe(Tipo t)
{
    switch (t) {
    case Tipo::Administrativo:
        return {QStringLiteral("art. 30.2 Ley 39/2015"), QStringLiteral("art. 30.3 Ley 39/2015"),
                QStringLiteral("art. 30.2 Ley 39/2015"), QStringLiteral("art. 30.4 Ley 39/2015"),
                QStringLiteral("art. 30.5 Ley 39/2015"), {}};
    case Tipo::JudicialCivil:
        return {QStringLiteral("art. 130.2 LEC"), QStringLiteral("art. 133.1 LEC"), QStringLiteral("art. 133.2 LEC"),
                QStringLiteral("art. 133.3 LEC"), QStringLiteral("art. 133.4 LEC"), QStringLiteral("art. 135.5 LEC")};
    case Tipo::Contencioso:
        return {QStringLiteral("art. 182.1 LOPJ"), QStringLiteral("art. 185.1 LOPJ"), QStringLiteral("art. 185.1 LOPJ"),
                QStringLiteral("art. 185.1 LOPJ y art. 5.1 Código Civil"), QStringLiteral("art. 185.2 LOPJ"),
                QStringLiteral("art. 135.5 LEC")};
    case Tipo::Social:
        return {QStringLiteral("art. 182.1 LOPJ"), QStringLiteral("art. 185.1 LOPJ"), QStringLiteral("art. 185.1 LOPJ"),
                QStringLiteral("art. 185.1 LOPJ y art. 5.1 Código Civil"), QStringLiteral("art. 185.2 LOPJ"),
                QStringLiteral("art. 45.1 LRJS")};
    case Tipo::Penal:
        return {QStringLiteral("art. 184.1 LOPJ"), QStringLiteral("art. 185.1 LOPJ"), QStringLiteral("art. 184.1 LOPJ"),
                QStringLiteral("art. 185.1 LOPJ y art. 5.1 Código Civil"), {}, {}};
    case Tipo::CodigoCivil:
        return {{}, QStringLiteral("art. 5.1 Código Civil"), QStringLiteral("art. 5.2 Código Civil"),
                QStringLiteral("art. 5.1 Código Civil"), {}, {}};
    case Tipo::Tributario:
        return {QStringLiteral("art. 30.2 Ley 39/2015"), {}, {}, {}, QStringLiteral("art. 62.2 LGT"), {}};
    }
    return {};
}

// Why a day is not a business day; clase Habil when it is one.
struct Calificacion {
    enum Clase { Habil, Inhabil } clase = Habil;
    QString motivo;
    QString articulo;
};

class Computo {
public:
    Computo(const Solicitud &s, const FuenteFestivos *primera, const FuenteFestivos *segunda)
        : s_(s), primera_(primera), segunda_(segunda), art_(ArticulosDe(s.tipo))
    {
    }

    Resultado Calcular();

private:
    Calificacion Calificar(const QDate &d) const;
    // Calificar for the days that decide whether a last day moves; for a
    // criminal investigation every day is one, for the Civil Code option
    // weekends and the calendar's holidays are not.
    bool EsHabil(const QDate &d) const { return Calificar(d).clase == Calificacion::Habil; }
    void Excluir(const QDate &d, const Calificacion &c);
    void Paso_(Paso::Clase clase, const QDate &d, const QString &motivo, const QString &articulo, int cuenta = 0,
               const QTime &hora = {});
    // Moves fin forward to a business day, leaving out the days in between.
    QDate Trasladar(const QDate &fin, const QString &motivo, const QString &articulo);
    QDate Comprobar(const QDate &d) const;
    void Dias();
    void Meses();
    void Horas();
    void Tributario();
    void Gracia();
    void Avisos(const QDate &desde, const QDate &hasta);

    const Solicitud &s_;
    const FuenteFestivos *primera_;
    const FuenteFestivos *segunda_;
    Articulos art_;
    Resultado r_;
    QDate notificacion_;  // the day the notification counts as made
};

Calificacion Computo::Calificar(const QDate &d) const
{
    const Tipo t = s_.tipo;
    if (t == Tipo::Penal)
        return {};
    const int mes = d.month();
    const int dia = d.day();
    const bool social = t == Tipo::Social;
    if (TribunalConVacaciones(t)) {
        const bool urgente = social && s_.agostoHabil;
        if (mes == 8 && !urgente) {
            // Real Decreto-ley 16/2020 art. 1: 11 to 31 August 2020 were
            // business days for the courts, weekends and holidays excepted.
            if (!(d.year() == 2020 && dia >= 11))
                return {Calificacion::Inhabil, QStringLiteral("agosto"),
                        social ? QStringLiteral("art. 43.4 LRJS") : QStringLiteral("art. 183 LOPJ")};
        }
        const bool navidad = (mes == 12 && dia >= 24) || (mes == 1 && dia <= 6);
        if (navidad && d > kReformaNavidad) {
            if (!urgente)
                return {Calificacion::Inhabil, QStringLiteral("periodo de Navidad"),
                        social ? QStringLiteral("art. 43.4 LRJS") : QStringLiteral("art. 183 LOPJ")};
        } else if (mes == 12 && (dia == 24 || dia == 31)) {
            // Before Ley Orgánica 14/2022 only these two days, for every proceeding.
            return {Calificacion::Inhabil, QStringLiteral("%1 de diciembre").arg(dia),
                    QStringLiteral("art. 182.1 LOPJ, redacción anterior a la Ley Orgánica 14/2022")};
        }
    }
    const int semana = d.dayOfWeek();
    const QString articulo = art_.inhabil.isEmpty() ? art_.traslado : art_.inhabil;
    if (semana == 6)
        return {Calificacion::Inhabil, QStringLiteral("sábado"), articulo};
    if (semana == 7)
        return {Calificacion::Inhabil, QStringLiteral("domingo"), articulo};
    for (const FuenteFestivos *f : {primera_, segunda_}) {
        if (!f)
            continue;
        const std::optional<InfoFestivo> info = f->Festivo(d);
        if (!info)
            continue;
        QString motivo;
        switch (info->clase) {
        case ClaseFestivo::Nacional: motivo = QStringLiteral("festivo nacional"); break;
        case ClaseFestivo::Autonomico: motivo = QStringLiteral("festivo autonómico"); break;
        case ClaseFestivo::Local: motivo = QStringLiteral("festivo local"); break;
        }
        if (!info->nombre.isEmpty())
            motivo += QStringLiteral(" (%1)").arg(info->nombre);
        if (segunda_)
            motivo += QStringLiteral(" en ") + f->Nombre();
        QString a = articulo;
        if (segunda_ && s_.tipo == Tipo::Administrativo)
            a = QStringLiteral("art. 30.6 Ley 39/2015");
        return {Calificacion::Inhabil, motivo, a};
    }
    return {};
}

void Computo::Paso_(Paso::Clase clase, const QDate &d, const QString &motivo, const QString &articulo, int cuenta,
                    const QTime &hora)
{
    Paso p;
    p.clase = clase;
    p.desde = d;
    p.hasta = d;
    p.motivo = motivo;
    p.articulo = articulo;
    p.cuenta = cuenta;
    p.hora = hora;
    r_.pasos.append(p);
}

void Computo::Excluir(const QDate &d, const Calificacion &c)
{
    if (!r_.pasos.isEmpty()) {
        Paso &ultimo = r_.pasos.last();
        if (ultimo.clase == Paso::Clase::Excluido && ultimo.hasta.addDays(1) == d && ultimo.articulo == c.articulo) {
            if (ultimo.motivo == c.motivo) {
                ultimo.hasta = d;
                return;
            }
            if (ultimo.motivo == QStringLiteral("sábado") && c.motivo == QStringLiteral("domingo")) {
                ultimo.motivo = QStringLiteral("sábado y domingo");
                ultimo.hasta = d;
                return;
            }
        }
    }
    Paso p;
    p.clase = Paso::Clase::Excluido;
    p.desde = d;
    p.hasta = d;
    p.motivo = c.motivo;
    p.articulo = c.articulo;
    r_.pasos.append(p);
}

// Every date the computation reaches stays within the calendars' years.
QDate Computo::Comprobar(const QDate &d) const
{
    if (!d.isValid() || d.year() < kPrimerAnyo || d.year() > kUltimoAnyo)
        throw Error(Error::Clase::FechaFueraDeRango, {d.isValid() ? Fecha(d) : QStringLiteral("final")});
    return d;
}

QDate Computo::Trasladar(const QDate &fin, const QString &motivo, const QString &articulo)
{
    QDate d = fin;
    Calificacion c = Calificar(d);
    if (c.clase == Calificacion::Habil)
        return fin;
    while (c.clase != Calificacion::Habil) {
        Excluir(d, c);
        d = Comprobar(d.addDays(1));
        c = Calificar(d);
    }
    Paso_(Paso::Clase::Traslado, d, motivo, articulo);
    return d;
}

void Computo::Dias()
{
    const bool naturales = s_.unidad == Unidad::DiasNaturales || s_.tipo == Tipo::Penal
                           || s_.tipo == Tipo::CodigoCivil;
    QDate d = notificacion_;
    int cuenta = 0;
    const QString articulo = naturales && s_.tipo == Tipo::Administrativo
                                 ? QStringLiteral("art. 30.2 Ley 39/2015, días naturales")
                                 : art_.dias;
    while (cuenta < s_.cantidad) {
        d = Comprobar(d.addDays(1));
        if (!naturales) {
            const Calificacion c = Calificar(d);
            if (c.clase != Calificacion::Habil) {
                Excluir(d, c);
                continue;
            }
        }
        ++cuenta;
        if (cuenta == 1)
            Paso_(Paso::Clase::Inicio, d, QStringLiteral("Primer día del cómputo, el siguiente a la notificación"),
                  art_.inicio, 1);
    }
    if (s_.cantidad > 1)
        Paso_(Paso::Clase::Fin, d, QStringLiteral("Día %1 del plazo").arg(s_.cantidad), articulo, s_.cantidad);
    r_.ultimoDia = d;
    if (!naturales)
        return;
    if (s_.tipo == Tipo::Administrativo) {
        r_.ultimoDia = Trasladar(d, QStringLiteral("El último día es inhábil: pasa al primer día hábil siguiente"),
                                 art_.traslado);
    } else if (s_.tipo == Tipo::CodigoCivil && s_.moverInhabil) {
        r_.ultimoDia = Trasladar(d, QStringLiteral("Opción elegida: el último día inhábil pasa al primer día hábil "
                                                   "siguiente (cuestión discutida)"),
                                 {});
        if (r_.ultimoDia != d)
            r_.sinTraslado = d;
    }
}

void Computo::Meses()
{
    const bool anyos = s_.unidad == Unidad::Anyos;
    const int meses = anyos ? s_.cantidad * 12 : s_.cantidad;
    QDate ancla = notificacion_;
    if (s_.tipo == Tipo::Contencioso && ancla.month() == 8) {
        // Notified in August: the count starts on 1 September and runs date
        // to date from it (STS 552/2022: two months end on 1 November).
        ancla = QDate(ancla.year(), 9, 1);
        Paso_(Paso::Clase::Inicio, ancla, QStringLiteral("Notificación en agosto: el cómputo empieza el 1 de septiembre"),
              QStringLiteral("art. 128.2 LJCA"));
    } else {
        Paso_(Paso::Clase::Inicio, Comprobar(ancla.addDays(1)),
              QStringLiteral("El cómputo empieza el día siguiente a la notificación"), art_.meses);
    }
    // QDate::addMonths gives the month's last day when the month has no such
    // day, which is the end-of-month rule itself (29/02/2028 + 1 año = 28/02/2029).
    if (ancla.addMonths(meses).year() > kUltimoAnyo)
        throw Error(Error::Clase::FechaFueraDeRango, {Fecha(ancla.addMonths(meses))});
    QDate fin = ancla.addMonths(meses);
    if (s_.tipo == Tipo::Contencioso) {
        // LJCA 128.2: August does not run; every August the period crosses
        // adds a month, and the count is made again until it is stable.
        int extra = 0;
        for (;;) {
            fin = ancla.addMonths(meses + extra);
            int agostos = 0;
            for (int y = ancla.year(); y <= fin.year(); ++y)
                if (QDate(y, 8, 31) > ancla && QDate(y, 8, 1) <= fin)
                    ++agostos;
            if (agostos == extra)
                break;
            extra = agostos;
        }
        if (extra > 0)
            Paso_(Paso::Clase::Aviso, fin,
                  QStringLiteral("Agosto no corre: %1 más").arg(extra == 1 ? QStringLiteral("un mes")
                                                                            : QStringLiteral("%1 meses").arg(extra)),
                  QStringLiteral("art. 128.2 LJCA"));
    }
    Comprobar(fin);
    if (fin.day() < ancla.day())
        Paso_(Paso::Clase::FinDeMes, fin,
              QStringLiteral("El mes de vencimiento no tiene día %1: vence el último día del mes").arg(ancla.day()),
              art_.meses);
    else
        Paso_(Paso::Clase::Fin, fin, QStringLiteral("Vence el mismo día del mes de vencimiento"), art_.meses);
    r_.ultimoDia = fin;
    if (s_.tipo == Tipo::Penal)
        return;
    if (s_.tipo == Tipo::CodigoCivil) {
        if (s_.moverInhabil) {
            r_.ultimoDia = Trasladar(fin, QStringLiteral("Opción elegida: el último día inhábil pasa al primer día "
                                                         "hábil siguiente (cuestión discutida)"),
                                     {});
            if (r_.ultimoDia != fin)
                r_.sinTraslado = fin;
        }
        return;
    }
    r_.ultimoDia = Trasladar(fin, QStringLiteral("El último día es inhábil: pasa al primer día hábil siguiente"),
                             art_.traslado);
}

void Computo::Horas()
{
    qint64 resto = qint64(s_.cantidad) * 60;
    QDate d = notificacion_;
    int minuto = s_.hora.hour() * 60 + s_.hora.minute();
    if (s_.tipo == Tipo::Penal) {
        // Every hour counts (art. 184.1 LOPJ): straight through.
        const qint64 total = minuto + resto;
        d = Comprobar(d.addDays(total / 1440));
        const int m = int(total % 1440);
        r_.ultimoDia = d;
        r_.hora = QTime(m / 60, m % 60);
        Paso_(Paso::Clase::Fin, d, QStringLiteral("Fin del plazo, contadas todas las horas"),
              QStringLiteral("art. 184.1 LOPJ"), 0, r_.hora);
        return;
    }
    // Art. 30.1 Ley 39/2015: only the hours of business days count, minute
    // by minute from the notification's.
    for (;;) {
        const Calificacion c = Calificar(d);
        if (c.clase != Calificacion::Habil) {
            Excluir(d, c);
            d = Comprobar(d.addDays(1));
            minuto = 0;
            continue;
        }
        const int quedan = 1440 - minuto;
        if (resto <= quedan) {
            const int m = int(minuto + resto);
            r_.ultimoDia = d;
            r_.hora = m == 1440 ? QTime(23, 59, 59, 999) : QTime(m / 60, m % 60);
            break;
        }
        resto -= quedan;
        d = Comprobar(d.addDays(1));
        minuto = 0;
    }
    Paso_(Paso::Clase::Fin, r_.ultimoDia,
          QStringLiteral("Fin del plazo, contadas de minuto en minuto solo las horas de días hábiles"),
          QStringLiteral("art. 30.1 Ley 39/2015"), 0, r_.hora);
}

void Computo::Tributario()
{
    const QDate n = notificacion_;
    const bool primeraQuincena = n.day() <= 15;
    QDate fin;
    QString motivo;
    QString articulo;
    if (s_.apremio) {
        articulo = QStringLiteral("art. 62.5 LGT");
        if (primeraQuincena) {
            fin = QDate(n.year(), n.month(), 20);
            motivo = QStringLiteral("Providencia de apremio notificada entre los días 1 y 15: hasta el día 20 del mismo mes");
        } else {
            const QDate m = n.addMonths(1);
            fin = QDate(m.year(), m.month(), 5);
            motivo = QStringLiteral("Providencia de apremio notificada entre el día 16 y el último del mes: hasta el "
                                    "día 5 del mes siguiente");
        }
    } else {
        articulo = QStringLiteral("art. 62.2 LGT");
        if (primeraQuincena) {
            const QDate m = n.addMonths(1);
            fin = QDate(m.year(), m.month(), 20);
            motivo = QStringLiteral("Liquidación notificada entre los días 1 y 15: hasta el día 20 del mes posterior");
        } else {
            const QDate m = n.addMonths(2);
            fin = QDate(m.year(), m.month(), 5);
            motivo = QStringLiteral("Liquidación notificada entre el día 16 y el último del mes: hasta el día 5 del "
                                    "segundo mes posterior");
        }
    }
    Comprobar(fin);
    Paso_(Paso::Clase::Fin, fin, motivo, articulo);
    r_.ultimoDia = Trasladar(fin, QStringLiteral("Ese día no es hábil: hasta el inmediato hábil siguiente"), articulo);
}

void Computo::Gracia()
{
    QDate d = r_.ultimoDia;
    // The grace day is the next business day of the court.
    do {
        d = Comprobar(d.addDays(1));
    } while (!EsHabil(d));
    r_.gracia = d;
    Paso_(Paso::Clase::Gracia, d, QStringLiteral("Día de gracia: presentación de escritos el día hábil siguiente"),
          art_.gracia, 0, QTime(15, 0));
}

void Computo::Avisos(const QDate &desde, const QDate &hasta)
{
    if (!primera_ && s_.tipo != Tipo::Penal && !(s_.tipo == Tipo::CodigoCivil && !s_.moverInhabil))
        r_.avisos << QStringLiteral("Sin calendario: solo se han dejado fuera sábados y domingos, ningún festivo.");
    for (const FuenteFestivos *f : {primera_, segunda_}) {
        if (!f)
            continue;
        QList<int> sinDatos;
        QList<int> sinAutonomicos;
        for (int y = desde.year(); y <= hasta.year(); ++y) {
            if (f->SinDatos(y))
                sinDatos << y;
            else if (f->SinAutonomicos(y))
                sinAutonomicos << y;
        }
        auto lista = [](const QList<int> &anyos) {
            QStringList t;
            for (int y : anyos)
                t << QString::number(y);
            if (t.size() > 3)
                return QStringLiteral("%1 a %2").arg(t.first(), t.last());
            return t.join(QStringLiteral(", "));
        };
        if (!sinDatos.isEmpty())
            r_.avisos << QStringLiteral("El calendario %1 no tiene festivos para %2: compruebe el resultado con el "
                                        "calendario oficial.")
                             .arg(f->Nombre(), lista(sinDatos));
        if (!sinAutonomicos.isEmpty())
            r_.avisos << QStringLiteral("Sin festivos autonómicos en el calendario %1 para %2.")
                             .arg(f->Nombre(), lista(sinAutonomicos));
    }
}

Resultado Computo::Calcular()
{
    const Tipo t = s_.tipo;
    r_.descripcion = t == Tipo::Tributario
                         ? NombreTipo(t) + (s_.apremio ? QStringLiteral(", providencia de apremio")
                                                       : QStringLiteral(", periodo voluntario"))
                         : QStringLiteral("%1 %2, %3").arg(s_.cantidad).arg(
                               s_.cantidad == 1 ? NombreUnidad(s_.unidad).section(QLatin1Char(' '), 0, 0)
                                                      .replace(QStringLiteral("días"), QStringLiteral("día"))
                                                      .replace(QStringLiteral("meses"), QStringLiteral("mes"))
                                                      .replace(QStringLiteral("años"), QStringLiteral("año"))
                                                      .replace(QStringLiteral("horas"), QStringLiteral("hora"))
                                                      + (s_.unidad == Unidad::DiasHabiles ? QStringLiteral(" hábil")
                                                         : s_.unidad == Unidad::DiasNaturales ? QStringLiteral(" natural")
                                                                                              : QString())
                                                : NombreUnidad(s_.unidad),
                               NombreTipo(t));
    Paso_(Paso::Clase::Notificacion, s_.notificacion, QStringLiteral("Notificación"), {}, 0,
          s_.unidad == Unidad::Horas && t != Tipo::Tributario ? s_.hora : QTime());
    notificacion_ = s_.notificacion;
    if (segunda_ && t == Tipo::Administrativo)
        r_.opciones << QStringLiteral("Festivos de %1 y de %2: un día inhábil en cualquiera de los dos lo es (art. 30.6 Ley 39/2015)")
                           .arg(primera_ ? primera_->Nombre() : QString(), segunda_->Nombre());
    else if (segunda_)
        r_.opciones << QStringLiteral("Festivos de %1 y de %2").arg(primera_ ? primera_->Nombre() : QString(),
                                                                   segunda_->Nombre());
    if (s_.agostoHabil)
        r_.opciones << NombreOpcion(Opcion::AgostoHabil) + QStringLiteral(" (art. 43.4 LRJS)");
    if (t == Tipo::Contencioso && (s_.unidad == Unidad::Meses || s_.unidad == Unidad::Anyos))
        r_.opciones << QStringLiteral("Agosto no corre en los plazos en meses (art. 128.2 LJCA)");
    if (t == Tipo::Penal)
        r_.opciones << QStringLiteral("Instrucción penal: todos los días y horas son hábiles (art. 184.1 LOPJ)");
    if (s_.moverInhabil)
        r_.opciones << NombreOpcion(Opcion::MoverInhabil);
    if (s_.buzon) {
        r_.opciones << NombreOpcion(Opcion::Buzon);
        // Art. 162.2 LEC: three business days without opening it, the
        // notification counts as made on the third.
        QDate d = s_.notificacion;
        int n = 0;
        while (n < 3) {
            d = Comprobar(d.addDays(1));
            const Calificacion c = Calificar(d);
            if (c.clase == Calificacion::Habil)
                ++n;
            else
                Excluir(d, c);
        }
        notificacion_ = d;
        Paso_(Paso::Clase::Buzon, d,
              QStringLiteral("Notificación tenida por hecha el tercer día hábil sin abrir el buzón electrónico"),
              QStringLiteral("art. 162.2 LEC"));
    }
    if (s_.apremio)
        r_.opciones << NombreOpcion(Opcion::Apremio);

    if (t == Tipo::Tributario)
        Tributario();
    else if (s_.unidad == Unidad::Horas)
        Horas();
    else if (s_.unidad == Unidad::Meses || s_.unidad == Unidad::Anyos)
        Meses();
    else
        Dias();

    if (TribunalConVacaciones(t))
        Gracia();
    if (t == Tipo::Penal)
        r_.avisos << QStringLiteral("El día de gracia (art. 135.5 LEC) en la instrucción penal no se calcula: "
                                    "compruébelo con el órgano judicial.");
    if (r_.sinTraslado.isValid())
        r_.avisos << QStringLiteral("Sin mover el último día, el plazo vencería el %1; si se mueve, el %2.")
                         .arg(FechaDia(r_.sinTraslado), FechaDia(r_.ultimoDia));
    Avisos(s_.notificacion, r_.gracia.isValid() ? r_.gracia : r_.ultimoDia);
    return r_;
}

void Validar(const Solicitud &s, const FuenteFestivos *primera, const FuenteFestivos *segunda)
{
    if (!s.notificacion.isValid())
        throw Error(Error::Clase::FechaInexistente, {QStringLiteral("(vacía)")});
    if (s.notificacion.year() < kPrimerAnyo || s.notificacion.year() > kUltimoAnyo)
        throw Error(Error::Clase::FechaFueraDeRango, {Fecha(s.notificacion)});
    if (segunda && !primera)
        throw Error(Error::Clase::DemasiadosCalendarios);
    const struct {
        bool activa;
        Opcion opcion;
    } opciones[] = {{s.agostoHabil, Opcion::AgostoHabil},
                    {s.buzon, Opcion::Buzon},
                    {s.moverInhabil, Opcion::MoverInhabil},
                    {s.apremio, Opcion::Apremio}};
    for (const auto &o : opciones)
        if (o.activa && !OpcionAdmitida(s.tipo, o.opcion))
            throw Error(Error::Clase::OpcionNoAdmitida, {NombreOpcion(o.opcion), NombreTipo(s.tipo).toLower()});
    if (s.tipo == Tipo::Tributario)
        return;
    if (s.unidad != Unidad::Horas && s.hora.isValid())
        throw Error(Error::Clase::HoraSinHoras);
    if (!UnidadAdmitida(s.tipo, s.unidad))
        throw Error(Error::Clase::UnidadNoAdmitida, {NombreUnidad(s.unidad), NombreTipo(s.tipo).toLower()});
    if (s.cantidad <= 0)
        throw Error(Error::Clase::CantidadNoPositiva);
    switch (s.unidad) {
    case Unidad::Horas:
        if (s.cantidad > kMaxHoras)
            throw Error(Error::Clase::HorasExcesivas);
        if (!s.hora.isValid())
            throw Error(Error::Clase::HoraNecesaria);
        break;
    case Unidad::Meses:
        if (s.cantidad > kMaxMeses)
            throw Error(Error::Clase::CantidadExcesiva,
                        {QString::number(s.cantidad), NombreUnidad(s.unidad), QStringLiteral("%1 meses").arg(kMaxMeses)});
        break;
    case Unidad::Anyos:
        if (s.cantidad > kMaxAnyos)
            throw Error(Error::Clase::CantidadExcesiva,
                        {QString::number(s.cantidad), NombreUnidad(s.unidad), QStringLiteral("%1 años").arg(kMaxAnyos)});
        break;
    default:
        if (s.cantidad > kMaxDias)
            throw Error(Error::Clase::CantidadExcesiva,
                        {QString::number(s.cantidad), NombreUnidad(s.unidad), QStringLiteral("%1 días").arg(kMaxDias)});
    }
}

} // namespace

QString Paso::Texto() const
{
    QString cuando = desde == hasta || !hasta.isValid() ? FechaDia(desde)
                                                          : QStringLiteral("%1 a %2").arg(Fecha(desde), Fecha(hasta));
    if (clase == Clase::Gracia)
        cuando += QStringLiteral(" hasta las ") + Hora(hora);
    else if (hora.isValid())
        cuando += QStringLiteral(" ") + Hora(hora);
    const QString fuente = articulo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(articulo);
    if (clase == Clase::Excluido)
        return QStringLiteral("%1: %2%3").arg(cuando, motivo, fuente);
    if (clase == Clase::Aviso)
        return motivo + fuente;
    return QStringLiteral("%1: %2%3").arg(motivo, cuando, fuente);
}

QString Resultado::LineaFinal() const
{
    if (!ultimoDia.isValid())
        return {};
    QString t = Fecha(ultimoDia);
    if (hora.isValid())
        t += QLatin1Char(' ') + Hora(hora);
    return t + QLatin1Char(' ') + NombreDia(ultimoDia);
}

QString Resultado::LineaGracia() const
{
    if (!gracia.isValid())
        return {};
    return QStringLiteral("hasta las 15:00 del %1").arg(Fecha(gracia));
}

QStringList Resultado::Explicacion() const
{
    QStringList lineas;
    if (!descripcion.isEmpty())
        lineas << QStringLiteral("Plazo: ") + descripcion;
    for (const QString &o : opciones)
        lineas << QStringLiteral("Regla: ") + o;
    for (const Paso &p : pasos)
        lineas << p.Texto();
    for (const QString &a : avisos)
        lineas << QStringLiteral("Aviso: ") + a;
    return lineas;
}

Resultado Calcular(const Solicitud &s, const FuenteFestivos *primera, const FuenteFestivos *segunda)
{
    Validar(s, primera, segunda);
    return Computo(s, primera, segunda).Calcular();
}

QStringList Resumen(const Solicitud &s, const Resultado &r)
{
    static const char *const kTipos[] = {"ADM", "CIV", "CONT", "SOC", "PEN", "CC", "TRIB"};
    static const char *const kUnidades[] = {"D.HAB", "D.NAT", "MES", "AÑO", "HORA"};
    const QString tipo = QString::fromUtf8(kTipos[int(s.tipo)]);
    QStringList lineas;
    if (s.tipo == Tipo::Tributario)
        lineas << QStringLiteral("%1 %2 %3").arg(Fecha(s.notificacion), s.apremio ? QStringLiteral("APREMIO")
                                                                                  : QStringLiteral("PAGO"), tipo);
    else
        lineas << QStringLiteral("%1 %2 %3 %4").arg(Fecha(s.notificacion)).arg(s.cantidad)
                      .arg(QString::fromUtf8(kUnidades[int(s.unidad)]), tipo);
    if (r.hora.isValid())
        lineas << QStringLiteral("VENCE %1 %2").arg(Fecha(r.ultimoDia), Hora(r.hora));
    else
        lineas << QStringLiteral("VENCE %1 %2").arg(Fecha(r.ultimoDia), NombreDia(r.ultimoDia).left(3).toUpper());
    if (r.gracia.isValid())
        lineas << QStringLiteral("GRACIA %1 15H").arg(Fecha(r.gracia));
    return lineas;
}

bool OpcionAdmitida(Tipo tipo, Opcion opcion)
{
    switch (opcion) {
    case Opcion::AgostoHabil: return tipo == Tipo::Social;
    // The mailbox rule is the civil procedure's, applied by the other courts;
    // criminal investigation, where every day counts, is left out.
    case Opcion::Buzon: return TribunalConVacaciones(tipo);
    case Opcion::MoverInhabil: return tipo == Tipo::CodigoCivil;
    case Opcion::Apremio: return tipo == Tipo::Tributario;
    }
    return false;
}

bool UnidadAdmitida(Tipo tipo, Unidad unidad)
{
    switch (tipo) {
    case Tipo::Administrativo: return true;
    case Tipo::Penal: return true;
    // The courts count business days (art. 185.1 LOPJ); periods in hours
    // are left out for lack of a rule the program can cite.
    case Tipo::JudicialCivil:
    case Tipo::Contencioso:
    case Tipo::Social: return unidad == Unidad::DiasHabiles || unidad == Unidad::Meses || unidad == Unidad::Anyos;
    // Art. 5.2 Código Civil: no day is left out.
    case Tipo::CodigoCivil: return unidad == Unidad::DiasNaturales || unidad == Unidad::Meses || unidad == Unidad::Anyos;
    case Tipo::Tributario: return true;
    }
    return false;
}

QString NombreUnidad(Unidad u)
{
    switch (u) {
    case Unidad::DiasHabiles: return QStringLiteral("días hábiles");
    case Unidad::DiasNaturales: return QStringLiteral("días naturales");
    case Unidad::Meses: return QStringLiteral("meses");
    case Unidad::Anyos: return QStringLiteral("años");
    case Unidad::Horas: return QStringLiteral("horas");
    }
    return {};
}

QString NombreTipo(Tipo t)
{
    switch (t) {
    case Tipo::Administrativo: return QStringLiteral("Administrativo");
    case Tipo::JudicialCivil: return QStringLiteral("Judicial civil");
    case Tipo::Contencioso: return QStringLiteral("Contencioso-administrativo");
    case Tipo::Social: return QStringLiteral("Social");
    case Tipo::Penal: return QStringLiteral("Penal (instrucción)");
    case Tipo::CodigoCivil: return QStringLiteral("Civil (Código Civil)");
    case Tipo::Tributario: return QStringLiteral("Pago de deudas tributarias");
    }
    return {};
}

QString NombreOpcion(Opcion o)
{
    switch (o) {
    case Opcion::AgostoHabil: return QStringLiteral("agosto hábil (despido y modalidades urgentes)");
    case Opcion::Buzon: return QStringLiteral("buzón electrónico sin abrir en 3 días hábiles");
    case Opcion::MoverInhabil: return QStringLiteral("mover el último día inhábil al siguiente hábil");
    case Opcion::Apremio: return QStringLiteral("providencia de apremio");
    }
    return {};
}

std::optional<Unidad> UnidadDeTexto(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("habiles") || t == QStringLiteral("hábiles"))
        return Unidad::DiasHabiles;
    if (t == QLatin1String("naturales"))
        return Unidad::DiasNaturales;
    if (t == QLatin1String("meses"))
        return Unidad::Meses;
    if (t == QLatin1String("anios") || t == QStringLiteral("años"))
        return Unidad::Anyos;
    if (t == QLatin1String("horas"))
        return Unidad::Horas;
    return std::nullopt;
}

std::optional<Tipo> TipoDeTexto(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("administrativo"))
        return Tipo::Administrativo;
    if (t == QLatin1String("civil"))
        return Tipo::JudicialCivil;
    if (t == QLatin1String("contencioso"))
        return Tipo::Contencioso;
    if (t == QLatin1String("social"))
        return Tipo::Social;
    if (t == QLatin1String("penal"))
        return Tipo::Penal;
    if (t == QLatin1String("codigo-civil") || t == QStringLiteral("código-civil"))
        return Tipo::CodigoCivil;
    if (t == QLatin1String("tributario"))
        return Tipo::Tributario;
    return std::nullopt;
}

QString NombreDia(const QDate &fecha)
{
    static const char *const kDias[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    if (!fecha.isValid())
        return {};
    return QString::fromUtf8(kDias[fecha.dayOfWeek() - 1]);
}

} // namespace Plazos
