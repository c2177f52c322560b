#pragma once
// The holidays of a calendar file as the deadline model asks for them,
// held in memory, with the names of the official data where a day is there.

#include "Plazos.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class BaseCalendario;
struct Festivo;
namespace Oficiales { class Datos; }

namespace Plazos {

class FuenteCalendario : public FuenteFestivos {
public:
    // filas: every row of the calendar (any order). datos, when given, names
    // the days: a national day by the data's national holiday on that date;
    // a regional or local one by the community whose regional days of that
    // year the calendar holds, or by the one name all communities agree on.
    FuenteCalendario(const QString &nombre, const QList<::Festivo> &filas, const Oficiales::Datos *datos = nullptr);
    // Every row of a connected calendar with its table open.
    static FuenteCalendario DeBase(const BaseCalendario &base, const Oficiales::Datos *datos = nullptr);
    // Reads the whole file at ruta, leaving it closed. Throws Error
    // CalendarioNoEncontrado or CalendarioDanado.
    static FuenteCalendario DeArchivo(const QString &ruta, const Oficiales::Datos *datos = nullptr);

    std::optional<InfoFestivo> Festivo(const QDate &fecha) const override;
    QString Nombre() const override { return nombre_; }
    bool SinDatos(int anyo) const override;
    bool SinAutonomicos(int anyo) const override;

private:
    QString nombre_;
    QHash<qint64, InfoFestivo> dias_;  // by Julian day
    QSet<int> anyosConDatos_;
    QSet<int> anyosConAutonomicos_;
};

} // namespace Plazos
