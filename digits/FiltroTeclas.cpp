// Key and paste filtering of the page's fields.

#include "FiltroTeclas.h"

namespace {

const QString kCifras = QStringLiteral("0123456789");
const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

} // namespace

FiltroTeclas FiltroTeclas::Cifras() { return {kCifras, false, false, false}; }

// Both "," and "." may be typed, but "." becomes "," first, so "12.5" arrives as "12,5". Once a
// comma is present, another "," or "." is refused.
FiltroTeclas FiltroTeclas::Decimales() { return {kCifras + QLatin1Char(','), false, true, true}; }

FiltroTeclas FiltroTeclas::Letras() { return {kLetras, true, false, false}; }

FiltroTeclas FiltroTeclas::LetrasYCifras() { return {kCifras + kLetras, true, false, false}; }

QChar FiltroTeclas::Filtrar(QChar c, const QString &texto) const
{
    // Only the plain ASCII letters count: toUpper of "ñ" is not one of them.
    if (mayusculas && c >= u'a' && c <= u'z')
        c = c.toUpper();
    // Upper-casing and the "." to "," swap happen before the one-comma test. As a result, a "."
    // typed into "3,1" is refused like a ",".
    if (puntoEsComa && c == u'.')
        c = u',';
    if (unaComa && c == u',' && texto.contains(u','))
        return QChar();
    if (c.isNull() || !permitidos.contains(c))
        return QChar();
    return c;
}

QString FiltroTeclas::FiltrarTexto(const QString &pegado, const QString &texto) const
{
    // hasta grows by each accepted character, so the one-comma rule also sees commas accepted
    // earlier in the same paste. For example, pasting "1,2,3" into an empty Decimales field gives
    // "1,23".
    QString hasta = texto;
    QString aceptado;
    for (const QChar c : pegado) {
        const QChar f = Filtrar(c, hasta);
        if (f.isNull())
            continue;
        aceptado += f;
        hasta += f;
    }
    return aceptado;
}
