#pragma once
// Shared helpers of the loan window tests: controls by name and typing.

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// The named control of w; fails the test when it is missing.
template <class W>
W *Control(const QWidget &w, const char *nombre)
{
    W *c = w.findChild<W *>(QLatin1String(nombre));
    if (!c)
        qFatal("falta el control %s", nombre);
    return c;
}

inline QString TextoDe(const QWidget &w, const char *nombre)
{
    if (auto *e = w.findChild<QLineEdit *>(QLatin1String(nombre)))
        return e->text();
    return Control<QLabel>(w, nombre)->text();
}

// Types into a field as a user would: '<' is Backspace, '\r' Enter, '~' Delete.
inline void Teclear(QWidget *campo, const QString &teclas)
{
    for (QChar c : teclas) {
        if (c == u'<')
            QTest::keyClick(campo, Qt::Key_Backspace);
        else if (c == u'\r')
            QTest::keyClick(campo, Qt::Key_Return);
        else if (c == u'~')
            QTest::keyClick(campo, Qt::Key_Delete);
        else
            QTest::keyClicks(campo, QString(c));
    }
}
