#pragma once
// One bounded download into memory: a time limit and a size limit, so that a
// server that never answers or sends too much cannot hold the program.
// Only this interface is linked into the program; the download itself lives
// in a library loaded at the first update check, since the network stack it
// needs would otherwise load, and cost, at every start.

#include <QByteArray>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class Descarga {
public:
    struct Limites {
        int milisegundos = 15000;
        qint64 bytes = 64 * 1024;
    };
    // ok with the whole body of a 2xx answer; otherwise ok is false and cuerpo empty.
    using Fin = std::function<void(bool ok, const QByteArray &cuerpo)>;

    // Destroying a download cancels it.
    virtual ~Descarga() = default;
    // Starts fetching direccion; fin follows exactly once, never before
    // Iniciar returns, unless Cancelar comes first. A download already
    // running is cancelled.
    virtual void Iniciar(const QUrl &direccion, Limites limites, Fin fin) = 0;
    // Stops the transfer; its fin is never called.
    virtual void Cancelar() = 0;
    virtual bool EnCurso() const = 0;
    // Whether the last download that ended failed because the answer was
    // bigger than its bound (announced or sent): a fault of the file, not of
    // the connection, which the caller may want to say.
    virtual bool Excedida() const = 0;
};

namespace CargaDescarga {

// The library's file name.
inline constexpr char Archivo[] = "libtallyra-red.so";
// The function it exports: creates a download, owned by the caller.
inline constexpr char Fabrica[] = "tallyra_red_crear";

// The download of the first of carpetas that holds a loadable library; null when none does.
std::unique_ptr<Descarga> Cargar(const QStringList &carpetas);

// A download for when the library is missing: every start ends failed, as
// with no connection at all.
std::unique_ptr<Descarga> SinRed();

} // namespace CargaDescarga
