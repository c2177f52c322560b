// Parsing and dispatch of the command line: the commands are tables of
// names, argument counts and options, so this one file reads every call.

#include "Despachador.h"

#include "VersionTallyra.h"

#include <QIODevice>

#include <algorithm>
#include <optional>

namespace Cli {

namespace {

const QString kPrograma = QStringLiteral("tallyra-cli");

QString U(const char *texto) { return QString::fromUtf8(texto); }

const std::vector<const std::vector<Orden> *> &Grupos()
{
    static const std::vector<const std::vector<Orden> *> grupos{
        &OrdenesIdentificadores(), &OrdenesImportes(), &OrdenesFechas(), &OrdenesPrestamo(), &OrdenesTeclas(), &OrdenesFestivos(),
        &OrdenesPlazos()};
    return grupos;
}

QString Lineas(const QStringList &lineas)
{
    QString s;
    for (const QString &l : lineas)
        s += l + QLatin1Char('\n');
    return s;
}

QString LineaUso(const Orden &o)
{
    QString s = QStringLiteral("Uso: %1 %2").arg(kPrograma, U(o.nombre));
    if (!o.opciones.empty())
        s += QStringLiteral(" [OPCIONES]");
    if (*o.argumentos)
        s += QLatin1Char(' ') + U(o.argumentos);
    return s;
}

Respuesta Uso(const QString &mensaje, const Orden *o)
{
    Respuesta r;
    r.codigo = kErrorUso;
    r.error = kPrograma + QStringLiteral(": ") + mensaje + QLatin1Char('\n');
    if (o)
        r.error += LineaUso(*o) + QLatin1Char('\n');
    r.error += QStringLiteral("Pruebe «%1 %2--help».\n").arg(kPrograma, o ? U(o->nombre) + QLatin1Char(' ') : QString());
    return r;
}

Respuesta Ayuda(const QString &texto)
{
    Respuesta r;
    r.salida = texto;
    return r;
}

const Opcion *BuscarOpcion(const Orden &o, const QString &nombre)
{
    for (const Opcion &op : o.opciones)
        if (nombre == QLatin1String(op.nombre))
            return &op;
    return nullptr;
}

// A column of names and texts, the texts lined up after the longest name.
QString Columnas(const QList<QPair<QString, QString>> &filas)
{
    qsizetype ancho = 0;
    for (const auto &f : filas)
        ancho = std::max(ancho, f.first.size());
    QString s;
    for (const auto &f : filas)
        s += QStringLiteral("  ") + f.first.leftJustified(ancho + 2) + f.second + QLatin1Char('\n');
    return s;
}

// Reads the options and arguments of a call into llamada. Answers the call
// itself when it asks for help or is not understood.
std::optional<Respuesta> Analizar(const Orden &o, const QStringList &resto, Llamada &llamada)
{
    bool soloArgumentos = false;
    for (qsizetype i = 0; i < resto.size(); ++i) {
        const QString &a = resto[i];
        if (soloArgumentos || !a.startsWith(QLatin1String("-")) || a == QLatin1String("-")
            || (a.size() > 1 && a[1].isDigit())) {
            // Negative numbers of days ("-10") are arguments, not options.
            llamada.argumentos << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            soloArgumentos = true;
            continue;
        }
        if (a == QLatin1String("-h") || a == QLatin1String("--help"))
            return Ayuda(AyudaOrden(o));
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        const QString nombre = igual < 0 ? a : a.left(igual);
        const Opcion *op = BuscarOpcion(o, nombre);
        if (!op)
            return Uso(QStringLiteral("opción desconocida para «%1»: %2").arg(U(o.nombre), nombre), &o);
        if (!op->valor) {
            if (igual >= 0)
                return Uso(QStringLiteral("la opción %1 no lleva valor").arg(nombre), &o);
            llamada.opciones.insert(nombre, QString());
            continue;
        }
        if (igual >= 0) {
            llamada.opciones.insert(nombre, a.mid(igual + 1));
            llamada.todos[nombre].append(a.mid(igual + 1));
        } else if (i + 1 < resto.size()) {
            llamada.opciones.insert(nombre, resto[++i]);
            llamada.todos[nombre].append(resto[i]);
        } else {
            return Uso(QStringLiteral("la opción %1 necesita un valor (%2)").arg(nombre, U(op->valor)), &o);
        }
    }
    const int n = int(llamada.argumentos.size());
    if (n < o.minimo || (o.maximo >= 0 && n > o.maximo))
        return Uso(n < o.minimo ? QStringLiteral("faltan argumentos") : QStringLiteral("sobran argumentos"), &o);
    return std::nullopt;
}

// What a command answered: its lines, and why it could not answer all it
// was asked (codigo kEntradaNoValida or kErrorUso, and one motivo or more).
struct Resultado {
    int codigo = kBien;
    QStringList lineas;
    QStringList motivos;
};

Resultado Responder(const Orden &o, const Llamada &llamada)
{
    Resultado r;
    try {
        r.lineas = o.ejecutar(llamada);
    } catch (const EntradaNoValida &e) {
        r.codigo = kEntradaNoValida;
        r.motivos = QStringList{e.Mensaje()};
    } catch (const RespuestaConAvisos &e) {
        r.codigo = e.Codigo();
        r.lineas = e.Lineas();
        r.motivos = e.Avisos();
    } catch (const ErrorUso &e) {
        r.codigo = kErrorUso;
        r.motivos = QStringList{e.Mensaje()};
    } catch (const std::exception &) {
        // Anything else a library throws is a value it cannot work with
        // (a count that overflows).
        r.codigo = kEntradaNoValida;
        r.motivos = QStringList{QStringLiteral("no se puede calcular con esos datos")};
    }
    return r;
}

void Emitir(const Respuesta &r, const Canales &c)
{
    if (!r.salida.isEmpty() && c.salida)
        c.salida(r.salida);
    if (!r.error.isEmpty() && c.error)
        c.error(r.error);
}

// One value per line of standard input, one line of output for each: its
// answer, or an empty line with the reason and the line's number on
// standard error, so line n of the output always answers line n of the input.
int Lote(const Orden &o, Llamada llamada, const Canales &c)
{
    int codigo = kBien;
    QByteArray bytes;
    for (int numero = 1; c.leerLinea && c.leerLinea(bytes); ++numero) {
        // The line ending, "\n" or "\r\n", and the blanks around the value go.
        const QString valor = QString::fromUtf8(bytes).trimmed();
        Respuesta linea;
        if (!valor.isEmpty()) {
            llamada.argumentos = QStringList{valor};
            const Resultado r = Responder(o, llamada);
            linea.salida = Lineas(r.lineas);
            if (r.codigo != kBien) {
                linea.error = QStringLiteral("%1: línea %2: %3\n")
                                  .arg(kPrograma)
                                  .arg(numero)
                                  .arg(r.motivos.join(QStringLiteral("; ")));
                codigo = kEntradaNoValida;
            }
        }
        if (linea.salida.isEmpty())
            linea.salida = QStringLiteral("\n");
        Emitir(linea, c);
    }
    return codigo;
}

int EjecutarOrden(const Orden &o, const QStringList &resto, const Canales &c)
{
    Llamada llamada;
    if (const std::optional<Respuesta> r = Analizar(o, resto, llamada)) {
        Emitir(*r, c);
        return r->codigo;
    }
    if (LeeLotes(o) && llamada.argumentos == QStringList{QStringLiteral("-")})
        return Lote(o, llamada, c);

    const Resultado r = Responder(o, llamada);
    Respuesta respuesta;
    if (r.codigo == kErrorUso) {
        respuesta = Uso(r.motivos.join(QStringLiteral("; ")), &o);
    } else {
        respuesta.codigo = r.codigo;
        respuesta.salida = Lineas(r.lineas);
        for (const QString &motivo : r.motivos)
            respuesta.error += kPrograma + QStringLiteral(": ") + motivo + QLatin1Char('\n');
    }
    Emitir(respuesta, c);
    return respuesta.codigo;
}

// The commands that read a batch, as the help lists them: "nif, dni, ...".
QString OrdenesDeLotes()
{
    QStringList nombres;
    for (const auto *grupo : Grupos())
        for (const Orden &o : *grupo)
            if (LeeLotes(o))
                nombres << U(o.nombre);
    return nombres.join(QStringLiteral(", "));
}

} // namespace

const Orden *BuscarOrden(const QString &nombre)
{
    for (const auto *grupo : Grupos())
        for (const Orden &o : *grupo)
            if (nombre == QLatin1String(o.nombre))
                return &o;
    return nullptr;
}

QString AyudaGeneral()
{
    QList<QPair<QString, QString>> filas;
    for (const auto *grupo : Grupos())
        for (const Orden &o : *grupo)
            filas.append({U(o.nombre) + (*o.argumentos ? QLatin1Char(' ') + U(o.argumentos) : QString()), U(o.resumen)});
    return QStringLiteral("Uso: %1 ORDEN [OPCIONES] ARGUMENTOS...\n").arg(kPrograma)
        + QStringLiteral("Las funciones de la calculadora Tallyra para guiones y terminales.\n\nÓrdenes:\n")
        + Columnas(filas)
        + QStringLiteral("\nOpciones generales:\n")
        + Columnas({{QStringLiteral("-h, --help"), QStringLiteral("esta ayuda; «%1 ORDEN --help», la de una orden").arg(kPrograma)},
                    {QStringLiteral("--version"), QStringLiteral("la versión del programa")}})
        + QStringLiteral("\nLos números se escriben con coma decimal y sin puntos de millar; se leen\n"
                         "con coma decimal y, si se quiere, puntos de millar (1.234,56).\n"
                         "Las fechas se escriben dd/mm/aaaa, de 01/01/0100 a 31/12/9999. Cada resultado\n"
                         "ocupa una línea; «teclas» escribe una por cada línea de la tira de papel.\n"
                         "\nLotes: con «-» como único argumento, las órdenes de un solo valor\n(")
        + OrdenesDeLotes()
        + QStringLiteral(") leen un valor\n"
                         "por línea de la entrada estándar y escriben una línea por cada una, en el\n"
                         "mismo orden; las opciones valen para todas. Una línea vacía da una\n"
                         "línea vacía, y también la de un valor no válido, cuyo motivo va a la salida de\n"
                         "errores con su número de línea. Admite finales de línea LF y CR LF.\n"
                         "Ejemplo: tallyra-cli nif - < numeros.txt > letras.txt\n"
                         "\nEstado de salida: 0 correcto (también con una nota en la salida de errores,\n"
                         "como los años sin festivos autonómicos en el calendario), 1 dato no válido (el\n"
                         "motivo, en la salida de errores; en un lote, alguna línea no válida; en\n"
                         "«teclas», un aviso de la sumadora), 2 error de uso.\n");
}

QString AyudaOrden(const Orden &o)
{
    QString s = LineaUso(o) + QStringLiteral("\n") + U(o.detalle) + QLatin1Char('\n');
    if (LeeLotes(o))
        s += QStringLiteral("Con «-» como único argumento lee un valor por línea de la entrada estándar\n"
                            "y escribe una línea por cada una (véase «%1 --help»).\n").arg(kPrograma);
    if (!o.opciones.empty()) {
        QList<QPair<QString, QString>> filas;
        for (const Opcion &op : o.opciones)
            filas.append({U(op.nombre) + (op.valor ? QLatin1Char(' ') + U(op.valor) : QString()), U(op.ayuda)});
        s += QStringLiteral("\nOpciones:\n") + Columnas(filas);
    }
    return s;
}

// Every command of one value answers it in one line, which keeps a batch's
// output in step with its input; those that answer with several lines say so.
bool LeeLotes(const Orden &o)
{
    return o.porLotes && o.minimo <= 1 && (o.maximo < 0 || o.maximo >= 1);
}

int Ejecutar(const QStringList &argumentos, const Canales &c)
{
    const auto responder = [&c](const Respuesta &r) {
        Emitir(r, c);
        return r.codigo;
    };
    if (argumentos.isEmpty())
        return responder(Uso(QStringLiteral("falta la orden"), nullptr));
    const QString &primero = argumentos.first();
    if (primero == QLatin1String("-h") || primero == QLatin1String("--help") || primero == QLatin1String("ayuda")) {
        if (argumentos.size() == 1)
            return responder(Ayuda(AyudaGeneral()));
        if (const Orden *o = BuscarOrden(argumentos[1]); o && argumentos.size() == 2)
            return responder(Ayuda(AyudaOrden(*o)));
        return responder(
            Uso(QStringLiteral("no hay ayuda de «%1»").arg(argumentos.mid(1).join(QLatin1Char(' '))), nullptr));
    }
    if (primero == QLatin1String("--version")) {
        Respuesta r;
        r.salida = kPrograma + QLatin1Char(' ') + QStringLiteral(TALLYRA_VERSION) + QLatin1Char('\n');
        return responder(r);
    }
    const Orden *o = BuscarOrden(primero);
    if (!o)
        return responder(Uso(QStringLiteral("orden desconocida: «%1»").arg(primero), nullptr));
    return EjecutarOrden(*o, argumentos.mid(1), c);
}

Respuesta Ejecutar(const QStringList &argumentos, QIODevice *entrada)
{
    Respuesta r;
    Canales c;
    if (entrada)
        c.leerLinea = [entrada](QByteArray &linea) {
            linea = entrada->readLine();
            return !linea.isEmpty();
        };
    c.salida = [&r](const QString &texto) { r.salida += texto; };
    c.error = [&r](const QString &texto) { r.error += texto; };
    r.codigo = Ejecutar(argumentos, c);
    return r;
}

} // namespace Cli
