#pragma once
// The adding machine whole: the mode it is in, the calculator, date and time
// modes, the ten memories, and the table that says which shared keys each
// mode offers. A press goes to the mode it belongs to; what each mode has to
// show goes out through its own SalidaMaquina.
//
// The calculator owns the new-entry flag, which the time and date modes
// share: a digit after "+" starts afresh whatever mode sits between.

#include "MaquinaCalculo.h"
#include "MaquinaFechas.h"
#include "MaquinaTiempo.h"
#include "RegistrosMemoria.h"
#include "Teclas.h"
#include "AlmacenTiras.h"

#include <optional>

class Maquina {
public:
    // What the shared keys of the keypad look like and whether they work.
    // Unset: the mode leaves the key as the previous mode left it.
    struct TablaTeclas {
        std::optional<bool> por, menos, dividir, porcentaje, signo, igual, pegar;
        QString textoPor;        // "x" for the calculator, "*" for dates and times; empty: unchanged
        QString textoPorcentaje; // "%" or ":"; empty: unchanged
        bool operator==(const TablaTeclas &) const = default;
    };
    // The table for a mode; pesetas: the peseta box is being typed in,
    // which leaves only the sums.
    static TablaTeclas TablaDelModo(Modo modo, bool pesetas);

    // What the window shows in a mode beside the keys: the mode's display
    // and tape, the panels around them, or the page that covers them all.
    struct VistaModo {
        int pantalla = 0;       // 0 the calculator's display, 1 the date's, 2 the time's (and the pages' title)
        int tira = -1;          // the mode's tape (Tira::TipoTira), -1 none
        QString titulo;         // written on the time's display by a page
        bool fecha = false;     // the date picker
        bool expresion = false; // the formula key
        bool contadores = false; // the "Nº sum" and sum captions
        bool sumas = false;     // the mode's count and sum beside them; empty otherwise
        bool pesetas = false;   // the peseta box and "Acumular %"
        bool decimales = false, memorias = false, panelFechas = false, panelTiempo = false;
        bool digitos = false, configuracion = false; // the two pages
        bool copiar = false;    // the three copy keys, where the settings ask for them
        int contextoAyuda = 0;
        bool Pagina() const { return digitos || configuracion; }
        bool operator==(const VistaModo &) const = default;
    };
    static VistaModo VistaDelModo(Modo modo);

    // What the timers of the time mode offer to the keyboard now.
    struct ControlesTiempo {
        bool vuelta = false, marca = false, parar = false;
        bool alarmaActivable = false, alarmaDesactivable = false;
        bool cuentaActivable = false, cuentaDesactivable = false;
    };

    Maquina(SalidaCalculo &calculo, SalidaMaquina &fechas, SalidaMaquina &tiempo, MaquinaFechas::Festivos festivos)
        : Calculo(calculo), Fechas(fechas, std::move(festivos)), Horas(tiempo), salidaCalculo_(calculo),
          salidaFechas_(fechas)
    {
    }

    MaquinaCalculo Calculo;
    MaquinaFechas Fechas;
    MaquinaTiempo Horas;
    RegistrosMemoria Memoria;

    Modo ModoActual() const { return modo_; }
    // Switches mode: the memory range follows; the window shows the rest.
    void CambiarModo(Modo modo);
    // The peseta box opened or closed in the calculator.
    void PonerPesetas(bool tecleando);
    bool Pesetas() const { return pesetas_; }
    const TablaTeclas &Tabla() const { return tabla_; }
    // Whether a key of the keypad works in the current mode.
    bool Activa(Tecla tecla) const;

    // The presses character c makes now.
    QList<Pulsacion> Traducir(QChar c, const ControlesTiempo &tiempo) const;
    // The same with every timer control idle.
    QList<Pulsacion> Traducir(QChar c) const;
    // Works one press of the keypad or the memory panel in the current mode.
    // False when it did nothing: a key the mode does not offer, a memory
    // selection that stayed where it was, a timer control (the window's).
    bool Pulsar(const Pulsacion &p);
    bool Pulsar(Tecla t, QChar caracter = QChar()) { return Pulsar(Pulsacion{t, caracter}); }
    // Each character typed, as the keyboard would press it.
    void Teclear(const QString &teclas);

    // A value picked on a tape becomes that mode's entry.
    void TomarDeLaTira(Tira::TipoTira tira, const QString &texto);

    // The summand at row fila of tape tira in tiras takes the value typed in
    // nuevo: every later subtotal and the total of its block are rewritten
    // in tiras, and when the block is the one still being summed the mode's
    // count and sum follow it. Nothing when nuevo cannot be read or equals
    // the old value, the row is not a summand, or the tape is the time's,
    // whose lines are never corrected.
    std::optional<Tira::Edicion> EditarSumando(Tira::AlmacenTiras &tiras, Tira::TipoTira tira, int fila,
                                               const QString &nuevo);

    // The entry the memory keys read in the current mode.
    QString EntradaDelModo() const;

    // What the mode of tape tira has built up (registers, pending
    // operation, entry), as the versioned text of EstadoMaquina; the
    // calculator's also carries the new-entry flag all modes share.
    QString Estado(Tira::TipoTira tira) const;
    // Takes such a text back, showing nothing; false, changing nothing, when
    // it is malformed, of an unknown version or another mode's.
    bool Reponer(Tira::TipoTira tira, const QString &estado);
    // Shows what was taken back: the calculator's and the date mode's entry
    // on their displays, and the current mode's count and sum, or its
    // entry when it is the time mode (whose display the pages share).
    void MostrarEstado();

private:
    SalidaCalculo &salidaCalculo_;
    SalidaMaquina &salidaFechas_;
    Modo modo_ = Modo::Calculadora;
    bool pesetas_ = false;
    // Kept for the mode and the peseta box, not built again at every key.
    TablaTeclas tabla_ = TablaDelModo(Modo::Calculadora, false);
};
