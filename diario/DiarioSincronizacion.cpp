// Flushing the journal to the disk: the thread that does it without
// blocking the caller, and the flushes that must finish before going on.
#include "DiarioTiras.h"

#include <cerrno>
#include <unistd.h>

namespace Diario {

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
        Desactivar(ClaseAvisoDiario::NoSeEscribe, {ruta_, TextoError(error)});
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
        Desactivar(ClaseAvisoDiario::NoSeEscribe, {ruta_, TextoError(error)});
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

int DiarioTiras::SincronizarSistema(int fd)
{
    return ::fdatasync(fd);
}

} // namespace Diario
