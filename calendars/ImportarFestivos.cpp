// The preview of an import of holidays.

#include "ImportarFestivos.h"

#include "BaseCalendario.h"
#include "FechaHora.h"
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

enum Columna { CFecha, CDia, CFestivo, CNota, CTipo };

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

OrigenFestivos OrigenFestivos::DeIcs(const Ics::Archivo &archivo)
{
    OrigenFestivos origen;
    origen.dias = [&archivo](int desde, int hasta) {
        Ics::Lectura lectura = archivo.Dias(desde, hasta);
        return DiasPropuestos{std::move(lectura.dias), std::move(lectura.avisos), {}};
    };
    origen.sinDias = QStringLiteral("El archivo no tiene ningún evento que dé un día festivo.");
    return origen;
}

TFormImportarFestivos::TFormImportarFestivos(const QString &titulo, OrigenFestivos origen,
                                             const QMap<qint64, QChar> &existentes, QPair<int, int> anyos, int tipo,
                                             QWidget *parent)
    : QDialog(parent), origen_(std::move(origen)), existentes_(existentes)
{
    setObjectName(QStringLiteral("TFormImportarFestivos"));
    setWindowTitle(titulo);

    Desde = new QSpinBox(this);
    Desde->setObjectName(QStringLiteral("Desde"));
    Hasta = new QSpinBox(this);
    Hasta->setObjectName(QStringLiteral("Hasta"));
    for (QSpinBox *s : {Desde, Hasta}) {
        s->setRange(origen_.limites.first, origen_.limites.second);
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
    Lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Día"), QStringLiteral("Festivo"), QStringLiteral("Nota"),
                            QStringLiteral("Tipo")});
    // The kind a day brings reads best beside its date.
    Lista->header()->moveSection(CTipo, CFestivo);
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
    grupoTipo_ = grupoTipo;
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
    OrdenTabulacion(nullptr);

    connect(Desde, &QSpinBox::valueChanged, this, &TFormImportarFestivos::AnyosChange);
    connect(Hasta, &QSpinBox::valueChanged, this, &TFormImportarFestivos::AnyosChange);
    connect(Filtro, &QLineEdit::textChanged, this, &TFormImportarFestivos::FiltroChange);
    connect(BotMarcar, &QPushButton::clicked, this, &TFormImportarFestivos::BotMarcarClick);
    connect(BotDesmarcar, &QPushButton::clicked, this, &TFormImportarFestivos::BotDesmarcarClick);
    connect(Lista, &QTreeWidget::itemChanged, this, &TFormImportarFestivos::ListaChange);
    connect(BotImportar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BotCancelar, &QPushButton::clicked, this, &QDialog::reject);

    CambiarOrigen(origen_, anyos);
    Lista->setFocus();
}

void TFormImportarFestivos::OrdenTabulacion(QWidget *primero)
{
    QList<QWidget *> orden{Desde, Hasta, Filtro, Lista, BotMarcar, BotDesmarcar, tipos_[0], BotImportar, BotCancelar};
    if (primero)
        orden.prepend(primero);
    for (qsizetype i = 0; i + 1 < orden.size(); ++i)
        setTabOrder(orden[i], orden[i + 1]);
}

void TFormImportarFestivos::PonerCabecera(QWidget *cabecera, QWidget *primero)
{
    static_cast<QBoxLayout *>(layout())->insertWidget(0, cabecera);
    OrdenTabulacion(primero);
}

void TFormImportarFestivos::CambiarOrigen(OrigenFestivos origen, QPair<int, int> anyos)
{
    origen_ = std::move(origen);
    for (QSpinBox *s : {Desde, Hasta}) {
        const QSignalBlocker b(s);
        s->setRange(origen_.limites.first, origen_.limites.second);
    }
    {
        const QSignalBlocker b1(Desde), b2(Hasta);
        Desde->setValue(anyos.first);
        Hasta->setValue(qMax(anyos.second, Desde->value()));
    }
    grupoTipo_->setVisible(!origen_.tiposPorDia);
    Lista->setColumnHidden(CTipo, !origen_.tiposPorDia);
    Rellenar();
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
    if (!importacion_)
        return {};
    QList<Festivo> festivos = importacion_->AEscribir(Tipo(), Filtro->text());
    if (origen_.tiposPorDia)
        for (Festivo &f : festivos)
            f.codigo = tiposPropuestos_.value(qint64(f.fecha), f.codigo);
    return festivos;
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
    const DiasPropuestos lectura = origen_.dias ? origen_.dias(Desde->value(), Hasta->value()) : DiasPropuestos();
    tiposPropuestos_ = lectura.tipos;
    importacion_.emplace(lectura.dias, existentes_, Desde->value(), Hasta->value());
    rellenando_ = true;
    Lista->clear();
    QList<QTreeWidgetItem *> items;
    const auto &filas = importacion_->Filas();
    items.reserve(filas.size());
    const QColor apagado = palette().color(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < filas.size(); ++i) {
        const auto &f = filas[i];
        const auto tipo = tiposPropuestos_.constFind(qint64(Funcion::FechaASerial(f.fecha)));
        auto *item = new QTreeWidgetItem({f.fecha.toString(QStringLiteral("dd/MM/yyyy")), f.diaSemana, TitulosVisibles(f),
                                          f.nota,
                                          tipo == tiposPropuestos_.cend() ? QString() : Ics::Importacion::NombreTipo(*tipo)});
        if (importacion_->Marcable(i)) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(CFecha, f.marcada ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            for (int c = CFecha; c <= CTipo; ++c)
                item->setForeground(c, apagado);
        }
        items << item;
    }
    Lista->addTopLevelItems(items);
    for (int c : {CFecha, CDia, CFestivo, CTipo})
        Lista->resizeColumnToContents(c);
    rellenando_ = false;
    LAvisos->setText(lectura.avisos.join(u'\n'));
    LAvisos->setVisible(!lectura.avisos.isEmpty());
    if (filas.isEmpty()) {
        LAvisos->setText(LAvisos->text() + (lectura.avisos.isEmpty() ? QString() : QStringLiteral("\n")) + origen_.sinDias);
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
