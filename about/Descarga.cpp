// Finding the download's library, and what stands in for it when it is missing.

#include "Descarga.h"

#include "Modulos.h"

#include <QTimer>

namespace {

class DescargaSinRed : public Descarga {
public:
    DescargaSinRed()
    {
        fallo_.setSingleShot(true);
        QObject::connect(&fallo_, &QTimer::timeout, [this] {
            Fin fin = std::move(fin_);
            fin_ = nullptr;
            if (fin)
                fin(false, QByteArray());
        });
    }

    void Iniciar(const QUrl &, Limites, Fin fin) override
    {
        Cancelar();
        fin_ = std::move(fin);
        // Failing from the event loop, as a refused connection does, keeps the
        // caller's order of events: Iniciar returns before fin runs.
        fallo_.start(0);
    }
    void Cancelar() override
    {
        fallo_.stop();
        fin_ = nullptr;
    }
    bool EnCurso() const override { return fallo_.isActive(); }
    bool Excedida() const override { return false; }

private:
    QTimer fallo_;
    Fin fin_;
};

} // namespace

namespace CargaDescarga {

std::unique_ptr<Descarga> Cargar(const QStringList &carpetas)
{
    using Crear = Descarga *(*)();
    if (auto crear = reinterpret_cast<Crear>(Modulos::Resolver(carpetas, Archivo, Fabrica)))
        return std::unique_ptr<Descarga>(crear());
    return nullptr;
}

std::unique_ptr<Descarga> SinRed() { return std::make_unique<DescargaSinRed>(); }

} // namespace CargaDescarga
