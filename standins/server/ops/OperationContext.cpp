/*
 * Resolves the names and addresses in a request to things the server knows: a list parameter to a
 * list, an address to a path and an operation name to its function. Failed lookups are reported in
 * two ways. A missing list throws a fault at once, while an unknown operation gives null and
 * leaves the reply to the caller.
 */
#include "server/ops/OperationContext.h"

#include <QUrl>

namespace kelvane::standin {

// Builds the fault but does not throw it; that is left to the caller, as in
// OperationContext::list.
SoapFault listMissing()
{
    return {.errorString = QStringLiteral("List does not exist.\n\nThe page you selected contains a list that does "
                                          "not exist.  It may have been deleted by another user."),
            .errorCode = QStringLiteral("0x82000006")};
}

// The method is const yet hands out a list that can be changed, because web is a reference and the
// constness of the context does not reach through it. Handlers that only read bind the result to a
// const reference.
ListModel& OperationContext::list(const QString& parameter) const
{
    ListModel* found = web.list(request.text(parameter));
    if (!found)
        throw listMissing();
    return *found;
}

// Skipping empty parts removes leading, trailing and doubled slashes, and encoding each segment
// apart keeps the separators intact. "/Lists/My Tasks/" becomes the origin followed by
// "/Lists/My%20Tasks". An empty path gives the origin alone, without a slash at its end.
QString OperationContext::absoluteUrl(const QString& path, bool encoded) const
{
    QString result = origin;
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts))
        result += u'/' + (encoded ? QString::fromUtf8(QUrl::toPercentEncoding(segment)) : segment);
    return result;
}

QString OperationContext::pathOf(const QString& url) const
{
    QString path = url;
    // The path is taken out still encoded, so the single decoding step below serves both kinds of
    // address and nothing is decoded twice: "%2520" ends as "%20", not as a space.
    if (path.startsWith(u"http://", Qt::CaseInsensitive) || path.startsWith(u"https://", Qt::CaseInsensitive))
        path = QUrl(url).path(QUrl::FullyEncoded);
    return trimSlashes(QUrl::fromPercentEncoding(path.toUtf8()));
}

} // namespace kelvane::standin

#include "server/ops/Operations.h"

namespace kelvane::standin {

OperationHandler handlerFor(const QString& operation)
{
    // Built once, on the first call. Names have to match exactly, case included, and an operation
    // whose function exists but has no row here stays unknown.
    static const QList<std::pair<QString, OperationHandler>> handlers = {
        {QStringLiteral("GetWeb"), getWeb},
        {QStringLiteral("GetWebCollection"), getWebCollection},
        {QStringLiteral("GetListCollection"), getListCollection},
        {QStringLiteral("GetList"), getList},
        {QStringLiteral("GetListContentTypes"), getListContentTypes},
        {QStringLiteral("GetListContentType"), getListContentType},
        {QStringLiteral("GetViewCollection"), getViewCollection},
        {QStringLiteral("GetView"), getView},
        {QStringLiteral("GetListItems"), getListItems},
        {QStringLiteral("GetListItemChangesSinceToken"), getListItemChangesSinceToken},
        {QStringLiteral("UpdateListItems"), updateListItems},
        {QStringLiteral("AddDiscussionBoardItem"), addDiscussionBoardItem},
        {QStringLiteral("AddAttachment"), addAttachment},
        {QStringLiteral("DeleteAttachment"), deleteAttachment},
        {QStringLiteral("CheckInFile"), checkInFile},
        {QStringLiteral("CheckOutFile"), checkOutFile},
        {QStringLiteral("UndoCheckOut"), undoCheckOut},
        {QStringLiteral("GetUserCollectionFromWeb"), getUserCollectionFromWeb},
        {QStringLiteral("GetUserCollectionFromSite"), getUserCollectionFromSite},
        {QStringLiteral("GetUserCollectionFromGroup"), getUserCollectionFromGroup},
        {QStringLiteral("GetGroupCollectionFromWeb"), getGroupCollectionFromWeb},
        {QStringLiteral("GetGroupCollectionFromSite"), getGroupCollectionFromSite},
    };
    for (const auto& [name, handler] : handlers)
        if (name == operation)
            return handler;
    return nullptr;
}

} // namespace kelvane::standin
