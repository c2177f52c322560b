// The reader of the official holidays file and its questions.

#include "DatosOficiales.h"

#include "Comunidades.h"

#include <QFile>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringTokenizer>
#include <algorithm>

namespace Oficiales {

// The whole Spanish sentence, naming the line when there is one, is the base's message.
Error::Error(Tipo tipo, int linea, const QStringList &datos)
    : Funcion::Error(Texto(tipo, linea, datos), datos), tipo_(tipo), linea_(linea)
{
}

QString Error::Texto(Tipo tipo, int linea, const QStringList &datos)
{
    auto dato = [&datos](int i) { return i < datos.size() ? datos[i] : QString(); };
    QString motivo;
    switch (tipo) {
    case Tipo::NoLegible:
        return QStringLiteral("No se puede leer el fichero de festivos oficiales %1.").arg(dato(0));
    case Tipo::NoGuardado:
        return QStringLiteral("No se ha podido guardar el fichero de festivos oficiales %1: %2.").arg(dato(0), dato(1));
    case Tipo::DemasiadoGrande:
        motivo = QStringLiteral("ocupa más de %1 MiB, mucho más que cualquier fichero de festivos")
                     .arg(kTamanoMaximo / (1024 * 1024));
        break;
    case Tipo::Codificacion:
        motivo = QStringLiteral("el texto no está en UTF-8");
        break;
    case Tipo::CamposIncorrectos:
        motivo = QStringLiteral("una línea %1 ha de tener %2 campos separados por tabuladores y esta tiene %3")
                     .arg(dato(0), dato(1), dato(2));
        break;
    case Tipo::RegistroDesconocido:
        motivo = QStringLiteral("«%1» no es un tipo de línea; las líneas son E (edición), F (festivo) o V (verificación)")
                     .arg(dato(0));
        break;
    case Tipo::AnyoInvalido:
        motivo = QStringLiteral("«%1» no es un año entre %2 y %3").arg(dato(0)).arg(kPrimerAnyo).arg(kUltimoAnyo);
        break;
    case Tipo::TipoInvalido:
        motivo = QStringLiteral("el tipo «%1» no es N (fiesta nacional) ni R (otro festivo del ámbito)").arg(dato(0));
        break;
    case Tipo::CampoVacio:
        motivo = QStringLiteral("falta %1").arg(dato(0));
        break;
    case Tipo::FormatoFecha:
        motivo = QStringLiteral("«%1» no es una fecha %2").arg(dato(0), dato(1));
        break;
    case Tipo::FechaInexistente:
        motivo = QStringLiteral("la fecha %1 no existe").arg(dato(0));
        break;
    case Tipo::FechaFueraDeAnyo:
        motivo = QStringLiteral("la fecha %1 no es del año %2 de la línea").arg(dato(0), dato(1));
        break;
    case Tipo::DiaRepetido:
        motivo = QStringLiteral("el %1 de %2 ya figura en la línea %3").arg(dato(0), dato(1), dato(2));
        break;
    case Tipo::ComunidadDesconocida:
        motivo = QStringLiteral("«%1» no es el código de una comunidad o ciudad autónoma (AN, AR, AS, CB, CE, CL, "
                                "CM, CN, CT, EX, GA, IB, MC, MD, ML, NC, PV, RI, VC)")
                     .arg(dato(0));
        break;
    case Tipo::SinVerificacion:
        motivo = QStringLiteral("los festivos de %1 en %2 no tienen la línea V con sus dos fuentes").arg(dato(0), dato(1));
        break;
    case Tipo::VerificacionSinDias:
        motivo = QStringLiteral("la línea V de %1 en %2 no verifica ningún festivo del fichero").arg(dato(0), dato(1));
        break;
    case Tipo::VerificacionRepetida:
        motivo = QStringLiteral("%1 en %2 ya tiene su línea V en la línea %3").arg(dato(0), dato(1), dato(2));
        break;
    case Tipo::FuentesIguales:
        motivo = QStringLiteral("las dos fuentes son la misma y han de ser independientes");
        break;
    case Tipo::ExcepcionMalformada:
        motivo = QStringLiteral("el sexto campo de una línea V ha de ser «excepción: » y su motivo");
        break;
    case Tipo::SinEdicion:
        motivo = QStringLiteral("falta la línea E con la fecha de la edición");
        break;
    case Tipo::EdicionRepetida:
        motivo = QStringLiteral("la edición ya se dio en la línea %1").arg(dato(0));
        break;
    }
    const QString inicio = linea > 0
        ? QStringLiteral("Fichero de festivos oficiales rechazado, línea %1: ").arg(linea)
        : QStringLiteral("Fichero de festivos oficiales rechazado: ");
    return inicio + motivo + QLatin1Char('.');
}

QString Dia::Ambito() const
{
    return lugar.isEmpty() ? comunidad : comunidad + QLatin1Char(':') + lugar;
}

namespace {

using Tipo = Error::Tipo;

struct Ambito {
    QString comunidad;
    QString lugar;
};

// Whether every character is an ASCII digit.
bool Cifras(QStringView texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int LeerAnyo(const QString &texto, int linea)
{
    const int anyo = texto.size() == 4 && Cifras(texto) ? texto.toInt() : 0;
    if (anyo < kPrimerAnyo || anyo > kUltimoAnyo)
        throw Error(Tipo::AnyoInvalido, linea, {texto});
    return anyo;
}

Ambito LeerAmbito(const QString &texto, int linea)
{
    const qsizetype dosPuntos = texto.indexOf(QLatin1Char(':'));
    Ambito a;
    a.comunidad = dosPuntos < 0 ? texto : texto.left(dosPuntos).trimmed();
    if (!ComunidadDeCodigo(a.comunidad))
        throw Error(Tipo::ComunidadDesconocida, linea, {a.comunidad});
    if (dosPuntos >= 0) {
        a.lugar = texto.mid(dosPuntos + 1).trimmed();
        if (a.lugar.isEmpty())
            throw Error(Tipo::CampoVacio, linea, {QStringLiteral("el lugar tras «%1:»").arg(a.comunidad)});
    }
    return a;
}

// A date as "dd/mm/aaaa" (diaPrimero) or "aaaa-mm-dd", read by hand: the
// file has thousands of them.
QDate LeerFecha(const QString &texto, bool diaPrimero, int linea)
{
    const QStringView t(texto);
    const bool forma = t.size() == 10
        && (diaPrimero ? t[2] == u'/' && t[5] == u'/' && Cifras(t.sliced(0, 2)) && Cifras(t.sliced(3, 2))
                             && Cifras(t.sliced(6, 4))
                       : t[4] == u'-' && t[7] == u'-' && Cifras(t.sliced(0, 4)) && Cifras(t.sliced(5, 2))
                             && Cifras(t.sliced(8, 2)));
    if (!forma)
        throw Error(Tipo::FormatoFecha, linea, {texto, diaPrimero ? QStringLiteral("dd/mm/aaaa") : QStringLiteral("aaaa-mm-dd")});
    const QDate fecha = diaPrimero ? QDate(t.sliced(6, 4).toInt(), t.sliced(3, 2).toInt(), t.sliced(0, 2).toInt())
                                   : QDate(t.sliced(0, 4).toInt(), t.sliced(5, 2).toInt(), t.sliced(8, 2).toInt());
    if (!fecha.isValid())
        throw Error(Tipo::FechaInexistente, linea, {texto});
    return fecha;
}

QString Requerido(const QString &texto, const QString &queFalta, int linea)
{
    if (texto.isEmpty())
        throw Error(Tipo::CampoVacio, linea, {queFalta});
    return texto;
}

void ExigirCampos(const QStringList &campos, int minimo, int maximo, const QString &cuantos, int linea)
{
    if (campos.size() < minimo || campos.size() > maximo)
        throw Error(Tipo::CamposIncorrectos, linea, {campos[0], cuantos, QString::number(campos.size())});
}

// The number of the first line that is not UTF-8.
int LineaNoUtf8(QByteArrayView bytes)
{
    int linea = 1;
    for (QByteArrayView resto = bytes; !resto.isEmpty(); ++linea) {
        const qsizetype fin = resto.indexOf('\n');
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texto = utf8.decode(fin < 0 ? resto : resto.first(fin));
        if (utf8.hasError())
            break;
        resto = fin < 0 ? QByteArrayView() : resto.sliced(fin + 1);
    }
    return linea;
}

// The key of a scope-year, as the checks that pair F and V lines use it.
QString Clave(int anyo, const QString &comunidad, const QString &lugar)
{
    return QString::number(anyo) + QLatin1Char('\t') + comunidad + QLatin1Char('\t') + lugar;
}

} // namespace

Datos Datos::Leer(const QByteArray &contenido)
{
    if (contenido.size() > kTamanoMaximo)
        throw Error(Tipo::DemasiadoGrande, 0);
    QByteArrayView resto(contenido);
    if (resto.startsWith("\xEF\xBB\xBF"))
        resto = resto.sliced(3);

    Datos datos;
    int lineaEdicion = 0;
    QHash<QString, int> lineaDelDia;          // scope + date -> its line
    QHash<QString, int> primerDia;            // scope-year -> its first F line
    QHash<QString, int> lineaVerificacion;    // scope-year -> its V line
    static const QRegularExpression excepcion(QStringLiteral("^excepci[oó]n\\s*:\\s*(\\S.*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString todo = utf8.decode(resto);
    if (utf8.hasError())
        throw Error(Tipo::Codificacion, LineaNoUtf8(resto));

    int linea = 0;
    for (QStringView texto : QStringTokenizer(todo, u'\n')) {
        ++linea;
        if (texto.endsWith(u'\r'))
            texto.chop(1);
        const QStringView limpio = texto.trimmed();
        if (limpio.isEmpty() || limpio.startsWith(u'#'))
            continue;

        QStringList campos = texto.toString().split(QLatin1Char('\t'));
        for (QString &c : campos)
            c = c.trimmed();
        const QString &registro = campos[0];
        if (registro == QLatin1String("E")) {
            ExigirCampos(campos, 2, 2, QStringLiteral("2"), linea);
            const QDate edicion = LeerFecha(campos[1], false, linea);
            if (lineaEdicion)
                throw Error(Tipo::EdicionRepetida, linea, {QString::number(lineaEdicion)});
            lineaEdicion = linea;
            datos.edicion_ = edicion;
        } else if (registro == QLatin1String("F")) {
            ExigirCampos(campos, 7, 7, QStringLiteral("7"), linea);
            Dia dia;
            dia.linea = linea;
            const int anyo = LeerAnyo(campos[1], linea);
            const Ambito ambito = LeerAmbito(campos[2], linea);
            dia.comunidad = ambito.comunidad;
            dia.lugar = ambito.lugar;
            dia.fecha = LeerFecha(campos[3], true, linea);
            if (dia.fecha.year() != anyo)
                throw Error(Tipo::FechaFueraDeAnyo, linea, {campos[3], campos[1]});
            if (campos[4] != QLatin1String("N") && campos[4] != QLatin1String("R"))
                throw Error(Tipo::TipoInvalido, linea, {campos[4]});
            dia.nacional = campos[4] == QLatin1String("N");
            dia.nombre = Requerido(campos[5], QStringLiteral("el nombre del festivo"), linea);
            dia.referencia = Requerido(campos[6], QStringLiteral("la referencia del boletín"), linea);
            const QString claveDia = dia.Ambito() + QLatin1Char('\t') + campos[3];
            if (const int anterior = lineaDelDia.value(claveDia))
                throw Error(Tipo::DiaRepetido, linea, {campos[3], dia.Ambito(), QString::number(anterior)});
            lineaDelDia.insert(claveDia, linea);
            const QString claveAnyo = Clave(anyo, dia.comunidad, dia.lugar);
            if (!primerDia.contains(claveAnyo))
                primerDia.insert(claveAnyo, linea);
            datos.dias_.append(dia);
        } else if (registro == QLatin1String("V")) {
            ExigirCampos(campos, 5, 6, QStringLiteral("5 o 6"), linea);
            Verificacion v;
            v.linea = linea;
            v.anyo = LeerAnyo(campos[1], linea);
            const Ambito ambito = LeerAmbito(campos[2], linea);
            v.comunidad = ambito.comunidad;
            v.lugar = ambito.lugar;
            v.fuente1 = Requerido(campos[3], QStringLiteral("la primera fuente"), linea);
            v.fuente2 = Requerido(campos[4], QStringLiteral("la segunda fuente"), linea);
            if (v.fuente1.compare(v.fuente2, Qt::CaseInsensitive) == 0)
                throw Error(Tipo::FuentesIguales, linea);
            if (campos.size() == 6) {
                const QRegularExpressionMatch m = excepcion.match(campos[5]);
                if (!m.hasMatch())
                    throw Error(Tipo::ExcepcionMalformada, linea);
                v.excepcion = m.captured(1);
            }
            const QString claveAnyo = Clave(v.anyo, v.comunidad, v.lugar);
            if (const int anterior = lineaVerificacion.value(claveAnyo))
                throw Error(Tipo::VerificacionRepetida, linea, {campos[2], campos[1], QString::number(anterior)});
            lineaVerificacion.insert(claveAnyo, linea);
            datos.verificaciones_.append(v);
        } else {
            throw Error(Tipo::RegistroDesconocido, linea, {registro});
        }
    }

    // Of the scope-years whose F and V lines do not pair up, the one that
    // shows first in the file is named.
    int peorLinea = 0;
    Tipo peorTipo = Tipo::SinVerificacion;
    QString peorClave;
    auto considerar = [&](int l, Tipo t, const QString &clave) {
        if (!peorLinea || l < peorLinea) {
            peorLinea = l;
            peorTipo = t;
            peorClave = clave;
        }
    };
    for (auto it = primerDia.cbegin(); it != primerDia.cend(); ++it)
        if (!lineaVerificacion.contains(it.key()))
            considerar(it.value(), Tipo::SinVerificacion, it.key());
    for (auto it = lineaVerificacion.cbegin(); it != lineaVerificacion.cend(); ++it)
        if (!primerDia.contains(it.key()))
            considerar(it.value(), Tipo::VerificacionSinDias, it.key());
    if (peorLinea) {
        const QStringList partes = peorClave.split(QLatin1Char('\t'));
        const QString ambito = partes[2].isEmpty() ? partes[1] : partes[1] + QLatin1Char(':') + partes[2];
        throw Error(peorTipo, peorLinea, {ambito, partes[0]});
    }
    if (!lineaEdicion)
        throw Error(Tipo::SinEdicion, 0);

    std::stable_sort(datos.dias_.begin(), datos.dias_.end(), [](const Dia &a, const Dia &b) {
        if (a.comunidad != b.comunidad)
            return a.comunidad < b.comunidad;
        if (a.lugar != b.lugar)
            return a.lugar < b.lugar;
        return a.fecha < b.fecha;
    });
    return datos;
}

Datos Datos::LeerArchivo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(Tipo::NoLegible, 0, {QDir::toNativeSeparators(ruta)});
    if (f.size() > kTamanoMaximo)
        throw Error(Tipo::DemasiadoGrande, 0);
    // One byte past the bound tells a file that grew while it was read.
    const QByteArray contenido = f.read(kTamanoMaximo + 1);
    if (f.error() != QFileDevice::NoError)
        throw Error(Tipo::NoLegible, 0, {QDir::toNativeSeparators(ruta)});
    return Leer(contenido);
}

QList<Dia> Datos::DiasDe(const QString &comunidad, int desde, int hasta, bool conLugares) const
{
    QList<Dia> lista;
    for (const Dia &d : dias_)
        if (d.comunidad == comunidad && (conLugares || d.lugar.isEmpty()) && d.fecha.year() >= desde
            && d.fecha.year() <= hasta)
            lista.append(d);
    std::stable_sort(lista.begin(), lista.end(), [](const Dia &a, const Dia &b) {
        return a.fecha != b.fecha ? a.fecha < b.fecha : a.lugar < b.lugar;
    });
    return lista;
}

QList<int> Datos::Anyos(const QString &comunidad) const
{
    QList<int> anyos;
    for (const Dia &d : dias_)
        if (d.comunidad == comunidad && d.lugar.isEmpty() && (anyos.isEmpty() || anyos.last() != d.fecha.year()))
            anyos.append(d.fecha.year());
    return anyos;
}

int Datos::UltimoAnyo() const
{
    int ultimo = 0;
    for (const Dia &d : dias_)
        ultimo = std::max(ultimo, d.fecha.year());
    return ultimo;
}

const Verificacion *Datos::VerificacionDe(int anyo, const QString &comunidad, const QString &lugar) const
{
    for (const Verificacion &v : verificaciones_)
        if (v.anyo == anyo && v.comunidad == comunidad && v.lugar == lugar)
            return &v;
    return nullptr;
}

} // namespace Oficiales
