#pragma once
// A main window whose timers read a clock moved by hand and whose sound is
// recorded, so tests drive ticks and going-offs without waiting.

#include "Banco.h"
#include "GuionTiempos.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>

// A clock that runs in real time from a wall time the test chooses, for the
// window's own timers in the real event loop.
class RelojEnMarcha final : public Reloj {
public:
    RelojEnMarcha() { marcha_.start(); }
    QDateTime Pared() const override { return desde_.addMSecs(marcha_.elapsed()); }
    qint64 Transcurrido() const override { return marcha_.elapsed(); }
    // The wall clock reads pared now and runs on from there.
    void Poner(const QDateTime &pared) { desde_ = pared.addMSecs(-marcha_.elapsed()); }

private:
    QElapsedTimer marcha_;
    QDateTime desde_ = QDateTime::currentDateTime();
};

// Runs a nested event loop, as an open modal dialog does, until hecho()
// holds or limiteMs have passed; whether it held.
inline bool BucleHasta(const std::function<bool()> &hecho, int limiteMs = 30000)
{
    QEventLoop bucle;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, &bucle, [&] {
        if (hecho())
            bucle.quit();
    });
    QTimer::singleShot(limiteMs, &bucle, &QEventLoop::quit);
    sondeo.start(10);
    if (!hecho())
        bucle.exec();
    return hecho();
}

struct BancoCrono : DispositivosPrueba, Banco, GuionTiempos {
    template <typename F>
    explicit BancoCrono(F ajustar) : Banco(ajustar), GuionTiempos(ui, reloj)
    {
        Sobre(*w->Temporizador);
        w->Temporizador->UsarReloj(reloj);
        w->Temporizador->UsarSonido(so);
        PonerModo(Modo::Tiempo);
        tituloVentana = w->windowTitle();
    }
    BancoCrono() : BancoCrono([](Configuracion &) {}) {}

    // The main window's title, and its own caption when no timer shows.
    QString Titulo() const { return w->windowTitle(); }
    QString tituloVentana;
    // The timers' entries of the tray icon's menu, counted as the user sees
    // them, without the separators.
    enum EntradaTiempo { EntradaCronometro = 6, EntradaAlarma, EntradaCuentaAtras };
    QAction *EntradaBandeja(EntradaTiempo e) const
    {
        const auto *bandeja = w->findChild<QSystemTrayIcon *>();
        QList<QAction *> entradas;
        if (bandeja && bandeja->contextMenu())
            for (QAction *a : bandeja->contextMenu()->actions())
                if (!a->isSeparator())
                    entradas << a;
        if (entradas.size() <= e) {
            QTest::qFail("the tray menu has no timer entries", __FILE__, __LINE__);
            throw ControlAusente("the tray menu has no timer entries");
        }
        return entradas.at(e);
    }
    QStringList TiraTiempo() const { return Lineas(Control<QListView>("Papel2")); }
};
