// Appending records to the journal, the tapes it holds, and compacting it
// into a snapshot when it has grown well beyond them.
#include "DiarioInterno.h"
#include "DiarioTiras.h"

#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Diario {

using namespace Interno;

namespace {

// What a line weighs in the journal, near enough to compare sizes.
qint64 Peso(const QString &linea)
{
    return linea.size() + 1;
}

qint64 Peso(const QStringList &lineas)
{
    qint64 p = 0;
    for (const QString &l : lineas)
        p += Peso(l);
    return p;
}

} // namespace

void DiarioTiras::LineasAnadidas(Tira::TipoTira tira, const QStringList &lineas)
{
    if (!Activo() || !Valida(tira) || lineas.isEmpty())
        return;
    Escribir({Tipo::Lineas, int(tira), {}, lineas});
}

void DiarioTiras::AnotacionAnadida(Tira::TipoTira tira, const QString &texto)
{
    if (!Activo() || !Valida(tira))
        return;
    Escribir({Tipo::Anotacion, int(tira), {}, {texto}});
}

void DiarioTiras::TiraVaciada(Tira::TipoTira tira)
{
    if (!Activo() || !Valida(tira))
        return;
    Escribir({Tipo::Vaciado, int(tira), {}, {}});
}

void DiarioTiras::FilasReescritas(Tira::TipoTira tira, const QList<QPair<int, QString>> &filas)
{
    if (!Activo() || !Valida(tira))
        return;
    Registro r{Tipo::Filas, int(tira), {}, {}};
    const qsizetype largo = almacen_.Cuenta(tira);
    for (const auto &[fila, texto] : filas) {
        if (fila >= 0 && fila < largo) {
            r.enteros.append(fila);
            r.textos.append(texto);
        }
    }
    if (!r.enteros.isEmpty())
        Escribir(r);
}

void DiarioTiras::TiraCargada(Modo modoCargado, const QStringList &lineas, const QList<int> &anotaciones)
{
    const int modo = Numero(modoCargado);
    if (!Activo() || modo < 0)
        return;
    QList<int> indices;
    for (int i : anotaciones)
        if (i >= 0 && i < lineas.size())
            indices.append(i);
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    Escribir({Tipo::Carga, modo, indices, modo < NumeroTiras ? lineas : QStringList()});
}

void DiarioTiras::EstadoAnotado(Tira::TipoTira tira, const QString &estado)
{
    if (!Activo() || !Valida(tira))
        return;
    if (EstadoAlDia(tira) && EstadoEscrito(tira) == estado)
        return;
    Escribir({Tipo::Estado, int(tira), {int(almacen_.Cuenta(tira))}, {estado}});
}

bool DiarioTiras::EscribirBytes(const QByteArray &bytes)
{
    qint64 escritos = 0;
    while (escritos < bytes.size()) {
        const qint64 n = EscribirSistema(fd_, bytes.constData() + escritos, bytes.size() - escritos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Desactivar(ClaseAvisoDiario::NoSeEscribe, {ruta_, TextoError(n < 0 ? errno : ENOSPC)});
            return false;
        }
        escritos += n;
        tamanoDiario_ += n;
    }
    return true;
}

bool DiarioTiras::Escribir(const Registro &r)
{
    RevisarSincronizacion();
    if (!Activo() || !EscribirBytes(Codificar(r)))
        return false;
    Anotar(r);
    sinSincronizar_ = true;
    if (!temporizador_.isActive())
        temporizador_.start();

    qint64 vivo = 0;
    for (int i = 0; i < NumeroTiras; ++i)
        vivo += tamanoTira_[i] + estados_[size_t(i)].texto.size();
    // Tapes emptied leave a journal that shrinks at once to almost nothing;
    // states written on empty tapes (an entry typed) wait for the usual growth.
    const bool crecido = Vacias() && r.tipo != Tipo::Estado
                             ? tamanoDiario_ > tamanoTrasCompactar_
                             : tamanoDiario_ > VecesTamanoVivo * vivo + TamanoMinimoCompactar;
    if (r.tipo != Tipo::Cierre && crecido && tamanoDiario_ > noCompactarHasta_)
        Compactar(false);
    return Activo();
}

// The lines are the store's; the journal follows only what is its own: the
// sizes it compacts by and the states, as a replay of the record would.
void DiarioTiras::Anotar(const Registro &r)
{
    const bool tira = r.numero >= 0 && r.numero < NumeroTiras;
    switch (r.tipo) {
    case Tipo::Lineas:
    case Tipo::Anotacion:
        tamanoTira_[r.numero] += Peso(r.textos);
        break;
    case Tipo::Vaciado:
        tamanoTira_[r.numero] = 0;
        estados_[size_t(r.numero)] = {};
        break;
    case Tipo::Filas:
        // A corrected value keeps its line's width near enough to leave
        // the size alone; the state before it speaks of other figures.
        estados_[size_t(r.numero)] = {};
        break;
    case Tipo::Carga:
    case Tipo::Tira:
        if (tira) {
            tamanoTira_[r.numero] = Peso(r.textos);
            estados_[size_t(r.numero)] = {};
        }
        if (r.tipo == Tipo::Carga)
            modoCargado_ = r.numero;
        break;
    case Tipo::Estado:
        estados_[size_t(r.numero)] = {r.textos[0], r.enteros[0]};
        break;
    case Tipo::Modo:
        modoCargado_ = r.numero;
        break;
    case Tipo::Cabecera:
    case Tipo::Cierre:
        break;
    }
}

bool DiarioTiras::Compactar(bool cierre)
{
    const QByteArray instantanea = Instantanea(Tiras(), cierre);
    bool ok;
    {
        QSaveFile f(ruta_);
        f.setDirectWriteFallback(false);
        ok = f.open(QIODevice::WriteOnly);
        if (ok) {
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ok = f.write(instantanea) == instantanea.size() && f.flush() && ::fdatasync(f.handle()) == 0 && f.commit();
        }
    }
    if (!ok) {
        // Keep appending to the journal as it is; try again once it has doubled.
        noCompactarHasta_ = tamanoDiario_ * 2;
        return false;
    }
    const int fd = ::open(Nativa(ruta_).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int e = fd < 0 ? errno : EISDIR;
        if (fd >= 0)
            ::close(fd);
        Desactivar(ClaseAvisoDiario::NoSeEscribe, {ruta_, TextoError(e)});
        return false;
    }
    PonerDescriptor(fd);
    SincronizarCarpeta(carpeta_);
    tamanoDiario_ = instantanea.size();
    tamanoTrasCompactar_ = tamanoDiario_;
    noCompactarHasta_ = 0;
    sinSincronizar_ = false;
    temporizador_.stop();
    return true;
}

} // namespace Diario
