// The bounded download behind the update check, and the one function the
// library exports.

#include "DescargaLimitada.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

DescargaLimitada::DescargaLimitada(QObject *parent) : QObject(parent), red_(new QNetworkAccessManager(this))
{
    plazo_.setSingleShot(true);
    connect(&plazo_, &QTimer::timeout, this, &DescargaLimitada::Fallar);
}

DescargaLimitada::~DescargaLimitada() { Cancelar(); }

void DescargaLimitada::Iniciar(const QUrl &direccion, Limites limites, Descarga::Fin fin)
{
    Cancelar();
    fin_ = std::move(fin);
    cuerpo_.clear();
    excedida_ = false;
    limiteBytes_ = limites.bytes;
    QNetworkRequest peticion(direccion);
    peticion.setTransferTimeout(limites.milisegundos);
    // A cached copy of an earlier check must never pass for a new answer.
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    peticion.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tallyra"));
    respuesta_ = red_->get(peticion);
    connect(respuesta_, &QNetworkReply::metaDataChanged, this, &DescargaLimitada::Cabeceras);
    connect(respuesta_, &QNetworkReply::readyRead, this, &DescargaLimitada::Leer);
    connect(respuesta_, &QNetworkReply::finished, this, &DescargaLimitada::Acabada);
    plazo_.start(limites.milisegundos);
}

void DescargaLimitada::Cancelar()
{
    fin_ = nullptr;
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

// Everything is released before fin runs: it may start another download or
// destroy this one.
void DescargaLimitada::Terminar(bool ok, const QByteArray &cuerpo)
{
    Descarga::Fin fin = std::move(fin_);
    Cancelar();
    if (fin)
        fin(ok, cuerpo);
}

void DescargaLimitada::Fallar() { Terminar(false, QByteArray()); }

// A big error page is an error, not a file too big.
void DescargaLimitada::Exceder()
{
    const int estado = respuesta_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    excedida_ = estado >= 200 && estado < 300;
    Fallar();
}

void DescargaLimitada::Cabeceras()
{
    if (!respuesta_)
        return;
    const QVariant largo = respuesta_->header(QNetworkRequest::ContentLengthHeader);
    if (largo.isValid() && largo.toLongLong() > limiteBytes_)
        Exceder();
}

void DescargaLimitada::Leer()
{
    if (!respuesta_)
        return;
    cuerpo_ += respuesta_->read(limiteBytes_ + 1 - cuerpo_.size());
    if (cuerpo_.size() > limiteBytes_)
        Exceder();
}

void DescargaLimitada::Acabada()
{
    if (!respuesta_)
        return;
    Leer();
    if (!respuesta_)
        return;
    const int estado = respuesta_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool bien = respuesta_->error() == QNetworkReply::NoError && estado >= 200 && estado < 300;
    Terminar(bien, bien ? cuerpo_ : QByteArray());
}

extern "C" Q_DECL_EXPORT Descarga *tallyra_red_crear() { return new DescargaLimitada; }
