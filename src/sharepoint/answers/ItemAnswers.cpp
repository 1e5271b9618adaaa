#include "sharepoint/answers/ItemAnswers.h"

#include "domain/util/Utilities.h"
#include "sharepoint/answers/AnswerXml.h"
#include "sharepoint/errors/RemoteServiceError.h"

#include <algorithm>
#include <array>

namespace kelvane {
namespace {

using namespace soapns;

QList<XmlElement> rowsOf(const XmlElement& body, std::optional<QString>* position)
{
    QList<XmlElement> rows;
    // A row set holds no other: the rows inside one that is found are not searched.
    for (const XmlElement& listItems : body.outermost(sharePoint, "listitems")) {
        for (const XmlElement& data : listItems.children(rowset, "data")) {
            if (const auto next = data.attribute("ListItemCollectionPositionNext");
                position && !*position && next && !next->isEmpty())
                *position = next;
            rows += data.children(rowsetSchema, "row");
        }
    }
    return rows;
}

/// A server path as FileRef holds it, "5;#sites/x/a.doc", without the id and the leading "/".
QString pathOfFileRef(const QString& fileRef)
{
    const qsizetype separator = fileRef.indexOf(u";#");
    QString path = separator < 0 ? fileRef : fileRef.mid(separator + 2);
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

} // namespace

ItemRows readItemRows(const XmlElement& body, const KelvaneListPtr& list)
{
    ItemRows read;
    const QList<XmlElement> rows = rowsOf(body, &read.position);
    // The rows are read a batch at a time, their maps first and then their records: the code of either is more
    // than the processor keeps at hand, and taken in turn row by row each pushed the other out. A batch's maps stay
    // at hand until their records are made.
    constexpr qsizetype batch = 16;
    std::array<AttributesPtr, batch> maps;
    for (qsizetype start = 0; start < rows.size(); start += batch) {
        const qsizetype count = std::min(batch, rows.size() - start);
        for (qsizetype at = 0; at < count; ++at)
            maps[size_t(at)] = std::make_shared<Attributes>(Utilities::toDictionary(rows[start + at]));
        for (qsizetype at = 0; at < count; ++at)
            read.items.append(std::make_shared<KelvaneItem>(std::move(maps[size_t(at)]), list));
    }
    return read;
}

ItemRows readItemPage(const XmlElement& body, const KelvaneListPtr& list)
{
    ItemRows page = readItemRows(body, list);
    const auto isFolder = [](const KelvaneItemPtr& item) { return item->isFolder; };
    // Most pages have no folder after an item, and are in order already.
    const auto firstItem = std::find_if_not(page.items.begin(), page.items.end(), isFolder);
    if (std::any_of(firstItem, page.items.end(), isFolder))
        std::stable_partition(firstItem, page.items.end(), isFolder);
    return page;
}

QString readDocumentItemId(const XmlElement& body, const QString& relativePath)
{
    QString wanted = relativePath;
    while (wanted.startsWith(u'/'))
        wanted.remove(0, 1);
    for (const XmlElement& row : rowsOf(body, nullptr)) {
        const std::optional<QString> fileRef = row.attribute("ows_FileRef");
        const std::optional<QString> id = row.attribute("ows_ID");
        if (fileRef && id && !id->isEmpty() && pathOfFileRef(*fileRef).compare(wanted, Qt::CaseInsensitive) == 0)
            return *id;
    }
    throw RemoteServiceError(ErrorCodeEnum::UnknownProblem, QStringLiteral("Invalid Id"));
}

} // namespace kelvane
