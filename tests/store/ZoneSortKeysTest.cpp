#include "StoreFixture.h"
#include "domain/context/DataManagerContext.h"
#include "domain/util/Utilities.h"
#include "store/tables/ItemSortKeys.h"
#include "support/ZoneDays.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

/// Stored items sorted by a day alone, then by a moment, over the days of the process's zone: the server's UTC and
/// local forms mixed, as a list's own rows and the default values of new items mix them.
class ZoneSortKeys : public StoreTest
{
protected:
    ZoneSortKeys() { store().initialize(); }
};

TEST_F(ZoneSortKeys, SortByTheDayShownAndThenByTheMoment)
{
    const auto list = makeList(storedRootWeb(), u"{DAYS}"_s, {u"Day:DateTime::DateOnly"_s, u"When:DateTime"_s},
                               {u"1;#Day"_s, u"1;#When"_s});
    store().saveList(*list);

    struct Row
    {
        QDate day;
        QDateTime moment;
        QString title;
        qsizetype index;
    };
    QList<Row> rows;
    KelvaneItems items;
    for (const ZoneDay& zoneDay : zoneDays()) {
        for (const ClockReading& reading : zoneDay.readings) {
            const bool local = rows.size() % 2 == 0;
            const QString dayText = zoneDay.day.toString(Qt::ISODate);
            const QString day = local ? dayText + u" 00:00:00"_s : dayText + u"T00:00:00Z"_s;
            const QString when = local ? Utilities::dateToUTCString(reading.moment)
                                       : dayText + u' ' + reading.time.toString(u"HH:mm:ss"_s);
            const QString title = dayText + u' ' + reading.time.toString(u"HH:mm"_s);
            rows.append({zoneDay.day, reading.moment, title, rows.size()});
            const auto item = makeItem(list, int(rows.size()), title, {{u"ows_Day"_s, day}, {u"ows_When"_s, when}});
            EXPECT_EQ(ItemSortKeys::of(*item, *list).at(0), dayText) << title.toStdString();
            EXPECT_EQ(ItemSortKeys::of(*item, *list).at(1), Utilities::dateToUTCString(reading.moment))
                << title.toStdString();
            items.append(item);
        }
    }
    // Saved in reverse, so that the order read is the keys' and not the saving order.
    std::reverse(items.begin(), items.end());
    store().saveItemCollection(items);

    // Two readings that summer time skips name the same moment; such ties keep the saving order.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.day != b.day)
            return a.day < b.day;
        return a.moment != b.moment ? a.moment < b.moment : a.index > b.index;
    });
    QStringList expected;
    for (const Row& row : rows)
        expected << row.title;
    DataManagerContext context;
    const auto page = store().getItemCollection(list, nullptr, nullptr, {}, context);
    ASSERT_TRUE(page);
    QStringList titles;
    for (const auto& item : *page)
        titles << item->title.value_or(QString());
    EXPECT_EQ(titles, expected);
}

} // namespace
} // namespace kelvane
