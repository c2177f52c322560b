// Tunes synthesised for the output device's format and played by a sink
// that lives on the sound thread.

#include "SonidoQt.h"

#include "Melodias.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QHash>
#include <QMediaDevices>
#include <QQueue>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cmath>

namespace {

// The tune's samples in the device's own format, every channel alike.
QByteArray Muestras(int n, const QAudioFormat &formato)
{
    // Samples are made at the device's own rate, so no resampling is needed.
    const QList<float> muestras = Melodias::Sintetizar(n, formato.sampleRate());
    // A format that reports no channels is treated as mono, not as frames with no bytes.
    const int canales = qMax(1, formato.channelCount());
    const int bytes = formato.bytesPerSample();
    QByteArray datos;
    datos.reserve(int(muestras.size()) * canales * bytes);
    for (float m : muestras) {
        m = qBound(-1.0f, m, 1.0f);
        char b[4];
        switch (formato.sampleFormat()) {
        // UInt8 maps -1 to 0 and 1 to 255, with silence near the middle. Only the first byte of b
        // is copied, because bytesPerSample is 1.
        case QAudioFormat::UInt8: b[0] = char(quint8(std::lround((m + 1.0f) * 127.5f))); break;
        case QAudioFormat::Int16: qToLittleEndian(qint16(std::lround(m * 32767.0f)), b); break;
        case QAudioFormat::Int32: qToLittleEndian(qint32(std::lround(double(m) * 2147483647.0)), b); break;
        case QAudioFormat::Float: qToLittleEndian(m, b); break;
        // Any other sample format gives empty data, which Siguiente skips as nothing to play.
        default: return {};
        }
        // The same sample goes to every channel, so the mono tune sounds alike in each.
        for (int c = 0; c < canales; ++c)
            datos.append(b, bytes);
    }
    return datos;
}

} // namespace

// Works on the sound thread: one sink at a time, the rest queued.
class ReproductorHilo : public QObject {
public:
    ReproductorHilo()
    {
        guardia_.setSingleShot(true);
        QObject::connect(&guardia_, &QTimer::timeout, this, [this] { Terminar(); });
    }

    void Encolar(int n)
    {
        // A stuck device must not pile up tunes without end.
        if (cola_.size() >= MaxCola)
            return;
        cola_.enqueue(n);
        // A tune already playing picks up the queue through Terminar when it ends.
        if (!sink_)
            Siguiente();
    }

    void Parar()
    {
        cola_.clear();
        Terminar();
    }

private:
    static constexpr int MaxCola = 4;

    void Siguiente()
    {
        // Guards against starting a second sink while one still plays.
        if (sink_ || cola_.isEmpty())
            return;
        const int n = cola_.dequeue();
        const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
        // With no output device, the whole queue is dropped.
        if (dispositivo.isNull()) {
            cola_.clear();
            return;
        }
        QAudioFormat formato;
        formato.setSampleRate(Melodias::MuestreoWav);
        formato.setChannelCount(1);
        formato.setSampleFormat(QAudioFormat::Int16);
        // If the device cannot take 22050 Hz mono Int16, the tune is synthesised in the device's
        // preferred format instead.
        if (!dispositivo.isFormatSupported(formato))
            formato = dispositivo.preferredFormat();
        if (!formato.isValid()) {
            cola_.clear();
            return;
        }
        const QByteArray datos = Muestras(n, formato);
        // An unplayable tune is skipped and the next queued one is tried.
        if (datos.isEmpty())
            return Siguiente();
        buffer_ = new QBuffer(this);
        buffer_->setData(datos);
        buffer_->open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(dispositivo, formato, this);
        // The lambda captures the sink, so a late signal from a sink already replaced cannot end
        // the tune after it. Terminar is also deferred to a later event-loop turn rather than
        // called inside the sink's own signal.
        QObject::connect(sink_, &QAudioSink::stateChanged, this, [this, sink = sink_](QAudio::State estado) {
            if (estado == QAudio::IdleState || estado == QAudio::StoppedState)
                QTimer::singleShot(0, this, [this, sink] {
                    if (sink_ == sink)
                        Terminar();
                });
        });
        sink_->start(buffer_);
        // The guard below is set to the tune's length plus 1.5 s. At 22050 Hz mono 16-bit, one
        // second is 44100 bytes, so 44100 bytes of tune give 1000 + 1500 = 2500 ms.
        if (sink_->error() != QAudio::NoError) {
            Terminar();
            return;
        }
        // However the device behaves, the next tune is not held back for long.
        guardia_.start(int(qint64(datos.size()) * 1000 / qMax(1, formato.bytesForDuration(1000000))) + 1500);
    }

    void Terminar()
    {
        guardia_.stop();
        if (sink_) {
            // Disconnecting before stop keeps the stop's own state change from calling back.
            QObject::disconnect(sink_, nullptr, this, nullptr);
            sink_->stop();
            // deleteLater, because this can run from a chain started by the sink's own signal.
            sink_->deleteLater();
            sink_ = nullptr;
        }
        if (buffer_) {
            buffer_->deleteLater();
            buffer_ = nullptr;
        }
        // The next tune starts on a later turn, not nested inside this call.
        if (!cola_.isEmpty())
            QTimer::singleShot(0, this, [this] { Siguiente(); });
    }

    // Queued tune numbers, at most MaxCola of them.
    QQueue<int> cola_;
    // sink_ and buffer_ are non-null only while a tune plays; Terminar clears both.
    QAudioSink *sink_ = nullptr;
    QBuffer *buffer_ = nullptr;
    QTimer guardia_;
};

// Neither object has a parent: the player must have none to move threads, and both are deleted by
// hand.
SonidoQt::SonidoQt() : hilo_(new QThread), reproductor_(new ReproductorHilo)
{
    hilo_->setObjectName(QStringLiteral("Sonido"));
    reproductor_->moveToThread(hilo_);
    hilo_->start(QThread::LowPriority);
}

SonidoQt::~SonidoQt()
{
    // Stopping, deleting the player and quitting all run on the sound thread, where its sink and
    // timer live. If the thread does not finish within 3 s, the thread object is left alive
    // instead of being destroyed while it still runs.
    QMetaObject::invokeMethod(
        reproductor_,
        [r = reproductor_] {
            r->Parar();
            delete r;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // An audio back end that hangs must not hold the program at its end.
    if (hilo_->wait(3000))
        delete hilo_;
}

// Out-of-range numbers, 0 included, choose tune 1.
void SonidoQt::Seleccionar(int n) { melodia_ = (n >= 1 && n <= Melodias::Cantidad) ? n : 1; }

void SonidoQt::Tocar()
{
    // The tune number is copied now, so a later Seleccionar does not change a play already asked
    // for.
    QMetaObject::invokeMethod(reproductor_, [r = reproductor_, n = melodia_] { r->Encolar(n); },
                              Qt::QueuedConnection);
}

// Runs on the caller's thread and does not use the player.
void SonidoQt::Pitido() { QApplication::beep(); }

// What the program resolves after loading this library.
extern "C" Q_DECL_EXPORT Sonido *tallyra_sonido_crear() { return new SonidoQt; }
