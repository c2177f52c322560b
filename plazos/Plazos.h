#pragma once
// Legal deadlines: the day a period given in days, months, years or hours
// ends under Spanish administrative, judicial, civil or tax rules, with the
// working that leads there, each step naming the article it applies.
// Pure QtCore: the holidays come from whatever FuenteFestivos the caller
// builds (see FuenteCalendario.h for the one over a calendar file).

#include "Error.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <stdexcept>

namespace Plazos {

enum class Unidad {
    DiasHabiles,
    DiasNaturales,
    Meses,
    Anyos,
    Horas,
};

enum class Tipo {
    Administrativo,  // Ley 39/2015
    JudicialCivil,   // LOPJ and LEC
    Contencioso,     // LJCA
    Social,          // LRJS
    Penal,           // criminal investigation (instrucción)
    CodigoCivil,     // substantive civil periods, Código Civil art. 5
    Tributario,      // voluntary payment of a tax debt, LGT art. 62
};

// The options a kind may take; OpcionAdmitida says which.
enum class Opcion {
    AgostoHabil,   // Social: "agosto hábil (despido y modalidades urgentes)"
    Buzon,         // judicial kinds: an electronic mailbox notification not opened in 3 business days
    MoverInhabil,  // Código Civil: a last day that is not a business day moves
    Apremio,       // Tributario: an enforcement notice (providencia de apremio)
};

enum class ClaseFestivo {
    Nacional,    // calendar kind '0'
    Autonomico,  // '1', the store's "provincial"
    Local,       // '2'
};

struct InfoFestivo {
    ClaseFestivo clase = ClaseFestivo::Nacional;
    QString nombre;  // empty when not known
};

// A holiday calendar as the model asks it. Implementations answer from
// memory: the model asks once for every day it walks over.
class FuenteFestivos {
public:
    virtual ~FuenteFestivos() = default;
    // The holiday on fecha, or nothing when it is not one.
    virtual std::optional<InfoFestivo> Festivo(const QDate &fecha) const = 0;
    // How the working names the calendar ("Madrid.udb").
    virtual QString Nombre() const = 0;
    // True when the calendar holds no holiday at all in that year.
    virtual bool SinDatos(int anyo) const = 0;
    // True when the year has no regional holiday although other years do.
    virtual bool SinAutonomicos(int anyo) const = 0;
};

struct Solicitud {
    QDate notificacion;
    QTime hora;          // the notification's time: required with Unidad::Horas, refused with the others
    int cantidad = 0;    // ignored for Tipo::Tributario
    Unidad unidad = Unidad::DiasHabiles;
    Tipo tipo = Tipo::Administrativo;
    bool agostoHabil = false;
    bool buzon = false;
    bool moverInhabil = false;
    bool apremio = false;
};

// The bounds of a quantity, per unit; anything above is refused.
inline constexpr int kMaxDias = 10000;
inline constexpr int kMaxMeses = 1200;
inline constexpr int kMaxAnyos = 100;
inline constexpr int kMaxHoras = 24;
// The years a calendar can hold; a period must start and end within them.
inline constexpr int kPrimerAnyo = 1900;
inline constexpr int kUltimoAnyo = 2100;

// Why a computation cannot be made. Its message is built in Texto and
// nowhere else; callers decide by the kind.
enum class ClaseError {
    FechaInexistente,      // datos: the text read ("31/02/2025")
    FechaFueraDeRango,     // datos: the date; outside 01/01/1900 .. 31/12/2100, or the end is
    HoraInvalida,          // datos: the text read
    HoraNecesaria,         // hours without the notification's time
    HoraSinHoras,          // a time given with a unit that is not hours
    CantidadNoPositiva,    // zero or negative
    CantidadExcesiva,      // datos: quantity and unit name, bound
    HorasExcesivas,        // more than 24 hours: "se da en días"
    UnidadDesconocida,     // datos: the text read
    TipoDesconocido,       // datos: the text read
    UnidadNoAdmitida,      // datos: unit name, kind name (hours in a civil period…)
    OpcionNoAdmitida,      // datos: option name, kind name
    CalendarioNoEncontrado,// datos: path
    CalendarioDanado,      // datos: path, detail
    DemasiadosCalendarios, // more than two
};

class Error : public Funcion::ErrorDe<Error, ClaseError> {
public:

    explicit Error(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    // Every message of the deadline model, built here.
    static QString Texto(Clase clase, const QStringList &datos);
};

// One step of the working. Runs of consecutive days left out for the same
// reason are one step, so a year's period stays a few dozen steps.
struct Paso {
    enum class Clase {
        Notificacion,   // the day (and time) of notification
        Buzon,          // the notification taken as made on the third business day
        Inicio,         // the first day counted (or, for months, the day the count starts)
        Excluido,       // days left out: desde..hasta with their reason
        Fin,            // the day the count reaches
        FinDeMes,       // the final month has no such day: its last day
        Traslado,       // the last day is not a business day: moved to hasta
        Gracia,         // the grace day until 15:00
        Aviso,          // a rule the user should know about (e.g. CC dates differ)
    };
    Clase clase = Clase::Inicio;
    QDate desde;
    QDate hasta;        // == desde for a single day
    QTime hora;         // for hours and the grace limit
    QString motivo;     // "sábado", "festivo nacional (Navidad)", "agosto", "periodo de Navidad"
    QString articulo;   // "art. 30.2 Ley 39/2015"
    int cuenta = 0;     // Inicio/Fin: the ordinal of the day counted (1 for the first), 0 otherwise
    // "01/08/2025 a 31/08/2025: agosto (art. 183 LOPJ)"
    QString Texto() const;
};

struct Resultado {
    QString descripcion;  // "20 días hábiles, Administrativo"
    QDate ultimoDia;      // the last day of the period
    QTime hora;           // valid for periods in hours: the moment it ends
    QDate sinTraslado;    // Código Civil: the day before moving, when it differs from ultimoDia (valid only then)
    QDate gracia;         // judicial kinds: filing possible until 15:00 of this day (invalid otherwise)
    QStringList opciones; // the options and kind-specific rules applied, in words
    QStringList avisos;   // years outside the calendar's data, and the like
    QList<Paso> pasos;

    bool Judicial() const { return gracia.isValid(); }
    // "17/03/2025 lunes" (+ " 10:30" before the weekday for hours)
    QString LineaFinal() const;
    // "hasta las 15:00 del 18/03/2025"; empty when not judicial
    QString LineaGracia() const;
    // The working, one line per step, then the warnings.
    QStringList Explicacion() const;
};

// The computation. primera is the calendar of the place (may be null: only
// weekends are left out, and a warning says so); segunda, the other place
// of art. 30.6 Ley 39/2015 (its holidays count as well). Throws Error.
Resultado Calcular(const Solicitud &s, const FuenteFestivos *primera, const FuenteFestivos *segunda = nullptr);

// Two short lines for the date tape, at most kAnchoResumen characters each:
// "PLAZO 10 HAB ADMIN" / "FIN 17/03/2025 LUN" (judicial: a third "15H 18/03/2025").
inline constexpr int kAnchoResumen = 24;
QStringList Resumen(const Solicitud &s, const Resultado &r);

// Whether the kind takes that option / that unit.
bool OpcionAdmitida(Tipo tipo, Opcion opcion);
bool UnidadAdmitida(Tipo tipo, Unidad unidad);

// Names for lists and messages: "días hábiles", "Judicial civil", "agosto hábil (despido y modalidades urgentes)".
QString NombreUnidad(Unidad u);
QString NombreTipo(Tipo t);
QString NombreOpcion(Opcion o);
// The command line's words ("habiles", "hábiles", "anios", "años"…, "codigo-civil"), case-insensitive.
std::optional<Unidad> UnidadDeTexto(const QString &texto);
std::optional<Tipo> TipoDeTexto(const QString &texto);
// The weekday's Spanish name in lower case: "lunes".
QString NombreDia(const QDate &fecha);

} // namespace Plazos
