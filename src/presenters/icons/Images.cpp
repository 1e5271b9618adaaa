/*
 * Derives icon identifiers for items, documents and lists as plain text, without testing whether a
 * picture exists. An item passes through a chain of rules: folder, list template, attachments,
 * contact or link, document type, and at last a generic picture. Callers pair the result with the
 * matching default identifier.
 */
#include "presenters/icons/Images.h"

#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/records/KelvaneItem.h"

namespace kelvane {
namespace {

using namespace KelvaneListTemplateEnum;

/// The picture of an item by its list's template; the first row whose rule holds wins.
std::optional<QString> templateBase(const KelvaneItem& item, int listTemplate, bool inLibrary)
{
    // A template listed here decides before attachments are looked at, so a task with attachments
    // keeps the task picture.
    switch (listTemplate) {
    case ListTemplateContacts:
        return QStringLiteral("generic_contact");
    case ListTemplateTasks:
    case ListTemplateProjectTasks:
        return QStringLiteral("task_icon");
    case ListTemplateIssueTracking:
        return QStringLiteral("issue_icon");
    case ListTemplateEvents:
        return QStringLiteral("calendarIcon");
    case ListTemplateWikiPageLibrary:
        return QStringLiteral("wikiIcon");
    case ListTemplateDiscussionBoard:
        // A reply is a message and shows its author; a thread shows the discussion.
        if (std::dynamic_pointer_cast<KelvaneContentTypeMessage>(item.getContentType()))
            return QStringLiteral("generic_contact");
        return QStringLiteral("discussionIcon");
    case ListTemplateBlogPosts:
        return QStringLiteral("postIcon");
    case ListTemplateBlogComments:
        return QStringLiteral("commentIcon");
    case ListTemplateLinks:
        return QStringLiteral("linkIcon");
    default:
        break;
    }
    // Items of a library skip this rule, so a document with attachments still gets the picture of
    // its file type.
    if (!inLibrary && item.hasAttachments())
        return QStringLiteral("attachment");
    if (listTemplate == ListTemplateExternal)
        return QStringLiteral("externalList");
    // No rule held, so getImageId goes on with the item's own kind.
    return std::nullopt;
}

} // namespace

QString Images::getImageId(const KelvaneItem& item, const QString& size)
{
    const KelvaneListPtr list = item.list();
    // An item without a list counts as template 0 and as outside a library.
    const int listTemplate = list ? list->templateId() : 0;
    // Folders of a discussion board are left to templateBase, which gives them the discussion
    // picture instead of a folder.
    if (item.isFolder && listTemplate != ListTemplateDiscussionBoard)
        return u"item_"_qs + size + u"_folder"_qs;

    if (const auto base = templateBase(item, listTemplate, list && list->isLibrary()))
        return *base + u'_' + size;

    // Contacts and links outside their own lists have one picture for both sizes.
    if (item.isContact)
        return QStringLiteral("generic_contact");
    if (item.isLink)
        return QStringLiteral("linkIcon");
    // "DOCX" at size "small" becomes "item_small_docx"; without the attribute the generic item is
    // used.
    if (const auto type = attributeText(item.attributes, QStringLiteral("ows_DocIcon")))
        return getDocumentImageId(*type, size);
    return u"generic_item_"_qs + size;
}

QString Images::getDefaultImageId(const KelvaneItem& /*item*/, const QString& size)
{
    return getDefaultDocumentImageId(size);
}

QString Images::getListImageId(const KelvaneList& list, const QString& size)
{
    // A list without a server template gives an identifier that ends in the underscore, such as
    // "list_small_".
    return u"list_"_qs + size + u'_' + list.serverTemplate().value_or(QString());
}

QString Images::getDefaultListImageId(const KelvaneList& /*list*/, const QString& size)
{
    return u"list_"_qs + size + u"_0"_qs;
}

QString Images::getDocumentImageId(const QString& extension, const QString& size)
{
    return u"item_"_qs + size + u'_' + extension.toLower();
}

QString Images::getDefaultDocumentImageId(const QString& size)
{
    return u"generic_document_"_qs + size;
}

QString Images::getBlackAndWhiteImageId(const QString& imageId)
{
    return imageId + u"_bw"_qs;
}

} // namespace kelvane
