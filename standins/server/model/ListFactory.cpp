/*
 * Builds lists from two constant tables, one of fields and one of templates. addList looks up the
 * template, sets the list's address and settings, adds the fixed fields, content types and default
 * view, and hands the finished list to the web. addField and addView then extend such a list. The
 * list's first content type matters beyond this code: addField extends it, and ItemEditor falls
 * back to it for new items and documents.
 */
#include "server/model/ListFactory.h"

#include <QUuid>

namespace kelvane::standin {
namespace {

// One row of the table below. Rows become fields in table order, and addTemplateFields turns the
// UTF-16 literals into QStrings.
struct FixedField
{
    const char16_t* name;
    const char16_t* displayName;
    const char16_t* type;
    bool hidden;
    bool readOnly;
};

// The fields every list has. Libraries differ in a few, below.
constexpr FixedField fixedFields[] = {
    {u"ContentTypeId", u"Content Type ID", u"ContentTypeId", true, true},
    {u"Title", u"Title", u"Text", false, false},
    {u"_ModerationComments", u"Approver Comments", u"Note", true, true},
    {u"File_x0020_Type", u"File Type", u"Text", true, true},
    {u"ID", u"ID", u"Counter", false, true},
    {u"ContentType", u"Content Type", u"Computed", false, false},
    {u"Modified", u"Modified", u"DateTime", false, true},
    {u"Created", u"Created", u"DateTime", false, true},
    {u"Author", u"Created By", u"User", false, true},
    {u"Editor", u"Modified By", u"User", false, true},
    {u"_HasCopyDestinations", u"Has Copy Destinations", u"Boolean", true, true},
    {u"owshiddenversion", u"owshiddenversion", u"Integer", true, true},
    {u"WorkflowVersion", u"Workflow Version", u"Integer", true, true},
    {u"_UIVersion", u"UI Version", u"Integer", true, true},
    {u"_UIVersionString", u"Version", u"Text", false, true},
    {u"Attachments", u"Attachments", u"Attachments", false, false},
    {u"_ModerationStatus", u"Approval Status", u"ModStat", true, true},
    {u"Edit", u"Edit", u"Computed", false, true},
    {u"LinkTitleNoMenu", u"Title", u"Computed", false, true},
    {u"LinkTitle", u"Title", u"Computed", false, true},
    {u"SelectTitle", u"Select", u"Computed", true, true},
    {u"InstanceID", u"Instance ID", u"Integer", true, true},
    {u"Order", u"Order", u"Number", true, false},
    {u"GUID", u"GUID", u"Guid", true, true},
    {u"FileRef", u"URL Path", u"Lookup", true, true},
    {u"FileDirRef", u"Path", u"Lookup", true, true},
    {u"Last_x0020_Modified", u"Modified", u"Lookup", true, true},
    {u"Created_x0020_Date", u"Created", u"Lookup", true, true},
    {u"FSObjType", u"Item Type", u"Lookup", true, true},
    {u"PermMask", u"Effective Permissions Mask", u"Computed", true, true},
    {u"FileLeafRef", u"Name", u"File", true, false},
    {u"UniqueId", u"Unique Id", u"Lookup", true, true},
    {u"ProgId", u"ProgId", u"Lookup", true, true},
    {u"MetaInfo", u"Property Bag", u"Lookup", true, false},
    {u"_Level", u"Level", u"Integer", true, true},
    {u"_IsCurrentVersion", u"Is Current Version", u"Boolean", true, true},
    {u"ItemChildCount", u"Item Child Count", u"Lookup", false, true},
    {u"FolderChildCount", u"Folder Child Count", u"Lookup", false, true},
    {u"ServerUrl", u"Server Relative URL", u"Computed", true, true},
    {u"EncodedAbsUrl", u"Encoded Absolute URL", u"Computed", true, true},
    {u"BaseName", u"File Name", u"Computed", true, true},
    {u"LinkFilename", u"Name", u"Computed", true, true},
    {u"DocIcon", u"Type", u"Computed", false, true},
};

// What a template number decides: the base type and the main content type. The content type ID
// here is only the stem, to which addContentTypes appends a GUID of the list's own.
struct TemplateInfo
{
    int templateId;
    int baseType;
    const char16_t* contentTypeId;
    const char16_t* contentTypeName;
};

// The first row doubles as the fallback for unknown template numbers, so 100 has to stay in front.
constexpr TemplateInfo templates[] = {
    {100, 0, u"0x0100", u"Item"},      {101, 1, u"0x0101", u"Document"},
    {103, 0, u"0x0105", u"Link"},      {104, 0, u"0x0104", u"Announcement"},
    {105, 0, u"0x0106", u"Contact"},   {106, 0, u"0x0102", u"Event"},
    {107, 0, u"0x0108", u"Task"},      {108, 0, u"0x012002", u"Discussion"},
    {109, 1, u"0x010102", u"Picture"}, {119, 1, u"0x010108", u"Wiki Page"},
    {301, 0, u"0x0110", u"Post"},      {600, 0, u"0x0100A1B2C3D4", u"External Item"},
    {1100, 0, u"0x0103", u"Issue"},
};

// Never fails: an unknown number such as 999 yields the row of template 100.
const TemplateInfo& templateInfo(int templateId)
{
    for (const TemplateInfo& info : templates)
        if (info.templateId == templateId)
            return info;
    return templates[0];
}

// Gives lower-case text in braces with dashes. Lists and views turn it to upper case, and content
// type IDs strip it down to its 32 hexadecimal digits.
QString newGuid()
{
    return QUuid::createUuid().toString();
}

} // namespace

FieldDef makeField(const QString& name, const QString& displayName, const QString& type)
{
    return {.name = name, .displayName = displayName, .type = type, .id = newGuid()};
}

ListFactory::ListFactory(SiteModel& site)
    : _site(site)
{}

// The web owns the list through a unique_ptr, so the returned reference stays good when more lists
// are added to the web.
ListModel& ListFactory::addList(WebModel& web, const QString& title, int templateId, const QString& urlName)
{
    auto list = std::make_unique<ListModel>();
    const TemplateInfo& info = templateInfo(templateId);
    list->id = newGuid().toUpper();
    list->title = title;
    // The number is kept as the caller gave it, even when templateInfo fell back to another row.
    list->templateId = templateId;
    list->baseType = info.baseType;
    const QString name = urlName.isEmpty() ? title : urlName;
    // In the web "sites/team", a list named Tasks gets "sites/team/Lists/Tasks" and a library
    // named Docs gets "sites/team/Docs". A web with an empty path gets no leading slash, which
    // keeps root folders in the form that ItemRecord::dirPath uses.
    const QString prefix = web.path.isEmpty() ? QString() : web.path + u'/';
    list->rootFolder = prefix + (list->isLibrary() ? name : QStringLiteral("Lists/") + name);
    list->enableAttachments = !list->isLibrary();
    list->enableFolderCreation = list->isLibrary();
    // A fixed moment, so new lists carry the same times on every run until an item change moves
    // modified.
    list->created = list->modified = QDateTime(QDate(2014, 9, 7), QTime(21, 20, 25), Qt::UTC);
    addTemplateFields(*list);
    addContentTypes(*list);
    // Being both first and flagged as default, this view is what ListModel::defaultView returns,
    // also after addView has appended others.
    ViewDef all{.id = newGuid().toUpper(), .displayName = QStringLiteral("All Items"), .isDefault = true};
    // These names must match rows of the fixed fields. Attachments appears only in the variant for
    // lists, as libraries have no such field.
    all.fields = list->isLibrary() ? QStringList{QStringLiteral("DocIcon"), QStringLiteral("LinkFilename"),
                                                 QStringLiteral("Modified"), QStringLiteral("Editor")}
                                   : QStringList{QStringLiteral("Attachments"), QStringLiteral("LinkTitle")};
    all.queryXml = QStringLiteral("<OrderBy><FieldRef Name=\"ID\" /></OrderBy>");
    list->views.push_back(all);
    web.lists.push_back(std::move(list));
    return *web.lists.back();
}

// Goes through the fixed fields and adjusts the few that differ in libraries before each is
// appended.
void ListFactory::addTemplateFields(ListModel& list)
{
    for (const FixedField& fixed : fixedFields) {
        FieldDef field = makeField(QString::fromUtf16(fixed.name), QString::fromUtf16(fixed.displayName),
                                   QString::fromUtf16(fixed.type));
        field.hidden = fixed.hidden;
        field.readOnly = fixed.readOnly;
        field.fromBaseType = true;
        // Documents are identified by their file name, so Title is required only outside
        // libraries.
        if (field.name == u"Title")
            field.required = !list.isLibrary();
        if (list.isLibrary() && field.name == u"Attachments")
            continue;
        // The table marks both name fields as hidden, which suits plain lists; libraries show
        // them.
        if (list.isLibrary() && (field.name == u"FileLeafRef" || field.name == u"LinkFilename"))
            field.hidden = false;
        list.fields.push_back(field);
    }
    if (list.isLibrary()) {
        FieldDef checkout =
            makeField(QStringLiteral("CheckoutUser"), QStringLiteral("Checked Out To"), QStringLiteral("User"));
        checkout.readOnly = true;
        list.fields.push_back(checkout);
        list.fields.push_back(
            makeField(QStringLiteral("_CheckinComment"), QStringLiteral("Check In Comment"), QStringLiteral("Lookup")));
        list.fields.back().readOnly = true;
    }
}

// The order of the additions counts: the template's own type goes in first, and Folder last.
void ListFactory::addContentTypes(ListModel& list)
{
    const TemplateInfo& info = templateInfo(list.templateId);
    // The ID is the stem, "00" and 32 hexadecimal digits: for template 107, "0x0108" followed by
    // "00" and the digits. Each list thus gets its own type derived from the same stem.
    ContentTypeDef main{.id = QString::fromUtf16(info.contentTypeId) + QStringLiteral("00")
                            + newGuid().remove(u'{').remove(u'}').remove(u'-').toUpper(),
                        .name = QString::fromUtf16(info.contentTypeName),
                        .description =
                            QStringLiteral("Create a new %1.").arg(QString::fromUtf16(info.contentTypeName).toLower())};
    // Template 600 starts with no field names in its type, and addField adds none to it later.
    if (list.templateId != 600)
        // A library's document type holds its name and its title, as a real server's does.
        main.fieldNames = list.isLibrary() ? QStringList{QStringLiteral("FileLeafRef"), QStringLiteral("Title")}
                                           : QStringList{QStringLiteral("Title")};
    list.contentTypes.push_back(main);
    // Discussion lists hold two kinds of items, so the replies get a type of their own after the
    // one for discussions.
    if (list.templateId == 108)
        list.contentTypes.push_back({.id = QStringLiteral("0x0107") + QStringLiteral("00")
                                         + newGuid().remove(u'{').remove(u'}').remove(u'-').toUpper(),
                                     .name = QStringLiteral("Message"),
                                     .description = QStringLiteral("Create a new message."),
                                     .fieldNames = {QStringLiteral("Body")}});
    list.contentTypes.push_back(
        {.id = QStringLiteral("0x012000") + newGuid().remove(u'{').remove(u'}').remove(u'-').toUpper(),
         .name = QStringLiteral("Folder"),
         .description = QStringLiteral("Create a new folder."),
         .fieldNames = {QStringLiteral("Title")}});
}

// Reaches only the views that exist at the time of the call; a view added later shows just the
// fields given to addView. A hidden field, or one with inViews false, joins the list but no view
// or content type.
FieldDef& ListFactory::addField(ListModel& list, FieldDef field, bool inViews)
{
    list.fields.push_back(field);
    if (inViews && !field.hidden) {
        for (ViewDef& view : list.views)
            view.fields << field.name;
        // Only the first content type gains the field; Folder, and Message in discussion lists,
        // keep their own.
        if (!list.contentTypes.empty() && list.templateId != 600)
            list.contentTypes.front().fieldNames << field.name;
    }
    return list.fields.back();
}

// The names are taken as given, with no check that the list has such fields.
ViewDef& ListFactory::addView(ListModel& list, const QString& title, const QStringList& fields, const QString& query)
{
    list.views.push_back({.id = newGuid().toUpper(), .displayName = title, .fields = fields, .queryXml = query});
    return list.views.back();
}

} // namespace kelvane::standin
