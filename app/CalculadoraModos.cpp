// The five modes and what each one shows.

#include "AjusteVentana.h"
#include "Calculadora.h"
#include "ColoresFijos.h"
#include "EtiquetaPulsable.h"
#include "MDatos.h"
#include "PanelDigitos.h"
#include "Secundaria.h"
#include "SelectorModo.h"
#include "TecladoCalculadora.h"
#include "Varios.h"

#include <QCoreApplication>
#include <QLayout>


namespace {

void Mostrar(const QList<QWidget *> &piezas, bool visibles)
{
    for (QWidget *w : piezas)
        w->setVisible(visibles);
}

} // namespace

void TFormCalculadora::TTipoChange()
{
    Maq.CambiarModo(ModoDeNumero(TTipo->value()));
    AplicarTablaTeclas();
    switch (ModoActual()) {
    case Modo::Calculadora: BotonesCalculadora(); break;
    case Modo::Fechas: BotonesFechas(); break;
    case Modo::Tiempo: BotonesTiempo(); break;
    case Modo::Varios: BotonesDigitos(); break;
    case Modo::Configuracion: BotonesConfiguracion(); break;
    }
    HelpContext = Maquina::VistaDelModo(ModoActual()).contextoAyuda;
    NombrarTeclasDelModo();
    TMemoriasChange();
    ajuste_->Ajustar();
    ReponerFoco();
    SincronizarTiras();
    emit ModoCambiado(ModoActual());
}

void TFormCalculadora::AplicarTablaTeclas()
{
    const Maquina::TablaTeclas &t = Maq.Tabla();
    PanelTeclado->Mostrar(t);
    if (t.pegar)
        BotPegPorta->setEnabled(*t.pegar);
}

void TFormCalculadora::AjustarPtasVisibles(bool calculadora)
{
    PanelCalculo->FilaPesetas()->setVisible(calculadora);
    CKPtas->setVisible(calculadora);
    LPtas->setVisible(calculadora);
    EditPtas->setVisible(false);
    PorcenAcum->setVisible(calculadora);
}

void TFormCalculadora::MostrarVista(const Maquina::VistaModo &v)
{
    PanelModo->Colorear(ModoActual());
    ColoresFijos::Rol(EditPtas, QPalette::Base, QPalette::Light);
    Fecha->setVisible(v.fecha);
    BExpresion->setVisible(v.expresion);
    QLabel *const pantallas[] = {TextoPantalla, TextoPantalla1, TextoPantalla2};
    for (int i = 0; i < 3; ++i)
        pantallas[i]->setVisible(i == v.pantalla);
    if (!v.titulo.isEmpty())
        TextoPantalla2->setText(v.titulo);
    for (QListView *t : {Papel, Papel1, Papel2})
        t->setVisible(v.tira >= 0 && t == VistaDeTira(static_cast<Tira::TipoTira>(v.tira)));
    PanelCalculo->RotuloSumandos()->setVisible(v.contadores);
    PanelCalculo->RotuloSuma()->setVisible(v.contadores);
    if (!v.sumas) {
        LSumandos->clear();
        LRe1->clear();
    }
    AjustarPtasVisibles(v.pesetas);
    PanelDecimales->setVisible(v.decimales);
    PanelMemorias->setVisible(v.memorias);
    PanelesFechas->Mostrar(v.panelFechas);
    PanelTiempo->setVisible(v.panelTiempo);
    // A page covers the keypad, display, tapes and tools: hidden, they are
    // neither read out nor reached by Tab or by a click meant for the page.
    QWidget *const paginas[] = {MarcoDigitos, PanelConfiguracion};
    const bool vistas[] = {v.digitos, v.configuracion};
    for (int i = 0; i < 2; ++i)
        if (!vistas[i])
            paginas[i]->hide();
    Mostrar(PiezasCalculo, !v.Pagina());
    for (int i = 0; i < 2; ++i)
        if (vistas[i]) {
            paginas[i]->show();
            paginas[i]->raise();
        }
    HabAnotaClick();
    const bool copiar = v.copiar && md_.Campos.BotPPP;
    for (QToolButton *b : {BotCopPPNum, BotCopPPNumLetras, BotCopPPPesetas})
        b->setVisible(copiar);
}

void TFormCalculadora::BotonesCalculadora()
{
    MostrarVista(Maquina::VistaDelModo(Modo::Calculadora));
    Maq.Calculo.MostrarContadores();
    if (Maq.Calculo.Ajustes().pesetas)
        PonerPesetas(false);
}

void TFormCalculadora::BotonesFechas()
{
    MostrarVista(Maquina::VistaDelModo(Modo::Fechas));
    VerPantalla1();
    Maq.Fechas.MostrarContadores();
    PanelesFechas->PonerCalendario(md_.CalendarioAbierto);
}

void TFormCalculadora::BotonesTiempo()
{
    MostrarVista(Maquina::VistaDelModo(Modo::Tiempo));
    Maq.Horas.PonerEntrada(QString());
}

// The two pages switch the window's key preview off while they are set up.
void TFormCalculadora::BotonesDigitos()
{
    KeyPreview = false;
    // Emptied while its place is still hidden, so that it is built, the first
    // time, to show with it.
    PanelDigitos->VaciarPorcentajes();
    MostrarVista(Maquina::VistaDelModo(Modo::Varios));
    KeyPreview = true;
}

void TFormCalculadora::BotonesConfiguracion()
{
    KeyPreview = false;
    MostrarVista(Maquina::VistaDelModo(Modo::Configuracion));
    PanelConfiguracion->LSinCalendario->setVisible(!md_.CalendarioAbierto);
    KeyPreview = true;
}

void TFormCalculadora::AbrirPrestamos() { AbrirSecundaria<TFormVarios>(*this, ui_, ui_); }
