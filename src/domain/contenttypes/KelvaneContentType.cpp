/*
 * Holds what the kinds of content type share: facts read once from the attribute map, the search
 * through the fields, and the title and description shown for an item. The constructor leaves
 * `fields` unset, so lookups find nothing until it is filled. Item values are read afresh on each
 * call through value(), which the subclasses use too.
 */
#include "domain/contenttypes/KelvaneContentType.h"

#include "domain/records/KelvaneItem.h"
#include "domain/util/Utilities.h"

using namespace Qt::StringLiterals;

namespace kelvane {

KelvaneContentType::KelvaneContentType(const AttributesPtr& attributes)
{
    if (!attributes)
        return;
    ID = attributeText(attributes, u"ID"_s);
    name = attributeText(attributes, u"Name"_s);
    group = attributeText(attributes, u"Group"_s);
    description = attributeText(attributes, u"Description"_s);
    version = attributeText(attributes, u"Version"_s);
}

QString KelvaneContentType::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentType"_s;
}

KelvaneFieldPtr KelvaneContentType::getField(const QString& attributeName) const
{
    if (!fields)
        return nullptr;
    for (const KelvaneFieldPtr& field : *fields) {
        if (field && field->attributeName == attributeName)
            return field;
    }
    return nullptr;
}

KelvaneFieldPtr KelvaneContentType::getFieldbyLookupName(const QString& name) const
{
    // For "Title" this looks for "ows_Title", the form that value keys have.
    return getField(u"ows_"_s + name);
}

std::optional<QString> KelvaneContentType::getTitle(const KelvaneItem& item) const
{
    std::optional<QString> title = item.title;
    // An empty title counts as missing, so it too falls back to the stored value.
    if (!title || title->isEmpty())
        title = value(item, u"ows_Title"_s);
    if (title && !title->isEmpty())
        return title;

    // A document that waits for its first upload has no title yet: it is known by the file that it will send.
    const KelvaneListPtr list = item.list();
    if (list && list->isLibrary() && item.updateCommand == UpdateCommandEnum::NEW_ITEM && !item.attachments.isEmpty()
        && item.attachments.first())
        return item.attachments.first()->title;
    // This can be an empty text as well as nothing, so callers have to check for both.
    return title;
}

std::optional<QString> KelvaneContentType::getDescription(const KelvaneItem& item) const
{
    // Tags are removed before white space is folded, so that the space around them is folded as
    // well.
    const std::optional<QString> text = item.isDiscussion ? value(item, u"ows_BodyAndMore"_s) : item.description;
    return Utilities::collapseWhiteSpaces(Utilities::removeHtmlTags(text));
}

std::optional<QString> KelvaneContentType::value(const KelvaneItem& item, const QString& key)
{
    return attributeText(item.attributes, key);
}

} // namespace kelvane
