#pragma once
// The annual calendar window: the year view of the current calendar, its
// print, and the link to the Social Security's labour-calendar page.

#include <QDialog>
#include <QString>

class BaseCalendario;
class ErrorCalendario;
class Interfaz;
class QPushButton;
class TFormImportarFestivos;
class TFrameCalendarioAnual;

class TFormManCalen : public QDialog {
    Q_OBJECT

public:
    // calendario: the setting naming the file, for the caption; servidorSS:
    // the host of the Social Security's web site.
    TFormManCalen(Interfaz &ui, BaseCalendario &BD, const QString &calendario, bool sabadoNoHabil,
                  const QString &servidorSS, QWidget *parent = nullptr);
    ~TFormManCalen() override;

    // What the main window says instead of opening it when no calendar is open.
    static QString SinCalendario();

    bool SabadoNoHabil;

    void FormShow();
    void FormClose();
    void BotCerrarClick();
    void BotImprimirClick();
    void BotEnlaceSSClick();
    // Adds the days of an .ics file the user picks and confirms in a preview.
    void BotImportarClick();
    // Adds the official holidays of a community the user picks and confirms
    // in the same preview.
    void BotOficialesClick();
    // Writes the holidays of the years the user picks as an .ics file.
    void BotExportarClick();

protected:
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    // Shows the preview and stores the days the user confirms in one
    // transaction; throws ErrorCalendario, the calendar untouched, when it cannot.
    void Importar(TFormImportarFestivos &dialogo);
    // Why nothing was imported, with the store's reason.
    void NoImportados(const ErrorCalendario &e);

    Interfaz &ui_;
    BaseCalendario &BD_;
    QString calendario_;
    QString servidorSS_;
    TFrameCalendarioAnual *FrameCalendarioAnual1;
    QPushButton *BotCerrar;
    QPushButton *BotImprimir;
    QPushButton *BotEnlaceSS;
    QPushButton *BotImportar;
    QPushButton *BotOficiales;
    QPushButton *BotExportar;
};
