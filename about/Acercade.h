#pragma once
// The about window: the program's name, version and release date, the
// maker's mail and web links, and the check for a newer version on the
// update server that, when the user agrees, hands the installer to the
// browser and ends the program.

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

    Interfaz &ui_;
    Direcciones direcciones_;
    std::function<void()> terminar_;
    std::unique_ptr<Descarga> descarga_;
    Descarga::Limites limites_;
    std::optional<QStringList> carpetas_;

    QLabel *ProductName;
    QLabel *Versionlab;
    QLabel *Version;
    QLabel *Label1;
    QLabel *Fecha;
    QLabel *Label2;
    QLabel *Image1;
    QLabel *Label3;
    QLabel *DirCorreo;
    QLabel *Sitio;
    QPushButton *BotActualiza;
    QPushButton *OKButton;
};
