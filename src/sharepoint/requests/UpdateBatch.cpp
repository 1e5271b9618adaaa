/*
 * Writes the batch for creating, changing, deleting or moderating one item, with a single Method
 * inside a single Batch. updateListItemsParameters takes its Cmd from batchCommandText, then
 * writes the identifying fields, the caller's values and the fields of later steps, in that order.
 * writesDocuments decides both the Cmd of a new item and whether a deletion names its file, so a
 * change there affects both.
 */
#include "sharepoint/requests/UpdateBatch.h"

#include "domain/enums/KelvaneListTemplateEnum.h"
#include "sharepoint/requests/XmlWriter.h"

namespace kelvane {
namespace {

const QString documentPathKey = QStringLiteral("_DocumentPath");

XmlWriter& field(XmlWriter& writer, QStringView name, QStringView value)
{
    return writer.start(u"Field").attribute(u"Name", name).text(value).end();
}

// The prefix is matched in any case and cut by length: "OWS_Title" becomes "Title", and a key
// without it stays whole.
QString fieldName(const QString& key)
{
    return key.startsWith(u"ows_", Qt::CaseInsensitive) ? key.mid(4) : key;
}

void writeNewItemFields(XmlWriter& writer, const KelvaneItem& item)
{
    // A folder is named through BaseName and gets no content type, so the function ends here.
    if (item.isFolder) {
        field(writer, u"FSObjType", u"1");
        field(writer, u"BaseName", item.title.value_or(QString()));
        return;
    }
    const KelvaneListPtr list = item.list();
    if (const KelvaneContentTypePtr contentType = list ? list->getContentType(item.contentTypeId) : nullptr) {
        field(writer, u"ContentType", contentType->name.value_or(QString()));
        field(writer, u"ContentTypeId", contentType->ID.value_or(QString()));
    }
}

} // namespace

bool writesDocuments(const KelvaneList& list)
{
    return list.isLibrary() && list.templateId() != KelvaneListTemplateEnum::ListTemplateWikiPageLibrary;
}

QString batchCommandText(const KelvaneItem& item, UpdateCommandEnum command)
{
    switch (command) {
    case UpdateCommandEnum::DELETE:
        return QStringLiteral("Delete");
    case UpdateCommandEnum::NEW_ITEM:
        // A folder in a document library is still made with New, since no upload created it.
        if (!item.isFolder && item.list() && writesDocuments(*item.list()))
            return QStringLiteral("Update");
        return QStringLiteral("New");
    default:
        return QStringLiteral("Update");
    }
}

QString updateListItemsParameters(const KelvaneItem& item, const Attributes& values, UpdateCommandEnum command,
                                  const KelvaneItem* folder, const QList<BatchField>& addedFields)
{
    const KelvaneListPtr list = item.list();
    XmlWriter writer;
    writer.element(u"listName", list ? list->name.value_or(QString()) : QString());
    writer.start(u"updates").start(u"Batch").attribute(u"OnError", u"Continue").attribute(u"DateInUtc", u"True");
    if (folder)
        writer.attribute(u"RootFolder", QStringLiteral("/") + folder->getItemPath().value_or(QString()));
    writer.start(u"Method").attribute(u"ID", u"1").attribute(u"Cmd", batchCommandText(item, command));

    // A new item has no ID to send yet. For a new document, which goes as an Update, the ID has to
    // come in addedFields.
    if (command == UpdateCommandEnum::NEW_ITEM)
        writeNewItemFields(writer, item);
    else
        field(writer, u"ID", item.ID.value_or(QString()));
    for (auto value = values.begin(); value != values.end(); ++value) {
        // The upload path stays on the client: it is skipped under its exact key, before any
        // prefix is cut.
        if (value.key() != documentPathKey)
            field(writer, fieldName(value.key()), value.value().toString());
    }
    if (command == UpdateCommandEnum::DELETE && list && writesDocuments(*list))
        field(writer, u"FileRef", item.getItemPath2().value_or(QString()));
    for (const BatchField& added : addedFields)
        field(writer, added.name, added.value);
    return writer.toString();
}

QString moderationParameters(const KelvaneItem& item, SharePointApprovalStatusEnum status, const QString& comment)
{
    const KelvaneListPtr list = item.list();
    XmlWriter writer;
    writer.element(u"listName", list ? list->name.value_or(QString()) : QString());
    writer.start(u"updates").start(u"Batch").attribute(u"OnError", u"Continue");
    writer.start(u"Method").attribute(u"ID", u"1").attribute(u"Cmd", u"Moderate");
    field(writer, u"ID", item.ID.value_or(QString()));
    // The status goes as the enum's number, so the enumerators' values are part of the request and
    // must not be renumbered.
    field(writer, u"_ModerationStatus", QString::number(int(status)));
    field(writer, u"_ModerationComments", comment);
    if (list && list->isLibrary())
        field(writer, u"FileRef", item.getDocumentUrl(true).value_or(QString()));
    return writer.toString();
}

} // namespace kelvane
