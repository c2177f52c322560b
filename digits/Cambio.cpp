// The exchange window: conversion both ways, the source side and its keys.

#include "Cambio.h"

#include "Accesible.h"
#include "ColoresFijos.h"
#include "CampoFiltrado.h"
#include "Calculos.h"
#include "Formato.h"
#include "Funcion.h"
#include "SiguienteControl.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Funcion;

namespace {

// Carriage return; the key handlers compare the typed character with it to recognise Enter.
const QChar Intro(13);
const QChar Asterisco(u'*');
// Purple marks the source side of the conversion, and Origen turns the other side blue. Marino
// only colours side 2 until a side is chosen.
const QColor Purpura(128, 0, 128);
const QColor Azul(0, 0, 255);
const QColor Marino(0, 0, 128);

void Color(QToolButton *b, const QColor &c) { ColoresFijos::Texto(b, QPalette::ButtonText, c); }

// The two side buttons share one button group, and they take no focus, so clicking them leaves the
// focus on the fields.
QToolButton *BotonMoneda(QWidget *padre, const QString &nombre, QButtonGroup *grupo)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setText(nombre);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    grupo->addButton(b);
    return b;
}

QString Importe(const std::optional<double> &x)
{
    // An empty text when the conversion gave nothing, otherwise grouped with two decimals.
    return x ? FormatearNumero(*x, QStringLiteral("#,##0.00")) : QString();
}

} // namespace

TFormCambio::TFormCambio(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCambio"));
    setWindowTitle(QStringLiteral("Cambio moneda"));
    Label1 = new QLabel(QStringLiteral("Cambio:"), this);
    ECambio = new CampoFiltrado(QStringLiteral("ECambio"), this);
    ECambio->FijarFiltro(FiltroTeclas::Decimales());
    Label1->setBuddy(ECambio);
    auto *lados = new QButtonGroup(this);
    BotMoneda1 = BotonMoneda(this, QStringLiteral("Moneda1"), lados);
    // Replaces the object name that BotonMoneda set; the visible text stays Moneda1.
    BotMoneda1->setObjectName(QStringLiteral("BotMoneda1"));
    BotMoneda2 = BotonMoneda(this, QStringLiteral("Moneda2"), lados);
    BotMoneda2->setObjectName(QStringLiteral("BotMoneda2"));
    BotMoneda1->setChecked(true);
    Color(BotMoneda1, Purpura);
    Color(BotMoneda2, Marino);
    EMoneda1 = new CampoFiltrado(QStringLiteral("EMoneda1"), this);
    EMoneda2 = new CampoFiltrado(QStringLiteral("EMoneda2"), this);
    for (CampoFiltrado *c : {EMoneda1, EMoneda2}) {
        c->FijarFiltro(FiltroTeclas::Cifras());
        c->setAlignment(Qt::AlignRight);
    }
    BotBorrarTodo = new QToolButton(this);
    BotBorrarTodo->setObjectName(QStringLiteral("BotBorrarTodo"));
    BotBorrarTodo->setText(QStringLiteral("X"));
    BotBorrarTodo->setToolTip(QStringLiteral("Borrar todos los campos"));
    BotBorrarTodo->setAutoRaise(true);
    BotBorrarTodo->setFocusPolicy(Qt::NoFocus);
    Label2 = new QLabel(QStringLiteral("( *  borra entrada)"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Closes as Escape does; Enter stays the fields' own.
    BotCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    BotCerrar->setObjectName(QStringLiteral("BotCerrar"));
    BotCerrar->setAutoDefault(false);

    auto *g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(ECambio, 0, 1);
    g->addWidget(BotBorrarTodo, 0, 2);
    g->addWidget(BotMoneda1, 1, 0);
    g->addWidget(EMoneda1, 1, 1, 1, 2);
    g->addWidget(BotMoneda2, 2, 0);
    g->addWidget(EMoneda2, 2, 1, 1, 2);
    g->addWidget(Label2, 3, 0, 1, 3);
    g->addWidget(BotCerrar, 4, 0, 1, 3, Qt::AlignRight);

    connect(EMoneda1, &QLineEdit::textChanged, this, &TFormCambio::EMoneda1Change);
    connect(EMoneda2, &QLineEdit::textChanged, this, &TFormCambio::EMoneda2Change);
    connect(ECambio, &QLineEdit::textChanged, this, &TFormCambio::ECambioChange);
    connect(EMoneda1, &CampoFiltrado::Entrada, this, &TFormCambio::EMoneda1Enter);
    connect(EMoneda2, &CampoFiltrado::Entrada, this, &TFormCambio::EMoneda2Enter);
    connect(EMoneda1, &CampoFiltrado::Salida, this, &TFormCambio::EMoneda1Exit);
    connect(EMoneda2, &CampoFiltrado::Salida, this, &TFormCambio::EMoneda2Exit);
    connect(EMoneda1, &CampoFiltrado::TeclaPulsada, this, &TFormCambio::EMoneda1KeyPress);
    connect(EMoneda2, &CampoFiltrado::TeclaPulsada, this, &TFormCambio::EMoneda2KeyPress);
    connect(ECambio, &CampoFiltrado::TeclaPulsada, this, &TFormCambio::ECambioKeyPress);
    connect(BotMoneda1, &QToolButton::clicked, this, &TFormCambio::BotMoneda1Click);
    connect(BotMoneda2, &QToolButton::clicked, this, &TFormCambio::BotMoneda2Click);
    connect(BotBorrarTodo, &QToolButton::clicked, this, &TFormCambio::BotBorrarTodoClick);
    connect(BotCerrar, &QPushButton::clicked, this, &QDialog::reject);
    ECambio->setFocus(Qt::OtherFocusReason);
    Accesible::Nombrar(this, {{QStringLiteral("EMoneda1"), QStringLiteral("Primera moneda")},
                              {QStringLiteral("EMoneda2"), QStringLiteral("Segunda moneda")}});
}

void TFormCambio::EMoneda1Change()
{
    // Converts only while the user edits this amount, or edits the rate with side 1 as the source.
    // Because the other field then lacks the focus, writing it does not convert back.
    if (EMoneda1->hasFocus() || (ECambio->hasFocus() && BotMoneda1->isChecked()))
        EMoneda2->setText(Importe(CambioDirecto(TextoANumero(ECambio->text()), TextoANumero(EMoneda1->text()))));
}

void TFormCambio::EMoneda2Change()
{
    if (EMoneda2->hasFocus() || (ECambio->hasFocus() && BotMoneda2->isChecked()))
        EMoneda1->setText(Importe(CambioInverso(TextoANumero(ECambio->text()), TextoANumero(EMoneda2->text()))));
}

void TFormCambio::ECambioChange()
{
    // A new rate is applied from whichever side is checked as the source.
    if (BotMoneda1->isChecked())
        EMoneda1Change();
    else
        EMoneda2Change();
}

void TFormCambio::Origen(QToolButton *origen, QToolButton *otro)
{
    Color(origen, Purpura);
    Color(otro, Azul);
}

void TFormCambio::EntrarImporte(CampoFiltrado *campo, QToolButton *boton, QToolButton *otro)
{
    // Whole units; rewriting the text while it has the focus converts again.
    campo->setText(FormatearNumero(TextoANumero(campo->text()), QStringLiteral("####")));
    // Makes this side the source and selects the whole text, so typing replaces the amount.
    boton->setChecked(true);
    Origen(boton, otro);
    campo->selectAll();
}

void TFormCambio::EMoneda1Enter() { EntrarImporte(EMoneda1, BotMoneda1, BotMoneda2); }

void TFormCambio::EMoneda2Enter() { EntrarImporte(EMoneda2, BotMoneda2, BotMoneda1); }

void TFormCambio::EMoneda1Exit()
{
    // Reformats with thousands grouping and at most two decimals when the field reports leaving.
    EMoneda1->setText(FormatearNumero(TextoANumero(EMoneda1->text()), QStringLiteral("#,###.##")));
}

void TFormCambio::EMoneda2Exit()
{
    EMoneda2->setText(FormatearNumero(TextoANumero(EMoneda2->text()), QStringLiteral("#,###.##")));
}

void TFormCambio::VaciarImportes(CampoFiltrado *primero, CampoFiltrado *segundo)
{
    // The field being typed first: emptying it converts into the other,
    // which is emptied afterwards.
    primero->clear();
    segundo->clear();
}

void TFormCambio::EMoneda1KeyPress(QChar &c)
{
    // Asterisk empties both amounts and Enter moves to the next control; either key is then
    // replaced by a null character through the reference.
    if (c == Asterisco) {
        VaciarImportes(EMoneda1, EMoneda2);
        c = QChar();
    } else if (c == Intro) {
        SiguienteControl(EMoneda1);
        c = QChar();
    }
}

void TFormCambio::EMoneda2KeyPress(QChar &c)
{
    if (c == Asterisco) {
        VaciarImportes(EMoneda2, EMoneda1);
        c = QChar();
    } else if (c == Intro) {
        SiguienteControl(EMoneda2);
        c = QChar();
    }
}

void TFormCambio::ECambioKeyPress(QChar &c)
{
    // Asterisk clears the rate and the converted amount, leaving the source amount. Enter jumps to
    // the source amount so it can be typed next.
    if (c == Asterisco) {
        ECambio->clear();
        (BotMoneda1->isChecked() ? EMoneda2 : EMoneda1)->clear();
        c = QChar();
    } else if (c == Intro) {
        (BotMoneda1->isChecked() ? EMoneda1 : EMoneda2)->setFocus(Qt::OtherFocusReason);
        c = QChar();
    }
}

void TFormCambio::BotMoneda1Click()
{
    // Recolours the sides and puts the focus on the chosen amount; the button group has already
    // checked the clicked button.
    Origen(BotMoneda1, BotMoneda2);
    EMoneda1->setFocus(Qt::OtherFocusReason);
}

void TFormCambio::BotMoneda2Click()
{
    Origen(BotMoneda2, BotMoneda1);
    EMoneda2->setFocus(Qt::OtherFocusReason);
}

void TFormCambio::BotBorrarTodoClick()
{
    // Empties the rate and both amounts and returns the focus to the rate.
    EMoneda1->clear();
    EMoneda2->clear();
    ECambio->clear();
    ECambio->setFocus(Qt::OtherFocusReason);
    EMoneda2->clear();
}
