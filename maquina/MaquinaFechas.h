#pragma once
// The date mode: two dates give the days between them, a date and a number
// of days give the date reached, numbers of days add up like amounts, and
// the selected weekdays are counted between two dates. Every step goes to
// the date tape through the window's SalidaMaquina.
//
// The options live here: the window's check boxes send every change and
// show what VerOpciones() says, and the settings are read into and written
// from here. The holidays come from the window's calendar
// through the two lookups in Festivos; an empty lookup means no calendar.
// A new entry after an operation is decided by the flag all modes share,
// taken by reference from its owner as the time mode does.

#include "Dias.h"
#include "Salida.h"

#include <QChar>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class MaquinaFechas {
public:
    struct Opciones {
        bool habiles = false;   // business days instead of calendar days
        bool sabadosNo = false; // Saturday is not a business day
        bool ambosInc = false;  // the first day counts too
        bool dma = false;       // the days between two dates also as years, months and days
        bool mascara = false;   // the entry is typed as dd/mm/yyyy
        bool mult15 = false;    // the coefficient's days times 1,5
        QString coeficiente = QStringLiteral("1");
    };

    // Asked afresh for every count, so that a calendar opened or closed
    // meanwhile is used as it is now.
    struct Festivos {
        std::function<ConsultaFestivos()> consulta;
        std::function<ConteoFestivos()> conteo;
        // The note a business-day count between two day serials owes the
        // user about the calendar (years it has no regional days for);
        // empty, or no function, when there is none.
        std::function<QString(int desde, int hasta)> nota;
    };

    struct Estado {
        QString entrada;              // a date or a number of days, as typed
        double suma = 0;              // running total of days
        double sumando = 0;           // the last number of days added
        int sumandos = 0;
        QString primera, segunda;     // the dates of a difference under way
        // Weekday selection, by weekday number (1 Sunday .. 7 Saturday).
        std::array<bool, 8> marcados{};
        int seleccionados = 0;
        // What "Hábiles" was before the selection switched it on: 0 nothing, 1 off, 2 on.
        int habilesAntes = 0;
        ContadorSemana contadorDias{};
    };

    MaquinaFechas(SalidaMaquina &salida, Festivos festivos) : salida_(salida), festivos_(std::move(festivos)) {}

    const Estado &Valores() const { return e_; }
    // Takes the state as it is, showing nothing.
    void Reponer(const Estado &e) { e_ = e; }
    const Opciones &VerOpciones() const { return o_; }
    void PonerOpciones(const Opciones &o) { o_ = o; }
    // One option as its control changed it, showing nothing (CambiarMascara
    // also redraws the entry).
    void PonerHabiles(bool habiles) { o_.habiles = habiles; }
    void PonerSabadosNo(bool sabadosNo) { o_.sabadosNo = sabadosNo; }
    void PonerAmbosInc(bool ambosInc) { o_.ambosInc = ambosInc; }
    void PonerDma(bool dma) { o_.dma = dma; }
    void PonerMascara(bool mascara) { o_.mascara = mascara; }
    void PonerMult15(bool mult15) { o_.mult15 = mult15; }
    // The coefficient as typed; "x 1,5" is dropped when it no longer
    // applies. Whether it applies.
    bool PonerCoeficiente(const QString &coeficiente);
    // Called with every date the tape shows, so a date picker can follow it.
    void AlAnotarFecha(std::function<void(double)> f) { alAnotarFecha_ = std::move(f); }

    // Clears the entry without showing it when an operation asked for a new one.
    void EmpezarEntrada(bool &nuevaEntrada);
    // A digit or "/" typed on the entry; the mask refuses what cannot be a date.
    void Caracter(QChar c);
    void Digito(QChar digito, bool &nuevaEntrada);
    // "/" types a separator, except on a negative number of days.
    void Barra();
    // The date key: a first date, a second date, or a number of days after a date.
    void PorFecha(bool &nuevaEntrada);
    // "+" or "-": the entry adds to or takes from the running total of days.
    void Sumar(QChar signo, bool &nuevaEntrada);
    // Enter is the date key while a date is typed or a difference is under way.
    bool IntroEsFecha() const { return e_.entrada.contains(QLatin1Char('/')) || !e_.primera.isEmpty(); }
    void Total(bool &nuevaEntrada);
    void Subtotal();
    // The count and the days added so far, when the mode is shown again.
    void MostrarContadores();
    // A corrected tape: the entry it leaves and, while the sum is still
    // open on it, the corrected count and total of days, shown. A block a
    // total closed keeps its corrected figures on the labels only: what is
    // added next starts afresh, as after any total.
    void Corregir(const QString &entrada, bool contadoresVivos, int sumandos, double suma, bool cerrada);
    // "x 1,5" applies only to a coefficient below 1.
    static bool AdmiteMult15(const QString &coeficiente);
    // The days a count from inicio towards fin takes in, first and last:
    // without "Ambos inclusive" inicio itself is not one of them.
    static std::pair<int, int> DiasContados(int inicio, int fin, bool ambosInc);
    void Signo();
    void BorrarUno();
    // The entry becomes texto (empty, a register or a value picked on the tape) and shows.
    void PonerEntrada(const QString &texto);
    // Forgets the entry, the total and a difference under way; the tape starts afresh.
    void BorrarTodo();
    // The mask switched: the entry is shown with or without its separators.
    void CambiarMascara(bool mascara);
    // Marks or unmarks weekday dia (1 Sunday .. 7 Saturday) and says whether
    // it is marked now. A selection counts business days, so it switches
    // "Hábiles" on while the calendar allows it and back off when emptied;
    // the window reads VerOpciones().habiles afterwards.
    bool Seleccionar(int dia, bool habilesDisponible);
    void LimpiarSeleccion();
    // Writes one line kind with the current options and count.
    void Anotar(const QString &texto, QChar marca);

private:
    void VerPantalla() { salida_.Pantalla(e_.entrada); }
    void MostrarEntrada();
    void FechaMasDias(double inicio, bool &nuevaEntrada);
    void ErrorFecha();
    double CalcularDias(double primera, double segunda);
    double CalcularFecha(double fecha, double dias);
    void ImprimirDias();
    OpcionesDias OpcionesCuenta() const;
    ConsultaFestivos Consulta() const { return festivos_.consulta ? festivos_.consulta() : ConsultaFestivos{}; }
    ConteoFestivos Conteo() const { return festivos_.conteo ? festivos_.conteo() : ConteoFestivos{}; }
    // Shows the calendar's note on a count from inicio towards fin: none for calendar days.
    void NotaDeLaCuenta(double inicio, double fin);

    SalidaMaquina &salida_;
    Festivos festivos_;
    Opciones o_;
    Estado e_;
    std::function<void(double)> alAnotarFecha_;
};
