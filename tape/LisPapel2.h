#pragma once
// The tape printout: A4 in three columns of 63.2 mm, every line right-aligned
// at its column's edge in Arial, the date and time of printing and the page
// number on every page, the product and version at the foot.

#include "Informe.h"

#include <QDateTime>
#include <QStringList>

class TFormLisPapel2 {
public:
    // The footer's version label.
    QString QRLVersion;

    // Sets the footer label to "Tallyra v." and the program's version.
    void QRLisPapel2BeforePrint();
    // The report over the tape's lines, stamped with the moment of printing
    // (the moment printing starts when invalid).
    Informe::Definicion QRLisPapel2(const QStringList &lineas, const QDateTime &momento = QDateTime());
};
