/*
 * Turns journal records into checksummed text lines and back, and rebuilds the tapes from a
 * journal file. Codificar escapes each field, joins the fields with tabs and prefixes the body
 * with its CRC-32 and byte length. Decodificar checks that header, splits the body and parses the
 * fields for each type letter. Aplicar replays one parsed record onto a TirasDiario, and LeerBytes
 * runs every line through Decodificar and then Aplicar until the first one that fails, after which
 * it only counts the tape lines it could not replay. LeerDiario opens the file with POSIX calls
 * that refuse links and non-regular files before handing the bytes to LeerBytes.
 */
#include "RegistroDiario.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Diario {

namespace {

// Built at compile time: each entry is its byte value put through eight bitwise CRC steps, so
// Crc32 then needs one lookup per byte.
constexpr std::array<quint32, 256> TablaCrc()
{
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr std::array<quint32, 256> Tabla = TablaCrc();

// The escapes work on UTF-8 bytes, which is safe because the four escaped ASCII bytes never occur
// inside a multibyte sequence. After escaping, a field holds no tab or line feed, so the later
// splits on tabs and on line feeds cannot fall inside it. For example, the text a, tab, b is
// appended as a tab followed by a, a backslash, t, b.
void AnadirCampo(QByteArray &cuerpo, const QString &texto)
{
    cuerpo += '\t';
    const QByteArray utf8 = texto.toUtf8();
    for (char c : utf8) {
        switch (c) {
        case '\\': cuerpo += "\\\\"; break;
        case '\t': cuerpo += "\\t"; break;
        case '\n': cuerpo += "\\n"; break;
        case '\r': cuerpo += "\\r"; break;
        default: cuerpo += c;
        }
    }
}

void AnadirNumero(QByteArray &cuerpo, qint64 n)
{
    cuerpo += '\t';
    cuerpo += QByteArray::number(n);
}

QByteArray ListaEnteros(const QList<int> &enteros)
{
    QByteArray r;
    for (int i = 0; i < enteros.size(); ++i) {
        if (i)
            r += ',';
        r += QByteArray::number(enteros[i]);
    }
    return r;
}

// Reverses AnadirCampo. A backslash at the very end or before any other letter makes the field
// damaged, and texto is written only on success.
bool Desescapar(QByteArrayView campo, QString *texto)
{
    QByteArray r;
    r.reserve(campo.size());
    for (qsizetype i = 0; i < campo.size(); ++i) {
        const char c = campo[i];
        if (c != '\\') {
            r += c;
            continue;
        }
        if (++i == campo.size())
            return false;
        switch (campo[i]) {
        case '\\': r += '\\'; break;
        case 't': r += '\t'; break;
        case 'n': r += '\n'; break;
        case 'r': r += '\r'; break;
        default: return false;
        }
    }
    *texto = QString::fromUtf8(r);
    return true;
}

// Accepts only unsigned decimal digits; leading zeros are allowed. The limit of 10 digits keeps v
// within qint64 (at most 9999999999), and the check below rejects values such as 2147483648. An
// empty field fails.
bool Entero(QByteArrayView campo, int *n)
{
    if (campo.isEmpty() || campo.size() > 10)
        return false;
    qint64 v = 0;
    for (char c : campo) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v > std::numeric_limits<int>::max())
        return false;
    *n = int(v);
    return true;
}

// An empty field is the empty list. "3,7" gives {3, 7}, while "3,,7" or a trailing comma fails
// because the empty piece fails Entero. Whether the list ascends is checked by Aplicar, not here.
bool ListaDeEnteros(QByteArrayView campo, QList<int> *enteros)
{
    enteros->clear();
    if (campo.isEmpty())
        return true;
    qsizetype desde = 0;
    while (true) {
        qsizetype coma = campo.indexOf(',', desde);
        const qsizetype hasta = coma < 0 ? campo.size() : coma;
        int n;
        if (!Entero(campo.sliced(desde, hasta - desde), &n))
            return false;
        enteros->append(n);
        if (coma < 0)
            return true;
        desde = coma + 1;
    }
}

// Always returns at least one field and keeps empty pieces. For example, "A\t0\t" gives three
// fields, the last of them empty.
QList<QByteArrayView> Campos(QByteArrayView cuerpo)
{
    QList<QByteArrayView> campos;
    qsizetype desde = 0;
    while (true) {
        const qsizetype tab = cuerpo.indexOf('\t', desde);
        if (tab < 0) {
            campos.append(cuerpo.sliced(desde));
            return campos;
        }
        campos.append(cuerpo.sliced(desde, tab - desde));
        desde = tab + 1;
    }
}

// The body of a line whose header has the right form, its checksum aside.
bool Cuerpo(QByteArrayView linea, QByteArrayView *cuerpo, quint32 *crc, qsizetype *largo)
{
    // The smallest header is 8 hex digits, a space, one length digit and a space, which is 11
    // bytes. Decodificar compares the length with the body and rejects an empty body.
    if (linea.size() < 11 || linea[8] != ' ')
        return false;
    bool ok = false;
    *crc = QByteArray(linea.data(), 8).toUInt(&ok, 16);
    if (!ok)
        return false;
    // Searching from index 9 finds the space after the length; when the length field is empty the
    // slice is empty and Entero fails.
    const qsizetype espacio = linea.indexOf(' ', 9);
    if (espacio < 0)
        return false;
    int n;
    if (!Entero(linea.sliced(9, espacio - 9), &n))
        return false;
    *largo = n;
    *cuerpo = linea.sliced(espacio + 1);
    return true;
}

// The tape lines a record of this type and number of fields carries.
qint64 LineasPorCampos(char tipo, qsizetype campos)
{
    // Counts include the type letter's field. For example, "R\t0\t3\tx\t5\ty" has 6 fields, which
    // is (6 - 2) / 2 = 2 rewritten lines.
    switch (tipo) {
    case 'A': return qMax<qint64>(0, campos - 2);
    case 'N': return 1;
    case 'R': return qMax<qint64>(0, (campos - 2) / 2);
    case 'C':
    case 'T': return qMax<qint64>(0, campos - 3);
    default: return 0;
    }
}

// What a line that is not replayed counts toward the lines not read. The
// type letter is the character before the first tab, found even when the
// header is damaged.
qint64 LineasPerdidas(QByteArrayView linea)
{
    Registro r;
    const bool intacto = Decodificar(linea, &r);
    const qsizetype tab = linea.indexOf('\t');
    // The slice starts at the first tab itself, so its tabs plus one equals the total number of
    // fields. "A\tx\ty" has 3 fields and so 1 line. A line that starts with a tab, or has no tab
    // at all, counts 0.
    const qint64 n = tab > 0 ? LineasPorCampos(linea[tab - 1], linea.sliced(tab).count('\t') + 1) : 0;
    // A record that still parses, rejected only by Aplicar or by its position, counts exactly what
    // it holds. A damaged one counts at least 1, so even an empty line counts 1.
    return intacto ? n : qMax<qint64>(1, n);
}

} // namespace

QList<int> TiraDiario::IndicesAnotaciones() const
{
    QList<int> r;
    for (size_t i = 0; i < anotaciones.size(); ++i)
        if (anotaciones[i])
            r.append(int(i));
    return r;
}

bool TirasDiario::Vacias() const
{
    for (const TiraDiario &t : tiras)
        if (!t.lineas.isEmpty())
            return false;
    return true;
}

// Starts from all ones and inverts the result, processing one table lookup per byte.
quint32 Crc32(const char *datos, qsizetype tamano)
{
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < tamano; ++i)
        c = Tabla[(c ^ quint8(datos[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray Codificar(const Registro &r)
{
    QByteArray cuerpo(1, char(r.tipo));
    switch (r.tipo) {
    case Tipo::Cabecera:
        cuerpo += "\tTallyra\t1";
        break;
    case Tipo::Lineas:
    case Tipo::Anotacion:
        AnadirNumero(cuerpo, r.numero);
        for (const QString &t : r.textos)
            AnadirCampo(cuerpo, t);
        break;
    case Tipo::Vaciado:
    case Tipo::Modo:
        AnadirNumero(cuerpo, r.numero);
        break;
    case Tipo::Estado:
        AnadirNumero(cuerpo, r.numero);
        // value(0) writes 0 and an empty state when the lists are short, instead of failing.
        AnadirNumero(cuerpo, r.enteros.value(0));
        AnadirCampo(cuerpo, r.textos.value(0));
        break;
    case Tipo::Filas:
        AnadirNumero(cuerpo, r.numero);
        // Only as many pairs as the shorter list are written; extra rows or texts are dropped.
        for (qsizetype i = 0; i < r.enteros.size() && i < r.textos.size(); ++i) {
            AnadirNumero(cuerpo, r.enteros[i]);
            AnadirCampo(cuerpo, r.textos[i]);
        }
        break;
    case Tipo::Carga:
    case Tipo::Tira:
        AnadirNumero(cuerpo, r.numero);
        // The annotation list is always one field, even when empty, so Decodificar's check of at
        // least three fields still holds.
        cuerpo += '\t';
        cuerpo += ListaEnteros(r.enteros);
        for (const QString &t : r.textos)
            AnadirCampo(cuerpo, t);
        break;
    case Tipo::Cierre:
        break;
    }
    // The checksum and the length cover the escaped body only. For example, a body "V\t1" is 3
    // bytes, which gives the line "<8 hex digits> 3 V\t1\n".
    QByteArray linea = QByteArray::number(Crc32(cuerpo.constData(), cuerpo.size()), 16).rightJustified(8, '0');
    linea += ' ';
    linea += QByteArray::number(cuerpo.size());
    linea += ' ';
    linea += cuerpo;
    linea += '\n';
    return linea;
}

bool Decodificar(QByteArrayView linea, Registro *r)
{
    QByteArrayView cuerpo;
    quint32 crc;
    qsizetype largo;
    // The length is compared before the CRC is computed, so a line cut short fails cheaply.
    // Rejecting an empty body guarantees that the first field has a letter to read.
    if (!Cuerpo(linea, &cuerpo, &crc, &largo) || cuerpo.size() != largo || cuerpo.isEmpty()
        || Crc32(cuerpo.data(), cuerpo.size()) != crc)
        return false;
    const QList<QByteArrayView> campos = Campos(cuerpo);
    if (campos[0].size() != 1)
        return false;
    *r = Registro();
    // Any byte is cast to Tipo; a letter that names no type falls out of the switch and reaches
    // the final false.
    r->tipo = Tipo(campos[0][0]);
    // Unescapes every field from desde onward into textos and stops at the first damaged one.
    const auto textosDesde = [&](qsizetype desde) {
        for (qsizetype i = desde; i < campos.size(); ++i) {
            QString t;
            if (!Desescapar(campos[i], &t))
                return false;
            r->textos.append(t);
        }
        return true;
    };
    switch (r->tipo) {
    case Tipo::Cabecera:
        return campos.size() == 3 && campos[1] == "Tallyra" && campos[2] == "1";
    case Tipo::Cierre:
        return campos.size() == 1;
    case Tipo::Vaciado:
    case Tipo::Modo:
        return campos.size() == 2 && Entero(campos[1], &r->numero);
    case Tipo::Lineas:
        // A record of type A may carry no lines at all.
        return campos.size() >= 2 && Entero(campos[1], &r->numero) && textosDesde(2);
    case Tipo::Anotacion:
        return campos.size() == 3 && Entero(campos[1], &r->numero) && textosDesde(2);
    case Tipo::Estado: {
        int lineas;
        if (campos.size() != 4 || !Entero(campos[1], &r->numero) || !Entero(campos[2], &lineas))
            return false;
        r->enteros.append(lineas);
        return textosDesde(3);
    }
    case Tipo::Filas:
        // The letter and the tape plus the row and text pairs always make an even count. An odd
        // count means a row without its text, and because the count is even, campos[i + 1] below
        // always exists.
        if (campos.size() < 2 || campos.size() % 2 != 0 || !Entero(campos[1], &r->numero))
            return false;
        for (qsizetype i = 2; i < campos.size(); i += 2) {
            int fila;
            QString t;
            if (!Entero(campos[i], &fila) || !Desescapar(campos[i + 1], &t))
                return false;
            r->enteros.append(fila);
            r->textos.append(t);
        }
        return true;
    case Tipo::Carga:
    case Tipo::Tira:
        return campos.size() >= 3 && Entero(campos[1], &r->numero) && ListaDeEnteros(campos[2], &r->enteros)
            && textosDesde(3);
    }
    return false;
}

bool Aplicar(TirasDiario &tiras, const Registro &r)
{
    // Modo ignores this check: any mode number is kept as it is.
    const bool tiraValida = r.numero >= 0 && r.numero < NumeroTiras;
    switch (r.tipo) {
    case Tipo::Cabecera:
    case Tipo::Cierre:
        return true;
    case Tipo::Modo:
        tiras.modoCargado = r.numero;
        return true;
    case Tipo::Lineas:
    case Tipo::Anotacion: {
        if (!tiraValida)
            return false;
        TiraDiario &t = tiras.tiras[r.numero];
        t.lineas += r.textos;
        // Only the newly appended lines get the flag; existing flags are kept. A tape with 2 lines
        // that receives an N record ends with 3 flags, the last one true.
        t.anotaciones.resize(t.lineas.size(), r.tipo == Tipo::Anotacion);
        return true;
    }
    case Tipo::Vaciado:
        if (!tiraValida)
            return false;
        tiras.tiras[r.numero] = TiraDiario();
        return true;
    case Tipo::Filas: {
        if (!tiraValida)
            return false;
        TiraDiario &t = tiras.tiras[r.numero];
        // Every row is checked before any is written, so a bad row leaves the tape untouched.
        // Decoded rows are never negative because Entero takes digits only.
        for (int fila : r.enteros)
            if (fila >= t.lineas.size())
                return false;
        for (qsizetype i = 0; i < r.enteros.size(); ++i)
            t.lineas[r.enteros[i]] = r.textos[i];
        // A corrected tape is followed by the state it leaves; until then
        // the one before speaks of other figures.
        t.estado.clear();
        // Set to -1 so that EstadoVigente stays empty until an E record follows.
        t.lineasEstado = -1;
        return true;
    }
    case Tipo::Estado: {
        if (!tiraValida || r.enteros.size() != 1 || r.textos.size() != 1)
            return false;
        TiraDiario &t = tiras.tiras[r.numero];
        t.estado = r.textos[0];
        t.lineasEstado = r.enteros[0];
        return true;
    }
    case Tipo::Carga:
    case Tipo::Tira: {
        // A Carga whose mode is outside 0..2 changes no tape, only modoCargado; a mode of 5 leaves
        // the tapes alone and sets modoCargado to 5. A Tira record must name an existing tape.
        const bool cambiaTira = r.tipo == Tipo::Tira || tiraValida;
        if (r.tipo == Tipo::Tira && !tiraValida)
            return false;
        TiraDiario nueva;
        nueva.lineas = r.textos;
        nueva.anotaciones.assign(nueva.lineas.size(), false);
        int anterior = -1;
        for (int i : r.enteros) {
            // The indexes must be strictly ascending and below the line count, so "2,2" or "3,1"
            // fails. They are built into a separate TiraDiario, so the tapes stay as they were
            // when the check fails.
            if (i <= anterior || i >= nueva.lineas.size())
                return false;
            nueva.anotaciones[i] = true;
            anterior = i;
        }
        if (cambiaTira)
            tiras.tiras[r.numero] = std::move(nueva);
        if (r.tipo == Tipo::Carga)
            tiras.modoCargado = r.numero;
        return true;
    }
    }
    return false;
}

QByteArray Instantanea(const TirasDiario &tiras, bool cierre)
{
    // The header goes first because LeerBytes accepts a header only as the first line.
    QByteArray r = Codificar({Tipo::Cabecera, 0, {}, {}});
    for (int i = 0; i < NumeroTiras; ++i) {
        const TiraDiario &t = tiras.tiras[i];
        if (!t.lineas.isEmpty())
            r += Codificar({Tipo::Tira, i, t.IndicesAnotaciones(), t.lineas});
        // The state follows its tape and keeps its own line count, even a stale one, so
        // EstadoVigente gives the same answer after a replay.
        if (t.lineasEstado >= 0)
            r += Codificar({Tipo::Estado, i, {int(t.lineasEstado)}, {t.estado}});
    }
    if (tiras.modoCargado >= 0)
        r += Codificar({Tipo::Modo, tiras.modoCargado, {}, {}});
    if (cierre)
        r += Codificar({Tipo::Cierre, 0, {}, {}});
    return r;
}

LecturaDiario LeerBytes(QByteArrayView bytes)
{
    LecturaDiario l;
    bool ultimoCierre = false;
    qsizetype desde = 0;
    bool primero = true;
    while (desde < bytes.size()) {
        const qsizetype fin = bytes.indexOf('\n', desde);
        const QByteArrayView linea = bytes.sliced(desde, (fin < 0 ? bytes.size() : fin) - desde);
        Registro r;
        // A final line without a line feed, as a crash leaves it, counts as damaged. A header
        // anywhere but first, or a first line that is not a header, is damaged too.
        const bool bueno = fin >= 0 && Decodificar(linea, &r) && (r.tipo == Tipo::Cabecera) == primero
                           && Aplicar(l.tiras, r);
        if (!bueno) {
            l.danado = true;
            // From here on nothing is replayed; count what is lost.
            qsizetype d = desde;
            while (d < bytes.size()) {
                const qsizetype f = bytes.indexOf('\n', d);
                const QByteArrayView resto = bytes.sliced(d, (f < 0 ? bytes.size() : f) - d);
                // The first line is counted as at least 1 line, so lineasNoLeidas is never 0 once
                // danado is set.
                l.lineasNoLeidas += d == desde ? qMax<qint64>(1, LineasPerdidas(resto)) : LineasPerdidas(resto);
                d = f < 0 ? bytes.size() : f + 1;
            }
            break;
        }
        primero = false;
        ultimoCierre = r.tipo == Tipo::Cierre;
        desde = fin + 1;
        // This advances only past whole replayed lines, so it ends at the start of the damage, or
        // at the end of the bytes when there is none.
        l.bytesValidos = desde;
    }
    // A close marker followed by further records does not count as a normal close. An empty file
    // reads as undamaged but not normally closed.
    l.cierreNormal = ultimoCierre && !l.danado;
    return l;
}

QString ErrorDiario::Texto(Clase clase, const QStringList &datos)
{
    // datos holds the path first and, for Sistema, the error number second.
    const QString ruta = datos.value(0);
    switch (clase) {
    case Clase::Enlace:
        return QStringLiteral("No se puede leer %1: es un enlace simbólico.").arg(ruta);
    case Clase::NoEsArchivo:
        return QStringLiteral("No se puede leer %1: no es un archivo normal.").arg(ruta);
    case Clase::DemasiadoGrande:
        return QStringLiteral("No se puede leer %1: es demasiado grande.").arg(ruta);
    case Clase::Sistema:
        return QStringLiteral("No se puede leer %1 (%2).").arg(ruta, TextoError(datos.value(1).toInt()));
    }
    return QString();
}

LecturaDiario LeerDiario(const QString &ruta)
{
    using C = ErrorDiario::Clase;
    LecturaDiario l;
    const QByteArray nativa = QFile::encodeName(ruta);
    // O_NOFOLLOW makes opening a final symbolic link fail with ELOOP. O_NONBLOCK keeps the open of
    // a pipe from waiting for a writer.
    const int fd = ::open(nativa.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        l.error = errno == ELOOP ? ErrorDiario(C::Enlace, {ruta}) : ErrorDiario(C::Sistema, {ruta, QString::number(errno)});
        return l;
    }
    struct stat st;
    QByteArray bytes;
    // fstat inspects the file that was actually opened, not the path again. A failing fstat is
    // also reported as NoEsArchivo.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        l.error = ErrorDiario(C::NoEsArchivo, {ruta});
    } else if (st.st_size > TamanoMaximo) {
        l.error = ErrorDiario(C::DemasiadoGrande, {ruta});
    } else {
        // The read is sized from fstat. Reads interrupted by a signal are retried, and short reads
        // continue until the buffer is full. If the file shrank, the end of data stops the loop
        // and truncate keeps only the bytes read; if it grew, only its former size is read.
        bytes.resize(st.st_size);
        qint64 leidos = 0;
        while (leidos < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + leidos, size_t(bytes.size() - leidos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                l.error = ErrorDiario(C::Sistema, {ruta, QString::number(errno)});
                break;
            }
            if (n == 0)
                break;
            leidos += n;
        }
        bytes.truncate(leidos);
    }
    ::close(fd);
    // The descriptor is closed before returning on every path after a successful open. A read
    // error discards the bytes already read.
    if (l.error)
        return l;
    return LeerBytes(bytes);
}

QString TextoError(int numero)
{
    switch (numero) {
    case EACCES: return QStringLiteral("Permiso denegado");
    case EPERM: return QStringLiteral("Operación no permitida");
    case EROFS: return QStringLiteral("Sistema de archivos de solo lectura");
    case ENOSPC: return QStringLiteral("No queda espacio en el dispositivo");
    case EDQUOT: return QStringLiteral("Cuota de disco excedida");
    case EIO: return QStringLiteral("Error de entrada/salida");
    case EFBIG: return QStringLiteral("Archivo demasiado grande");
    case ENOENT: return QStringLiteral("No existe");
    case EEXIST: return QStringLiteral("Ya existe");
    case ENOTDIR: return QStringLiteral("Una parte de la ruta no es una carpeta");
    case EISDIR: return QStringLiteral("Es una carpeta");
    case ELOOP: return QStringLiteral("Es un enlace simbólico");
    case ENAMETOOLONG: return QStringLiteral("La ruta es demasiado larga");
    case EMFILE:
    case ENFILE: return QStringLiteral("Hay demasiados archivos abiertos");
    case ENOMEM: return QStringLiteral("No hay memoria suficiente");
    case EBUSY: return QStringLiteral("Dispositivo o recurso ocupado");
    case ESTALE: return QStringLiteral("El archivo ya no existe en el servidor");
    default: {
        // The system's own name of the error says more than its number.
        const char *nombre = ::strerrorname_np(numero);
        return nombre ? QStringLiteral("Error del sistema %1 (%2)").arg(numero).arg(QLatin1String(nombre))
                      : QStringLiteral("Error del sistema %1").arg(numero);
    }
    }
}

} // namespace Diario
