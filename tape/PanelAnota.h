#pragma once
// The annotation strip under the tapes: a label, the field where a note is
// typed (at most 25 characters) and the button that puts it on the tape,
// which covers the label while the field holds text. The window decides
// what a note does; the panel only says when one is asked for.

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

class TPanelAnota : public QWidget {
    Q_OBJECT

public:
    explicit TPanelAnota(QWidget *parent = nullptr);

    QLabel *LAnota;
    QToolButton *BotAnota;
    QLineEdit *EditAnota;

    // BotAnota shows exactly while the field holds text.
    void EditAnotaChange();

signals:
    // The note is to go on the tape (the button, or Enter in the field).
    void AnotacionPedida();
    // Escape in the field: the user leaves it.
    void Abandonada();
    // The field takes the keyboard (a click or the focus).
    void Entrada();
    // The field loses the focus.
    void Salida();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
