// The preview of an iCalendar import.

#include "ImportarFestivos.h"

#include "BaseCalendario.h"
#include "Formato.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Columna { CFecha, CDia, CFestivo, CNota };

// A row shows this many characters of its day's titles at most: a day of
// thousands of events would otherwise be one cell too wide to read, whose
// width and painting cost grow with it. The filter still reads them all.
constexpr qsizetype kLargoTitulos = 200;

// The titles of a row as its cell shows them: the first ones that fit, and
// how many there are in all.
QString TitulosVisibles(const Ics::Importacion::Fila &f)
{
    if (f.resumen.size() <= kLargoTitulos)
        return f.resumen;
    if (f.titulos <= 1)
        return f.resumen.left(kLargoTitulos) + u'…';
    const QString separador = QStringLiteral(" / ");
    qsizetype corte = f.resumen.lastIndexOf(separador, kLargoTitulos);
    if (corte <= 0)
        corte = kLargoTitulos;
    return f.resumen.left(corte) + QStringLiteral(" / … (%1 títulos en total)")
                                           .arg(Funcion::FormatearNumero(f.titulos, QStringLiteral("#,##0")));
}

} // namespace

TFormImportarFestivos::TFormImportarFestivos(const Ics::Archivo &archivo, const QString &nombreArchivo,
                                             const QMap<qint64, QChar> &existentes, QPair<int, int> anyos, int tipo,
                                             QWidget *parent)
    : QDialog(parent), archivo_(archivo), existentes_(existentes)
{
    setObjectName(QStringLiteral("TFormImportarFestivos"));
    setWindowTitle(QStringLiteral("Importar festivos: ") + nombreArchivo);

    Desde = new QSpinBox(this);
    Desde->setObjectName(QStringLiteral("Desde"));
    Hasta = new QSpinBox(this);
    Hasta->setObjectName(QStringLiteral("Hasta"));
    for (QSpinBox *s : {Desde, Hasta}) {
        s->setRange(Ics::kPrimerAnyo, Ics::kUltimoAnyo);
        s->setKeyboardTracking(false);
    }
    Desde->setValue(anyos.first);
    Hasta->setValue(anyos.second);
    auto *LDesde = new QLabel(QStringLiteral("&Años: desde"), this);
    LDesde->setBuddy(Desde);
    auto *LHasta = new QLabel(QStringLiteral("&hasta"), this);
    LHasta->setBuddy(Hasta);
    Filtro = new QLineEdit(this);
    Filtro->setObjectName(QStringLiteral("Filtro"));
    Filtro->setClearButtonEnabled(true);
    Filtro->setPlaceholderText(QStringLiteral("parte del título, p. ej. Madrid"));
    auto *LFiltro = new QLabel(QStringLiteral("&Filtro:"), this);
    LFiltro->setBuddy(Filtro);

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Día"), QStringLiteral("Festivo"), QStringLiteral("Nota")});
    Lista->setRootIsDecorated(false);
    Lista->setUniformRowHeights(true);
    Lista->setAllColumnsShowFocus(true);
    Lista->header()->setStretchLastSection(true);
    Lista->setAccessibleName(QStringLiteral("Días del archivo"));

    LAvisos = new QLabel(this);
    LAvisos->setObjectName(QStringLiteral("LAvisos"));
    LAvisos->setWordWrap(true);
    LAvisos->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LCuenta = new QLabel(this);
    LCuenta->setObjectName(QStringLiteral("LCuenta"));

    BotMarcar = new QPushButton(QStringLiteral("&Marcar todo"), this);
    BotMarcar->setObjectName(QStringLiteral("BotMarcar"));
    BotDesmarcar = new QPushButton(QStringLiteral("&Desmarcar todo"), this);
    BotDesmarcar->setObjectName(QStringLiteral("BotDesmarcar"));
    for (QPushButton *b : {BotMarcar, BotDesmarcar})
        b->setAutoDefault(false);

    auto *grupoTipo = new QGroupBox(QStringLiteral("Tipo de festivo"), this);
    auto *botonesTipo = new QButtonGroup(this);
    auto *filaTipo = new QHBoxLayout(grupoTipo);
    const char *const nombres[3] = {"TipoNacional", "TipoProvincial", "TipoLocal"};
    const char *const textos[3] = {"&Nacional", "&Provincial (autonómico)", "&Local"};
    for (int t = 0; t < 3; ++t) {
        tipos_[t] = new QRadioButton(QString::fromUtf8(textos[t]), grupoTipo);
        tipos_[t]->setObjectName(QLatin1String(nombres[t]));
        botonesTipo->addButton(tipos_[t], t);
        filaTipo->addWidget(tipos_[t]);
    }
    filaTipo->addStretch();
    tipos_[qBound(0, tipo, 2)]->setChecked(true);

    BotImportar = new QPushButton(QStringLiteral("&Importar"), this);
    BotImportar->setObjectName(QStringLiteral("BotImportar"));
    BotImportar->setDefault(true);
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    BotCancelar->setAutoDefault(false);

    auto *filaFiltro = new QHBoxLayout;
    filaFiltro->addWidget(LDesde);
    filaFiltro->addWidget(Desde);
    filaFiltro->addWidget(LHasta);
    filaFiltro->addWidget(Hasta);
    filaFiltro->addSpacing(12);
    filaFiltro->addWidget(LFiltro);
    filaFiltro->addWidget(Filtro, 1);
    auto *filaMarcas = new QHBoxLayout;
    filaMarcas->addWidget(BotMarcar);
    filaMarcas->addWidget(BotDesmarcar);
    filaMarcas->addWidget(LCuenta, 1);
    auto *filaBotones = new QHBoxLayout;
    filaBotones->addStretch();
    filaBotones->addWidget(BotImportar);
    filaBotones->addWidget(BotCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(filaFiltro);
    todo->addWidget(Lista, 1);
    todo->addWidget(LAvisos);
    todo->addLayout(filaMarcas);
    todo->addWidget(grupoTipo);
    todo->addLayout(filaBotones);
    resize(640, 480);

    setTabOrder(Desde, Hasta);
    setTabOrder(Hasta, Filtro);
    setTabOrder(Filtro, Lista);
    setTabOrder(Lista, BotMarcar);
    setTabOrder(BotMarcar, BotDesmarcar);
    setTabOrder(BotDesmarcar, tipos_[0]);
    setTabOrder(tipos_[0], BotImportar);
    setTabOrder(BotImportar, BotCancelar);

    connect(Desde, &QSpinBox::valueChanged, this, &TFormImportarFestivos::AnyosChange);
    connect(Hasta, &QSpinBox::valueChanged, this, &TFormImportarFestivos::AnyosChange);
    connect(Filtro, &QLineEdit::textChanged, this, &TFormImportarFestivos::FiltroChange);
    connect(BotMarcar, &QPushButton::clicked, this, &TFormImportarFestivos::BotMarcarClick);
    connect(BotDesmarcar, &QPushButton::clicked, this, &TFormImportarFestivos::BotDesmarcarClick);
    connect(Lista, &QTreeWidget::itemChanged, this, &TFormImportarFestivos::ListaChange);
    connect(BotImportar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BotCancelar, &QPushButton::clicked, this, &QDialog::reject);

    Rellenar();
    Lista->setFocus();
}

QChar TFormImportarFestivos::Tipo() const
{
    for (int t = 0; t < 3; ++t)
        if (tipos_[t]->isChecked())
            return QChar(u'0' + t);
    return u'0';
}

QList<Festivo> TFormImportarFestivos::Festivos() const
{
    return importacion_ ? importacion_->AEscribir(Tipo(), Filtro->text()) : QList<Festivo>();
}

void TFormImportarFestivos::AnyosChange()
{
    // The years never cross: the one not being moved follows.
    if (sender() == Desde && Hasta->value() < Desde->value()) {
        const QSignalBlocker b(Hasta);
        Hasta->setValue(Desde->value());
    } else if (sender() == Hasta && Desde->value() > Hasta->value()) {
        const QSignalBlocker b(Desde);
        Desde->setValue(Hasta->value());
    }
    Rellenar();
}

void TFormImportarFestivos::Rellenar()
{
    const Ics::Lectura lectura = archivo_.Dias(Desde->value(), Hasta->value());
    importacion_.emplace(lectura.dias, existentes_, Desde->value(), Hasta->value());
    rellenando_ = true;
    Lista->clear();
    QList<QTreeWidgetItem *> items;
    const auto &filas = importacion_->Filas();
    items.reserve(filas.size());
    const QColor apagado = palette().color(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < filas.size(); ++i) {
        const auto &f = filas[i];
        auto *item = new QTreeWidgetItem(
            {f.fecha.toString(QStringLiteral("dd/MM/yyyy")), f.diaSemana, TitulosVisibles(f), f.nota});
        if (importacion_->Marcable(i)) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(CFecha, f.marcada ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            for (int c = CFecha; c <= CNota; ++c)
                item->setForeground(c, apagado);
        }
        items << item;
    }
    Lista->addTopLevelItems(items);
    for (int c = CFecha; c < CNota; ++c)
        Lista->resizeColumnToContents(c);
    rellenando_ = false;
    LAvisos->setText(lectura.avisos.join(u'\n'));
    LAvisos->setVisible(!lectura.avisos.isEmpty());
    if (filas.isEmpty()) {
        LAvisos->setText(LAvisos->text() + (lectura.avisos.isEmpty() ? QString() : QStringLiteral("\n"))
                         + QStringLiteral("El archivo no tiene ningún evento que dé un día festivo."));
        LAvisos->setVisible(true);
    }
    FiltroChange();
}

void TFormImportarFestivos::FiltroChange()
{
    const QString filtro = Filtro->text();
    const auto &filas = importacion_->Filas();
    for (int i = 0; i < filas.size(); ++i)
        Lista->topLevelItem(i)->setHidden(!Ics::Importacion::PasaFiltro(filas[i], filtro));
    Contar();
}

void TFormImportarFestivos::Contar()
{
    const qsizetype n = Festivos().size();
    LCuenta->setText(n == 0 ? QStringLiteral("Ningún día marcado.")
                     : n == 1 ? QStringLiteral("Se añadirá 1 día.")
                              : QStringLiteral("Se añadirán %1 días.").arg(n));
    BotImportar->setEnabled(n > 0);
}

void TFormImportarFestivos::BotMarcarClick() { MarcarTodo(true); }

void TFormImportarFestivos::BotDesmarcarClick() { MarcarTodo(false); }

void TFormImportarFestivos::MarcarTodo(bool marcada)
{
    importacion_->MarcarTodo(marcada, Filtro->text());
    rellenando_ = true;
    for (int i = 0; i < importacion_->Filas().size(); ++i)
        if (importacion_->Marcable(i))
            Lista->topLevelItem(i)->setCheckState(CFecha, importacion_->Filas()[i].marcada ? Qt::Checked : Qt::Unchecked);
    rellenando_ = false;
    Contar();
}

void TFormImportarFestivos::ListaChange(QTreeWidgetItem *item, int columna)
{
    if (rellenando_ || columna != CFecha)
        return;
    importacion_->Marcar(Lista->indexOfTopLevelItem(item), item->checkState(CFecha) == Qt::Checked);
    Contar();
}
