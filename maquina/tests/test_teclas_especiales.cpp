// The keys that type no character, and where a typed character goes, by
// mode, modifiers and the field with the focus: the whole keyboard table
// without a window.

#include "TeclasEspeciales.h"

#include <QTest>

using Teclado::Accion;
using Teclado::AccionTecla;
using Teclado::Caracter;
using Teclado::Foco;
using Teclado::Receptor;
using Acciones = QList<AccionTecla>;

// Needed so these types can be data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Modo)
Q_DECLARE_METATYPE(Foco)
Q_DECLARE_METATYPE(Acciones)
Q_DECLARE_METATYPE(Caracter)
Q_DECLARE_METATYPE(Receptor)

namespace {
// Builds an expected action; registro defaults to 0 for actions that name no register.
AccionTecla A(Accion a, int registro = 0) { return {a, registro}; }
// Modifier flags as plain int so rows can combine them with "|" and store them in an int column;
// alBajar and caracter turn them back into Qt::KeyboardModifiers.
const int Ctrl = Qt::ControlModifier, Mayus = Qt::ShiftModifier, Alt = Qt::AltModifier, Pad = Qt::KeypadModifier;
} // namespace

class TestTeclasEspeciales : public QObject {
    Q_OBJECT
private slots:
    void alBajar_data();
    void alBajar();
    void caracter_data();
    void caracter();
    void receptor_data();
    void receptor();
    void tabuladorEsDelSistema();
};

void TestTeclasEspeciales::alBajar_data()
{
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("mods");
    QTest::addColumn<Foco>("foco");
    QTest::addColumn<Acciones>("acciones");

    // Single-letter mode names keep each data row on one line.
    const Modo C = Modo::Calculadora, F = Modo::Fechas, T = Modo::Tiempo, V = Modo::Varios, K = Modo::Configuracion;
    // E stands for the main entry field, the focus of most rows.
    const Foco E = Foco::Teclado;
    // Arrows: each modifier alone has its meaning, Right appends "00" besides.
    QTest::newRow("ctrl derecha: modo siguiente y 00") << C << int(Qt::Key_Right) << Ctrl << E
                                                       << Acciones{A(Accion::ModoSiguiente), A(Accion::DobleCero)};
    QTest::newRow("ctrl arriba: modo siguiente") << C << int(Qt::Key_Up) << Ctrl << E << Acciones{A(Accion::ModoSiguiente)};
    QTest::newRow("ctrl izquierda: modo anterior") << F << int(Qt::Key_Left) << Ctrl << E << Acciones{A(Accion::ModoAnterior)};
    QTest::newRow("ctrl abajo: modo anterior") << K << int(Qt::Key_Down) << Ctrl << E << Acciones{A(Accion::ModoAnterior)};
    QTest::newRow("mayusculas derecha: memoria siguiente y 00")
        << C << int(Qt::Key_Right) << Mayus << E << Acciones{A(Accion::MemoriaSiguiente), A(Accion::DobleCero)};
    QTest::newRow("mayusculas arriba: memoria siguiente") << F << int(Qt::Key_Up) << Mayus << E << Acciones{A(Accion::MemoriaSiguiente)};
    QTest::newRow("mayusculas izquierda: memoria anterior") << C << int(Qt::Key_Left) << Mayus << E << Acciones{A(Accion::MemoriaAnterior)};
    QTest::newRow("mayusculas abajo: memoria anterior") << C << int(Qt::Key_Down) << Mayus << E << Acciones{A(Accion::MemoriaAnterior)};
    QTest::newRow("alt derecha: un decimal mas y 00") << C << int(Qt::Key_Right) << Alt << E
                                                      << Acciones{A(Accion::MasDecimales), A(Accion::DobleCero)};
    QTest::newRow("alt arriba: un decimal mas") << C << int(Qt::Key_Up) << Alt << E << Acciones{A(Accion::MasDecimales)};
    QTest::newRow("alt abajo: un decimal menos") << C << int(Qt::Key_Down) << Alt << E << Acciones{A(Accion::MenosDecimales)};
    QTest::newRow("alt izquierda: un decimal menos") << T << int(Qt::Key_Left) << Alt << E << Acciones{A(Accion::MenosDecimales)};
    // Right alone still types "00"; Left alone yields no action.
    QTest::newRow("derecha sola: 00") << C << int(Qt::Key_Right) << 0 << E << Acciones{A(Accion::DobleCero)};
    QTest::newRow("izquierda sola: nada") << C << int(Qt::Key_Left) << 0 << E << Acciones{};
    // With two modifiers together no modifier meaning applies: Right keeps only DobleCero and Left
    // yields nothing.
    QTest::newRow("ctrl y alt a la vez: solo 00") << F << int(Qt::Key_Right) << (Ctrl | Alt) << E << Acciones{A(Accion::DobleCero)};
    QTest::newRow("ctrl y mayusculas a la vez: nada") << C << int(Qt::Key_Left) << (Ctrl | Mayus) << E << Acciones{};
    // KeypadModifier is ignored, so Shift with the keypad's Up behaves like Shift with Up.
    QTest::newRow("flecha del teclado numerico con mayusculas")
        << C << int(Qt::Key_Up) << (Mayus | Pad) << E << Acciones{A(Accion::MemoriaSiguiente)};

    // F6..F10: the mode's block of five registers.
    QTest::newRow("F6 en calculadora") << C << int(Qt::Key_F6) << 0 << E << Acciones{A(Accion::ElegirMemoria, 1)};
    QTest::newRow("F10 en calculadora") << C << int(Qt::Key_F10) << 0 << E << Acciones{A(Accion::ElegirMemoria, 5)};
    QTest::newRow("F6 en fechas") << F << int(Qt::Key_F6) << 0 << E << Acciones{A(Accion::ElegirMemoria, 6)};
    QTest::newRow("F8 en fechas") << F << int(Qt::Key_F8) << 0 << E << Acciones{A(Accion::ElegirMemoria, 8)};
    QTest::newRow("F10 en fechas") << F << int(Qt::Key_F10) << 0 << E << Acciones{A(Accion::ElegirMemoria, 10)};
    QTest::newRow("F7 con ctrl en calculadora") << C << int(Qt::Key_F7) << Ctrl << E << Acciones{A(Accion::ElegirMemoria, 2)};
    QTest::newRow("F6 en tiempo pasa de los diez") << T << int(Qt::Key_F6) << 0 << E << Acciones{A(Accion::ElegirMemoria, 11)};
    QTest::newRow("F5 no es de memorias") << C << int(Qt::Key_F5) << 0 << E << Acciones{};
    QTest::newRow("F11 no es de memorias") << C << int(Qt::Key_F11) << 0 << E << Acciones{};

    // Delete: the field with the focus decides.
    QTest::newRow("suprimir en la entrada es CE") << C << int(Qt::Key_Delete) << 0 << E << Acciones{A(Accion::BorrarUltimo)};
    QTest::newRow("suprimir con ctrl es CE") << C << int(Qt::Key_Delete) << Ctrl << E << Acciones{A(Accion::BorrarUltimo)};
    QTest::newRow("suprimir en pesetas vacia la caja") << C << int(Qt::Key_Delete) << 0 << Foco::Pesetas
                                                       << Acciones{A(Accion::VaciarPesetas)};
    QTest::newRow("suprimir en un campo de varios lo vacia") << V << int(Qt::Key_Delete) << 0 << Foco::CampoVarios
                                                             << Acciones{A(Accion::VaciarCampo)};
    QTest::newRow("suprimir en otro campo de varios es CE") << V << int(Qt::Key_Delete) << 0 << Foco::Otro
                                                            << Acciones{A(Accion::BorrarUltimo)};
    QTest::newRow("suprimir en la hora de la alarma es CE") << K << int(Qt::Key_Delete) << 0 << Foco::HoraAlarma
                                                            << Acciones{A(Accion::BorrarUltimo)};

    // Closing.
    QTest::newRow("F12 cierra") << C << int(Qt::Key_F12) << 0 << E << Acciones{A(Accion::Cerrar)};
    QTest::newRow("F12 con mayusculas cierra") << T << int(Qt::Key_F12) << Mayus << Foco::Pesetas << Acciones{A(Accion::Cerrar)};
    QTest::newRow("alt F4 cierra") << F << int(Qt::Key_F4) << Alt << E << Acciones{A(Accion::Cerrar)};
    QTest::newRow("F4 solo no cierra") << C << int(Qt::Key_F4) << 0 << E << Acciones{};
    QTest::newRow("ctrl alt F4 no cierra") << C << int(Qt::Key_F4) << (Ctrl | Alt) << E << Acciones{};

    // Letters and Backspace yield nothing on key press; what they type is decided by
    // QueHaceCaracter.
    QTest::newRow("una letra no hace nada al bajar") << C << int(Qt::Key_A) << 0 << E << Acciones{};
    QTest::newRow("retroceso no hace nada al bajar") << C << int(Qt::Key_Backspace) << 0 << Foco::Pesetas << Acciones{};
}

void TestTeclasEspeciales::alBajar()
{
    QFETCH(Modo, modo);
    QFETCH(int, tecla);
    QFETCH(int, mods);
    QFETCH(Foco, foco);
    QFETCH(Acciones, acciones);
    QCOMPARE(Teclado::AlBajar(modo, tecla, Qt::KeyboardModifiers(mods), foco), acciones);
}

void TestTeclasEspeciales::caracter_data()
{
    QTest::addColumn<Modo>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("mods");
    QTest::addColumn<Foco>("foco");
    QTest::addColumn<Caracter>("caracter");

    const Modo C = Modo::Calculadora;
    // Backspace as the control character 8, the text such a key delivers.
    const QString retroceso(QChar(8));
    // In calculator mode with the peseta box focused, Backspace and either case of "c" empty the
    // box, while digits are translated; in other modes Backspace is translated.
    QTest::newRow("retroceso en pesetas vacia la caja") << C << retroceso << 0 << Foco::Pesetas << Caracter::VaciarPesetas;
    QTest::newRow("c en pesetas vacia la caja") << C << "c" << 0 << Foco::Pesetas << Caracter::VaciarPesetas;
    QTest::newRow("C en pesetas vacia la caja") << C << "C" << int(Qt::ShiftModifier) << Foco::Pesetas << Caracter::VaciarPesetas;
    QTest::newRow("una cifra en pesetas se traduce") << C << "5" << 0 << Foco::Pesetas << Caracter::Traducir;
    QTest::newRow("retroceso en la entrada se traduce") << C << retroceso << 0 << Foco::Teclado << Caracter::Traducir;
    QTest::newRow("c en la entrada se traduce") << C << "c" << 0 << Foco::Teclado << Caracter::Traducir;
    QTest::newRow("retroceso en pesetas fuera de la calculadora")
        << Modo::Fechas << retroceso << 0 << Foco::Pesetas << Caracter::Traducir;
    // Alt stops any typing, even in the peseta box; Ctrl does not.
    QTest::newRow("con alt no escribe") << C << "x" << int(Qt::AltModifier) << Foco::Teclado << Caracter::Ninguno;
    QTest::newRow("con alt ni en pesetas") << C << "c" << int(Qt::AltModifier) << Foco::Pesetas << Caracter::Ninguno;
    // No text and the delete character 127 both type nothing.
    QTest::newRow("sin texto no escribe") << C << QString() << 0 << Foco::Teclado << Caracter::Ninguno;
    QTest::newRow("el caracter de suprimir no escribe") << C << QString(QChar(127)) << 0 << Foco::Otro << Caracter::Ninguno;
    QTest::newRow("con ctrl se traduce") << C << "5" << int(Qt::ControlModifier) << Foco::Teclado << Caracter::Traducir;
}

void TestTeclasEspeciales::caracter()
{
    QFETCH(Modo, modo);
    QFETCH(QString, texto);
    QFETCH(int, mods);
    QFETCH(Foco, foco);
    QFETCH(Caracter, caracter);
    QCOMPARE(Teclado::QueHaceCaracter(modo, texto, Qt::KeyboardModifiers(mods), foco), caracter);
}

void TestTeclasEspeciales::receptor_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<Foco>("foco");
    QTest::addColumn<Receptor>("receptor");

    // With the entry focused nobody receives the character; the peseta box takes it as an amount
    // except Backspace, which goes to the field as typed; the alarm time takes it as a time; other
    // fields take it unchanged; the null character reaches none.
    QTest::newRow("en la entrada acaba en la ventana") << "5" << Foco::Teclado << Receptor::Nadie;
    QTest::newRow("en pesetas, como importe") << "5" << Foco::Pesetas << Receptor::Pesetas;
    QTest::newRow("el punto en pesetas, como importe") << "." << Foco::Pesetas << Receptor::Pesetas;
    QTest::newRow("retroceso en pesetas, tal cual") << QString(QChar(8)) << Foco::Pesetas << Receptor::Campo;
    QTest::newRow("en la hora de la alarma, como hora") << "." << Foco::HoraAlarma << Receptor::HoraAlarma;
    QTest::newRow("en un campo de varios, tal cual") << "7" << Foco::CampoVarios << Receptor::Campo;
    QTest::newRow("en otro campo, tal cual") << "a" << Foco::Otro << Receptor::Campo;
    QTest::newRow("el nulo no llega a ningun campo") << QString(QChar(0)) << Foco::Otro << Receptor::Nadie;
}

void TestTeclasEspeciales::receptor()
{
    QFETCH(QString, c);
    QFETCH(Foco, foco);
    QFETCH(Receptor, receptor);
    // c.at(0) needs a non-empty string; every row gives exactly one character.
    QCOMPARE(Teclado::QuienRecibe(c.at(0), foco), receptor);
}

void TestTeclasEspeciales::tabuladorEsDelSistema()
{
    // Tab and Backtab count as the system's keys, while Return does not.
    QVERIFY(Teclado::DelSistema(Qt::Key_Tab));
    QVERIFY(Teclado::DelSistema(Qt::Key_Backtab));
    QVERIFY(!Teclado::DelSistema(Qt::Key_Return));
}

// QTEST_APPLESS_MAIN creates no application object, enough for these table lookups.
QTEST_APPLESS_MAIN(TestTeclasEspeciales)
#include "test_teclas_especiales.moc"
