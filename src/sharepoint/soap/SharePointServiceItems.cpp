/*
 * Sends item reads to the Lists service through the core and turns each answer into rows, one
 * item, an ID or a set of changes. Three of the four reads use GetListItems and differ in their
 * parameters and in what they take from the answer. The answers arrive after the methods may have
 * returned, so the lambdas hold their own copies of the list pointer and the callbacks.
 */
#include "sharepoint/answers/ItemAnswers.h"
#include "sharepoint/answers/SyncChanges.h"
#include "sharepoint/requests/ChangesRequest.h"
#include "sharepoint/requests/ItemQuery.h"
#include "sharepoint/soap/ReadAnswer.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"

// Item reads: pages, single items, a new document's ID and changes since a token.

namespace kelvane {
namespace {

// The namespace keeps SoapCall's default, which is the one of the Lists service.
SoapCall listsCall(const char* operation, QString parameters)
{
    return {.service = QStringLiteral("Lists"),
            .operation = QString::fromLatin1(operation),
            .parameters = std::move(parameters)};
}

} // namespace

void SharePointService::getItemCollection(const KelvaneListPtr& list, Callback<KelvaneItems> success,
                                          ServiceError error, const KelvaneViewPtr& view, const KelvaneItemPtr& folder,
                                          const std::optional<KelvaneItemFilter>& filter, ServiceContextPtr context)
{
    // Without a view the server's default view applies: an empty view name asks for it.
    const KelvaneViewPtr shown = view ? view : list->defaultView();
    // The position that the last page left in the context makes this request continue there.
    // Without a context, or with none stored, no position is passed on.
    const std::optional<QString> position = context ? context->lastItemCollectionPositionNext() : std::nullopt;
    _core->call(
        list->web(),
        listsCall("GetListItems", itemCollectionParameters(*list, shown.get(), folder.get(), filter, position)),
        [list, success, context](const XmlElement& answer) {
            ItemRows page = readItemPage(answer, list);
            if (context)
                context->setLastItemCollectionPositionNext(page.position);
            // Called after the new position is stored, so a handler that asks for the next page
            // with the same context continues from this page and not from the one before.
            success(std::move(page.items));
        },
        std::move(error));
}

void SharePointService::getItem(const QString& itemID, const KelvaneListPtr& list, Callback<KelvaneItemPtr> success,
                                ServiceError error)
{
    _core->call(
        list->web(), listsCall("GetListItems", itemParameters(*list, itemID)),
        [list, success](const XmlElement& answer) {
            const KelvaneItems items = readItemPage(answer, list).items;
            // No matching row is a success with a null item, not an error; the caller has to check
            // for it.
            success(items.isEmpty() ? nullptr : items.first());
        },
        std::move(error));
}

void SharePointService::getNewDocumentItemId(const KelvaneListPtr& list, const QString& url, Callback<QString> success,
                                             ServiceError error, ServiceContextPtr)
{
    const KelvaneWebPtr web = list->web();
    // The same relative path serves twice: to ask for the document and to find its ID in the
    // answer.
    const QString path = relativeDocumentPath(*web->site, url);
    // The error callback is copied for both uses. Moving it in one argument could leave the other
    // empty, as C++ does not fix the order in which arguments are evaluated.
    _core->call(web, listsCall("GetListItems", documentLookupParameters(*list, path)),
                readAnswer([path](const XmlElement& answer) { return readDocumentItemId(answer, path); },
                           std::move(success), error),
                error);
}

void SharePointService::getListItemChangesSinceToken(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                                                     const std::optional<QString>& changeToken,
                                                     const std::optional<QString>& page,
                                                     Callback<const SyncChanges&> success, ServiceError error,
                                                     ServiceContextPtr, Callback<> sent)
{
    // An empty token counts as none. The flag is worked out now because the token is only a
    // reference, which need not live until the answer comes.
    const bool tokenSent = changeToken && !changeToken->isEmpty();
    _core->call(
        list->web(), listsCall("GetListItemChangesSinceToken", changesParameters(*list, view.get(), changeToken, page)),
        [list, success, tokenSent](const XmlElement& answer) { success(readChanges(answer, list, tokenSent)); },
        std::move(error), std::move(sent));
}

} // namespace kelvane
