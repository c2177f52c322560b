#pragma once
// The time mode's stopwatch, alarm and countdown panel: its buttons, readouts
// and lamps in their places. The timers' controller (tiempos/) drives them; this class
// only builds them in their starting state.

#include <QFrame>

class QLabel;
class QToolButton;

class TPanelTiempo : public QFrame {
    Q_OBJECT
public:
    explicit TPanelTiempo(QWidget *parent = nullptr);

    // ---- stopwatch; Lap, Marca and Stop wait for it to start ----
    QToolButton *BotGo = nullptr, *BotLap = nullptr, *BotMarca = nullptr, *BotStop = nullptr;
    QLabel *LCronometro = nullptr;
    // ---- alarm; the lamps and the sound indicators start hidden ----
    QToolButton *BotAlarma = nullptr, *BotAlarmaON = nullptr, *BotAlarmaOFF = nullptr;
    QToolButton *Bot_So_ON = nullptr, *Bot_So_OFF = nullptr;
    QLabel *LAlarma = nullptr;
    // ---- countdown ----
    QToolButton *BotCuentaAtras = nullptr, *BotCuentaAtrasON = nullptr, *BotCuentaAtrasOFF = nullptr;
    QLabel *LCuentaAtras = nullptr;
};
