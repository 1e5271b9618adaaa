/*
 * Builds the parameters of item reads, from a page of a view to a single item or the documents
 * found by a path. itemCollectionParameters puts the pieces together: buildQueryElement collects
 * the conditions, defaultViewFields lists the fields, and paging and folder go into the query
 * options. The reads by id and by path name no view and use the Recursive scope instead.
 * Conditions are built as XML text and inserted with xml, while plain values go through text or
 * attribute.
 */
#include "sharepoint/requests/ItemQuery.h"

#include "base/xml/XmlDocument.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/util/PathEncoding.h"
#include "sharepoint/requests/XmlWriter.h"

#include <array>

namespace kelvane {
namespace {

using namespace KelvaneListTemplateEnum;

// Ties a list template to its search field; searchField takes the first rule that matches.
struct SearchRule
{
    int templateId;
    const char16_t* field;
};

// Lists of any other template search the field that holds their items' titles.
constexpr std::array searchRules{
    SearchRule{ListTemplateContacts, u"Title"},
    SearchRule{ListTemplateDocumentLibrary, u"FileRef"},
    SearchRule{ListTemplatePictureLibrary, u"FileRef"},
    SearchRule{ListTemplateAssetLibrary, u"FileRef"},
    SearchRule{ListTemplateWikiPageLibrary, u"FileRef"},
    SearchRule{ListTemplateXMLFormLibrary, u"FileRef"},
    SearchRule{ListTemplatePersonalDocumentLibrary, u"FileRef"},
    SearchRule{ListTemplatePrivateDocumentLibrary, u"FileRef"},
    SearchRule{ListTemplateLinks, u"URL"},
};

// Asked for by every page besides the list's own fields, in this order.
constexpr std::array fixedViewFields{
    u"ServerUrl",   u"ThreadIndex", u"ContentTypeId", u"EncodedAbsUrl",
    u"FileLeafRef", u"FileDirRef",  u"FileRef",       u"Parent",
};

QString searchField(const KelvaneList& list)
{
    for (const SearchRule& rule : searchRules)
        if (rule.templateId == list.templateId())
            return QString::fromUtf16(rule.field);
    // The title field's name may carry the "ows_" prefix of row attributes, which a FieldRef does
    // not use: "ows_Title" becomes "Title".
    QString name = list.getTitleFieldName();
    if (name.startsWith(u"ows_"))
        name.remove(0, 4);
    return name;
}

/// `<Op><FieldRef Name=""/><Value Type="">value</Value></Op>`
QString comparison(QStringView operation, QStringView field, QStringView type, QStringView value)
{
    return XmlWriter()
        .start(operation)
        .start(u"FieldRef")
        .attribute(u"Name", field)
        .end()
        .start(u"Value")
        .attribute(u"Type", type)
        .text(value)
        .end()
        .toString();
}

/// The view's condition, read back and written again: a stored text that is not XML is left out.
std::optional<QString> viewCondition(const QString& where)
{
    // The wrapping element gives the text the single root that XML needs, even when the stored
    // condition has several elements side by side. Only the inner XML is returned, because
    // buildQueryElement puts its own Where around everything once it is joined.
    const auto document = XmlDocument::parse((u"<Where>"_qs + where + u"</Where>"_qs).toUtf8());
    if (!document || document->root().children().isEmpty())
        return std::nullopt;
    return document->root().innerXml();
}

// And takes exactly two operands, so each further condition wraps the ones before it: A, B and C
// become And(And(A, B), C). A lone condition stays unwrapped.
void join(std::optional<QString>& where, const QString& condition)
{
    where = where ? u"<And>"_qs + *where + condition + u"</And>"_qs : condition;
}

QString whereOfId(const QString& operation, const QString& field, const QString& type, const QString& value)
{
    // Where stays open here, so the result relies on toString to close it.
    return XmlWriter().start(u"Where").xml(comparison(operation, field, type, value)).toString();
}

XmlWriter& recursiveQueryOptions(XmlWriter& writer)
{
    return writer.start(u"queryOptions")
        .start(u"QueryOptions")
        .start(u"ViewAttributes")
        .attribute(u"Scope", u"Recursive")
        .end()
        .end()
        .end();
}

} // namespace

std::optional<QString> buildQueryElement(const KelvaneList& list, const KelvaneView* view, const KelvaneItem* folder,
                                         const ItemFilter& filter)
{
    std::optional<QString> where;
    // Any filter that is set counts as narrowing, even one without "Default"; the view's condition
    // is then sent although no search condition joins it.
    const bool narrowed = folder || filter || list.templateId() == ListTemplateEvents;
    if (list.templateId() != ListTemplateDiscussionBoard && view && view->where && !view->where->isEmpty()
        && narrowed) {
        if (const std::optional<QString> condition = viewCondition(*view->where))
            join(where, *condition);
    }
    if (folder)
        join(where, comparison(u"Eq", u"FileDirRef", u"Text", folder->getItemPath().value_or(QString())));
    if (filter && filter->contains(u"Default"_qs))
        join(where, parseFiler(list, filter->value(u"Default"_qs)));
    if (!where)
        return std::nullopt;
    return u"<Where>"_qs + *where + u"</Where>"_qs;
}

// Joins two conditions with Or: searching a contacts list for "smith" matches rows whose FSObjType
// contains 1, which are the folders, or whose Title contains "smith".
QString parseFiler(const KelvaneList& list, const QString& searchText)
{
    const QString field = searchField(list);
    // A list read without its hidden fields lacks FileRef; the search still works on it as text.
    const KelvaneFieldPtr definition = list.getField(field);
    const QString type = definition && definition->type ? *definition->type : u"Text"_qs;
    return u"<Or>"_qs + comparison(u"Contains", u"FSObjType", u"Text", u"1")
        + comparison(u"Contains", field, type, searchText) + u"</Or>"_qs;
}

// Writes the fields in a set order and does not remove duplicates, so a name that the list shares
// with the fixed fields appears twice.
QString defaultViewFields(const KelvaneList& list)
{
    XmlWriter writer;
    writer.start(u"ViewFields");
    const auto fieldRef = [&](QStringView name) { writer.start(u"FieldRef").attribute(u"Name", name).end(); };
    for (const KelvaneFieldPtr& field : list.fields().value_or(KelvaneFields()))
        fieldRef(field->name.value_or(QString()));
    if (list.enableModeration) {
        fieldRef(u"_ModerationStatus");
        fieldRef(u"_ModerationComments");
    }
    for (const char16_t* name : fixedViewFields)
        fieldRef(name);
    return writer.end().toString();
}

QString itemCollectionParameters(const KelvaneList& list, const KelvaneView* view, const KelvaneItem* folder,
                                 const ItemFilter& filter, const std::optional<QString>& position)
{
    XmlWriter writer;
    writer.element(u"listName", list.name.value_or(QString()));
    writer.element(u"viewName", view ? view->name.value_or(QString()) : QString());
    if (const std::optional<QString> where = buildQueryElement(list, view, folder, filter))
        writer.start(u"query").start(u"Query").xml(*where).end().end();
    writer.start(u"viewFields").xml(defaultViewFields(list)).end();
    writer.element(u"rowLimit", QString::number(list.syncData->rowLimit));
    writer.start(u"queryOptions").start(u"QueryOptions");
    writer.element(u"IncludeAttachmentUrls", u"TRUE");
    writer.start(u"ViewAttributes").attribute(u"Scope", u"Default").end();
    writer.element(u"DateInUtc", u"TRUE");
    // The folder is given twice: as a FileDirRef condition in the query and here as the folder to
    // read.
    if (folder)
        writer.element(u"Folder", folder->getItemPath().value_or(QString()));
    if (position && !position->isEmpty())
        writer.start(u"Paging").attribute(u"ListItemCollectionPositionNext", *position).end();
    return writer.toString();
}

QString itemParameters(const KelvaneList& list, const QString& itemId)
{
    XmlWriter writer;
    writer.element(u"listName", list.name.value_or(QString())).element(u"viewName", u"");
    writer.start(u"query").start(u"Query").xml(whereOfId(u"Eq"_qs, u"ID"_qs, u"Counter"_qs, itemId)).end().end();
    writer.start(u"viewFields").xml(defaultViewFields(list)).end();
    return recursiveQueryOptions(writer).toString();
}

QString relativeDocumentPath(const KelvaneSite& site, const QString& url)
{
    QString path = url;
    // The prefix goes before decoding and lowering, as it has to match the address as written. Its
    // slash goes too, so what follows the base, say "Docs/My%20File.txt", comes out as "docs/my
    // file.txt". An address without the prefix is only decoded and lowered.
    const QString prefix = site.baseUrl() + u'/';
    if (const qsizetype at = path.indexOf(prefix); at >= 0)
        path.remove(at, prefix.size());
    return PathEncoding::decodePath(path).toLower();
}

// Contains can match more than one document, as "docs/a.txt" is also part of "old/docs/a.txt", so
// the caller has to expect several rows. Only the ID is asked for.
QString documentLookupParameters(const KelvaneList& list, const QString& relativePath)
{
    XmlWriter writer;
    writer.element(u"listName", list.name.value_or(QString())).element(u"viewName", u"");
    writer.start(u"query")
        .start(u"Query")
        .xml(whereOfId(u"Contains"_qs, u"FileRef"_qs, u"Note"_qs, relativePath))
        .end()
        .end();
    writer.start(u"viewFields").start(u"ViewFields").start(u"FieldRef").attribute(u"Name", u"ID").end().end().end();
    return recursiveQueryOptions(writer).toString();
}

} // namespace kelvane
