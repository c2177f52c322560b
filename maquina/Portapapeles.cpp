#include "Portapapeles.h"

#include "Formato.h"
#include "Funcion.h"
#include "Letras.h"

#include <QRegularExpression>

#include <cmath>

using namespace Funcion;

namespace Portapapeles {

namespace {
const QString FinDeLinea = QStringLiteral("\n");
}

QString NumeroDeLinea(const QString &linea)
{
    QString numero;
    int menos = 0;
    for (QChar c : linea) {
        if (c.isDigit() || c == QLatin1Char(','))
            numero += c;
        else if (c == QLatin1Char('-'))
            ++menos;
    }
    if (numero.isEmpty())
        return numero;
    return menos == 1 ? QLatin1Char('-') + numero : numero;
}

QStringList NumerosDeLaTira(const QStringList &lineas, const std::vector<bool> &anotaciones)
{
    static const QString marcas = QStringLiteral("%+-/RTX");
    QStringList numeros;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString &linea = lineas.at(i);
        const bool anotacion = static_cast<size_t>(i) < anotaciones.size() && anotaciones[static_cast<size_t>(i)];
        if (linea.isEmpty() || !marcas.contains(linea.back()) || anotacion)
            continue;
        const QString numero = NumeroDeLinea(linea);
        if (!numero.isEmpty())
            numeros << numero;
    }
    return numeros;
}

QString Numero(const QString &pantalla) { return FormatoGeneral(TextoANumero(pantalla)); }

QString EnLetras(const QString &pantalla)
{
    const double v = TextoANumero(pantalla);
    return v > 999999999.0 ? QStringLiteral("Número demasiado largo") : ImporteALetras(v);
}

QString Pesetas(const QString &caja)
{
    const double v = TextoANumero(caja);
    return std::isfinite(v) ? FormatoGeneral(v) : QStringLiteral("Error al pasar al portapapeles, revise el importe");
}

QStringList LineasPegadas(const QString &texto)
{
    static const QRegularExpression finales(QStringLiteral("\r\n|\r|\n"));
    QStringList lineas = texto.split(finales);
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

QString Unir(const QStringList &lineas)
{
    QString texto;
    for (const QString &l : lineas)
        texto += l + FinDeLinea;
    return texto;
}

} // namespace Portapapeles
