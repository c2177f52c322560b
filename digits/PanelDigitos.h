#pragma once
// The "Varios" page of the main window: the identifier groups with their
// control characters and copy buttons, the euro/peseta converter, the
// percentage calculator and the buttons that open the loan and exchange
// windows. Handlers keep the names of the controls they serve.

#include <QFrame>

class CampoFiltrado;
class Interfaz;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RotuloPulsable;
struct Configuracion;

class TPanelDigitos : public QFrame {
    Q_OBJECT
public:
    // The province fields start from the settings and write every change back.
    TPanelDigitos(Configuracion &configuracion, Interfaz &ui, QWidget *parent = nullptr);

    // Entering the mode: the three percentage fields start empty.
    void VaciarPorcentajes();
    // The Delete key: empties foco when it is a converter or percentage
    // field of this page; false when it is not one of them.
    bool BorrarCampoEnFoco(const QWidget *foco);
    // Whether foco is one of the fields BorrarCampoEnFoco empties.
    bool CampoBorrable(const QWidget *foco) const;

    // ---- NIF/NIE ----
    void EditNIFNumeroKeyPress(QChar &c);
    void EditNIFNumeroChange();
    void EditNIFNumeroExit();
    void BotCopPPPNIFClick();
    // ---- CIF ----
    void EditCIFKeyPress(QChar &c);
    void EditCIFChange();
    void BotComprobarCIFClick();
    // ---- NAF ----
    void EditNAFProvinciaKeyPress(QChar &c);
    void EditNAFProvinciaChange();
    void EditNAFProvinciaExit();
    void BotCopPPPNAFClick();
    // ---- bank account and IBAN ----
    void EditCCCBancoKeyPress(QChar &c);
    // Bank or branch changed (the sender tells which).
    void EditCCCBancoChange();
    void EditCCCNumeroChange();
    void EditCCCBancoExit();
    void Label28Click();
    void PaisIBANKeyPress(QChar &c);
    void PaisIBANChange();
    void ECuentaIBANKeyPress(QChar &c);
    void ECuentaIBANExit();
    void BotCopCCCaPPPClick();
    void SpeedButton3Click();
    // ---- expediente ----
    void EditANYKeyPress(QChar &c);
    // Province or year changed (the sender tells which).
    void EditProvChange();
    void EditNexpChange();
    void EditProvExit();
    void BotCopPPPNEXPClick();
    // ---- Código Cuenta Cotización ----
    void EditProv2KeyPress(QChar &c);
    void EditProv2Change();
    void EditCCCChange();
    void EditProv2Exit();
    void BotCopCCC2Click();

    // ---- euro converter ----
    void EPesetasKeyPress(QChar &c);
    void EPesetasChange();
    void EPesetasEnter();
    void EPesetasExit();
    void EEurosKeyPress(QChar &c);
    void EEurosChange();
    void EEurosEnter();
    void BotCopEPesetasClick();
    void BotCopEEurosClick();
    // ---- percentage calculator ----
    void EditNumeroKeyPress(QChar &c);
    void EditPorKeyPress(QChar &c);
    void EditResultadoKeyPress(QChar &c);
    // Any of the three fields changed: the solved one is recomputed.
    void EditNumeroChange();
    void EditNumeroClick();
    void EditPorClick();
    void EditResultadoClick();
    void EditNumeroExit();
    void EditPorExit();
    void EditResultadoExit();
    void BCalNumClick();
    void BCalPorClick();
    void BCalResulClick();
    void BMasPorClick();
    void Label20Click();
    // ---- other windows ----
    void BVariosClick();
    void SpeedButton5Click();

signals:
    // "Cálculo préstamos" was pressed: the main window opens the loan calculator.
    void PrestamosPedidos();
    // The "=" caption was clicked: the main window's keyboard field takes the focus.
    void TecladoPedido();

private:
    void CrearIdentificadores();
    void CrearConversion();
    void CrearPorcentajes();
    void Conectar();
    void Copiar(const QString &texto);
    void ElegirIncognita(QLineEdit *campo, QToolButton *titulo);
    void Reescribir(QLineEdit *campo, const QString &mascara);
    void VaciarCuentaCotizacion();
    bool FocoEnPorcentajes() const;
    // The expediente's digits; false when its parts do not fit (the error
    // has been shown and the focus is on its way back to the province).
    bool CalcularExpediente();
    // After an error the focus goes back to campo once the current handler
    // has ended; the exit that this move causes checks nothing again.
    void VolverA(QLineEdit *campo);

    Configuracion &cfg_;
    Interfaz &ui_;
    bool volviendo_ = false;

    CampoFiltrado *EditNIFNumero = nullptr;
    QLineEdit *CodNIF = nullptr, *CodDNI = nullptr;
    QToolButton *BotCopPPPNIF = nullptr;
    CampoFiltrado *EditCIF = nullptr;
    QLabel *Imagen_bien = nullptr, *Imagen_mal = nullptr;
    QToolButton *BotComprobarCIF = nullptr, *SpeedButton4 = nullptr;
    CampoFiltrado *EditNAFProvincia = nullptr, *EditNAFNumero = nullptr;
    QLineEdit *CodNAF = nullptr;
    QToolButton *BotCopPPPNAF = nullptr;
    RotuloPulsable *Label28 = nullptr;
    CampoFiltrado *PaisIBAN = nullptr, *ECuentaIBAN = nullptr;
    QLineEdit *CodIBAN = nullptr;
    CampoFiltrado *EditCCCBanco = nullptr, *EditCCCSucursal = nullptr, *EditCCCNumero = nullptr;
    QLineEdit *CodCCC = nullptr;
    QToolButton *BotCopCCCaPPP = nullptr, *SpeedButton3 = nullptr;
    CampoFiltrado *EditProv = nullptr, *EditANY = nullptr, *EditNexp = nullptr;
    QLineEdit *CodNexp = nullptr;
    QToolButton *BotCopPPPNEXP = nullptr;
    CampoFiltrado *EditProv2 = nullptr, *EditCCC = nullptr;
    QLineEdit *CodCCC2 = nullptr;
    QToolButton *BotCopCCC2 = nullptr;

    QFrame *PanelConversion = nullptr;
    CampoFiltrado *EPesetas = nullptr, *EEuros = nullptr;
    QToolButton *BotCopEPesetas = nullptr, *BotCopEEuros = nullptr;

    CampoFiltrado *EditNumero = nullptr, *EditPor = nullptr, *EditResultado = nullptr;
    QToolButton *BCalNum = nullptr, *BCalPor = nullptr, *BCalResul = nullptr;
    QToolButton *BMasPor = nullptr, *BMenosPor = nullptr;
    QLabel *LSigno = nullptr, *LNumPorPtas = nullptr, *LResPorPtas = nullptr;
    RotuloPulsable *Label20 = nullptr;

    QPushButton *BVarios = nullptr, *SpeedButton5 = nullptr;
};
