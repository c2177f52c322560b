#pragma once
// Holidays in iCalendar files (RFC 5545), read and written with libical:
// the days an .ics file names as events, and the .ics of a calendar's
// holidays that other calendar programs import.

#include "Error.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

struct Festivo;

namespace Ics {

// Far beyond any real holiday calendar: a bigger file is refused unread.
inline constexpr qint64 kTamanoMaximo = 10 * 1024 * 1024;
// The years a holiday calendar can hold, as the annual editor shows them.
inline constexpr int kPrimerAnyo = 1900;
inline constexpr int kUltimoAnyo = 2100;

// Why a file cannot be read as holidays.
enum class ClaseErrorIcs {
    NoLegible,       // datos: the file's path
    DemasiadoGrande, // datos: its size and the limit, in whole MB
    Binario,         // holds a NUL byte
    SinCabecera,     // does not start with BEGIN:VCALENDAR
    Cortado,         // datos: the component it stops in the middle of (VEVENT, VTODO...)
    SinFinal,        // the calendar has no END:VCALENDAR
    SinCalendario,   // no VCALENDAR anywhere in it
};

class ErrorIcs : public Funcion::ErrorDe<ErrorIcs, ClaseErrorIcs> {
public:
    explicit ErrorIcs(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    static QString Texto(Clase clase, const QStringList &datos);
};

// One day an event of the file falls on.
struct DiaIcs {
    QDate fecha;
    QString resumen; // the event's SUMMARY, or "(sin título)"
    QString nota;    // what the preview should say about how it was taken; empty when plain
};

// The days of a file over some years, and what was left out or bent on the
// way (one Spanish sentence each).
struct Lectura {
    QList<DiaIcs> dias; // by date; a day of two events comes twice
    QStringList avisos;
};

// A parsed iCalendar file.
class Archivo {
public:
    // Throws ErrorIcs for anything that is not an iCalendar text of at most
    // kTamanoMaximo bytes with a VCALENDAR in it, or that is cut short. A
    // text that is not UTF-8 is read as Windows-1252, and Dias says so.
    static Archivo Leer(const QByteArray &contenido);
    // The same from a file, its size checked before a byte is read.
    static Archivo LeerArchivo(const QString &ruta);

    Archivo(Archivo &&) noexcept;
    Archivo &operator=(Archivo &&) noexcept;
    ~Archivo();

    // The first and last year of the events without a rule; (0, 0) when none.
    QPair<int, int> AnyosFijos() const;
    // Every day of the events: those that do not repeat, and the RDATEs of
    // those without a rule, wherever they fall; those of a rule over
    // desde..hasta only. Events from midnight to midnight are of whole days.
    // VTODO, VJOURNAL and cancelled events give none.
    Lectura Dias(int desde, int hasta) const;

private:
    struct Privado;
    explicit Archivo(std::unique_ptr<Privado> d);
    std::unique_ptr<Privado> d;
};

// The text the summary of an exported holiday of that kind ("0".."2") has.
QString ResumenTipo(QChar codigo);
// The iCalendar text of those holidays: one all-day event per day, with a
// UID stable per day, lines folded and ended by CR LF. sello, the moment of
// the export, is the DTSTAMP of every event and gives their SEQUENCE, which
// grows from one export to a later one.
QByteArray Escribir(const QList<Festivo> &festivos, const QDateTime &sello);

} // namespace Ics
