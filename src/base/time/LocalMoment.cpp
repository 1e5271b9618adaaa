#include "base/time/LocalMoment.h"

namespace kelvane {
namespace {

// Further from a reading than any zone's offset from UTC (+14 at most, -12 at least), so that the offsets at both ends
// are those of before and after a change near the moment it names.
constexpr qint64 reach = 15LL * 3600 * 1000;

qint64 offsetAt(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).offsetFromUtc() * 1000LL;
}

} // namespace

QDateTime localMoment(const QDate& day, const QTime& time)
{
    if (!day.isValid() || !time.isValid())
        return {};
    // The reading taken as UTC: the moment it names wherever the offset is nil, counted without any zone.
    const qint64 reading = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 offsetBefore = offsetAt(reading - reach);
    const qint64 offsetAfter = offsetAt(reading + reach);
    const QDateTime moment(day, time, Qt::LocalTime);
    if (moment.isValid()) {
        // When the clock goes back, the C library may give either of the two moments; the first has the offset
        // of before the change.
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(reading - offsetBefore, Qt::LocalTime);
        if (offsetBefore > offsetAfter && first < moment && first.date() == day && first.time() == time)
            return first;
        return moment;
    }
    if (offsetBefore >= offsetAfter)
        return {};
    // Skipped: the clock jumps somewhere between the reading counted with the later offset and with the earlier
    // one. The first millisecond that has the later offset is that jump.
    qint64 low = reading - offsetAfter;
    qint64 high = reading - offsetBefore;
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        if (offsetAt(middle) == offsetAfter)
            high = middle;
        else
            low = middle;
    }
    return QDateTime::fromMSecsSinceEpoch(high, Qt::LocalTime);
}

QDateTime startOfLocalDay(const QDate& day)
{
    return localMoment(day, QTime(0, 0));
}

} // namespace kelvane
