// The stopwatch, alarm and countdown live in their own controller; the window
// lends it its panels and tray entries, and shows what it asks for.

#include "Bandeja.h"
#include "Calculadora.h"

void TFormCalculadora::ConectarTiempo()
{
    TControlTiempos::Ventana ventana;
    ventana.widget = this;
    ventana.traerAlFrente = [this] { RestaurarAplicacion(); };
    ventana.titulo = [this](const QString &titulo) { PonerTitulo(titulo); };
    ventana.anotar = [this](const QString &texto, QChar marca, int marcas) { Maq.Horas.Anotar(texto, marca, marcas); };
    Temporizador = std::make_unique<TControlTiempos>(std::move(ventana), ui_, PanelTiempo, PanelConfiguracion->PanelConfigAlarma,
                                                     TControlTiempos::Bandeja{bandeja_->Cronometro(), bandeja_->Alarma(),
                                                                              bandeja_->CuentaAtras()});
    Temporizador->Conectar();
}

void TFormCalculadora::PonerTitulo(const QString &titulo)
{
    // The main window's own title, which the task bar shows: the
    // application's display name would be glued to every window's caption.
    const QString texto = titulo.isEmpty() ? tituloVentana_ : titulo;
    if (windowTitle() != texto)
        setWindowTitle(texto);
}
