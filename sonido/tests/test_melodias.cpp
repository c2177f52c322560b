// The thirteen tunes rendered to WAV files and read back: well formed,
// within their length bounds and each unlike the others.

#include "Melodias.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

// Holds the sample rate read from the header and every sample scaled to the range -1 to just under
// 1. Segundos is sample count over rate: 22050 samples at 44100 Hz give 0.5 s.
struct Leida {
    int muestreo = 0;
    QList<double> muestras;
    double Segundos() const { return double(muestras.size()) / muestreo; }
};

// Reads back a 16-bit mono PCM WAV file; empty when it is not one.
Leida LeerWav(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    // Accepts only the canonical 44-byte header: "RIFF" at byte 0, "WAVEfmt " at byte 8 and "data"
    // at byte 36, with the samples starting right after.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt " || b.mid(36, 4) != "data")
        return {};
    const char *d = b.constData();
    // The format tag must be 1 (PCM), the channels 1 and the bits per sample 16. The RIFF size
    // must equal the file size minus 8, and the data size the file size minus 44, so a truncated
    // or padded file is refused.
    if (qFromLittleEndian<quint16>(d + 20) != 1 || qFromLittleEndian<quint16>(d + 22) != 1
        || qFromLittleEndian<quint16>(d + 34) != 16 || qFromLittleEndian<quint32>(d + 4) != quint32(b.size() - 8)
        || qFromLittleEndian<quint32>(d + 40) != quint32(b.size() - 44))
        return {};
    Leida l;
    l.muestreo = int(qFromLittleEndian<quint32>(d + 24));
    // Each little-endian 16-bit sample is divided by 32768, so -32768 reads as -1.0; a trailing
    // odd byte is left out by the i + 1 bound.
    for (int i = 44; i + 1 < b.size(); i += 2)
        l.muestras << qFromLittleEndian<qint16>(d + i) / 32768.0;
    return l;
}

// Share of the tune's energy in each of a row of bands from 150 to 3000 Hz.
QList<double> Espectro(const Leida &l)
{
    // The Goertzel algorithm is run once per band, giving the energy of the tune at that single
    // frequency.
    QList<double> bandas;
    double total = 0;
    for (int k = 0; k < 40; ++k) {
        // The bands are log-spaced: k = 0 gives 150 Hz, k = 39 gives 150 · 20 = 3000 Hz, and each
        // step multiplies by 20^(1/39).
        const double hz = 150 * std::pow(20.0, k / 39.0);
        const double w = 2 * M_PI * hz / l.muestreo;
        double s1 = 0, s2 = 0;
        for (double x : l.muestras) {
            const double s0 = x + 2 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // Power at hz, computed from the last two filter states.
        const double e = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
        bandas << e;
        total += e;
    }
    // Each band becomes a share of the total, so the shares add up to 1. The sum of absolute
    // differences between two tunes is then at most 2.
    for (double &e : bandas)
        e /= total;
    return bandas;
}

} // namespace

class TestMelodias : public QObject {
    Q_OBJECT
private slots:
    void trecePresetsConNombre();
    void ficherosDentroDeLimites();
    void todasDistintas();
    void numerosFueraDeRango();
};

void TestMelodias::trecePresetsConNombre()
{
    // Three names are pinned to fixed numbers. The set then holds 13 entries only when no two
    // names repeat and Cantidad reaches 13.
    QCOMPARE(Melodias::Nombre(1), QStringLiteral("psWhisle"));
    QCOMPARE(Melodias::Nombre(6), QStringLiteral("psEmergency"));
    QCOMPARE(Melodias::Nombre(13), QStringLiteral("psWrong"));
    QSet<QString> nombres;
    for (int n = 1; n <= Melodias::Cantidad; ++n)
        nombres << Melodias::Nombre(n);
    QCOMPARE(nombres.size(), 13);
}

void TestMelodias::ficherosDentroDeLimites()
{
    // The directory and the files written into it are removed when it goes out of scope.
    QTemporaryDir dir;
    for (int n = 1; n <= Melodias::Cantidad; ++n) {
        const QString ruta = dir.filePath(QStringLiteral("tema%1.wav").arg(n));
        QVERIFY(Melodias::EscribirWav(n, ruta));
        const Leida l = LeerWav(ruta);
        QVERIFY2(l.muestreo == Melodias::MuestreoWav, qPrintable(ruta));
        // Every tune must last between 0.3 and 3 seconds; the message shows the length found.
        QVERIFY2(l.Segundos() >= 0.3 && l.Segundos() <= 3.0, qPrintable(QString::number(l.Segundos())));
        double pico = 0;
        for (double x : l.muestras)
            pico = qMax(pico, std::abs(x));
        // Audible, never clipped, and no click at either end.
        QVERIFY2(pico > 0.2 && pico < 0.99, qPrintable(QString::number(pico)));
        // The start must be near silence, with a looser bound on the last sample.
        QVERIFY(std::abs(l.muestras.first()) < 0.01);
        QVERIFY(std::abs(l.muestras.last()) < 0.05);
    }
}

void TestMelodias::todasDistintas()
{
    QTemporaryDir dir;
    QList<Leida> temas;
    QList<QList<double>> espectros;
    for (int n = 1; n <= Melodias::Cantidad; ++n) {
        const QString ruta = dir.filePath(QStringLiteral("tema%1.wav").arg(n));
        QVERIFY(Melodias::EscribirWav(n, ruta));
        temas << LeerWav(ruta);
        espectros << Espectro(temas.last());
    }
    // Each of the 78 pairs of the thirteen tunes is compared once.
    for (int a = 0; a < temas.size(); ++a)
        for (int b = a + 1; b < temas.size(); ++b) {
            double distancia = 0;
            for (int k = 0; k < espectros[a].size(); ++k)
                distancia += std::abs(espectros[a][k] - espectros[b][k]);
            // Pairs whose lengths differ by under 50 ms must differ in spectrum by more than 0.3.
            // Pairs of clearly different length pass this check on length alone.
            const bool otroLargo = std::abs(temas[a].Segundos() - temas[b].Segundos()) >= 0.05;
            // Index a holds tune a + 1, hence the +1 in the names.
            QVERIFY2(otroLargo || distancia > 0.3,
                     qPrintable(QStringLiteral("%1 y %2 suenan igual").arg(Melodias::Nombre(a + 1), Melodias::Nombre(b + 1))));
            // However close in length, no two share their spectrum.
            QVERIFY2(distancia > 0.1, qPrintable(QStringLiteral("%1 y %2: %3").arg(a + 1).arg(b + 1).arg(distancia)));
        }
}

void TestMelodias::numerosFueraDeRango()
{
    QTemporaryDir dir;
    // The values 0, 14 and -1 lie just outside 1..13. For each, every lookup gives an empty result
    // and every write fails.
    for (int n : {0, 14, -1}) {
        QVERIFY(Melodias::Nombre(n).isEmpty());
        QVERIFY(Melodias::Wav(n).isEmpty());
        QVERIFY(!Melodias::EscribirWav(n, dir.filePath(QStringLiteral("x.wav"))));
    }
    // The folder does not exist inside the temporary directory, so the write must fail even for a
    // valid tune.
    QVERIFY(!Melodias::EscribirWav(1, dir.filePath(QStringLiteral("no/existe/x.wav"))));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestMelodias)
#include "test_melodias.moc"
