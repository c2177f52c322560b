#pragma once
// The about window: the program's name, version and release date, the
// edition of the official holidays in use and the years it covers, the
// maker's mail and web links, and the check for a newer version on the
// update server that, when the user agrees, hands the installer to the
// browser and ends the program. The same check installs a newer edition of
// the official holidays when the server offers one.

#include "Descarga.h"
#include "Direcciones.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Interfaz;
class QLabel;
class QPushButton;

class TFormAcercade : public QDialog {
    Q_OBJECT

public:
    // terminar ends the program without the main window's closing sequence;
    // it is called once, after the installer address went to the system.
    TFormAcercade(Interfaz &ui, const Direcciones &direcciones, const QString &version, const QString &fecha,
                  std::function<void()> terminar, QWidget *parent = nullptr);

    // The download's bounds; the defaults suit a real connection.
    void FijarLimites(Descarga::Limites limites) { limites_ = limites; }
    // The same for the official holidays' file; its size bound is the one
    // their reader accepts.
    void FijarLimitesFestivos(int milisegundos) { limitesFestivos_.milisegundos = milisegundos; }
    // Where the download's library is looked for; the program's own folders
    // unless a test points at its build tree.
    void FijarCarpetas(const QStringList &carpetas) { carpetas_ = carpetas; }

    void OKButtonClick();
    // Starts the check; the answer arrives while the window stays usable.
    void BotActualizaClick();
    void DirCorreoClick();
    void SitioClick();
    bool Comprobando() const { return descarga_ && descarga_->EnCurso(); }

signals:
    // The check has ended, with whatever message it gave.
    void comprobacionTerminada();

protected:
    // Closing stops a check still waiting for the server.
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void FormCreate();
    // The download, its library loaded on first use.
    Descarga &Red();
    void VersionDescargada(bool ok, const QByteArray &contenido);
    // What the check has to say of the official holidays; empty when the
    // server offers none.
    struct NotaFestivos {
        QString texto;
        bool aviso = false; // a fault, rather than news
        bool alDia = false; // nothing newer: said together with the program's answer
    };
    void FestivosDescargados(const QString &publicada, bool ok, const QByteArray &contenido);
    void Responder(const std::optional<QString> &publicada, const NotaFestivos &nota);
    void MostrarFestivos();

    Interfaz &ui_;
    Direcciones direcciones_;
    std::function<void()> terminar_;
    std::unique_ptr<Descarga> descarga_;
    Descarga::Limites limites_;
    Descarga::Limites limitesFestivos_;
    std::optional<QStringList> carpetas_;

    QLabel *ProductName;
    QLabel *Versionlab;
    QLabel *Version;
    QLabel *Label1;
    QLabel *Fecha;
    QLabel *LabelFestivos;
    QLabel *Festivos;
    QLabel *Label2;
    QLabel *Image1;
    QLabel *Label3;
    QLabel *DirCorreo;
    QLabel *Sitio;
    QPushButton *BotActualiza;
    QPushButton *OKButton;
};
