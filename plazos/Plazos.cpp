// The deadline computation's entry point: checking the request, then the
// counting it asks for, with the rules and warnings that apply.

#include "PlazosInterno.h"

namespace Plazos {

namespace Interno {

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

} // namespace Interno

Resultado Calcular(const Solicitud &s, const FuenteFestivos *primera, const FuenteFestivos *segunda)
{
    Interno::Validar(s, primera, segunda);
    return Interno::Computo(s, primera, segunda).Calcular();
}

} // namespace Plazos
