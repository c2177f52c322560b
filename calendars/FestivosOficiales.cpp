// The preview of a community's official holidays.

#include "FestivosOficiales.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// Before a community is chosen: no days, and the list says why.
OrigenFestivos SinComunidad()
{
    OrigenFestivos origen;
    origen.sinDias = QStringLiteral("Elija la comunidad cuyos festivos oficiales quiere añadir.");
    origen.tiposPorDia = true;
    return origen;
}

} // namespace

TFormFestivosOficiales::TFormFestivosOficiales(Oficiales::Datos datos, const QMap<qint64, QChar> &existentes,
                                               QWidget *parent)
    : TFormImportarFestivos(QStringLiteral("Festivos oficiales"), SinComunidad(), existentes, {Ics::kPrimerAnyo, Ics::kPrimerAnyo},
                            0, parent),
      datos_(std::move(datos)), ambitos_(AmbitosOficiales(datos_))
{
    setObjectName(QStringLiteral("TFormFestivosOficiales"));
    auto *cabecera = new QWidget(this);
    Comunidad = new QComboBox(cabecera);
    Comunidad->setObjectName(QStringLiteral("Comunidad"));
    Comunidad->view()->setAccessibleName(QStringLiteral("Comunidades"));
    Comunidad->addItem(QStringLiteral("(elija una comunidad)"), QString());
    AnyadirAmbitos(*Comunidad, ambitos_);
    Comunidad->setMaxVisibleItems(20);
    auto *LComunidad = new QLabel(QStringLiteral("Calendario laboral &oficial de:"), cabecera);
    LComunidad->setBuddy(Comunidad);
    LDatosOficiales = new QLabel(cabecera);
    LDatosOficiales->setObjectName(QStringLiteral("LDatosOficiales"));
    LDatosOficiales->setText(QStringLiteral("Datos oficiales hasta %1.").arg(datos_.UltimoAnyo()));
    auto *rejilla = new QGridLayout(cabecera);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(LComunidad, 0, 0);
    rejilla->addWidget(Comunidad, 0, 1);
    rejilla->addWidget(LDatosOficiales, 1, 1);
    rejilla->setColumnStretch(1, 1);
    PonerCabecera(cabecera, Comunidad);
    // Room for the names of the days and the notes beside them.
    resize(qMax(width(), 780), height());

    const int elegida = Comunidad->findData(UltimoAmbitoOficial());
    Comunidad->setCurrentIndex(qMax(0, elegida));
    connect(Comunidad, &QComboBox::currentIndexChanged, this, &TFormFestivosOficiales::ComunidadChange);
    ComunidadChange();
    // Without a community there is nothing else to do first.
    if (elegida <= 0)
        Comunidad->setFocus();
}

void TFormFestivosOficiales::ComunidadChange()
{
    const AmbitoOficial *ambito = BuscarAmbito(ambitos_, Comunidad->currentData().toString());
    if (!ambito) {
        LDatosOficiales->setText(QStringLiteral("Datos oficiales hasta %1.").arg(datos_.UltimoAnyo()));
        int primero = datos_.UltimoAnyo();
        for (const Oficiales::Dia &d : datos_.Dias())
            primero = qMin(primero, d.fecha.year());
        OrigenFestivos origen = SinComunidad();
        if (primero > 0)
            origen.limites = {primero, datos_.UltimoAnyo()};
        CambiarOrigen(origen, origen.limites);
        return;
    }
    UltimoAmbitoOficial() = ambito->Clave();
    LDatosOficiales->setText(TextoAnyosOficiales(datos_, *ambito));
    const QList<int> anyos = AnyosOficiales(datos_, *ambito);
    OrigenFestivos origen;
    const AmbitoOficial elegido = *ambito;
    origen.dias = [this, elegido](int desde, int hasta) { return DiasOficiales(datos_, elegido, desde, hasta); };
    origen.sinDias = QStringLiteral("No hay festivos oficiales de %1 en los años elegidos.").arg(elegido.texto);
    origen.tiposPorDia = true;
    if (!anyos.isEmpty())
        origen.limites = {anyos.first(), anyos.last()};
    CambiarOrigen(origen, origen.limites);
}
