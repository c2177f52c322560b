// The writer's life: built, closed normally or left for recovery, its
// system calls, and turning inactive with the cause the user is told.
#include "DiarioInterno.h"
#include "DiarioTiras.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Diario {

using namespace Interno;

DiarioTiras::DiarioTiras(const QString &carpeta, Tira::AlmacenTiras &tiras, QObject *parent)
    : QObject(parent), carpeta_(carpeta), almacen_(tiras)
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

void DiarioTiras::Cerrar(bool conservar)
{
    if (cerrado_)
        return;
    temporizador_.stop();
    if (conservar && fuenteEstados_)
        for (int i = 0; i < NumeroTiras; ++i)
            EstadoAnotado(static_cast<Tira::TipoTira>(i), fuenteEstados_(static_cast<Tira::TipoTira>(i)));
    if (conservar && Activo() && !Vacias()) {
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

bool DiarioTiras::Vacias() const
{
    for (int i = 0; i < NumeroTiras; ++i)
        if (almacen_.Cuenta(static_cast<Tira::TipoTira>(i)) > 0)
            return false;
    return true;
}

TirasDiario DiarioTiras::Tiras() const
{
    TirasDiario t;
    for (int i = 0; i < NumeroTiras; ++i) {
        const Tira::ModeloTira &m = almacen_.Modelo(static_cast<Tira::TipoTira>(i));
        TiraDiario &d = t.tiras[size_t(i)];
        d.lineas = m.Lineas();
        d.anotaciones = m.Anotaciones();
        d.estado = estados_[size_t(i)].texto;
        d.lineasEstado = estados_[size_t(i)].lineas;
    }
    t.modoCargado = modoCargado_;
    return t;
}

int DiarioTiras::AbrirSistema(const char *ruta, int flags, int modo)
{
    return ::open(ruta, flags, mode_t(modo));
}

qint64 DiarioTiras::EscribirSistema(int fd, const char *datos, qint64 tamano)
{
    return ::write(fd, datos, size_t(tamano));
}

QString AvisoDiario::Texto(Clase clase, const QStringList &datos)
{
    QString motivo;
    switch (clase) {
    case Clase::NoSeEscribe:
        motivo = QStringLiteral("no se puede escribir en %1 (%2)").arg(datos.value(0), datos.value(1));
        break;
    case Clase::CarpetaNoCreada:
        motivo = QStringLiteral("no se puede crear la carpeta %1 (%2)").arg(datos.value(0), datos.value(1));
        break;
    case Clase::NoEsCarpeta: motivo = QStringLiteral("%1 no es una carpeta").arg(datos.value(0)); break;
    case Clase::DemasiadosDiarios:
        motivo = QStringLiteral("hay demasiados diarios en uso en %1").arg(datos.value(0));
        break;
    }
    return QStringLiteral("Las tiras no se están protegiendo contra cierres inesperados: %1.").arg(motivo);
}

void DiarioTiras::Desactivar(ClaseAvisoDiario clase, const QStringList &datos)
{
    if (!aviso_)
        aviso_ = AvisoDiario(clase, datos);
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
