// The keyboard: the window sees every key before the focused control and
// turns it into a press of the button it stands for.

#include "Calculadora.h"
#include "FiltroTeclas.h"
#include "Formato.h"
#include "Funcion.h"
#include "PanelDigitos.h"
#include "TecladoCalculadora.h"
#include "TeclasEspeciales.h"
#include "ZoomVistas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

using namespace Funcion;

namespace {

const QChar Nulo(0);

} // namespace

Teclado::Foco TFormCalculadora::FocoTeclado() const
{
    QWidget *foco = QApplication::focusWidget();
    if (!foco || foco == E || foco->window() != this)
        return Teclado::Foco::Teclado;
    if (foco == EditPtas)
        return Teclado::Foco::Pesetas;
    if (foco == PanelConfiguracion->PanelConfigAlarma->HoraAlarma)
        return Teclado::Foco::HoraAlarma;
    if (TPanelDigitos *digitos = PanelDigitos.Construido(); digitos && digitos->CampoBorrable(foco))
        return Teclado::Foco::CampoVarios;
    return Teclado::Foco::Otro;
}

void TFormCalculadora::Pulsar(const Pulsacion &p)
{
    using Manejador = void (TFormCalculadora::*)();
    using ManejadorTiempo = void (TControlTiempos::*)();
    // What each key runs: a handler of the window's, or of the timers' controller.
    static const struct {
        Tecla tecla;
        Manejador manejador;
        ManejadorTiempo deTiempo = nullptr;
    } manejadores[] = {
        {Tecla::Coma, &TFormCalculadora::BCOMAClick},
        {Tecla::Mas, &TFormCalculadora::BMASClick},
        {Tecla::Menos, &TFormCalculadora::BMENOSClick},
        {Tecla::Por, &TFormCalculadora::BPORClick},
        {Tecla::Dividir, &TFormCalculadora::BDIVClick},
        {Tecla::Igual, &TFormCalculadora::BIGUALClick},
        {Tecla::Porcentaje, &TFormCalculadora::BPORCENTClick},
        {Tecla::Total, &TFormCalculadora::BTOTALClick},
        {Tecla::Subtotal, &TFormCalculadora::BSSClick},
        {Tecla::Cuenta, &TFormCalculadora::BCNTClick},
        {Tecla::Signo, &TFormCalculadora::BSIGNOClick},
        {Tecla::BorrarTodo, &TFormCalculadora::BBorrarTodoClick},
        {Tecla::BorrarUltimo, &TFormCalculadora::BBorrarUltimoClick},
        {Tecla::BorrarUno, &TFormCalculadora::BBorrarUnoClick},
        {Tecla::GuardarMemoria, &TFormCalculadora::BGMClick},
        {Tecla::RecuperarMemoria, &TFormCalculadora::RMClick},
        {Tecla::Cronometro, nullptr, &TControlTiempos::BotGoClick},
        {Tecla::Vuelta, nullptr, &TControlTiempos::BotLapClick},
        {Tecla::Marca, nullptr, &TControlTiempos::BotMarcaClick},
        {Tecla::Parar, nullptr, &TControlTiempos::BotStopClick},
        {Tecla::Alarma, nullptr, &TControlTiempos::BotAlarmaClick},
        {Tecla::ActivarAlarma, nullptr, &TControlTiempos::BotAlarmaONClick},
        {Tecla::DesactivarAlarma, nullptr, &TControlTiempos::BotAlarmaOFFClick},
        {Tecla::CuentaAtras, nullptr, &TControlTiempos::BotCuentaAtrasClick},
        {Tecla::ActivarCuentaAtras, nullptr, &TControlTiempos::BotCuentaAtrasONClick},
        {Tecla::DesactivarCuentaAtras, nullptr, &TControlTiempos::BotCuentaAtrasOFFClick},
        {Tecla::Plazos, &TFormCalculadora::AbrirPlazos},
    };
    // A typed key shows its button pressed, as a click does.
    PanelTeclado->Marcar(p);
    if (p.tecla == Tecla::Digito) {
        if (QToolButton *b = PanelTeclado->Boton(p))
            B1Click(b);
        return;
    }
    for (const auto &m : manejadores) {
        if (m.tecla != p.tecla)
            continue;
        if (m.deTiempo)
            ((*Temporizador).*m.deTiempo)();
        else
            (this->*m.manejador)();
        return;
    }
    Maq.Pulsar(p);
}

bool TFormCalculadora::eventFilter(QObject *obj, QEvent *ev)
{
    if (PanelesFechas && obj == PanelesFechas->EditCoef && PanelesFechas->TratarEditCoef(ev))
        return true;
    if (ev->type() == QEvent::Wheel && zoom_->Rueda(static_cast<QWheelEvent *>(ev)))
        return true;
    if ((ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease) && KeyPreview)
        if (const std::optional<bool> tomada = teclas_.Tratar(this, obj, static_cast<QKeyEvent *>(ev),
                                                              [this](QKeyEvent *k) { return TratarTecla(k); }))
            return *tomada;
    return QWidget::eventFilter(obj, ev);
}

bool TFormCalculadora::TratarTecla(QKeyEvent *k)
{
    if (k->type() == QEvent::KeyRelease) {
        FormKeyUp();
        return false;
    }
    if (Teclado::DelSistema(k->key()))
        return false;
    if (zoom_->Tecla(k))
        return true;
    FormKeyDown(k->key(), k->modifiers());
    const QString texto = k->text();
    switch (Teclado::QueHaceCaracter(ModoActual(), texto, k->modifiers(), FocoTeclado())) {
    case Teclado::Caracter::Ninguno:
        return true; // no key-down reaches the focused control
    case Teclado::Caracter::VaciarPesetas:
        EditPtas->clear();
        LPtas->clear();
        Maq.Pulsar(Tecla::EmpezarEntrada);
        return true;
    case Teclado::Caracter::Traducir:
        break;
    }
    QChar c = texto.at(0);
    FormKeyPress(c);
    // The presses may have moved the focus: the field that has it now takes the key.
    switch (Teclado::QuienRecibe(c, FocoTeclado())) {
    case Teclado::Receptor::Nadie: return true;
    case Teclado::Receptor::Campo: return false;
    case Teclado::Receptor::Pesetas: EditPtasKeyPress(c); break;
    case Teclado::Receptor::HoraAlarma: Temporizador->HoraAlarmaKeyPress(c); break;
    }
    if (c == Nulo)
        return true;
    if (c == texto.at(0))
        return false;
    // The field takes the character its filter turned the key into.
    if (auto *campo = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        campo->insert(QString(c));
    return true;
}

void TFormCalculadora::FormKeyUp() { PanelTeclado->Soltar(); }

void TFormCalculadora::EditPtasKeyPress(QChar &c)
{
    // An amount: digits and one decimal comma, "." standing for it.
    c = FiltroTeclas::Decimales().Filtrar(c, EditPtas->text());
}

void TFormCalculadora::FormKeyDown(int tecla, Qt::KeyboardModifiers mods)
{
    using Teclado::Accion;
    for (const Teclado::AccionTecla &a : Teclado::AlBajar(ModoActual(), tecla, mods, FocoTeclado())) {
        switch (a.accion) {
        case Accion::Cerrar: close(); break;
        case Accion::VaciarPesetas: EditPtas->clear(); break;
        case Accion::VaciarCampo: PanelDigitos->BorrarCampoEnFoco(QApplication::focusWidget()); break;
        case Accion::BorrarUltimo:
            BBorrarUltimoClick();
            BBorrarUltimo->setChecked(true);
            break;
        case Accion::ElegirMemoria: SeleccionarMemoria(a.registro); break;
        case Accion::ModoSiguiente: TTipo->setValue(TTipo->value() + 1); break;
        case Accion::ModoAnterior: TTipo->setValue(TTipo->value() - 1); break;
        case Accion::MemoriaSiguiente: BMASMEMClick(); break;
        case Accion::MemoriaAnterior: BMENOSMEMClick(); break;
        case Accion::MasDecimales: TDecimales->setValue(TDecimales->value() + 1); break;
        case Accion::MenosDecimales: TDecimales->setValue(TDecimales->value() - 1); break;
        case Accion::DobleCero: Maq.Pulsar(Tecla::DobleCero); break;
        }
    }
}

void TFormCalculadora::FormKeyPress(QChar &c)
{
    for (const Pulsacion &p : Maq.Traducir(c, Temporizador->Controles())) {
        Pulsar(p);
        if (p.tecla == Tecla::Total && ModoActual() == Modo::Calculadora && EditPtas->hasFocus()) {
            E->setFocus(Qt::OtherFocusReason);
            Maq.Calculo.MostrarPesetas(); // the focus is away from the box meanwhile
            EditPtas->setFocus(Qt::OtherFocusReason);
        }
    }
}
