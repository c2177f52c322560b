// The legal deadline command: the last day of an administrative, judicial,
// civil or tax period over one or two calendar files, with its working.

#include "CargaOficiales.h"
#include "FechaHora.h"
#include "FuenteCalendario.h"
#include "Lectura.h"
#include "Orden.h"
#include "Plazos.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <climits>
#include <memory>

namespace Cli {

namespace {

// Each option is declared once here, and both the table and Plazo look it up through .nombre, so
// the two names cannot drift apart.
const Opcion kTipo{"--tipo", "TIPO",
                   "administrativo (si no se dice), civil, contencioso, social, penal, codigo-civil o tributario"};
const Opcion kHora{"--hora", "HH:MM", "hora de la notificación, para los plazos en horas"};
const Opcion kCalendario{"--calendario", "FICHERO",
                         "calendario de festivos (.udb); dos veces, los dos lugares del art. 30.6 Ley 39/2015"};
const Opcion kAgosto{"--agosto-habil", nullptr, "social: agosto hábil (despido y modalidades urgentes)"};
const Opcion kBuzon{"--buzon", nullptr, "judicial: notificación en el buzón electrónico sin abrir en 3 días hábiles"};
const Opcion kMover{"--mover-inhabil", nullptr, "codigo-civil: el último día inhábil pasa al siguiente hábil"};
const Opcion kApremio{"--apremio", nullptr, "tributario: providencia de apremio en vez de periodo voluntario"};
const Opcion kExplicar{"--explicar", nullptr, "añade el cómputo paso a paso, con el artículo de cada regla"};

// One value of the settings file as the window writes it ("Nombre"="valor"),
// read without touching the file; empty when it is not there.
QString ValorAjustes(const QString &ruta, const QString &nombre)
{
    QFile f(ruta);
    // A missing file has size 0 and then fails to open. Anything over 1 << 20 bytes (1 MiB) is not
    // read. Either case gives an empty value.
    if (f.size() > (1 << 20) || !f.open(QIODevice::ReadOnly))
        return {};
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Only a file whose first line, after trimming, is "[Tallyra]" is searched.
    if (lineas.isEmpty() || lineas.first().trimmed() != QLatin1String("[Tallyra]"))
        return {};
    // This matches a quoted name, "=", an optional "expand:" and a quoted value with backslash
    // escapes, as in "Calendario"="Madrid.udb". The trailing \s* also accepts the "\r" left by
    // CRLF line ends.
    static const QRegularExpression linea(QStringLiteral("^\"((?:[^\"\\\\]|\\\\.)*)\"=(?:expand:)?\"((?:[^\"\\\\]|\\\\.)*)\"\\s*$"));
    QString valor;
    for (const QString &l : lineas) {
        const QRegularExpressionMatch m = linea.match(l);
        // Names are compared without regard to case.
        if (!m.hasMatch() || m.captured(1).compare(nombre, Qt::CaseInsensitive) != 0)
            continue;
        // Of repeated names the last one counts, as the store reads them.
        valor = m.captured(2);
        valor.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\t"), QStringLiteral("\t"))
            .replace(QStringLiteral("\\r"), QStringLiteral("\r")).replace(QStringLiteral("\\\""), QStringLiteral("\""))
            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    // If no line matched, this is the empty string.
    return valor;
}

// The calendar the program is using: the settings' file name and folder, or
// the first-start ones.
QString CalendarioActual()
{
    // The settings file is Tallyra.conf in the writable application config folder.
    const QString ajustes =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Tallyra.conf");
    QString nombre = ValorAjustes(ajustes, QStringLiteral("Calendario"));
    QString dir = ValorAjustes(ajustes, QStringLiteral("DirCalendar"));
    if (nombre.isEmpty())
        nombre = QStringLiteral("Calendar.udb");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    // This makes sure there is a slash between the folder and the file name: "/datos/cal" plus
    // "Calendar.udb" becomes "/datos/cal/Calendar.udb".
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + nombre;
}

// A deadline error as the command line's: what the user typed wrong in the
// call is a usage error (2), what cannot be computed is exit status 1.
[[noreturn]] void Lanzar(const Plazos::Error &e)
{
    // These six classes count as usage errors. Every other class, HoraInvalida among them, becomes
    // invalid input.
    switch (e.clase()) {
    case Plazos::Error::Clase::HoraSinHoras:
    case Plazos::Error::Clase::UnidadDesconocida:
    case Plazos::Error::Clase::TipoDesconocido:
    case Plazos::Error::Clase::UnidadNoAdmitida:
    case Plazos::Error::Clase::OpcionNoAdmitida:
    case Plazos::Error::Clase::DemasiadosCalendarios:
        throw ErrorUso(ErrorUso::Clase::Biblioteca, {e.Mensaje()});
    default:
        throw EntradaNoValida(EntradaNoValida::Clase::Biblioteca, {e.Mensaje()});
    }
}

QStringList Plazo(const Llamada &ll)
{
    QStringList args = ll.argumentos;
    // A batch line ("-") comes as one value: "FECHA CANTIDAD UNIDAD".
    const bool linea = args.size() == 1 && args.first().contains(QLatin1Char(' '));
    if (linea)
        args = args.first().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    try {
        Plazos::Solicitud s;
        // Without --tipo, the Solicitud keeps its default type.
        if (ll.Tiene(kTipo.nombre)) {
            const auto tipo = Plazos::TipoDeTexto(ll.Valor(kTipo.nombre));
            if (!tipo)
                throw Plazos::Error(Plazos::Error::Clase::TipoDesconocido, {ll.Valor(kTipo.nombre)});
            s.tipo = *tipo;
        }
        const bool tributario = s.tipo == Plazos::Tipo::Tributario;
        // A tax deadline takes only the date; every other type needs the date, the amount and the
        // unit.
        if (tributario && args.size() != 1)
            throw ErrorUso(ErrorUso::Clase::PagoTributario);
        if (!tributario && args.size() != 3)
            throw ErrorUso(ErrorUso::Clase::FaltanArgumentos);
        // --explicar adds many lines, and a batch line must answer with exactly one line.
        if (linea && ll.Tiene(kExplicar.nombre))
            throw ErrorUso(ErrorUso::Clase::ExplicarPorLinea);
        s.notificacion = Funcion::SerialAFecha(Fecha(args[0]));
        if (!tributario) {
            // Negative amounts are accepted, down to INT_MIN + 1.
            s.cantidad = Entero(args[1], INT_MIN + 1, INT_MAX, Nombre("Cantidad", Nombre::Femenino));
            const auto unidad = Plazos::UnidadDeTexto(args[2]);
            if (!unidad)
                throw Plazos::Error(Plazos::Error::Clase::UnidadDesconocida, {args[2]});
            s.unidad = *unidad;
        }
        if (ll.Tiene(kHora.nombre)) {
            const QString t = ll.Valor(kHora.nombre);
            // This accepts "9:05", "09:05" and "23:59", but rejects "24:00" and "9:5".
            static const QRegularExpression hhmm(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
            const QRegularExpressionMatch m = hhmm.match(t);
            if (!m.hasMatch())
                throw Plazos::Error(Plazos::Error::Clase::HoraInvalida, {t});
            // The format is checked first, so a malformed hour is reported as HoraInvalida even
            // when hours do not apply.
            if (tributario || s.unidad != Plazos::Unidad::Horas)
                throw Plazos::Error(Plazos::Error::Clase::HoraSinHoras);
            s.hora = QTime(m.captured(1).toInt(), m.captured(2).toInt());
        }
        s.agostoHabil = ll.Tiene(kAgosto.nombre);
        s.buzon = ll.Tiene(kBuzon.nombre);
        s.moverInhabil = ll.Tiene(kMover.nombre);
        s.apremio = ll.Tiene(kApremio.nombre);

        // --calendario may be repeated. Each value is one path, and two at most are allowed.
        QStringList rutas = ll.Valores(kCalendario.nombre);
        if (rutas.size() > 2)
            throw Plazos::Error(Plazos::Error::Clase::DemasiadosCalendarios);
        // With no --calendario, the calendar the program uses must exist on disk.
        if (rutas.isEmpty()) {
            rutas << CalendarioActual();
            if (!QFile::exists(rutas.first()))
                throw EntradaNoValida(EntradaNoValida::Clase::SinCalendario, {rutas.first()});
        }
        // The official data only names the days; without it they are counted all the same.
        const Oficiales::Datos datos = Oficiales::CargarEnUso().datos;
        std::vector<std::unique_ptr<Plazos::FuenteCalendario>> fuentes;
        for (const QString &r : rutas)
            fuentes.push_back(std::make_unique<Plazos::FuenteCalendario>(Plazos::FuenteCalendario::DeArchivo(r, &datos)));
        const Plazos::Resultado r =
            Plazos::Calcular(s, fuentes[0].get(), fuentes.size() > 1 ? fuentes[1].get() : nullptr);

        QStringList lineas{r.LineaFinal()};
        // In batch mode the grace day is added to the same line after "; ", so each input line
        // still gives one output line.
        if (r.gracia.isValid()) {
            if (linea)
                lineas.first() += QStringLiteral("; ") + r.LineaGracia();
            else
                lineas << r.LineaGracia();
        }
        if (ll.Tiene(kExplicar.nombre))
            lineas << r.Explicacion();
        // Warnings travel with the answer inside RespuestaConAvisos, with kBien as its status. In
        // batch mode they are dropped.
        if (!r.avisos.isEmpty() && !linea)
            throw RespuestaConAvisos(lineas, r.avisos, kBien);
        return lineas;
    } catch (const Plazos::Error &e) {
        // Lanzar always throws, so this path never reaches the function's end without a return
        // value.
        Lanzar(e);
    }
}

} // namespace

const std::vector<Orden> &OrdenesPlazos()
{
    // The table offers all eight options declared above, along with the Plazo handler.
    static const std::vector<Orden> ordenes{
        {"plazo", "FECHA [CANTIDAD UNIDAD]", "el último día de un plazo legal, con su cómputo",
         "Escribe el último día del plazo que empieza con una notificación en FECHA y su día\n"
         "de la semana (con la hora en los plazos en horas). En los plazos judiciales (civil,\n"
         "contencioso, social) escribe en la segunda línea el día de gracia: «hasta las 15:00\n"
         "del dd/mm/aaaa» (art. 135.5 LEC; art. 45.1 LRJS). UNIDAD: habiles, naturales, meses,\n"
         "anios (años) u horas (como mucho 24, con --hora). Reglas que aplica:\n"
         "  administrativo (Ley 39/2015, art. 30): sin sábados, domingos ni festivos; empieza el\n"
         "    día siguiente; meses y años de fecha a fecha (si no hay ese día, el último del mes);\n"
         "    el último día inhábil pasa al siguiente hábil, también en naturales; agosto es hábil;\n"
         "  civil, contencioso y social (LOPJ 182-185, LEC 130-136, LJCA 128, LRJS 43): además\n"
         "    agosto y del 24 de diciembre al 6 de enero (antes del 23/12/2022 solo el 24 y el 31\n"
         "    de diciembre); en 2020, del 11 al 31 de agosto fueron hábiles (RDL 16/2020);\n"
         "    contencioso: los plazos en meses no corren en agosto;\n"
         "  penal (instrucción): todos los días y horas son hábiles (art. 184.1 LOPJ);\n"
         "  codigo-civil (art. 5): días naturales, de fecha a fecha; el último día no se mueve\n"
         "    salvo con --mover-inhabil (cuestión discutida: se dan las dos fechas);\n"
         "  tributario (LGT art. 62): solo FECHA; notificada del 1 al 15, hasta el 20 del mes\n"
         "    siguiente; del 16 al último, hasta el 5 del segundo mes; con --apremio, el 20 del\n"
         "    mismo mes o el 5 del siguiente; si no es hábil, el siguiente hábil.\n"
         "Sin --calendario cuenta con el calendario que usa el programa. --explicar añade el\n"
         "cómputo: el primer día, cada día que se deja fuera y por qué, y cada ajuste con su\n"
         "artículo. Los años que el calendario no cubre se avisan en la salida de errores.\n"
         "Compruebe siempre el resultado con la notificación y los calendarios oficiales.\n"
         "Con «-» lee «FECHA CANTIDAD UNIDAD» por línea y escribe una línea por cada una.\n"
         "Ejemplo: tallyra-cli plazo 10/03/2025 10 habiles --calendario Madrid.udb",
         1, 3, {kTipo, kHora, kCalendario, kAgosto, kBuzon, kMover, kApremio, kExplicar}, Plazo},
    };
    return ordenes;
}

} // namespace Cli
