/*
 * Answers requests that only read the structure of a site: its webs, lists, content types and
 * views. Each handler finds what the request names and appends the description to the result
 * element of the answer. ListXml writes lists, fields and views, while the helpers here write webs
 * and content types. Handlers that can refuse do their lookups before they append anything, so a
 * fault leaves no half-written result behind.
 */
#include "server/ops/ListXml.h"
#include "server/ops/Operations.h"
#include "server/util/Xml.h"

namespace kelvane::standin {
namespace {

// The short form, used for collections, stops after title and address. The address is built
// without encoding, so a web at "teams/north west" keeps the space in its Url.
void writeWebAttributes(const OperationContext& context, pugi::xml_node node, const WebModel& web, bool full)
{
    setAttribute(node, QStringLiteral("Title"), web.title);
    setAttribute(node, QStringLiteral("Url"), context.absoluteUrl(web.path, false));
    if (!full)
        return;
    setAttribute(node, QStringLiteral("Description"), web.description);
    setAttribute(node, QStringLiteral("Language"), QStringLiteral("1033"));
    setAttribute(node, QStringLiteral("Theme"), QString());
    setAttribute(node, QStringLiteral("FarmId"), QStringLiteral("{4a1e9b4c-5b0e-4a2f-8a34-0c3b4a7e22d1}"));
    setAttribute(node, QStringLiteral("ExcludeFromOfflineClient"), QStringLiteral("False"));
    setAttribute(node, QStringLiteral("CellStorageWebServiceEnabled"), QStringLiteral("True"));
    setAttribute(node, QStringLiteral("AlternateUrls"), context.origin + u'/');
}

// Either returns a type that exists or throws, so the caller needs no check. The reference points
// into the list and holds only as long as its content types stay unchanged.
const ContentTypeDef& contentTypeOf(const OperationContext& context, const ListModel& list)
{
    const ContentTypeDef* type = list.contentType(context.request.text(QStringLiteral("contentTypeId")));
    if (!type)
        throw SoapFault{.errorString = QStringLiteral("Value does not fall within the expected range."),
                        .errorCode = QStringLiteral("0x80070057")};
    return *type;
}

// Shared by the collection and the single answer, so that both describe a type alike. The caller
// appends the element first and may add more to it afterwards.
void writeContentTypeAttributes(pugi::xml_node node, const ContentTypeDef& type)
{
    setAttribute(node, QStringLiteral("Name"), type.name);
    setAttribute(node, QStringLiteral("ID"), type.id);
    setAttribute(node, QStringLiteral("Description"), type.description);
    setAttribute(node, QStringLiteral("Scope"), QString());
    setAttribute(node, QStringLiteral("Version"), QStringLiteral("0"));
}

} // namespace

void getWeb(OperationContext& context)
{
    // An empty address means the web that the request was sent to. Any other is reduced by pathOf
    // to a path such as "teams/north", so absolute and server-relative addresses find the same
    // web. The fault quotes the address as it was sent, apart from the trimmed spaces.
    const QString url = context.request.text(QStringLiteral("webUrl")).trimmed();
    const WebModel* web = url.isEmpty() ? &context.web : context.site.web(context.pathOf(url));
    if (!web)
        throw SoapFault{.errorString = QStringLiteral("There is no Web named \"%1\".").arg(url),
                        .errorCode = QStringLiteral("0x82000001")};
    writeWebAttributes(context, context.answer.result().append_child("Web"), *web, true);
}

void getWebCollection(OperationContext& context)
{
    // Appended before the loop, so a web with nothing below it answers with an empty Webs element
    // instead of none.
    pugi::xml_node webs = context.answer.result().append_child("Webs");
    for (const WebModel* web : context.site.subWebs(context.web))
        writeWebAttributes(context, webs.append_child("Web"), *web, false);
}

void getListCollection(OperationContext& context)
{
    const ListXml xml(context.site, context.web);
    pugi::xml_node lists = context.answer.result().append_child("Lists");
    // No list is filtered out here: hidden ones are written too, and the client tells them by
    // their Hidden attribute.
    for (const auto& list : context.web.lists)
        xml.writeList(lists, *list, false);
}

void getList(OperationContext& context)
{
    ListXml(context.site, context.web).writeList(context.answer.result(), context.list(), true);
}

void getListContentTypes(OperationContext& context)
{
    const ListModel& list = context.list();
    pugi::xml_node types = context.answer.result().append_child("ContentTypes");
    // front needs at least one element, so a list without content types goes without this
    // attribute. It carries the ID of the first type alone.
    if (!list.contentTypes.empty())
        setAttribute(types, QStringLiteral("ContentTypeOrder"), list.contentTypes.front().id);
    for (const ContentTypeDef& type : list.contentTypes)
        writeContentTypeAttributes(types.append_child("ContentType"), type);
}

void getListContentType(OperationContext& context)
{
    const ListModel& list = context.list();
    const ContentTypeDef& type = contentTypeOf(context, list);
    pugi::xml_node node = context.answer.result().append_child("ContentType");
    writeContentTypeAttributes(node, type);
    setAttribute(node, QStringLiteral("Group"), QStringLiteral("List Content Types"));
    setAttribute(node.append_child("Folder"), QStringLiteral("TargetName"), type.name);
    pugi::xml_node fields = node.append_child("Fields");
    // The list's ContentType field, if it has one, comes before the fields that the type names.
    if (const FieldDef* contentType = list.field(QStringLiteral("ContentType"))) {
        // A copy, because hidden is changed for this answer only and the list must keep its own
        // value. The assignment works both ways: a field that is hidden in the list is shown here
        // unless the template is 600.
        FieldDef first = *contentType;
        // External content types describe their fields elsewhere: they show none of their own.
        first.hidden = list.templateId == 600;
        ListXml::writeField(fields, first);
    }
    // The type knows its fields only by name, so the definitions come from the list. A name that
    // the list does not have is passed over without a fault.
    for (const QString& name : type.fieldNames)
        if (const FieldDef* field = list.field(name))
            ListXml::writeField(fields, *field);
    setAttribute(node.append_child("DocumentTemplate"), QStringLiteral("TargetName"), QString());
    node.append_child("XmlDocuments");
}

void getViewCollection(OperationContext& context)
{
    const ListModel& list = context.list();
    pugi::xml_node views = context.answer.result().append_child("Views");
    for (const ViewDef& view : list.views)
        ListXml::writeView(views, list, view, false);
}

void getView(OperationContext& context)
{
    const ListModel& list = context.list();
    const ViewDef* view = list.view(context.request.text(QStringLiteral("viewName")));
    // getListItems can go on without a view when the name is empty, but here there would be
    // nothing to describe, so a failed lookup always ends in the fault.
    if (!view)
        throw SoapFault{.errorString = QStringLiteral("The specified view is invalid."),
                        .errorCode = QStringLiteral("0x82000001")};
    ListXml::writeView(context.answer.result(), list, *view, true);
}

} // namespace kelvane::standin
