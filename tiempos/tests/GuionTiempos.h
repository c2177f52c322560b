#pragma once
// A recorded sound and a clock moved by hand for the stopwatch, alarm and
// countdown's controller, so tests drive ticks and going-offs without waiting,
// and answer the going-off dialogs by script.

#include "ControlTiempos.h"
#include "Entrada.h"
#include "InterfazFalsa.h"
#include "Reloj.h"
#include "Sonido.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <optional>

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

// Built before the controller (or its window) and destroyed after it.
struct DispositivosPrueba {
    RelojManual reloj{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
    SonidoFalso so{reloj};
};

// Time passing over a controller's two timers, and the scripts of the input
// dialogs it opens.
class GuionTiempos {
public:
    GuionTiempos(InterfazFalsa &ui, RelojManual &reloj) : ui_(ui), reloj_(reloj) {}
    // The controller whose timers run; set once it is built.
    void Sobre(TControlTiempos &t) { t_ = &t; }

    // A going-off dialog, as a script saw it.
    struct Dialogo {
        QString titulo, modo, mensaje;
        QDateTime abierto;
    };
    QList<Dialogo> dialogos;

    // Time passes in steps of one tick; the timers run as the event loop
    // would run them.
    void Pasar(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 100) {
            reloj_.Avanzar(100);
            if (t_->Timer2->isActive()) {
                if (!timer2Desde_)
                    timer2Desde_ = reloj_.Transcurrido() - 100;
                if ((reloj_.Transcurrido() - *timer2Desde_) % 10000 == 0)
                    t_->Timer2Timer();
            } else {
                timer2Desde_.reset();
            }
            if (t_->Timer1->isActive()) {
                t_->Timer1Timer();
                // What the tick left for after it: the going-off dialogs.
                QCoreApplication::sendPostedEvents(t_, QEvent::MetaCall);
            }
        }
    }
    // Sets the wall clock to a time of the test's day (or the next).
    void Hora(int h, int m, int s = 0, int ms = 0, int dia = 1)
    {
        reloj_.CambiarPared(QDateTime(QDate(2024, 3, dia), QTime(h, m, s, ms)));
    }

    // The next input dialog: time passes while it is open, then texto is
    // typed and accepted (empty: "Anular"). It is recorded in dialogos.
    void Responder(const QString &texto, qint64 espera = 0)
    {
        ui_.modales.enqueue([this, texto, espera](QDialog &d) {
            auto &e = static_cast<TFormEntrada &>(d);
            dialogos << Dialogo{e.windowTitle(), e.Modo, e.Mensaje->text(), reloj_.Pared()};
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
        ui_.modales.enqueue([this, texto](QDialog &d) {
            auto &e = static_cast<TFormEntrada &>(d);
            dialogos << Dialogo{e.windowTitle(), e.Modo, e.Mensaje->text(), reloj_.Pared()};
            e.Resultado = texto;
            return int(QDialog::Accepted);
        });
    }

private:
    InterfazFalsa &ui_;
    RelojManual &reloj_;
    TControlTiempos *t_ = nullptr;
    std::optional<qint64> timer2Desde_;
};
