/*
 * Asks the running server for list items and checks which rows come back and how their values are
 * written. The helper items builds the GetListItems parameters from a condition, query options and
 * further elements, and values collects one attribute from the rows of the reply. The tests cover
 * value formats, time zones, people fields, paging, folders, views, conditions and error codes.
 * They rely on fixed demo content, so a change to its IDs, names or counts changes the expected
 * results.
 */
#include "StandinFixture.h"

namespace kelvane::standin {
namespace {

class ItemQueryTest : public StandinFixture
{
protected:
    void SetUp() override { startServer(); }

    // The query is the inside of the Where element; when it is empty the whole query element is
    // left out, which is how a view's own condition can be tested. The extra text goes in as it
    // is, between the query and the options, and carries elements such as rowLimit, viewFields or
    // viewName. Nothing is escaped here, so callers must pass valid XML.
    Reply items(const QString& list, const QString& query = {}, const QString& options = {}, const QString& extra = {})
    {
        QString parameters = QStringLiteral("<listName>%1</listName>").arg(list);
        if (!query.isEmpty())
            parameters += QStringLiteral("<query><Query><Where>%1</Where></Query></query>").arg(query);
        parameters += extra;
        parameters += QStringLiteral("<queryOptions><QueryOptions>%1</QueryOptions></queryOptions>").arg(options);
        return soap(QStringLiteral("Lists"), QStringLiteral("GetListItems"), parameters);
    }

    // Gives one entry per row in the order of the answer, so comparing with a QStringList checks
    // the order of the rows as well as their values.
    static QStringList values(const Reply& reply, const char* attributeName)
    {
        QStringList found;
        for (pugi::xml_node row : reply.all("row"))
            found << attribute(row, attributeName);
        return found;
    }
};

TEST_F(ItemQueryTest, RowsUseTheRowsetNamespacesAndTheServersForms)
{
    const Reply reply =
        items(QStringLiteral("All Field Types"),
              QStringLiteral("<Eq><FieldRef Name=\"ID\"/>"
                             "<Value Type=\"Counter\">1</Value></Eq>"),
              QStringLiteral("<DateInUtc>TRUE</DateInUtc><IncludeAttachmentUrls>TRUE</IncludeAttachmentUrls>"));
    ASSERT_EQ(reply.status, 200);
    const pugi::xml_node data = reply.first("data");
    EXPECT_EQ(namespaceUri(data), u"urn:schemas-microsoft-com:rowset");
    const pugi::xml_node row = data.first_child();
    EXPECT_EQ(namespaceUri(row), u"#RowsetSchema");

    // Values are compared as text because their form is what matters. Numbers carry fifteen
    // significant digits, so 13 has thirteen decimals. A multiple choice has ";#" at both ends, a
    // multiple lookup alternates IDs and values, and a calculated value is preceded by its type.
    // The moment ends in "Z" since DateInUtc was asked for.
    const QList<std::pair<const char*, QString>> expected = {
        {"ows_Number", QStringLiteral("13.0000000000000")},
        {"ows_Percent", QStringLiteral("0.250000000000000")},
        {"ows_MultiChoice", QStringLiteral(";#A;#C;#")},
        {"ows_Contacts", QStringLiteral("1;#Berg;#3;#Петров")},
        {"ows_Link", QStringLiteral("http://www.team.example/x, The team's page")},
        {"ows_Calculated_Flag", QStringLiteral("boolean;#0")},
        {"ows_YesNo", QStringLiteral("1")},
        {"ows_Moment", QStringLiteral("2014-09-07T21:20:25Z")},
        {"ows_FileRef", QStringLiteral("1;#sites/team/Lists/AllFieldTypes/1_.000")},
        {"ows_FSObjType", QStringLiteral("1;#0")},
        {"ows_Attachments",
         QStringLiteral(";#%1/sites/team/Lists/AllFieldTypes/Attachments/1/notes.txt;#").arg(server->origin())},
        {"ows__ModerationStatus", QStringLiteral("0")},
        {"ows_owshiddenversion", QStringLiteral("1")},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(attribute(row, name), value) << name;
}

TEST_F(ItemQueryTest, DatesAreLocalUnlessUtcIsAskedFor)
{
    const QString byId = QStringLiteral("<Eq><FieldRef Name=\"ID\"/><Value Type=\"Counter\">1</Value></Eq>");
    const Reply local =
        items(QStringLiteral("All Field Types"), byId, QStringLiteral("<ViewAttributes Scope=\"Recursive\"/>"));
    // 21:20 UTC is 17:20 in New York in September.
    EXPECT_EQ(attribute(local.first("row"), "ows_Moment"), u"2014-09-07 17:20:25");
    // Without IncludeAttachmentUrls the attribute is just "1", not the list of addresses seen in
    // the test above.
    EXPECT_EQ(attribute(local.first("row"), "ows_Attachments"), u"1");
}

TEST_F(ItemQueryTest, PeopleComeExpandedAsFrom2013AndOnlineServers)
{
    const QString byId = QStringLiteral("<Eq><FieldRef Name=\"ID\"/><Value Type=\"Counter\">1</Value></Eq>");
    const Reply plain = items(QStringLiteral("All Field Types"), byId);
    const QString oleg = attribute(plain.first("row"), "ows_Person");
    ASSERT_TRUE(oleg.endsWith(u";#Олег Петров")) << oleg.toStdString();
    // The ID is the part before the first ";#". Taking it from the plain answer avoids fixing a
    // user ID in the test, and shows that the expanded form keeps the same one.
    const QString olegId = oleg.section(u";#"_qs, 0, 0);

    // Switches the form of people fields in the model of the running server; the request that
    // follows is answered in the new form.
    server->withModel([](SiteModel& model) { model.expandedPeople = true; });
    const Reply expanded = items(QStringLiteral("All Field Types"), byId, {},
                                 QStringLiteral("<viewFields><ViewFields><FieldRef Name=\"Person\"/>"
                                                "<FieldRef Name=\"People\"/><FieldRef Name=\"Author\"/>"
                                                "</ViewFields></viewFields>"));
    const pugi::xml_node row = expanded.first("row");
    // The id, ";#", the name, then login, e-mail, SIP address and title after ",#" each.
    EXPECT_EQ(attribute(row, "ows_Person"),
              olegId + u";#Олег Петров,#i:0#.w|team\\oleg,#oleg.petrov@team.example,#,#Олег Петров"_qs);
    // Two people give four parts: ID, details, ID, details. The details use ",#" between their own
    // parts, so splitting at ";#" leaves them whole, and the people are at indexes 1 and 3.
    const QStringList people = attribute(row, "ows_People").split(u";#"_qs);
    ASSERT_EQ(people.size(), 4);
    EXPECT_EQ(people[1], u"Anna Berg,#i:0#.w|team\\anna,#anna.berg@team.example,#,#Anna Berg"_qs);
    EXPECT_TRUE(people[3].startsWith(u"李伟,#i:0#.w|team\\liwei,#")) << people[3].toStdString();
    EXPECT_TRUE(attribute(row, "ows_Author").contains(u",#i:0#.w|team\\"))
        << attribute(row, "ows_Author").toStdString();
}

TEST_F(ItemQueryTest, EmptyMultiLookupsAreEmptyAttributesAndOtherEmptyValuesAreLeftOut)
{
    const Reply reply =
        items(QStringLiteral("All Field Types"),
              QStringLiteral("<Eq><FieldRef Name=\"Title\"/><Value Type=\"Text\">Nothing set</Value></Eq>"));
    const pugi::xml_node row = reply.first("row");
    // Presence and emptiness are checked apart: the multiple lookup must be there with an empty
    // value, while the number and the single person must have no attribute at all.
    EXPECT_TRUE(row.attribute("ows_Contacts"));
    EXPECT_EQ(attribute(row, "ows_Contacts"), QString());
    EXPECT_FALSE(row.attribute("ows_Number"));
    EXPECT_FALSE(row.attribute("ows_Person"));
}

TEST_F(ItemQueryTest, PagesFollowThePositionUntilTheLast)
{
    QString position;
    QStringList seen;
    int pages = 0;
    do {
        // The position contains "&", as in "Paged=TRUE&p_ID=50", so it has to be escaped before it
        // goes into an XML attribute.
        const QString paging = position.isEmpty()
            ? QString()
            : QStringLiteral("<Paging ListItemCollectionPositionNext=\"%1\"/>").arg(position.toHtmlEscaped());
        const Reply page =
            items(QStringLiteral("Office Inventory"), {}, paging, QStringLiteral("<rowLimit>50</rowLimit>"));
        ++pages;
        seen << values(page, "ows_ID");
        position = attribute(page.first("data"), "ListItemCollectionPositionNext");
        if (!position.isEmpty()) {
            // The position names the last ID of the page just read, and the next page goes on
            // after it.
            EXPECT_EQ(position, QStringLiteral("Paged=TRUE&p_ID=%1").arg(seen.last()));
        }
    } while (!position.isEmpty() && pages < 10);
    // 137 items at 50 per page make pages of 50, 50 and 37.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(seen.size(), 137);
    // removeDuplicates returns how many entries it took out, so 0 means that no item came on two
    // pages. It changes the list, which is why the size is checked first.
    EXPECT_EQ(seen.removeDuplicates(), 0);
}

TEST_F(ItemQueryTest, FoldersAndScopesChooseTheItems)
{
    // Written in lower case on purpose: both the condition and the Folder option must find the
    // folder whatever the case of its real name.
    const QString folder = QStringLiteral("sites/team/shared documents/reports/2014");
    const Reply inFolder =
        items(QStringLiteral("Shared Documents"),
              QStringLiteral("<Eq><FieldRef Name=\"FileDirRef\"/><Value Type=\"Text\">%1</Value></Eq>").arg(folder),
              QStringLiteral("<Folder>%1</Folder>").arg(folder));
    // The name comes as a lookup, with the item's ID in front of ";#".
    EXPECT_EQ(values(inFolder, "ows_FileLeafRef"),
              (QStringList{QStringLiteral("6;#Q1 Summary.txt"), QStringLiteral("7;#Q2 Summary.txt"),
                           QStringLiteral("8;#Q3 Summary.txt")}));

    const Reply root = items(QStringLiteral("Shared Documents"));
    EXPECT_EQ(root.all("row").size(), 9u) << "six files and three folders at the root";
    const Reply everything =
        items(QStringLiteral("Shared Documents"), {}, QStringLiteral("<ViewAttributes Scope=\"Recursive\"/>"));
    // Six of the eleven files are at the root, so the other five come from folders.
    EXPECT_EQ(everything.all("row").size(), 11u) << "every file, no folder";
}

TEST_F(ItemQueryTest, TheViewsConditionHoldsWithoutAQuery)
{
    const Reply views = soap(QStringLiteral("Views"), QStringLiteral("GetViewCollection"),
                             QStringLiteral("<listName>Tasks</listName>"));
    // The view is found by its display name, but GetListItems is given the value of its Name
    // attribute.
    QString active;
    for (pugi::xml_node view : views.all("View"))
        if (attribute(view, "DisplayName") == u"Active Tasks")
            active = attribute(view, "Name");
    const Reply open = items(QStringLiteral("Tasks"), {}, {}, QStringLiteral("<viewName>%1</viewName>").arg(active));
    QStringList statuses;
    for (pugi::xml_node row : open.all("row"))
        statuses << attribute(row, "ows_Status");
    // An empty answer would also contain no completed task, so there must be at least one row for
    // the next check to mean something.
    EXPECT_FALSE(statuses.isEmpty());
    EXPECT_FALSE(statuses.contains(u"Completed"));
}

TEST_F(ItemQueryTest, SearchAndPathConditions)
{
    // The first half of the Or finds folders, the second half titles. "LAUNCH" has to match
    // "Prepare the launch", so Contains ignores case.
    const QString search =
        QStringLiteral("<Or><Contains><FieldRef Name=\"FSObjType\"/><Value Type=\"Text\">1</Value></Contains>"
                       "<Contains><FieldRef Name=\"Title\"/><Value Type=\"Text\">LAUNCH</Value></Contains></Or>");
    const Reply found = items(QStringLiteral("Tasks"), search);
    EXPECT_EQ(values(found, "ows_Title"),
              (QStringList{QStringLiteral("Sprint 12"), QStringLiteral("Prepare the launch")}));

    // The condition uses FileRef although the view fields ask for the ID alone: a field need not
    // be returned to be compared.
    const Reply byPath =
        items(QStringLiteral("Shared Documents"),
              QStringLiteral("<Contains><FieldRef Name=\"FileRef\"/><Value Type=\"Note\">"
                             "sites/team/shared documents/budget 2014.csv</Value></Contains>"),
              QStringLiteral("<ViewAttributes Scope=\"Recursive\"/>"),
              QStringLiteral("<viewFields><ViewFields><FieldRef Name=\"ID\"/></ViewFields></viewFields>"));
    EXPECT_EQ(values(byPath, "ows_ID"), QStringList{QStringLiteral("2")});

    const Reply unknown =
        items(QStringLiteral("Tasks"),
              QStringLiteral("<Eq><FieldRef Name=\"NoSuchField\"/><Value Type=\"Text\">x</Value></Eq>"));
    // An unknown field in a condition fails the whole request with status 500 and an error code,
    // where a condition without matches would give an empty list.
    EXPECT_EQ(unknown.status, 500);
    EXPECT_EQ(textOf(unknown.first("errorcode")), u"0x81020014");
}

TEST_F(ItemQueryTest, OddRowsComeAsRealServersSendThem)
{
    const Reply reply =
        items(QStringLiteral("All Field Types"),
              QStringLiteral("<Eq><FieldRef Name=\"Title\"/><Value Type=\"Text\">Odd characters</Value></Eq>"));
    // The raw text is searched, not the parsed tree: XML 1.0 allows neither this character
    // reference nor a repeated attribute, so a parser need not show how they were sent.
    EXPECT_NE(reply.body.find("&#01;"), std::string::npos) << "a control character as a reference";
    EXPECT_NE(reply.body.find("ows_Title=\"Odd characters (again)\""), std::string::npos) << "an attribute twice";
}

} // namespace
} // namespace kelvane::standin
