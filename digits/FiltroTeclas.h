#pragma once
// The characters a field of the digits page, the loan window or the exchange
// window accepts: one rule shared by typed keys and pasted text, so no field
// can hold what its keys would refuse.

#include <QChar>
#include <QString>

struct FiltroTeclas {
    QString permitidos;        // every character that may be typed
    bool mayusculas = false;   // letters are turned to upper case first
    bool puntoEsComa = false;  // "." is typed as ","
    bool unaComa = false;      // a "," is refused when the text holds one

    // Digits only.
    static FiltroTeclas Cifras();
    // Digits and one decimal comma, "." standing for ",".
    static FiltroTeclas Decimales();
    // Upper-case letters only.
    static FiltroTeclas Letras();
    // Upper-case letters and digits.
    static FiltroTeclas LetrasYCifras();

    // The character c becomes when typed into a field holding texto; the
    // null character when the field refuses it.
    QChar Filtrar(QChar c, const QString &texto) const;
    // What is left of pegado once every character has been filtered as if
    // typed one after another into a field holding texto.
    QString FiltrarTexto(const QString &pegado, const QString &texto) const;
};
