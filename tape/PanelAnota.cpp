// The annotation strip: label, field and button, and its keys.

#include "PanelAnota.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TPanelAnota::TPanelAnota(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelAnota"));
    const QString ayuda = QStringLiteral("Para introducir anotaciones en la tira de papel");
    LAnota = new QLabel(QStringLiteral("Anotaciones:"), this);
    LAnota->setObjectName(QStringLiteral("LAnota"));
    LAnota->setToolTip(ayuda);
    BotAnota = new QToolButton(this);
    BotAnota->setObjectName(QStringLiteral("BotAnota"));
    BotAnota->setText(QStringLiteral("Anotaciones"));
    BotAnota->setToolTip(QStringLiteral("Pasa la anotación a la tira de papel"));
    BotAnota->setFocusPolicy(Qt::NoFocus);
    BotAnota->hide();
    EditAnota = new QLineEdit(this);
    EditAnota->setObjectName(QStringLiteral("EditAnota"));
    EditAnota->setMaxLength(25);
    EditAnota->setToolTip(ayuda);
    EditAnota->setFocusPolicy(Qt::ClickFocus);
    LAnota->setBuddy(EditAnota);

    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    g->addWidget(LAnota, 0, 0);
    g->addWidget(BotAnota, 0, 0); // lies over the label
    g->addWidget(EditAnota, 0, 1);
    g->setColumnStretch(1, 1);

    connect(EditAnota, &QLineEdit::textChanged, this, &TPanelAnota::EditAnotaChange);
    connect(BotAnota, &QToolButton::clicked, this, &TPanelAnota::AnotacionPedida);
    EditAnota->installEventFilter(this);
}

void TPanelAnota::EditAnotaChange()
{
    const bool conTexto = !EditAnota->text().isEmpty();
    BotAnota->setVisible(conTexto);
    LAnota->setVisible(!conTexto);
}

bool TPanelAnota::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != EditAnota)
        return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
        emit Entrada();
        break;
    case QEvent::FocusOut:
        emit Salida();
        break;
    case QEvent::KeyPress: {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Escape) {
            emit Abandonada();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            emit AnotacionPedida();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}
