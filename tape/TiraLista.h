#pragma once
// A paper tape as the window holds it: a list widget whose items are the
// lines, annotations flagged on their items so that no reader of the tape
// takes them for amounts.

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace Tira {

// Whether the item is an annotation the user typed.
bool EsAnotacion(const QListWidgetItem *item);
// Appends text as an annotation line; the new item.
QListWidgetItem *AnadirAnotacion(QListWidget *tira, const QString &texto);
// Every line's text, first to last.
QStringList LineasDe(const QListWidget *tira);
// Per line, whether it is an annotation.
std::vector<bool> AnotacionesDe(const QListWidget *tira);
// Replaces the whole tape by lineas, flagging the lines at anotaciones.
void PonerLineas(QListWidget *tira, const QStringList &lineas, const QList<int> &anotaciones);
// Scrolls so that line (count - 5) is the top visible one, as the tape writers do.
void MostrarUltimas(QListWidget *tira);

} // namespace Tira
