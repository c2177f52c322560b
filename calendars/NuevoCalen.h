#pragma once
// The dialog that makes a new calendar file from the current one, as a full
// copy or as an empty table, or from the official holidays of a community,
// and makes it the current calendar.

#include "AmbitosOficiales.h"
#include "DatosOficiales.h"

#include <QDialog>
#include <QString>
#include <optional>

class BaseCalendario;
class Interfaz;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The two settings the dialog reads and changes: the current calendar's
// file name and the folder calendars live in.
struct AjustesCalendario {
    QString &Calendario;
    QString &DirCalendar;
};

class TFormNuevoCalen : public QDialog {
    Q_OBJECT

public:
    TFormNuevoCalen(Interfaz &ui, BaseCalendario &BD, AjustesCalendario ajustes, QWidget *parent = nullptr);

    // The current calendar's file name, set by the caller before showing.
    QString CalendarioActual;
    // The name the dialog opens with; empty unless the user already typed one.
    QString NombrePropuesto;

    QLabel *Label1;
    QLineEdit *Nombre;
    QLabel *Label2;
    QLabel *LNomCalendar;
    QGroupBox *Seleccion;
    QRadioButton *CopiarDelActual;
    QRadioButton *EnBlanco;
    QLabel *LComunidad;
    // "Solo festivos nacionales" (the copy or the blank table above), or a
    // community, or a place within one, whose official calendar is made.
    QComboBox *Comunidad;
    QLabel *LDatosOficiales;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    void FormShow();
    // Validates the name and creates the calendar; on any failure the error
    // box says why and the dialog stays open.
    void BitBtn1Click();
    // A community takes the place of the copy and proposes its name.
    void ComunidadChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Rechazar(const QString &mensaje);
    bool Vaciar();
    // Writes ruta whole, or not at all, with the calendar of the scope.
    void CrearOficial(const QString &ruta, const AmbitoOficial &ambito) const;
    const AmbitoOficial *AmbitoElegido() const;

    Interfaz &ui_;
    BaseCalendario &BD;
    AjustesCalendario ajustes_;
    std::optional<Oficiales::Datos> datos_;
    QList<AmbitoOficial> ambitos_;
    // The name the dialog last proposed, which a new choice may replace.
    QString nombreDeComunidad_;
};
