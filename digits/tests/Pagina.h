#pragma once
// A "Varios" page or an exchange window on the offscreen platform, worked
// as a user works it: clicks on fields and buttons, typed keys, and the
// focus moves that follow a key once it has been handled.

#include "Configuracion.h"
#include "InterfazFalsa.h"
#include "PanelDigitos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

// Steps: "@Name" clicks into a field, "^Name" clicks into it and selects its
// whole text, "!Name" clicks a button or caption,
// "=Name=text" writes a field as the program would; anything else is typed
// into the focused control ("\r" Enter, "\t" Tab, "\b" Backspace).
inline void Ejecutar(QWidget *raiz, const QStringList &pasos)
{
    for (const QString &paso : pasos) {
        if (paso.startsWith(u'@') || paso.startsWith(u'!') || paso.startsWith(u'^')) {
            auto *w = raiz->findChild<QWidget *>(paso.mid(1));
            QVERIFY2(w, qPrintable(paso));
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
            if (paso.startsWith(u'^'))
                static_cast<QLineEdit *>(w)->selectAll();
        } else if (paso.startsWith(u'=')) {
            const qsizetype fin = paso.indexOf(u'=', 1);
            auto *c = raiz->findChild<QLineEdit *>(paso.mid(1, fin - 1));
            QVERIFY2(c, qPrintable(paso));
            c->setText(paso.mid(fin + 1));
        } else {
            for (const QChar ch : paso) {
                QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : raiz;
                if (ch == u'\r')
                    QTest::keyClick(foco, Qt::Key_Return);
                else if (ch == u'\t')
                    QTest::keyClick(foco, Qt::Key_Tab);
                else if (ch == u'\b')
                    QTest::keyClick(foco, Qt::Key_Backspace);
                else
                    QTest::keyClick(foco, ch.toLatin1());
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::processEvents();
    }
}

// What a check reads: a field's text, "?Name" whether a control is shown,
// "foco" the focused control's name, "portapapeles", "mensajes" (one per
// line), "pista:Name" a control's hint.
inline QString Leer(QWidget *raiz, const InterfazFalsa &ui, const QString &clave)
{
    if (clave == QLatin1String("foco"))
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    if (clave == QLatin1String("portapapeles"))
        return ui.portapapeles;
    if (clave == QLatin1String("mensajes"))
        return ui.Textos().join(u'\n');
    if (clave.startsWith(QLatin1String("pista:")))
        return raiz->findChild<QWidget *>(clave.mid(6))->toolTip();
    if (clave.startsWith(u'?'))
        return raiz->findChild<QWidget *>(clave.mid(1))->isVisible() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *c = raiz->findChild<QLineEdit *>(clave))
        return c->text();
    if (auto *l = raiz->findChild<QLabel *>(clave))
        return l->text();
    return QStringLiteral("<%1 no existe>").arg(clave);
}

// The page alone in an active window, with settings and a scripted desktop.
struct Pagina {
    InterfazFalsa ui;
    Configuracion cfg;
    QWidget ventana;
    TPanelDigitos *p = nullptr;

    explicit Pagina(const Configuracion &inicial = Configuracion()) : cfg(inicial)
    {
        auto *v = new QVBoxLayout(&ventana);
        p = new TPanelDigitos(cfg, ui, &ventana);
        v->addWidget(p);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        (void)QTest::qWaitForWindowActive(&ventana);
    }
    QLineEdit *Campo(const QString &nombre) const { return p->findChild<QLineEdit *>(nombre); }
    void Hacer(const QStringList &pasos) { Ejecutar(p, pasos); }
    QString Valor(const QString &clave) { return Leer(p, ui, clave); }
};

using Esperado = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Esperado)

// Every expected value against what the window shows.
#define COMPROBAR(raiz, ui, esperado)                                                    \
    for (const auto &[clave, valor] : esperado)                                          \
        QVERIFY2(Leer(raiz, ui, clave) == valor,                                         \
                 qPrintable(QStringLiteral("%1: «%2», esperado «%3»").arg(clave, Leer(raiz, ui, clave), valor)))
