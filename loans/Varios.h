#pragma once
// The loan calculator: the instalment of a capital or the capital of an
// instalment under the French system, with totals, peseta equivalents, the
// last payment date of monthly loans and the way to the schedule.

#include <QDialog>

class Interfaz;
class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TFormVarios : public QDialog {
    Q_OBJECT

public:
    // Every opening starts afresh: nothing is kept between two.
    explicit TFormVarios(Interfaz &ui, QWidget *parent = nullptr);

    // The computation, run on every change of the terms.
    void BotCalculaClick();
    void SelecClick();
    void EditVariableChange();
    void EditInteresChange();
    void FDesdeChange();
    void EditResultadoChange();
    // Entering the amount shows it without thousands points for typing.
    void EditVariableClick();
    void EditVariableExit();
    // Key filters: Key becomes a null QChar when the key is dropped.
    void EditVariableKeyPress(QChar &Key);
    void EditVariableKeyDown(int Key);
    void EditInteresKeyPress(QChar &Key);
    void EditAnysKeyPress(QChar &Key);
    void EditPlazosKeyPress(QChar &Key);
    void EditInteresExit();
    void EditAnysExit();
    void EditPlazosExit();
    void LResultado2decDblClick();
    void BotTablaAmortizaClick();
    void BotImprimirPantallaClick();
    void BotCerrarClick();
    void FormCreate();
    void FormShow();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void CrearControles();
    int Indice() const;
    bool FiltrarTecla(QLineEdit *campo, QKeyEvent *tecla);
    void FiltrarPegado(QLineEdit *campo, bool decimales);
    void TeclaDecimal(QLineEdit *campo, QChar &Key);

    Interfaz &ui_;
    bool mostrada_ = false;
    // The strictly read terms, kept as the fields are left.
    double interes_ = 0;
    double anys_ = 0;
    double plazos_ = 0;

    QGroupBox *Selec;
    QButtonGroup *selecGrupo_;
    QRadioButton *selecCuota_;
    QRadioButton *selecCapital_;
    QLabel *Label1;
    QLineEdit *EditVariable;
    QLabel *LVariablePtas;
    QLineEdit *EditInteres;
    QLineEdit *EditAnys;
    QLineEdit *EditPlazos;
    QLabel *Label5;
    QLineEdit *EditResultado;
    QLabel *LResultado2dec;
    QLabel *LResultado;
    QLabel *LResultadoPtas;
    QLabel *LPlazos;
    QLabel *LInteresPlazo;
    QLabel *LTotIntereses;
    QLabel *LTotDevuelto;
    QDateEdit *FDesde;
    QLabel *Label13;
    QLabel *LFechaHasta;
    QPushButton *BotTablaAmortiza;
    QToolButton *BotImprimirPantalla;
    QPushButton *BotCerrar;
    QPushButton *BotCalcula;
};
