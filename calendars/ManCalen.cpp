// The annual calendar window.

#include "ManCalen.h"

#include "Accesible.h"
#include "BaseCalendario.h"
#include "CalendarioAnual.h"
#include "CargaOficiales.h"
#include "ExportarFestivos.h"
#include "FechaHora.h"
#include "FestivosOficiales.h"
#include "Iconos.h"
#include "ImagenVentana.h"
#include "ImportarFestivos.h"
#include "Interfaz.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

TFormManCalen::TFormManCalen(Interfaz &ui, BaseCalendario &BD, const QString &calendario, bool sabadoNoHabil,
                             const QString &servidorSS, QWidget *parent)
    : QDialog(parent), SabadoNoHabil(sabadoNoHabil), ui_(ui), BD_(BD), calendario_(calendario),
      servidorSS_(servidorSS.trimmed())
{
    setObjectName(QStringLiteral("TFormManCalen"));
    setWindowTitle(QStringLiteral("Calendario Laboral"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    FrameCalendarioAnual1 = new TFrameCalendarioAnual(ui, BD, this);
    BotCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    BotCerrar->setObjectName(QStringLiteral("BotCerrar"));
    BotCerrar->setAutoDefault(false);
    BotImprimir = new QPushButton(this);
    Iconos::Poner(BotImprimir, QStringLiteral("document-print"));
    BotImprimir->setObjectName(QStringLiteral("BotImprimir"));
    BotImprimir->setToolTip(QStringLiteral("Imprime el calendario"));
    BotEnlaceSS = new QPushButton(servidorSS_, this);
    BotEnlaceSS->setObjectName(QStringLiteral("BotEnlaceSS"));
    BotEnlaceSS->setToolTip(QStringLiteral("Enlace con Web Seguridad Social (Calendario labora)"));
    BotEnlaceSS->setCursor(Qt::PointingHandCursor);
    BotEnlaceSS->setFlat(true);
    // Picture buttons: a click on them must not pull the focus out of the
    // year view, which would set the kind back to national.
    for (QPushButton *b : {BotImprimir, BotEnlaceSS}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }

    BotImportar = new QPushButton(QStringLiteral("&Importar festivos…"), this);
    BotImportar->setObjectName(QStringLiteral("BotImportar"));
    BotImportar->setToolTip(QStringLiteral("Añade los festivos de un archivo iCalendar (.ics)"));
    BotOficiales = new QPushButton(QStringLiteral("Festivos &oficiales…"), this);
    BotOficiales->setObjectName(QStringLiteral("BotOficiales"));
    BotOficiales->setToolTip(QStringLiteral("Añade los festivos laborales oficiales de una comunidad autónoma"));
    BotExportar = new QPushButton(QStringLiteral("&Exportar festivos…"), this);
    BotExportar->setObjectName(QStringLiteral("BotExportar"));
    BotExportar->setToolTip(QStringLiteral("Guarda los festivos en un archivo iCalendar (.ics)"));
    for (QPushButton *b : {BotImportar, BotOficiales, BotExportar})
        b->setAutoDefault(false);

    auto *botones = new QHBoxLayout;
    botones->addWidget(BotImprimir);
    botones->addWidget(BotEnlaceSS);
    botones->addStretch();
    botones->addWidget(BotImportar);
    botones->addWidget(BotOficiales);
    botones->addWidget(BotExportar);
    botones->addWidget(BotCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(4, 4, 4, 4);
    todo->addWidget(FrameCalendarioAnual1, 1);
    todo->addLayout(botones);
    resize(qMax(571, sizeHint().width()), qMax(451, sizeHint().height()));

    connect(BotCerrar, &QPushButton::clicked, this, &TFormManCalen::BotCerrarClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TFormManCalen::BotImprimirClick);
    connect(BotEnlaceSS, &QPushButton::clicked, this, &TFormManCalen::BotEnlaceSSClick);
    connect(BotImportar, &QPushButton::clicked, this, &TFormManCalen::BotImportarClick);
    connect(BotOficiales, &QPushButton::clicked, this, &TFormManCalen::BotOficialesClick);
    connect(BotExportar, &QPushButton::clicked, this, &TFormManCalen::BotExportarClick);
    Accesible::Nombrar(this, {{QStringLiteral("Any"), QStringLiteral("Año")}});
}

TFormManCalen::~TFormManCalen() { FormClose(); }

QString TFormManCalen::SinCalendario()
{
    return QStringLiteral("No se puede localizar el fichero de calendarios \n\r selecciónelo en la pantalla de configuración");
}

void TFormManCalen::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TFormManCalen::hideEvent(QHideEvent *evento)
{
    QDialog::hideEvent(evento);
    if (!evento->spontaneous())
        FormClose();
}

void TFormManCalen::FormShow()
{
    auto *any = FrameCalendarioAnual1->findChild<QSpinBox *>(QStringLiteral("Any"));
    {
        const QSignalBlocker bloqueo(any);
        any->setValue(QDate::currentDate().year());
    }
    try {
        BD_.Abrir();
    } catch (const ErrorCalendario &e) {
        SuperioresBajados guarda(ui_);
        ui_.Error(e.Mensaje());
    }
    setWindowTitle(QStringLiteral("Calendario Laboral:  ") + (calendario_.size() > 4 ? calendario_.chopped(4) : QString()));
    FrameCalendarioAnual1->SabadoNoHabil = SabadoNoHabil;
    FrameCalendarioAnual1->AnyChange();
    // The focus starts in the year view, with the national kind selected.
    any->setFocus();
    FrameCalendarioAnual1->FrameEnter();
}

void TFormManCalen::FormClose()
{
    if (BD_.Abierta())
        BD_.Cerrar();
}

void TFormManCalen::BotCerrarClick() { close(); }

void TFormManCalen::BotImprimirClick()
{
    Informe::ImprimirVentana(ui_, *this, QStringLiteral("el calendario"),
                             {BotCerrar, BotImprimir, BotEnlaceSS, BotImportar, BotOficiales, BotExportar});
}

void TFormManCalen::BotEnlaceSSClick()
{
    ui_.AbrirEnSistema(QStringLiteral("https://") + servidorSS_ + QStringLiteral("/wps/portal/wss/internet/CalendarioLaboral"));
}

namespace {

const char *const kFiltroIcs = "Calendarios iCalendar (*.ics)";

int AnyoMostrado(const QWidget &ventana)
{
    return ventana.findChild<QSpinBox *>(QStringLiteral("Any"))->value();
}

QMap<qint64, QChar> PorDia(const QList<Festivo> &festivos)
{
    QMap<qint64, QChar> porDia;
    for (const Festivo &f : festivos)
        porDia.insert(qint64(f.fecha), f.codigo);
    return porDia;
}

// "festivos nacionales", "festivo provincial".
QString Festivos(qsizetype n, QChar codigo)
{
    const QString tipo = Ics::Importacion::NombreTipo(codigo).toLower();
    return n == 1 ? QStringLiteral("1 festivo %1").arg(tipo) : QStringLiteral("%1 festivos %2es").arg(n).arg(tipo);
}

// What the user is told of the days just added: how many of each kind.
QString Anyadidos(const QList<Festivo> &nuevos)
{
    QMap<QChar, qsizetype> porTipo;
    for (const Festivo &f : nuevos)
        ++porTipo[f.codigo];
    if (porTipo.isEmpty())
        return QStringLiteral("No se ha añadido ningún festivo.");
    if (porTipo.size() == 1)
        return (nuevos.size() == 1 ? QStringLiteral("Se ha añadido %1.") : QStringLiteral("Se han añadido %1."))
            .arg(Festivos(nuevos.size(), porTipo.firstKey()));
    QStringList partes;
    for (auto i = porTipo.cbegin(); i != porTipo.cend(); ++i)
        partes << (i.value() == 1 ? QStringLiteral("1 %1").arg(Ics::Importacion::NombreTipo(i.key()).toLower())
                                  : QStringLiteral("%1 %2es").arg(i.value()).arg(Ics::Importacion::NombreTipo(i.key()).toLower()));
    const QString lista = QStringList(partes.mid(0, partes.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" y ")
        + partes.last();
    return QStringLiteral("Se han añadido %1 festivos: %2.").arg(nuevos.size()).arg(lista);
}

} // namespace

void TFormManCalen::BotImportarClick()
{
    const QString ruta = ui_.ArchivoAbrir(QStringLiteral("Importar festivos"), QString::fromUtf8(kFiltroIcs),
                                          QFileInfo(BD_.Ruta()).absolutePath());
    if (ruta.isEmpty())
        return;
    try {
        const Ics::Archivo archivo = Ics::Archivo::LeerArchivo(ruta);
        const QList<Festivo> existentes = BD_.Festivos(-1e7, 1e7);
        TFormImportarFestivos dialogo(QStringLiteral("Importar festivos: ") + QFileInfo(ruta).fileName(),
                                      OrigenFestivos::DeIcs(archivo), PorDia(existentes),
                                      Ics::AnyosPorOmision(existentes, archivo.AnyosFijos(), AnyoMostrado(*this)),
                                      TFrameCalendarioAnual::TipoFestivo, this);
        Importar(dialogo);
    } catch (const Ics::ErrorIcs &e) {
        SuperioresBajados guarda(ui_);
        ui_.Error(e.Mensaje());
    } catch (const ErrorCalendario &e) {
        NoImportados(e);
    }
}

void TFormManCalen::BotOficialesClick()
{
    try {
        TFormFestivosOficiales dialogo(Oficiales::CargarEnUso().datos, PorDia(BD_.Festivos(-1e7, 1e7)), this);
        Importar(dialogo);
    } catch (const Oficiales::Error &e) {
        SuperioresBajados guarda(ui_);
        ui_.Error(e.Mensaje());
    } catch (const ErrorCalendario &e) {
        NoImportados(e);
    }
}

void TFormManCalen::Importar(TFormImportarFestivos &dialogo)
{
    if (ui_.Modal(dialogo) != QDialog::Accepted)
        return;
    const QList<Festivo> nuevos = dialogo.Festivos();
    // One transaction: either every day is stored or the calendar stays as it was.
    BD_.InsertarVarios(nuevos);
    FrameCalendarioAnual1->dibujar_calendario();
    SuperioresBajados guarda(ui_);
    ui_.Informacion(Anyadidos(nuevos));
}

void TFormManCalen::NoImportados(const ErrorCalendario &e)
{
    SuperioresBajados guarda(ui_);
    ui_.Error(QStringLiteral("No se han podido importar los festivos; el calendario queda como estaba.\n") + e.Mensaje());
}

void TFormManCalen::BotExportarClick()
{
    const int anyo = AnyoMostrado(*this);
    TFormExportarFestivos anyos(anyo, anyo, this);
    if (ui_.Modal(anyos) != QDialog::Accepted)
        return;
    const QString nombre = QFileInfo(calendario_).completeBaseName();
    const QString propuesto = QFileInfo(BD_.Ruta()).absoluteDir().filePath(
        (nombre.isEmpty() ? QStringLiteral("Festivos") : nombre)
        + (anyos.Desde() == anyos.Hasta() ? QStringLiteral("-%1").arg(anyos.Desde())
                                          : QStringLiteral("-%1-%2").arg(anyos.Desde()).arg(anyos.Hasta()))
        + QStringLiteral(".ics"));
    QString ruta = ui_.ArchivoGuardar(QStringLiteral("Exportar festivos"), QString::fromUtf8(kFiltroIcs), propuesto);
    if (!ruta.isEmpty())
        ruta = ui_.ConExtension(ruta, QStringLiteral("ics"));
    if (ruta.isEmpty())
        return;
    SuperioresBajados guarda(ui_);
    try {
        const QList<Festivo> festivos = BD_.Festivos(Funcion::FechaASerial(QDate(anyos.Desde(), 1, 1)),
                                                     Funcion::FechaASerial(QDate(anyos.Hasta(), 12, 31)));
        QSaveFile archivo(ruta);
        const QByteArray texto = Ics::Escribir(festivos, QDateTime::currentDateTimeUtc());
        if (!archivo.open(QIODevice::WriteOnly) || archivo.write(texto) != texto.size() || !archivo.commit()) {
            ui_.Error(QStringLiteral("No se ha podido guardar el archivo %1.\n%2")
                          .arg(QDir::toNativeSeparators(ruta), archivo.errorString()));
            return;
        }
        ui_.Informacion(festivos.size() == 1 ? QStringLiteral("Se ha exportado 1 festivo a %1.").arg(QFileInfo(ruta).fileName())
                                             : QStringLiteral("Se han exportado %1 festivos a %2.")
                                                   .arg(festivos.size())
                                                   .arg(QFileInfo(ruta).fileName()));
    } catch (const ErrorCalendario &e) {
        ui_.Error(QStringLiteral("No se han podido leer los festivos.\n") + e.Mensaje());
    }
}
