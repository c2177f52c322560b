#pragma once
// What a window would show after each call of a mode, kept for the model
// tests; every tape call must name the mode's own tape.

#include "Salida.h"

#include <QStringList>
#include <QTest>

#include <algorithm>

// Lines with something written on them, blanks collapsed: rules and blank
// lines depend on the tape's width, not on the keys.
inline QStringList LineasEscritas(const QStringList &tira)
{
    QStringList r;
    for (const QString &l : tira) {
        const QString s = l.simplified();
        if (std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            r << s;
    }
    return r;
}

template <class Base, Tira::TipoTira Tipo>
struct SalidaGrabada : Base {
    QStringList tira, mensajes;
    QString pantalla, tecleado, sumandos, re1;
    int vaciados = 0;

    void Lineas(Tira::TipoTira tipo, const QStringList &lineas, const QString &resultado) override
    {
        QCOMPARE(tipo, Tipo);
        tira << lineas;
        re1 = resultado;
    }
    void VaciarTira(Tira::TipoTira tipo) override
    {
        QCOMPARE(tipo, Tipo);
        tira.clear();
        ++vaciados;
    }
    void Pantalla(const QString &texto) override { pantalla = texto; }
    void Tecleado(const QString &texto) override { tecleado = texto; }
    void Sumandos(int n) override { sumandos = QString::number(n); }
    void Resultado(const QString &texto) override { re1 = texto; }
    void Aviso(const QString &mensaje) override { mensajes << mensaje; }
};
