#include "PilaTiras.h"

#include "ListaUniforme.h"
#include "PanelAnota.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QTimer>

TPilaTiras::TPilaTiras(QWidget *parent) : QWidget(parent) {}

void TPilaTiras::Crear(Tira::AlmacenTiras &tiras, QObject *filtroRueda)
{
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto *t = new ListaUniforme(this);
        t->setObjectName(i == 0 ? QStringLiteral("Papel") : QStringLiteral("Papel%1").arg(i));
        t->setModel(tiras.ModeloDe(static_cast<Tira::TipoTira>(i)));
        t->setUniformItemSizes(true);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setFocusPolicy(Qt::ClickFocus);
        t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        t->viewport()->installEventFilter(filtroRueda);
        g->addWidget(t, 0, 0);
        vistas_[size_t(i)] = t;
    }
    g->setRowStretch(0, 1);
    vistas_[0]->setToolTip(QStringLiteral("Con un click pasa el valor al panel y con doble click edita sumando"));
    anota_ = new TPanelAnota(this);
    anota_->hide();
    g->addWidget(anota_, 1, 0);
}

void TPilaTiras::Seguir(Tira::TipoTira tira)
{
    if (!ultimoBombeo_.isValid() || ultimoBombeo_.elapsed() >= IntervaloBombeoMs) {
        Vista(tira)->scrollToBottom();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ultimoBombeo_.restart();
    } else if (!desplazamientoPendiente_) {
        desplazamientoPendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            desplazamientoPendiente_ = false;
            for (QListView *t : vistas_)
                t->scrollToBottom();
        });
    }
}
