#pragma once
// The one shape of the libraries' errors: a kind for the caller to decide
// by, the data that fill the message, and the Spanish message the user
// reads, built by the error's own class from the kind and the data and
// nowhere else. A caller tests clase() and reads Datos(); it never looks
// inside the message's text.
//
// A library's error is a thin class over ErrorDe:
//
//     enum class ClaseErrorX { Uno, Otro };
//     class ErrorX : public Funcion::ErrorDe<ErrorX, ClaseErrorX> {
//     public:
//         explicit ErrorX(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
//         static QString Texto(Clase clase, const QStringList &datos);  // every message, here
//     };
//
// The kind is declared beside the class (the base needs it before the class
// is complete) and reached as ErrorX::Clase, so ErrorX::Clase::Uno reads as
// a nested enumeration would. Each kind's comment says what its data are.
//
// An error that still carries free text, as a message built by its thrower,
// keeps it unchanged while it moves over: it gets a kind Otro whose only
// datum is that text (Texto returns it as it is) and a constructor from a
// QString that gives Otro; its throwers then gain kinds one by one, each
// kind's Texto returning exactly the sentence the thrower wrote, so no
// message changes on the way. An error whose message has parts (a title
// and a detail line) keeps them as data, joined in Texto.
//
// Everything that catches std::exception still works: what() is the
// message in UTF-8. Funcion::Error is the common base for code that only
// shows the message, whichever library it comes from.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace Funcion {

class Error : public std::runtime_error {
public:
    // The sentence for the user.
    QString Mensaje() const { return mensaje_; }
    // What fills the message, in the order the kind's comment gives.
    const QStringList &Datos() const { return datos_; }
    // Datos()[i], or the empty text when the kind carries fewer.
    QString Dato(qsizetype i) const { return datos_.value(i); }

protected:
    Error(const QString &mensaje, const QStringList &datos)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), datos_(datos)
    {
    }

private:
    QString mensaje_;
    QStringList datos_;
};

// Derivada provides `static QString Texto(C, const QStringList &)`.
template <class Derivada, class C>
class ErrorDe : public Error {
public:
    using Clase = C;
    Clase clase() const { return clase_; }

protected:
    ErrorDe(Clase clase, const QStringList &datos) : Error(Derivada::Texto(clase, datos), datos), clase_(clase) {}

private:
    Clase clase_;
};

} // namespace Funcion
