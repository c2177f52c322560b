#include "Bandeja.h"

#include "Iconos.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

TBandeja::TBandeja(QWidget *ventana) : QObject(ventana), ventana_(ventana) {}

void TBandeja::Crear(const QString &version)
{
    menu_ = new QMenu(ventana_);
    // Found by these names, as every other control of the window is.
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto entrada = [this](const char *nombre, const QString &texto) {
        QAction *a = menu_->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    QAction *titulo = entrada("MenuTitulo", QStringLiteral("TALLYRA  Ver.: ") + version);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    menu_->setDefaultAction(titulo);
    connect(titulo, &QAction::triggered, this, &TBandeja::RestaurarPedido);
    menu_->addSeparator();
    connect(entrada("Acercade1", QStringLiteral("Acerca de...")), &QAction::triggered, this, &TBandeja::AcercaDePedido);
    connect(entrada("Plazos1", QStringLiteral("Cómputo de plazos...")), &QAction::triggered, this,
            &TBandeja::PlazosPedido);
    menu_->addSeparator();
    connect(entrada("uno1", QStringLiteral("Cerrar")), &QAction::triggered, this, &TBandeja::CerrarPedido);
    connect(entrada("Minimizar1", QStringLiteral("Minimizar")), &QAction::triggered, this, &TBandeja::MinimizarPedido);
    connect(entrada("Restaurar1", QStringLiteral("Restaurar")), &QAction::triggered, this, &TBandeja::RestaurarPedido);
    menu_->addSeparator();
    cronometro_ = entrada("PonerCronometro", QStringLiteral("Poner cronómetro"));
    alarma_ = entrada("PonerAlarma", QStringLiteral("Poner alarma"));
    cuentaAtras_ = entrada("PonerCuentaAtras", QStringLiteral("Poner cuenta atrás"));
    menu_->addSeparator();
    const std::pair<const char *, const char *> modos[] = {
        {"Calculadora1", "Calculadora"}, {"Fechas1", "Fechas"},  {"Tiempo1", "Tiempo"},
        {"Varios", "Varios"},            {"Configuracin1", "Configuración"},
    };
    for (int i = 0; i < 5; ++i)
        connect(entrada(modos[i].first, QString::fromUtf8(modos[i].second)), &QAction::triggered, this,
                [this, i] { emit ModoPedido(ModoDeNumero(i)); });

    icono_ = new QSystemTrayIcon(Iconos::Programa(), this);
    icono_->setObjectName(QStringLiteral("CHTrayIcon1"));
    icono_->setToolTip(QStringLiteral("Tallyra"));
    icono_->setContextMenu(menu_);
    connect(icono_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick || r == QSystemTrayIcon::Trigger)
            emit RestaurarPedido();
    });
}

bool TBandeja::Disponible() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TBandeja::Mostrar(bool ver) { icono_->setVisible(ver && Disponible()); }

void TBandeja::Ocultar() { icono_->hide(); }
