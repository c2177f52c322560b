#pragma once
// The download through Qt's network access, built into the library the
// program loads at its first update check.

#include "Descarga.h"

#include <QObject>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

class DescargaLimitada : public QObject, public Descarga {
public:
    explicit DescargaLimitada(QObject *parent = nullptr);
    ~DescargaLimitada() override;

    void Iniciar(const QUrl &direccion, Limites limites, Descarga::Fin fin) override;
    void Cancelar() override;
    bool EnCurso() const override { return respuesta_ != nullptr; }
    bool Excedida() const override { return excedida_; }

private:
    void Leer();
    void Cabeceras();
    void Acabada();
    void Fallar();
    void Exceder();
    void Terminar(bool ok, const QByteArray &cuerpo);
    void Soltar();

    QNetworkAccessManager *red_;
    QNetworkReply *respuesta_ = nullptr;
    QTimer plazo_;
    QByteArray cuerpo_;
    qint64 limiteBytes_ = 0;
    bool excedida_ = false;
    Descarga::Fin fin_;
};
