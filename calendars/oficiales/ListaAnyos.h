#pragma once
// A set of years as a Spanish sentence reads them.

#include <QList>
#include <QString>

namespace Oficiales {

// "2019, 2021 y 2027 a 2030": ascending, each year once, runs of three or
// more as "desde a hasta", the last two parts joined by "y"; empty for none.
QString ListaDeAnyos(const QList<int> &anyos);

} // namespace Oficiales
