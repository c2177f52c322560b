#pragma once
// What the calendar store's tests share: a folder of their own for each
// test, raw SQLite files written without the store, and runs of holidays.

#include "BaseCalendario.h"
#include "Ficheros.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A raw SQLite file, written without the store.
inline void CrearSqlite(const QString &ruta, const QString &sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prueba"));
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(sql));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prueba"));
}

// cuantos holidays on consecutive days from desde, of the three kinds in turn.
inline QList<Festivo> Seguidos(double desde, int cuantos)
{
    QList<Festivo> filas;
    for (int i = 0; i < cuantos; ++i)
        filas.append({desde + i, QChar(u'0' + i % 3)});
    return filas;
}

// Each test class calls NuevaCarpeta from its init.
class CarpetaCalendarios {
protected:
    void NuevaCarpeta()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    QString Ruta(const QString &nombre) const { return dir_->filePath(nombre); }

    std::unique_ptr<QTemporaryDir> dir_;
};
