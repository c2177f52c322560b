// The keyboard: the window sees every key before the focused control and
// turns it into a press of the button it stands for.

#include "Calculadora.h"
#include "FiltroTeclas.h"
#include "Formato.h"
#include "Funcion.h"
#include "PanelDigitos.h"
#include "ZoomTira.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

using namespace Funcion;

namespace {

const QChar Nulo(0);
const QChar Retroceso(8);

bool Es(QChar c, char letra) { return c.toUpper() == QLatin1Char(letra); }

bool SoloModificador(Qt::KeyboardModifiers m, Qt::KeyboardModifier esperado)
{
    return (m & ~Qt::KeypadModifier) == esperado;
}

} // namespace

void TFormCalculadora::Pulsar(const Pulsacion &p)
{
    using Manejador = void (TFormCalculadora::*)();
    using ManejadorTiempo = void (TControlTiempos::*)();
    // The keypad's buttons show pressed as their key works; the timers'
    // controls work their controller's handlers only.
    static const struct {
        Tecla tecla;
        QToolButton *TFormCalculadora::*boton;
        Manejador manejador;
        ManejadorTiempo deTiempo = nullptr;
    } botones[] = {
        {Tecla::Coma, &TFormCalculadora::BCOMA, &TFormCalculadora::BCOMAClick},
        {Tecla::Mas, &TFormCalculadora::BMAS, &TFormCalculadora::BMASClick},
        {Tecla::Menos, &TFormCalculadora::BMENOS, &TFormCalculadora::BMENOSClick},
        {Tecla::Por, &TFormCalculadora::BPOR, &TFormCalculadora::BPORClick},
        {Tecla::Dividir, &TFormCalculadora::BDIV, &TFormCalculadora::BDIVClick},
        {Tecla::Igual, &TFormCalculadora::BIGUAL, &TFormCalculadora::BIGUALClick},
        {Tecla::Porcentaje, &TFormCalculadora::BPORCENT, &TFormCalculadora::BPORCENTClick},
        {Tecla::Total, &TFormCalculadora::BTOTAL, &TFormCalculadora::BTOTALClick},
        {Tecla::Subtotal, &TFormCalculadora::BSS, &TFormCalculadora::BSSClick},
        {Tecla::Cuenta, &TFormCalculadora::BCNT, &TFormCalculadora::BCNTClick},
        {Tecla::Signo, &TFormCalculadora::BSIGNO, &TFormCalculadora::BSIGNOClick},
        {Tecla::BorrarTodo, &TFormCalculadora::BBorrarTodo, &TFormCalculadora::BBorrarTodoClick},
        {Tecla::BorrarUltimo, &TFormCalculadora::BBorrarUltimo, &TFormCalculadora::BBorrarUltimoClick},
        {Tecla::BorrarUno, &TFormCalculadora::BBorrarUno, &TFormCalculadora::BBorrarUnoClick},
        {Tecla::GuardarMemoria, &TFormCalculadora::BGM, &TFormCalculadora::BGMClick},
        {Tecla::RecuperarMemoria, &TFormCalculadora::RM, &TFormCalculadora::RMClick},
        {Tecla::Cronometro, nullptr, nullptr, &TControlTiempos::BotGoClick},
        {Tecla::Vuelta, nullptr, nullptr, &TControlTiempos::BotLapClick},
        {Tecla::Marca, nullptr, nullptr, &TControlTiempos::BotMarcaClick},
        {Tecla::Parar, nullptr, nullptr, &TControlTiempos::BotStopClick},
        {Tecla::Alarma, nullptr, nullptr, &TControlTiempos::BotAlarmaClick},
        {Tecla::ActivarAlarma, nullptr, nullptr, &TControlTiempos::BotAlarmaONClick},
        {Tecla::DesactivarAlarma, nullptr, nullptr, &TControlTiempos::BotAlarmaOFFClick},
        {Tecla::CuentaAtras, nullptr, nullptr, &TControlTiempos::BotCuentaAtrasClick},
        {Tecla::ActivarCuentaAtras, nullptr, nullptr, &TControlTiempos::BotCuentaAtrasONClick},
        {Tecla::DesactivarCuentaAtras, nullptr, nullptr, &TControlTiempos::BotCuentaAtrasOFFClick},
        {Tecla::Plazos, nullptr, &TFormCalculadora::AbrirPlazos},
    };
    if (p.tecla == Tecla::Digito) {
        if (QToolButton *b = BotonDigito(p.caracter)) {
            b->setChecked(true);
            B1Click(b);
        }
        return;
    }
    for (const auto &b : botones) {
        if (b.tecla != p.tecla)
            continue;
        if (b.boton)
            (this->*b.boton)->setChecked(true);
        if (b.deTiempo)
            ((*Temporizador).*b.deTiempo)();
        else
            (this->*b.manejador)();
        return;
    }
    Maq.Pulsar(p);
}

bool TFormCalculadora::eventFilter(QObject *obj, QEvent *ev)
{
    if (PanelesFechas && obj == PanelesFechas->EditCoef && PanelesFechas->TratarEditCoef(ev))
        return true;
    if (ev->type() == QEvent::Wheel && (static_cast<QWheelEvent *>(ev)->modifiers() & Qt::ControlModifier)) {
        const int giro = static_cast<QWheelEvent *>(ev)->angleDelta().y();
        if (giro != 0)
            PonerPuntosTira(giro > 0 ? ZoomTira::Acercar(puntosTira_) : ZoomTira::Alejar(puntosTira_));
        return true;
    }
    if (ev->type() != QEvent::KeyPress && ev->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(obj, ev);
    auto *w = qobject_cast<QWidget *>(obj);
    if (!w || w->window() != this || !KeyPreview)
        return QWidget::eventFilter(obj, ev);
    // An event ignored by a child travels on to its parents; act on it only
    // where it first arrives.
    QWidget *primero = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (w != primero)
        return false;
    auto *k = static_cast<QKeyEvent *>(ev);
    if (enTecla_) {
        // A key that arrives while another is still at work (its tape lines
        // let events through) waits for that one to finish.
        teclasEnEspera_.append(std::make_shared<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->text(),
                                                           k->isAutoRepeat(), k->count()));
        return true;
    }
    enTecla_ = true;
    const bool tratada = TratarTecla(k);
    enTecla_ = false;
    while (!teclasEnEspera_.isEmpty()) {
        const std::shared_ptr<QKeyEvent> espera = teclasEnEspera_.takeFirst();
        QWidget *destino = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        QCoreApplication::sendEvent(destino, espera.get());
    }
    return tratada;
}

bool TFormCalculadora::TratarTecla(QKeyEvent *k)
{
    if (k->type() == QEvent::KeyRelease) {
        FormKeyUp();
        return false;
    }
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return false; // moving between fields stays the toolkit's
    if (TratarZoom(k))
        return true;
    FormKeyDown(k->key(), k->modifiers());
    const QString texto = k->text();
    const bool conAlt = k->modifiers() & Qt::AltModifier;
    if (texto.isEmpty() || conAlt || texto.at(0) == QChar(127))
        return true; // no key-down reaches the focused control
    QChar c = texto.at(0);
    FormKeyPress(c);
    QWidget *foco = QApplication::focusWidget();
    if (c == Nulo || !foco || foco == E || foco->window() != this)
        return true;
    if (foco == EditPtas) {
        EditPtasKeyPress(c);
        if (c == Nulo)
            return true;
        if (c != texto.at(0)) {
            EditPtas->insert(QString(c));
            return true;
        }
        return false;
    }
    if (foco == PanelConfiguracion->PanelConfigAlarma->HoraAlarma) {
        Temporizador->HoraAlarmaKeyPress(c);
        if (c != texto.at(0)) {
            PanelConfiguracion->PanelConfigAlarma->HoraAlarma->insert(QString(c));
            return true;
        }
        return false;
    }
    return c != texto.at(0);
}

void TFormCalculadora::FormKeyUp() { Bkk->setChecked(true); }

void TFormCalculadora::EditPtasKeyPress(QChar &c)
{
    // An amount: digits and one decimal comma, "." standing for it.
    if (c != Retroceso)
        c = FiltroTeclas::Decimales().Filtrar(c, EditPtas->text());
}

void TFormCalculadora::FormKeyDown(int tecla, Qt::KeyboardModifiers mods)
{
    const bool derecha = tecla == Qt::Key_Right || tecla == Qt::Key_Up;
    const bool izquierda = tecla == Qt::Key_Left || tecla == Qt::Key_Down;

    if (tecla == Qt::Key_F12 || (tecla == Qt::Key_F4 && SoloModificador(mods, Qt::AltModifier))) {
        close();
        return;
    }
    if (tecla == Qt::Key_Delete) {
        QWidget *foco = QApplication::focusWidget();
        if (foco == EditPtas) {
            EditPtas->clear();
            return;
        }
        if (TPanelDigitos *digitos = PanelDigitos.Construido(); digitos && digitos->BorrarCampoEnFoco(foco))
            return;
        BBorrarUltimoClick();
        BBorrarUltimo->setChecked(true);
    }
    if (tecla >= Qt::Key_F6 && tecla <= Qt::Key_F10)
        SeleccionarMemoria(RegistroDeTeclaF(ModoActual(), tecla - Qt::Key_F6));
    if (SoloModificador(mods, Qt::ControlModifier)) {
        if (derecha)
            TTipo->setValue(TTipo->value() + 1);
        else if (izquierda)
            TTipo->setValue(TTipo->value() - 1);
    }
    if (SoloModificador(mods, Qt::ShiftModifier)) {
        if (derecha)
            BMASMEMClick();
        else if (izquierda)
            BMENOSMEMClick();
    }
    if (SoloModificador(mods, Qt::AltModifier)) {
        if (derecha)
            TDecimales->setValue(TDecimales->value() + 1);
        else if (izquierda)
            TDecimales->setValue(TDecimales->value() - 1);
    }
    if (tecla == Qt::Key_Right)
        Maq.Pulsar(Tecla::DobleCero);
}

void TFormCalculadora::FormKeyPress(QChar &c)
{
    if (ModoActual() == Modo::Calculadora && EditPtas->hasFocus() && (c == Retroceso || Es(c, 'C'))) {
        // In the peseta box these keys clear the box instead of the entry;
        // the entry still gives way to a new one, as after any other key.
        EditPtas->clear();
        LPtas->clear();
        c = Nulo;
        Maq.Pulsar(Tecla::EmpezarEntrada);
        return;
    }
    for (const Pulsacion &p : Maq.Traducir(c, Temporizador->Controles())) {
        Pulsar(p);
        if (p.tecla == Tecla::Total && ModoActual() == Modo::Calculadora && EditPtas->hasFocus()) {
            E->setFocus(Qt::OtherFocusReason);
            Maq.Calculo.MostrarPesetas(); // the focus is away from the box meanwhile
            EditPtas->setFocus(Qt::OtherFocusReason);
        }
    }
}
