/*
 * Writes the parameters of one changes call as a run of sibling elements in a single XmlWriter:
 * list and view names, the fields to return, the row limit, the options and, last, the change
 * token. The page position sits inside the query options while the token is an element of its own,
 * so a call can carry both, either or neither.
 */
#include "sharepoint/requests/ChangesRequest.h"

#include "sharepoint/requests/XmlWriter.h"

#include <array>

namespace kelvane {
namespace {

// What the synchronisation needs of every row to place it, before the list's own fields.
constexpr std::array fixedFields{u"ContentTypeId", u"FileLeafRef", u"FileDirRef", u"FileRef", u"Parent"};

// An empty text counts as absent, so a stored but blank token or position writes no element.
bool isGiven(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

QString changesParameters(const KelvaneList& list, const KelvaneView* view, const std::optional<QString>& changeToken,
                          const std::optional<QString>& page)
{
    XmlWriter writer;
    writer.element(u"listName", list.name.value_or(QString()));
    writer.element(u"viewName", view ? view->name.value_or(QString()) : QString());

    writer.start(u"viewFields").start(u"ViewFields");
    const auto fieldRef = [&](QStringView name) { writer.start(u"FieldRef").attribute(u"Name", name).end(); };
    for (const char16_t* name : fixedFields)
        fieldRef(name);
    for (const KelvaneFieldPtr& field : list.fields().value_or(KelvaneFields()))
        fieldRef(field->name.value_or(QString()));
    writer.end().end();

    // The list must come with its syncData, which holds the row limit.
    writer.element(u"rowLimit", QString::number(list.syncData->rowLimit));
    writer.start(u"queryOptions").start(u"QueryOptions");
    writer.element(u"IncludeAttachmentUrls", u"TRUE");
    writer.start(u"ViewAttributes").attribute(u"Scope", u"Default").end();
    writer.element(u"DateInUtc", u"TRUE");
    if (isGiven(page))
        writer.start(u"Paging").attribute(u"ListItemCollectionPositionNext", *page).end();
    writer.end().end();

    if (isGiven(changeToken))
        writer.element(u"changeToken", *changeToken);
    return writer.toString();
}

} // namespace kelvane
