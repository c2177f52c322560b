#pragma once
// A one-line field whose typed keys go first to its owner's key handler, and
// whose pasted, dropped or composed text goes through the same character
// filter and the same length limit as typed keys.

#include "FiltroTeclas.h"

#include <QLineEdit>
#include <optional>

class QMenu;

class CampoFiltrado : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoFiltrado(const QString &nombre, QWidget *parent = nullptr);

    // The characters the user may put in; without one everything passes.
    void FijarFiltro(const FiltroTeclas &filtro) { filtro_ = filtro; }
    // The most characters the user may type or paste (0: no limit). Texts
    // written by the program, such as masked amounts, may be longer.
    void FijarLongitud(int maximo) { longitud_ = maximo; }
    int Longitud() const { return longitud_; }

    // Inserts texto at the cursor as if pasted: filtered and cut to the limit.
    void Pegar(const QString &texto);
    // The field's context menu, its "Pegar" going through the filter.
    QMenu *MenuContextual();

signals:
    // A typed character, before the field sees it: the handler does the
    // key's own action and may change it or set it to the null character to
    // drop it; the field's filter then decides what is typed. Enter ("\r")
    // is never typed; Escape goes on to the window.
    void TeclaPulsada(QChar &tecla);
    // The focus came in or went out (not on a mere window switch or pop-up).
    void Entrada();
    void Salida();
    // A left click released inside the field.
    void Pulsado();

protected:
    void keyPressEvent(QKeyEvent *ev) override;
    void focusInEvent(QFocusEvent *ev) override;
    void focusOutEvent(QFocusEvent *ev) override;
    void mouseReleaseEvent(QMouseEvent *ev) override;
    void contextMenuEvent(QContextMenuEvent *ev) override;
    void inputMethodEvent(QInputMethodEvent *ev) override;

private:
    void PegarPortapapeles();
    // Room left for the user's text once the selection is replaced.
    int Hueco() const;

    std::optional<FiltroTeclas> filtro_;
    int longitud_ = 0;
};
