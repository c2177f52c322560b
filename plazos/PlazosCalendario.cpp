// Walking the calendar: which days are business days, why the others are
// left out, and moving a last day to the next business day. The pages where
// the articles cited here were read are listed in PlazosReglas.cpp.

#include "PlazosInterno.h"

namespace Plazos::Interno {

bool TribunalConVacaciones(Tipo t)
{
    return t == Tipo::JudicialCivil || t == Tipo::Contencioso || t == Tipo::Social;
}

// Ley Orgánica 14/2022 (BOE of 23 December 2022): from then on every day from
// 24 December to 6 January is not a business day for the courts.
const QDate kReformaNavidad(2022, 12, 23);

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

} // namespace Plazos::Interno
