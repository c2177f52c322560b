// The identifier groups of the "Varios" page: keys, change and exit
// handlers, and the texts the copy buttons put on the clipboard.

#include "PanelDigitos.h"

#include "CampoFiltrado.h"
#include "Calculos.h"
#include "Configuracion.h"
#include "Digitos.h"
#include "Funcion.h"
#include "Interfaz.h"
#include "RotuloPulsable.h"
#include "SiguienteControl.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

using namespace Funcion;

namespace {

// Enter arrives as a carriage return. Each key handler below acts on it or on '*' and then sets c
// to a null QChar, so neither character ever reaches the field's text.
const QChar Intro(13);
const QChar Asterisco(u'*');

// A field that holds only what QuitarEspacios removes counts as blank, just like an empty one.
bool EnBlanco(const QLineEdit *c) { return QuitarEspacios(c->text()).isEmpty(); }

// A non-blank field rewritten as its number with ancho digits; a blank one emptied.
void RellenarConCeros(QLineEdit *c, int ancho)
{
    // The text goes through TextoAEntero first, so only its numeric value survives. For example,
    // "7" with ancho 2 comes back as "07".
    c->setText(EnBlanco(c) ? QString() : EnteroConCeros(TextoAEntero(c->text()), ancho));
}

} // namespace

void TPanelDigitos::VolverA(QLineEdit *campo)
{
    // Moving the focus from inside the exit that refused it would leave the
    // next field half entered; it moves once the handler has ended.
    volviendo_ = true;
    // With campo as the context object, the queued lambda runs after the current handler returns.
    // volviendo_ stays true until then, so CalcularExpediente and EditProv2Exit do nothing during
    // the focus change this causes.
    QTimer::singleShot(0, campo, [this, campo] {
        campo->setFocus(Qt::OtherFocusReason);
        volviendo_ = false;
    });
}

// Every copied text ends with a newline.
void TPanelDigitos::Copiar(const QString &texto) { ui_.EscribirPortapapeles(texto + QLatin1Char('\n')); }

// ---- NIF/NIE ----

void TPanelDigitos::EditNIFNumeroKeyPress(QChar &c)
{
    // '*' wipes the number and both check characters together, so no stale letter is left beside
    // an empty number.
    if (c == Asterisco) {
        EditNIFNumero->clear();
        CodNIF->clear();
        CodDNI->clear();
        c = QChar();
    } else if (c == Intro) {
        EditNIFNumeroExit();
        c = QChar();
    }
}

void TPanelDigitos::EditNIFNumeroChange()
{
    // Under two characters nothing can be computed, so both check characters are cleared.
    if (EditNIFNumero->text().size() < 2) {
        CodNIF->clear();
        CodDNI->clear();
    }
    // The hasFocus test lets only typing trigger the automatic computation. Text set from code
    // while another field has the focus does not. At eight characters the result appears without
    // leaving the field.
    if (EditNIFNumero->hasFocus() && EditNIFNumero->text().size() >= 8)
        EditNIFNumeroExit();
}

void TPanelDigitos::EditNIFNumeroExit()
{
    CodNIF->clear();
    CodDNI->clear();
    const QString texto = EditNIFNumero->text();
    // Returning here on blank text also keeps texto.at(0) below from ever reading an empty string.
    if (QuitarEspacios(texto).isEmpty()) {
        EditNIFNumero->clear();
        return;
    }
    static const QString prefijos = QStringLiteral("XYZ");
    // A leading X, Y or Z is replaced by its position in "XYZ" before the letter is computed. For
    // example, "Y1234567" becomes "11234567". The DNI control is then skipped, because it applies
    // to plain numbers only.
    const qsizetype prefijo = prefijos.indexOf(texto.at(0));
    const bool nie = prefijo >= 0;
    const QString numero = nie ? QString::number(prefijo) + texto.mid(1) : texto;
    // The number is padded to eight digits before LetraNIF sees it, so "1234567" is handled as
    // "01234567".
    CodNIF->setText(LetraNIF(EnteroConCeros(TextoAEntero(numero), 8)));
    if (!nie)
        CodDNI->setText(ControlDNI(TextoAEntero(texto)));
    // Selecting the whole number lets the next typing replace it.
    EditNIFNumero->selectAll();
}

void TPanelDigitos::BotCopPPPNIFClick()
{
    // The DNI control is copied only while its own field has the focus. Otherwise the NIF letter
    // goes with the number, joined by a hyphen.
    const QLineEdit *control = CodDNI->hasFocus() ? CodDNI : CodNIF;
    Copiar(EditNIFNumero->text() + QLatin1Char('-') + control->text());
}

// ---- CIF ----

void TPanelDigitos::EditCIFKeyPress(QChar &c)
{
    if (c == Asterisco) {
        EditCIF->clear();
        Imagen_bien->hide();
        Imagen_mal->hide();
        c = QChar();
    } else if (c == Intro) {
        // Enter presses the check button from code instead of checking here.
        BotComprobarCIF->click();
        c = QChar();
    }
}

void TPanelDigitos::EditCIFChange()
{
    // Exactly nine characters trigger the check. Any other length hides both images, so a verdict
    // never stands beside a text it was not given for.
    if (EditCIF->text().size() == 9) {
        BotComprobarCIF->click();
    } else {
        Imagen_bien->hide();
        Imagen_mal->hide();
    }
}

void TPanelDigitos::BotComprobarCIFClick()
{
    const bool valido = ComprobarCIF(EditCIF->text());
    // Exactly one of the two images is shown after a check.
    Imagen_bien->setVisible(valido);
    Imagen_mal->setVisible(!valido);
}

// ---- NAF ----

void TPanelDigitos::EditNAFProvinciaKeyPress(QChar &c)
{
    if (c == Asterisco) {
        EditNAFProvincia->clear();
        EditNAFNumero->clear();
        EditNAFProvincia->setFocus(Qt::OtherFocusReason);
        c = QChar();
    } else if (c == Intro) {
        EditNAFProvinciaExit();
        c = QChar();
    }
}

void TPanelDigitos::EditNAFProvinciaChange()
{
    if (EditNAFProvincia->text().size() < 2) {
        EditNAFNumero->clear();
        CodNAF->clear();
    }
    // Two province digits complete that part. The focus moves on with SiguienteControl, and then
    // the control is computed with whatever number is already there.
    if (EditNAFProvincia->hasFocus() && EditNAFProvincia->text().size() >= 2) {
        SiguienteControl(EditNAFProvincia);
        EditNAFProvinciaExit();
    }
}

void TPanelDigitos::EditNAFProvinciaExit()
{
    CodNAF->clear();
    // Both parts are padded before the check. For example, province "8" and number "123" become
    // "08" and "00000123". If either part is blank, CodNAF stays cleared.
    RellenarConCeros(EditNAFProvincia, 2);
    RellenarConCeros(EditNAFNumero, 8);
    if (EditNAFProvincia->text().isEmpty() || EditNAFNumero->text().isEmpty())
        return;
    CodNAF->setText(ControlNAF(TextoAEntero(EditNAFProvincia->text()), TextoAEntero(EditNAFNumero->text())));
    EditNAFNumero->selectAll();
}

void TPanelDigitos::BotCopPPPNAFClick()
{
    // The copied form is province/number/control, for example "08/00000123/" followed by the
    // control.
    Copiar(EditNAFProvincia->text() + QLatin1Char('/') + EditNAFNumero->text() + QLatin1Char('/') + CodNAF->text());
}

// ---- bank account, Spanish or of other countries ----

void TPanelDigitos::EditCCCBancoKeyPress(QChar &c)
{
    if (c == Asterisco) {
        // '*' empties the whole Spanish account group, IBAN included, and starts again at the
        // bank.
        for (QLineEdit *campo : {static_cast<QLineEdit *>(EditCCCBanco), static_cast<QLineEdit *>(EditCCCSucursal), CodCCC,
                                 static_cast<QLineEdit *>(EditCCCNumero), CodIBAN})
            campo->clear();
        EditCCCBanco->setFocus(Qt::OtherFocusReason);
        c = QChar();
    } else if (c == Intro) {
        EditCCCBancoExit();
        c = QChar();
    }
}

void TPanelDigitos::EditCCCBancoChange()
{
    // The clearing cascades. A bank shorter than two characters empties the branch, so the branch
    // test that follows also clears the control and the number.
    if (EditCCCBanco->text().size() < 2) {
        EditCCCSucursal->clear();
        CodCCC->clear();
        EditCCCNumero->clear();
    }
    if (EditCCCSucursal->text().size() < 2) {
        CodCCC->clear();
        EditCCCNumero->clear();
    }
    // Both bank and branch are connected here. sender() tells which one changed. When the slot is
    // called directly there is no sender, and nothing advances.
    auto *cambiado = qobject_cast<QLineEdit *>(sender());
    // Four digits complete a bank or branch. The focus moves on, then the group is recomputed.
    if (cambiado && cambiado->hasFocus() && cambiado->text().size() >= 4) {
        SiguienteControl(cambiado);
        EditCCCBancoExit();
    }
}

void TPanelDigitos::EditCCCNumeroChange()
{
    CodCCC->clear();
    CodIBAN->clear();
}

void TPanelDigitos::EditCCCBancoExit()
{
    RellenarConCeros(EditCCCBanco, 4);
    RellenarConCeros(EditCCCSucursal, 4);
    // The account stays text, so all ten digits survive.
    if (EnBlanco(EditCCCNumero))
        EditCCCNumero->clear();
    else
        EditCCCNumero->setText(ReemplazarTexto(RellenarIzda(QuitarEspacios(EditCCCNumero->text()), 10),
                                               QStringLiteral(" "), QStringLiteral("0")));
    if (EditCCCBanco->text().isEmpty() || EditCCCSucursal->text().isEmpty() || EditCCCNumero->text().isEmpty()) {
        CodCCC->clear();
        return;
    }
    const QString banco = EditCCCBanco->text();
    const QString sucursal = EditCCCSucursal->text();
    const QString numero = EditCCCNumero->text();
    // ControlCCC gets bank/branch/  /number, with a blank pair where the control goes, for example
    // "2100/0418/  /0200051332".
    CodCCC->setText(ControlCCC(banco + QLatin1Char('/') + sucursal + QStringLiteral("/  /") + numero));
    if (EditCCCNumero->hasFocus()) {
        EditCCCNumero->setFocus(Qt::OtherFocusReason);
        EditCCCNumero->selectAll();
    }
    // The IBAN is computed from the country and the twenty digits bank+branch+control+number. So
    // each new control also refreshes CodIBAN.
    CodIBAN->setText(CalculaCodIBAN(PaisIBAN->text(), banco + sucursal + CodCCC->text() + numero));
}

void TPanelDigitos::Label28Click()
{
    // Whether PaisIBAN is enabled is the mode itself. Enabled means accounts of other countries,
    // and SpeedButton3Click reads the same flag.
    const bool otrosPaises = !PaisIBAN->isEnabled();
    PaisIBAN->setEnabled(otrosPaises);
    ECuentaIBAN->setVisible(otrosPaises);
    for (QLineEdit *campo : {static_cast<QLineEdit *>(EditCCCBanco), static_cast<QLineEdit *>(EditCCCSucursal), CodCCC,
                             static_cast<QLineEdit *>(EditCCCNumero)}) {
        // In other-countries mode the Spanish fields are hidden. Going back to Spanish mode shows
        // them empty.
        campo->setVisible(!otrosPaises);
        if (!otrosPaises)
            campo->clear();
    }
    if (otrosPaises) {
        PaisIBAN->clear();
        ECuentaIBAN->clear();
        Label28->setToolTip(QStringLiteral("Click aqui para calcular Iban de cuentas españolas"));
        PaisIBAN->setFocus(Qt::OtherFocusReason);
    } else {
        // Spanish mode always uses the country code "ES".
        PaisIBAN->setText(QStringLiteral("ES"));
        Label28->setToolTip(QStringLiteral("Click aqui para calcular Iban otros paises"));
        EditCCCBanco->setFocus(Qt::OtherFocusReason);
    }
}

void TPanelDigitos::PaisIBANKeyPress(QChar &c)
{
    if (c == Asterisco || c == Intro)
        c = QChar();
}

// Any change of country makes the shown IBAN check digits stale.
void TPanelDigitos::PaisIBANChange() { CodIBAN->clear(); }

void TPanelDigitos::ECuentaIBANKeyPress(QChar &c)
{
    if (c == Asterisco) {
        ECuentaIBAN->clear();
        CodIBAN->clear();
        PaisIBAN->setFocus(Qt::OtherFocusReason);
        c = QChar();
    } else if (c == Intro) {
        ECuentaIBANExit();
        c = QChar();
    }
}

void TPanelDigitos::ECuentaIBANExit()
{
    // Check digits of no account at all would be copied as if they meant something.
    if (EnBlanco(ECuentaIBAN)) {
        CodIBAN->clear();
        return;
    }
    CodIBAN->setText(CalculaCodIBAN(PaisIBAN->text(), ECuentaIBAN->text()));
}

void TPanelDigitos::BotCopCCCaPPPClick()
{
    const QChar guion(u'-');
    Copiar(EditCCCBanco->text() + guion + EditCCCSucursal->text() + guion + CodCCC->text() + guion + EditCCCNumero->text());
}

void TPanelDigitos::SpeedButton3Click()
{
    // The account part follows the mode: the free account in other-countries mode, or the four
    // Spanish parts otherwise.
    QString iban = PaisIBAN->text() + CodIBAN->text();
    if (PaisIBAN->isEnabled())
        iban += ECuentaIBAN->text();
    else
        iban += EditCCCBanco->text() + EditCCCSucursal->text() + CodCCC->text() + EditCCCNumero->text();
    if (PaisIBAN->isEnabled())
        ECuentaIBANExit();
    else
        EditCCCBancoExit();
    // The text is grouped by AgruparDeCuatro before going to the clipboard.
    Copiar(AgruparDeCuatro(iban));
}

// ---- expediente ----

void TPanelDigitos::EditANYKeyPress(QChar &c)
{
    // '*' keeps the province, which comes from the settings, and empties only the year, the number
    // and the control.
    if (c == Asterisco) {
        EditANY->clear();
        EditNexp->clear();
        CodNexp->clear();
        EditANY->setFocus(Qt::OtherFocusReason);
        c = QChar();
    } else if (c == Intro) {
        EditProvExit();
        c = QChar();
    }
}

void TPanelDigitos::EditProvChange()
{
    auto *cambiado = qobject_cast<QLineEdit *>(sender());
    // The year shares this slot, but only the province is stored in cfg_.Provincia.
    if (cambiado == EditProv)
        cfg_.Provincia = EditProv->text();
    if (EditProv->text().size() < 2) {
        EditANY->clear();
        EditNexp->clear();
        CodNexp->clear();
    }
    // A refused expediente keeps the focus where the error sends it.
    if (cambiado && cambiado->hasFocus() && cambiado->text().size() >= 2 && CalcularExpediente())
        SiguienteControl(cambiado);
}

void TPanelDigitos::EditNexpChange()
{
    // Six digits complete the number. The focus moves on only if the expediente was accepted.
    if (EditNexp->hasFocus() && EditNexp->text().size() >= 6 && CalcularExpediente())
        SiguienteControl(EditNexp);
}

void TPanelDigitos::EditProvExit() { CalcularExpediente(); }

bool TPanelDigitos::CalcularExpediente()
{
    // Returning false while VolverA is pending also stops the change handlers from moving the
    // focus on.
    if (volviendo_)
        return false;
    if (EditProv->text().isEmpty() || EditANY->text().isEmpty() || EditNexp->text().isEmpty())
        return true;
    const int32_t anyo = TextoAEntero(EditANY->text());
    const int32_t numero = TextoAEntero(EditNexp->text());
    const QString control = ControlExpediente(TextoAEntero(EditProv->text()), anyo, numero);
    // Empty digits for a year and number that are not both 0 mean a part
    // (in practice the free-typed province) does not fit its place.
    if (control.isEmpty() && (anyo != 0 || numero != 0)) {
        CodNexp->clear();
        ui_.Error(QStringLiteral("Número de expediente erróneo"));
        VolverA(EditProv);
        return false;
    }
    CodNexp->setText(control);
    return true;
}

void TPanelDigitos::BotCopPPPNEXPClick()
{
    const QChar barra(u'/');
    Copiar(EditProv->text() + barra + EditANY->text() + barra + EditNexp->text() + barra + CodNexp->text());
}

// ---- Código Cuenta Cotización ----

void TPanelDigitos::EditProv2KeyPress(QChar &c)
{
    if (c == Asterisco) {
        EditProv2->clear();
        EditCCC->clear();
        CodCCC2->clear();
        EditProv2->setFocus(Qt::OtherFocusReason);
        c = QChar();
    } else if (c == Intro) {
        EditProv2Exit();
        // Enter computes the control and then selects the account, so the next typing replaces it.
        EditCCC->selectAll();
        c = QChar();
    }
}

void TPanelDigitos::EditProv2Change()
{
    // Every change of this province is written straight to cfg_.Provincia2.
    cfg_.Provincia2 = EditProv2->text();
    CodCCC2->clear(); // a control beside another province would be copied as if it were its own
    if (EditProv2->hasFocus() && EditProv2->text().size() >= 2)
        SiguienteControl(EditProv2);
}

void TPanelDigitos::EditCCCChange()
{
    // Only this group's own control is stale now; the bank group is not concerned.
    CodCCC2->clear();
}

void TPanelDigitos::EditProv2Exit()
{
    if (volviendo_ || EditProv2->text().isEmpty() || EditCCC->text().isEmpty())
        return;
    // If either text does not read as an integer under EnteroEstricto, or the account is negative,
    // control stays empty and the error below is shown.
    const std::optional<int> provincia = EnteroEstricto(EditProv2->text());
    const std::optional<int> cuenta = EnteroEstricto(EditCCC->text());
    QString control;
    if (provincia && cuenta && *cuenta >= 0) {
        if (EditCCC->text().size() < 6)
            EditCCC->setText(EnteroConCeros(*cuenta, 6));
        control = ControlCuentaCotizacion(*provincia, EditCCC->text());
    }
    if (control.isEmpty()) {
        ui_.Error(QStringLiteral("Número de Código Cuenta Cotización erróneo"));
        VolverA(EditProv2);
        return;
    }
    CodCCC2->setText(control);
}

void TPanelDigitos::BotCopCCC2Click()
{
    const QChar barra(u'/');
    Copiar(EditProv2->text() + barra + EditCCC->text() + barra + CodCCC2->text());
}
