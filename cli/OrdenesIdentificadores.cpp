// Commands of the identifiers: NIF/NIE letter, DNI digits, CIF, NAF, bank
// account and IBAN, expediente and contribution account. Each answers with
// the control characters, or says which ones a wrong identifier should have.

#include "Calculos.h"
#include "Digitos.h"
#include "Formato.h"
#include "Lectura.h"
#include "Orden.h"

#include <QRegularExpression>

using namespace Funcion;

namespace Cli {

namespace {

// Upper case without the blanks, points, hyphens and slashes people write
// identifiers with.
QString Limpio(const QString &texto)
{
    // Upper case comes first, so a lower-case control letter such as the one in "12.345.678-z"
    // still compares equal once cleaned to "12345678Z".
    QString t = texto.toUpper();
    // The class takes out whitespace, points, hyphens and slashes. Being static, it is compiled
    // once and then shared by every call.
    static const QRegularExpression separadores(QStringLiteral("[\\s.\\-/]"));
    return t.remove(separadores);
}

// Answers with the computed letter, or with the formatted NIF when --formato is given. A letter
// that was already written is only checked, and a wrong one throws with the expected letter
// attached.
QStringList Nif(const Llamada &ll)
{
    const QString original = ll.argumentos.first();
    const QString t = Limpio(original);
    // The groups are an optional X/Y/Z prefix, one to eight digits and an optional letter.
    // "X1234567L" gives "X", "1234567" and "L", while "123456789" does not match because it has
    // nine digits.
    static const QRegularExpression forma(QStringLiteral("^([XYZ]?)([0-9]{1,8})([A-Z]?)$"));
    const auto m = forma.match(t);
    // On a failed match, captured() gives an empty string, so this is harmless until the hasMatch
    // check below rejects the input.
    QString numero = m.captured(2);
    // A NIE carries seven digits; an eighth only as the leading zero of old ones.
    if (m.hasMatch() && !m.captured(1).isEmpty() && numero.size() == 8 && numero.startsWith(u'0'))
        numero = numero.mid(1);
    // This rejects a NIE left with more than seven digits: "X01234567" passes as "X1234567", but
    // "X12345678" throws.
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && numero.size() > 7))
        throw EntradaNoValida(EntradaNoValida::Clase::Nif, {original});
    // The prefix stays in front of the digits, so LetraNIF receives "X1234567" and not just
    // "1234567".
    const QString sinLetra = m.captured(1) + numero;
    const QString letra = LetraNIF(sinLetra);
    // A single blank from LetraNIF is how this code tells that no letter could be worked out.
    if (letra == QLatin1String(" "))
        throw EntradaNoValida(EntradaNoValida::Clase::NifSinLetra, {original});
    if (!m.captured(3).isEmpty() && m.captured(3) != letra)
        throw EntradaNoValida(EntradaNoValida::Clase::LetraNif, {original, letra});
    // FormatoNIF gets the number without the letter, just as LetraNIF did.
    return {ll.Tiene("--formato") ? FormatoNIF(sinLetra) : letra};
}

QStringList Dni(const Llamada &ll)
{
    // The text goes through Cifras with a width of 8, and the digits it returns are turned into an
    // int for ControlDNI.
    return {ControlDNI(Cifras(ll.argumentos.first(), 8, {"Número de DNI", Nombre::Masculino}).toInt())};
}

QStringList Cif(const Llamada &ll)
{
    // The CIF is cleaned first, so "A-58818501" is checked as "A58818501".
    const QString cif = Limpio(ll.argumentos.first());
    if (ComprobarCIF(cif))
        return {QStringLiteral("válido")};
    // Say which control character the first eight would take, when there is one.
    QString debido;
    // The search runs only for exactly nine characters. It tries 0–9 and then A–J, keeping the
    // first character that makes the CIF valid. If none does, or the length differs, debido stays
    // empty and the error carries an empty second value.
    if (cif.size() == 9)
        for (QChar c : QStringLiteral("0123456789ABCDEFGHIJ"))
            if (ComprobarCIF(cif.left(8) + c)) {
                debido = c;
                break;
            }
    // The error reports the text as the user typed it, not the cleaned form.
    throw EntradaNoValida(EntradaNoValida::Clase::Cif, {ll.argumentos.first(), debido});
}

QStringList Naf(const Llamada &ll)
{
    // This is a copy, because a single value is replaced below by its two pieces.
    QStringList partes = ll.argumentos;
    // One value, as in a batch line: "PP/NNNNNNNN" or "PP NNNNNNNN".
    static const QRegularExpression separador(QStringLiteral("\\s*/\\s*|\\s+"));
    if (partes.size() == 1)
        partes = partes.first().trimmed().split(separador);
    // A single value without a separator, or one with too many pieces such as "28/12/34", ends up
    // here as a usage error.
    if (partes.size() != 2)
        throw ErrorUso(ErrorUso::Clase::Afiliacion);
    const int provincia = Cifras(partes[0], 2, {"Provincia", Nombre::Femenino}).toInt();
    const int numero = Cifras(partes[1], 8, {"Número de afiliación", Nombre::Masculino}).toInt();
    return {ControlNAF(provincia, numero)};
}

// This left-pads with zeros: "418" with width 4 becomes "0418".
QString Relleno(const QString &cifras, int ancho) { return QString(ancho - cifras.size(), u'0') + cifras; }

QStringList Ccc(const Llamada &ll)
{
    const QStringList &a = ll.argumentos;
    // With three parts, the blank-padded form "BBBB/SSSS/  /NNNNNNNNNN" is built, leaving the
    // control positions empty. For example, "2100 418 200051332" becomes "2100/0418/
    // /0200051332", and ControlCCC's answer is returned as it is.
    if (a.size() == 3) {
        const QString cuenta = Relleno(Cifras(a[0], 4, {"Banco", Nombre::Masculino}), 4) + u'/'
            + Relleno(Cifras(a[1], 4, {"Sucursal", Nombre::Femenino}), 4) + QStringLiteral("/  /")
            + Relleno(Cifras(a[2], 10, {"Número de cuenta", Nombre::Masculino}), 10);
        return {ControlCCC(cuenta)};
    }
    // Two arguments cannot be split into bank, branch and account, so they are refused.
    if (a.size() == 2)
        throw ErrorUso(ErrorUso::Clase::CuentaIncompleta);
    // Any other count is taken as a whole account and joined before cleaning. "2100 0418 45
    // 0200051332" becomes "21000418450200051332".
    const QString cuenta = Limpio(a.join(QString()));
    static const QRegularExpression veinte(QStringLiteral("^[0-9]{20}$"));
    if (!veinte.match(cuenta).hasMatch())
        throw EntradaNoValida(EntradaNoValida::Clase::Cuenta, {a.join(u' ')});
    const QString control = ControlCCC(cuenta);
    // On a whole account, ControlCCC answers "OK" when the control digits agree. Anything else is
    // passed on as the expected value.
    if (control != QLatin1String("OK"))
        throw EntradaNoValida(EntradaNoValida::Clase::ControlCuenta, {a.join(u' '), control});
    // Positions 8 and 9 hold the control digits: "21000418450200051332".mid(8, 2) is "45".
    return {cuenta.mid(8, 2)};
}

QStringList Iban(const Llamada &ll)
{
    const QStringList &a = ll.argumentos;
    static const QRegularExpression letras(QStringLiteral("^[A-Za-z]{1,3}$"));
    // The country form needs exactly two arguments, the first being one to three letters. "ES91"
    // contains digits, so "ES91 2100…" goes down the whole-IBAN path instead.
    if (a.size() == 2 && letras.match(a[0]).hasMatch()) {
        const QString pais = a[0].toUpper();
        const QString cuenta = Limpio(a[1]);
        static const QRegularExpression bban(QStringLiteral("^[A-Z0-9]{1,34}$"));
        // The account must clean to 1–34 letters or digits. An empty result, whether from the
        // pattern or from CalculaCodIBAN, means it cannot be used.
        const QString digitos = bban.match(cuenta).hasMatch() ? CalculaCodIBAN(pais, cuenta) : QString();
        if (digitos.isEmpty())
            throw EntradaNoValida(EntradaNoValida::Clase::CuentaIban, {a[1]});
        // This gives two output lines: the check digits, then the IBAN with no blanks, such as
        // "91" and "ES9121000418450200051332".
        return {digitos, pais + digitos + cuenta};
    }
    // A whole IBAN, written in one piece or in groups.
    const QString iban = Limpio(a.join(QString()));
    const QString escrito = a.join(u' ');
    // The pattern is two letters, two check digits and 1–30 letters or digits. The captured check
    // digits are compared below against the recomputed ones.
    static const QRegularExpression forma(QStringLiteral("^([A-Z]{2})([0-9]{2})([A-Z0-9]{1,30})$"));
    const auto m = forma.match(iban);
    if (!m.hasMatch())
        throw EntradaNoValida(EntradaNoValida::Clase::Iban, {escrito});
    const QString pais = m.captured(1);
    const QString cuenta = m.captured(3);
    // A Spanish IBAN must be 24 characters: ES, two check digits and the 20-digit account.
    if (pais == QLatin1String("ES") && iban.size() != 24)
        throw EntradaNoValida(EntradaNoValida::Clase::IbanEspanol, {escrito});
    const QString debido = CalculaCodIBAN(pais, cuenta);
    if (debido != m.captured(2))
        throw EntradaNoValida(EntradaNoValida::Clase::ControlIban, {escrito, debido});
    if (pais == QLatin1String("ES")) {
        // For Spain, the rest of the IBAN is the 20-digit account, so its own control digits are
        // checked as well.
        const QString ccc = ControlCCC(cuenta);
        if (ccc != QLatin1String("OK"))
            throw EntradaNoValida(EntradaNoValida::Clase::ControlCuentaIban, {escrito, ccc});
    }
    // The IBAN is written in groups of four. trimmed() drops any blank the grouping leaves at
    // either end.
    return {AgruparDeCuatro(iban).trimmed()};
}

QStringList Expediente(const Llamada &ll)
{
    const QStringList &a = ll.argumentos;
    // a[0] to a[2] are read without checking the count. These indexes rely on the table's
    // three-argument limits for this command.
    const int provincia = Cifras(a[0], 2, {"Provincia", Nombre::Femenino}).toInt();
    const int anyo = Cifras(a[1], 4, {"Año", Nombre::Masculino}).toInt();
    const int numero = Cifras(a[2], 6, {"Número de expediente", Nombre::Masculino}).toInt();
    const QString control = ControlExpediente(provincia, anyo, numero);
    // An empty answer from ControlExpediente means no control digits could be computed for these
    // values.
    if (control.isEmpty())
        throw EntradaNoValida(EntradaNoValida::Clase::Expediente);
    return {control};
}

QStringList Cotizacion(const Llamada &ll)
{
    const QStringList &a = ll.argumentos;
    const int provincia = Cifras(a[0], 2, {"Provincia", Nombre::Femenino}).toInt();
    // The account number is passed as the string from Cifras rather than as an int, unlike the
    // province.
    const QString control = ControlCuentaCotizacion(provincia, Cifras(a[1], 7, {"Número de cuenta", Nombre::Masculino}));
    if (control.isEmpty())
        throw EntradaNoValida(EntradaNoValida::Clase::CuentaCotizacion);
    return {control};
}

} // namespace

const std::vector<Orden> &OrdenesIdentificadores()
{
    // The table is built once, on first use, and the returned reference stays valid. The two
    // numbers after each help text match how many arguments each handler reads.
    static const std::vector<Orden> ordenes{
        {"nif", "NÚMERO", "letra del NIF o del NIE",
         "Escribe la letra del NIF de un DNI (hasta 8 cifras) o de un NIE (X, Y o Z y 7 cifras).\n"
         "Si el número lleva ya su letra, la comprueba: una letra equivocada es un dato no válido.\n"
         "Ejemplo: tallyra-cli nif 12345678  →  Z",
         1, 1, {{"--formato", nullptr, "escribe el NIF completo: 12.345.678-Z"}}, Nif},
        {"dni", "NÚMERO", "dígitos de control del DNI",
         "Escribe los dos dígitos de control de un DNI de hasta 8 cifras.\n"
         "Ejemplo: tallyra-cli dni 12345678  →  03",
         1, 1, {}, Dni},
        {"cif", "CIF", "comprueba un CIF",
         "Comprueba el carácter de control de un CIF de 9 caracteres. Escribe «válido»;\n"
         "si no lo es, dice en la salida de errores qué carácter le corresponde.\n"
         "Ejemplo: tallyra-cli cif A58818501  →  válido",
         1, 1, {}, Cif},
        {"naf", "PROVINCIA NÚMERO", "dígitos de control del NAF (afiliación)",
         "Escribe los dos dígitos de control de un número de afiliación a la Seguridad Social:\n"
         "la provincia (2 cifras) y el número (hasta 8 cifras), o ambos como PP/NNNNNNNN.\n"
         "Ejemplo: tallyra-cli naf 28 1234567  →  42",
         1, 2, {}, Naf},
        {"ccc", "BANCO SUCURSAL CUENTA | CUENTA", "dígitos de control de una cuenta bancaria",
         "Con banco (4 cifras), sucursal (4) y número de cuenta (10) escribe los dos dígitos\n"
         "de control (D.C.); las partes cortas se completan con ceros a la izquierda.\n"
         "Con la cuenta entera de 20 cifras (junta o en grupos) comprueba su D.C.\n"
         "Ejemplo: tallyra-cli ccc 2100 0418 0200051332  →  45",
         1, 4, {}, Ccc},
        {"iban", "PAÍS CUENTA | IBAN", "dígitos de control del IBAN, o comprueba un IBAN",
         "Con el código del país y la cuenta escribe los dos dígitos de control del IBAN y,\n"
         "en otra línea, el IBAN completo. Con un IBAN entero (junto o en grupos de cuatro)\n"
         "lo comprueba, también el D.C. de una cuenta española, y lo escribe en grupos.\n"
         "Ejemplos: tallyra-cli iban ES 21000418450200051332  →  91 y ES9121000418450200051332\n"
         "          tallyra-cli iban ES91 2100 0418 4502 0005 1332  →  ES91 2100 0418 4502 0005 1332",
         1, -1, {}, Iban},
        {"expediente", "PROVINCIA AÑO NÚMERO", "dígitos de control de un número de expediente",
         "Escribe los dos dígitos de control de un expediente: provincia (2 cifras), año\n"
         "(AA: de 20 a 99 son 1920 a 1999, de 00 a 19 son 2000 a 2019; o el año con 4 cifras)\n"
         "y número (hasta 6 cifras).\n"
         "Ejemplo: tallyra-cli expediente 07 05 123456  →  36",
         3, 3, {}, Expediente},
        {"cotizacion", "PROVINCIA CUENTA", "dígitos de control del Código Cuenta Cotización",
         "Escribe los dos dígitos de control de un Código Cuenta Cotización: provincia\n"
         "(2 cifras) y número de cuenta (hasta 7 cifras; con menos de 6 se completa con ceros).\n"
         "Ejemplo: tallyra-cli cotizacion 07 123  →  21",
         2, 2, {}, Cotizacion},
    };
    return ordenes;
}

} // namespace Cli
