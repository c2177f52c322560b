#include "DiarioTiras.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Diario {

namespace {

const QString Prefijo = QStringLiteral("tiras-");
const QString Extension = QStringLiteral(".diario");

QByteArray Nativa(const QString &ruta)
{
    return QFile::encodeName(ruta);
}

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

bool Existe(const QString &ruta)
{
    struct stat st;
    return ::lstat(Nativa(ruta).constData(), &st) == 0 || errno != ENOENT;
}

std::unique_ptr<QLockFile> Cerrojo(const QString &diario)
{
    auto c = std::make_unique<QLockFile>(diario + QStringLiteral(".lock"));
    // A journal lives as long as its instance: only a gone owner makes its
    // lock stale, never its age.
    c->setStaleLockTime(0);
    return c;
}

struct Huerfano {
    QString ruta;
    std::unique_ptr<QLockFile> cerrojo;
    qint64 modificado = 0;
};

// The orphans of carpeta, locked, most recently written first.
std::vector<Huerfano> Huerfanos(const QString &carpeta, const QString &excluido)
{
    std::vector<Huerfano> r;
    const QDir dir(carpeta);
    const QStringList nombres = dir.entryList({Prefijo + QLatin1Char('*') + Extension},
                                              QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &nombre : nombres) {
        const QString ruta = dir.filePath(nombre);
        struct stat st;
        if (ruta == excluido || ::lstat(Nativa(ruta).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        auto cerrojo = Cerrojo(ruta);
        if (!cerrojo->tryLock(0))
            continue;
        r.push_back({ruta, std::move(cerrojo), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
    }
    std::sort(r.begin(), r.end(), [](const Huerfano &a, const Huerfano &b) {
        return a.modificado != b.modificado ? a.modificado > b.modificado : a.ruta > b.ruta;
    });
    return r;
}

// Renames ruta to a ".bak" name that is free; the new name, empty on failure.
QString Apartar(const QString &ruta)
{
    for (int n = 1; n < 1000; ++n) {
        const QString destino = n == 1 ? ruta + QStringLiteral(".bak") : QStringLiteral("%1.%2.bak").arg(ruta).arg(n);
        if (Existe(destino))
            continue;
        return ::rename(Nativa(ruta).constData(), Nativa(destino).constData()) == 0 ? destino : QString();
    }
    return QString();
}

void SincronizarCarpeta(const QString &carpeta)
{
    const int fd = ::open(Nativa(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString CarpetaEstado()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Tallyra");
}

qint64 TamanoMayorDiario(const QString &carpeta)
{
    qint64 mayor = 0;
    const QFileInfoList archivos = QDir(carpeta).entryInfoList({Prefijo + QLatin1Char('*') + Extension}, QDir::Files);
    for (const QFileInfo &f : archivos)
        mayor = std::max(mayor, f.size());
    return mayor;
}

QStringList DiariosHuerfanos(const QString &carpeta)
{
    QStringList r;
    for (const Huerfano &h : Huerfanos(carpeta, QString()))
        r.append(h.ruta);
    return r;
}

QString MensajeRecuperacion(const Recuperacion &r)
{
    QStringList partes;
    if (r.hay && r.tiras.Vacias()) {
        // Only a damaged journal is taken over with nothing on its tapes.
        partes.append(r.copiaDanada.isEmpty()
                          ? QStringLiteral("No se ha podido recuperar nada de las tiras de la sesión anterior: su diario "
                                           "está dañado.")
                          : QStringLiteral("No se ha podido recuperar nada de las tiras de la sesión anterior: su diario "
                                           "está dañado y se guarda en %1.")
                                .arg(r.copiaDanada));
    } else if (r.hay && (!r.cierreNormal || r.lineasNoLeidas > 0))
        partes.append(QStringLiteral("Se han recuperado las tiras de la sesión anterior, que no se cerró correctamente."));
    if (r.lineasNoLeidas > 0 && !r.tiras.Vacias()) {
        QString parte = r.lineasNoLeidas == 1 ? QStringLiteral("No se ha podido leer 1 línea del final.")
                                              : QStringLiteral("No se han podido leer %1 líneas del final.").arg(r.lineasNoLeidas);
        if (!r.copiaDanada.isEmpty())
            parte += QStringLiteral(" El diario dañado se guarda en %1.").arg(r.copiaDanada);
        partes.append(parte);
    }
    if (!r.apartados.isEmpty())
        partes.append(QStringLiteral("Las tiras de otras sesiones que no se cerraron correctamente se guardan en %1.")
                          .arg(r.apartados.join(QStringLiteral(", "))));
    return partes.join(QLatin1Char(' '));
}

DiarioTiras::DiarioTiras(const QString &carpeta, QObject *parent) : QObject(parent), carpeta_(carpeta)
{
    temporizador_.setSingleShot(true);
    temporizador_.setInterval(1000);
    connect(&temporizador_, &QTimer::timeout, this, &DiarioTiras::Sincronizar);
}

DiarioTiras::~DiarioTiras()
{
    if (!cerrado_)
        Sincronizar();
    DetenerSincronizacion();
    CerrarDescriptor();
}

Recuperacion DiarioTiras::Abrir()
{
    Recuperacion r;
    if (cerrado_ || !ruta_.isEmpty() || !aviso_.isEmpty())
        return r;
    if (TomarDiarioPropio())
        TomarHuerfano(r);
    return r;
}

bool DiarioTiras::TomarDiarioPropio()
{
    const QByteArray nativa = Nativa(carpeta_);
    struct stat st;
    if (::stat(nativa.constData(), &st) != 0) {
        QDir().mkpath(carpeta_);
        if (::stat(nativa.constData(), &st) != 0) {
            const int e = ::mkdir(nativa.constData(), 0700) == 0 ? 0 : errno;
            if (e != 0) {
                Desactivar(QStringLiteral("no se puede crear la carpeta %1 (%2)").arg(carpeta_, TextoError(e)));
                return false;
            }
            ::stat(nativa.constData(), &st);
        }
    }
    if (!S_ISDIR(st.st_mode)) {
        Desactivar(QStringLiteral("%1 no es una carpeta").arg(carpeta_));
        return false;
    }
    const QDir dir(carpeta_);
    for (int n = 1; n < 1000; ++n) {
        const QString ruta = dir.filePath(Prefijo + QString::number(n) + Extension);
        // Whatever is already there (an orphan, a folder, a link) is left alone.
        struct stat previo;
        if (::lstat(Nativa(ruta).constData(), &previo) == 0)
            continue;
        if (errno != ENOENT) {
            Desactivar(QStringLiteral("no se puede escribir en %1 (%2)").arg(carpeta_, TextoError(errno)));
            return false;
        }
        if (const int causa = ProbarCerrojo(ruta + QStringLiteral(".lock"))) {
            Desactivar(QStringLiteral("no se puede escribir en %1 (%2)").arg(carpeta_, TextoError(causa)));
            return false;
        }
        auto cerrojo = Cerrojo(ruta);
        if (!cerrojo->tryLock(0)) {
            if (cerrojo->error() == QLockFile::LockFailedError)
                continue;
            Desactivar(QStringLiteral("no se puede escribir en %1 (%2)")
                           .arg(carpeta_, cerrojo->error() == QLockFile::PermissionError
                                              ? TextoError(EACCES)
                                              : QStringLiteral("No se puede crear el cerrojo")));
            return false;
        }
        const int fd = AbrirSistema(Nativa(ruta).constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int e = errno;
            if (e == EEXIST)
                continue;
            Desactivar(QStringLiteral("no se puede escribir en %1 (%2)").arg(ruta, TextoError(e)));
            return false;
        }
        PonerDescriptor(fd);
        ruta_ = ruta;
        cerrojo_ = std::move(cerrojo);
        if (!EscribirBytes(Codificar({Tipo::Cabecera, 0, {}, {}})))
            return false;
        tamanoTrasCompactar_ = tamanoDiario_;
        if (!SincronizarAhora())
            return false;
        SincronizarCarpeta(carpeta_);
        hilo_ = std::thread(&DiarioTiras::AtenderSincronizaciones, this);
        return true;
    }
    Desactivar(QStringLiteral("hay demasiados diarios en uso en %1").arg(carpeta_));
    return false;
}

// QLockFile does not say why it cannot create a lock, and reads a
// read-only disk as a missing permission: the lock's own name is created
// and written here first, as QLockFile will, to learn the system's cause.
// The cause (errno), 0 when both work or a lock is already there; what was
// created is removed again.
int DiarioTiras::ProbarCerrojo(const QString &ruta)
{
    const QByteArray nativa = Nativa(ruta);
    const int fd = AbrirSistema(nativa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    const QByteArray prueba = QByteArray::number(qint64(::getpid())) + "\ntallyra\n";
    qint64 n;
    do
        n = EscribirSistema(fd, prueba.constData(), prueba.size());
    while (n < 0 && errno == EINTR);
    const int error = n < 0 ? errno : n < prueba.size() ? ENOSPC : 0;
    ::close(fd);
    ::unlink(nativa.constData());
    return error;
}

void DiarioTiras::TomarHuerfano(Recuperacion &r)
{
    bool tomado = false;
    for (Huerfano &h : Huerfanos(carpeta_, ruta_)) {
        if (!Activo())
            break; // the files stay for a start that can keep them
        if (tomado) {
            const QString bak = Apartar(h.ruta);
            if (!bak.isEmpty())
                r.apartados.append(bak);
            continue;
        }
        const LecturaDiario l = LeerDiario(h.ruta);
        if (!l.ok)
            continue;
        tomado = true;
        r.hay = !l.tiras.Vacias() || l.danado;
        r.tiras = l.tiras;
        r.cierreNormal = l.cierreNormal;
        r.lineasNoLeidas = l.lineasNoLeidas;
        for (int i = 0; i < NumeroTiras; ++i) {
            const TiraDiario &t = l.tiras.tiras[i];
            if (!t.lineas.isEmpty())
                Escribir({Tipo::Tira, i, t.IndicesAnotaciones(), t.lineas});
            if (t.lineasEstado >= 0)
                Escribir({Tipo::Estado, i, {int(t.lineasEstado)}, {t.estado}});
        }
        if (l.tiras.modoCargado >= 0)
            Escribir({Tipo::Modo, l.tiras.modoCargado, {}, {}});
        if (!SincronizarAhora())
            break; // not safe in the new journal: the orphan stays
        if (l.danado)
            r.copiaDanada = Apartar(h.ruta);
        else
            ::unlink(Nativa(h.ruta).constData());
    }
    SincronizarCarpeta(carpeta_);
}

void DiarioTiras::LineasAnadidas(int tira, const QStringList &lineas)
{
    if (!Activo() || tira < 0 || tira >= NumeroTiras || lineas.isEmpty())
        return;
    Escribir({Tipo::Lineas, tira, {}, lineas});
}

void DiarioTiras::AnotacionAnadida(int tira, const QString &texto)
{
    if (!Activo() || tira < 0 || tira >= NumeroTiras)
        return;
    Escribir({Tipo::Anotacion, tira, {}, {texto}});
}

void DiarioTiras::TiraVaciada(int tira)
{
    if (!Activo() || tira < 0 || tira >= NumeroTiras)
        return;
    Escribir({Tipo::Vaciado, tira, {}, {}});
}

void DiarioTiras::FilasReescritas(int tira, const QList<QPair<int, QString>> &filas)
{
    if (!Activo() || tira < 0 || tira >= NumeroTiras)
        return;
    Registro r{Tipo::Filas, tira, {}, {}};
    const qsizetype largo = tiras_.tiras[tira].lineas.size();
    for (const auto &[fila, texto] : filas) {
        if (fila >= 0 && fila < largo) {
            r.enteros.append(fila);
            r.textos.append(texto);
        }
    }
    if (!r.enteros.isEmpty())
        Escribir(r);
}

void DiarioTiras::TiraCargada(int modo, const QStringList &lineas, const QList<int> &anotaciones)
{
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

void DiarioTiras::EstadoAnotado(int tira, const QString &estado)
{
    if (!Activo() || tira < 0 || tira >= NumeroTiras)
        return;
    const TiraDiario &t = tiras_.tiras[tira];
    if (t.lineasEstado == t.lineas.size() && t.estado == estado)
        return;
    Escribir({Tipo::Estado, tira, {int(t.lineas.size())}, {estado}});
}

void DiarioTiras::Sincronizar()
{
    temporizador_.stop();
    RevisarSincronizacion();
    if (!Activo() || !sinSincronizar_)
        return;
    sinSincronizar_ = false;
    PedirSincronizacion();
}

void DiarioTiras::PedirSincronizacion()
{
    {
        std::lock_guard<std::mutex> l(mutexPedidos_);
        pedido_ = true;
    }
    hayPedido_.notify_one();
}

void DiarioTiras::AtenderSincronizaciones()
{
    std::unique_lock<std::mutex> l(mutexPedidos_);
    for (;;) {
        hayPedido_.wait(l, [this] { return pedido_ || parar_; });
        if (!pedido_)
            return;
        pedido_ = false;
        l.unlock();
        int error = 0;
        {
            std::lock_guard<std::mutex> d(mutexDescriptor_);
            if (fd_ >= 0 && SincronizarSistema(fd_) != 0)
                error = errno;
        }
        if (error != 0) {
            int ninguno = 0;
            if (errorSincronizacion_.compare_exchange_strong(ninguno, error))
                QMetaObject::invokeMethod(this, &DiarioTiras::RevisarSincronizacion, Qt::QueuedConnection);
        }
        l.lock();
    }
}

void DiarioTiras::RevisarSincronizacion()
{
    const int error = errorSincronizacion_.load();
    if (error != 0 && Activo())
        Desactivar(QStringLiteral("no se puede escribir en %1 (%2)").arg(ruta_, TextoError(error)));
}

// On the caller's thread, for the moments that must not go on before the
// data is on the disk; waits for a flush in progress on the thread.
bool DiarioTiras::SincronizarAhora()
{
    temporizador_.stop();
    RevisarSincronizacion();
    if (!Activo())
        return false;
    int error = 0;
    {
        std::lock_guard<std::mutex> d(mutexDescriptor_);
        if (SincronizarSistema(fd_) != 0)
            error = errno;
    }
    if (error != 0) {
        Desactivar(QStringLiteral("no se puede escribir en %1 (%2)").arg(ruta_, TextoError(error)));
        return false;
    }
    sinSincronizar_ = false;
    return true;
}

void DiarioTiras::DetenerSincronizacion()
{
    if (!hilo_.joinable())
        return;
    {
        std::lock_guard<std::mutex> l(mutexPedidos_);
        parar_ = true;
    }
    hayPedido_.notify_one();
    hilo_.join();
}

void DiarioTiras::Cerrar(bool conservar)
{
    if (cerrado_)
        return;
    temporizador_.stop();
    if (conservar && fuenteEstados_)
        for (int i = 0; i < NumeroTiras; ++i)
            EstadoAnotado(i, fuenteEstados_(i));
    if (conservar && Activo() && !tiras_.Vacias()) {
        if (!Compactar(true) && Escribir({Tipo::Cierre, 0, {}, {}}))
            SincronizarAhora();
        CerrarDescriptor();
    } else {
        // Also when inactive: what the journal holds is behind the tapes.
        CerrarDescriptor();
        if (!ruta_.isEmpty())
            ::unlink(Nativa(ruta_).constData());
    }
    DetenerSincronizacion();
    if (cerrojo_)
        cerrojo_->unlock();
    cerrado_ = true;
}

int DiarioTiras::AbrirSistema(const char *ruta, int flags, int modo)
{
    return ::open(ruta, flags, mode_t(modo));
}

qint64 DiarioTiras::EscribirSistema(int fd, const char *datos, qint64 tamano)
{
    return ::write(fd, datos, size_t(tamano));
}

int DiarioTiras::SincronizarSistema(int fd)
{
    return ::fdatasync(fd);
}

bool DiarioTiras::EscribirBytes(const QByteArray &bytes)
{
    qint64 escritos = 0;
    while (escritos < bytes.size()) {
        const qint64 n = EscribirSistema(fd_, bytes.constData() + escritos, bytes.size() - escritos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Desactivar(QStringLiteral("no se puede escribir en %1 (%2)").arg(ruta_, TextoError(n < 0 ? errno : ENOSPC)));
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
        vivo += tamanoTira_[i] + tiras_.tiras[i].estado.size();
    // Tapes emptied leave a journal that shrinks at once to almost nothing;
    // states written on empty tapes (an entry typed) wait for the usual growth.
    const bool crecido = tiras_.Vacias() && r.tipo != Tipo::Estado
                             ? tamanoDiario_ > tamanoTrasCompactar_
                             : tamanoDiario_ > VecesTamanoVivo * vivo + TamanoMinimoCompactar;
    if (r.tipo != Tipo::Cierre && crecido && tamanoDiario_ > noCompactarHasta_)
        Compactar(false);
    return Activo();
}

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
        break;
    case Tipo::Filas:
        for (qsizetype i = 0; i < r.enteros.size(); ++i)
            tamanoTira_[r.numero] += Peso(r.textos[i]) - Peso(tiras_.tiras[r.numero].lineas[r.enteros[i]]);
        break;
    case Tipo::Carga:
    case Tipo::Tira:
        if (tira)
            tamanoTira_[r.numero] = Peso(r.textos);
        break;
    default:
        break;
    }
    Aplicar(tiras_, r);
}

bool DiarioTiras::Compactar(bool cierre)
{
    const QByteArray instantanea = Instantanea(tiras_, cierre);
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
        Desactivar(QStringLiteral("no se puede escribir en %1 (%2)").arg(ruta_, TextoError(e)));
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

void DiarioTiras::Desactivar(const QString &motivo)
{
    if (aviso_.isEmpty())
        aviso_ = QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: %1.").arg(motivo);
    CerrarDescriptor();
    temporizador_.stop();
}

void DiarioTiras::CerrarDescriptor()
{
    PonerDescriptor(-1);
}

// Never while the thread flushes the old descriptor: a number closed under
// it could be reused by any file the program opens.
void DiarioTiras::PonerDescriptor(int fd)
{
    std::lock_guard<std::mutex> d(mutexDescriptor_);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

} // namespace Diario
