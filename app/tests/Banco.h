#pragma once
// A main window on the offscreen platform with a scripted desktop behind it.

#include "Calculadora.h"
#include "DatosPrueba.h"
#include "InterfazFalsa.h"
#include "MDatos.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <type_traits>

// Thrown after the failure is recorded when a test asks for a control the
// window does not have: nothing of the test can run on without it.
struct ControlAusente : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Banco {
    InterfazFalsa ui; // outlives the data module that reports through it
    QTemporaryDir carpeta;
    TMD md;
    std::unique_ptr<TFormCalculadora> w;

    static TMD::Ubicaciones UbicacionesEn(const QTemporaryDir &carpeta) { return UbicacionesPrueba(carpeta); }

    // Creates and shows the window; ajustar may change the settings first,
    // or the whole data module when it takes a TMD.
    template <typename F>
    explicit Banco(F ajustar) : md(UbicacionesEn(carpeta))
    {
        md.DataModuleCreate(ui);
        if constexpr (std::is_invocable_v<F, TMD &>)
            ajustar(md);
        else
            ajustar(md.Campos);
        w.reset(TFormCalculadora::Crear(md, ui));
        w->show();
        QApplication::setActiveWindow(w.get());
        (void)QTest::qWaitForWindowActive(w.get());
    }
    Banco() : Banco([](Configuracion &) {}) {}

    // Types text as the user does; "\r" is Enter, "\x1b" Esc, "\b" Backspace.
    void Teclear(const QString &texto)
    {
        for (QChar c : texto) {
            QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
            if (c == QLatin1Char('\r'))
                QTest::keyClick(foco, Qt::Key_Return);
            else if (c == QChar(27))
                QTest::keyClick(foco, Qt::Key_Escape);
            else if (c == QLatin1Char('\b'))
                QTest::keyClick(foco, Qt::Key_Backspace);
            else
                QTest::keyClick(foco, c.toLatin1());
        }
    }
    void Tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(foco, k, m);
    }

    static QStringList Lineas(const QListView *tira)
    {
        QStringList l;
        for (int i = 0; i < tira->model()->rowCount(); ++i)
            l << tira->model()->index(i, 0).data().toString();
        return l;
    }
    QStringList Tira() const { return Lineas(Control<QListView>("Papel")); }
    // Saves the shown tape to ruta, or opens the tape file at ruta, through
    // the buttons and the file dialog the user answers.
    void GuardarTira(const QString &ruta)
    {
        ui.archivos.enqueue(ruta);
        Clic(QStringLiteral("BotGuardarPP"));
    }
    void AbrirTira(const QString &ruta)
    {
        ui.archivos.enqueue(ruta);
        Clic(QStringLiteral("BotAbrirPP"));
    }
    QString Pantalla() const { return Control<QLabel>("TextoPantalla")->text(); }

    // The window's control called nombre, found as a user's tool finds it;
    // the test fails naming it when there is none or it is not a T.
    template <class T>
    T *Control(const QString &nombre) const
    {
        return ControlDe<T>(w.get(), nombre);
    }
    template <class T>
    static T *ControlDe(const QWidget *ventana, const QString &nombre)
    {
        QObject *o = ventana->findChild<QObject *>(nombre);
        if (T *c = qobject_cast<T *>(o))
            return c;
        const QByteArray falta = o ? "control " + nombre.toUtf8() + " is a " + o->metaObject()->className()
                                         + ", not a " + T::staticMetaObject.className()
                                   : "the window has no control named " + nombre.toUtf8();
        QTest::qFail(falta.constData(), __FILE__, __LINE__);
        throw ControlAusente(falta.toStdString());
    }
    // Clicks the button called nombre with the mouse.
    void Clic(const QString &nombre) { QTest::mouseClick(Control<QWidget>(nombre), Qt::LeftButton); }
    // Shows a mode by moving the mode slider, as the user does.
    void PonerModo(Modo m) { Control<QSlider>(QStringLiteral("TTipo"))->setValue(static_cast<int>(m)); }
};
