// Helpers the deadline files share: date texts, the articles each kind cites,
// day classification and the computation that walks the calendar.
#pragma once

#include "Plazos.h"

namespace Plazos::Interno {

QString Fecha(const QDate &d);
QString FechaDia(const QDate &d);
QString Hora(const QTime &t);

// The kinds whose business days leave out August and Christmas.
bool TribunalConVacaciones(Tipo t);

struct Articulos {
    QString inhabil;    // weekends and holidays
    QString inicio;     // the day after
    QString dias;       // counting days
    QString meses;      // months and years
    QString traslado;   // the next business day
    QString gracia;     // the grace day
};

Articulos ArticulosDe(Tipo t);

// Why a day is not a business day; clase Habil when it is one.
struct Calificacion {
    enum Clase { Habil, Inhabil } clase = Habil;
    QString motivo;
    QString articulo;
};

class Computo {
public:
    Computo(const Solicitud &s, const FuenteFestivos *primera, const FuenteFestivos *segunda)
        : s_(s), primera_(primera), segunda_(segunda), art_(ArticulosDe(s.tipo))
    {
    }

    Resultado Calcular();

private:
    Calificacion Calificar(const QDate &d) const;
    // Calificar for the days that decide whether a last day moves; for a
    // criminal investigation every day is one, for the Civil Code option
    // weekends and the calendar's holidays are not.
    bool EsHabil(const QDate &d) const { return Calificar(d).clase == Calificacion::Habil; }
    void Excluir(const QDate &d, const Calificacion &c);
    void Paso_(Paso::Clase clase, const QDate &d, const QString &motivo, const QString &articulo, int cuenta = 0,
               const QTime &hora = {});
    // Moves fin forward to a business day, leaving out the days in between.
    QDate Trasladar(const QDate &fin, const QString &motivo, const QString &articulo);
    QDate Comprobar(const QDate &d) const;
    void Dias();
    void Meses();
    void Horas();
    void Tributario();
    void Gracia();
    void Avisos(const QDate &desde, const QDate &hasta);

    const Solicitud &s_;
    const FuenteFestivos *primera_;
    const FuenteFestivos *segunda_;
    Articulos art_;
    Resultado r_;
    QDate notificacion_;  // the day the notification counts as made
};

void Validar(const Solicitud &s, const FuenteFestivos *primera, const FuenteFestivos *segunda);

} // namespace Plazos::Interno
