/*
 * Turns the definitions of lists, fields and views into XML elements appended to a parent node.
 * Lists and views come in a short form, which stops after the attributes, and a full form, which
 * goes on to child elements. A full list writes each of its fields through writeField, which other
 * code can also call for a single field. Each writer returns the element it appended, so a caller
 * can add to it.
 */
#include "server/ops/ListXml.h"

#include "server/util/Xml.h"

#include <cstring>

namespace kelvane::standin {
namespace {

// Converts to UTC first, because the pattern carries no zone: half past two in the afternoon at
// UTC+2 is written as 12:30:00.
QString serverDate(const QDateTime& moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd HH:mm:ss"));
}

// Computed title fields carry a display pattern full of Field elements that are not the list's own.
const char* linkTitlePattern = R"(<FieldRefs><FieldRef Name="Title"/><FieldRef Name="LinkTitleNoMenu"/></FieldRefs>)"
                               R"(<DisplayPattern><IfEqual><Expr1><GetVar Name="FreeForm"/></Expr1><Expr2>1</Expr2>)"
                               R"(<Then><Field Name="LinkTitleNoMenu"/></Then><Else><HTML><![CDATA[<div>]]></HTML>)"
                               R"(<Field Name="LinkTitleNoMenu"/><Switch><Expr><Field Name="Title"/></Expr>)"
                               R"(<Case Value=""><Default>(no title)</Default></Case></Switch>)"
                               R"(<HTML><![CDATA[</div>]]></HTML></Else></IfEqual></DisplayPattern>)";

// Derives the address of the view's page from its display name without the spaces. "All Items" of
// a list rooted at "Lists/Tasks" gives "/Lists/Tasks/AllItems.aspx"; in a library the page lies in
// the Forms folder below the root.
QString viewUrl(const ListModel& list, const ViewDef& view)
{
    const QString folder =
        list.isLibrary() ? u'/' + list.rootFolder + QStringLiteral("/Forms") : u'/' + list.rootFolder;
    QString name = view.displayName;
    name.remove(u' ');
    return folder + u'/' + name + QStringLiteral(".aspx");
}

} // namespace

// Gives a word for either value, so a false flag still appears on the list. Fields and views, in
// contrast, leave out a flag such as Hidden when it is false.
QString listFlag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

ListXml::ListXml(const SiteModel& site, const WebModel& web)
    : _site(site)
    , _web(web)
{}

// Collects names and values in a table and writes them in its order. Only RootFolder depends on
// full. Version is the number of fields, so it moves when a field is added or removed but not when
// one is edited, and LastDeleted carries the same moment as Created. Many other values are
// constants that no change to the model affects.
void ListXml::writeListAttributes(pugi::xml_node node, const ListModel& list, bool full) const
{
    // A list may have no default view; the table then gives DefaultViewUrl an empty value instead
    // of following the pointer.
    const ViewDef* view = list.defaultView();
    // Paths in the model have no leading slash, so it is put in front here and at the root folder.
    // A web with an empty path gives "/".
    const QString webPath = u'/' + _web.path;
    const QList<std::pair<QString, QString>> attributes = {
        {QStringLiteral("DocTemplateUrl"),
         list.isLibrary() ? u'/' + list.rootFolder + QStringLiteral("/Forms/template.dotx") : QString()},
        {QStringLiteral("DefaultViewUrl"), view ? viewUrl(list, *view) : QString()},
        {QStringLiteral("ID"), list.id},
        {QStringLiteral("Title"), list.title},
        {QStringLiteral("Description"), list.description},
        {QStringLiteral("ImageUrl"),
         list.isLibrary() ? QStringLiteral("/_layouts/images/itdl.png") : QStringLiteral("/_layouts/images/itgen.png")},
        {QStringLiteral("Name"), list.id},
        {QStringLiteral("BaseType"), QString::number(list.baseType)},
        {QStringLiteral("ServerTemplate"), QString::number(list.templateId)},
        {QStringLiteral("Created"), serverDate(list.created)},
        {QStringLiteral("Modified"), serverDate(list.modified)},
        {QStringLiteral("LastDeleted"), serverDate(list.created)},
        {QStringLiteral("Version"), QString::number(list.fields.size())},
        {QStringLiteral("Direction"), QStringLiteral("none")},
        {QStringLiteral("ThumbnailSize"), list.templateId == 109 ? QStringLiteral("160") : QString()},
        {QStringLiteral("Flags"), QStringLiteral("545263616")},
        {QStringLiteral("ItemCount"), QString::number(list.items.size())},
        {QStringLiteral("AnonymousPermMask"), QStringLiteral("0")},
        {QStringLiteral("RootFolder"), full ? u'/' + list.rootFolder : QString()},
        {QStringLiteral("ReadSecurity"), QStringLiteral("1")},
        {QStringLiteral("WriteSecurity"), QStringLiteral("1")},
        {QStringLiteral("Author"), QStringLiteral("1")},
        {QStringLiteral("WebFullUrl"), webPath},
        {QStringLiteral("WebId"), _web.id},
        {QStringLiteral("MajorVersionLimit"), list.enableVersioning ? QStringLiteral("500") : QStringLiteral("0")},
        {QStringLiteral("HasUniqueScopes"), listFlag(false)},
        {QStringLiteral("AllowDeletion"), listFlag(true)},
        {QStringLiteral("AllowMultiResponses"), listFlag(false)},
        {QStringLiteral("EnableAttachments"), listFlag(list.enableAttachments)},
        {QStringLiteral("EnableModeration"), listFlag(list.enableModeration)},
        {QStringLiteral("EnableVersioning"), listFlag(list.enableVersioning)},
        {QStringLiteral("HasExternalDataSource"), listFlag(list.templateId == 600)},
        {QStringLiteral("Hidden"), listFlag(list.hidden)},
        {QStringLiteral("MultipleDataList"), listFlag(false)},
        {QStringLiteral("Ordered"), listFlag(false)},
        {QStringLiteral("ShowUser"), listFlag(true)},
        {QStringLiteral("EnablePeopleSelector"), listFlag(false)},
        {QStringLiteral("EnableResourceSelector"), listFlag(false)},
        {QStringLiteral("EnableMinorVersion"), listFlag(false)},
        {QStringLiteral("RequireCheckout"), listFlag(false)},
        {QStringLiteral("EnableFolderCreation"), listFlag(list.enableFolderCreation)},
        {QStringLiteral("ExcludeFromOfflineClient"), listFlag(false)},
    };
    for (const auto& [name, value] : attributes)
        setAttribute(node, name, value);
}

// getListCollection asks for the short form of each list, and getList for the full form of one.
// The order of the calls below is the order of the children in the answer.
pugi::xml_node ListXml::writeList(pugi::xml_node parent, const ListModel& list, bool full) const
{
    pugi::xml_node node = parent.append_child("List");
    writeListAttributes(node, list, full);
    // The short form ends here without any children. Since full also decides about RootFolder, the
    // two forms differ in an attribute as well.
    if (!full)
        return node;
    // Real servers put a few other children before the fields.
    addElement(node, "Validation").append_attribute("Message").set_value("");
    // The fields keep the order of the model. Hidden ones are written too and can be told by their
    // attribute.
    pugi::xml_node fields = addElement(node, "Fields");
    for (const FieldDef& field : list.fields)
        writeField(fields, field);
    // These settings are constants, the same for every list and web.
    pugi::xml_node regional = addElement(node, "RegionalSettings");
    const QList<std::pair<const char*, QString>> regionalValues = {
        {"Language", QStringLiteral("1033")},  {"Locale", QStringLiteral("1033")},
        {"AdvanceHijri", QStringLiteral("0")}, {"CalendarType", QStringLiteral("1")},
        {"Time24", QStringLiteral("False")},   {"TimeZone", QStringLiteral("300")},
        {"SortOrder", QStringLiteral("2070")}, {"Presence", QStringLiteral("True")}};
    for (const auto& [name, value] : regionalValues)
        addElement(regional, name, value);
    // Of these four values only the relative address comes from the model.
    pugi::xml_node server = addElement(node, "ServerSettings");
    addElement(server, "ServerVersion", QStringLiteral("14.0.7015.1000"));
    addElement(server, "RecycleBin", QStringLiteral("True"));
    addElement(server, "ServerRelativeUrl", u'/' + _web.path);
    addElement(server, "ValidSecurityInfo", QStringLiteral("True"));
    return node;
}

// Works from the definition alone, without a site, web or list. That lets getListContentType pass
// an altered copy of a field. Name and StaticName both carry the internal name, while DisplayName
// is the one shown to people.
pugi::xml_node ListXml::writeField(pugi::xml_node parent, const FieldDef& field)
{
    pugi::xml_node node = parent.append_child("Field");
    setAttribute(node, QStringLiteral("ID"), field.id);
    setAttribute(node, QStringLiteral("Type"), field.type);
    setAttribute(node, QStringLiteral("Name"), field.name);
    setAttribute(node, QStringLiteral("StaticName"), field.name);
    setAttribute(node, QStringLiteral("DisplayName"), field.displayName);
    // Hidden, ReadOnly and FromBaseType appear only when they are set, whereas Required is written
    // with either value.
    if (field.hidden)
        setAttribute(node, QStringLiteral("Hidden"), QStringLiteral("TRUE"));
    if (field.readOnly)
        setAttribute(node, QStringLiteral("ReadOnly"), QStringLiteral("TRUE"));
    setAttribute(node, QStringLiteral("Required"), field.required ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    if (field.fromBaseType)
        setAttribute(node, QStringLiteral("FromBaseType"), QStringLiteral("TRUE"));
    setAttribute(node, QStringLiteral("SourceID"), QStringLiteral("http://schemas.microsoft.com/sharepoint/v3"));
    // Attributes that this method does not know by name come from the definition as they stand, so
    // a field with special ones needs no change here.
    for (const auto& [name, value] : field.extra)
        setAttribute(node, name, value);
    // A field without choices gets no CHOICES element at all, rather than an empty one.
    if (!field.choices.isEmpty()) {
        pugi::xml_node choices = addElement(node, "CHOICES");
        for (const QString& choice : field.choices)
            addElement(choices, "CHOICE", choice);
    }
    // An empty default is treated as none, so the answer does not tell the two apart.
    if (!field.defaultValue.isEmpty())
        addElement(node, "Default", field.defaultValue);
    // append_buffer parses the text and appends its top-level nodes, so FieldRefs and
    // DisplayPattern become direct children of this Field, next to any Default element.
    if (field.name == u"LinkTitle" || field.name == u"LinkTitleNoMenu")
        node.append_buffer(linkTitlePattern, strlen(linkTitlePattern));
    return node;
}

// getViewCollection uses the short form and getView the full one. The list is needed only to build
// the Url attribute; the rest comes from the view or is constant.
pugi::xml_node ListXml::writeView(pugi::xml_node parent, const ListModel& list, const ViewDef& view, bool full)
{
    pugi::xml_node node = parent.append_child("View");
    setAttribute(node, QStringLiteral("Name"), view.id);
    // DefaultView, Hidden and RequiresClientIntegration are left out when false instead of being
    // written as FALSE.
    if (view.isDefault)
        setAttribute(node, QStringLiteral("DefaultView"), QStringLiteral("TRUE"));
    setAttribute(node, QStringLiteral("Type"), view.type);
    if (view.hidden)
        setAttribute(node, QStringLiteral("Hidden"), QStringLiteral("TRUE"));
    if (view.requiresClientIntegration)
        setAttribute(node, QStringLiteral("RequiresClientIntegration"), QStringLiteral("TRUE"));
    setAttribute(node, QStringLiteral("DisplayName"), view.displayName);
    setAttribute(node, QStringLiteral("Url"), viewUrl(list, view));
    setAttribute(node, QStringLiteral("Level"), QStringLiteral("1"));
    setAttribute(node, QStringLiteral("BaseViewID"), QStringLiteral("1"));
    setAttribute(node, QStringLiteral("ContentTypeID"), QStringLiteral("0x"));
    setAttribute(node, QStringLiteral("ImageUrl"), QStringLiteral("/_layouts/images/generic.png"));
    if (!full)
        return node;
    // queryXml holds only what belongs inside the Query element, so it is wrapped before parsing,
    // and an empty one gives an empty Query. getListItems wraps it in the same way. The size
    // passed on counts UTF-8 bytes, not characters, which differ as soon as a value holds a letter
    // outside ASCII.
    const QByteArray query = (QStringLiteral("<Query>") + view.queryXml + QStringLiteral("</Query>")).toUtf8();
    node.append_buffer(query.constData(), size_t(query.size()));
    pugi::xml_node fields = addElement(node, "ViewFields");
    // The FieldRef elements follow the order of the view's own field list, which getListItems also
    // falls back to for its rows.
    for (const QString& name : view.fields)
        setAttribute(fields.append_child("FieldRef"), QStringLiteral("Name"), name);
    // This is the limit that getListItems applies when a request names the view but gives no
    // usable limit of its own.
    pugi::xml_node limit = addElement(node, "RowLimit", QString::number(view.rowLimit));
    limit.append_attribute("Paged").set_value("TRUE");
    addElement(node, "Aggregations").append_attribute("Value").set_value("Off");
    addElement(node, "Toolbar").append_attribute("Type").set_value("Standard");
    return node;
}

} // namespace kelvane::standin
