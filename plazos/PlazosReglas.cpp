// The counting rules per family: days, months and hours for the
// administrative, judicial and civil periods, the courts' grace day, and the
// tax payment periods.

#include "PlazosInterno.h"

namespace Plazos::Interno {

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

} // namespace Plazos::Interno
