#include "StandinFixture.h"
#include "server/model/ItemEditor.h"

namespace kelvane::standin {
namespace {

class ChangesTest : public StandinFixture
{
protected:
    void SetUp() override { startServer(); }

    // An empty token leaves the `changeToken` element out, which asks for a first pass over the
    // whole list. An empty position likewise leaves out the paging and starts at the first page.
    Reply changes(const QString& list, const QString& token, const QString& position = {}, int rowLimit = 50)
    {
        QString options = QStringLiteral("<IncludeAttachmentUrls>TRUE</IncludeAttachmentUrls>"
                                         "<ViewAttributes Scope=\"Default\"/><DateInUtc>TRUE</DateInUtc>");
        // A position such as Paged=TRUE&p_ID=50 contains an ampersand, which must be escaped to
        // stand in an XML attribute.
        if (!position.isEmpty())
            options += QStringLiteral("<Paging ListItemCollectionPositionNext=\"%1\"/>").arg(position.toHtmlEscaped());
        // The options are filled in last, so a percent sign in them cannot be taken for a marker
        // of a later arg() call.
        QString parameters =
            QStringLiteral("<listName>%1</listName><viewName/>"
                           "<viewFields><ViewFields><FieldRef Name=\"FileRef\"/><FieldRef Name=\"Title\"/>"
                           "</ViewFields></viewFields><rowLimit>%2</rowLimit>"
                           "<queryOptions><QueryOptions>%3</QueryOptions></queryOptions>")
                .arg(list)
                .arg(rowLimit)
                .arg(options);
        if (!token.isEmpty())
            parameters += QStringLiteral("<changeToken>%1</changeToken>").arg(token);
        return soap(QStringLiteral("Lists"), QStringLiteral("GetListItemChangesSinceToken"), parameters);
    }

    /// Changes an item as another user would, outside the client's sight.
    void edit(const QString& list, const std::function<void(ItemEditor&, ListModel&)>& change)
    {
        // `list` must name a list of the team site. The whole change runs inside one withModel
        // call, under the user bob.
        server->withModel([&](SiteModel& model) {
            ListModel& target = *model.web(QStringLiteral("sites/team"))->list(list);
            ItemEditor editor(model, target, *model.userByLogin(QStringLiteral("bob")), true);
            change(editor, target);
        });
    }

    static QString token(const Reply& reply) { return attribute(reply.first("Changes"), "LastChangeToken"); }
};

TEST_F(ChangesTest, AFirstPassBringsTheDefinitionAndEveryItemPageByPage)
{
    const Reply first = changes(QStringLiteral("Office Inventory"), {});
    ASSERT_EQ(first.status, 200);
    EXPECT_FALSE(token(first).isEmpty());
    EXPECT_TRUE(first.first("Changes").child("List"));
    // 50 is the row limit that changes() sends by default. The position then names the last ID
    // delivered, so the second page starts with 51.
    EXPECT_EQ(first.all("row").size(), 50u);
    const QString position = attribute(first.first("data"), "ListItemCollectionPositionNext");
    EXPECT_EQ(position, u"Paged=TRUE&p_ID=50");

    const Reply second = changes(QStringLiteral("Office Inventory"), {}, position);
    EXPECT_EQ(attribute(second.all("row").front(), "ows_ID"), u"51");
    EXPECT_FALSE(second.first("Changes").child("List")) << "the definition comes once";

    // Items in folders come too: a pass covers the whole list.
    const Reply tasks = changes(QStringLiteral("Tasks"), {});
    QStringList titles;
    for (pugi::xml_node row : tasks.all("row"))
        titles << attribute(row, "ows_Title");
    EXPECT_TRUE(titles.contains(u"Write the sprint notes"));
}

TEST_F(ChangesTest, ATokenBringsWhatChangedSince)
{
    // Taken before the edit: only what happens after this token is reported.
    const QString start = token(changes(QStringLiteral("Tasks"), {}));
    edit(QStringLiteral("Tasks"), [](ItemEditor& editor, ListModel&) {
        editor.update(
            {{QStringLiteral("ID"), QStringLiteral("2")}, {QStringLiteral("Title"), QStringLiteral("Launch!")}}, true);
        editor.remove({{QStringLiteral("ID"), QStringLiteral("3")}});
    });
    const Reply reply = changes(QStringLiteral("Tasks"), start);
    // The two edits arrive in different ways. Item 2, which was updated, comes only as a row with
    // its new title, and item 3, which was removed, comes only as an `Id` with its number.
    const auto ids = reply.all("Id");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(attribute(ids[0], "ChangeType"), u"Delete");
    EXPECT_EQ(textOf(ids[0]), u"3");
    EXPECT_TRUE(attribute(ids[0], "UniqueId").startsWith(u'{'));
    ASSERT_EQ(reply.all("row").size(), 1u);
    EXPECT_EQ(attribute(reply.first("row"), "ows_Title"), u"Launch!");
    EXPECT_NE(token(reply), start);
    EXPECT_FALSE(reply.first("Changes").child("List"));

    // The token of the last reply already lies behind both changes, so asking with it brings
    // neither of them again.
    const Reply nothing = changes(QStringLiteral("Tasks"), token(reply));
    EXPECT_TRUE(nothing.all("row").empty());
    EXPECT_TRUE(nothing.all("Id").empty());
}

TEST_F(ChangesTest, AtMostFortyChangesComeAtOnce)
{
    const QString start = token(changes(QStringLiteral("Office Inventory"), {}));
    edit(QStringLiteral("Office Inventory"), [](ItemEditor& editor, ListModel&) {
        // 45 changes stay below the row limit of 50, so it is the limit on changes that cuts the
        // reply: 40 rows first, then the remaining 5.
        for (int id = 1; id <= 45; ++id)
            editor.update(
                {{QStringLiteral("ID"), QString::number(id)}, {QStringLiteral("Room"), QStringLiteral("9.99")}}, true);
    });
    const Reply first = changes(QStringLiteral("Office Inventory"), start);
    EXPECT_EQ(attribute(first.first("Changes"), "MoreChanges"), u"TRUE");
    EXPECT_EQ(first.all("row").size(), 40u);
    // The token of a cut reply points behind the last change delivered, not behind the newest one;
    // otherwise the last five would be lost.
    const Reply rest = changes(QStringLiteral("Office Inventory"), token(first));
    EXPECT_EQ(rest.all("row").size(), 5u);
    // On the final reply the attribute is absent altogether, not set to a false value.
    EXPECT_FALSE(rest.first("Changes").attribute("MoreChanges"));
}

TEST_F(ChangesTest, AnUnusableTokenMeansStartingAgain)
{
    const QString start = token(changes(QStringLiteral("Tasks"), {}));
    // One token has several parts with an unreadable one among them, the other has no parts at
    // all. Both get the same single `Id`, whose text is empty because it concerns no item.
    for (const QString& bad : {QStringLiteral("1;3;nonsense;1;1"), QStringLiteral("garbage")}) {
        const Reply reply = changes(QStringLiteral("Tasks"), bad);
        ASSERT_EQ(reply.all("Id").size(), 1u) << bad;
        EXPECT_EQ(attribute(reply.first("Id"), "ChangeType"), u"InvalidToken");
        EXPECT_EQ(textOf(reply.first("Id")), QString());
    }
    // `start` was good when it was issued. Cutting the change log takes away what it refers to, so
    // the client has to begin again here too.
    server->withModel([](SiteModel& model) { model.changes.truncate(); });
    EXPECT_EQ(attribute(changes(QStringLiteral("Tasks"), start).first("Id"), "ChangeType"), u"InvalidToken");
}

TEST_F(ChangesTest, RestoresAndNewDefinitionsAreAnnounced)
{
    const QString start = token(changes(QStringLiteral("Tasks"), {}));
    edit(QStringLiteral("Tasks"), [this](ItemEditor& editor, ListModel& list) {
        // A copy, not a reference: the record must outlive the removal so that it can be handed to
        // restore().
        const ItemRecord kept = *list.item(4);
        editor.remove({{QStringLiteral("ID"), QStringLiteral("4")}});
        editor.restore(kept);
        // Only the log entry is added and the definition itself stays as it is. The entry alone
        // makes the reply carry the `List` element, which a reply with a token otherwise leaves
        // out.
        server->model().changes.add({.listId = list.id, .kind = ChangeKind::Schema});
    });
    const Reply reply = changes(QStringLiteral("Tasks"), start);
    QStringList kinds;
    for (pugi::xml_node id : reply.all("Id"))
        kinds << attribute(id, "ChangeType") + u':' + textOf(id);
    // The restore does not cancel the deletion: both events are reported, in the order in which
    // they happened, and the item comes as a row as well.
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("Delete:4"), QStringLiteral("Restore:4")}));
    EXPECT_EQ(attribute(reply.first("row"), "ows_ID"), u"4");
    EXPECT_TRUE(reply.first("Changes").child("List"));
}

} // namespace
} // namespace kelvane::standin
