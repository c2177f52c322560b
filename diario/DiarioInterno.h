#pragma once
// Shared internals of the journal's writer: file names, the orphans of the
// state folder and the file-system steps its parts have in common.

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Diario::Interno {

inline const QString Prefijo = QStringLiteral("tiras-");
inline const QString Extension = QStringLiteral(".diario");

QByteArray Nativa(const QString &ruta);
bool Existe(const QString &ruta);
std::unique_ptr<QLockFile> Cerrojo(const QString &diario);

struct Huerfano {
    QString ruta;
    std::unique_ptr<QLockFile> cerrojo;
    qint64 modificado = 0;
};

// The orphans of carpeta, locked, most recently written first.
std::vector<Huerfano> Huerfanos(const QString &carpeta, const QString &excluido);

// Renames ruta to a ".bak" name that is free; the new name, empty on failure.
QString Apartar(const QString &ruta);

void SincronizarCarpeta(const QString &carpeta);

} // namespace Diario::Interno
