/*
 * Implements the settings store: Cargar reads the file whole, Analizar turns its lines into
 * entradas_, and Indexar maps each case-folded name to its position in indice_. The readers and
 * writers go through Buscar and Poner on that list, and Poner marks the store changed. Guardar
 * turns the list back into text with Texto and replaces the file through QSaveFile. When a load
 * finds damage, Respaldar copies the file to .bak, and a failed copy sets bloqueo_, which makes
 * Guardar refuse. CausaArchivo and ErrorRegistro::Texto give failures their Spanish wording.
 */
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <limits>

namespace {

// Must be exactly the first line: Analizar rejects a file whose first line differs, and Texto
// always writes it first.
const QString Cabecera = QStringLiteral("[Tallyra]");

// Reads a quoted text starting at pos; pos ends after the closing quote.
bool LeerEntrecomillado(const QString &linea, qsizetype &pos, QString &texto)
{
    // pos must sit on the opening quote. For the line "a\"b"= with pos 0, the result is a"b and
    // pos ends at 6, on the '='.
    if (pos >= linea.size() || linea.at(pos) != QLatin1Char('"'))
        return false;
    texto.clear();
    for (++pos; pos < linea.size(); ++pos) {
        const QChar c = linea.at(pos);
        if (c == QLatin1Char('"')) {
            ++pos;
            return true;
        }
        if (c != QLatin1Char('\\')) {
            texto += c;
            continue;
        }
        // A backslash as the last character of the line leaves the escape unfinished.
        if (++pos >= linea.size())
            return false;
        switch (linea.at(pos).unicode()) {
        case '\\': texto += QLatin1Char('\\'); break;
        case '"': texto += QLatin1Char('"'); break;
        case 'n': texto += QLatin1Char('\n'); break;
        case 'r': texto += QLatin1Char('\r'); break;
        case 't': texto += QLatin1Char('\t'); break;
        // Entrecomillar emits only these five escapes, so anything else cannot have come from this
        // store.
        default: return false;
        }
    }
    return false; // no closing quote
}

// The inverse of LeerEntrecomillado: the text a"b becomes "a\"b". Every other character, non-ASCII
// included, is copied as it is.
QString Entrecomillar(const QString &texto)
{
    QString r = QStringLiteral("\"");
    for (QChar c : texto) {
        switch (c.unicode()) {
        case '\\': r += QLatin1String("\\\\"); break;
        case '"': r += QLatin1String("\\\""); break;
        case '\n': r += QLatin1String("\\n"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\t': r += QLatin1String("\\t"); break;
        default: r += c;
        }
    }
    return r + QLatin1Char('"');
}

bool EsHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool LeerHex(QStringView texto, qsizetype minimo, qsizetype maximo, quint32 &valor)
{
    // The digit count is bounded first. A dword allows 1 to 8 digits, so the value always fits in
    // quint32, and each binary byte needs exactly 2.
    if (texto.size() < minimo || texto.size() > maximo)
        return false;
    // Each character is checked as a hex digit, so toUInt only ever sees bare digits.
    for (QChar c : texto)
        if (!EsHex(c))
            return false;
    bool ok = false;
    valor = texto.toUInt(&ok, 16);
    return ok;
}

} // namespace

QString CausaArchivo(const QFileDevice &archivo)
{
    // The device's own error class is used when it has one. Otherwise the path is inspected: a
    // missing folder first, then an unreadable file, then an unwritable folder, then a generic
    // text.
    switch (archivo.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("no hay permiso para acceder al archivo");
    case QFileDevice::ResourceError:
        return QStringLiteral("no queda espacio en el disco");
    case QFileDevice::ReadError:
        return QStringLiteral("no se puede leer el archivo");
    case QFileDevice::WriteError:
        return QStringLiteral("no se puede escribir el archivo (¿disco lleno?)");
    default:
        break;
    }
    const QFileInfo info(archivo.fileName());
    const QFileInfo carpeta(info.absolutePath());
    if (!carpeta.isDir())
        return QStringLiteral("la carpeta %1 no existe o no es una carpeta").arg(QDir::toNativeSeparators(carpeta.filePath()));
    if (info.exists() && !info.isReadable())
        return QStringLiteral("no hay permiso para leer el archivo");
    if (!carpeta.isWritable())
        return QStringLiteral("no hay permiso para escribir en la carpeta %1").arg(QDir::toNativeSeparators(carpeta.filePath()));
    return QStringLiteral("no se puede abrir el archivo");
}


QString ErrorRegistro::Texto(Clase clase, const QStringList &datos)
{
    // datos.value returns an empty string for a missing index, so a short list gives an empty name
    // rather than failing.
    const QString archivo = QDir::toNativeSeparators(datos.value(0));
    const QString configuracion = QStringLiteral("No se ha podido guardar la configuración en %1: ").arg(archivo);
    const QString inicio = QStringLiteral("No se ha podido guardar el inicio automático en %1: ").arg(archivo);
    const QString intacto = QStringLiteral(", así que se deja como está");
    switch (clase) {
    case Clase::TipoDistinto:
        // Here datos[0] is the value's name, not a path, so it is used raw.
        return QStringLiteral("Invalid data type for '%1'").arg(datos.value(0));
    case Clase::EsCarpeta:
        return configuracion + QStringLiteral("es una carpeta, no un archivo") + intacto;
    case Clase::NoEsArchivo:
        return configuracion + QStringLiteral("no es un archivo normal") + intacto;
    case Clase::SinCopia:
        return configuracion
            + QStringLiteral("no se ha podido hacer la copia %1.bak del archivo anterior").arg(QFileInfo(datos.value(0)).fileName())
            + intacto;
    case Clase::CarpetaNoCreada:
        return configuracion + QStringLiteral("no se puede crear la carpeta %1").arg(QDir::toNativeSeparators(datos.value(1)));
    case Clase::NoEscrito:
        return configuracion + datos.value(1);
    case Clase::InicioCarpetaNoCreada:
        return inicio + QStringLiteral("no se puede crear la carpeta %1").arg(QDir::toNativeSeparators(datos.value(1)));
    case Clase::InicioNoEscrito:
        return inicio + datos.value(1);
    }
    return QString();
}

Registro::Registro(QString ruta) : ruta_(std::move(ruta)) {}

std::optional<QList<Registro::Entrada>> Registro::Analizar(const QByteArray &bytes)
{
    // Any invalid UTF-8 sets hasError, and the whole file then counts as damaged.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString todo = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    // For "[Tallyra]\n@=dword:1\n" the split gives three pieces, and only the empty third one,
    // left by the final newline, is dropped.
    QStringList lineas = todo.split(QLatin1Char('\n'));
    if (lineas.size() > 1 && lineas.constLast().isEmpty())
        lineas.removeLast(); // the newline that ends the last line
    // CRLF line ends are accepted by chopping the carriage return.
    for (QString &l : lineas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // An empty file splits into one empty line, which is not the header, so it is damaged.
    if (lineas.isEmpty() || lineas.constFirst() != Cabecera)
        return std::nullopt;

    QList<Entrada> entradas;
    QHash<QString, qsizetype> vistas;
    // Starts at 1 to skip the header.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString &l = lineas.at(i);
        // A line is a comment only when ';' is its first character; an indented ';' fails to parse
        // below.
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char(';')))
            continue;
        Entrada e;
        qsizetype pos = 0;
        // '@' leaves e.nombre empty, which marks the unnamed value.
        if (l.startsWith(QLatin1Char('@')))
            pos = 1;
        else if (!LeerEntrecomillado(l, pos, e.nombre))
            return std::nullopt;
        // No blanks are allowed around '='.
        if (pos >= l.size() || l.at(pos) != QLatin1Char('='))
            return std::nullopt;
        ++pos;
        const QStringView dato = QStringView(l).mid(pos);
        // pos is moved past the 7 characters of "expand:" so that it lands on the quote.
        if (dato.startsWith(QLatin1Char('"')) || dato.startsWith(QLatin1String("expand:"))) {
            e.tipo = dato.startsWith(QLatin1Char('"')) ? Tipo::Texto : Tipo::TextoExpandible;
            if (e.tipo == Tipo::TextoExpandible)
                pos += 7;
            // Text after the closing quote makes the line damaged.
            if (!LeerEntrecomillado(l, pos, e.texto) || pos != l.size())
                return std::nullopt;
        } else if (dato.startsWith(QLatin1String("dword:"))) {
            e.tipo = Tipo::Entero;
            // dword:e reads as 14.
            if (!LeerHex(dato.mid(6), 1, 8, e.entero))
                return std::nullopt;
        } else if (dato.startsWith(QLatin1String("hex:"))) {
            e.tipo = Tipo::Binario;
            const QStringView octetos = dato.mid(4);
            // "hex:" with nothing after it is an empty value. Splitting an empty view would give
            // one empty piece, which LeerHex rejects. A trailing comma fails the same way.
            if (!octetos.isEmpty()) {
                for (QStringView o : octetos.split(QLatin1Char(','))) {
                    quint32 b = 0;
                    if (!LeerHex(o, 2, 2, b))
                        return std::nullopt;
                    e.binario.append(char(b));
                }
            }
        } else {
            return std::nullopt;
        }
        // A repeated name overwrites the earlier entry in its first position. With "A"=dword:1 and
        // later "a"=dword:2, one entry named a with value 2 stays first.
        const QString clave = Clave(e.nombre);
        const auto donde = vistas.constFind(clave);
        if (donde == vistas.cend()) {
            vistas.insert(clave, entradas.size());
            entradas.append(std::move(e));
        } else {
            entradas[*donde] = std::move(e);
        }
    }
    return entradas;
}

QByteArray Registro::Texto() const
{
    // Every line, the last included, ends in a newline, which Analizar drops on reading.
    QString t = Cabecera + QLatin1Char('\n');
    for (const Entrada &e : entradas_) {
        // An empty name is written as @, so it reads back as the unnamed value.
        t += e.nombre.isEmpty() ? QStringLiteral("@") : Entrecomillar(e.nombre);
        t += QLatin1Char('=');
        switch (e.tipo) {
        case Tipo::Texto:
            t += Entrecomillar(e.texto);
            break;
        case Tipo::TextoExpandible:
            t += QLatin1String("expand:") + Entrecomillar(e.texto);
            break;
        case Tipo::Entero:
            // Always 8 lowercase digits: 14 becomes dword:0000000e.
            t += QStringLiteral("dword:%1").arg(e.entero, 8, 16, QLatin1Char('0'));
            break;
        case Tipo::Binario: {
            QStringList octetos;
            for (char b : e.binario)
                octetos << QStringLiteral("%1").arg(quint8(b), 2, 16, QLatin1Char('0'));
            t += QLatin1String("hex:") + octetos.join(QLatin1Char(','));
            break;
        }
        }
        t += QLatin1Char('\n');
    }
    return t.toUtf8();
}

Registro::Estado Registro::Cargar()
{
    // Every load starts clean, including bloqueo_, so a refusal from an earlier load lasts only
    // until the next Cargar.
    entradas_.clear();
    indice_.clear();
    cambiado_ = false;
    dano_ = Dano::Ninguno;
    causaArchivo_.clear();
    bloqueo_.reset();
    const QFileInfo info(ruta_);
    // A missing file gives an empty store, and the first Guardar creates the file.
    if (!info.exists())
        return Estado::Nuevo;

    // A folder, a device or a pipe is never read (a pipe would wait for a
    // writer, a device may never end) and never replaced.
    if (info.isDir() || !info.isFile()) {
        dano_ = info.isDir() ? Dano::EsCarpeta : Dano::NoEsArchivo;
        // Folders and devices are neither copied nor written: bloqueo_ is set directly, without
        // Respaldar.
        bloqueo_ = info.isDir() ? ClaseErrorRegistro::EsCarpeta : ClaseErrorRegistro::NoEsArchivo;
        return Estado::Danado;
    }

    std::optional<QList<Entrada>> leidas;
    QFile archivo(ruta_);
    // Size is checked before opening, and the read is capped at TamanoMaximo + 1. A file that grew
    // after the check still reads 1048577 bytes and counts as too large.
    if (info.size() > TamanoMaximo) {
        dano_ = Dano::DemasiadoGrande;
    } else if (!archivo.open(QIODevice::ReadOnly)) {
        dano_ = Dano::Ilegible;
        causaArchivo_ = CausaArchivo(archivo);
    } else {
        // Read one byte past the limit, in case the file grows meanwhile.
        const QByteArray bytes = archivo.read(TamanoMaximo + 1);
        if (archivo.error() != QFileDevice::NoError) {
            dano_ = Dano::Ilegible;
            causaArchivo_ = CausaArchivo(archivo);
        } else if (bytes.size() > TamanoMaximo) {
            dano_ = Dano::DemasiadoGrande;
        } else if (!(leidas = Analizar(bytes))) {
            dano_ = Dano::Contenido;
        }
    }
    if (leidas) {
        entradas_ = std::move(*leidas);
        Indexar();
        return Estado::Leido;
    }
    // Whatever is in there may still matter to the user: keep a copy before
    // anything can replace it.
    Respaldar();
    return Estado::Danado;
}

QString Registro::Causa(Dano dano, const QString &causaArchivo)
{
    switch (dano) {
    case Dano::Ninguno:
        break;
    case Dano::EsCarpeta:
        return QStringLiteral("es una carpeta, no un archivo");
    case Dano::NoEsArchivo:
        return QStringLiteral("no es un archivo normal");
    case Dano::DemasiadoGrande:
        return QStringLiteral("es demasiado grande para ser un archivo de configuración");
    case Dano::Ilegible:
        // Ilegible returns the system's reason that Cargar saved.
        return causaArchivo;
    case Dano::Contenido:
        return QStringLiteral("su contenido está dañado");
    }
    return QString();
}

bool Registro::Respaldar()
{
    const QString bak = ruta_ + QStringLiteral(".bak");
    // A leftover .tmp is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(bak + QStringLiteral(".tmp"));
    // isFile short-circuits the copy when the path is not a regular file.
    bool copiado = QFileInfo(ruta_).isFile() && QFile::copy(ruta_, bak + QStringLiteral(".tmp"));
    if (copiado) {
        // Only a complete copy replaces an older one.
        QFile::remove(bak);
        copiado = QFile::rename(bak + QStringLiteral(".tmp"), bak);
    }
    if (!copiado) {
        QFile::remove(bak + QStringLiteral(".tmp"));
        // Only the next Cargar clears this refusal.
        bloqueo_ = ClaseErrorRegistro::SinCopia;
    }
    return copiado;
}

void Registro::Guardar()
{
    // With nothing changed there is no write, and no error even when writes are blocked.
    if (!cambiado_)
        return;
    if (bloqueo_)
        throw ErrorRegistro(*bloqueo_, {ruta_});
    const QString carpeta = QFileInfo(ruta_).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(carpeta))
        throw ErrorRegistro(ErrorRegistro::Clase::CarpetaNoCreada, {ruta_, carpeta});
    // QSaveFile writes to a temporary file and replaces the original only on commit, so a failure
    // leaves the old file intact. cambiado_ stays true on a throw, so a later Guardar tries again.
    QSaveFile archivo(ruta_);
    const QByteArray bytes = Texto();
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size() || !archivo.commit())
        throw ErrorRegistro(ErrorRegistro::Clase::NoEscrito, {ruta_, CausaArchivo(archivo)});
    cambiado_ = false;
}

void Registro::Indexar()
{
    // Positions are rebuilt from scratch because removeAt shifts every later entry.
    indice_.clear();
    indice_.reserve(entradas_.size());
    for (qsizetype i = 0; i < entradas_.size(); ++i)
        indice_.insert(Clave(entradas_.at(i).nombre), i);
}

const Registro::Entrada *Registro::Buscar(const QString &nombre) const
{
    // Case folding makes "Provincia" and "PROVINCIA" the same value.
    const auto i = indice_.constFind(Clave(nombre));
    // The pointer stays valid only until the next change to entradas_.
    return i == indice_.cend() ? nullptr : &entradas_.at(*i);
}

void Registro::Poner(Entrada e)
{
    // The store is marked changed even when the new value equals the old one.
    cambiado_ = true;
    const QString clave = Clave(e.nombre);
    const auto donde = indice_.constFind(clave);
    if (donde == indice_.cend()) {
        indice_.insert(clave, entradas_.size());
        entradas_.append(std::move(e));
    } else {
        // The entry keeps its position but takes the new spelling of its name.
        entradas_[*donde] = std::move(e);
    }
}

bool Registro::ExisteValor(const QString &nombre) const { return Buscar(nombre) != nullptr; }

QStringList Registro::Nombres() const
{
    QStringList nombres;
    for (const Entrada &e : entradas_)
        nombres << e.nombre;
    return nombres;
}

QString Registro::LeerTexto(const QString &nombre) const
{
    const Entrada *e = Buscar(nombre);
    // Only text reads treat a missing value as empty; the other readers throw.
    if (!e)
        return {};
    if (e->tipo != Tipo::Texto && e->tipo != Tipo::TextoExpandible)
        throw ErrorRegistro(ErrorRegistro::Clase::TipoDistinto, {nombre});
    return e->texto;
}

qint32 Registro::LeerEntero(const QString &nombre) const
{
    const Entrada *e = Buscar(nombre);
    if (!e || e->tipo != Tipo::Entero)
        throw ErrorRegistro(ErrorRegistro::Clase::TipoDistinto, {nombre});
    // Stored unsigned and cast back, so dword:ffffffff reads as -1.
    return qint32(e->entero);
}

bool Registro::LeerBooleano(const QString &nombre) const { return LeerEntero(nombre) != 0; }

QByteArray Registro::LeerBinario(const QString &nombre) const
{
    const Entrada *e = Buscar(nombre);
    if (!e || e->tipo != Tipo::Binario)
        throw ErrorRegistro(ErrorRegistro::Clase::TipoDistinto, {nombre});
    return e->binario;
}

double Registro::LeerReal(const QString &nombre) const
{
    const QByteArray b = LeerBinario(nombre);
    // Any size other than 8 bytes counts as the wrong type.
    if (b.size() != sizeof(double))
        throw ErrorRegistro(ErrorRegistro::Clase::TipoDistinto, {nombre});
    // The bytes are read little-endian, so 00,00,00,00,00,00,f0,3f gives 0x3ff0000000000000, which
    // is 1.0.
    return std::bit_cast<double>(qFromLittleEndian<quint64>(b.constData()));
}

void Registro::EscribirTexto(const QString &nombre, const QString &valor)
{
    Entrada e;
    e.nombre = nombre;
    e.tipo = Tipo::Texto;
    e.texto = valor;
    Poner(std::move(e));
}

void Registro::EscribirEntero(const QString &nombre, qint32 valor)
{
    Entrada e;
    e.nombre = nombre;
    e.tipo = Tipo::Entero;
    // Negative numbers are kept as two's complement: -1 is written as dword:ffffffff.
    e.entero = quint32(valor);
    Poner(std::move(e));
}

void Registro::EscribirBooleano(const QString &nombre, bool valor) { EscribirEntero(nombre, valor ? 1 : 0); }

void Registro::EscribirBinario(const QString &nombre, const QByteArray &valor)
{
    Entrada e;
    e.nombre = nombre;
    e.tipo = Tipo::Binario;
    e.binario = valor;
    Poner(std::move(e));
}

void Registro::EscribirReal(const QString &nombre, double valor)
{
    QByteArray b(sizeof(double), Qt::Uninitialized);
    // The bytes are little-endian whatever the host's order, matching LeerReal.
    qToLittleEndian<quint64>(std::bit_cast<quint64>(valor), b.data());
    EscribirBinario(nombre, b);
}

bool Registro::BorrarValor(const QString &nombre)
{
    const auto i = indice_.constFind(Clave(nombre));
    if (i == indice_.cend())
        return false;
    cambiado_ = true;
    // Removing an entry shifts the later ones, so Indexar must run right after.
    entradas_.removeAt(*i);
    Indexar();
    return true;
}
