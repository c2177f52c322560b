#pragma once
// The time the stopwatch, countdown and alarm read. The alarm follows the
// wall clock the user reads; everything that lasts is measured on a steady
// count that clock changes never move, so a countdown fires exactly once.

#include <QDateTime>

class Reloj {
public:
    virtual ~Reloj() = default;
    // Local date and time as the user reads it on the wall clock.
    virtual QDateTime Pared() const = 0;
    // Milliseconds from an arbitrary origin; never goes back, and counts the
    // time the machine spends suspended.
    virtual qint64 Transcurrido() const = 0;
};

// The machine's own clocks.
class RelojSistema final : public Reloj {
public:
    QDateTime Pared() const override;
    qint64 Transcurrido() const override;
};

// A clock that moves only when told: tests and replays.
class RelojManual final : public Reloj {
public:
    explicit RelojManual(const QDateTime &pared) : pared_(pared) {}
    QDateTime Pared() const override { return pared_; }
    qint64 Transcurrido() const override { return transcurrido_; }
    // Time passes: both clocks move on by ms.
    void Avanzar(qint64 ms);
    // The wall clock alone is set (a time zone change, the user's hand);
    // the steady count stays where it was.
    void CambiarPared(const QDateTime &pared) { pared_ = pared; }

private:
    QDateTime pared_;
    qint64 transcurrido_ = 0;
};
