#pragma once
// The date mode's panels beside the keypad: how days are counted (business
// days, Saturdays, both ends, years-months-days), the weekdays to count, the
// part-time coefficient and the date mask. The options live in the adding
// machine's date model: every change goes there, and the check boxes show
// what it holds; the window that builds the panels
// says where the focus goes back and when its own keys are off. The handlers
// keep the names of the controls they serve.

#include <QWidget>
#include <functional>

class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;
class EtiquetaPulsable;
class MaquinaFechas;
struct Configuracion;

class TPanelesFechas : public QWidget {
    Q_OBJECT
public:
    // What the window does for the panels.
    struct Ventana {
        // The focus back on the keypad's entry.
        std::function<void()> foco;
        // The window's key handling on or off: off while the coefficient field takes the keys.
        std::function<void(bool activas)> teclas;
        // The holiday calendar of the year, which the configuration page opens.
        std::function<void()> calendario;
        // The legal deadline window.
        std::function<void()> plazos;
    };

    // ajustes: the settings whose Saturdays come back when business days are counted again.
    TPanelesFechas(Ventana ventana, MaquinaFechas &fechas, const Configuracion &ajustes, QWidget *parent = nullptr);
    // Builds the panels' controls.
    void Crear();
    // Connects the controls to the handlers and shows the date model's options.
    void Conectar();
    // The settings' options into the date model, and the model's into the settings.
    void LeerOpciones(const Configuracion &c);
    void GuardarOpciones(Configuracion &c) const;
    // Shows or hides the panels with the date mode.
    void Mostrar(bool ver);
    // Business days are counted over a calendar only; with one they start as the settings say.
    void PonerCalendario(bool abierto);
    // The note of the last count on its calendar under the panels; hidden when empty.
    void PonerNota(const QString &nota);
    // The coefficient field's own handling of focus and keys, which the
    // window's key handling sees first; true when the event is spent.
    bool TratarEditCoef(QEvent *ev);

    // ---- controls ----
    QGroupBox *GroupDias = nullptr;
    QCheckBox *Habiles = nullptr, *SabadosNo = nullptr, *AmbosInc = nullptr, *DMA = nullptr;
    QWidget *Panel6 = nullptr;
    EtiquetaPulsable *L = nullptr, *M = nullptr, *X = nullptr, *J = nullptr, *V = nullptr, *S = nullptr, *D = nullptr;
    QToolButton *BotLimDias = nullptr, *BotCalendar = nullptr;
    QToolButton *BotPlazos = nullptr;
    QWidget *PanelCoef = nullptr;
    QCheckBox *Coef = nullptr, *Mult15 = nullptr, *MascaraFecha = nullptr;
    QLineEdit *EditCoef = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *LNotaCalendario = nullptr;

    // ---- handlers ----
    void HabilesClick();
    void SabadosNoClick();
    void AmbosIncClick();
    void DMAClick();
    void LClick(EtiquetaPulsable *etiqueta);
    void BotLimDiasClick();
    void MascaraFechaClick();
    void BotCalendarClick();
    void BotPlazosClick();
    void CoefClick();
    void EditCoefEnter();
    void EditCoefExit();
    void EditCoefKeyPress(QChar &c);
    void EditCoefChange();

private:
    // The check boxes as the date model's options say, their signals held.
    void MostrarOpciones();

    Ventana ventana_;
    MaquinaFechas &fechas_;
    const Configuracion &ajustes_;
    // Whether a calendar is open to count business days over.
    bool calendario_ = true;
};
