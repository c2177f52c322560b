// Tape files: text in, lines out, and the bytes on disk.

#include "ArchivoTira.h"

#include "Funcion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace Tira {

namespace {

// Every line written, the mode line included, ends with this pair.
const QString FinDeLinea = QStringLiteral("\r\n");

QString Nombre(const QString &ruta) { return QDir::toNativeSeparators(ruta); }

// Gives an empty content and the error, whose data start with the path and go on with mas.
Lectura Fallo(ErrorArchivo::Clase clase, const QString &ruta, const QStringList &mas = {})
{
    Lectura l;
    l.error = ErrorArchivo(clase, QStringList{ruta} + mas);
    return l;
}

// Whether code page 1252 holds c; taken from Qt's own decoder, once.
bool En1252(char16_t c)
{
    // ASCII and U+00A0 to U+00FF sit at the same codes in 1252, so they pass at once. U+0080 to
    // U+009F fall through to the table, which holds only characters above U+00FF.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    // Built on the first call by decoding each byte 0x80 to 0x9F alone. Only single characters
    // above U+00FF are kept.
    static const QString altos = [] {
        QString s;
        QStringDecoder dec("windows-1252");
        for (int b = 0x80; b < 0xA0; ++b) {
            const char byte = char(b);
            const QString t = dec.decode(QByteArrayView(&byte, 1));
            if (t.size() == 1 && t.at(0).unicode() >= 0x100)
                s += t.at(0);
        }
        return s;
    }();
    return altos.contains(QChar(c));
}

// Calls fuera(position, length) for every character 1252 cannot hold; a
// surrogate pair is one character.
template <typename F>
void RecorrerFuera1252(const QString &s, F fuera)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (En1252(c.unicode()))
            continue;
        // A high surrogate followed by a low one counts as one character of length 2; a lone
        // surrogate counts as length 1.
        const qsizetype largo = c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
        fuera(i, largo);
        // The low half of a pair is skipped so it is not reported again.
        i += largo - 1;
    }
}

} // namespace

// The marker's first character is what LeerTexto looks for at the start of a line.
QString MarcaAnotacion() { return QStringLiteral("» "); }

QString TextoArchivo(Modo modo, const QStringList &lineas, const std::vector<bool> &anotaciones)
{
    QString texto;
    // The reserve starts with 8 for the mode line, adds each line plus 2 for CR LF, then 2 per
    // flag for a marker. Two lines of 10 characters reserve 8 + 24 + 2 · flags.
    qsizetype largo = 8;
    for (const QString &l : lineas)
        largo += l.size() + 2;
    texto.reserve(largo + 2 * qsizetype(anotaciones.size()));
    texto += QString::number(Numero(modo));
    texto += FinDeLinea;
    const QString marca = MarcaAnotacion();
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // Rows beyond the flags count as plain lines.
        if (i < qsizetype(anotaciones.size()) && anotaciones[i])
            texto += marca;
        texto += lineas.at(i);
        texto += FinDeLinea;
    }
    return texto;
}

ContenidoTira LeerTexto(const QString &texto)
{
    ContenidoTira c;
    const QChar marca = MarcaAnotacion().at(0);
    const qsizetype n = texto.size();
    bool primera = true;
    qsizetype desde = 0;
    // The loop runs one step past the end so a last line without its own line end is still read.
    for (qsizetype i = 0; i <= n; ++i) {
        const bool fin = i == n;
        if (!fin && texto.at(i) != u'\r' && texto.at(i) != u'\n')
            continue;
        // Example "3\r\nA\r\n": the final step finds desde == n and stops, giving mode 3 and the
        // lines {"A"}. With "3\r\nA" the final step instead takes "A".
        if (fin && desde == n && !primera)
            break; // the last line's own end, not an empty line after it
        const QString linea = texto.mid(desde, i - desde);
        // CR LF is one line end; a lone CR or a lone LF each end a line too.
        if (!fin && texto.at(i) == u'\r' && i + 1 < n && texto.at(i + 1) == u'\n')
            ++i;
        desde = i + 1;
        if (primera) {
            primera = false;
            c.modo = Funcion::TextoAEntero(linea);
            continue;
        }
        // A line starting with the marker character is a note even without the following space.
        // Two characters are stripped with the space, one without, and the row index is recorded
        // in ascending order.
        if (!linea.isEmpty() && linea.at(0) == marca) {
            c.anotaciones.append(int(c.lineas.size()));
            c.lineas.append(linea.mid(linea.startsWith(MarcaAnotacion()) ? 2 : 1));
        } else {
            c.lineas.append(linea);
        }
    }
    return c;
}

QString CaracteresFuera1252(const QString &s)
{
    QString r;
    // Each outside character is added only the first time it is met, so the result keeps the order
    // of first appearance.
    RecorrerFuera1252(s, [&](qsizetype i, qsizetype largo) {
        const QString c = s.mid(i, largo);
        if (!r.contains(c))
            r += c;
    });
    return r;
}

QByteArray Codificar1252(const QString &s, QString *perdidos)
{
    // Where 1252 and Latin-1 agree (nearly every tape) Qt's own Latin-1
    // conversion is several times faster than the general encoder.
    const bool latin1 = std::all_of(s.cbegin(), s.cend(), [](QChar c) {
        return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
    });
    if (latin1)
        return s.toLatin1();
    // When the general encoder reports no error, its bytes are already the answer.
    QStringEncoder enc("windows-1252");
    QByteArray bytes = enc.encode(s);
    if (!enc.hasError())
        return bytes;
    // Otherwise the text is rebuilt with one '?' for each character 1252 lacks. A surrogate pair
    // gets a single '?', so "a" followed by an emoji becomes "a?" and the emoji goes to perdidos
    // once.
    QString limpio;
    limpio.reserve(s.size());
    qsizetype desde = 0;
    RecorrerFuera1252(s, [&](qsizetype i, qsizetype largo) {
        limpio += QStringView(s).mid(desde, i - desde);
        limpio += u'?';
        if (perdidos && !perdidos->contains(s.mid(i, largo)))
            *perdidos += s.mid(i, largo);
        desde = i + largo;
    });
    limpio += QStringView(s).mid(desde);
    // A fresh encoder is used for the cleaned text rather than the one that already reported an
    // error.
    QStringEncoder otra("windows-1252");
    return otra.encode(limpio);
}

QString Decodificar1252(QByteArrayView bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(bytes);
}

QString ErrorArchivo::Texto(Clase clase, const QStringList &datos)
{
    // A missing path gives an empty name rather than failing.
    const QString nombre = Nombre(datos.value(0));
    QString texto;
    switch (clase) {
    case Clase::EsCarpeta:
        texto = QStringLiteral("\"%1\" es una carpeta, no un archivo de tira de papel.").arg(nombre);
        break;
    case Clase::NoEncontrado:
        texto = QStringLiteral("No se encuentra el archivo \"%1\".").arg(nombre);
        break;
    case Clase::NoEsArchivo:
        texto = QStringLiteral("\"%1\" no es un archivo de tira de papel.").arg(nombre);
        break;
    case Clase::NoSeAbre:
        texto = QStringLiteral("No se puede leer el archivo \"%1\": no existe o no tiene permiso para leerlo.").arg(nombre);
        break;
    case Clase::NoLeido:
        texto = QStringLiteral("No se puede leer el archivo \"%1\".").arg(nombre);
        break;
    case Clase::DemasiadoGrande:
        texto = QStringLiteral("El archivo \"%1\" es demasiado grande para ser una tira de papel "
                               "(el máximo son %2 MB).")
                    .arg(nombre, datos.value(1));
        break;
    case Clase::Vacio:
        texto = QStringLiteral("El archivo \"%1\" está vacío: no es una tira de papel.").arg(nombre);
        break;
    case Clase::NoEsTexto:
        texto = QStringLiteral("El archivo \"%1\" no es una tira de papel: no es un archivo de texto.").arg(nombre);
        break;
    case Clase::LineasLargas:
        texto = QStringLiteral("El archivo \"%1\" no es una tira de papel: tiene líneas de más de %2 caracteres.")
                    .arg(nombre, datos.value(1));
        break;
    case Clase::NoGuardado:
        // Only this case returns early: its message names the earlier file as unchanged instead of
        // ending with the sentence about the tapes.
        return QStringLiteral("No se ha podido guardar la tira de papel en \"%1\" (carpeta sin permiso de escritura, "
                              "disco lleno o archivo protegido). El archivo anterior, si lo había, no se ha cambiado.")
            .arg(nombre);
    }
    // Every reading failure ends by saying the tapes were left as they were.
    return texto + QStringLiteral(" Las tiras de papel no se han cambiado.");
}

Lectura LeerArchivo(const QString &ruta)
{
    using C = ErrorArchivo::Clase;
    const QFileInfo info(ruta);
    // The checks run folder first, then existence, then regular file, so each case gets its own
    // message.
    if (info.isDir())
        return Fallo(C::EsCarpeta, ruta);
    if (!info.exists())
        return Fallo(C::NoEncontrado, ruta);
    if (!info.isFile())
        return Fallo(C::NoEsArchivo, ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return Fallo(C::NoSeAbre, ruta);
    const auto demasiado = [&] {
        return Fallo(C::DemasiadoGrande, ruta, {QString::number(TamanoMaximoArchivo / (1024 * 1024))});
    };
    // The size reported up front refuses a large file before any byte is read; the limit shows as
    // 32 MB in the message.
    if (f.size() > TamanoMaximoArchivo)
        return demasiado();
    // At most one byte past the limit is read, so a file that grew after the size check is still
    // caught below.
    QByteArray bytes = f.read(TamanoMaximoArchivo + 1);
    if (f.error() != QFileDevice::NoError)
        return Fallo(C::NoLeido, ruta);
    if (bytes.size() > TamanoMaximoArchivo)
        return demasiado();
    if (bytes.isEmpty())
        return Fallo(C::Vacio, ruta);
    // A single NUL byte is enough to refuse the file as not text.
    if (bytes.contains('\0'))
        return Fallo(C::NoEsTexto, ruta);
    // A byte-order mark says another program wrote the text in UTF-8.
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    // With the mark, its three bytes are skipped and the rest read as UTF-8. Without it, every
    // byte is read as 1252.
    const QString texto = utf8 ? QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3) : Decodificar1252(bytes);
    // The raw bytes are released before the text is split into lines.
    bytes = QByteArray();
    Lectura l;
    l.contenido = LeerTexto(texto);
    // One line over 4096 characters refuses the whole file, and the limit goes into the message.
    for (const QString &linea : std::as_const(l.contenido.lineas))
        if (linea.size() > LargoMaximoLinea)
            return Fallo(C::LineasLargas, ruta, {QString::number(LargoMaximoLinea)});
    return l;
}

std::optional<ErrorArchivo> EscribirArchivo(const QString &ruta, const QByteArray &bytes)
{
    QSaveFile f(ruta);
    // QSaveFile writes to a temporary file and commit renames it into place. A failed open, a
    // short write or a failed commit all end in cancelWriting, which discards the temporary file.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return std::nullopt;
    f.cancelWriting();
    return ErrorArchivo(ErrorArchivo::Clase::NoGuardado, {ruta});
}

} // namespace Tira
