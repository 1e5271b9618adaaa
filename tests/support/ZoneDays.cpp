#include "support/ZoneDays.h"

#include <QMap>

namespace kelvane {
namespace {

QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    return {QDate(year, month, day), QTime(hour, minute), Qt::UTC};
}

const QMap<QByteArray, QList<ZoneDay>>& table()
{
    // Each day: the day, its first moment, then readings of the clock with the moments they name.
    static const QMap<QByteArray, QList<ZoneDay>> zones{
        {"UTC",
         {{"an ordinary day", {2024, 6, 12}, utc(2024, 6, 12, 0), {{{14, 0}, utc(2024, 6, 12, 14)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 29, 0), {{{14, 0}, utc(2024, 2, 29, 14)}}},
          {"31 December", {2024, 12, 31}, utc(2024, 12, 31, 0), {{{23, 30}, utc(2024, 12, 31, 23, 30)}}},
          {"1 January", {2025, 1, 1}, utc(2025, 1, 1, 0), {{{0, 30}, utc(2025, 1, 1, 0, 30)}}}}},
        // Pacific time, -8 and -7 in summer; the clock goes from 2:00 to 3:00 and from 2:00 back to 1:00.
        {"America/Los_Angeles",
         {{"an ordinary day", {2024, 6, 12}, utc(2024, 6, 12, 7), {{{14, 0}, utc(2024, 6, 12, 21)}}},
          {"summer time starts",
           {2024, 3, 10},
           utc(2024, 3, 10, 8),
           {{{2, 30}, utc(2024, 3, 10, 10), QTime(3, 0)}, {{14, 0}, utc(2024, 3, 10, 21)}}},
          {"summer time ends",
           {2024, 11, 3},
           utc(2024, 11, 3, 7),
           {{{1, 30}, utc(2024, 11, 3, 8, 30)}, {{14, 0}, utc(2024, 11, 3, 22)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 29, 8), {{{14, 0}, utc(2024, 2, 29, 22)}}},
          {"31 December", {2024, 12, 31}, utc(2024, 12, 31, 8), {{{23, 30}, utc(2025, 1, 1, 7, 30)}}},
          {"1 January", {2025, 1, 1}, utc(2025, 1, 1, 8), {{{0, 30}, utc(2025, 1, 1, 8, 30)}}}}},
        // +1 and +2 in summer; the clock goes from 2:00 to 3:00 and from 3:00 back to 2:00.
        {"Europe/Berlin",
         {{"an ordinary day", {2024, 6, 12}, utc(2024, 6, 11, 22), {{{14, 0}, utc(2024, 6, 12, 12)}}},
          {"summer time starts",
           {2024, 3, 31},
           utc(2024, 3, 30, 23),
           {{{2, 30}, utc(2024, 3, 31, 1), QTime(3, 0)}, {{14, 0}, utc(2024, 3, 31, 12)}}},
          {"summer time ends",
           {2024, 10, 27},
           utc(2024, 10, 26, 22),
           {{{2, 30}, utc(2024, 10, 27, 0, 30)}, {{14, 0}, utc(2024, 10, 27, 13)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 28, 23), {{{14, 0}, utc(2024, 2, 29, 13)}}},
          {"31 December", {2024, 12, 31}, utc(2024, 12, 30, 23), {{{23, 30}, utc(2024, 12, 31, 22, 30)}}},
          {"1 January", {2025, 1, 1}, utc(2024, 12, 31, 23), {{{0, 30}, utc(2024, 12, 31, 23, 30)}}}}},
        // +14 all year: its days begin on the day before in UTC.
        {"Pacific/Kiritimati",
         {{"an ordinary day", {2024, 6, 12}, utc(2024, 6, 11, 10), {{{14, 0}, utc(2024, 6, 12, 0)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 28, 10), {{{14, 0}, utc(2024, 2, 29, 0)}}},
          {"31 December", {2024, 12, 31}, utc(2024, 12, 30, 10), {{{23, 30}, utc(2024, 12, 31, 9, 30)}}},
          {"1 January", {2025, 1, 1}, utc(2024, 12, 31, 10), {{{0, 30}, utc(2024, 12, 31, 10, 30)}}}}},
        // -5 and -4 in summer; summer time starts at midnight, which does not exist that day, and the clock goes
        // from 1:00 back to midnight, which it shows twice.
        {"America/Havana",
         {{"an ordinary day", {2024, 6, 12}, utc(2024, 6, 12, 4), {{{14, 0}, utc(2024, 6, 12, 18)}}},
          {"summer time starts",
           {2024, 3, 10},
           utc(2024, 3, 10, 5),
           {{{0, 0}, utc(2024, 3, 10, 5), QTime(1, 0)},
            {{0, 30}, utc(2024, 3, 10, 5), QTime(1, 0)},
            {{14, 0}, utc(2024, 3, 10, 18)}}},
          {"summer time ends",
           {2024, 11, 3},
           utc(2024, 11, 3, 4),
           {{{0, 30}, utc(2024, 11, 3, 4, 30)}, {{14, 0}, utc(2024, 11, 3, 19)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 29, 5), {{{14, 0}, utc(2024, 2, 29, 19)}}},
          {"31 December", {2024, 12, 31}, utc(2024, 12, 31, 5), {{{23, 30}, utc(2025, 1, 1, 4, 30)}}},
          {"1 January", {2025, 1, 1}, utc(2025, 1, 1, 5), {{{0, 30}, utc(2025, 1, 1, 5, 30)}}}}},
        // -3 and -2 in summer, as it was until 2019: summer time started at midnight, and ended at midnight by going
        // back to 23:00 of the day before, which the clock showed twice. 2014 has no 29 February; 2016's stands in.
        {"America/Sao_Paulo",
         {{"an ordinary day", {2014, 6, 12}, utc(2014, 6, 12, 3), {{{14, 0}, utc(2014, 6, 12, 17)}}},
          {"summer time starts",
           {2014, 10, 19},
           utc(2014, 10, 19, 3),
           {{{0, 30}, utc(2014, 10, 19, 3), QTime(1, 0)}, {{14, 0}, utc(2014, 10, 19, 16)}}},
          {"summer time ends",
           {2014, 2, 15},
           utc(2014, 2, 15, 2),
           {{{23, 30}, utc(2014, 2, 16, 1, 30)}, {{14, 0}, utc(2014, 2, 15, 16)}}},
          {"29 February", {2016, 2, 29}, utc(2016, 2, 29, 3), {{{14, 0}, utc(2016, 2, 29, 17)}}},
          {"31 December", {2014, 12, 31}, utc(2014, 12, 31, 2), {{{23, 30}, utc(2015, 1, 1, 1, 30)}}},
          {"1 January", {2015, 1, 1}, utc(2015, 1, 1, 2), {{{0, 30}, utc(2015, 1, 1, 2, 30)}}}}},
        // +10:30 and +11 in summer: the clock moves by half an hour, from 2:00 to 2:30 and from 2:00 back to 1:30.
        {"Australia/Lord_Howe",
         {{"an ordinary day", {2024, 6, 12}, utc(2024, 6, 11, 13, 30), {{{14, 0}, utc(2024, 6, 12, 3, 30)}}},
          {"summer time starts",
           {2024, 10, 6},
           utc(2024, 10, 5, 13, 30),
           {{{2, 15}, utc(2024, 10, 5, 15, 30), QTime(2, 30)}, {{14, 0}, utc(2024, 10, 6, 3)}}},
          {"summer time ends",
           {2024, 4, 7},
           utc(2024, 4, 6, 13),
           {{{1, 45}, utc(2024, 4, 6, 14, 45)}, {{14, 0}, utc(2024, 4, 7, 3, 30)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 28, 13), {{{14, 0}, utc(2024, 2, 29, 3)}}},
          {"31 December", {2024, 12, 31}, utc(2024, 12, 30, 13), {{{23, 30}, utc(2024, 12, 31, 12, 30)}}},
          {"1 January", {2025, 1, 1}, utc(2024, 12, 31, 13), {{{0, 30}, utc(2024, 12, 31, 13, 30)}}}}},
        // +12 and +13 in summer, more than half a day ahead of UTC: the clock goes from 2:00 to 3:00 and from 3:00
        // back to 2:00.
        {"Pacific/Auckland",
         {{"an ordinary day", {2024, 6, 12}, utc(2024, 6, 11, 12), {{{14, 0}, utc(2024, 6, 12, 2)}}},
          {"summer time starts",
           {2024, 9, 29},
           utc(2024, 9, 28, 12),
           {{{2, 30}, utc(2024, 9, 28, 14), QTime(3, 0)}, {{14, 0}, utc(2024, 9, 29, 1)}}},
          {"summer time ends",
           {2024, 4, 7},
           utc(2024, 4, 6, 11),
           {{{2, 30}, utc(2024, 4, 6, 13, 30)}, {{14, 0}, utc(2024, 4, 7, 2)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 28, 11), {{{14, 0}, utc(2024, 2, 29, 1)}}},
          {"31 December", {2024, 12, 31}, utc(2024, 12, 30, 11), {{{23, 30}, utc(2024, 12, 31, 10, 30)}}},
          {"1 January", {2025, 1, 1}, utc(2024, 12, 31, 11), {{{0, 30}, utc(2024, 12, 31, 11, 30)}}}}},
        // +3:30 and +4:30 in summer, as it was until 2022: summer time started at midnight, and ended at midnight by
        // going back to 23:00 of the day before. 2021 has no 29 February; 2024's, without summer time, stands in.
        {"Asia/Tehran",
         {{"an ordinary day", {2021, 6, 12}, utc(2021, 6, 11, 19, 30), {{{14, 0}, utc(2021, 6, 12, 9, 30)}}},
          {"summer time starts",
           {2021, 3, 22},
           utc(2021, 3, 21, 20, 30),
           {{{0, 30}, utc(2021, 3, 21, 20, 30), QTime(1, 0)}, {{14, 0}, utc(2021, 3, 22, 9, 30)}}},
          {"summer time ends",
           {2021, 9, 21},
           utc(2021, 9, 20, 19, 30),
           {{{23, 30}, utc(2021, 9, 21, 19)}, {{14, 0}, utc(2021, 9, 21, 9, 30)}}},
          {"29 February", {2024, 2, 29}, utc(2024, 2, 28, 20, 30), {{{14, 0}, utc(2024, 2, 29, 10, 30)}}},
          {"31 December", {2021, 12, 31}, utc(2021, 12, 30, 20, 30), {{{23, 30}, utc(2021, 12, 31, 20)}}},
          {"1 January", {2022, 1, 1}, utc(2021, 12, 31, 20, 30), {{{0, 30}, utc(2021, 12, 31, 21)}}}}},
    };
    return zones;
}

} // namespace

void PrintTo(const ZoneDay& day, std::ostream* out)
{
    *out << day.what << " " << day.day.toString(Qt::ISODate).toStdString();
}

QByteArray testZone()
{
    const QByteArray zone = qgetenv("KELVANE_TEST_ZONE");
    return zone.isEmpty() ? QByteArray("UTC") : zone;
}

const QList<ZoneDay>& zoneDays()
{
    static const QList<ZoneDay> none;
    const auto found = table().find(testZone());
    return found == table().end() ? none : *found;
}

} // namespace kelvane
