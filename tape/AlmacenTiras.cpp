/*
 * Keeps one ModeloTira per tape and changes them through the model's begin/end notifications. The
 * observer is called after the lines are stored and before endInsertRows, endResetModel or
 * dataChanged reaches the views. Agregar serves both plain lines and notes. Sustituir serves both
 * loading and restoring, and its flag decides whether the observer hears.
 */
#include "AlmacenTiras.h"

namespace Tira {

AlmacenTiras::AlmacenTiras()
{
    // Each of the three slots gets its own model; Indice casts the tape type straight to the slot.
    for (auto &m : modelos_)
        m = std::make_unique<ModeloTira>();
}

AlmacenTiras::~AlmacenTiras() = default;

void AlmacenTiras::Agregar(TipoTira tira, const QStringList &lineas, bool anotacion)
{
    if (lineas.isEmpty())
        return;
    ModeloTira &m = *modelos_[Indice(tira)];
    // New rows are numbered from the current count: a tape of 5 lines getting 3 more inserts rows
    // 5 to 7.
    const int primera = m.Cuenta();
    // One insertion for the whole burst: a view lays out only what it adds.
    m.beginInsertRows({}, primera, primera + int(lineas.size()) - 1);
    m.textos_.append(lineas);
    // The flags grow by the same value for every new line, so anotaciones_ stays as long as
    // textos_.
    m.anotaciones_.resize(m.anotaciones_.size() + size_t(lineas.size()), anotacion);
    if (observador_) {
        // Anotar passes exactly one line, so a note reaches the observer as that first line.
        if (anotacion)
            observador_->AnotacionAnadida(tira, lineas.first());
        else
            observador_->LineasAnadidas(tira, lineas);
    }
    m.endInsertRows();
}

void AlmacenTiras::Anadir(TipoTira tira, const QStringList &lineas) { Agregar(tira, lineas, false); }

void AlmacenTiras::Anotar(TipoTira tira, const QString &texto) { Agregar(tira, {texto}, true); }

void AlmacenTiras::Vaciar(TipoTira tira)
{
    ModeloTira &m = *modelos_[Indice(tira)];
    // The observer hears of the emptied tape between the two reset calls.
    m.beginResetModel();
    m.textos_.clear();
    m.anotaciones_.clear();
    if (observador_)
        observador_->TiraVaciada(tira);
    m.endResetModel();
}

void AlmacenTiras::Cambiar(TipoTira tira, const QList<QPair<int, QString>> &cambios)
{
    ModeloTira &m = *modelos_[Indice(tira)];
    QList<QPair<int, QString>> validos;
    for (const auto &c : cambios) {
        // Rows outside the tape are dropped. A row listed twice keeps the last text, and both
        // entries reach the observer.
        if (c.first < 0 || c.first >= m.Cuenta())
            continue;
        validos << c;
        m.textos_[c.first] = c.second;
    }
    if (validos.isEmpty())
        return;
    if (observador_)
        observador_->LineasCambiadas(tira, validos);
    // Row by row: a summand and the total of its block may lie 100 000
    // lines apart, and a range would have the view go over all between.
    for (const auto &c : validos)
        emit m.dataChanged(m.index(c.first), m.index(c.first), {Qt::DisplayRole});
}

void AlmacenTiras::Sustituir(TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones, bool contar)
{
    ModeloTira &m = *modelos_[Indice(tira)];
    m.beginResetModel();
    m.textos_ = lineas;
    // Every flag is first cleared. Only indexes inside the new lines are then set, and duplicates
    // change nothing.
    m.anotaciones_.assign(size_t(lineas.size()), false);
    for (int i : anotaciones)
        if (i >= 0 && i < lineas.size())
            m.anotaciones_[size_t(i)] = true;
    // Reponer passes false, so restored lines never reach the observer.
    if (contar && observador_)
        observador_->TiraCargada(tira, lineas, anotaciones);
    m.endResetModel();
}

void AlmacenTiras::Cargar(TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones)
{
    Sustituir(tira, lineas, anotaciones, true);
}

void AlmacenTiras::Reponer(TipoTira tira, const QStringList &lineas, const QList<int> &anotaciones)
{
    Sustituir(tira, lineas, anotaciones, false);
}

} // namespace Tira
