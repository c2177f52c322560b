#pragma once
// The calculator mode: numbers typed digit by digit, "+" and "-" feeding the
// adding register closed by "T", and "x", "/", "=" and "%" as chain
// operations whose result goes to the display. Every step goes to the
// calculator tape through the window's output.
//
// The new-entry flag lives here: the calculator is the mode that sets it
// most, and the time and date models, which share it, receive it by
// reference through NuevaEntrada() so that a digit after "+" starts afresh
// whatever mode sits between.

#include "EdicionTira.h"
#include "Salida.h"

#include <QChar>
#include <QString>

// The calculator shows two things the other modes have no use for.
class SalidaCalculo : public SalidaMaquina {
public:
    // How many characters and decimals the entry has.
    virtual void Cifras(int digitos, int decimales) = 0;
    // The entry's equivalent in pesetas, unless the user is typing pesetas:
    // as the peseta box takes it and as its label shows it.
    virtual void Pesetas(const QString &caja, const QString &etiqueta) = 0;
};

class MaquinaCalculo {
public:
    // The calculator's options: the only place they live. The window sends
    // each change of its controls here and paints them from VistaDeOpciones();
    // the settings are read into and written from here.
    struct Opciones {
        int decimales = 2;
        bool flotante = false;        // the decimals selector at its floating end
        int maxDecimales = 8;         // that end: the most decimals there can be
        bool fijaDecimales = false;   // digits typed fill the decimals first
        QString redondeo = QStringLiteral("5"); // "0" down, "5" half up, "9" up
        bool porcentajeAcumulado = false;       // "%" also prints the amount plus the percentage
        bool pesetas = false;         // the peseta box is open ("Ptas."), whatever mode is shown
    };

    struct Estado {
        QString entrada = QStringLiteral("0");
        bool nuevaEntrada = false;
        QString mascara = QStringLiteral("#,##0.00");
        int maxDigitos = 14;
        QString ultimaOperacion;
        double sumando = 0, suma = 0;
        int sumandos = 0;
        double multiplicando = 0, multiplicador = 0, dividendo = 0, divisor = 0;
        int digitosEntrada = 0, decimalesEntrada = 0;
    };

    explicit MaquinaCalculo(SalidaCalculo &salida) : salida_(salida) {}

    const Estado &Valores() const { return e_; }
    // Takes the state as it is, showing nothing.
    void Reponer(const Estado &e) { e_ = e; }
    // The options as the settings keep them.
    struct Guardadas {
        int numDecimales = 2;
        int maxDecimales = 8;
        bool fijaDec = false;
        bool porcenAcum = false;
        QString redondeo = QStringLiteral("5");
        bool operator==(const Guardadas &) const = default;
    };
    // What the option controls show.
    struct VistaOpciones {
        int decimales = 2, maxDecimales = 8; // the selector's position and floating end
        bool fijaDecimales = false, porcentajeAcumulado = false;
        int botonRedondeo = 1; // 0, 1, 2: the "0", "5" and "9" buttons
        bool pesetas = false;
        bool operator==(const VistaOpciones &) const = default;
    };

    const Opciones &Ajustes() const { return o_; }
    // Takes new options without redrawing; DecimalesCambiados() redraws.
    void PonerOpciones(const Opciones &o) { o_ = o; }
    // Takes the settings' options as PonerMaxDecimales and PonerDecimales
    // bound them, without redrawing.
    void CargarAjustes(const Guardadas &g);
    Guardadas AjustesGuardados() const;
    VistaOpciones VistaDeOpciones() const;
    // The floating end of the decimals selector (never below 0); decimals
    // beyond it come down to it. Without redrawing.
    void PonerMaxDecimales(int n);
    // Decimals bound to 0..maxDecimales, floating at maxDecimales; false when
    // they stay as they were. Without redrawing.
    bool PonerDecimales(int n);
    void PonerFlotante() { PonerDecimales(o_.maxDecimales); }
    void PonerFijaDecimales(bool fija) { o_.fijaDecimales = fija; }
    void PonerPorcentajeAcumulado(bool acumulado) { o_.porcentajeAcumulado = acumulado; }
    void AbrirPesetas(bool abierta) { o_.pesetas = abierta; }
    // The rounding mode as the settings keep it: "0", "5" or "9" (anything else rounds nothing).
    void PonerRedondeo(const QString &modo) { o_.redondeo = modo; }
    // The three rounding buttons, "0", "5" and "9" in this order: the mode a
    // button sets, and the button that shows the mode (the middle one for
    // any text but "0" and "9", as a hand-edited setting may hold).
    void ElegirRedondeo(int boton);
    int BotonRedondeo() const;
    // What an edit of a summand on the tape recomputes its block with.
    Tira::AjustesEdicion AjustesEdicion() const { return {o_.decimales, o_.flotante, e_.mascara, o_.redondeo}; }
    bool &NuevaEntrada() { return e_.nuevaEntrada; }

    // The number the display stands for, scaled when decimals are fixed.
    double ValorPantalla() const;
    double Redondeo(double x) const;

    void Digito(QChar digito);
    void Coma();
    void Signo();
    // Drops the last character typed.
    void BorrarUno();
    // Clears the entry to "0".
    void BorrarUltimo();
    // Forgets the entry, the registers and the tape, which restarts with "C".
    void BorrarTodo();

    void Sumar(QChar signo); // '+' or '-'
    void Por();
    void Dividir();
    void Igual();
    void Porcentaje();
    void Total();
    void Subtotal();
    void Cuenta();
    // A sum in another mode drops a pending "x" or "/".
    void OlvidarCadena() { e_.multiplicando = e_.multiplicador = e_.dividendo = e_.divisor = 0; }

    // The decimals, floating or fixed decimals changed: new mask, entry redrawn.
    void DecimalesCambiados();
    // The entry becomes texto (a recalled register, a formula's result, a
    // number picked on the tape) and shows.
    void PonerEntrada(const QString &texto);
    // Pesetas typed in the peseta box become the entry in euros.
    void PonerPesetas(double pesetas);
    // The same from what the peseta box holds as typed; while it is being
    // typed in, that is what the box holds.
    void PonerPesetas(const QString &tecleado);
    // The peseta box is being typed in (it has the focus): it keeps what the
    // user types, and the equivalents computed meanwhile are not sent to it.
    void TeclearPesetas(bool tecleando) { tecleandoPesetas_ = tecleando; }
    // What the peseta box holds: the last equivalent sent, or what was typed.
    const QString &CajaPesetas() const { return cajaPesetas_; }
    // What the display shows.
    const QString &Pantalla() const { return pantalla_; }
    // Writes one calculator line with the current count and options.
    void Anotar(QChar marca, double valor);
    // Right arrow: "00" appended, as the double-zero key of a desk machine.
    void DobleCero();
    // A pasted line goes into the sum: printed, counted, the sum shown. False
    // when it would overflow and was left out.
    bool SumarPegado(double v);
    // Every number line of a pasted text goes into the sum; one that would
    // overflow is left out alone.
    void Pegar(const QString &texto);
    // Clears the entry when an operation asked for a new one.
    void EmpezarEntrada();
    // A recalled register becomes the entry: counted, then shown.
    void Recuperar(const QString &texto);
    // A number picked on the tape becomes the entry, kept scaled when
    // decimals are fixed.
    void TomarDeLaTira(const QString &texto);
    // A corrected tape: the entry it leaves and, while the sum is still
    // open on it, the corrected count and sum; a closed sum starts afresh.
    void Corregir(const QString &entrada, bool contadoresVivos, int sumandos, double suma, bool cerrada);
    void PonerMaxDigitos(int n) { e_.maxDigitos = n; }
    // The count and the sum so far, when the mode is shown again.
    void MostrarContadores();
    // The entry and its digit counters, as the registers hold them.
    void MostrarEntrada();
    // The entry's equivalent in pesetas, shown again.
    void MostrarPesetas();
    // A fresh window: no entry, no sum, two decimals.
    void Reiniciar();

    // The digit and decimal counters for t (the date mode shows them too).
    void ContarDigDec(const QString &t);

private:
    void VerPantalla(QString &t);
    void RedibujarTrasDigito();
    void AnadirCaracter(const QString &c);
    void ResultadoEnPantalla(double r, bool conMascara);
    double EmpezarCadena(QChar marca);
    void Desbordamiento() { Anotar(QLatin1Char('E'), 0); }
    void EnviarPesetas(const QString &euros);

    SalidaCalculo &salida_;
    Estado e_;
    Opciones o_;
    QString pantalla_ = QStringLiteral("0");
    QString cajaPesetas_;
    bool tecleandoPesetas_ = false;
};
