#pragma once
// Number to text: the general format and number masks.

#include <QString>
#include <string>

namespace Funcion {

// The digits CifrasDecimales gives (15 significant ones, more for a long
// amount), decimal comma, no thousands points; exponent form ("1,5E20",
// "1,5E-7") at or above 1E15 and below 1E-5 in magnitude, except that below
// 2^53 an amount whose digits reach the units is written out in full.
// Never "-0". Non-finite values give "0".
QString FormatoGeneral(double x);

// x formatted with a number mask: "0" required digit, "#" optional digit,
// the first "." is the decimal comma (later ones are ignored, so their
// placeholders extend the decimals), a "," anywhere asks for thousands
// points, text inside "..." or '...' and anything else is literal. An empty
// mask, or a value of 1E18 or more in magnitude, gives the general format.
// A mask without any "0" gives the empty text for 0. Rounds half away from
// zero, once, on the digits CifrasParaRedondear gives; never "-0,00".
QString FormatearNumero(double x, const QString &mascara);

// |x| (finite, non-zero) as the decimal digits a clerk sees, trailing zeros
// dropped, and the decimal exponent of the first digit: 1234,5 gives "12345"
// and 3; 0,015 gives "15" and -2. They are the 15-significant-digit form,
// which hides the noise of binary arithmetic (0,1 + 0,2 gives "3"), unless
// that form does not read back as x below 2^53: then the digits go on to the
// cents, or to the tenths or units where the double does not hold every
// cent, so that a typed 1234567890123456 or 12345678901234,56 comes back
// digit for digit; those longer digits are the exact value of the double
// rounded once, half away from zero.
void CifrasDecimales(double x, std::string &cifras, int &exponente);

// The digits of |x| (finite, non-zero) to round to the given decimals so
// that x is rounded once: those of CifrasDecimales, except where they go
// past the 15th digit and the decimals asked are fewer than they show; then
// the exact expansion of the double, trailing zeros dropped, so that
// 144471636005458,46875 rounds to 144471636005458 and not, through the
// ...458,5 it shows, to ...459.
void CifrasParaRedondear(double x, int decimales, std::string &cifras, int &exponente);

} // namespace Funcion
