#pragma once
// One bounded download into memory: a time limit and a size limit, so that a
// server that never answers or sends too much cannot hold the program.

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class DescargaLimitada : public QObject {
    Q_OBJECT

public:
    struct Limites {
        int milisegundos = 15000;
        qint64 bytes = 64 * 1024;
    };

    explicit DescargaLimitada(QObject *parent = nullptr);
    ~DescargaLimitada() override;

    // Starts fetching direccion; terminada follows exactly once, unless
    // Cancelar comes first. A download already running is cancelled.
    void Iniciar(const QUrl &direccion, Limites limites);
    // Stops the transfer without any signal.
    void Cancelar();
    bool EnCurso() const { return respuesta_ != nullptr; }

signals:
    // ok with the whole body of a 2xx answer; otherwise ok is false.
    void terminada(bool ok, const QByteArray &cuerpo);

private:
    void Leer();
    void Cabeceras();
    void Fin();
    void Fallar();
    void Soltar();

    QNetworkAccessManager *red_;
    QNetworkReply *respuesta_ = nullptr;
    QTimer plazo_;
    QByteArray cuerpo_;
    qint64 limiteBytes_ = 0;
};
