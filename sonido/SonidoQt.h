#pragma once
// The tunes played through Qt Multimedia on a thread of their own, queued
// one after another. Without a sound device, with a busy one or a failing
// audio back end, the tunes are dropped and the program goes on in silence.

#include "Sonido.h"

class QThread;
class ReproductorHilo;

class SonidoQt final : public Sonido {
public:
    SonidoQt();
    ~SonidoQt() override;
    SonidoQt(const SonidoQt &) = delete;
    SonidoQt &operator=(const SonidoQt &) = delete;

    void Seleccionar(int n) override;
    void Tocar() override;
    void Pitido() override;

private:
    int melodia_ = 1;
    QThread *hilo_ = nullptr;
    ReproductorHilo *reproductor_ = nullptr; // lives on hilo_
};
