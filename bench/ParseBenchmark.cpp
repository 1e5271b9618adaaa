// How long an answer of 5,000 rows with 30 attributes takes to become items, beside pugixml parsing it and making
// the same attribute maps of its rows.

#include "BenchScope.h"
#include "Benchmark.h"
#include "answers/RowSet.h"
#include "base/xml/XmlDocument.h"
#include "floor/BareRows.h"
#include "sharepoint/answers/ItemAnswers.h"

#include <algorithm>

namespace kelvane::bench {
namespace {

constexpr int rowCount = 5000;

std::vector<Figure> run()
{
    const BenchScope scope;
    const QByteArray bytes = rowSetAnswer(rowCount);
    auto attributes = std::make_shared<Attributes>();
    attributes->insert(QStringLiteral("Name"), QStringLiteral("{GENERATED}"));
    attributes->insert(QStringLiteral("ServerTemplate"), QStringLiteral("100"));
    const auto list = std::make_shared<KelvaneList>(attributes);
    list->setFields({});

    // Each run parses a fresh copy in place, as the program parses an answer where it arrived; the copy is made
    // outside the time.
    QByteArray copy;
    const auto freshCopy = [&] { copy = QByteArray(bytes.constData(), bytes.size()); };

    qsizetype walked = 0;
    std::vector<QVariantMap> maps;
    const auto bare = [&] {
        BareRows rows(copy);
        for (QVariantMap map; rows.next(map);)
            maps.push_back(std::move(map));
        walked += qsizetype(maps.size());
    };
    // The items of a run are dropped before the next, outside the time.
    qsizetype read = 0;
    KelvaneItems items;
    const auto program = [&] {
        const auto document = XmlDocument::parseInPlace(std::move(copy));
        items = readItemPage(document->root(), list).items;
        read += items.size();
    };

    // The two take turns, so that other work on the machine weighs on both alike.
    constexpr int rounds = 9;
    std::vector<double> floors;
    std::vector<double> measures;
    for (int round = 0; round < rounds; ++round) {
        floors.push_back(medianMilliseconds(
            1,
            [&] {
                maps.clear();
                freshCopy();
            },
            bare));
        measures.push_back(medianMilliseconds(
            1,
            [&] {
                items.clear();
                freshCopy();
            },
            program));
    }
    if (read != rounds * rowCount || walked != rounds * rowCount)
        qFatal("The answer was not read whole");
    std::ranges::sort(floors);
    std::ranges::sort(measures);
    const double floor = floors[rounds / 2];
    const double measured = measures[rounds / 2];
    return {{QStringLiteral("parse"), measured, floor, 1.2}};
}

const Registration registration(QStringLiteral("parse"), run);

} // namespace
} // namespace kelvane::bench
