// The year view of the holiday calendar editor.

#include "CalendarioAnual.h"

#include "BaseCalendario.h"
#include "ColorCalendar.h"
#include "FechaHora.h"
#include "Funcion.h"
#include "Interfaz.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QSpinBox>
#include <QVBoxLayout>

int TFrameCalendarioAnual::TipoFestivo = 0;

namespace {

const char *const kNombresMes[12] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio",
                                     "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const QColor kGris(192, 192, 192);

bool Dentro(const QWidget *w, const QWidget *raiz)
{
    return w && (w == raiz || raiz->isAncestorOf(w));
}

} // namespace

TFrameCalendarioAnual::TFrameCalendarioAnual(Interfaz &ui, BaseCalendario &calendar, QWidget *parent)
    : QFrame(parent), ui_(ui), Calendar(calendar)
{
    setObjectName(QStringLiteral("FrameCalendarioAnual1"));
    auto *rejilla = new QGridLayout;
    rejilla->setSpacing(4);
    for (int m = 0; m < 12; ++m) {
        auto *titulo = new QLabel(QString::fromUtf8(kNombresMes[m]).toUpper(), this);
        titulo->setObjectName(QStringLiteral("L") + QString::fromUtf8(kNombresMes[m]));
        titulo->setAlignment(Qt::AlignCenter);
        meses_[m] = new TColorCalendar(m + 1, this);
        meses_[m]->setObjectName(QString::fromUtf8(kNombresMes[m]));
        connect(meses_[m], &TColorCalendar::dobleClic, this, &TFrameCalendarioAnual::EneroDblClick);
        auto *celda = new QVBoxLayout;
        celda->setSpacing(0);
        celda->addWidget(titulo);
        celda->addWidget(meses_[m], 1);
        rejilla->addLayout(celda, m / 4, m % 4);
    }

    Any = new QSpinBox(this);
    Any->setObjectName(QStringLiteral("Any"));
    Any->setRange(1900, 2100);
    Any->setValue(QDate::currentDate().year());
    connect(Any, &QSpinBox::valueChanged, this, &TFrameCalendarioAnual::AnyChange);

    PanelChuleta = new QFrame(this);
    PanelChuleta->setObjectName(QStringLiteral("PanelChuleta"));
    auto *chuleta = new QHBoxLayout(PanelChuleta);
    chuleta->setContentsMargins(0, 0, 0, 0);
    const char *const nombresPanel[3] = {"PanelNacional", "PanelProvincial", "PanelLocal"};
    const char *const nombresEtiqueta[3] = {"LabelFestivo", "Label13", "Label14"};
    const char *const textos[3] = {"Nacional", "Provincial", "Local"};
    for (int t = 0; t < 3; ++t) {
        paneles_[t] = new QFrame(PanelChuleta);
        paneles_[t]->setObjectName(QLatin1String(nombresPanel[t]));
        paneles_[t]->setFixedSize(18, 14);
        paneles_[t]->setAutoFillBackground(true);
        QPalette paleta = paneles_[t]->palette();
        paleta.setColor(QPalette::Window, Colorin(t));
        paneles_[t]->setPalette(paleta);
        paneles_[t]->setCursor(Qt::PointingHandCursor);
        paneles_[t]->installEventFilter(this);
        etiquetas_[t] = new QLabel(QString::fromUtf8(textos[t]), PanelChuleta);
        etiquetas_[t]->setObjectName(QLatin1String(nombresEtiqueta[t]));
        etiquetas_[t]->installEventFilter(this);
        chuleta->addWidget(paneles_[t]);
        chuleta->addWidget(etiquetas_[t]);
        chuleta->addSpacing(8);
    }
    auto *Label15 = new QLabel(QStringLiteral("Seleccionar el tipo de festivo y  haga doble click sobre el día"), PanelChuleta);
    Label15->setObjectName(QStringLiteral("Label15"));
    chuleta->addWidget(Label15, 1);

    auto *pie = new QHBoxLayout;
    pie->addWidget(Any);
    pie->addWidget(PanelChuleta, 1);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(4, 4, 4, 4);
    todo->addLayout(rejilla, 1);
    todo->addLayout(pie);

    PanelNacionalClick(TipoFestivo);
    connect(qApp, &QApplication::focusChanged, this, &TFrameCalendarioAnual::AlCambiarFoco);
}

TColorCalendar *TFrameCalendarioAnual::Mes(const QDate &dia) const
{
    return dia.isValid() ? meses_[dia.month() - 1] : nullptr;
}

QColor TFrameCalendarioAnual::Colorin(int tipo)
{
    switch (tipo) {
    case 0:
        return QColor(Qt::red);
    case 1:
        return QColor(Qt::yellow);
    case 2:
        return QColor(Qt::cyan);
    default:
        return QColor();
    }
}

// The colour a day has by the drawing rules, from whether the file holds it.
QColor TFrameCalendarioAnual::ColorDia(const QDate &dia, bool festivo, QChar codigo) const
{
    if (dia.dayOfWeek() == Qt::Sunday)
        return kGris;
    if (festivo)
        return Colorin(Funcion::TextoAEntero(QString(codigo)));
    if (dia.dayOfWeek() == Qt::Saturday && SabadoNoHabil)
        return kGris;
    return QColor();
}

void TFrameCalendarioAnual::AnyChange()
{
    for (TColorCalendar *m : meses_)
        m->FijarAnyo(Any->value());
    dibujar_calendario();
}

void TFrameCalendarioAnual::dibujar_calendario()
{
    const int anyo = Any->value();
    const QDate primero(anyo, 1, 1), ultimo(anyo, 12, 31);
    QMap<qint64, QChar> festivos;
    try {
        // One query for the year: a day-by-day search would hold the file 365 times.
        if (!Calendar.Vacia())
            for (const Festivo &f : Calendar.Festivos(Funcion::FechaASerial(primero), Funcion::FechaASerial(ultimo)))
                festivos.insert(qint64(f.fecha), f.codigo);
    } catch (const ErrorCalendario &e) {
        // An empty-looking year would pass for a year without holidays.
        SuperioresBajados guarda(ui_);
        ui_.Error(QStringLiteral("No se han podido leer los festivos de %1.\n").arg(anyo) + e.Mensaje());
    }
    for (QDate dia = primero; dia <= ultimo; dia = dia.addDays(1)) {
        const auto f = festivos.constFind(qint64(Funcion::FechaASerial(dia)));
        Mes(dia)->FijarColor(dia, ColorDia(dia, f != festivos.cend(), f != festivos.cend() ? *f : QChar()));
    }
}

void TFrameCalendarioAnual::EneroDblClick(const QDate &dia)
{
    TColorCalendar *grid = Mes(dia);
    if (!grid || dia.dayOfWeek() == Qt::Sunday)
        return;
    const double serial = Funcion::FechaASerial(dia);
    const QChar tipo(QLatin1Char(char('0' + TipoFestivo)));
    try {
        if (!Calendar.Vacia() && Calendar.Buscar(serial)) {
            if (Calendar.CodigoActual() == tipo) {
                Calendar.BorrarActual();
                const bool gris = dia.dayOfWeek() == Qt::Saturday && SabadoNoHabil;
                grid->FijarColor(dia, gris ? kGris : QColor(Qt::white));
            } else {
                // Replaced in one step: a failed write never loses the old holiday.
                Calendar.Insertar(serial, tipo);
                grid->FijarColor(dia, Colorin(TipoFestivo));
            }
        } else {
            Calendar.Insertar(serial, tipo);
            grid->FijarColor(dia, Colorin(TipoFestivo));
        }
    } catch (const ErrorCalendario &e) {
        {
            SuperioresBajados guarda(ui_);
            ui_.Error(QStringLiteral("No se ha podido guardar el cambio del día %1.\n")
                          .arg(dia.toString(QStringLiteral("dd/MM/yyyy")))
                      + e.Mensaje());
        }
        // Show the day as the file holds it now.
        try {
            const bool festivo = Calendar.Buscar(serial);
            grid->FijarColor(dia, ColorDia(dia, festivo, Calendar.CodigoActual()));
        } catch (const ErrorCalendario &) {
            // Unreadable as well: the write failed whole, so the old colour stands.
        }
    }
    grid->update();
}

void TFrameCalendarioAnual::PanelNacionalClick(int tipo)
{
    if (tipo < 0 || tipo > 2)
        return;
    for (QFrame *p : paneles_) {
        p->setFrameShape(QFrame::NoFrame);
        p->setLineWidth(1);
    }
    paneles_[tipo]->setFrameShape(QFrame::Box);
    TipoFestivo = tipo;
}

void TFrameCalendarioAnual::FrameEnter() { PanelNacionalClick(0); }

void TFrameCalendarioAnual::AlCambiarFoco(QWidget *antes, QWidget *ahora)
{
    // Only a move from another control of this window: coming back from
    // another application leaves the chosen kind alone.
    if (Dentro(ahora, this) && antes && !Dentro(antes, this) && antes->window() == window())
        FrameEnter();
}

bool TFrameCalendarioAnual::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        for (int t = 0; t < 3; ++t)
            if (objeto == paneles_[t] || objeto == etiquetas_[t])
                PanelNacionalClick(t);
    }
    return QFrame::eventFilter(objeto, evento);
}
