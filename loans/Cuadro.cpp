// Schedule rows, their grid texts and the report rows taken from them.

#include "Cuadro.h"

#include "FechaHora.h"
#include "Formato.h"
#include "Funcion.h"

namespace Prestamo {

// Clamps the requested count into 1..kMaxPlazos: 0 or a negative count gives 1, and 700 gives 600.
int PlazosCuadro(int n)
{
    if (n > kMaxPlazos)
        return kMaxPlazos;
    return n < 1 ? 1 : n;
}

std::vector<Fila> Amortizacion(const Condiciones &c)
{
    // The loop below runs on the clamped count, so a 700-instalment loan yields only its first 600
    // rows.
    const int n = PlazosCuadro(c.plazos);
    std::vector<Fila> filas;
    filas.reserve(size_t(n));
    // The balance starts at the full capital and carries from each row into the next.
    double pendiente = c.capital;
    double suma = 0;
    for (int k = 1; k <= n; ++k) {
        Fila f;
        f.plazo = k;
        // Row k falls k-1 months after the first payment; without dates the date stays null and is
        // never shown.
        if (c.fechas)
            f.fecha = c.primerPago.addMonths(k - 1);
        // The interest is charged on the balance left by the previous row, and the rest of the
        // fixed instalment repays capital. Example: capital 1000, cuota 100, tipo 1 gives row 1
        // interest 10, capital 90, pending 910, paid 100; row 2 then has interest 9.10.
        f.interes = pendiente * c.tipo / 100.0;
        f.capital = c.cuota - f.interes;
        pendiente -= f.capital;
        f.pendiente = pendiente;
        f.pagado = k * c.cuota;
        suma += f.interes;
        f.sumaIntereses = suma;
        // This is the running average interest per instalment so far; k is never zero here.
        f.promedio = suma / k;
        filas.push_back(f);
    }
    return filas;
}

QStringList CabecerasCuadro(bool fechas)
{
    return {fechas ? QStringLiteral("Nº plazo/Mes") : QStringLiteral("NºPlazo."), QStringLiteral("Interés"),
            QStringLiteral("Capital"),   QStringLiteral("Pagado"),
            QStringLiteral("Pendiente"), QStringLiteral("Suma int."),
            QStringLiteral("Prom.int")};
}

QStringList TextosFila(const Fila &f, bool fechas)
{
    QString plazo = QString::number(f.plazo);
    if (fechas)
        plazo += QStringLiteral("  -  ") + f.fecha.toString(QStringLiteral("MM/yyyy"));
    const QString mascara = QStringLiteral("#,##0.00");
    return {plazo,
            Funcion::FormatearNumero(f.interes, mascara),
            Funcion::FormatearNumero(f.capital, mascara),
            Funcion::FormatearNumero(f.pagado, mascara),
            Funcion::FormatearNumero(f.pendiente, mascara),
            Funcion::FormatearNumero(f.sumaIntereses, mascara),
            Funcion::FormatearNumero(f.promedio, mascara)};
}

FilaTabla LeerFila(const QStringList &textos)
{
    FilaTabla f;
    // The table's text field holds 15 characters.
    f.plazo = textos.value(0).left(15);
    // Texts 1 to 6 fill importes 0 to 5, while text 0 stays text.
    for (int i = 0; i < 6; ++i)
        f.importes[i] = Funcion::TextoANumero(textos.value(i + 1));
    return f;
}

QStringList TextosInforme(const FilaTabla &f)
{
    QStringList t{f.plazo};
    for (double v : f.importes)
        t << Funcion::FormatearNumero(v, QStringLiteral("#,#00.00"));
    return t;
}

QString NombrePdf(const QDateTime &momento)
{
    // The moment passes through the serial-date conversion before it is formatted into the name.
    return QStringLiteral("Amortizacion prestamo_")
           + Funcion::FormatearFecha(Funcion::FechaHoraASerial(momento), QStringLiteral("ddmmyy_nnss"))
           + QStringLiteral(".pdf");
}

} // namespace Prestamo
