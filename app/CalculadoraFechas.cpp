// Date mode: the keys forward to the date model; the coefficient field,
// a window control, stays here.

#include "Calculadora.h"
#include "EtiquetaPulsable.h"

#include <QApplication>
#include <QFocusEvent>
#include <QProgressBar>
#include <QTimer>


void TFormCalculadora::VerPantalla1() { TextoPantalla1->setText(Maq.Fechas.Valores().entrada); }

// Every check box and the coefficient text are gathered and handed to the date model in a single
// call.
void TFormCalculadora::PasarOpcionesFechas()
{
    MaquinaFechas::Opciones o;
    o.habiles = Habiles->isChecked();
    o.sabadosNo = SabadosNo->isChecked();
    o.ambosInc = AmbosInc->isChecked();
    o.dma = DMA->isChecked();
    o.mascara = MascaraFecha->isChecked();
    o.mult15 = Mult15->isChecked();
    o.coeficiente = EditCoef->text();
    Maq.Fechas.PonerOpciones(o);
}

// ---- the coefficient field ----

void TFormCalculadora::CoefClick()
{
    // The palette is copied so that only its Base colour changes.
    QPalette p = EditCoef->palette();
    // Checked, the field is enabled with the normal base colour and gets the focus. Unchecked, it
    // goes back to "1", is greyed with the Light colour, is disabled and hands the focus to E.
    if (Coef->isChecked()) {
        EditCoef->setEnabled(true);
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        EditCoef->setPalette(p);
        EditCoef->setFocus();
    } else {
        EditCoef->setText(QStringLiteral("1"));
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Light));
        EditCoef->setPalette(p);
        EditCoef->setEnabled(false);
        E->setFocus();
    }
}

// KeyPreview stays off while the field has the focus and is turned back on when it is left.
void TFormCalculadora::EditCoefEnter() { KeyPreview = false; }

void TFormCalculadora::EditCoefExit()
{
    // A leading comma gets a zero, so ",5" becomes "0,5".
    if (EditCoef->text().startsWith(QLatin1Char(',')))
        EditCoef->setText(QLatin1Char('0') + EditCoef->text());
    KeyPreview = true;
    E->setFocus();
}

void TFormCalculadora::EditCoefKeyPress(QChar &c)
{
    // "." is typed as ",". Enter leaves the field. Esc only moves the focus to E, and the FocusOut
    // that follows then runs EditCoefExit through the deferred check. Both keys are swallowed.
    if (c == QLatin1Char('.')) {
        c = QLatin1Char(',');
    } else if (c == QLatin1Char('\r')) {
        EditCoefExit();
        c = QChar();
    } else if (c == QChar(27)) {
        E->setFocus();
        c = QChar();
    }
}

void TFormCalculadora::EditCoefChange()
{
    // When the coefficient does not admit Mult15, the option is unchecked as well as hidden, so no
    // hidden choice stays set.
    if (!MaquinaFechas::AdmiteMult15(EditCoef->text())) {
        Mult15->setChecked(false);
        Mult15->hide();
    } else {
        Mult15->show();
    }
}

bool TFormCalculadora::TratarEditCoef(QEvent *ev)
{
    switch (ev->type()) {
    case QEvent::FocusIn:
        EditCoefEnter();
        return false;
    case QEvent::FocusOut: {
        // Tab moves on through the window; any other way out returns to the keypad.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(ev)->reason();
        // The focus is lost for a moment only, so KeyPreview is left off.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false; // a message or a menu over the window: the field gets the focus back
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason) {
            if (EditCoef->text().startsWith(QLatin1Char(',')))
                EditCoef->setText(QLatin1Char('0') + EditCoef->text());
            KeyPreview = true;
        } else {
            // The check runs once pending events are handled. If the focus has come back to the
            // field by then, nothing is done.
            QTimer::singleShot(0, this, [this] {
                if (QApplication::focusWidget() != EditCoef)
                    EditCoefExit();
            });
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(ev);
        QChar c;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            c = QLatin1Char('\r');
        else if (k->key() == Qt::Key_Escape)
            c = QChar(27);
        else if (!k->text().isEmpty())
            c = k->text().at(0);
        // Keys with no text that are neither Enter nor Esc pass on to the field unchanged.
        if (c.isNull())
            return false;
        const QChar original = c;
        EditCoefKeyPress(c);
        if (c.isNull())
            return true;
        // A replaced character is inserted by hand and the original key is swallowed; for example
        // "." inserts ",". An unchanged key returns false and the field handles it itself.
        if (c != original) {
            EditCoef->insert(QString(c));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
