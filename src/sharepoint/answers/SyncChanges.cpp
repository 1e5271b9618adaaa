#include "sharepoint/answers/SyncChanges.h"

#include "sharepoint/answers/AnswerXml.h"
#include "sharepoint/answers/ItemAnswers.h"

namespace kelvane {
namespace {

using namespace soapns;

template<typename Found>
std::optional<QString> firstAttribute(const QList<XmlElement>& elements, std::string_view name, Found found)
{
    for (const XmlElement& element : elements)
        if (const std::optional<QString> value = element.attribute(name); value && found(*value))
            return value;
    return std::nullopt;
}

} // namespace

SyncChanges readChanges(const XmlElement& body, const KelvaneListPtr& list, bool tokenSent)
{
    SyncChanges changes;
    const QList<XmlElement> changeGroups = descendants(body, sharePoint, "Changes");
    changes.lastChangeToken = firstAttribute(changeGroups, "LastChangeToken", [](const QString& token) {
                                  return !token.isEmpty();
                              }).value_or(QString());
    changes.moreChanges =
        firstAttribute(changeGroups, "MoreChanges", [](const QString& more) { return more == u"TRUE"; }).has_value();
    changes.mustRefreshList = tokenSent && firstDescendant(body, sharePoint, "List");

    for (const XmlElement& group : changeGroups) {
        for (const XmlElement& id : descendants(group, sharePoint, "Id")) {
            const std::optional<QString> type = id.attribute("ChangeType");
            if (type == u"InvalidToken" || type == u"Restore") {
                changes.mustFullSynchronization = true;
                return changes;
            }
            if (type == u"Delete" || type == u"MoveAway")
                changes.itemsToDelete.append(id.text());
        }
    }

    ItemRows rows = readItemRows(body, list);
    changes.lastPage = rows.position.value_or(QString());
    const bool withDocuments = list && list->isLibrary();
    // A folder has no file of its own to download.
    for (const KelvaneItemPtr& item : rows.items)
        item->pendingDownloads = (withDocuments && !item->isFolder) || item->hasAttachments() ? 1 : 0;
    changes.itemsToSave = std::move(rows.items);
    return changes;
}

} // namespace kelvane
