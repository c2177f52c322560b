#pragma once
// The preview of the official holidays of a community (and of a place in
// it) over the years the data covers: the iCalendar import's preview with
// the choice of community above it, each day of the kind it officially has.

#include "AmbitosOficiales.h"
#include "DatosOficiales.h"
#include "ImportarFestivos.h"

class QComboBox;
class QLabel;

class TFormFestivosOficiales : public TFormImportarFestivos {
    Q_OBJECT

public:
    // existentes: the calendar's holidays by day serial. The community
    // chosen last while the program runs is chosen at first, else none.
    TFormFestivosOficiales(Oficiales::Datos datos, const QMap<qint64, QChar> &existentes, QWidget *parent = nullptr);

    // The list and the years follow the community chosen.
    void ComunidadChange();

private:
    Oficiales::Datos datos_;
    QList<AmbitoOficial> ambitos_;
    QComboBox *Comunidad;
    QLabel *LDatosOficiales;
};
