#pragma once
// The help window over the pages that ship inside the program, and the ways
// into it: the help buttons, F1 for the window or control at hand, and
// "What's this?" showing each control's hint.

#include <QDialog>
#include <functional>

class Interfaz;
class QTextBrowser;
class QPushButton;

class TFormAyuda : public QDialog {
    Q_OBJECT

public:
    explicit TFormAyuda(const QString &pagina, QWidget *parent = nullptr);
    // The page shown, as "qrc:/ayuda/x.html#anchor".
    QString Pagina() const;

private:
    QTextBrowser *Texto;
    QPushButton *BotIndice;
    QPushButton *BotAtras;
    QPushButton *BotCerrar;
};

namespace Ayuda {

// Shows the page of a help context beside desde, modally.
void Mostrar(const QWidget &desde, Interfaz &ui, int contexto);

// Gives every control under ventana its hint as "What's this?" text (unless
// it has one of its own) and starts the "What's this?" mode.
void QueEsEsto(QWidget &ventana);

// F1 anywhere in the program opens the help of the control or window at hand
// (Shift+F1 starts "What's this?"). In principal itself, controls without a
// context of their own use contextoPrincipal (the current mode's). Lives as
// long as principal.
void InstalarF1(QWidget &principal, Interfaz &ui, std::function<int()> contextoPrincipal);

} // namespace Ayuda
