// The deadline report's layout: A4 portrait, 10 mm margins, Arial.

#include "InformePlazos.h"

#include "VersionTallyra.h"

using namespace Informe;

namespace Plazos {

namespace {

constexpr double kAncho = 190; // between the margins
constexpr double kFila = 5;
const Qt::Alignment kIzquierda = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kDerecha = Qt::AlignRight | Qt::AlignVCenter;

// The title band: heading, then label and value pairs, the check sentence
// and the heading of the working.
Banda Titulo(const QList<QPair<QString, QString>> &pares)
{
    Banda b;
    b.campos << Texto(QRectF(0, 0, kAncho, 9), QStringLiteral("CÓMPUTO DE PLAZOS"), Qt::AlignCenter, Fuente(14, true));
    double y = 12;
    for (const auto &[etiqueta, valor] : pares) {
        b.campos << Texto(QRectF(0, y, 40, kFila), etiqueta, kIzquierda, Fuente(10));
        Campo v = Texto(QRectF(40, y, kAncho - 40, kFila), valor, kIzquierda, Fuente(10, true));
        v.encoger = true;
        b.campos << v;
        y += kFila + 1;
    }
    y += 2;
    Campo aviso = Texto(QRectF(0, y, kAncho, kFila), Comprobacion(), kIzquierda, Fuente(10, true));
    aviso.encoger = true;
    b.campos << aviso;
    y += kFila + 3;
    b.campos << Texto(QRectF(0, y, kAncho, kFila), QStringLiteral("Cómputo paso a paso"), kIzquierda, Fuente(10, true));
    y += kFila + 1;
    b.lineas << QLineF(0, y, kAncho, y);
    b.alto = y + 1;
    return b;
}

Banda Cabecera()
{
    Banda b;
    b.alto = 7;
    Campo pagina = Texto(QRectF(kAncho - 40, 0, 40, 5), QStringLiteral("Pág.: "), kDerecha, Fuente(8));
    pagina.dato = Dato::Pagina;
    b.campos << pagina;
    return b;
}

// One step of the working per row; a long one prints smaller rather than cut.
Banda Detalle()
{
    Banda b;
    b.alto = kFila;
    Campo c = Valor(QRectF(0, 0, kAncho, kFila), 0, kIzquierda, Fuente(9));
    c.encoger = true;
    b.campos << c;
    return b;
}

Banda Pie()
{
    Banda b;
    b.alto = 6;
    b.lineas << QLineF(0, 0.5, kAncho, 0.5);
    b.campos << Texto(QRectF(0, 1, 90, 5), QStringLiteral("Tallyra v.") + QStringLiteral(TALLYRA_VERSION), kIzquierda,
                      Fuente(8));
    Campo momento = Texto(QRectF(100, 1, kAncho - 100, 5), QString(), kDerecha, Fuente(8));
    momento.dato = Dato::FechaHora;
    b.campos << momento;
    return b;
}

QString Fecha(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

QString Comprobacion()
{
    return QStringLiteral("Compruebe siempre el resultado con la notificación y los calendarios oficiales.");
}

Definicion InformePlazo(const Solicitud &s, const Resultado &r, const QStringList &calendarios, const QDateTime &momento)
{
    QString notificacion = Fecha(s.notificacion) + QLatin1Char(' ') + NombreDia(s.notificacion);
    if (s.unidad == Unidad::Horas && s.hora.isValid() && s.tipo != Tipo::Tributario)
        notificacion += QStringLiteral(", a las ") + s.hora.toString(QStringLiteral("HH:mm"));
    QList<QPair<QString, QString>> pares{
        {QStringLiteral("Procedimiento:"), NombreTipo(s.tipo)},
        {QStringLiteral("Plazo:"), r.descripcion},
        {QStringLiteral("Notificación:"), notificacion},
        {calendarios.size() > 1 ? QStringLiteral("Calendarios:") : QStringLiteral("Calendario:"),
         calendarios.isEmpty() ? QStringLiteral("ninguno (solo se dejan fuera sábados y domingos)")
                               : calendarios.join(QStringLiteral(" y "))},
        {QStringLiteral("Último día:"), r.LineaFinal()},
    };
    if (r.gracia.isValid())
        pares << qMakePair(QStringLiteral("Día de gracia:"), r.LineaGracia());

    Definicion d;
    d.tituloDocumento = QStringLiteral("Cómputo de plazos");
    d.cabeceraPagina = Cabecera();
    d.titulo = Titulo(pares);
    d.detalle = Detalle();
    d.pie = Pie();
    d.momento = momento;
    const QStringList pasos = r.Explicacion();
    d.filas.reserve(pasos.size());
    for (const QString &p : pasos)
        d.filas.push_back({p});
    return d;
}

QString NombrePdf(const Resultado &r)
{
    return QStringLiteral("Plazo %1.pdf").arg(r.ultimoDia.toString(QStringLiteral("dd-MM-yyyy")));
}

} // namespace Plazos
