// The bounded download behind the update check.

#include "Descarga.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

DescargaLimitada::DescargaLimitada(QObject *parent) : QObject(parent), red_(new QNetworkAccessManager(this))
{
    plazo_.setSingleShot(true);
    connect(&plazo_, &QTimer::timeout, this, &DescargaLimitada::Fallar);
}

DescargaLimitada::~DescargaLimitada() { Cancelar(); }

void DescargaLimitada::Iniciar(const QUrl &direccion, Limites limites)
{
    Cancelar();
    cuerpo_.clear();
    limiteBytes_ = limites.bytes;
    QNetworkRequest peticion(direccion);
    peticion.setTransferTimeout(limites.milisegundos);
    // A cached copy of an earlier check must never pass for a new answer.
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    peticion.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tallyra"));
    respuesta_ = red_->get(peticion);
    connect(respuesta_, &QNetworkReply::metaDataChanged, this, &DescargaLimitada::Cabeceras);
    connect(respuesta_, &QNetworkReply::readyRead, this, &DescargaLimitada::Leer);
    connect(respuesta_, &QNetworkReply::finished, this, &DescargaLimitada::Fin);
    plazo_.start(limites.milisegundos);
}

void DescargaLimitada::Cancelar()
{
    plazo_.stop();
    Soltar();
}

// Disconnects and aborts the reply, so that no late signal reaches us.
void DescargaLimitada::Soltar()
{
    if (!respuesta_)
        return;
    QNetworkReply *r = respuesta_;
    respuesta_ = nullptr;
    r->disconnect(this);
    r->abort();
    r->deleteLater();
}

void DescargaLimitada::Fallar()
{
    Cancelar();
    emit terminada(false, QByteArray());
}

void DescargaLimitada::Cabeceras()
{
    if (!respuesta_)
        return;
    const QVariant largo = respuesta_->header(QNetworkRequest::ContentLengthHeader);
    if (largo.isValid() && largo.toLongLong() > limiteBytes_)
        Fallar();
}

void DescargaLimitada::Leer()
{
    if (!respuesta_)
        return;
    cuerpo_ += respuesta_->read(limiteBytes_ + 1 - cuerpo_.size());
    if (cuerpo_.size() > limiteBytes_)
        Fallar();
}

void DescargaLimitada::Fin()
{
    if (!respuesta_)
        return;
    Leer();
    if (!respuesta_)
        return;
    const int estado = respuesta_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool bien = respuesta_->error() == QNetworkReply::NoError && estado >= 200 && estado < 300;
    plazo_.stop();
    Soltar();
    emit terminada(bien, bien ? cuerpo_ : QByteArray());
}
