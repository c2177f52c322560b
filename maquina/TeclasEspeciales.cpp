#include "TeclasEspeciales.h"

namespace Teclado {

namespace {

// Which modifiers a row asks for.
enum class Con {
    Cualquiera,
    Control, // Control alone
    Mayus,   // Shift alone
    Alt,     // Alt alone
};

// Which focus a row asks for.
enum class En { Cualquiera, Pesetas, CampoVarios };

struct Fila {
    int key;
    Con con;
    En en;
    Accion accion;
    bool ultima; // the key ends here: no later row applies
};

// Every row that matches applies, in order, until one that ends the key.
// The arrows keep working the entry as well: Right appends "00" whatever
// else its modifiers do.
const Fila kFilas[] = {
    {Qt::Key_F12, Con::Cualquiera, En::Cualquiera, Accion::Cerrar, true},
    {Qt::Key_F4, Con::Alt, En::Cualquiera, Accion::Cerrar, true},
    {Qt::Key_Delete, Con::Cualquiera, En::Pesetas, Accion::VaciarPesetas, true},
    {Qt::Key_Delete, Con::Cualquiera, En::CampoVarios, Accion::VaciarCampo, true},
    {Qt::Key_Delete, Con::Cualquiera, En::Cualquiera, Accion::BorrarUltimo, false},
    {Qt::Key_F6, Con::Cualquiera, En::Cualquiera, Accion::ElegirMemoria, false},
    {Qt::Key_F7, Con::Cualquiera, En::Cualquiera, Accion::ElegirMemoria, false},
    {Qt::Key_F8, Con::Cualquiera, En::Cualquiera, Accion::ElegirMemoria, false},
    {Qt::Key_F9, Con::Cualquiera, En::Cualquiera, Accion::ElegirMemoria, false},
    {Qt::Key_F10, Con::Cualquiera, En::Cualquiera, Accion::ElegirMemoria, false},
    {Qt::Key_Right, Con::Control, En::Cualquiera, Accion::ModoSiguiente, false},
    {Qt::Key_Up, Con::Control, En::Cualquiera, Accion::ModoSiguiente, false},
    {Qt::Key_Left, Con::Control, En::Cualquiera, Accion::ModoAnterior, false},
    {Qt::Key_Down, Con::Control, En::Cualquiera, Accion::ModoAnterior, false},
    {Qt::Key_Right, Con::Mayus, En::Cualquiera, Accion::MemoriaSiguiente, false},
    {Qt::Key_Up, Con::Mayus, En::Cualquiera, Accion::MemoriaSiguiente, false},
    {Qt::Key_Left, Con::Mayus, En::Cualquiera, Accion::MemoriaAnterior, false},
    {Qt::Key_Down, Con::Mayus, En::Cualquiera, Accion::MemoriaAnterior, false},
    {Qt::Key_Right, Con::Alt, En::Cualquiera, Accion::MasDecimales, false},
    {Qt::Key_Up, Con::Alt, En::Cualquiera, Accion::MasDecimales, false},
    {Qt::Key_Left, Con::Alt, En::Cualquiera, Accion::MenosDecimales, false},
    {Qt::Key_Down, Con::Alt, En::Cualquiera, Accion::MenosDecimales, false},
    {Qt::Key_Right, Con::Cualquiera, En::Cualquiera, Accion::DobleCero, false},
};

bool Cumple(Con con, Qt::KeyboardModifiers mods)
{
    // The keypad flag says where a key sits, not what is held with it.
    const Qt::KeyboardModifiers m = mods & ~Qt::KeypadModifier;
    switch (con) {
    case Con::Cualquiera: return true;
    case Con::Control: return m == Qt::ControlModifier;
    case Con::Mayus: return m == Qt::ShiftModifier;
    case Con::Alt: return m == Qt::AltModifier;
    }
    return false;
}

bool Cumple(En en, Foco foco)
{
    switch (en) {
    case En::Cualquiera: return true;
    case En::Pesetas: return foco == Foco::Pesetas;
    case En::CampoVarios: return foco == Foco::CampoVarios;
    }
    return false;
}

const QChar Retroceso(8);
const QChar Suprimir(127);

} // namespace

QList<AccionTecla> AlBajar(Modo modo, int key, Qt::KeyboardModifiers mods, Foco foco)
{
    QList<AccionTecla> acciones;
    for (const Fila &f : kFilas) {
        if (f.key != key || !Cumple(f.con, mods) || !Cumple(f.en, foco))
            continue;
        AccionTecla a{f.accion};
        if (f.accion == Accion::ElegirMemoria)
            a.registro = RegistroDeTeclaF(modo, key - Qt::Key_F6);
        acciones.append(a);
        if (f.ultima)
            break;
    }
    return acciones;
}

bool DelSistema(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

Caracter QueHaceCaracter(Modo modo, const QString &texto, Qt::KeyboardModifiers mods, Foco foco)
{
    if (texto.isEmpty() || (mods & Qt::AltModifier) || texto.at(0) == Suprimir)
        return Caracter::Ninguno;
    const QChar c = texto.at(0);
    // In the peseta box these keys clear the box instead of the entry.
    if (modo == Modo::Calculadora && foco == Foco::Pesetas && (c == Retroceso || c.toUpper() == QLatin1Char('C')))
        return Caracter::VaciarPesetas;
    return Caracter::Traducir;
}

Receptor QuienRecibe(QChar c, Foco foco)
{
    if (c.isNull())
        return Receptor::Nadie;
    switch (foco) {
    case Foco::Teclado: return Receptor::Nadie;
    // Backspace edits the box as it is.
    case Foco::Pesetas: return c == Retroceso ? Receptor::Campo : Receptor::Pesetas;
    case Foco::HoraAlarma: return Receptor::HoraAlarma;
    case Foco::CampoVarios:
    case Foco::Otro: return Receptor::Campo;
    }
    return Receptor::Nadie;
}

} // namespace Teclado
