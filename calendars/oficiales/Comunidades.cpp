// The community table and how a typed name finds its community.

#include "Comunidades.h"

namespace Oficiales {

namespace {

struct Entrada {
    const char *codigo;
    const char *nombre;
    // Other names a clerk may type, '|' between them.
    const char *otros;
};

// Kept in the order Comunidades() promises, so nothing sorts at run time.
constexpr Entrada kTabla[] = {
    {"AN", "Andalucía", ""},
    {"AR", "Aragón", ""},
    {"CN", "Canarias", "Islas Canarias"},
    {"CB", "Cantabria", ""},
    {"CL", "Castilla y León", ""},
    {"CM", "Castilla-La Mancha", ""},
    {"CT", "Cataluña", "Catalunya"},
    {"CE", "Ceuta", "Ciudad de Ceuta|Ciudad Autónoma de Ceuta"},
    {"MD", "Comunidad de Madrid", "Madrid"},
    {"NC", "Comunidad Foral de Navarra", "Navarra|Nafarroa"},
    {"VC", "Comunitat Valenciana", "Comunidad Valenciana|Valenciana|Valencia"},
    {"EX", "Extremadura", ""},
    {"GA", "Galicia", ""},
    {"IB", "Illes Balears", "Islas Baleares|Baleares|Balears"},
    {"RI", "La Rioja", "Rioja"},
    {"ML", "Melilla", "Ciudad de Melilla|Ciudad Autónoma de Melilla"},
    {"PV", "País Vasco", "Euskadi"},
    {"AS", "Principado de Asturias", "Asturias"},
    {"MC", "Región de Murcia", "Murcia"},
};

// A name reduced to what tells it apart: small letters and digits without
// accents, every run of anything else one blank. "Castilla-La  Mancha" and
// "castilla la mancha" both give "castilla la mancha"; ñ becomes n.
QString Clave(const QString &texto)
{
    const QString d = texto.normalized(QString::NormalizationForm_D);
    QString s;
    s.reserve(d.size());
    bool hueco = false;
    for (const QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isLetterOrNumber()) {
            if (hueco && !s.isEmpty())
                s += QLatin1Char(' ');
            hueco = false;
            s += c.toCaseFolded();
        } else {
            hueco = true;
        }
    }
    return s;
}

struct Indice {
    QList<Comunidad> lista;
    QList<QStringList> claves; // per community: its name's and the other names' keys
};

const Indice &Tabla()
{
    static const Indice indice = [] {
        Indice i;
        for (const Entrada &e : kTabla) {
            i.lista.append({QString::fromLatin1(e.codigo), QString::fromUtf8(e.nombre)});
            QStringList claves{Clave(QString::fromUtf8(e.nombre))};
            for (const QString &otro : QString::fromUtf8(e.otros).split(QLatin1Char('|'), Qt::SkipEmptyParts))
                claves.append(Clave(otro));
            i.claves.append(claves);
        }
        return i;
    }();
    return indice;
}

} // namespace

const QList<Comunidad> &Comunidades()
{
    return Tabla().lista;
}

const Comunidad *ComunidadDeCodigo(const QString &codigo)
{
    for (const Comunidad &c : Tabla().lista)
        if (c.codigo == codigo)
            return &c;
    return nullptr;
}

const Comunidad *BuscarComunidad(const QString &codigoONombre)
{
    QString texto = codigoONombre.trimmed();
    if (texto.startsWith(QLatin1String("ES-"), Qt::CaseInsensitive))
        texto = texto.mid(3);
    if (texto.size() == 2)
        return ComunidadDeCodigo(texto.toUpper());
    const QString clave = Clave(texto);
    if (clave.isEmpty())
        return nullptr;
    const Indice &t = Tabla();
    for (qsizetype i = 0; i < t.lista.size(); ++i)
        if (t.claves[i].contains(clave))
            return &t.lista[i];
    return nullptr;
}

} // namespace Oficiales
