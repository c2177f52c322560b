#pragma once
// The "Cómputo de plazos" window: the request of a legal deadline, its last
// day (and the grace limit of judicial ones), the working step by step, and
// the summary for the date tape, its printout and its PDF.

#include "Plazos.h"

#include <QDateTime>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class Interfaz;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimeEdit;
namespace Oficiales { class Datos; }

// What the window is given by whoever opens it.
struct EntornoPlazos {
    // The calendar in use; null when none is open (only weekends are left out).
    std::shared_ptr<const Plazos::FuenteFestivos> calendario;
    // Names the holidays of a second calendar chosen in the window; may be null.
    std::shared_ptr<const Oficiales::Datos> datos;
    // Where the file dialog for a second calendar starts.
    QString carpeta;
    // Writes the summary lines on the date tape; without it there is no "A la tira".
    std::function<void(const QStringList &)> aLaTira;
    // The moment that gives the first notification date, the PDF's name and
    // the printout's footer; the system clock when empty.
    std::function<QDateTime()> reloj;
};

class TFormPlazos : public QDialog {
    Q_OBJECT

public:
    explicit TFormPlazos(Interfaz &ui, EntornoPlazos entorno, QWidget *parent = nullptr);
    ~TFormPlazos() override;

    // The request the controls hold.
    Plazos::Solicitud Solicitud() const;
    // The last computation; nothing while the request is refused.
    const std::optional<Plazos::Resultado> &Resultado() const { return resultado_; }

    // Computes the request and shows the result, or the reason it is refused.
    void Calcular();
    void BotTiraClick();
    void BotImprimirClick();
    void BotPdfClick();
    void BotSegundoClick();
    void BotQuitarSegundoClick();

private:
    void CrearControles();
    void Conectar();
    // Options and units the kind does not take are disabled; a disabled
    // option is cleared so that it is never applied unseen.
    void AjustarControles();
    void MostrarError(const QString &mensaje);
    void MostrarSegundo();

    Interfaz &ui_;
    EntornoPlazos entorno_;
    std::unique_ptr<Plazos::FuenteFestivos> segunda_;
    std::optional<Plazos::Resultado> resultado_;
    Plazos::Solicitud calculada_;  // the request resultado_ answers

    QDateEdit *DateNotificacion;
    QTimeEdit *TimeHora;
    QSpinBox *SpinCantidad;
    QComboBox *ComboUnidad;
    QComboBox *ComboTipo;
    QLabel *LCalendario;
    QLabel *LSegundo;
    QPushButton *BotSegundo;
    QPushButton *BotQuitarSegundo;
    QCheckBox *CheckAgostoHabil;
    QCheckBox *CheckBuzon;
    QCheckBox *CheckMoverInhabil;
    QCheckBox *CheckApremio;
    QLabel *LFinal;
    QLabel *LGracia;
    QLabel *LMensajes;
    QListWidget *ListaComputo;
    QPushButton *BotCalcular;
    QPushButton *BotTira;
    QPushButton *BotImprimir;
    QPushButton *BotPdf;
    QPushButton *BotCerrar;
};
