#include "Teclas.h"

namespace Teclado {

namespace {

const QChar Intro(13);
const QChar Escape(27);
const QChar Retroceso(8);

bool Es(QChar c, char letra) { return c.toUpper() == QLatin1Char(letra); }

bool EsDigito(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

QList<Pulsacion> Una(Tecla t) { return {Pulsacion{t, QChar()}}; }

// Any other character first lets an operation's result give way to a new
// entry, then types itself when it is a digit (or the comma, in the calculator).
void Entrada(QList<Pulsacion> &p, QChar c, bool coma)
{
    p.append({Tecla::EmpezarEntrada, QChar()});
    if (coma && (c == QLatin1Char(',') || c == QLatin1Char('.')))
        p.append({Tecla::Coma, QChar()});
    else if (EsDigito(c))
        p.append({Tecla::Digito, c});
}

QList<Pulsacion> Calculadora(QChar c, const Contexto &x)
{
    if (Es(c, 'E'))
        return {};
    if (c == Escape)
        return Una(Tecla::BorrarTodo);
    if (Es(c, 'G'))
        return Una(Tecla::GuardarMemoria);
    if (Es(c, 'R'))
        return Una(Tecla::RecuperarMemoria);
    if (c == Retroceso || Es(c, 'C'))
        return Una(Tecla::BorrarUno);
    if (c == QLatin1Char('*') || Es(c, 'X'))
        return Una(Tecla::Por);
    if (Es(c, 'N'))
        return Una(Tecla::Cuenta);
    if (c == QLatin1Char('/'))
        return Una(Tecla::Dividir);
    if (c == QLatin1Char('+'))
        return Una(Tecla::Mas);
    if (c == QLatin1Char('-'))
        return Una(Tecla::Menos);
    if (c == Intro) {
        switch (x.introCalculadora) {
        case Contexto::Intro::Nada: return {};
        case Contexto::Intro::Igual: return Una(Tecla::Igual);
        case Contexto::Intro::Total: return Una(Tecla::Total);
        }
    }
    if (c == QLatin1Char('='))
        return Una(Tecla::Igual);
    if (Es(c, 'T'))
        return Una(Tecla::Total);
    if (c == QLatin1Char('%'))
        return Una(Tecla::Porcentaje);
    if (Es(c, 'S'))
        return Una(Tecla::Subtotal);
    if (c == QLatin1Char('&'))
        return Una(Tecla::Signo);
    QList<Pulsacion> p;
    Entrada(p, c, true);
    return p;
}

QList<Pulsacion> Fechas(QChar c, const Contexto &x)
{
    if (Es(c, 'G'))
        return Una(Tecla::GuardarMemoria);
    if (Es(c, 'R'))
        return Una(Tecla::RecuperarMemoria);
    if (c == QLatin1Char('&'))
        return Una(Tecla::Signo);
    if (Es(c, 'S'))
        return Una(Tecla::Subtotal);
    if (c == Intro)
        return Una(x.introEsFecha ? Tecla::Por : Tecla::Total);
    if (c == QLatin1Char('*') || Es(c, 'X') || Es(c, 'F'))
        return Una(Tecla::Por);
    if (Es(c, 'T'))
        return Una(Tecla::Total);
    if (Es(c, 'P'))
        return Una(Tecla::Plazos);
    if (c == Escape)
        return Una(Tecla::BorrarTodo);
    if (c == Retroceso || Es(c, 'C'))
        return Una(Tecla::BorrarUno);
    if (c == QLatin1Char('+'))
        return Una(Tecla::Mas);
    if (c == QLatin1Char('-'))
        return Una(Tecla::Menos);
    if (c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('/'))
        return Una(Tecla::Dividir);
    QList<Pulsacion> p;
    Entrada(p, c, false);
    return p;
}

QList<Pulsacion> Tiempo(QChar c, const Contexto &x)
{
    if (Es(c, 'C'))
        return Una(Tecla::Cronometro);
    if (Es(c, 'L') && x.vuelta)
        return Una(Tecla::Vuelta);
    if (Es(c, 'M') && x.marca)
        return Una(Tecla::Marca);
    if (Es(c, 'S') && x.parar)
        return Una(Tecla::Parar);
    if (Es(c, 'A'))
        return Una(Tecla::Alarma);
    if (Es(c, 'R'))
        return Una(Tecla::CuentaAtras);
    if (Es(c, 'S'))
        return Una(Tecla::Subtotal);
    QList<Pulsacion> p;
    // The switches of the alarm and the countdown do not end the key: as
    // any other letter, it still asks for a new entry afterwards.
    if (Es(c, 'Q')) {
        if (x.alarmaActivable)
            p.append({Tecla::ActivarAlarma, QChar()});
        else if (x.alarmaDesactivable)
            p.append({Tecla::DesactivarAlarma, QChar()});
    }
    if (Es(c, 'W')) {
        if (x.cuentaActivable)
            p.append({Tecla::ActivarCuentaAtras, QChar()});
        else if (x.cuentaDesactivable)
            p.append({Tecla::DesactivarCuentaAtras, QChar()});
    }
    if (c == Intro)
        return Una(x.introEsTotal ? Tecla::Total : Tecla::Por);
    if (c == QLatin1Char('*') || Es(c, 'X') || Es(c, 'H'))
        return Una(Tecla::Por);
    if (Es(c, 'T'))
        return Una(Tecla::Total);
    if (c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(':'))
        return Una(Tecla::Porcentaje);
    if (c == Escape)
        return Una(Tecla::BorrarTodo);
    if (c == Retroceso)
        return Una(Tecla::BorrarUno);
    if (c == QLatin1Char('+'))
        return Una(Tecla::Mas);
    if (c == QLatin1Char('-'))
        return Una(Tecla::Menos);
    if (c == QLatin1Char('/'))
        return Una(Tecla::Dividir);
    Entrada(p, c, false);
    return p;
}

} // namespace

QList<Pulsacion> Traducir(Modo modo, QChar c, const Contexto &contexto)
{
    switch (modo) {
    case Modo::Calculadora: return Calculadora(c, contexto);
    case Modo::Fechas: return Fechas(c, contexto);
    case Modo::Tiempo: return Tiempo(c, contexto);
    default: return {};
    }
}

} // namespace Teclado
