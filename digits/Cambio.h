#pragma once
// The exchange window "Cambio moneda": amounts of two unnamed currencies at
// a rate the user types. Nothing outlives the window.

#include <QDialog>

class CampoFiltrado;
class QLabel;
class QPushButton;
class QToolButton;

class TFormCambio : public QDialog {
    Q_OBJECT
public:
    explicit TFormCambio(QWidget *parent = nullptr);

    // Forward: Moneda2 from Moneda1 at the rate, when Moneda1 is being typed
    // or the rate is being typed with Moneda1 as the source.
    void EMoneda1Change();
    // Backward: Moneda1 from Moneda2, likewise.
    void EMoneda2Change();
    void ECambioChange();
    void EMoneda1Enter();
    void EMoneda2Enter();
    void EMoneda1Exit();
    void EMoneda2Exit();
    void EMoneda1KeyPress(QChar &c);
    void EMoneda2KeyPress(QChar &c);
    void ECambioKeyPress(QChar &c);
    void BotMoneda1Click();
    void BotMoneda2Click();
    void BotBorrarTodoClick();

private:
    // Marks the source side: its caption purple, the other's blue.
    void Origen(QToolButton *origen, QToolButton *otro);
    void EntrarImporte(CampoFiltrado *campo, QToolButton *boton, QToolButton *otro);
    void VaciarImportes(CampoFiltrado *primero, CampoFiltrado *segundo);

    CampoFiltrado *ECambio = nullptr, *EMoneda1 = nullptr, *EMoneda2 = nullptr;
    QToolButton *BotMoneda1 = nullptr, *BotMoneda2 = nullptr, *BotBorrarTodo = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QPushButton *BotCerrar = nullptr;
};
