#pragma once
// The thirteen short tunes of the alarm and the countdown, synthesised as
// sound samples, and their WAV files. No sound device is needed here.

#include <QByteArray>
#include <QList>
#include <QString>

namespace Melodias {

constexpr int Cantidad = 13;
constexpr int MuestreoWav = 22050;

// The preset name of tune n (1..13), "psWhisle" for 1; empty outside.
QString Nombre(int n);
// Tune n as mono samples in [-1, 1] at the given rate; empty when n is not 1..13.
QList<float> Sintetizar(int n, int muestreo);
// Tune n as a whole WAV file, 16-bit mono PCM; empty when n is not 1..13.
QByteArray Wav(int n, int muestreo = MuestreoWav);
// Writes tune n to a WAV file; false when n is no tune or the file could not be written.
bool EscribirWav(int n, const QString &ruta, int muestreo = MuestreoWav);

} // namespace Melodias
