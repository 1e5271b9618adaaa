/*
 * Checks library files out and in and adds or deletes attachments of list items. Each operation
 * first resolves its target through document or attachmentItem, which also refuse users without
 * write access, then changes the record in place and finally calls touch on it. Bad input and
 * missing targets are thrown as SoapFaults, while a check-out state that forbids the operation is
 * answered with "false".
 */
#include "server/model/DocumentLocator.h"
#include "server/model/ItemEditor.h"
#include "server/ops/Operations.h"
#include "server/util/Xml.h"

#include <QUrl>

namespace kelvane::standin {
namespace {

SoapFault notFound(const QString& what)
{
    return {.errorString = QStringLiteral("File Not Found: %1").arg(what), .errorCode = QStringLiteral("0x80070002")};
}

SoapFault accessDenied()
{
    return {.errorString = QStringLiteral("Access denied. You do not have permission to perform this action or access "
                                          "this resource."),
            .errorCode = QStringLiteral("0x80070005")};
}

// Both references point into the site model, so a Document is meant for use within one request
// only.
struct Document
{
    ListModel& list;
    ItemRecord& item;
};

Document document(OperationContext& context)
{
    const QString url = context.request.text(QStringLiteral("pageUrl"));
    const Located found = locate(context.site, context.pathOf(url));
    // Folders and items of lists that are no libraries count as not found. The access test comes
    // afterwards, so a wrong URL gives "File Not Found" whatever the user's rights are.
    if (!found.list || !found.item || !found.list->isLibrary() || found.item->folder)
        throw notFound(url);
    if (!context.canWrite)
        throw accessDenied();
    return {*found.list, *found.item};
}

void answer(OperationContext& context, bool done)
{
    context.answer.result().text().set(done ? "true" : "false");
}

ItemRecord& attachmentItem(OperationContext& context, ListModel& list)
{
    if (!list.enableAttachments)
        throw SoapFault{.errorString = QStringLiteral("This list does not allow attachments."),
                        .errorCode = QStringLiteral("0x80004005")};
    // An id that is no number turns into 0 and is looked up as such; new lists begin numbering at
    // 1.
    ItemRecord* item = list.item(context.request.text(QStringLiteral("listItemID")).trimmed().toInt());
    if (!item)
        throw SoapFault{.errorString = QStringLiteral("Item does not exist. It may have been deleted by another user."),
                        .errorCode = QStringLiteral("0x81020016")};
    if (!context.canWrite)
        throw accessDenied();
    return *item;
}

} // namespace

void checkOutFile(OperationContext& context)
{
    Document found = document(context);
    // A repeated check-out by the holder succeeds and leaves the item untouched. If user 11 holds
    // the file, 11 gets "true" and 12 gets "false".
    if (found.item.checkedOutBy) {
        answer(context, *found.item.checkedOutBy == context.user.id);
        return;
    }
    found.item.checkedOutBy = context.user.id;
    // Write access can be passed as true because document has already thrown for users without it.
    ItemEditor(context.site, found.list, context.user, true).touch(found.item);
    answer(context, true);
}

void checkInFile(OperationContext& context)
{
    Document found = document(context);
    const QString type = context.request.text(QStringLiteral("CheckinType")).trimmed();
    // An absent type is accepted. A wrong one throws before the check-out is released, so the file
    // stays as it was.
    if (!type.isEmpty() && type != u"0" && type != u"1" && type != u"2")
        throw SoapFault{.errorString = QStringLiteral("The check-in type %1 is not valid.").arg(type),
                        .errorCode = QStringLiteral("0x80070057")};
    // An empty optional differs from every id, so a file that nobody has checked out is answered
    // with "false" as well.
    if (found.item.checkedOutBy != context.user.id) {
        answer(context, false);
        return;
    }
    found.item.checkedOutBy.reset();
    // Replaces the comment of the previous check-in, even when the new one is empty.
    found.item.values[QStringLiteral("_CheckinComment")] = context.request.text(QStringLiteral("comment"));
    ItemEditor(context.site, found.list, context.user, true).touch(found.item);
    answer(context, true);
}

void undoCheckOut(OperationContext& context)
{
    Document found = document(context);
    // Follows the same holder rule as the check-in, but stores no comment.
    if (found.item.checkedOutBy != context.user.id) {
        answer(context, false);
        return;
    }
    found.item.checkedOutBy.reset();
    ItemEditor(context.site, found.list, context.user, true).touch(found.item);
    answer(context, true);
}

void addAttachment(OperationContext& context)
{
    ListModel& list = context.list();
    ItemRecord& item = attachmentItem(context, list);
    const QString name = context.request.text(QStringLiteral("fileName")).trimmed();
    // What no file name may hold; "#" and "%" may, as on servers of today.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Barring slashes keeps the name a single path segment, which the attachment's URL depends on.
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); }))
        throw SoapFault{.errorString = QStringLiteral("The file name is not valid."),
                        .errorCode = QStringLiteral("0x81020030")};
    // An existing attachment is not overwritten; the client has to delete it before sending a new
    // one under that name.
    if (item.attachments.contains(name))
        throw SoapFault{.errorString = QStringLiteral("The specified name is already in use."),
                        .errorCode = QStringLiteral("0x81020067")};
    const auto decoded = QByteArray::fromBase64Encoding(context.request.text(QStringLiteral("attachment")).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Decoding is settled before the item changes, so bad Base64 leaves no partial attachment
    // behind.
    if (!decoded)
        throw SoapFault{.errorString = QStringLiteral("The attachment is no Base64 text.")};
    item.attachments[name] = *decoded;
    ItemEditor(context.site, list, context.user, true).touch(item);
    // The answer is the new attachment's address: for item 7 of "sites/team/Lists/Tasks" and
    // "a.txt" it is built from "sites/team/Lists/Tasks/Attachments/7/a.txt".
    context.answer.result().text().set(utf8(context.absoluteUrl(list.rootFolder + QStringLiteral("/Attachments/")
                                                                + QString::number(item.id) + u'/' + name))
                                           .c_str());
}

void deleteAttachment(OperationContext& context)
{
    ListModel& list = context.list();
    ItemRecord& item = attachmentItem(context, list);
    const QString url = context.request.text(QStringLiteral("url"));
    const Located found = locate(context.site, context.pathOf(url));
    // The URL must lead to the very item named by listItemID, which comparing addresses ensures. A
    // URL for another item's attachment, or for none, is refused as not found.
    if (found.item != &item || !item.attachments.contains(found.attachment))
        throw notFound(url);
    item.attachments.erase(found.attachment);
    ItemEditor(context.site, list, context.user, true).touch(item);
}

} // namespace kelvane::standin
