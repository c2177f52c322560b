#pragma once
// What the data module's tests share: a start and an exit as the program
// makes them, over settings, autostart and data folders of their own in a
// temporary directory, and settings that differ from the defaults in every
// field.

#include "InterfazFalsa.h"
#include "MDatos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

inline char *toString(const Configuracion &c)
{
    return QTest::toString(QStringLiteral("{Version %1, Provincia %2, ModoIni %3, M1 %4, M6 %5, DirCalendar %6, "
                                          "MRedondeo %7, Left %8, GuardarSalir %9, VerIcono %10, SiempreVisible %11}")
                               .arg(c.Version, c.Provincia)
                               .arg(c.ModoIni)
                               .arg(c.Memorias[0])
                               .arg(c.MemoriasFecha[0], c.DirCalendar, c.MRedondeo)
                               .arg(c.Left)
                               .arg(c.GuardarSalir)
                               .arg(c.VerIcono)
                               .arg(c.SiempreVisible));
}

inline const QString MensajeReinicio = QStringLiteral("  Por una actualización del programa\n\r"
                                               "se ha restaurado la configuración inicial");

// Every value in the order a full save writes it.
inline const QStringList OrdenValores = {
    "Version", "Provincia", "Provincia2", "ModoIni", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10",
    "MaxDigitos", "MaxDecimales", "NumDecimales", "DiasHab", "Sabadosno", "AmbosInc", "DMA", "GuardarSalir",
    "AlarmaSonora", "Calendario", "DirCalendar", "MRedondeo", "MascaraFecha", "Left", "Top", "Avisos",
    "VerBarraTareas", "PorcenAcum", "HabAnota", "ImpNotas", "BotPPP", "FijaDec", "AlarmaDia", "InicioAutomatico",
    "Minimizado", "VerIcono", "VecesAlarma", "NSonido", "HoraAlarma", "ConservarTiras",
    "AnchoVentana", "AltoVentana", "VentanaMaximizada", "PuntosTira"};

// Settings that differ from the defaults in every field.
inline Configuracion Cambiada()
{
    Configuracion c;
    c.Version = QStringLiteral("1.20");
    c.Provincia = QStringLiteral("28");
    c.Provincia2 = QStringLiteral("08");
    c.ModoIni = 3;
    c.Memorias = {1.5, -2.25, 1e-300, 123456789012345.0, 0.1};
    c.MemoriasFecha = {QStringLiteral("01/03/2024"), QStringLiteral("\"x\"\n"), QStringLiteral("ñ"),
                       QStringLiteral("a\\b"), QStringLiteral("5")};
    c.MaxDigitos = 15;
    c.MaxDecimales = 6;
    c.NumDecimales = 4;
    c.DiasHab = true;
    c.Sabadosno = true;
    c.AmbosInc = false;
    c.DMA = true;
    c.GuardarSalir = true; // so the exit save writes it all
    c.AlarmaSonora = false;
    c.Calendario = QStringLiteral("Madrid.udb");
    c.DirCalendar = QStringLiteral("/srv/calendarios/");
    c.MRedondeo = QStringLiteral("9");
    c.MascaraFecha = false;
    c.Left = -40;
    c.Top = 2000;
    c.Avisos = false;
    c.VerBarraTareas = false;
    c.PorcenAcum = true;
    c.HabAnota = false;
    c.ImpNotas = false;
    c.BotPPP = false;
    c.FijaDec = true;
    c.AlarmaDia = true;
    c.InicioAutomatico = false;
    c.Minimizado = false;
    c.VerIcono = true;
    c.VecesAlarma = 0;
    c.NSonido = 13;
    c.HoraAlarma = QStringLiteral("23:59");
    c.ConservarTiras = true;
    c.AnchoVentana = 900;
    c.AltoVentana = 700;
    c.VentanaMaximizada = true;
    c.PuntosTira = 14;
    return c;
}

inline QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Escribir(const QString &ruta, const QByteArray &contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

using Estropeo = std::function<void(Registro &)>;
Q_DECLARE_METATYPE(Estropeo)

// The fixture; each test class calls Montar from its init and Desmontar
// from its cleanup.
class EntornoMDatos {
protected:
    std::unique_ptr<QTemporaryDir> tmp;
    TMD::Ubicaciones u;
    InterfazFalsa ui;
    std::unique_ptr<TMD> md;

    // Settings as they are written now.
    Registro Archivo() const
    {
        Registro r(u.ajustes);
        r.Cargar();
        return r;
    }
    // Starts the module as the program does.
    void Arrancar()
    {
        md = std::make_unique<TMD>(u);
        md->DataModuleCreate(ui);
    }
    // Ends it as the program does.
    void Terminar()
    {
        md->DataModuleDestroy();
        md.reset();
    }
    Configuracion Predeterminada() const
    {
        Configuracion c;
        c.DirCalendar = u.dirDatos;
        return c;
    }
    QString ExecDeInicio() const
    {
        for (const QString &l : QString::fromUtf8(Contenido(u.inicioSesion)).split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("Exec=")))
                return l.mid(5);
        return QStringLiteral("<sin Exec>");
    }
    // A settings file as an earlier run left it, changed by cambiar.
    void Preparar(const std::function<void(Registro &)> &cambiar)
    {
        Arrancar();
        md->Campos = Cambiada();
        Terminar();
        Registro r(u.ajustes);
        r.Cargar();
        cambiar(r);
        r.Guardar();
        ui.Limpiar();
    }

    void Montar()
    {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        const QString base = tmp->path();
        u.ajustes = base + QStringLiteral("/config/Tallyra/Tallyra.conf");
        u.inicioSesion = base + QStringLiteral("/config/autostart/tallyra.desktop");
        u.dirEjecutable = base + QStringLiteral("/prog/");
        u.dirDatos = base + QStringLiteral("/datos/");
        u.ejecutable = QStringLiteral("tallyra");
        QDir().mkpath(u.dirEjecutable);
        ui.Limpiar();
    }
    void Desmontar()
    {
        md.reset();
        tmp.reset();
    }
};
