#pragma once
// The amortisation schedule window: the full schedule of the loan on screen,
// its report previewed for printing, or saved as a PDF file.

#include "Cuadro.h"

#include <QDateTime>
#include <QDialog>
#include <functional>
#include <vector>

class Interfaz;
class ModeloCuadro;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class TFormLisAmortiza;

// The calculator's display texts shown at the top of the schedule.
struct TextosCuadro {
    QString capital;
    QString interes;
    QString plazos;
    QString totIntereses;
    QString totalPagar;
    QString cuotaMes;
    QString anyos;
    QString plazosAnyo;
    QString interesMedio;
    QString cuota2dec;
};

class TFormCuadroAmortiza : public QDialog {
    Q_OBJECT

public:
    using Reloj = std::function<QDateTime()>;

    // reloj gives the moment for the proposed PDF name and the footer.
    explicit TFormCuadroAmortiza(Interfaz &ui, QWidget *parent = nullptr,
                                 Reloj reloj = &QDateTime::currentDateTime);
    ~TFormCuadroAmortiza() override;

    // The loan as the calculator hands it over; zero until then.
    Prestamo::Condiciones Datos;
    void FijarTextos(const TextosCuadro &t);

    // Builds the grid (at most 600 rows) and the table from it.
    void FormShow();
    // Copies the grid's texts into the report's table, read back as numbers.
    void GenerarTabla();
    void BotImprimirClick();
    void SpeedButton1Click();
    void BotCerrarClick();

    // The report's rows, as GenerarTabla left them.
    const std::vector<Prestamo::FilaTabla> &Amortizacion() const { return amortizacion_; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void CrearControles();
    void AjustarAnchos();
    TFormLisAmortiza CrearInforme() const;

    Interfaz &ui_;
    Reloj reloj_;
    bool mostrada_ = false;
    std::vector<Prestamo::FilaTabla> amortizacion_;

    QLabel *LCapital;
    QLabel *LInteres;
    QLabel *LNumanyos;
    QLabel *LPlazosAnyo;
    QLabel *LPlazos;
    QLabel *LTotInteres;
    QLabel *LTotaPagar;
    QLabel *LInteresmed;
    QLabel *LCuota2dec;
    QLabel *LCuotaMes;
    QTableView *XCuadro;
    ModeloCuadro *modelo_;
    QToolButton *BotImprimir;
    QPushButton *SpeedButton1;
    QPushButton *BotCerrar;
};
