#pragma once
// A data module over a folder that stands for the user's own, and holiday
// calendars made for a test.

#include "BaseCalendario.h"
#include "MDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Settings, autostart entry and calendars of a test never touch the user's own.
inline TMD::Ubicaciones UbicacionesPrueba(const QTemporaryDir &carpeta)
{
    TMD::Ubicaciones u;
    const QString raiz = carpeta.path() + QLatin1Char('/');
    u.ajustes = raiz + QStringLiteral("config/Tallyra.conf");
    u.inicioSesion = raiz + QStringLiteral("autostart/tallyra.desktop");
    u.dirEjecutable = raiz + QStringLiteral("programa/");
    u.dirDatos = raiz + QStringLiteral("datos/");
    u.ejecutable = QStringLiteral("tallyra");
    return u;
}

inline const double Reyes2024 = 45297; // 06/01/2024

// A calendar file holding the given holidays.
inline QString CrearCalendario(const QString &ruta, const QList<double> &festivos)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    BaseCalendario::CrearVacio(ruta);
    BaseCalendario bd;
    bd.FijarNombre(QFileInfo(ruta).fileName());
    bd.FijarDirectorio(QFileInfo(ruta).absolutePath());
    bd.Conectar();
    bd.Abrir();
    // One transaction: a row at a time would wait for the disk on every one.
    QList<Festivo> filas;
    for (double f : festivos)
        filas.append({f, QLatin1Char('0')});
    bd.InsertarVarios(filas);
    bd.Cerrar();
    bd.Desconectar();
    return ruta;
}

// Consecutive holidays from Epiphany 2024 on.
inline QList<double> Consecutivos(int filas)
{
    QList<double> festivos;
    for (int i = 0; i < filas; ++i)
        festivos << Reyes2024 + i;
    return festivos;
}

inline QString CrearCalendario(const QString &ruta, int filas) { return CrearCalendario(ruta, Consecutivos(filas)); }

// A calendar of filas rows whose middle 300 bytes are overwritten, as a disk
// fault would leave it.
inline void CrearCalendarioDanado(const QString &ruta, int filas)
{
    CrearCalendario(ruta, filas);
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.replace(bytes.size() / 2, 300, QByteArray(300, '\x55'));
    f.seek(0);
    f.write(bytes);
}

// A data module with a calendar in its default folder.
inline void ConCalendario(TMD &md, const QList<double> &festivos)
{
    const QString dir = md.Rutas().dirDatos;
    CrearCalendario(dir + QStringLiteral("Calendar.udb"), festivos);
    md.Campos.DirCalendar = dir;
    md.BD.FijarNombre(QStringLiteral("Calendar.udb"));
    md.BD.FijarDirectorio(dir);
    md.BD.Conectar();
    md.CalendarioAbierto = true;
}

inline void ConCalendario(TMD &md, int filas) { ConCalendario(md, Consecutivos(filas)); }
