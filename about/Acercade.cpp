// The about window and its update check.

#include "Acercade.h"
#include "Accesible.h"

#include "CargaOficiales.h"
#include "Iconos.h"
#include "Interfaz.h"
#include "Modulos.h"
#include "Version.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString NoDescarga = QStringLiteral("No se ha podido descargar la actualización \n\rCompruebe su conexión a internet.");

// The official holidays in use; nothing only if the program was built with a
// bad file, which its tests refuse.
std::optional<Oficiales::EnUso> FestivosEnUso()
{
    try {
        return Oficiales::CargarEnUso();
    } catch (const Oficiales::Error &e) {
        qWarning("%s", qPrintable(e.Mensaje()));
        return std::nullopt;
    }
}

QString Edicion(const Oficiales::Datos &datos) { return datos.Edicion().toString(Qt::ISODate); }

// "(edición 2027-01-15, datos hasta 2027)"
QString EdicionHasta(const Oficiales::Datos &datos)
{
    return QStringLiteral("(edición %1, datos hasta %2)").arg(Edicion(datos)).arg(datos.UltimoAnyo());
}

// What stays in use after a new file was not installed.
QString SiguenEnUso()
{
    const std::optional<Oficiales::EnUso> enUso = FestivosEnUso();
    return enUso ? QStringLiteral("\nLos festivos oficiales en uso no cambian %1.").arg(EdicionHasta(enUso->datos))
                 : QString();
}

QLabel *Rotulo(QWidget *padre, const QString &texto, const char *nombre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

} // namespace

TFormAcercade::TFormAcercade(Interfaz &ui, const Direcciones &direcciones, const QString &version,
                             const QString &fecha, std::function<void()> terminar, QWidget *parent)
    : QDialog(parent), ui_(ui), direcciones_(direcciones), terminar_(std::move(terminar)),
      limitesFestivos_{60000, Oficiales::kTamanoMaximo}
{
    setObjectName(QStringLiteral("TFormAcercade"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    setModal(true);

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);

    ProductName = Rotulo(Panel1, QStringLiteral("TALLYRA"), "ProductName");
    QFont grande = ProductName->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    ProductName->setFont(grande);
    Versionlab = Rotulo(Panel1, QStringLiteral("Version: "), "Versionlab");
    Version = Rotulo(Panel1, QStringLiteral("1.1"), "Version");
    Label1 = Rotulo(Panel1, QStringLiteral("Actualización :"), "Label1");
    Fecha = Rotulo(Panel1, QStringLiteral("fecha y hora"), "Fecha");
    LabelFestivos = Rotulo(Panel1, QStringLiteral("Festivos oficiales :"), "LabelFestivos");
    Festivos = Rotulo(Panel1, QString(), "Festivos");
    Festivos->setWordWrap(true);
    Label2 = Rotulo(Panel1, QString(), "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Image1 = Rotulo(Panel1, QString(), "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Label3 = Rotulo(Panel1, QStringLiteral("E-mail : "), "Label3");
    DirCorreo = Rotulo(Panel1, QString(), "DirCorreo");
    Sitio = Rotulo(Panel1, QString(), "Sitio");
    for (QLabel *enlace : {Label3, DirCorreo, Sitio}) {
        enlace->setCursor(Qt::PointingHandCursor);
        enlace->installEventFilter(this);
    }
    QFont subrayada = DirCorreo->font();
    subrayada.setUnderline(true);
    DirCorreo->setFont(subrayada);
    Sitio->setFont(subrayada);

    BotActualiza = new QPushButton(this);
    BotActualiza->setObjectName(QStringLiteral("BotActualiza"));
    BotActualiza->setFlat(true);
    BotActualiza->setAutoDefault(false);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);

    auto *datos = new QGridLayout;
    datos->addWidget(Versionlab, 0, 0, Qt::AlignRight);
    datos->addWidget(Version, 0, 1);
    datos->addWidget(Label1, 1, 0, Qt::AlignRight);
    datos->addWidget(Fecha, 1, 1);
    datos->addWidget(LabelFestivos, 2, 0, Qt::AlignRight | Qt::AlignTop);
    datos->addWidget(Festivos, 2, 1);
    datos->addWidget(Label3, 3, 0, Qt::AlignRight);
    datos->addWidget(DirCorreo, 3, 1);
    datos->addWidget(Sitio, 4, 0, 1, 2, Qt::AlignCenter);
    auto *panel = new QVBoxLayout(Panel1);
    panel->addWidget(ProductName, 0, Qt::AlignCenter);
    panel->addWidget(Image1);
    panel->addLayout(datos);
    panel->addWidget(Label2);

    auto *botones = new QHBoxLayout;
    botones->addWidget(BotActualiza);
    botones->addStretch();
    botones->addWidget(OKButton);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel1);
    todo->addLayout(botones);

    connect(OKButton, &QPushButton::clicked, this, &TFormAcercade::OKButtonClick);
    connect(BotActualiza, &QPushButton::clicked, this, &TFormAcercade::BotActualizaClick);

    FormCreate();
    Version->setText(version);
    Fecha->setText(fecha);
    OKButton->setFocus();
    Accesible::Nombrar(this);
}

void TFormAcercade::FormCreate()
{
    BotActualiza->setText(QStringLiteral("Comprobar versión \nen internet"));
    Iconos::Poner(BotActualiza, QStringLiteral("system-software-update"));
    Label2->setText(direcciones_.credito);
    Image1->setPixmap(Iconos::Programa().pixmap(QSize(96, 96), devicePixelRatioF()));
    DirCorreo->setText(direcciones_.correo);
    Sitio->setText(direcciones_.web);
    MostrarFestivos();
}

void TFormAcercade::MostrarFestivos()
{
    const std::optional<Oficiales::EnUso> enUso = FestivosEnUso();
    if (!enUso) {
        Festivos->setText(QStringLiteral("no disponibles"));
        return;
    }
    const Oficiales::Datos &datos = enUso->datos;
    int primero = datos.UltimoAnyo();
    for (const Oficiales::Dia &d : datos.Dias())
        primero = std::min(primero, d.fecha.year());
    QString texto = QStringLiteral("edición %1").arg(Edicion(datos));
    if (enUso->descargados)
        texto += QStringLiteral(" (descargada)");
    texto += datos.UltimoAnyo() ? QStringLiteral(", datos de %1 a %2").arg(primero).arg(datos.UltimoAnyo())
                                : QStringLiteral(", sin días");
    // The edition and its years on one line, however long a note below it.
    Festivos->setMinimumWidth(Festivos->fontMetrics().horizontalAdvance(texto) + 2);
    // A downloaded file that was spoilt after it was installed is not used;
    // the next check replaces it.
    if (enUso->errorDescarga)
        texto += QStringLiteral("\nEl fichero descargado no se usa: ") + enUso->errorDescarga->Mensaje();
    Festivos->setText(texto);
}

void TFormAcercade::OKButtonClick() { accept(); }

void TFormAcercade::done(int resultado)
{
    if (descarga_)
        descarga_->Cancelar();
    BotActualiza->setEnabled(true);
    unsetCursor();
    QDialog::done(resultado);
}

bool TFormAcercade::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (objeto == Label3 || objeto == DirCorreo)
            DirCorreoClick();
        else if (objeto == Sitio)
            SitioClick();
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormAcercade::DirCorreoClick() { ui_.AbrirEnSistema(QStringLiteral("mailto:") + DirCorreo->text()); }

void TFormAcercade::SitioClick() { ui_.AbrirEnSistema(ConEsquema(direcciones_.web)); }

Descarga &TFormAcercade::Red()
{
    if (!descarga_) {
        descarga_ = CargaDescarga::Cargar(carpetas_ ? *carpetas_ : Modulos::Carpetas());
        if (!descarga_) {
            qWarning("No se ha encontrado %s: no se puede comprobar la versión.", CargaDescarga::Archivo);
            descarga_ = CargaDescarga::SinRed();
        }
    }
    return *descarga_;
}

void TFormAcercade::BotActualizaClick()
{
    if (Comprobando())
        return;
    BotActualiza->setEnabled(false);
    setCursor(Qt::BusyCursor);
    Red().Iniciar(QUrl(Actualizacion::DireccionVersion(direcciones_.servidorActualizacion)), limites_,
                  std::bind_front(&TFormAcercade::VersionDescargada, this));
}

void TFormAcercade::VersionDescargada(bool ok, const QByteArray &contenido)
{
    const std::optional<QString> publicada = ok ? Actualizacion::VersionPublicada(contenido) : std::nullopt;
    // A file whose first line is no version is no answer of the server's
    // (an error page, a portal): nothing else in it is taken.
    const std::optional<Actualizacion::FestivosOfrecidos> festivos =
        publicada ? Actualizacion::FestivosPublicados(contenido) : std::nullopt;
    const std::optional<Oficiales::EnUso> enUso = festivos ? FestivosEnUso() : std::nullopt;
    if (!enUso) {
        Responder(publicada, {});
        return;
    }
    if (festivos->edicion <= enUso->datos.Edicion()) {
        Responder(publicada, {QStringLiteral("Los festivos oficiales están al día %1.").arg(EdicionHasta(enUso->datos)),
                              false, true});
        return;
    }
    Red().Iniciar(QUrl(Actualizacion::DireccionFestivos(direcciones_.servidorActualizacion, festivos->ruta)),
                  limitesFestivos_, [this, version = *publicada](bool okFestivos, const QByteArray &fichero) {
                      FestivosDescargados(version, okFestivos, fichero);
                  });
}

void TFormAcercade::FestivosDescargados(const QString &publicada, bool ok, const QByteArray &contenido)
{
    NotaFestivos nota{QString(), true, false};
    if (!ok && descarga_->Excedida()) {
        nota.texto = Oficiales::Error(Oficiales::Error::Tipo::DemasiadoGrande, 0).Mensaje() + SiguenEnUso();
    } else if (!ok) {
        nota.texto = QStringLiteral("No se ha podido descargar el fichero de festivos oficiales.\n"
                                    "Compruebe su conexión a internet.")
            + SiguenEnUso();
    } else {
        try {
            const Oficiales::Instalacion instalacion = Oficiales::InstalarDescarga(contenido);
            const std::optional<Oficiales::EnUso> enUso = FestivosEnUso();
            const QString edicion = enUso ? EdicionHasta(enUso->datos) : QString();
            if (instalacion == Oficiales::Instalacion::Instalada) {
                MostrarFestivos();
                nota = {QStringLiteral("Se han actualizado los festivos oficiales %1.").arg(edicion), false, false};
            } else {
                // The server announced a newer edition than its file holds.
                nota = {QStringLiteral("Los festivos oficiales están al día %1.").arg(edicion), false, true};
            }
        } catch (const Oficiales::Error &e) {
            nota.texto = e.Mensaje() + SiguenEnUso();
        }
    }
    Responder(publicada, nota);
}

void TFormAcercade::Responder(const std::optional<QString> &publicada, const NotaFestivos &nota)
{
    BotActualiza->setEnabled(true);
    unsetCursor();
    bool instalar = false;
    {
        SuperioresBajados guarda(ui_);
        if (!nota.texto.isEmpty() && !nota.alDia) {
            if (nota.aviso)
                ui_.Aviso(nota.texto);
            else
                ui_.Informacion(nota.texto);
        }
        if (!publicada)
            ui_.Aviso(NoDescarga);
        else if (!Actualizacion::EsPosterior(*publicada, Version->text()))
            ui_.Informacion(QStringLiteral("No hay nuevas versiones")
                            + (nota.alDia ? QStringLiteral("\n") + nota.texto : QString()));
        else if (ui_.Confirmar(QStringLiteral("¿Quiere instalar la nueva versión ") + *publicada
                               + QStringLiteral(" en su ordenador?"))) {
            ui_.Informacion(QStringLiteral("Ahora se cerrará el programa y se intentará la actualización\n\r"
                                           "Seleccione abrir (para ejecutar directamente) o descargar\n\r"
                                           "para descargar e instalar posteriormente"));
            instalar = true;
        }
    }
    emit comprobacionTerminada();
    if (!instalar)
        return;
    ui_.AbrirEnSistema(Actualizacion::DireccionInstalador(direcciones_.servidorActualizacion));
    if (terminar_)
        terminar_();
}
