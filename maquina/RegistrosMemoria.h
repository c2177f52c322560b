#pragma once
// The ten memory registers and what the memory panel shows of them: 1..5 hold
// numbers for the calculator, 6..10 hold dates or numbers of days for the date
// mode. Every operation takes the mode (0 calculator, 1 dates, others leave
// the registers alone) and the entry text it reads as plain values.

#include "Modo.h"

#include <QString>
#include <array>

class RegistrosMemoria {
public:
    // What the panel shows. The buttons and marks change only when the panel
    // is refreshed, so they may lag behind a register changed by "+" or "-".
    struct Vista {
        int primero = 1;     // register of LM1; the selector runs primero..primero + 4
        int seleccionado = 1;
        QString texto = QStringLiteral("0"); // LMemoria
        bool recuperar = false, sumar = false, restar = false, borrar = false; // RM, SM, MM, CM
        std::array<bool, 5> marcas{}; // LM1..LM5
        bool operator==(const Vista &) const = default;
    };

    const Vista &Panel() const { return vista_; }
    const std::array<double, 5> &Numeros() const { return numeros_; }
    const std::array<QString, 5> &Fechas() const { return fechas_; }
    // Registers as the settings keep them; the panel shows them at its next refresh.
    void Cargar(const std::array<double, 5> &numeros, const std::array<QString, 5> &fechas);

    // Entering the calculator selects register 1 of 1..5, entering dates
    // register 6 of 6..10; other modes keep the range they find.
    void Rango(Modo modo);
    // The panel shows the selected register afresh and, in the calculator and
    // date modes, which registers hold something and which buttons apply.
    void Refrescar(Modo modo);
    // Selects the register, kept within the range; refreshes and answers true
    // only when the selection changed.
    bool Seleccionar(int registro, Modo modo);
    bool Siguiente(Modo modo) { return Seleccionar(vista_.seleccionado + 1, modo); }
    bool Anterior(Modo modo) { return Seleccionar(vista_.seleccionado - 1, modo); }
    // i = 0..4 for LM1..LM5.
    bool SeleccionarEtiqueta(int i, Modo modo) { return Seleccionar(vista_.primero + i, modo); }

    // Stores the entry in the selected register: a calculator entry of "0"
    // stores nothing; a date entry with "/" must be a valid date. The message
    // to give, empty when none. Always refreshes.
    QString Guardar(Modo modo, const QString &entrada);
    // The text to put into the entry: what the panel shows; empty for nothing.
    QString Recuperar(Modo modo) const;
    // Adds the entry's number to the selected numeric register (calculator
    // mode only), without a refresh.
    void Sumar(Modo modo, const QString &entrada);
    // Subtracts the entry's number from the selected register whenever it is
    // numeric, without a refresh.
    void Restar(const QString &entrada);
    // Empties the selected register, then refreshes.
    void Borrar(Modo modo);
    // Empties the five registers of the mode, then refreshes.
    void BorrarTodas(Modo modo);

private:
    bool Numerico() const { return vista_.seleccionado >= 1 && vista_.seleccionado <= 5; }
    bool DeFecha() const { return vista_.seleccionado >= 6 && vista_.seleccionado <= 10; }
    void Habilitar(bool recuperar, bool sumar, bool restar, bool borrar);

    std::array<double, 5> numeros_{};
    std::array<QString, 5> fechas_;
    Vista vista_;
};
