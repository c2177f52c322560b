// The about window and its update check.

#include "Acercade.h"
#include "Accesible.h"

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

QLabel *Rotulo(QWidget *padre, const QString &texto, const char *nombre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

} // namespace

TFormAcercade::TFormAcercade(Interfaz &ui, const Direcciones &direcciones, const QString &version,
                             const QString &fecha, std::function<void()> terminar, QWidget *parent)
    : QDialog(parent), ui_(ui), direcciones_(direcciones), terminar_(std::move(terminar))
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
    datos->addWidget(Label3, 2, 0, Qt::AlignRight);
    datos->addWidget(DirCorreo, 2, 1);
    datos->addWidget(Sitio, 3, 0, 1, 2, Qt::AlignCenter);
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
    BotActualiza->setEnabled(true);
    unsetCursor();
    const std::optional<QString> publicada = ok ? Actualizacion::VersionPublicada(contenido) : std::nullopt;
    bool instalar = false;
    {
        SuperioresBajados guarda(ui_);
        if (!publicada)
            ui_.Aviso(NoDescarga);
        else if (!Actualizacion::EsPosterior(*publicada, Version->text()))
            ui_.Informacion(QStringLiteral("No hay nuevas versiones"));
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
