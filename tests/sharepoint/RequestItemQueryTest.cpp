/*
 * Checks the XML that asks for list items, from the single condition up to the full parameter set.
 * buildQueryElement joins the conditions of the view, the folder and the search, and returns
 * nothing when none has to be sent, in which case the request has no query parameter. Other tests
 * cover the requested fields, paging and the lookups of one item or document. Most results are
 * parsed again through Parameters, which finds elements by a slash-separated path.
 */
#include "SoapFixture.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "sharepoint/requests/ItemQuery.h"

namespace kelvane {
namespace {

using namespace KelvaneListTemplateEnum;
using testing::Parameters;

class RequestItemQuery : public testing::SharePointFixture
{
protected:
    // The condition is stored as inner XML without a Where element; buildQueryElement adds that
    // wrapper.
    KelvaneViewPtr view(const QString& where)
    {
        auto made = std::make_shared<KelvaneView>(std::make_shared<Attributes>());
        made->name = u"{V1}"_qs;
        made->where = where;
        return made;
    }

    KelvaneItemPtr folder(const KelvaneListPtr& list)
    {
        // Both values have the form "id;#value", so the folder path begins after "7;#" and the
        // object type is 1, a folder.
        return item(list,
                    {{u"ows_FileRef"_qs, u"7;#sites/team/Lists/L/Sub Folder"_qs}, {u"ows_FSObjType"_qs, u"7;#1"_qs}});
    }

    const QString viewCondition = uR"(<Eq><FieldRef Name="Status"/><Value Type="Text">Open</Value></Eq>)"_qs;
    // The path is compared in lower case: "Lists/L/Sub Folder" of the item becomes "lists/l/sub
    // folder" here.
    const QString folderCondition =
        uR"(<Eq><FieldRef Name="FileDirRef"/><Value Type="Text">sites/team/lists/l/sub folder</Value></Eq>)"_qs;
};

TEST_F(RequestItemQuery, JoinsTheConditionsThatCountToTheLeft)
{
    // The search becomes an Or with the folder type first, so folders stay in the result whatever
    // their title, and only other items are narrowed by the text.
    const ItemFilter search = QMap<QString, QString>{{u"Default"_qs, u"plan"_qs}};
    const QString searchCondition =
        uR"(<Or><Contains><FieldRef Name="FSObjType"/><Value Type="Text">1</Value></Contains>)"
        uR"(<Contains><FieldRef Name="Title"/><Value Type="Text">plan</Value></Contains></Or>)"_qs;
    const auto tasks = list(ListTemplateTasks, {u"Title"_qs});
    const auto events = list(ListTemplateEvents, {u"Title"_qs});
    const auto board = list(ListTemplateDiscussionBoard, {u"Title"_qs});
    const auto condition = view(viewCondition);

    struct Case
    {
        const char* name;
        KelvaneListPtr list;
        bool inFolder;
        ItemFilter filter;
        std::optional<QString> where;
    };
    // A task view standing alone yields nothing, but it is written out as soon as a folder or
    // search joins it. And takes two operands, so three conditions nest to the left: view with
    // folder first, then that pair with the search.
    const std::vector<Case> cases{
        {"view alone, server applies it", tasks, false, {}, std::nullopt},
        {"events list sends its view", events, false, {}, u"<Where>"_qs + viewCondition + u"</Where>"_qs},
        {"board never sends its view", board, true, {}, u"<Where>"_qs + folderCondition + u"</Where>"_qs},
        {"view, folder and search", tasks, true, search,
         u"<Where><And><And>"_qs + viewCondition + folderCondition + u"</And>"_qs + searchCondition
             + u"</And></Where>"_qs},
    };
    for (const Case& c : cases) {
        // Without a folder the pointer stays null, and no folder condition is expected.
        const auto inside = c.inFolder ? folder(c.list) : nullptr;
        EXPECT_EQ(buildQueryElement(*c.list, condition.get(), inside.get(), c.filter), c.where) << c.name;
    }
}

TEST_F(RequestItemQuery, SearchesTheTemplatesFieldWithItsType)
{
    struct Case
    {
        int templateId;
        QStringList fields;
        const char* field;
        const char* type;
    };
    // The field follows from the template, not from the order of the list's fields: the board
    // lists Body first and is still searched by Title.
    const std::vector<Case> cases{
        {ListTemplateContacts, {u"Title"_qs}, "Title", "Text"},
        {ListTemplateLinks, {u"URL"_qs}, "URL", "Text"},
        {ListTemplateGeneric, {u"Title"_qs}, "Title", "Text"},
        {ListTemplateAnnouncements, {u"LinkTitle"_qs}, "LinkTitle", "Text"},
        // A library read without hidden fields lacks FileRef: it is searched as text all the same.
        {ListTemplateDocumentLibrary, {}, "FileRef", "Text"},
        {ListTemplateDiscussionBoard, {u"Body"_qs, u"Title"_qs}, "Title", "Text"},
    };
    for (const Case& c : cases) {
        // parseFiler returns a bare fragment and Parameters puts a root around it, so the path
        // starts at Or. Child 0 is the folder condition, child 1 the search itself.
        const Parameters parsed(parseFiler(*list(c.templateId, c.fields), u"a&b"_qs));
        const XmlElement search = parsed.at(u"Or"_qs).children().value(1);
        EXPECT_EQ(search.children().value(0).attribute("Name"), QString::fromUtf8(c.field)) << c.templateId;
        EXPECT_EQ(search.children().value(1).attribute("Type"), QString::fromUtf8(c.type)) << c.templateId;
        // The ampersand has to be escaped in the XML to read back as typed.
        EXPECT_EQ(search.children().value(1).text(), u"a&b"_qs);
    }
}

TEST_F(RequestItemQuery, AsksForTheListsFieldsThenModerationThenTheFixedOnes)
{
    const QStringList fixed{u"ServerUrl"_qs,   u"ThreadIndex"_qs, u"ContentTypeId"_qs, u"EncodedAbsUrl"_qs,
                            u"FileLeafRef"_qs, u"FileDirRef"_qs,  u"FileRef"_qs,       u"Parent"_qs};
    // A reference without a name is kept as an empty entry, so it shows up as a difference instead
    // of vanishing from the list.
    const auto names = [](const QString& xml) {
        QStringList read;
        const Parameters parsed(xml);
        for (const XmlElement& ref : parsed.at(u"ViewFields"_qs).children())
            read.append(ref.attribute("Name").value_or(QString()));
        return read;
    };
    // The fixed fields are appended without removing duplicates: FileRef is expected twice, once
    // from the list and once from the fixed part.
    const auto plain = list(ListTemplateTasks, {u"Title"_qs, u"FileRef"_qs});
    EXPECT_EQ(names(defaultViewFields(*plain)), QStringList({u"Title"_qs, u"FileRef"_qs}) + fixed);
    // The two moderation fields appear only for a list with moderation enabled, between its own
    // fields and the fixed ones.
    const auto moderated = list(ListTemplateTasks, {u"Title"_qs}, {{u"EnableModeration"_qs, u"True"_qs}});
    EXPECT_EQ(names(defaultViewFields(*moderated)),
              QStringList({u"Title"_qs, u"_ModerationStatus"_qs, u"_ModerationComments"_qs}) + fixed);
}

TEST_F(RequestItemQuery, PageRequestCarriesTheOpaquePositionAndTheFolder)
{
    const auto tasks = list(ListTemplateTasks, {u"Title"_qs});
    // The page size is taken from the list's sync data, so this 30 must return as the rowLimit
    // text.
    tasks->syncData->rowLimit = 30;
    // The temporary view and folder live until the end of this full expression, which keeps their
    // raw pointers valid during the call.
    const QString xml = itemCollectionParameters(*tasks, view(viewCondition).get(), folder(tasks).get(), {},
                                                 u"Paged=TRUE&p_ID=17674"_qs);
    const Parameters parsed(xml);
    EXPECT_EQ(parsed.names(),
              QStringList(
                  {u"listName"_qs, u"viewName"_qs, u"query"_qs, u"viewFields"_qs, u"rowLimit"_qs, u"queryOptions"_qs}));
    EXPECT_EQ(parsed.at(u"viewName"_qs).text(), u"{V1}"_qs);
    EXPECT_EQ(parsed.at(u"rowLimit"_qs).text(), u"30"_qs);
    EXPECT_EQ(
        parsed.names(u"queryOptions/QueryOptions"_qs),
        QStringList({u"IncludeAttachmentUrls"_qs, u"ViewAttributes"_qs, u"DateInUtc"_qs, u"Folder"_qs, u"Paging"_qs}));
    EXPECT_EQ(parsed.at(u"queryOptions/QueryOptions/Folder"_qs).text(), u"sites/team/lists/l/sub folder"_qs);
    // The position is the server's own text and goes back unchanged; its ampersand must survive
    // the escaping in the attribute.
    EXPECT_EQ(parsed.at(u"queryOptions/QueryOptions/Paging"_qs).attribute("ListItemCollectionPositionNext"),
              u"Paged=TRUE&p_ID=17674"_qs);

    // With no folder and no search the task view yields no condition, so the query parameter drops
    // out between viewName and viewFields.
    const Parameters first(itemCollectionParameters(*tasks, view(viewCondition).get(), nullptr, {}, u""_qs));
    EXPECT_EQ(first.names(),
              QStringList({u"listName"_qs, u"viewName"_qs, u"viewFields"_qs, u"rowLimit"_qs, u"queryOptions"_qs}));
    EXPECT_FALSE(first.at(u"queryOptions/QueryOptions/Paging"_qs));
}

TEST_F(RequestItemQuery, AStoredConditionThatIsNoXmlIsLeftOut)
{
    // An events list is used because it writes its view's condition into the query, which is what
    // brings the stored text into play.
    const auto events = list(ListTemplateEvents, {u"Title"_qs});
    EXPECT_EQ(buildQueryElement(*events, view(u"<Eq><FieldRef"_qs).get(), nullptr, {}), std::nullopt);
    // This text closes and reopens Where, so it would look balanced once wrapped; it has to be
    // judged before the wrapping.
    EXPECT_EQ(buildQueryElement(*events, view(u"</Where><Where>"_qs).get(), nullptr, {}), std::nullopt);
}

TEST_F(RequestItemQuery, OneItemAndADocumentAreLookedUpInEveryFolder)
{
    const auto tasks = list(ListTemplateTasks, {u"Title"_qs});
    // The lookup by id sends no rowLimit, and its recursive scope reaches items inside folders.
    const Parameters one(itemParameters(*tasks, u"42"_qs));
    EXPECT_EQ(one.names(),
              QStringList({u"listName"_qs, u"viewName"_qs, u"query"_qs, u"viewFields"_qs, u"queryOptions"_qs}));
    const XmlElement eq = one.at(u"query/Query/Where/Eq"_qs);
    EXPECT_EQ(eq.children().value(1).attribute("Type"), u"Counter"_qs);
    EXPECT_EQ(eq.children().value(1).text(), u"42"_qs);
    EXPECT_EQ(one.names(u"queryOptions/QueryOptions"_qs), QStringList({u"ViewAttributes"_qs}));
    EXPECT_EQ(one.at(u"queryOptions/QueryOptions/ViewAttributes"_qs).attribute("Scope"), u"Recursive"_qs);

    // The server's FileRef holds the names as they are, "&" and "#" too.
    const QString path =
        relativeDocumentPath(*site, u"https://host/sites/team/Shared%20Documents/R%26D/A%C3%A9%232.doc"_qs);
    // The host is dropped, the percent escapes are decoded and the rest is put in lower case:
    // "R%26D" becomes "r&d", and "A%C3%A9%232.doc" becomes "aé#2.doc".
    EXPECT_EQ(path, u"sites/team/shared documents/r&d/aé#2.doc"_qs);
    const Parameters lookup(documentLookupParameters(*tasks, path));
    // The document is matched with Contains on a Note value, and a single field is requested for
    // the hit.
    const XmlElement contains = lookup.at(u"query/Query/Where/Contains"_qs);
    EXPECT_EQ(contains.children().value(1).attribute("Type"), u"Note"_qs);
    EXPECT_EQ(contains.children().value(1).text(), path);
    EXPECT_EQ(lookup.at(u"viewFields/ViewFields"_qs).children().size(), 1);
}

} // namespace
} // namespace kelvane
