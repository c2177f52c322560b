#pragma once
// What a record of the tapes is told of every change: once the tape store
// holds it, before any view of the tape shows it.

#include "EdicionTira.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ObservadorTiras {
public:
    virtual ~ObservadorTiras() = default;
    virtual void LineasAnadidas(Tira::TipoTira tira, const QStringList &lineas) = 0;
    virtual void TiraVaciada(Tira::TipoTira tira) = 0;
    virtual void LineasCambiadas(Tira::TipoTira tira, const QList<QPair<int, QString>> &cambios) = 0;
    virtual void AnotacionAnadida(Tira::TipoTira tira, const QString &texto) = 0;
    virtual void TiraCargada(Tira::TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones) = 0;
};
