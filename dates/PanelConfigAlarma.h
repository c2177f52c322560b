#pragma once
// The alarm options of the configuration page: the daily alarm, the sound, how
// often it repeats and which tune plays. The timers' controller reads and writes them
// with the settings; this class only builds them.

#include <QFrame>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

class TPanelConfigAlarma : public QFrame {
    Q_OBJECT
public:
    explicit TPanelConfigAlarma(QWidget *parent = nullptr);

    QCheckBox *AlarmaDia = nullptr, *AlarmaSonora = nullptr;
    QLineEdit *HoraAlarma = nullptr;
    // 0 repeats the tune until the user answers.
    QSpinBox *VecesAlarma = nullptr;
    // The tune, 1 to 13; SpeedButton1 plays it.
    QSpinBox *NSonido = nullptr;
    QToolButton *SpeedButton1 = nullptr;
};
