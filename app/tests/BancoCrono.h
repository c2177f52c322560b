#pragma once
// A main window whose timers read a clock moved by hand and whose sound is
// recorded, so tests drive ticks and going-offs without waiting.

#include "Banco.h"
#include "Entrada.h"
#include "Reloj.h"
#include "Sonido.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Records what would have sounded, and when on the test's clock.
struct SonidoFalso : Sonido {
    explicit SonidoFalso(const Reloj &reloj) : reloj_(reloj) {}
    int seleccionada = 1;
    QList<int> tocadas;       // tune of each play
    QList<qint64> momentos;   // steady time of each play
    int pitidos = 0;
    void Seleccionar(int n) override { seleccionada = n; }
    void Tocar() override
    {
        tocadas << seleccionada;
        momentos << reloj_.Transcurrido();
    }
    void Pitido() override { ++pitidos; }

private:
    const Reloj &reloj_;
};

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

// Built before the window and destroyed after it.
struct DispositivosPrueba {
    RelojManual reloj{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
    SonidoFalso so{reloj};
};

struct BancoCrono : DispositivosPrueba, Banco {
    template <typename F>
    explicit BancoCrono(F ajustar) : Banco(ajustar)
    {
        w->Temporizador->UsarReloj(reloj);
        w->Temporizador->UsarSonido(so);
        w->TTipo->setValue(2);
        tituloVentana = w->windowTitle();
    }
    BancoCrono() : BancoCrono([](Configuracion &) {}) {}

    // A going-off dialog, as a script saw it.
    struct Dialogo {
        QString titulo, modo, mensaje;
        QDateTime abierto;
    };
    QList<Dialogo> dialogos;

    // Time passes in steps of one tick; the window's timers run as the
    // event loop would run them.
    void Pasar(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 100) {
            reloj.Avanzar(100);
            if (w->Temporizador->Timer2->isActive()) {
                if (!timer2Desde_)
                    timer2Desde_ = reloj.Transcurrido() - 100;
                if ((reloj.Transcurrido() - *timer2Desde_) % 10000 == 0)
                    w->Temporizador->Timer2Timer();
            } else {
                timer2Desde_.reset();
            }
            if (w->Temporizador->Timer1->isActive()) {
                w->Temporizador->Timer1Timer();
                // What the tick left for after it: the going-off dialogs.
                QCoreApplication::sendPostedEvents(w->Temporizador.get(), QEvent::MetaCall);
            }
        }
    }
    // Sets the wall clock to a time of the test's day (or the next).
    void Hora(int h, int m, int s = 0, int ms = 0, int dia = 1)
    {
        reloj.CambiarPared(QDateTime(QDate(2024, 3, dia), QTime(h, m, s, ms)));
    }

    // The next input dialog: time passes while it is open, then texto is
    // typed and accepted (empty: "Anular"). It is recorded in dialogos.
    void Responder(const QString &texto, qint64 espera = 0)
    {
        ui.modales.enqueue([this, texto, espera](QDialog &d) {
            auto &e = static_cast<TFormEntrada &>(d);
            dialogos << Dialogo{e.windowTitle(), e.Modo, e.Mensaje->text(), reloj.Pared()};
            Pasar(espera);
            if (texto.isEmpty()) {
                e.botAnularClick();
            } else {
                e.Edit1->setText(texto);
                e.BotOKClick();
                if (e.isVisible())
                    e.botAnularClick(); // refused by the dialog itself
            }
            return e.result();
        });
    }
    // The next input dialog hands back texto without checking it, as its
    // quick buttons do.
    void Devolver(const QString &texto)
    {
        ui.modales.enqueue([this, texto](QDialog &d) {
            auto &e = static_cast<TFormEntrada &>(d);
            dialogos << Dialogo{e.windowTitle(), e.Modo, e.Mensaje->text(), reloj.Pared()};
            e.Resultado = texto;
            return int(QDialog::Accepted);
        });
    }

    // The main window's title, and its own caption when no timer shows.
    QString Titulo() const { return w->windowTitle(); }
    QString tituloVentana;
    QStringList TiraTiempo() const { return Lineas(w->Papel2); }

private:
    std::optional<qint64> timer2Desde_;
};
