#pragma once
// The tray icon and its menu. The entries keep the names scripts and screen
// readers know them by; what they do is the window's, told by the signals.
// The stopwatch, alarm and countdown entries are lent to their controller,
// which changes their captions as the timers run.

#include "Modo.h"

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

class TBandeja : public QObject {
    Q_OBJECT
public:
    // The menu is the window's child, as every other control of it.
    explicit TBandeja(QWidget *ventana);

    // The icon and the menu, titled with the program's version.
    void Crear(const QString &version);
    // Whether the desktop has a tray to put the icon in.
    static bool Disponible();
    // Shown when asked and there is a tray.
    void Mostrar(bool ver);
    void Ocultar();

    QAction *Cronometro() const { return cronometro_; }
    QAction *Alarma() const { return alarma_; }
    QAction *CuentaAtras() const { return cuentaAtras_; }

signals:
    // A click or double click on the icon, the menu's title or "Restaurar".
    void RestaurarPedido();
    void AcercaDePedido();
    void PlazosPedido();
    void CerrarPedido();
    void MinimizarPedido();
    void ModoPedido(Modo modo);

private:
    QWidget *ventana_;
    QSystemTrayIcon *icono_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *cronometro_ = nullptr, *alarma_ = nullptr, *cuentaAtras_ = nullptr;
};
