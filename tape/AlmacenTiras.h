#pragma once
// Where the lines of the three paper tapes live, and the only way to change
// them. Each tape is a ModeloTira that the window's lists show; files, the
// CSV export, printing, copying, clicks and the edit of a summand read it
// here.
//
// Every change is told to the observer (the crash journal) once the store
// holds it and before any view hears of it: a line is never on the screen
// without being in the journal, whichever handler wrote it. A tape brought
// back from the journal is put here with Reponer, which tells nobody.

#include "EdicionTira.h"
#include "ModeloTira.h"
#include "ObservadorTiras.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace Tira {

class AlmacenTiras {
public:
    AlmacenTiras();
    ~AlmacenTiras();
    AlmacenTiras(const AlmacenTiras &) = delete;
    AlmacenTiras &operator=(const AlmacenTiras &) = delete;

    // Null: nobody is told.
    void Observar(ObservadorTiras *observador) { observador_ = observador; }

    const ModeloTira &Modelo(TipoTira tira) const { return *modelos_[Indice(tira)]; }
    ModeloTira *ModeloDe(TipoTira tira) { return modelos_[Indice(tira)].get(); }
    int Cuenta(TipoTira tira) const { return Modelo(tira).Cuenta(); }
    const QStringList &Lineas(TipoTira tira) const { return Modelo(tira).Lineas(); }

    // Lines appended at the end; nothing for an empty list.
    void Anadir(TipoTira tira, const QStringList &lineas);
    // A note the user typed, appended.
    void Anotar(TipoTira tira, const QString &texto);
    void Vaciar(TipoTira tira);
    // Rewrites lines in place (a block recomputed after an edit); rows
    // beyond the tape are left out, and nobody is told when none is left.
    void Cambiar(TipoTira tira, const QList<QPair<int, QString>> &cambios);
    // The whole tape replaced by a file's lineas, the annotations at the
    // rows anotaciones gives (rows beyond the lines are ignored).
    void Cargar(TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones);
    // The same from the journal's recovery, which already holds them.
    void Reponer(TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones);

private:
    static size_t Indice(TipoTira tira) { return static_cast<size_t>(tira); }
    void Agregar(TipoTira tira, const QStringList &lineas, bool anotacion);
    void Sustituir(TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones, bool contar);

    std::array<std::unique_ptr<ModeloTira>, 3> modelos_;
    ObservadorTiras *observador_ = nullptr;
};

} // namespace Tira
