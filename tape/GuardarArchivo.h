#pragma once
// Writing a tape's bytes where the user chooses: the dialog opens in the
// folder given, the extension is added when the name has none, an existing
// file is overwritten only when the user agrees, and a failure is told.

#include <QByteArray>
#include <QString>

#include <functional>

class Interfaz;

namespace Tira {

enum class Escritura { Cancelada, Fallida, Hecha };

// bytes is asked for only once the user has chosen where.
Escritura GuardarEnArchivo(Interfaz &ui, const QString &carpeta, const QString &titulo, const QString &filtro,
                           const QString &extension, const std::function<QByteArray()> &bytes);

} // namespace Tira
