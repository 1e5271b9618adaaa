// How long an answer of 1,000,000 nested elements takes to read, as a broken or hostile server could send it: once
// nested inside a row, once around the row set. The floor is a budget of one second.

#include "BenchScope.h"
#include "Benchmark.h"
#include "base/xml/XmlDocument.h"
#include "sharepoint/answers/ItemAnswers.h"

#include <algorithm>

namespace kelvane::bench {
namespace {

constexpr int depth = 1'000'000;

std::vector<Figure> run()
{
    const BenchScope scope;
    const QByteArray start = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                             "<GetListItemsResponse xmlns=\"http://schemas.microsoft.com/sharepoint/soap/\">"
                             "<GetListItemsResult>";
    const QByteArray end = "</GetListItemsResult></GetListItemsResponse></soap:Body></soap:Envelope>";
    const QByteArray rows = "<listitems xmlns:rs=\"urn:schemas-microsoft-com:rowset\" xmlns:z=\"#RowsetSchema\">"
                            "<rs:data><z:row ows_ID=\"1\">";
    const QByteArray rowsEnd = "</z:row></rs:data></listitems>";
    const QByteArray opening = QByteArray("<a>").repeated(depth);
    const QByteArray closing = QByteArray("</a>").repeated(depth);
    const QList<QByteArray> answers = {start + rows + opening + closing + rowsEnd + end,
                                       start + opening + rows + rowsEnd + closing + end};

    auto attributes = std::make_shared<Attributes>();
    attributes->insert(QStringLiteral("Name"), QStringLiteral("{GENERATED}"));
    const auto list = std::make_shared<KelvaneList>(attributes);
    list->setFields({});

    QByteArray copy;
    double slowest = 0;
    for (const QByteArray& answer : answers) {
        qsizetype read = 0;
        const double time = medianMilliseconds(
            5, [&] { copy = QByteArray(answer.constData(), answer.size()); },
            [&] {
                // The document is freed inside the time: freeing a deep tree must not cost more than reading it.
                const auto document = XmlDocument::parseInPlace(std::move(copy));
                read += readItemPage(document->root(), list).items.size();
            });
        if (read != 5)
            qFatal("The row inside the nested answer was not read");
        slowest = std::max(slowest, time);
    }
    return {{QStringLiteral("deep-answer"), slowest, 1000, 1.0}};
}

const Registration registration(QStringLiteral("deep-answer"), run);

} // namespace
} // namespace kelvane::bench
