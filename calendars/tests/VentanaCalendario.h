#pragma once
// The annual calendar window over a calendar file in a folder of its own,
// and the rows of an import's preview as the user reads them.

#include "BaseCalendario.h"
#include "CalendarioAnual.h"
#include "Ficheros.h"
#include "InterfazFalsa.h"
#include "ManCalen.h"

#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

struct VentanaCalendario {
    QTemporaryDir dir;
    InterfazFalsa ui;
    BaseCalendario BD;
    std::unique_ptr<TFormManCalen> w;

    // Calendar.udb holding festivos, the window shown on the year anyo.
    VentanaCalendario(const QList<Festivo> &festivos, int anyo)
    {
        CrearCalendario(Ruta(), festivos);
        BD.FijarDirectorio(dir.path());
        BD.FijarNombre(QStringLiteral("Calendar.udb"));
        BD.Conectar();
        TFrameCalendarioAnual::TipoFestivo = 0;
        w = std::make_unique<TFormManCalen>(ui, BD, QStringLiteral("Calendar.udb"), false, QStringLiteral("www.seg-social.es"));
        w->show();
        w->findChild<QSpinBox *>(QStringLiteral("Any"))->setValue(anyo);
    }
    QString Ruta() const { return dir.filePath(QStringLiteral("Calendar.udb")); }
    void Pulsar(const char *boton) { QTest::mouseClick(w->findChild<QPushButton *>(QLatin1String(boton)), Qt::LeftButton); }
};

// The rows of the preview: "✓" marked, "·" can be marked, " " cannot; then
// date, weekday, the kind when conTipo, the titles and " | " the note;
// hidden rows left out.
inline QStringList Vistas(QDialog &d, bool conTipo = false)
{
    auto *lista = d.findChild<QTreeWidget *>(QStringLiteral("Lista"));
    QStringList s;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = lista->topLevelItem(i);
        if (it->isHidden())
            continue;
        const QString marca = !(it->flags() & Qt::ItemIsUserCheckable) ? QStringLiteral(" ")
            : it->checkState(0) == Qt::Checked                         ? QStringLiteral("✓")
                                                                       : QStringLiteral("·");
        QStringList campos{it->text(0), it->text(1), it->text(2)};
        if (conTipo)
            campos.insert(2, it->text(4));
        s << marca + campos.join(u' ') + (it->text(3).isEmpty() ? QString() : QStringLiteral(" | ") + it->text(3));
    }
    return s;
}
