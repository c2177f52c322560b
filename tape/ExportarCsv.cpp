// A tape's lines split into number, mark and text, and written as CSV.

#include "ExportarCsv.h"

#include <QDate>
#include <QRegularExpression>

namespace Tira {

namespace {

// A number as a tape prints it (thousands points in groups of three, or
// none; the general format's exponent beyond 18 digits) as a plain decimal;
// empty when the text is not such a number.
QString NumeroPlano(const QString &impreso)
{
    static const QRegularExpression agrupado(QStringLiteral(R"(^-?\d{1,3}(\.\d{3})*(,\d+)?$)"));
    static const QRegularExpression plano(QStringLiteral(R"(^-?\d+(,\d+)?(E-?\d+)?$)"));
    if (agrupado.match(impreso).hasMatch())
        return QString(impreso).remove(u'.');
    if (plano.match(impreso).hasMatch())
        return impreso;
    return QString();
}

// The text before a value line's blank and mark, without the blanks that
// align it and, on the date tape, without the option letters that lead it.
QString ValorDeLinea(const QString &linea)
{
    QString valor = linea.left(linea.size() - 2).trimmed();
    qsizetype i = 0;
    while (i < valor.size() && i < 3 && (valor.at(i) == u'A' || valor.at(i) == u'H' || valor.at(i) == u'S'))
        ++i;
    return valor.mid(i).trimmed();
}

// A duration as spreadsheets read it under the file's conventions: hours
// however many, never wrapped at 24, and two-digit minutes and seconds,
// with the milliseconds after a decimal comma when given ("26:15:00",
// "0:01:02,050"); empty when minutes or seconds pass 59.
QString Duracion(const QString &horas, const QString &minutos, const QString &segundos, const QString &milesimas)
{
    if (minutos.toInt() > 59 || segundos.toInt() > 59)
        return QString();
    bool ok = false;
    const qlonglong h = horas.toLongLong(&ok);
    if (!ok)
        return QString();
    const QString signo = horas.startsWith(u'-') && h == 0 ? QStringLiteral("-") : QString();
    QString r = signo + QString::number(h) + u':' + minutos + u':' + segundos;
    if (!milesimas.isEmpty())
        r += u',' + milesimas.rightJustified(3, u'0');
    return r;
}

// A time the tape prints as "hh:mm:ss" as a duration; empty for any other text.
QString DuracionDeHora(const QString &hora)
{
    static const QRegularExpression forma(QStringLiteral(R"(^(\d+):(\d\d):(\d\d)$)"));
    const auto r = forma.match(hora);
    return r.hasMatch() ? Duracion(r.captured(1), r.captured(2), r.captured(3), QString()) : QString();
}

// A stopwatch reading, "hh:mm:ss:" and its milliseconds with at least two
// digits ("00:01:02:50" is 62,05 seconds), as a duration; empty for any other text.
QString DuracionDeCrono(const QString &lectura)
{
    static const QRegularExpression forma(QStringLiteral(R"(^(\d+):(\d\d):(\d\d):(\d{2,3})$)"));
    const auto r = forma.match(lectura);
    return r.hasMatch() ? Duracion(r.captured(1), r.captured(2), r.captured(3), r.captured(4)) : QString();
}

// A date as the tape prints it, dd/mm/aaaa, when it is a real day; empty otherwise.
QString FechaPlana(const QString &fecha)
{
    static const QRegularExpression forma(QStringLiteral(R"(^(\d\d)/(\d\d)/(\d{4})$)"));
    const auto r = forma.match(fecha);
    if (!r.hasMatch() || !QDate(r.captured(3).toInt(), r.captured(2).toInt(), r.captured(1).toInt()).isValid())
        return QString();
    return fecha;
}

void Calculadora(const QString &linea, FilaCsv &f)
{
    const QChar m = MarcaValor(TipoTira::Calculadora, linea);
    if (m.isNull())
        return;
    f.marca = m;
    f.numero = NumeroPlano(ValorDeLinea(linea));
}

void Fechas(const QString &linea, FilaCsv &f)
{
    // The coefficient and 1,5 factor lines lead with their label; the
    // week-day counts have a label and no mark.
    static const QRegularExpression factor(QStringLiteral(R"(^ (?:Cf\.: .* |X 1,5 +)(\S+) ([CM])$)"));
    static const QRegularExpression diaSemana(
        QStringLiteral(R"(^(?:Lunes|Martes|Miércoles|Jueves|Viernes|Sábados|Domingos): +(\S+)$)"));
    const QChar m = MarcaValor(TipoTira::Fechas, linea);
    if (!m.isNull()) {
        f.marca = m;
        const QString valor = ValorDeLinea(linea);
        f.numero = valor.contains(u'/') ? FechaPlana(valor) : NumeroPlano(valor);
        return;
    }
    if (const auto r = factor.match(linea); r.hasMatch()) {
        // The label must agree with the mark: "Cf.:" goes with "C", "X 1,5" with "M".
        if (linea.startsWith(QLatin1String(" Cf.: ")) == (r.captured(2) == QLatin1String("C"))) {
            f.marca = r.captured(2);
            f.numero = NumeroPlano(r.captured(1));
        }
        return;
    }
    if (const auto r = diaSemana.match(linea); r.hasMatch())
        f.numero = NumeroPlano(r.captured(1));
}

void Tiempo(const QString &linea, FilaCsv &f)
{
    static const QRegularExpression horas(QStringLiteral(R"(^ *(-?)(\d+)h (\d\d)m (\d\d)s +[TS]$)"));
    static const QRegularExpression crono(QStringLiteral(R"(^(?:Lap (.*) L|Stop (.*) S|Marca .*=(.*) M)$)"));
    const QChar m = MarcaValor(TipoTira::Tiempo, linea);
    if (!m.isNull()) {
        f.marca = m;
        f.numero = DuracionDeHora(ValorDeLinea(linea));
    } else if (const auto r = horas.match(linea); r.hasMatch()) {
        f.marca = linea.right(1);
        f.numero = Duracion(r.captured(1) + r.captured(2), r.captured(3), r.captured(4), QString());
    } else if (const auto r = crono.match(linea); r.hasMatch()) {
        f.marca = linea.right(1);
        f.numero = DuracionDeCrono((r.captured(1) + r.captured(2) + r.captured(3)).trimmed());
    }
}

// A text field a spreadsheet would take for a formula, shown as text.
QString SinFormula(const QString &texto)
{
    static const QString inicios = QStringLiteral("=+-@");
    if (!texto.isEmpty() && inicios.contains(texto.at(0)))
        return QLatin1Char('\'') + texto;
    return texto;
}

// A field as RFC 4180 writes it, with ";" as the separator.
QString Campo(const QString &valor)
{
    const bool comillas = valor.contains(u';') || valor.contains(u'"') || valor.contains(u'\r') || valor.contains(u'\n');
    if (!comillas)
        return valor;
    return QLatin1Char('"') + QString(valor).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

FilaCsv FilaDeLinea(TipoTira tipo, const QString &linea, bool anotacion)
{
    FilaCsv f;
    f.texto = linea.trimmed();
    if (anotacion)
        return f;
    switch (tipo) {
    case TipoTira::Calculadora: Calculadora(linea, f); break;
    case TipoTira::Fechas: Fechas(linea, f); break;
    case TipoTira::Tiempo: Tiempo(linea, f); break;
    }
    return f;
}

QByteArray Csv(TipoTira tipo, const QStringList &lineas, const std::vector<bool> &anotaciones)
{
    QString texto;
    qsizetype largo = 0;
    for (const QString &l : lineas)
        largo += 2 * l.size() + 8;
    texto.reserve(largo);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const bool anotacion = i < qsizetype(anotaciones.size()) && anotaciones[std::size_t(i)];
        const FilaCsv f = FilaDeLinea(tipo, lineas.at(i), anotacion);
        texto += Campo(f.numero);
        texto += u';';
        texto += Campo(f.marca);
        texto += u';';
        texto += Campo(SinFormula(f.texto));
        texto += QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
}

} // namespace Tira
