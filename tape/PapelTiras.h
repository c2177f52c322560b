#pragma once
// The three paper tapes of the window. Every change of a tape goes through
// here, so that whoever must keep a record of the tapes hears of each change
// before the tape shows it, whichever handler made it.

#include "ObservadorTiras.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>

class QListWidget;
class QListWidgetItem;

class PapelTiras {
public:
    // The list widgets that show the calculator, date and time tapes.
    void Poner(QListWidget *calculadora, QListWidget *fechas, QListWidget *tiempo);
    // Null: nobody is told.
    void Observar(ObservadorTiras *observador) { observador_ = observador; }

    QListWidget *De(Tira::TipoTira tira) const { return tiras_[Indice(tira)]; }

    void Anadir(Tira::TipoTira tira, const QStringList &lineas);
    void Vaciar(Tira::TipoTira tira);
    // Rewrites lines in place: a block recomputed after an edit.
    void Cambiar(Tira::TipoTira tira, const QList<QPair<int, QString>> &cambios);
    QListWidgetItem *Anotar(Tira::TipoTira tira, const QString &texto);
    // The whole tape replaced by lineas, flagging the annotations at their rows.
    void Cargar(Tira::TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones);

private:
    static size_t Indice(Tira::TipoTira tira) { return static_cast<size_t>(tira); }

    std::array<QListWidget *, 3> tiras_{};
    ObservadorTiras *observador_ = nullptr;
};
