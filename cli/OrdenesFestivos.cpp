// Holidays exchanged with other calendar programs as iCalendar files: the
// days of an .ics added to a calendar file, and a calendar's holidays
// written as an .ics on standard output.

#include "BaseCalendario.h"
#include "FechaHora.h"
#include "Ics.h"
#include "Importacion.h"
#include "Lectura.h"
#include "Orden.h"

#include <QDateTime>
#include <QFileInfo>

namespace Cli {

namespace {

const Opcion kCalendario{"--calendario", "FICHERO", "el calendario de festivos (.udb); obligatoria"};
const Opcion kTipo{"--tipo", "TIPO", "importar: nacional, autonomico (o provincial) o local; obligatoria"};
const Opcion kDesde{"--desde", "AAAA", "el primer año (de 1900 a 2100)"};
const Opcion kHasta{"--hasta", "AAAA", "el último año (de 1900 a 2100)"};
const Opcion kFiltro{"--filtro", "TEXTO",
                     "importar: solo los días cuyo título contiene TEXTO (sin distinguir mayúsculas ni tildes)"};
const Opcion kSimular{"--simular", nullptr, "importar: muestra lo que haría sin cambiar el calendario"};

QChar Tipo(const QString &tipo)
{
    const QString t = tipo.toLower();
    if (t == QLatin1String("nacional"))
        return u'0';
    if (t == QLatin1String("autonomico") || t == QStringLiteral("autonómico") || t == QLatin1String("provincial")
        || t == QLatin1String("regional"))
        return u'1';
    if (t == QLatin1String("local"))
        return u'2';
    throw ErrorUso(QStringLiteral("tipo de festivo desconocido: «%1» (nacional, autonomico o local)").arg(tipo));
}

// The calendar file of --calendario, connected with its table open.
void Abrir(BaseCalendario &bd, const Llamada &ll)
{
    if (!ll.Tiene(kCalendario.nombre))
        throw ErrorUso(QStringLiteral("falta --calendario"));
    const QFileInfo fichero(ll.Valor(kCalendario.nombre));
    bd.FijarDirectorio(fichero.absolutePath());
    bd.FijarNombre(fichero.fileName());
    bd.Conectar();
    bd.Abrir();
}

// The years of --desde and --hasta, each defaulting to its side of porOmision.
QPair<int, int> Anyos(const Llamada &ll, QPair<int, int> porOmision)
{
    const Nombre anyo{"Año", Nombre::Masculino};
    const int desde = ll.Tiene(kDesde.nombre)
        ? Entero(ll.Valor(kDesde.nombre), Ics::kPrimerAnyo, Ics::kUltimoAnyo, anyo) : porOmision.first;
    const int hasta = ll.Tiene(kHasta.nombre)
        ? Entero(ll.Valor(kHasta.nombre), Ics::kPrimerAnyo, Ics::kUltimoAnyo, anyo) : porOmision.second;
    if (desde > hasta)
        throw EntradaNoValida(QStringLiteral("Años no válidos: --desde %1 es posterior a --hasta %2").arg(desde).arg(hasta));
    return {desde, hasta};
}

QString Estado(const Ics::Importacion::Fila &f, bool pasa)
{
    using E = Ics::Importacion::Estado;
    switch (f.estado) {
    case E::Nuevo:
        return pasa ? QStringLiteral("nuevo") : QStringLiteral("filtrado");
    case E::YaEnCalendario:
        return QStringLiteral("ya está");
    case E::Domingo:
        return QStringLiteral("domingo");
    case E::FueraDeAnyos:
        return QStringLiteral("fuera");
    }
    return QString();
}

QStringList Importar(const Llamada &ll, const QString &ruta)
{
    if (!ll.Tiene(kTipo.nombre))
        throw ErrorUso(QStringLiteral("falta --tipo (nacional, autonomico o local)"));
    const QChar tipo = Tipo(ll.Valor(kTipo.nombre));
    const QString filtro = ll.Valor(kFiltro.nombre);
    BaseCalendario bd;
    Abrir(bd, ll);
    const Ics::Archivo archivo = Ics::Archivo::LeerArchivo(ruta);
    const QList<Festivo> existentes = bd.Festivos(-1e7, 1e7);
    const auto [desde, hasta] =
        Anyos(ll, Ics::AnyosPorOmision(existentes, archivo.AnyosFijos(), QDate::currentDate().year()));
    const Ics::Lectura lectura = archivo.Dias(desde, hasta);
    QMap<qint64, QChar> porDia;
    for (const Festivo &f : existentes)
        porDia.insert(qint64(f.fecha), f.codigo);
    const Ics::Importacion importacion(lectura.dias, porDia, desde, hasta);

    QStringList lineas;
    for (const Ics::Importacion::Fila &f : importacion.Filas()) {
        QStringList campos{f.fecha.toString(QStringLiteral("dd/MM/yyyy")), f.diaSemana,
                           Estado(f, Ics::Importacion::PasaFiltro(f, filtro)), f.resumen};
        if (!f.nota.isEmpty())
            campos << f.nota;
        lineas << campos.join(u'\t');
    }
    for (const QString &aviso : lectura.avisos)
        lineas << QStringLiteral("Aviso: ") + aviso;

    const QList<Festivo> nuevos = importacion.AEscribir(tipo, filtro);
    // "1 festivo local", "2 festivos locales": the three kinds end in "l".
    const bool uno = nuevos.size() == 1;
    const QString cuantos = QStringLiteral("%1 festivo%2 %3%4")
                                .arg(nuevos.size())
                                .arg(uno ? QString() : QStringLiteral("s"))
                                .arg(Ics::Importacion::NombreTipo(tipo).toLower())
                                .arg(uno ? QString() : QStringLiteral("es"));
    const QString anyos = QStringLiteral("años %1 a %2").arg(desde).arg(hasta);
    if (ll.Tiene(kSimular.nombre)) {
        lineas << QStringLiteral("Simulación (%1): se añadirían %2; el calendario no cambia.").arg(anyos, cuantos);
    } else {
        bd.InsertarVarios(nuevos);
        lineas << QStringLiteral("Añadido%1 %2 (%3).").arg(nuevos.size() == 1 ? QString() : QStringLiteral("s"), cuantos, anyos);
    }
    return lineas;
}

QStringList Exportar(const Llamada &ll)
{
    BaseCalendario bd;
    Abrir(bd, ll);
    const QList<Festivo> todos = bd.Festivos(-1e7, 1e7);
    QPair<int, int> cubiertos{Ics::kPrimerAnyo, Ics::kUltimoAnyo};
    if (!todos.isEmpty())
        cubiertos = {qBound(Ics::kPrimerAnyo, Funcion::SerialAFecha(todos.first().fecha).year(), Ics::kUltimoAnyo),
                     qBound(Ics::kPrimerAnyo, Funcion::SerialAFecha(todos.last().fecha).year(), Ics::kUltimoAnyo)};
    const auto [desde, hasta] = Anyos(ll, cubiertos);
    const QList<Festivo> festivos =
        bd.Festivos(Funcion::FechaASerial(QDate(desde, 1, 1)), Funcion::FechaASerial(QDate(hasta, 12, 31)));
    // The dispatcher ends every line with LF; a CR before it gives the CR LF
    // an iCalendar file must have.
    QStringList lineas = QString::fromUtf8(Ics::Escribir(festivos, QDateTime::currentDateTimeUtc()))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString &l : lineas)
        l += u'\r';
    return lineas;
}

QStringList Festivos(const Llamada &ll)
{
    const QString que = ll.argumentos.value(0);
    try {
        if (que == QLatin1String("importar")) {
            if (ll.argumentos.size() != 2)
                throw ErrorUso(QStringLiteral("«importar» necesita el archivo .ics"));
            return Importar(ll, ll.argumentos[1]);
        }
        if (que == QLatin1String("exportar")) {
            if (ll.argumentos.size() != 1)
                throw ErrorUso(QStringLiteral("«exportar» no lleva archivo: el .ics sale por la salida estándar"));
            for (const Opcion &o : {kTipo, kFiltro, kSimular})
                if (ll.Tiene(o.nombre))
                    throw ErrorUso(QStringLiteral("%1 solo vale con «importar»").arg(QLatin1String(o.nombre)));
            return Exportar(ll);
        }
    } catch (const Ics::ErrorIcs &e) {
        throw EntradaNoValida(e.Mensaje());
    } catch (const ErrorCalendario &e) {
        throw EntradaNoValida(e.Mensaje());
    }
    throw ErrorUso(QStringLiteral("«festivos» va seguido de «importar» o «exportar», no de «%1»").arg(que));
}

} // namespace

const std::vector<Orden> &OrdenesFestivos()
{
    static const std::vector<Orden> ordenes{
        {"festivos", "importar ARCHIVO.ics | exportar",
         "festivos de un calendario iCalendar (.ics): importar y exportar",
         "importar: añade al calendario (--calendario) los días de los eventos de\n"
         "ARCHIVO.ics como festivos del tipo --tipo, en una sola operación: todos o ninguno.\n"
         "Cuentan los eventos de día completo (los de varios días, cada día), los que se\n"
         "repiten, en los años de --desde a --hasta (si no se dicen, los del calendario,\n"
         "los del archivo y el actual), y los que tienen hora, en su fecha. Los cancelados,\n"
         "las tareas y las notas no cuentan. Los días que el calendario ya tiene se dejan\n"
         "como están, y los domingos no se añaden. Escribe una línea por día, separada\n"
         "por tabuladores: fecha, día de la semana, qué se hace (nuevo, ya está, domingo,\n"
         "fuera o filtrado), título y nota; después, los avisos y el resumen.\n"
         "exportar: escribe en la salida estándar los festivos del calendario de los años\n"
         "de --desde a --hasta (si no se dicen, todos) como archivo iCalendar, un evento\n"
         "de día completo por festivo, que importan Thunderbird, Evolution o Google Calendar.\n"
         "Ejemplos: tallyra-cli festivos importar nacional.ics --calendario Calendar.udb \\\n"
         "            --tipo autonomico --filtro Madrid --simular\n"
         "          tallyra-cli festivos exportar --calendario Calendar.udb --desde 2025 > festivos.ics",
         1, 2, {kCalendario, kTipo, kDesde, kHasta, kFiltro, kSimular}, Festivos, false},
    };
    return ordenes;
}

} // namespace Cli
