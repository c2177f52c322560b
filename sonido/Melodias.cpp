// The notes of each tune and the synthesiser that sounds them.

#include "Melodias.h"

#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace Melodias {

namespace {

// One note: a tone gliding from hz to hzFinal (0: steady), with up to two
// more voices above it for chords; hz 0 is a rest.
struct Nota {
    double hz;
    int ms;
    double hzFinal = 0;
    double voz2 = 0;
    double voz3 = 0;
};

using Tema = std::vector<Nota>;

constexpr double Do4 = 261.63, Mi4 = 329.63, Sol4 = 392.00, La4 = 440.00, Do4s = 277.18;
constexpr double Do5 = 523.25, Re5 = 587.33, Mi5 = 659.25, Fa5 = 698.46, Sol5 = 783.99, La5 = 880.00, Si5 = 987.77;
constexpr double Do6 = 1046.50, Mi6 = 1318.51;

Tema Repetir(const Tema &t, int veces)
{
    Tema r;
    for (int i = 0; i < veces; ++i)
        r.insert(r.end(), t.begin(), t.end());
    return r;
}

Tema Notas(int n)
{
    switch (n) {
    case 1: // psWhisle: a whistle up and a fall back
        return {{1200, 260, 2400}, {2400, 220, 1600}, {0, 40}, {1600, 120, 2200}};
    case 2: // psCall: a two-tone call, three times
        return Repetir({{Sol5, 150}, {0, 50}, {Do6, 150}, {0, 60}}, 3);
    case 3: // psChord: a held major chord
        return {{Do5, 900, 0, Mi5, Sol5}};
    case 4: // psClimb: up the scale
        return {{Do5, 90}, {Re5, 90}, {Mi5, 90}, {Fa5, 90}, {Sol5, 90}, {La5, 90}, {Si5, 90}, {Do6, 220}};
    case 5: // psDaze: a fast wobble
        return Repetir({{700, 40}, {760, 40}}, 11);
    case 6: // psEmergency: a siren up and down, twice
        return Repetir({{600, 400, 1200}, {1200, 400, 600}}, 2);
    case 7: // psError: two low buzzes
        return {{La4 / 2, 300, 0, La4}, {0, 80}, {La4 / 2, 300, 0, La4}};
    case 8: // psFall: a long slide down
        return {{1500, 750, 300}};
    case 9: // psHanging: an arpeggio left unresolved
        return {{Do5, 200}, {Mi5, 200}, {Sol5, 200}, {Si5, 900, 0, Sol5}};
    case 10: // psOfficial: a small fanfare
        return {{Sol4, 140}, {Do5, 140}, {Mi5, 140}, {Sol5, 380}, {0, 40}, {Mi5, 140}, {Sol5, 650, 0, Do5, Mi5}};
    case 11: // psOK: two short rising notes
        return {{La5, 100}, {0, 40}, {Mi6, 180}};
    case 12: // psWelcome: a rising greeting and a bright chord
        return {{Mi5, 180}, {Sol5, 180}, {Do6, 180}, {Do6, 550, 0, Mi6, Sol5}};
    case 13: // psWrong: two low notes falling
        return {{Sol4, 260, 0, Mi4}, {0, 50}, {Do4s, 520, 0, Do4}};
    default:
        return {};
    }
}

// Samples of one voice gliding from a to b, with soft edges against clicks.
void Sonar(std::vector<float> &destino, size_t desde, size_t muestras, double a, double b, int muestreo,
           float amplitud)
{
    const size_t borde = size_t(muestreo) * 6 / 1000;
    double fase = 0;
    for (size_t i = 0; i < muestras; ++i) {
        const double avance = muestras > 1 ? double(i) / double(muestras - 1) : 0;
        const double hz = b > 0 ? a + (b - a) * avance : a;
        fase += 2 * M_PI * hz / muestreo;
        double envolvente = 1;
        if (i < borde)
            envolvente = double(i) / double(borde);
        else if (muestras - i <= borde * 4)
            envolvente = double(muestras - i) / double(borde * 4);
        // A touch of the octave gives each tune a fuller, less beepy colour.
        const double onda = std::sin(fase) + 0.25 * std::sin(2 * fase);
        destino[desde + i] += float(amplitud * envolvente * onda / 1.25);
    }
}

} // namespace

QString Nombre(int n)
{
    static const char *const nombres[Cantidad] = {"psWhisle", "psCall",  "psChord",    "psClimb", "psDaze",
                                                   "psEmergency", "psError", "psFall", "psHanging", "psOfficial",
                                                   "psOK",    "psWelcome", "psWrong"};
    return n >= 1 && n <= Cantidad ? QString::fromLatin1(nombres[n - 1]) : QString();
}

QList<float> Sintetizar(int n, int muestreo)
{
    const Tema tema = Notas(n);
    if (tema.empty() || muestreo <= 0)
        return {};
    size_t total = 0;
    for (const Nota &nota : tema)
        total += size_t(muestreo) * nota.ms / 1000;
    std::vector<float> muestras(total, 0.0f);
    size_t pos = 0;
    for (const Nota &nota : tema) {
        const size_t largo = size_t(muestreo) * nota.ms / 1000;
        if (nota.hz > 0) {
            const int voces = 1 + (nota.voz2 > 0) + (nota.voz3 > 0);
            const float amplitud = 0.6f / float(voces);
            Sonar(muestras, pos, largo, nota.hz, nota.hzFinal, muestreo, amplitud);
            if (nota.voz2 > 0)
                Sonar(muestras, pos, largo, nota.voz2, 0, muestreo, amplitud);
            if (nota.voz3 > 0)
                Sonar(muestras, pos, largo, nota.voz3, 0, muestreo, amplitud);
        }
        pos += largo;
    }
    return QList<float>(muestras.begin(), muestras.end());
}

QByteArray Wav(int n, int muestreo)
{
    const QList<float> muestras = Sintetizar(n, muestreo);
    if (muestras.isEmpty())
        return {};
    const quint32 datos = quint32(muestras.size() * 2);
    QByteArray wav;
    wav.reserve(44 + int(datos));
    auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    u32(36 + datos);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(muestreo));
    u32(quint32(muestreo) * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(datos);
    for (float m : muestras)
        u16(quint16(qint16(std::lround(qBound(-1.0f, m, 1.0f) * 32767.0f))));
    return wav;
}

bool EscribirWav(int n, const QString &ruta, int muestreo)
{
    const QByteArray wav = Wav(n, muestreo);
    if (wav.isEmpty())
        return false;
    QSaveFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size() && f.commit();
}

} // namespace Melodias
