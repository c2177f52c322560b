#pragma once
// The printed schedule: a title with the loan's terms, the column headings
// and page number on every page, one row per instalment, and a footer with
// the program's version and the moment of printing.

#include "Cuadro.h"
#include "Informe.h"

#include <QDateTime>
#include <vector>

class TFormLisAmortiza {
public:
    // Title texts, copied from the schedule window's labels.
    QString QRCapital;
    QString QRInteres;
    QString QRNumPlazos;
    QString QRCuota; // kept, never printed: the title shows the two-decimal instalment
    QString QRTotInt;
    QString QRNAnyos;
    QString QRPlazosanyo;
    QString QRIntProm;
    QString QRCuota2dec;
    // The footer's version label.
    QString QRLPie;

    // Sets the footer label to "Tallyra v." and the program's version.
    void QRBand1BeforePrint();
    // The report over the table's rows, stamped with the moment of printing.
    Informe::Definicion QRLisAmortiza(const std::vector<Prestamo::FilaTabla> &tabla, const QDateTime &momento);
};
