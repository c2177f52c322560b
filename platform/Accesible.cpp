// Spanish names for controls a screen reader would otherwise announce empty or
// as a bare symbol, and a button interface whose Toggle and Press are clicks.

#include "Accesible.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>

namespace {

QString SinAmpersand(QString texto)
{
    // "&&" is a literal ampersand; a single one marks the mnemonic.
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto.simplified();
}

int Letras(const QString &texto)
{
    return int(std::count_if(texto.cbegin(), texto.cend(), [](QChar c) { return c.isLetter(); }));
}

// Qt's own button interface answers Toggle with toggle(), which changes the
// box without the clicked signal the handlers listen to; this one clicks, as
// the mouse does, and otherwise tells the same as Qt's.
class BotonAccesible : public QAccessibleWidget {
public:
    explicit BotonAccesible(QAbstractButton *b) : QAccessibleWidget(b, Papel(b)) {}

    QAccessible::Role role() const override { return Menu() ? QAccessible::ButtonMenu : QAccessibleWidget::role(); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton *b = boton();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        if (auto *c = qobject_cast<const QCheckBox *>(b); c && c->checkState() == Qt::PartiallyChecked)
            s.checkStateMixed = true;
        s.pressed = b->isDown();
        if (auto *p = qobject_cast<const QPushButton *>(b))
            s.defaultButton = p->isDefault();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s;
        if (t == QAccessible::Name) {
            s = widget()->accessibleName();
            if (s.isEmpty())
                s = SinAmpersand(boton()->text());
        } else if (t == QAccessible::Accelerator) {
            const QKeySequence tecla = QKeySequence::mnemonic(boton()->text());
            if (!tecla.isEmpty())
                s = tecla.toString(QKeySequence::NativeText);
        }
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }

    QStringList actionNames() const override
    {
        QStringList nombres;
        if (widget()->isEnabled())
            nombres << (Menu() ? showMenuAction() : boton()->isCheckable() ? toggleAction() : pressAction());
        return nombres + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &accion) override
    {
        if (!widget()->isEnabled())
            return;
        if (accion == showMenuAction() || (Menu() && accion == pressAction())) {
            if (auto *t = qobject_cast<QToolButton *>(boton()))
                t->showMenu();
            else if (auto *p = qobject_cast<QPushButton *>(boton()))
                p->showMenu();
        } else if (accion == toggleAction() || accion == pressAction())
            boton()->click();
        else
            QAccessibleWidget::doAction(accion);
    }

    QStringList keyBindingsForAction(const QString &accion) const override
    {
        if (accion == pressAction() || accion == toggleAction()) {
            const QKeySequence tecla = QKeySequence::mnemonic(boton()->text());
            if (!tecla.isEmpty())
                return {tecla.toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(accion);
    }

private:
    QAbstractButton *boton() const { return static_cast<QAbstractButton *>(widget()); }

    bool Menu() const
    {
        if (auto *t = qobject_cast<const QToolButton *>(boton()))
            return t->menu() != nullptr;
        if (auto *p = qobject_cast<const QPushButton *>(boton()))
            return p->menu() != nullptr;
        return false;
    }

    static QAccessible::Role Papel(const QAbstractButton *b)
    {
        if (qobject_cast<const QCheckBox *>(b))
            return QAccessible::CheckBox;
        if (qobject_cast<const QRadioButton *>(b))
            return QAccessible::RadioButton;
        return QAccessible::Button;
    }
};

// Every kind of button: an interface may be made while the button is still
// being built, before it is made checkable, and is kept for its whole life.
QAccessibleInterface *Fabrica(const QString &clase, QObject *objeto)
{
    if (clase == QLatin1String("QCheckBox") || clase == QLatin1String("QRadioButton")
        || clase == QLatin1String("QToolButton") || clase == QLatin1String("QPushButton"))
        return new BotonAccesible(static_cast<QAbstractButton *>(objeto));
    return nullptr;
}

// The label anywhere in the window that names w, if any.
QString TextoCompanero(const QWidget *w)
{
    const QWidget *ventana = w->window();
    for (const QLabel *l : ventana->findChildren<QLabel *>())
        if (l->buddy() == w) {
            QString t = SinAmpersand(l->text());
            while (t.endsWith(QLatin1Char(':')))
                t.chop(1);
            return t.trimmed();
        }
    return {};
}

QString NombreDeQt(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name).trimmed() : QString();
}

} // namespace

namespace Accesible {

void Instalar()
{
    // Later factories are asked first, so this one must follow Qt's widgets'.
    QAccessible::installFactory(Fabrica);
}

QString SinTecla(const QString &pista)
{
    // The key in brackets, or an example, closes a hint; a double blank
    // inside a sentence is only a typing slip.
    static const QRegularExpression corte(QStringLiteral("\\s*\\(|\\s+p\\.\\s?ej\\."),
                                          QRegularExpression::CaseInsensitiveOption);
    QString t = pista.simplified().isEmpty() ? QString() : pista.trimmed();
    const QRegularExpressionMatch m = corte.match(t);
    if (m.hasMatch() && m.capturedStart() > 0)
        t.truncate(m.capturedStart());
    return SinAmpersand(t);
}

bool EsControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

void Nombrar(QWidget *raiz, const Nombres &nombres)
{
    Instalar();
    QList<QWidget *> todos = raiz->findChildren<QWidget *>();
    todos.prepend(raiz);
    for (QWidget *w : todos) {
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue; // parts of Qt's own composite widgets, named by Qt
        const QString propio = nombres.value(w->objectName());
        if (qobject_cast<QLabel *>(w)) {
            // A label reads its own changing text; the table says what it is.
            if (!propio.isEmpty())
                w->setAccessibleDescription(propio);
            continue;
        }
        if (!EsControl(w))
            continue;
        if (!w->toolTip().isEmpty() && QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).isEmpty())
            w->setAccessibleDescription(w->toolTip());
        auto *boton = qobject_cast<QAbstractButton *>(w);
        // A name that only repeats a short caption (set with the button's icon)
        // is no better than the caption itself.
        const QString puesto = w->accessibleName();
        if (!puesto.isEmpty() && !(boton && puesto == SinAmpersand(boton->text()) && Letras(puesto) < 4))
            continue;
        if (!propio.isEmpty()) {
            w->setAccessibleName(propio);
            continue;
        }
        QString nombre = NombreDeQt(w);
        const QString pista = SinTecla(w->toolTip());
        // A button showing a symbol or a letter or two ("T", "<-", "...") is
        // better read by what its hint says it does.
        if (boton && !pista.isEmpty() && Letras(SinAmpersand(boton->text())) < 4)
            nombre.clear();
        if (nombre.isEmpty())
            nombre = TextoCompanero(w);
        if (nombre.isEmpty())
            nombre = pista;
        // A caption's colon is for the eye; readers say it as a pause or aloud.
        while (nombre.endsWith(QLatin1Char(':')))
            nombre = nombre.chopped(1).trimmed();
        if (!nombre.isEmpty() && nombre != NombreDeQt(w))
            w->setAccessibleName(nombre);
    }
}

} // namespace Accesible
