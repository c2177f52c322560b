#pragma once
// The arithmetic of the digits page and the exchange window: the three-field
// percentage calculator, the two-currency exchange and the IBAN grouping.

#include <QString>
#include <optional>

// The field of the percentage calculator that is solved from the other two.
enum class Incognita { Numero, Porcentaje, Resultado };

// The solved field from the given two: an increase (aumento) adds N × P / 100
// to N, a decrease subtracts it. Nothing when the computation divides by zero
// or does not give a finite number.
std::optional<double> ResolverPorcentaje(Incognita incognita, bool aumento, double numero, double porcentaje,
                                         double resultado);

// Units of the second currency for an amount of the first; nothing on overflow.
std::optional<double> CambioDirecto(double cambio, double importe1);
// Units of the first currency for an amount of the second; nothing for a rate of 0.
std::optional<double> CambioInverso(double cambio, double importe2);

// The text with a blank after every fourth character, also after the last
// when the length is a multiple of four.
QString AgruparDeCuatro(const QString &texto);

// A strictly read whole number: optional sign and decimal digits, leading
// blanks allowed; nothing for anything else or a value outside 32 bits.
std::optional<int> EnteroEstricto(const QString &texto);
// A strictly read number with the decimal comma and no thousands points,
// leading and trailing blanks allowed; nothing for anything else.
std::optional<double> NumeroEstricto(const QString &texto);
