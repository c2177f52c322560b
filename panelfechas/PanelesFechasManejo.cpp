// The date mode's option controls at work: business days, Saturdays, both
// ends, the weekdays, the date mask and the coefficient field, each change
// passed on to the date model.

#include "PanelesFechas.h"
#include "Configuracion.h"
#include "Controles.h"
#include "MaquinaFechas.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

using namespace Controles;

// The Habiles handler hangs on toggled, so a setChecked from code also resets the Saturdays. The
// other handlers hang on clicked, so only a user's click sends the focus back to the keypad.
void TPanelesFechas::Conectar()
{
    // Every change, by the user or by the program, reaches the date model
    // first; the handlers then read the model.
    connect(Habiles, &QCheckBox::toggled, this, [this](bool b) {
        // The model is set before HabilesClick, which reads habiles back from the model rather
        // than from b.
        fechas_.PonerHabiles(b);
        HabilesClick();
    });
    connect(SabadosNo, &QCheckBox::toggled, this, [this](bool b) { fechas_.PonerSabadosNo(b); });
    connect(AmbosInc, &QCheckBox::toggled, this, [this](bool b) { fechas_.PonerAmbosInc(b); });
    connect(DMA, &QCheckBox::toggled, this, [this](bool b) { fechas_.PonerDma(b); });
    connect(MascaraFecha, &QCheckBox::toggled, this, [this](bool b) { fechas_.PonerMascara(b); });
    connect(Mult15, &QCheckBox::toggled, this, [this](bool b) { fechas_.PonerMult15(b); });
    // Any text change, including the "1" that CoefClick writes, reaches the model through
    // EditCoefChange.
    connect(EditCoef, &QLineEdit::textChanged, this, [this] { EditCoefChange(); });

    connect(SabadosNo, &QCheckBox::clicked, this, [this] { SabadosNoClick(); });
    connect(AmbosInc, &QCheckBox::clicked, this, [this] { AmbosIncClick(); });
    connect(DMA, &QCheckBox::clicked, this, [this] { DMAClick(); });
    connect(MascaraFecha, &QCheckBox::clicked, this, [this] { MascaraFechaClick(); });
    connect(BotLimDias, &QToolButton::clicked, this, [this] { BotLimDiasClick(); });
    connect(BotCalendar, &QToolButton::clicked, this, [this] { BotCalendarClick(); });
    connect(BotPlazos, &QToolButton::clicked, this, [this] { BotPlazosClick(); });
    // l is captured by value, so each label's lambda hands LClick its own pointer.
    for (EtiquetaPulsable *l : {L, M, X, J, V, S, D})
        connect(l, &EtiquetaPulsable::pulsada, this, [this, l] { LClick(l); });
    connect(Coef, &QCheckBox::clicked, this, [this] { CoefClick(); });
    // At the end, the boxes show the options the model already holds without writing them back.
    MostrarOpciones();
}

void TPanelesFechas::MostrarOpciones()
{
    const MaquinaFechas::Opciones &o = fechas_.VerOpciones();
    const std::pair<QCheckBox *, bool> casillas[] = {{Habiles, o.habiles}, {SabadosNo, o.sabadosNo},
                                                     {AmbosInc, o.ambosInc}, {DMA, o.dma},
                                                     {MascaraFecha, o.mascara}, {Mult15, o.mult15}};
    for (const auto &[casilla, marcada] : casillas) {
        // Without the blocker, setChecked on Habiles would emit toggled, call HabilesClick, and
        // that would call MostrarOpciones again.
        const QSignalBlocker bloqueo(casilla);
        casilla->setChecked(marcada);
    }
    // The field is rewritten only when the model holds different text, so typing is not disturbed.
    // The blocker keeps EditCoefChange from running again.
    if (EditCoef->text() != o.coeficiente) {
        const QSignalBlocker bloqueo(EditCoef);
        EditCoef->setText(o.coeficiente);
    }
}

// ---- the days counted ----

void TPanelesFechas::LClick(EtiquetaPulsable *etiqueta)
{
    // Weekday numbers of the labels, Sunday 1 .. Saturday 7.
    static const int dias[] = {2, 3, 4, 5, 6, 7, 1};
    EtiquetaPulsable *const etiquetas[] = {L, M, X, J, V, S, D};
    // i is the label's position, or 7 when the pointer is not one of the seven, which the next
    // test rejects.
    const auto i = std::find(std::begin(etiquetas), std::end(etiquetas), etiqueta) - std::begin(etiquetas);
    if (i >= 7)
        return;
    // habiles is read before Seleccionar because a selection may switch business days. With a
    // calendar open, clicking L selects weekday 2 and turns habiles on, and HabilesClick then sets
    // the Saturdays.
    const bool habiles = fechas_.VerOpciones().habiles;
    // The mark follows the model's answer instead of flipping locally.
    Marcar(etiqueta, fechas_.Seleccionar(dias[i], calendario_));
    // The clear button is shown only while at least one day is selected.
    BotLimDias->setVisible(fechas_.Valores().seleccionados > 0);
    BotLimDias->update();
    if (fechas_.VerOpciones().habiles != habiles)
        HabilesClick();
}

void TPanelesFechas::BotLimDiasClick()
{
    for (EtiquetaPulsable *l : {L, M, X, J, V, S, D})
        Marcar(l, false);
    // The business-day option is left as the selection made it.
    fechas_.LimpiarSeleccion();
    BotLimDias->hide();
}

// Business days switched on or off: Saturdays come back as the settings
// have them, or go off.
void TPanelesFechas::HabilesClick()
{
    const bool habiles = fechas_.VerOpciones().habiles;
    // Example with Sabadosno set in the settings: off to on gives SabadosNo true, and on to off
    // gives false. The user's own choice is not kept between the two.
    fechas_.PonerSabadosNo(habiles && ajustes_.Sabadosno);
    SabadosNo->setEnabled(habiles);
    // PonerSabadosNo changed the model and not the box, so the boxes are shown again.
    MostrarOpciones();
    ventana_.foco();
}

// The model has already taken the new value through toggled; these handlers only give the focus
// back.
void TPanelesFechas::SabadosNoClick() { ventana_.foco(); }
void TPanelesFechas::AmbosIncClick() { ventana_.foco(); }
void TPanelesFechas::DMAClick() { ventana_.foco(); }

void TPanelesFechas::MascaraFechaClick()
{
    ventana_.foco();
    // The mask the model has just taken is applied.
    fechas_.CambiarMascara(fechas_.VerOpciones().mascara);
}

void TPanelesFechas::BotCalendarClick() { ventana_.calendario(); }

void TPanelesFechas::BotPlazosClick()
{
    // plazos may be left empty; foco, teclas and calendario are called without a check.
    if (ventana_.plazos)
        ventana_.plazos();
}

// ---- the coefficient field ----

void TPanelesFechas::CoefClick()
{
    if (Coef->isChecked()) {
        EditCoef->setEnabled(true);
        ColoresFijos::Rol(EditCoef, QPalette::Base, QPalette::Base);
        // Taking the focus runs FocusIn through TratarEditCoef, which turns the window's keys off.
        EditCoef->setFocus();
    } else {
        // "1" is written before the field is disabled, and its textChanged passes the coefficient
        // 1 to the model.
        EditCoef->setText(QStringLiteral("1"));
        ColoresFijos::Rol(EditCoef, QPalette::Base, QPalette::Light);
        EditCoef->setEnabled(false);
        ventana_.foco();
    }
}

void TPanelesFechas::EditCoefEnter() { ventana_.teclas(false); }

void TPanelesFechas::EditCoefExit()
{
    // A leading comma gets a zero: ",5" becomes "0,5".
    if (EditCoef->text().startsWith(QLatin1Char(',')))
        EditCoef->setText(QLatin1Char('0') + EditCoef->text());
    ventana_.teclas(true);
    ventana_.foco();
}

void TPanelesFechas::EditCoefKeyPress(QChar &c)
{
    // '.' becomes ',', so typing "0.75" gives "0,75". A null character tells TratarEditCoef that
    // the key is spent.
    if (c == QLatin1Char('.')) {
        c = QLatin1Char(',');
    } else if (c == QLatin1Char('\r')) {
        EditCoefExit();
        c = QChar();
    } else if (c == QChar(27)) {
        // Escape only moves the focus; the deferred FocusOut path then runs EditCoefExit.
        ventana_.foco();
        c = QChar();
    }
}

void TPanelesFechas::EditCoefChange()
{
    // PonerCoeficiente's result shows or hides Mult15. The boxes are then shown again in case the
    // model changed its options.
    Mult15->setVisible(fechas_.PonerCoeficiente(EditCoef->text()));
    MostrarOpciones();
}

bool TPanelesFechas::TratarEditCoef(QEvent *ev)
{
    switch (ev->type()) {
    case QEvent::FocusIn:
        EditCoefEnter();
        return false;
    case QEvent::FocusOut: {
        // Tab moves on through the window; any other way out returns to the keypad.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(ev)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false; // a message or a menu over the window: the field gets the focus back
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason) {
            if (EditCoef->text().startsWith(QLatin1Char(',')))
                EditCoef->setText(QLatin1Char('0') + EditCoef->text());
            ventana_.teclas(true);
        } else {
            // The exit waits one turn of the event loop until the focus has settled. If the field
            // has taken the focus back by then, nothing is done.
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
        // Return and Enter map to '\r' and Escape to 27; any other key uses the first character of
        // its text.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            c = QLatin1Char('\r');
        else if (k->key() == Qt::Key_Escape)
            c = QChar(27);
        else if (!k->text().isEmpty())
            c = k->text().at(0);
        // Keys without text, such as the arrows, go to the field untouched.
        if (c.isNull())
            return false;
        const QChar original = c;
        EditCoefKeyPress(c);
        if (c.isNull())
            return true;
        // A replaced character is inserted by hand and the original key is dropped.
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
