// Commands of loans (French system, constant instalments): the instalment
// from the capital or the capital from the instalment, with the totals of
// the loan calculator, or the amortisation schedule as CSV.

#include "Cuadro.h"
#include "FechaHora.h"
#include "Formato.h"
#include "Funcion.h"
#include "Lectura.h"
#include "Orden.h"
#include "Prestamo.h"

#include <cmath>

using namespace Funcion;

namespace Cli {

namespace {

// Amounts for scripts: the decimal comma and no thousands points.
QString Importe(double x) { return FormatearNumero(x, QStringLiteral("0.00")); }
QString SinPuntos(QString s) { return s.remove(u'.'); }

QStringList Calcular(const Llamada &ll, bool calcularCapital)
{
    const QStringList &a = ll.argumentos;
    Prestamo::Datos d;
    d.calcularCapital = calcularCapital;
    Numero(a[0], false, calcularCapital ? Nombre("Cuota", Nombre::Femenino) : Nombre("Capital", Nombre::Masculino));
    d.dado = SinMillares(a[0]);
    if (Numero(a[1], false, {"Interés", Nombre::Masculino}) <= 0)
        throw EntradaNoValida(EntradaNoValida::Clase::InteresCero);
    d.interes = SinMillares(a[1]);
    if (Numero(a[2], false, {"Años", Nombre::MasculinoPlural}) <= 0)
        throw EntradaNoValida(EntradaNoValida::Clase::AnyosCero);
    d.anys = SinMillares(a[2]);
    const int m = ll.Tiene("--plazos") ? Entero(ll.Valor("--plazos"), 1, 366, {"Plazos por año", Nombre::MasculinoPlural}) : 12;
    d.plazos = QString::number(m);
    d.primerPago = ll.Tiene("--primer-pago") ? SerialAFecha(Fecha(ll.Valor("--primer-pago"))) : QDate::currentDate();

    const Prestamo::Resultado r = Prestamo::Calcular(d);
    if (!r.valido)
        throw EntradaNoValida(EntradaNoValida::Clase::PrestamoImposible);

    if (!ll.Tiene("--cuadro")) {
        const Prestamo::Totales t = Prestamo::CalcularTotales(calcularCapital, r.texto, d.dado, d.anys, d.plazos);
        QStringList lineas{(calcularCapital ? QStringLiteral("capital;") : QStringLiteral("cuota;")) + SinPuntos(r.texto),
                           QStringLiteral("plazos;") + SinPuntos(t.plazos),
                           QStringLiteral("interes_plazo;") + SinPuntos(t.interesPlazo),
                           QStringLiteral("total_intereses;") + SinPuntos(t.intereses),
                           QStringLiteral("total_devuelto;") + SinPuntos(t.devuelto)};
        if (!r.fechaHasta.isEmpty())
            lineas << QStringLiteral("ultimo_pago;") + r.fechaHasta;
        return lineas;
    }

    // The schedule works on the amounts as the window shows them: the
    // instalment with its four decimals, the capital with two.
    Prestamo::Condiciones c;
    const double dado = TextoANumero(d.dado);
    const double resultado = TextoANumero(r.texto);
    c.capital = calcularCapital ? resultado : dado;
    c.cuota = calcularCapital ? dado : resultado;
    c.interesAnual = TextoANumero(d.interes);
    c.tipo = c.interesAnual / m;
    // A schedule cut short would pass for the whole loan in a script.
    const double plazos = std::trunc(m * TextoANumero(d.anys));
    if (plazos > Prestamo::kMaxPlazos)
        throw EntradaNoValida(EntradaNoValida::Clase::DemasiadosPlazos, {QString::number(Prestamo::kMaxPlazos)});
    c.plazos = int(plazos);
    c.primerPago = d.primerPago;
    c.fechas = !r.fechaHasta.isEmpty();

    QStringList lineas{QStringLiteral("plazo;fecha;interes;capital;pagado;pendiente;suma_intereses;promedio")};
    for (const Prestamo::Fila &f : Prestamo::Amortizacion(c))
        lineas << QStringList{QString::number(f.plazo),
                              c.fechas ? f.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                              Importe(f.interes), Importe(f.capital), Importe(f.pagado), Importe(f.pendiente),
                              Importe(f.sumaIntereses), Importe(f.promedio)}
                      .join(u';');
    return lineas;
}

QStringList Cuota(const Llamada &ll) { return Calcular(ll, false); }
QStringList Capital(const Llamada &ll) { return Calcular(ll, true); }

const std::vector<Opcion> kOpciones{
    {"--plazos", "N", "plazos por año (12 si no se dice)"},
    {"--primer-pago", "FECHA", "fecha del primer pago (hoy si no se dice)"},
    {"--cuadro", nullptr, "escribe el cuadro de amortización en CSV (separado por «;») en vez de los totales"},
};

} // namespace

const std::vector<Orden> &OrdenesPrestamo()
{
    static const std::vector<Orden> ordenes{
        {"cuota", "CAPITAL INTERÉS AÑOS", "la cuota de un préstamo (sistema francés)",
         "Escribe la cuota constante de un préstamo de CAPITAL euros al INTERÉS nominal anual\n"
         "(en %) durante AÑOS (admite decimales), y en líneas «nombre;valor» los plazos, el\n"
         "interés medio por plazo, el total de intereses, el total devuelto y, con 12 plazos\n"
         "al año, la fecha del último pago. Con --cuadro escribe el cuadro de amortización\n"
         "en CSV, de 600 plazos como mucho.\n"
         "Ejemplo: tallyra-cli cuota 10000 5 1  →  cuota;856,0748 ...",
         3, 3, kOpciones, Cuota},
        {"capital", "CUOTA INTERÉS AÑOS", "el capital que paga una cuota (sistema francés)",
         "Escribe el capital que amortiza una CUOTA constante al INTERÉS nominal anual (en %)\n"
         "durante AÑOS, con los mismos totales y el mismo --cuadro que «cuota».\n"
         "Ejemplo: tallyra-cli capital 856,07 5 1  →  capital;9999,94 ...",
         3, 3, kOpciones, Capital},
    };
    return ordenes;
}

} // namespace Cli
