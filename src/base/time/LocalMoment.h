#pragma once

#include <QDateTime>

namespace kelvane {

/// The moment at which the local clock shows the day and the time. Where summer time skips that reading, the first
/// moment after it, when the clock jumps; where the clock shows it twice, the first of the two. Invalid for an
/// invalid day or time.
QDateTime localMoment(const QDate& day, const QTime& time);

/// The first moment of the local day: its midnight, or the moment the clock jumps where summer time skips midnight.
QDateTime startOfLocalDay(const QDate& day);

} // namespace kelvane
