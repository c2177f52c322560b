#include "PapelTiras.h"

#include "TiraLista.h"

#include <QListWidget>

void PapelTiras::Poner(QListWidget *calculadora, QListWidget *fechas, QListWidget *tiempo)
{
    tiras_ = {calculadora, fechas, tiempo};
}

void PapelTiras::Anadir(Tira::TipoTira tira, const QStringList &lineas)
{
    if (observador_)
        observador_->LineasAnadidas(tira, lineas);
    De(tira)->addItems(lineas);
}

void PapelTiras::Vaciar(Tira::TipoTira tira)
{
    if (observador_)
        observador_->TiraVaciada(tira);
    De(tira)->clear();
}

void PapelTiras::Cambiar(Tira::TipoTira tira, const QList<QPair<int, QString>> &cambios)
{
    if (observador_)
        observador_->LineasCambiadas(tira, cambios);
    QListWidget *t = De(tira);
    for (const auto &[fila, texto] : cambios)
        if (QListWidgetItem *item = t->item(fila))
            item->setText(texto);
}

QListWidgetItem *PapelTiras::Anotar(Tira::TipoTira tira, const QString &texto)
{
    if (observador_)
        observador_->AnotacionAnadida(tira, texto);
    return Tira::AnadirAnotacion(De(tira), texto);
}

void PapelTiras::Cargar(Tira::TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones)
{
    if (observador_)
        observador_->TiraCargada(tira, lineas, anotaciones);
    Tira::PonerLineas(De(tira), lineas, anotaciones);
}
