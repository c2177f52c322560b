#pragma once
// The communities, and the places within them, whose official holidays the
// calendar windows offer, and what each of them brings to a calendar.

#include "ImportarFestivos.h"

#include <QList>
#include <QString>

class QComboBox;

namespace Oficiales {
class Datos;
}

struct AmbitoOficial {
    QString comunidad; // "CN"
    QString lugar;     // "" for the whole community, else "Tenerife"
    QString texto;     // as a list shows it: "Canarias — Tenerife"
    // As the data file writes it, and as a list keeps it: "CN" or "CN:Tenerife".
    QString Clave() const;
};

// Every community by its Spanish name, alphabetical, each followed by the
// places the data has holidays for.
QList<AmbitoOficial> AmbitosOficiales(const Oficiales::Datos &datos);

// Adds those to the combo, each with its Clave() as the item's data.
void AnyadirAmbitos(QComboBox &combo, const QList<AmbitoOficial> &ambitos);

// The scope of a key "CN:Tenerife" among ambitos; nullptr when none.
const AmbitoOficial *BuscarAmbito(const QList<AmbitoOficial> &ambitos, const QString &clave);

// The years the data has the community's own holidays for, ascending.
QList<int> AnyosOficiales(const Oficiales::Datos &datos, const AmbitoOficial &ambito);

// What the windows say under the choice: "Datos oficiales de 2020 a 2026.",
// the place's own years after it when they are fewer.
QString TextoAnyosOficiales(const Oficiales::Datos &datos, const AmbitoOficial &ambito);

// The days the scope brings over desde..hasta (years the data covers only),
// each with the kind it has in a calendar made for it: national '0', the
// community's own '1', the place's '2'.
DiasPropuestos DiasOficiales(const Oficiales::Datos &datos, const AmbitoOficial &ambito, int desde, int hasta);

// The key of the scope last chosen in either window while the program runs;
// empty until one is.
QString &UltimoAmbitoOficial();
