// Holidays exchanged with other calendar programs as iCalendar files: the
// days of an .ics added to a calendar file, and a calendar's holidays
// written as an .ics on standard output. The official labour holidays of a
// community listed, or added to a calendar file the way an .ics is.

#include "BaseCalendario.h"
#include "CargaOficiales.h"
#include "Comunidades.h"
#include "FechaHora.h"
#include "Ics.h"
#include "Importacion.h"
#include "Lectura.h"
#include "ListaAnyos.h"
#include "Orden.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace Cli {

namespace {

const Opcion kCalendario{"--calendario", "FICHERO",
                         "el calendario de festivos (.udb); obligatoria, salvo en «oficiales» (sin ella, la lista)"};
const Opcion kTipo{"--tipo", "TIPO", "importar: nacional, autonomico (o provincial) o local; obligatoria"};
const Opcion kDesde{"--desde", "AAAA", "el primer año (de 1900 a 2100)"};
const Opcion kHasta{"--hasta", "AAAA", "el último año (de 1900 a 2100)"};
const Opcion kFiltro{"--filtro", "TEXTO",
                     "importar: solo los días cuyo título contiene TEXTO (sin distinguir mayúsculas ni tildes)"};
const Opcion kSimular{"--simular", nullptr,
                      "importar, oficiales: muestra lo que haría sin cambiar el calendario"};
const Opcion kComunidad{"--comunidad", "COMUNIDAD",
                        "oficiales: código (MD) o nombre (Madrid), sin distinguir mayúsculas ni tildes; obligatoria"};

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
    throw ErrorUso(ErrorUso::Clase::TipoFestivo, {tipo});
}

// The calendar file of --calendario, connected with its table open.
void Abrir(BaseCalendario &bd, const Llamada &ll)
{
    if (!ll.Tiene(kCalendario.nombre))
        throw ErrorUso(ErrorUso::Clase::FaltaCalendario);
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
        throw EntradaNoValida(EntradaNoValida::Clase::AnyosInvertidos, {QString::number(desde), QString::number(hasta)});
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

// The calendar's holidays by day serial with their kinds, as an import compares them.
QMap<qint64, QChar> PorDia(const QList<Festivo> &existentes)
{
    QMap<qint64, QChar> porDia;
    for (const Festivo &f : existentes)
        porDia.insert(qint64(f.fecha), f.codigo);
    return porDia;
}

// One day of an import as a line: date, weekday, what is done, the day's
// own fields and the note, tab-separated.
QString LineaFila(const Ics::Importacion::Fila &f, bool pasa, const QStringList &campos)
{
    QStringList linea{f.fecha.toString(QStringLiteral("dd/MM/yyyy")), f.diaSemana, Estado(f, pasa)};
    linea << campos;
    if (!f.nota.isEmpty())
        linea << f.nota;
    return linea.join(u'\t');
}

// "1 festivo local", "2 festivos locales": the three kinds end in "l".
QString Cuantos(qsizetype n, QChar tipo)
{
    const bool uno = n == 1;
    return QStringLiteral("%1 festivo%2 %3%4")
        .arg(n)
        .arg(uno ? QString() : QStringLiteral("s"))
        .arg(Ics::Importacion::NombreTipo(tipo).toLower())
        .arg(uno ? QString() : QStringLiteral("es"));
}

// Writes nuevos to the calendar in one transaction, all or none, unless
// --simular; says what was done, or would be, in cuantos over those years.
QString Anadir(BaseCalendario &bd, const Llamada &ll, const QList<Festivo> &nuevos, const QString &cuantos, int desde,
               int hasta)
{
    const QString anyos = QStringLiteral("años %1 a %2").arg(desde).arg(hasta);
    if (ll.Tiene(kSimular.nombre))
        return QStringLiteral("Simulación (%1): se añadirían %2; el calendario no cambia.").arg(anyos, cuantos);
    bd.InsertarVarios(nuevos);
    return QStringLiteral("Añadido%1 %2 (%3).").arg(nuevos.size() == 1 ? QString() : QStringLiteral("s"), cuantos, anyos);
}

QStringList Importar(const Llamada &ll, const QString &ruta)
{
    if (!ll.Tiene(kTipo.nombre))
        throw ErrorUso(ErrorUso::Clase::FaltaTipo);
    const QChar tipo = Tipo(ll.Valor(kTipo.nombre));
    const QString filtro = ll.Valor(kFiltro.nombre);
    BaseCalendario bd;
    Abrir(bd, ll);
    const Ics::Archivo archivo = Ics::Archivo::LeerArchivo(ruta);
    const QList<Festivo> existentes = bd.Festivos(-1e7, 1e7);
    const auto [desde, hasta] =
        Anyos(ll, Ics::AnyosPorOmision(existentes, archivo.AnyosFijos(), QDate::currentDate().year()));
    const Ics::Lectura lectura = archivo.Dias(desde, hasta);
    const Ics::Importacion importacion(lectura.dias, PorDia(existentes), desde, hasta);

    QStringList lineas;
    for (const Ics::Importacion::Fila &f : importacion.Filas())
        lineas << LineaFila(f, Ics::Importacion::PasaFiltro(f, filtro), {f.resumen});
    for (const QString &aviso : lectura.avisos)
        lineas << QStringLiteral("Aviso: ") + aviso;

    const QList<Festivo> nuevos = importacion.AEscribir(tipo, filtro);
    lineas << Anadir(bd, ll, nuevos, Cuantos(nuevos.size(), tipo), desde, hasta);
    return lineas;
}

// The community of --comunidad, by its code or its name.
const Oficiales::Comunidad &Comunidad(const Llamada &ll)
{
    if (!ll.Tiene(kComunidad.nombre))
        throw ErrorUso(ErrorUso::Clase::FaltaComunidad);
    const QString dada = ll.Valor(kComunidad.nombre);
    const Oficiales::Comunidad *c = Oficiales::BuscarComunidad(dada);
    if (!c)
        throw ErrorUso(ErrorUso::Clase::Comunidad, {dada});
    return *c;
}

// The years of --desde and --hasta; those the data has for the community
// when neither is given, and only the year given when the data has none
// on that side of it.
QPair<int, int> AnyosOficiales(const Llamada &ll, const QList<int> &conDatos)
{
    auto [desde, hasta] = Anyos(ll, {Ics::kPrimerAnyo, Ics::kUltimoAnyo});
    if (!ll.Tiene(kDesde.nombre))
        desde = qMin(conDatos.isEmpty() ? hasta : conDatos.first(), hasta);
    if (!ll.Tiene(kHasta.nombre))
        hasta = qMax(conDatos.isEmpty() ? desde : conDatos.last(), desde);
    return {desde, hasta};
}

// The kind of an official day in a calendar: '0' national, '1' the store's
// regional kind ("Provincial").
QChar TipoOficial(const Oficiales::Dia &d) { return QLatin1Char(d.nacional ? '0' : '1'); }

// The days of a community, listed or added to the calendar of --calendario
// as an import adds the days of an .ics. The years without data and a
// downloaded edition that could not be used are told on standard error;
// no day is made up for them.
QStringList DiasOficiales(const Llamada &ll)
{
    const Oficiales::Comunidad &comunidad = Comunidad(ll);
    if (ll.Tiene(kSimular.nombre) && !ll.Tiene(kCalendario.nombre))
        throw ErrorUso(ErrorUso::Clase::SoloCon, {QLatin1String(kSimular.nombre), QLatin1String(kCalendario.nombre)});
    const Oficiales::EnUso enUso = Oficiales::CargarEnUso();
    const QList<int> conDatos = enUso.datos.Anyos(comunidad.codigo);
    const auto [desde, hasta] = AnyosOficiales(ll, conDatos);
    const QList<Oficiales::Dia> dias = enUso.datos.DiasDe(comunidad.codigo, desde, hasta);

    QStringList notas;
    if (enUso.errorDescarga)
        notas << QStringLiteral("No se usa el archivo de festivos oficiales descargado (%1): %2")
                     .arg(QDir::toNativeSeparators(Oficiales::RutaDescargada()), enUso.errorDescarga->Mensaje());
    QList<int> sinDatos;
    for (int anyo = desde; anyo <= hasta; ++anyo)
        if (!conDatos.contains(anyo))
            sinDatos << anyo;
    if (!sinDatos.isEmpty())
        notas << QStringLiteral("Sin datos oficiales de %1 (%2) para %3.")
                     .arg(comunidad.codigo, comunidad.nombre, Oficiales::ListaDeAnyos(sinDatos));

    QStringList lineas;
    if (!ll.Tiene(kCalendario.nombre)) {
        for (const Oficiales::Dia &d : dias)
            lineas << QStringList{d.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                  Ics::Importacion::NombreTipo(TipoOficial(d)).toLower(), d.nombre, d.referencia}
                          .join(u'\t');
    } else {
        BaseCalendario bd;
        Abrir(bd, ll);
        QList<Ics::DiaIcs> aImportar;
        QMap<QDate, const Oficiales::Dia *> porFecha;
        for (const Oficiales::Dia &d : dias) {
            aImportar.append({d.fecha, d.nombre, QString()});
            porFecha.insert(d.fecha, &d);
        }
        const Ics::Importacion importacion(aImportar, PorDia(bd.Festivos(-1e7, 1e7)), desde, hasta);
        for (const Ics::Importacion::Fila &f : importacion.Filas())
            lineas << LineaFila(f, true, {Ics::Importacion::NombreTipo(TipoOficial(*porFecha.value(f.fecha))).toLower(), f.resumen});
        // Each day takes the kind the data gives it.
        QList<Festivo> nuevos = importacion.AEscribir(u'0', QString());
        qsizetype regionales = 0;
        for (Festivo &f : nuevos) {
            f.codigo = TipoOficial(*porFecha.value(Funcion::SerialAFecha(f.fecha)));
            regionales += f.codigo == u'1';
        }
        const qsizetype nacionales = nuevos.size() - regionales;
        QStringList partes;
        if (nacionales > 0 || regionales == 0)
            partes << Cuantos(nacionales, u'0');
        if (regionales > 0)
            partes << Cuantos(regionales, u'1');
        lineas << Anadir(bd, ll, nuevos, partes.join(QStringLiteral(" y ")), desde, hasta);
    }
    if (!notas.isEmpty())
        throw RespuestaConAvisos(lineas, notas, kBien);
    return lineas;
}

// Every community with its code, as the library orders them.
QStringList Comunidades()
{
    QStringList lineas;
    for (const Oficiales::Comunidad &c : Oficiales::Comunidades())
        lineas << c.codigo + u'\t' + c.nombre;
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

// Refuses the options of the call that sub-command que does not take.
void SoloLasSuyas(const Llamada &ll, const QString &que, std::initializer_list<Opcion> ajenas)
{
    for (const Opcion &o : ajenas)
        if (ll.Tiene(o.nombre))
            throw ErrorUso(ErrorUso::Clase::NoValeCon, {QLatin1String(o.nombre), que});
}

QStringList Festivos(const Llamada &ll)
{
    const QString que = ll.argumentos.value(0);
    try {
        if (que == QLatin1String("importar")) {
            if (ll.argumentos.size() != 2)
                throw ErrorUso(ErrorUso::Clase::ImportarSinArchivo);
            SoloLasSuyas(ll, que, {kComunidad});
            return Importar(ll, ll.argumentos[1]);
        }
        if (que == QLatin1String("exportar")) {
            if (ll.argumentos.size() != 1)
                throw ErrorUso(ErrorUso::Clase::ExportarConArchivo);
            for (const Opcion &o : {kTipo, kFiltro, kSimular})
                if (ll.Tiene(o.nombre))
                    throw ErrorUso(ErrorUso::Clase::SoloCon, {QLatin1String(o.nombre), QStringLiteral("«importar»")});
            SoloLasSuyas(ll, que, {kComunidad});
            return Exportar(ll);
        }
        if (que == QLatin1String("oficiales")) {
            if (ll.argumentos.size() != 1)
                throw ErrorUso(ErrorUso::Clase::OficialesConArchivo);
            SoloLasSuyas(ll, que, {kTipo, kFiltro});
            return DiasOficiales(ll);
        }
        if (que == QLatin1String("comunidades")) {
            if (ll.argumentos.size() != 1)
                throw ErrorUso(ErrorUso::Clase::ComunidadesConArchivo);
            SoloLasSuyas(ll, que, {kCalendario, kTipo, kDesde, kHasta, kFiltro, kSimular, kComunidad});
            return Comunidades();
        }
    } catch (const Ics::ErrorIcs &e) {
        throw EntradaNoValida(EntradaNoValida::Clase::Biblioteca, {e.Mensaje()});
    } catch (const ErrorCalendario &e) {
        throw EntradaNoValida(EntradaNoValida::Clase::Biblioteca, {e.Mensaje()});
    } catch (const Oficiales::Error &e) {
        throw EntradaNoValida(EntradaNoValida::Clase::Biblioteca, {e.Mensaje()});
    }
    throw ErrorUso(ErrorUso::Clase::Festivos, {que});
}

} // namespace

const std::vector<Orden> &OrdenesFestivos()
{
    static const std::vector<Orden> ordenes{
        {"festivos", "importar ARCHIVO.ics | exportar | oficiales | comunidades",
         "festivos de un archivo iCalendar (.ics) y los oficiales de cada comunidad",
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
         "oficiales: los festivos laborales oficiales de la comunidad --comunidad (los\n"
         "nacionales y los suyos, sin los de islas ni municipios) de los años de --desde a\n"
         "--hasta (si no se dicen, todos los que tienen datos), una línea por día separada\n"
         "por tabuladores: fecha, tipo, nombre y referencia del boletín oficial. El tipo es\n"
         "el del calendario: nacional, o provincial para los autonómicos (el que --tipo\n"
         "autonomico da al importar). Los años sin datos oficiales no tienen días: lo dice\n"
         "una nota en la salida de errores. Con --calendario añade esos días al calendario\n"
         "como «importar», cada uno con su tipo, todos o ninguno (--simular: sin cambiarlo),\n"
         "y escribe por día: fecha, día de la semana, qué se hace, tipo, nombre y nota; un\n"
         "día que el calendario ya tiene, aunque sea de otro tipo, se deja como está.\n"
         "comunidades: los códigos y nombres que acepta --comunidad, uno por línea.\n"
         "Ejemplos: tallyra-cli festivos importar nacional.ics --calendario Calendar.udb \\\n"
         "            --tipo autonomico --filtro Madrid --simular\n"
         "          tallyra-cli festivos exportar --calendario Calendar.udb --desde 2025 > festivos.ics\n"
         "          tallyra-cli festivos oficiales --comunidad Madrid --desde 2025 --hasta 2026\n"
         "          tallyra-cli festivos oficiales --comunidad AN --calendario Calendar.udb --simular",
         1, 2, {kCalendario, kComunidad, kTipo, kDesde, kHasta, kFiltro, kSimular}, Festivos, false},
    };
    return ordenes;
}

} // namespace Cli
