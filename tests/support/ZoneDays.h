#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <optional>
#include <ostream>

namespace kelvane {

/// A reading of the local clock and the moment it names, in UTC: where summer time skips the reading, the moment the
/// clock jumps; where the clock shows it twice, the first of the two.
struct ClockReading
{
    QTime time;
    QDateTime moment;
    /// What the clock shows at that moment, where that is not the reading: the time it jumps to.
    std::optional<QTime> jumpsTo = std::nullopt;

    QTime shown() const { return jumpsTo.value_or(time); }
};

/// A day of a zone worth a test: an ordinary day, the days on which summer time starts and ends, 29 February,
/// 31 December and 1 January. `start` is the first moment of the local day, in UTC.
struct ZoneDay
{
    const char* what;
    QDate day;
    QDateTime start;
    QList<ClockReading> readings;
};

void PrintTo(const ZoneDay& day, std::ostream* out);

/// The zone that this process runs in, as KELVANE_TEST_ZONE names it ("UTC" without one).
QByteArray testZone();

/// The days of the process's zone, worked out by hand from the zone's rules; none for a zone the table lacks.
const QList<ZoneDay>& zoneDays();

} // namespace kelvane
