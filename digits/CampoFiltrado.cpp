// Typed keys to the owner's handler; pasted text through the same filter.

#include "CampoFiltrado.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

const QChar Intro(13);
const QChar Retroceso(8);

// A mere change of active window or an opening pop-up is no entry or exit.
bool CambioReal(const QFocusEvent *ev)
{
    return ev->reason() != Qt::ActiveWindowFocusReason && ev->reason() != Qt::PopupFocusReason;
}

} // namespace

CampoFiltrado::CampoFiltrado(const QString &nombre, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(nombre);
    // A drop would bring in text no key could type.
    setAcceptDrops(false);
}

int CampoFiltrado::Hueco() const
{
    if (longitud_ <= 0)
        return INT_MAX;
    return qMax(0, longitud_ - int(text().size() - selectedText().size()));
}

void CampoFiltrado::Pegar(const QString &texto)
{
    if (isReadOnly())
        return;
    QString resto = text();
    if (hasSelectedText())
        resto.remove(selectionStart(), selectedText().size());
    QString limpio = filtro_ ? filtro_->FiltrarTexto(texto, resto) : texto;
    limpio.remove(u'\r');
    limpio.remove(u'\n');
    limpio.truncate(Hueco());
    if (!limpio.isEmpty() || hasSelectedText())
        insert(limpio);
}

void CampoFiltrado::PegarPortapapeles() { Pegar(QApplication::clipboard()->text()); }

QMenu *CampoFiltrado::MenuContextual()
{
    QMenu *menu = createStandardContextMenu();
    // The toolkit's own "Paste" entry, known by its name or by its caption.
    const QString pegarTexto = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste") && !a->text().startsWith(pegarTexto))
            continue;
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, &CampoFiltrado::PegarPortapapeles);
        a->setObjectName(QStringLiteral("edit-paste"));
    }
    return menu;
}

void CampoFiltrado::keyPressEvent(QKeyEvent *ev)
{
    if (ev->matches(QKeySequence::Paste)) {
        PegarPortapapeles();
        ev->accept();
        return;
    }
    if (ev->key() == Qt::Key_Escape) {
        // Escape is the window's: a dialog closes on it.
        ev->ignore();
        return;
    }
    const QString texto = ev->text();
    const bool atajo = ev->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool intro = ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter;
    if (atajo || (texto.isEmpty() && !intro)) {
        QLineEdit::keyPressEvent(ev); // editing keys, copy, cut, undo
        return;
    }
    const QChar original = intro ? Intro : texto.at(0);
    QChar c = original;
    emit TeclaPulsada(c);
    ev->accept();
    if (c.isNull() || c == Intro || isReadOnly())
        return; // Enter never reaches a dialog's default button
    if (c == Retroceso) {
        if (original == Retroceso)
            QLineEdit::keyPressEvent(ev);
        else
            backspace();
        return;
    }
    if (c.unicode() < 32)
        return;
    if (filtro_) {
        c = filtro_->Filtrar(c, text());
        if (c.isNull())
            return;
    }
    if (Hueco() > 0)
        insert(QString(c));
}

void CampoFiltrado::focusInEvent(QFocusEvent *ev)
{
    QLineEdit::focusInEvent(ev);
    if (CambioReal(ev))
        emit Entrada();
}

void CampoFiltrado::focusOutEvent(QFocusEvent *ev)
{
    QLineEdit::focusOutEvent(ev);
    if (CambioReal(ev))
        emit Salida();
}

void CampoFiltrado::mouseReleaseEvent(QMouseEvent *ev)
{
    if (ev->button() == Qt::MiddleButton) {
        // The selection paste of X11 goes through the filter too.
        QClipboard *portapapeles = QApplication::clipboard();
        if (portapapeles->supportsSelection() && !isReadOnly()) {
            setCursorPosition(cursorPositionAt(ev->position().toPoint()));
            Pegar(portapapeles->text(QClipboard::Selection));
        }
        ev->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(ev);
    if (ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint()))
        emit Pulsado();
}

void CampoFiltrado::contextMenuEvent(QContextMenuEvent *ev)
{
    QMenu *menu = MenuContextual();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ev->globalPos());
}

void CampoFiltrado::inputMethodEvent(QInputMethodEvent *ev)
{
    // Composed text is committed as a paste; nothing half-composed is shown.
    const QString entrada = ev->commitString();
    QInputMethodEvent vacio;
    QLineEdit::inputMethodEvent(&vacio);
    if (!entrada.isEmpty())
        Pegar(entrada);
    ev->accept();
}
