/*
 * Checks what the Webs, Lists, Views and UserGroup services answer about sites, lists, fields,
 * views, content types, users and groups. Each test gets a freshly started server, sends SOAP
 * requests through the fixture's soap call and reads the XML of the reply. Expected titles, counts
 * and flags are written out as literals, so the tests are tied to the demo content and a change
 * there has to be made here too. Several tests chain two calls, taking an identifier from a
 * collection and asking for that one item with it.
 */
#include "StandinFixture.h"

namespace kelvane::standin {
namespace {

// Adds the running server and a shortcut for the Lists service to the shared fixture. GoogleTest
// builds a new fixture object for every test, so nothing one test does carries over to the next.
class MetadataTest : public StandinFixture
{
protected:
    void SetUp() override { startServer(); }

    // The parameters are raw XML placed inside the operation element, so callers write the tags
    // themselves and must escape special characters in values.
    Reply lists(const QString& operation, const QString& parameters = {})
    {
        return soap(QStringLiteral("Lists"), operation, parameters);
    }
};

TEST_F(MetadataTest, WebsAnswerWithAbsoluteAddressesAndTheirSubSites)
{
    // An empty webUrl is answered with the team site itself; the second request below names a sub
    // site by its absolute address instead.
    const Reply web = soap(QStringLiteral("Webs"), QStringLiteral("GetWeb"), QStringLiteral("<webUrl />"));
    ASSERT_EQ(web.status, 200);
    const pugi::xml_node element = web.first("Web");
    EXPECT_EQ(attribute(element, "Title"), u"Team Site");
    EXPECT_EQ(attribute(element, "Url"), server->origin() + QStringLiteral("/sites/team"));
    EXPECT_EQ(namespaceUri(web.first("GetWebResult")), soapNamespace);

    // The address is built from the running server's origin, so the test depends on no fixed port.
    const Reply named = soap(QStringLiteral("Webs"), QStringLiteral("GetWeb"),
                             QStringLiteral("<webUrl>%1/sites/team/projects/apollo</webUrl>").arg(server->origin()));
    EXPECT_EQ(attribute(named.first("Web"), "Title"), u"Apollo Launch");

    QStringList titles;
    const Reply subs = soap(QStringLiteral("Webs"), QStringLiteral("GetWebCollection"), {});
    for (pugi::xml_node sub : subs.all("Web")) {
        titles << attribute(sub, "Title");
        // pugixml hands out a null handle past the last attribute, so being equal to a
        // default-constructed attribute means that there is no third one.
        EXPECT_EQ(sub.first_attribute().next_attribute().next_attribute(), pugi::xml_attribute())
            << "Title and Url only";
    }
    // The comparison includes the order. Apollo Launch is not expected, although it lies below the
    // team site: its path runs through projects, and only direct sub sites are listed.
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Projects"), QStringLiteral("Équipe Ventes — Région Sud"),
                           QStringLiteral("Московский офис")}));
}

TEST_F(MetadataTest, ListCollectionHasListFlagsAndAnEmptyRootFolder)
{
    const Reply reply = lists(QStringLiteral("GetListCollection"));
    // The nodes are handles that own nothing and are valid only as long as the parsed document
    // lives, so the reply has to outlive this map.
    QMap<QString, pugi::xml_node> byTitle;
    for (pugi::xml_node list : reply.all("List"))
        byTitle.insert(attribute(list, "Title"), list);
    // A subset check: further lists may be present, such as the hidden Workflow History read
    // below.
    for (const char* title : {"Shared Documents", "Team Pictures", "Site Pages", "Tasks", "Contacts", "Calendar",
                              "Team Discussion", "Posts", "Links", "Customers (External)", "Press Releases",
                              "All Field Types", "Office Inventory", "Generated Items"})
        EXPECT_TRUE(byTitle.contains(QString::fromUtf8(title))) << title;
    // A missing title would give a null node here, which has no attributes, so the checks below
    // would fail without a crash.
    const pugi::xml_node press = byTitle.value(QStringLiteral("Press Releases"));
    // Flags of a list are spelled "True" and "False", while those of fields and views in the tests
    // below are in capitals. The comparison is exact, so the two spellings cannot be swapped.
    EXPECT_EQ(attribute(press, "EnableModeration"), u"True");
    EXPECT_EQ(attribute(press, "Hidden"), u"False");
    // The two checks belong together: the attribute must be there, and its value must be empty.
    // GetList, in the next test, gives the full folder path for the same attribute.
    EXPECT_TRUE(press.attribute("RootFolder"));
    EXPECT_EQ(attribute(press, "RootFolder"), QString());
    EXPECT_EQ(attribute(byTitle.value(QStringLiteral("Customers (External)")), "ServerTemplate"), u"600");
    EXPECT_EQ(attribute(byTitle.value(QStringLiteral("Workflow History")), "Hidden"), u"True");
}

TEST_F(MetadataTest, ListDefinitionCountsOnlyDirectFields)
{
    const Reply reply = lists(QStringLiteral("GetList"), QStringLiteral("<listName>Tasks</listName>"));
    const pugi::xml_node list = reply.first("List");
    EXPECT_EQ(attribute(list, "RootFolder"), u"/sites/team/Lists/Tasks");
    const pugi::xml_node fields = list.child("Fields");
    // Counts the Field elements directly under Fields, for comparison with the count at any depth
    // after the loop.
    int direct = 0;
    for (pugi::xml_node field : fields.children("Field")) {
        ++direct;
        const QString name = attribute(field, "Name");
        if (name == u"Title") {
            EXPECT_EQ(attribute(field, "Required"), u"TRUE");
        } else if (name == u"FileRef") {
            EXPECT_EQ(attribute(field, "Hidden"), u"TRUE");
        } else if (name == u"Status") {
            // The choices sit deeper inside the field, so they are counted as descendants; the
            // unsigned 5u matches the type of size().
            EXPECT_EQ(descendants(field, "CHOICE").size(), 5u);
        }
    }
    // Display patterns hold Field elements of their own.
    EXPECT_GT(descendants(fields, "Field").size(), size_t(direct));
    // These two elements are siblings of Fields, directly under List.
    EXPECT_TRUE(list.child("RegionalSettings"));
    EXPECT_TRUE(list.child("ServerSettings"));
}

TEST_F(MetadataTest, ViewsComeAsCollectionAndOneByOne)
{
    const Reply collection = soap(QStringLiteral("Views"), QStringLiteral("GetViewCollection"),
                                  QStringLiteral("<listName>Tasks</listName>"));
    // Filled from the collection and then used to ask for the same view alone. Name is the
    // identifier in braces that GetView expects; DisplayName is the readable title.
    QString activeName;
    int hidden = 0;
    int clientOnly = 0;
    for (pugi::xml_node view : collection.all("View")) {
        EXPECT_TRUE(attribute(view, "Name").startsWith(u'{')) << attribute(view, "Name");
        // A comparison adds 0 or 1, so each sum is the number of views with that flag set.
        hidden += attribute(view, "Hidden") == u"TRUE";
        clientOnly += attribute(view, "RequiresClientIntegration") == u"TRUE";
        if (attribute(view, "DisplayName") == u"Active Tasks")
            activeName = attribute(view, "Name");
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(clientOnly, 1);

    const Reply view = soap(QStringLiteral("Views"), QStringLiteral("GetView"),
                            QStringLiteral("<listName>Tasks</listName><viewName>%1</viewName>").arg(activeName));
    const pugi::xml_node element = view.first("View");
    // child() on a null node returns another null node, so a missing level in this path ends in a
    // failed comparison and not in a crash. FALSE for Ascending means that the view sorts in
    // descending order.
    EXPECT_EQ(attribute(element.child("Query").child("OrderBy").child("FieldRef"), "Ascending"), u"FALSE");
    // Together with the sort order this pins down the stored query: items whose Status is not
    // equal to some value.
    EXPECT_EQ(attribute(element.child("Query").child("Where").child("Neq").child("FieldRef"), "Name"), u"Status");
    EXPECT_EQ(descendants(element.child("ViewFields"), "FieldRef").size(), 3u);
    EXPECT_EQ(textOf(element.child("RowLimit")), u"30");
}

TEST_F(MetadataTest, ContentTypesBeginWithTheContentTypeField)
{
    const Reply types =
        lists(QStringLiteral("GetListContentTypes"), QStringLiteral("<listName>Tasks</listName><contentTypeId />"));
    const auto all = types.all("ContentType");
    // Has to stop the test on a mismatch, because all[0] is read next and again for the second
    // request.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(attribute(all[0], "Name"), u"Task");

    // Asks for the first content type by the ID that the collection just gave, so the test also
    // shows that the two operations agree on IDs.
    const Reply task = lists(
        QStringLiteral("GetListContentType"),
        QStringLiteral("<listName>Tasks</listName><contentTypeId>%1</contentTypeId>").arg(attribute(all[0], "ID")));
    const auto fields = descendants(task.first("ContentType").child("Fields"), "Field");
    // front() on an empty container is undefined behaviour, hence ASSERT and not EXPECT.
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(attribute(fields.front(), "Name"), u"ContentType");
    EXPECT_EQ(attribute(fields.front(), "Type"), u"Computed");
    QStringList names;
    for (pugi::xml_node field : fields)
        names << attribute(field, "Name");
    // Only the first field has a fixed position; for this one it is enough to be somewhere in the
    // list.
    EXPECT_TRUE(names.contains(u"PercentComplete"));
}

TEST_F(MetadataTest, UsersAndGroupsAnswerInTheDirectoryNamespace)
{
    const Reply users = soap(QStringLiteral("UserGroup"), QStringLiteral("GetUserCollectionFromSite"), {});
    ASSERT_EQ(users.status, 200);
    // The result element holds a wrapper named after the operation. The directory namespace begins
    // at that wrapper, so it is the node to test and not the result element around it.
    const pugi::xml_node wrapper = users.first("GetUserCollectionFromSiteResult").first_child();
    EXPECT_EQ(QString::fromUtf8(wrapper.name()), u"GetUserCollectionFromSite");
    EXPECT_EQ(namespaceUri(wrapper), directoryNamespace);
    QMap<QString, pugi::xml_node> byName;
    for (pugi::xml_node user : users.all("User"))
        byName.insert(attribute(user, "Name"), user);
    EXPECT_EQ(attribute(byName.value(QStringLiteral("Anna Berg")), "IsSiteAdmin"), u"True");
    // Login names carry the domain in front, separated by a single backslash, which is doubled
    // here only for the C++ literal.
    EXPECT_EQ(attribute(byName.value(QStringLiteral("Олег Петров")), "LoginName"), u"TEAM\\oleg");

    // The fourth argument sends the request to the sub site, so only the users of that web are
    // counted.
    const Reply inApollo = soap(QStringLiteral("UserGroup"), QStringLiteral("GetUserCollectionFromWeb"), {},
                                QStringLiteral("sites/team/projects/apollo"));
    EXPECT_EQ(inApollo.all("User").size(), 2u);

    // The ampersand is escaped because the parameters go into the envelope as XML; the server
    // looks up the group by the decoded name, R&D Engineers.
    const Reply members = soap(QStringLiteral("UserGroup"), QStringLiteral("GetUserCollectionFromGroup"),
                               QStringLiteral("<groupName>R&amp;D Engineers</groupName>"));
    EXPECT_EQ(members.all("User").size(), 2u);
    const Reply groups = soap(QStringLiteral("UserGroup"), QStringLiteral("GetGroupCollectionFromWeb"), {});
    EXPECT_EQ(groups.all("Group").size(), 4u);
    // An unknown group is answered with a SOAP fault, which goes out with HTTP status 500, and not
    // with an empty collection.
    const Reply missing = soap(QStringLiteral("UserGroup"), QStringLiteral("GetUserCollectionFromGroup"),
                               QStringLiteral("<groupName>Nobody</groupName>"));
    EXPECT_EQ(missing.status, 500);
    EXPECT_EQ(missing.faultReason(), u"Group cannot be found.");
}

} // namespace
} // namespace kelvane::standin
