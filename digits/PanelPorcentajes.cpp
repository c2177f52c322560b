// The euro/peseta converter and the three-field percentage calculator of the
// "Varios" page.

#include "PanelDigitos.h"

#include "CampoFiltrado.h"
#include "ColoresFijos.h"
#include "Calculos.h"
#include "Euro.h"
#include "Formato.h"
#include "Funcion.h"
#include "Interfaz.h"
#include "Cambio.h"
#include "Secundaria.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

using namespace Funcion;

namespace {

const QChar Intro(13);
const QChar Asterisco(u'*');
// This light grey marks the solved field. Given fields stay white.
const QColor Luz3D(0xE3, 0xE3, 0xE3);

// The look of a percentage field and its title: solved or given.
void Aspecto(QLineEdit *campo, QToolButton *titulo, bool resuelto)
{
    // The solved field is disabled because its value is written only by EditNumeroChange.
    campo->setEnabled(!resuelto);
    // The fields keep their light faces in every theme, as they tell given from
    // solved; their text stays black on them, also while a solved one is disabled.
    ColoresFijos::Fondo(campo, QPalette::Base, resuelto ? Luz3D : QColor(Qt::white));
    ColoresFijos::Texto(campo, QPalette::Text, Qt::black);
    QFont f = campo->font();
    f.setBold(resuelto);
    // A solved field is shown in bold at 9 points, a given one at 8.
    f.setPointSize(resuelto ? 9 : 8);
    campo->setFont(f);
    // The title of the solved field turns red, the other titles navy.
    ColoresFijos::Texto(titulo, QPalette::ButtonText, resuelto ? QColor(Qt::red) : QColor(0, 0, 128));
}

} // namespace

void TPanelDigitos::Reescribir(QLineEdit *campo, const QString &mascara)
{
    // The text is parsed as a number and written back with the mask. Only the look changes, not
    // the value.
    campo->setText(FormatearNumero(TextoANumero(campo->text()), mascara));
}

void TPanelDigitos::VaciarPorcentajes()
{
    EditNumero->clear();
    EditPor->clear();
    EditResultado->clear();
}

bool TPanelDigitos::BorrarCampoEnFoco(const QWidget *foco)
{
    for (QLineEdit *campo : {static_cast<QLineEdit *>(EPesetas), static_cast<QLineEdit *>(EEuros),
                             static_cast<QLineEdit *>(EditNumero), static_cast<QLineEdit *>(EditPor),
                             static_cast<QLineEdit *>(EditResultado)}) {
        // A null foco matches none of the five fields, so nothing is emptied and false is
        // returned.
        if (foco && foco == campo) {
            campo->clear();
            return true;
        }
    }
    return false;
}

bool TPanelDigitos::CampoBorrable(const QWidget *foco) const
{
    return foco && (foco == EPesetas || foco == EEuros || foco == EditNumero || foco == EditPor || foco == EditResultado);
}

// ---- euro converter ----

void TPanelDigitos::EPesetasKeyPress(QChar &c)
{
    if (c == Asterisco) {
        // This field first: emptying it converts into the other, emptied after.
        EPesetas->clear();
        EEuros->clear();
        c = QChar();
    } else if (c == Intro) {
        c = QChar();
    }
}

void TPanelDigitos::EPesetasChange()
{
    // Converting only while this field has the focus keeps the two converters from feeding each
    // other. EEurosChange ignores the text set here because EEuros lacks the focus.
    if (EPesetas->hasFocus())
        EEuros->setText(FormatearNumero(PesetasAEuros(TextoANumero(EPesetas->text())), QStringLiteral("#,##0.00")));
}

// On entering, the grouping separators go, so the number can be edited as plain digits.
void TPanelDigitos::EPesetasEnter() { Reescribir(EPesetas, QStringLiteral("####")); }

void TPanelDigitos::EPesetasExit()
{
    // Only a strict number is regrouped. Any other text is left as typed.
    if (const std::optional<double> v = NumeroEstricto(EPesetas->text()))
        EPesetas->setText(FormatearNumero(*v, QStringLiteral("#,###")));
}

void TPanelDigitos::EEurosKeyPress(QChar &c)
{
    if (c == Asterisco) {
        // This field first: emptying it converts into the other, emptied after.
        EEuros->clear();
        EPesetas->clear();
        c = QChar();
    } else if (c == Intro) {
        c = QChar();
    }
}

void TPanelDigitos::EEurosChange()
{
    if (EEuros->hasFocus())
        EPesetas->setText(FormatearNumero(static_cast<double>(EurosAPesetas(TextoANumero(EEuros->text()))),
                                          QStringLiteral("#,##0")));
}

void TPanelDigitos::EEurosEnter()
{
    // Only the look changes: converting the rounded euros back would alter
    // the pesetas the user typed merely by clicking here.
    const QSignalBlocker bloqueo(EEuros);
    Reescribir(EEuros, QStringLiteral("####.###"));
}

// Both copy buttons put the value on the clipboard in FormatoGeneral, not in the field's own
// format.
void TPanelDigitos::BotCopEPesetasClick() { Copiar(FormatoGeneral(TextoANumero(EPesetas->text()))); }

void TPanelDigitos::BotCopEEurosClick() { Copiar(FormatoGeneral(TextoANumero(EEuros->text()))); }

// ---- percentage calculator ----

void TPanelDigitos::EditNumeroKeyPress(QChar &c)
{
    // In the percentage fields '*' empties only that field, and Enter is swallowed with no other
    // effect.
    if (c == Asterisco) {
        EditNumero->clear();
        c = QChar();
    } else if (c == Intro) {
        c = QChar();
    }
}

void TPanelDigitos::EditPorKeyPress(QChar &c)
{
    if (c == Asterisco) {
        EditPor->clear();
        c = QChar();
    } else if (c == Intro) {
        c = QChar();
    }
}

void TPanelDigitos::EditResultadoKeyPress(QChar &c)
{
    if (c == Asterisco) {
        EditResultado->clear();
        c = QChar();
    } else if (c == Intro) {
        c = QChar();
    }
}

bool TPanelDigitos::FocoEnPorcentajes() const
{
    return EditNumero->hasFocus() || EditPor->hasFocus() || EditResultado->hasFocus();
}

void TPanelDigitos::EditNumeroChange()
{
    const double n = TextoANumero(EditNumero->text());
    const double p = TextoANumero(EditPor->text());
    const double r = TextoANumero(EditResultado->text());
    // Solving happens only while one of the three fields has the focus. The unknown is read from
    // the checked title button: number first, then percentage, otherwise the result.
    if (FocoEnPorcentajes()) {
        const Incognita incognita = BCalNum->isChecked() ? Incognita::Numero
                                    : BCalPor->isChecked() ? Incognita::Porcentaje
                                                           : Incognita::Resultado;
        // When ResolverPorcentaje gives no value, the solved field keeps its text. BMasPor's state
        // chooses between adding and subtracting the percentage.
        if (const std::optional<double> x = ResolverPorcentaje(incognita, BMasPor->isChecked(), n, p, r)) {
            switch (incognita) {
            case Incognita::Numero: EditNumero->setText(FormatearNumero(*x, QStringLiteral("#,##0.##"))); break;
            // The percentage keeps up to four decimals, the amounts two.
            case Incognita::Porcentaje: EditPor->setText(FormatearNumero(*x, QStringLiteral("#,##0.####"))); break;
            case Incognita::Resultado: EditResultado->setText(FormatearNumero(*x, QStringLiteral("#,##0.##"))); break;
            }
        }
    }
    const QString ptas = QStringLiteral("#,##0");
    // Both peseta labels are refreshed on every call, from the final texts after any solving. For
    // example, 10 euros show as 1,664 at 166.386 pesetas per euro.
    LNumPorPtas->setText(FormatearNumero(TextoANumero(EditNumero->text()) * PesetasPorEuro, ptas));
    LResPorPtas->setText(FormatearNumero(TextoANumero(EditResultado->text()) * PesetasPorEuro, ptas));
}

void TPanelDigitos::EditNumeroClick() { Reescribir(EditNumero, QStringLiteral("####.##")); }

void TPanelDigitos::EditPorClick() { Reescribir(EditPor, QStringLiteral("####.####")); }

void TPanelDigitos::EditResultadoClick() { Reescribir(EditResultado, QStringLiteral("####.##")); }

// Leaving a field regroups it with separators. Clicking into it removes them for editing.
void TPanelDigitos::EditNumeroExit() { Reescribir(EditNumero, QStringLiteral("#,###.##")); }

void TPanelDigitos::EditPorExit() { Reescribir(EditPor, QStringLiteral("###0.####")); }

void TPanelDigitos::EditResultadoExit() { Reescribir(EditResultado, QStringLiteral("#,###.##")); }

void TPanelDigitos::ElegirIncognita(QLineEdit *campo, QToolButton *titulo)
{
    // Exactly one field is marked solved, the one passed as campo. The other two are shown as
    // given.
    Aspecto(EditNumero, BCalNum, campo == EditNumero);
    Aspecto(EditPor, BCalPor, campo == EditPor);
    Aspecto(EditResultado, BCalResul, campo == EditResultado);
    titulo->setChecked(true);
}

void TPanelDigitos::BCalNumClick() { ElegirIncognita(EditNumero, BCalNum); }

void TPanelDigitos::BCalPorClick() { ElegirIncognita(EditPor, BCalPor); }

void TPanelDigitos::BCalResulClick() { ElegirIncognita(EditResultado, BCalResul); }

void TPanelDigitos::BMasPorClick()
{
    LSigno->setText(BMasPor->isChecked() ? QStringLiteral("+") : QStringLiteral("-"));
    // The focus goes to a given field first, because EditNumeroChange solves only while one of the
    // three fields has the focus. The number is tried first, unless it is the solved one.
    if (EditNumero->isEnabled())
        EditNumero->setFocus(Qt::OtherFocusReason);
    else
        EditPor->setFocus(Qt::OtherFocusReason);
    EditNumeroChange();
}

void TPanelDigitos::Label20Click() { emit TecladoPedido(); }

// ---- other windows ----

void TPanelDigitos::BVariosClick() { emit PrestamosPedidos(); }

// The top-level window and ui_ are passed to AbrirSecundaria for TFormCambio.
void TPanelDigitos::SpeedButton5Click() { AbrirSecundaria<TFormCambio>(*window(), ui_); }
