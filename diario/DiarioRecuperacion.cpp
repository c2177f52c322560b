// Taking over at start: the writer's own journal, the orphans it recovers
// or keeps aside, and what the user is told about them.
#include "DiarioInterno.h"
#include "DiarioTiras.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Diario {

using namespace Interno;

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

Recuperacion DiarioTiras::Abrir()
{
    Recuperacion r;
    if (cerrado_ || !ruta_.isEmpty() || aviso_.has_value())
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
                Desactivar(ClaseAvisoDiario::CarpetaNoCreada, {carpeta_, TextoError(e)});
                return false;
            }
            ::stat(nativa.constData(), &st);
        }
    }
    if (!S_ISDIR(st.st_mode)) {
        Desactivar(ClaseAvisoDiario::NoEsCarpeta, {carpeta_});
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
            Desactivar(ClaseAvisoDiario::NoSeEscribe, {carpeta_, TextoError(errno)});
            return false;
        }
        if (const int causa = ProbarCerrojo(ruta + QStringLiteral(".lock"))) {
            Desactivar(ClaseAvisoDiario::NoSeEscribe, {carpeta_, TextoError(causa)});
            return false;
        }
        auto cerrojo = Cerrojo(ruta);
        if (!cerrojo->tryLock(0)) {
            if (cerrojo->error() == QLockFile::LockFailedError)
                continue;
            Desactivar(ClaseAvisoDiario::NoSeEscribe,
                       {carpeta_, cerrojo->error() == QLockFile::PermissionError
                                      ? TextoError(EACCES)
                                      : QStringLiteral("No se puede crear el cerrojo")});
            return false;
        }
        const int fd = AbrirSistema(Nativa(ruta).constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int e = errno;
            if (e == EEXIST)
                continue;
            Desactivar(ClaseAvisoDiario::NoSeEscribe, {ruta, TextoError(e)});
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
    Desactivar(ClaseAvisoDiario::DemasiadosDiarios, {carpeta_});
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
        if (l.error)
            continue;
        tomado = true;
        r.hay = !l.tiras.Vacias() || l.danado;
        r.tiras = l.tiras;
        // On the tapes before the snapshot is written, which reads them there.
        for (int i = 0; i < NumeroTiras; ++i) {
            const TiraDiario &t = l.tiras.tiras[size_t(i)];
            almacen_.Reponer(static_cast<Tira::TipoTira>(i), t.lineas, t.IndicesAnotaciones());
        }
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

} // namespace Diario
