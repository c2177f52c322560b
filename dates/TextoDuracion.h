#pragma once
// Durations in milliseconds as the stopwatch and the countdown write them,
// and times typed by the user read back as milliseconds.

#include <QString>

namespace TextoDuracion {

// "hh:mm:ss": hours of at least two digits, never wrapped at one day.
// Negative durations read as zero.
QString Hms(qint64 ms);
// "h:mm:ss": as Hms, the hours without a leading zero.
QString HmsCorto(qint64 ms);
// "hh:mm:ss:" then the milliseconds with at least cifrasMs digits.
QString ConMilesimas(qint64 ms, int cifrasMs);
// The milliseconds of a time of day typed as "h", "h:m" or "h:m:s" (hours
// 0..23, minutes and seconds 0..59), as the input dialog accepts it; false
// when the text is no such time.
bool LeerHora(const QString &texto, qint64 &ms);
// As LeerHora, but a text of fewer than three characters is minutes: "5" is
// five minutes, "15" a quarter of an hour.
bool LeerMinutos(const QString &texto, qint64 &ms);

} // namespace TextoDuracion
