#pragma once
// Spain's seventeen autonomous communities and the cities of Ceuta and
// Melilla, by their ISO 3166-2:ES codes and Spanish names.

#include <QList>
#include <QString>

namespace Oficiales {

struct Comunidad {
    QString codigo; // "MD"
    QString nombre; // "Comunidad de Madrid"
};

// The nineteen, alphabetical by their Spanish names as a Spanish reader sorts them.
const QList<Comunidad> &Comunidades();

// The community a user means: its code ("md", "ES-MD"), its name or a usual
// shorter one ("Madrid", "Baleares"), without regard to case, accents,
// hyphens or spacing. nullptr when it is none of them.
const Comunidad *BuscarComunidad(const QString &codigoONombre);

// The community of exactly that code ("MD"); nullptr for any other text.
const Comunidad *ComunidadDeCodigo(const QString &codigo);

} // namespace Oficiales
