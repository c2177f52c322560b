#include "NuevoCalen.h"

#include "Accesible.h"
#include "BaseCalendario.h"
#include "CalendarioOficial.h"
#include "CargaOficiales.h"
#include "Comunidades.h"
#include "Interfaz.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// The years a community's calendar covers: those of the shipped template,
// and any the data reaches beyond them.
constexpr int kPrimerAnyo = 2000;
constexpr int kUltimoAnyo = 2040;

// Besides being empty, a name that would leave the calendar folder or that
// no file system takes is no name for a calendar.
bool NombreInvalido(const QString &nombre)
{
    if (nombre.trimmed().isEmpty())
        return true;
    for (QChar c : nombre)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            return true;
    return false;
}

} // namespace

TFormNuevoCalen::TFormNuevoCalen(Interfaz &ui, BaseCalendario &bd, AjustesCalendario ajustes, QWidget *parent)
    : QDialog(parent), ui_(ui), BD(bd), ajustes_(ajustes)
{
    setWindowTitle(QStringLiteral("Creación de un nuevo calendario"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Nombre del nuevo calendario"), this);
    Nombre = new QLineEdit(this);
    Label1->setBuddy(Nombre);
    Label2 = new QLabel(QStringLiteral("Celndario actual:"), this);
    LNomCalendar = new QLabel(this);

    Seleccion = new QGroupBox(this);
    CopiarDelActual = new QRadioButton(QStringLiteral("Copiar del actual"), Seleccion);
    EnBlanco = new QRadioButton(QStringLiteral("En blanco"), Seleccion);
    auto *opciones = new QVBoxLayout(Seleccion);
    opciones->addWidget(CopiarDelActual);
    opciones->addWidget(EnBlanco);
    CopiarDelActual->setChecked(true);

    Comunidad = new QComboBox(this);
    Comunidad->setObjectName(QStringLiteral("Comunidad"));
    Comunidad->view()->setAccessibleName(QStringLiteral("Comunidades"));
    Comunidad->addItem(QStringLiteral("Solo festivos nacionales"), QString());
    LComunidad = new QLabel(QStringLiteral("Calendario laboral &oficial de:"), this);
    LComunidad->setObjectName(QStringLiteral("LComunidad"));
    LComunidad->setBuddy(Comunidad);
    LDatosOficiales = new QLabel(this);
    LDatosOficiales->setObjectName(QStringLiteral("LDatosOficiales"));
    try {
        datos_ = Oficiales::CargarEnUso().datos;
        ambitos_ = AmbitosOficiales(*datos_);
        AnyadirAmbitos(*Comunidad, ambitos_);
        Comunidad->setMaxVisibleItems(20);
    } catch (const Oficiales::Error &e) {
        // Without the data the dialog still makes copies and blank calendars.
        LDatosOficiales->setText(e.Mensaje());
    }

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(Label1, 0, 0, 1, 2);
    rejilla->addWidget(Nombre, 1, 0, 1, 2);
    rejilla->addWidget(Label2, 2, 0);
    rejilla->addWidget(LNomCalendar, 2, 1);
    rejilla->addWidget(LComunidad, 3, 0, 1, 2);
    rejilla->addWidget(Comunidad, 4, 0, 1, 2);
    rejilla->addWidget(LDatosOficiales, 5, 0, 1, 2);
    rejilla->addWidget(Seleccion, 6, 0, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);

    setTabOrder(Nombre, Comunidad);
    setTabOrder(Comunidad, CopiarDelActual);
    connect(Comunidad, &QComboBox::currentIndexChanged, this, &TFormNuevoCalen::ComunidadChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormNuevoCalen::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    Accesible::Nombrar(this);
}

void TFormNuevoCalen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormNuevoCalen::FormShow()
{
    Nombre->setText(NombrePropuesto);
    nombreDeComunidad_.clear();
    Comunidad->setCurrentIndex(0);
    ComunidadChange();
    CopiarDelActual->setChecked(true);
    // The in-use check compares against this caption, so a name without an
    // extension is shown whole rather than leaving the label blank.
    const qsizetype punto = CalendarioActual.indexOf(QLatin1Char('.'));
    LNomCalendar->setText(punto >= 0 ? CalendarioActual.left(punto) : CalendarioActual);
    Nombre->setFocus();
}

const AmbitoOficial *TFormNuevoCalen::AmbitoElegido() const
{
    return BuscarAmbito(ambitos_, Comunidad->currentData().toString());
}

void TFormNuevoCalen::ComunidadChange()
{
    const AmbitoOficial *ambito = AmbitoElegido();
    Seleccion->setEnabled(!ambito);
    if (!ambito) {
        if (datos_)
            LDatosOficiales->setText(QStringLiteral("Datos oficiales de las comunidades hasta %1.").arg(datos_->UltimoAnyo()));
        // The name this dialog made up for a community goes with it.
        if (!nombreDeComunidad_.isEmpty() && Nombre->text() == nombreDeComunidad_)
            Nombre->setText(NombrePropuesto);
        nombreDeComunidad_.clear();
        return;
    }
    LDatosOficiales->setText(TextoAnyosOficiales(*datos_, *ambito));
    // A name the user typed stays; the one proposed for another community
    // follows the choice. A file name takes no point or slash.
    if (Nombre->text().isEmpty() || Nombre->text() == nombreDeComunidad_) {
        const QString comunidad = Oficiales::ComunidadDeCodigo(ambito->comunidad)->nombre;
        QString nombre = comunidad;
        if (ambito->lugar == comunidad)
            nombre += QStringLiteral(" ciudad");
        else if (!ambito->lugar.isEmpty())
            nombre += QStringLiteral(" - ") + ambito->lugar;
        for (QChar &c : nombre)
            if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|.").contains(c))
                c = u'-';
        nombreDeComunidad_ = nombre;
        Nombre->setText(nombre);
    }
}

void TFormNuevoCalen::Rechazar(const QString &mensaje)
{
    Nombre->setFocus();
    ui_.Error(mensaje);
}

void TFormNuevoCalen::BitBtn1Click()
{
    const QString nombre = Nombre->text();
    if (NombreInvalido(nombre))
        return Rechazar(QStringLiteral("Nombre inválido"));
    if (nombre.contains(QLatin1Char('.')))
        return Rechazar(QStringLiteral("No puede incluir puntos en el nombre"));
    if (nombre == LNomCalendar->text())
        return Rechazar(QStringLiteral("Este calendario está en uso, elija otro nombre"));

    const QString nuevo = nombre + QStringLiteral(".udb");
    const QString ruta = BaseCalendario::UnirRuta(ajustes_.DirCalendar, nuevo);
    if (QFileInfo::exists(ruta)) {
        bool sobrescribir;
        {
            SuperioresBajados guarda(ui_);
            sobrescribir = ui_.Confirmar(QStringLiteral("Este calendario ya existe, ¿desea sobreescribirlo?"));
        }
        if (!sobrescribir) {
            Nombre->setFocus();
            return;
        }
    }

    const AmbitoOficial *ambito = AmbitoElegido();
    const QString anterior = ajustes_.Calendario;
    try {
        if (ambito)
            CrearOficial(ruta, *ambito);
        else
            BD.CopiarBase(ruta, true);
        BD.Desconectar();
        BD.FijarNombre(nuevo);
        BD.FijarDirectorio(ajustes_.DirCalendar);
        BD.Conectar();
        ajustes_.Calendario = nuevo;
    } catch (const ErrorCalendario &) {
        BD.Desconectar();
        BD.FijarNombre(anterior);
        BD.FijarDirectorio(ajustes_.DirCalendar);
        try {
            BD.Conectar();
        } catch (const ErrorCalendario &) {
            // The caller sees the calendar is gone when it checks the file.
        }
        ajustes_.Calendario = anterior;
        return Rechazar(QStringLiteral("Error al crear el nuevo calendario"));
    }

    if (!ambito && EnBlanco->isChecked() && !Vaciar())
        return Rechazar(QStringLiteral("Error al crear el nuevo calendario"));
    if (ambito)
        UltimoAmbitoOficial() = ambito->Clave();
    accept();
}

void TFormNuevoCalen::CrearOficial(const QString &ruta, const AmbitoOficial &ambito) const
{
    int desde = kPrimerAnyo, hasta = kUltimoAnyo;
    for (const int anyo : datos_->Anyos(ambito.comunidad)) {
        desde = qMin(desde, anyo);
        hasta = qMax(hasta, anyo);
    }
    // Filled aside and then copied as a copy of the current one would be:
    // the file appears whole, with all its days, or is not touched.
    QTemporaryDir borrador;
    if (!borrador.isValid())
        throw ErrorCalendario(QStringLiteral("No se ha podido preparar el calendario: ") + borrador.errorString());
    const QString preparado = borrador.filePath(QStringLiteral("oficial.udb"));
    BaseCalendario::CrearVacio(preparado);
    BaseCalendario oficial;
    oficial.FijarNombre(preparado);
    oficial.Conectar();
    oficial.Abrir();
    oficial.InsertarVarios(Oficiales::FestivosDeComunidad(*datos_, ambito.comunidad, desde, hasta, ambito.lugar));
    oficial.Cerrar();
    oficial.CopiarBase(ruta, true);
}

// Empties the new calendar under exclusive access and returns to shared
// access whatever happens, so the program never keeps others locked out.
bool TFormNuevoCalen::Vaciar()
{
    bool bien = true;
    try {
        BD.Desconectar();
        BD.FijarExclusivo(true);
        BD.FijarNombre(ajustes_.Calendario);
        BD.FijarDirectorio(ajustes_.DirCalendar);
        BD.Conectar();
        BD.Abrir();
        BD.Vaciar();
        BD.Cerrar();
    } catch (const ErrorCalendario &) {
        bien = false;
    }
    BD.Desconectar();
    BD.FijarExclusivo(false);
    try {
        BD.Conectar();
    } catch (const ErrorCalendario &) {
        bien = false;
    }
    return bien;
}
