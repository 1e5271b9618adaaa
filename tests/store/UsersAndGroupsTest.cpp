/*
 * Checks how users and groups are stored and which scope finds them again. The fixture stores a
 * root web and a second web below it, and the tests save small records for one web and query both.
 * Users and groups follow different rules: a user is found by its own inWeb and inSite marks,
 * whatever scope it was saved with, while a group is found by the scope of its last save. A query
 * that matches nothing returns no collection, not an empty one.
 */
#include "StoreFixture.h"
#include "base/errors/ErrorBase.h"
#include "store/StoreError.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

using Scope = UsersAndGroupsScopeEnum;

class UsersAndGroupsTest : public StoreTest
{
protected:
    UsersAndGroupsTest()
    {
        store().initialize();
        web = storedRootWeb();
        other = makeWeb(web, u"Other"_s, u"https://example.test/sites/a/other"_s);
        store().saveWeb(*other);
    }

    // The two marks decide which scopes find the user, so each test sets them explicitly.
    static std::shared_ptr<KelvaneUser> user(const QString& id, const QString& name, bool inWeb, bool inSite,
                                             std::optional<QString> group = std::nullopt)
    {
        auto made = std::make_shared<KelvaneUser>();
        made->ID = id;
        made->name = name;
        made->loginName = u"CORP\\"_s + name.toLower();
        made->inWeb = inWeb;
        made->inSite = inSite;
        made->groupName = std::move(group);
        return made;
    }

    static std::shared_ptr<KelvaneGroup> group(const QString& id, const QString& name)
    {
        auto made = std::make_shared<KelvaneGroup>();
        made->ID = id;
        made->name = name;
        made->ownerIsUser = u"False"_s;
        return made;
    }

    // No collection and an empty one both give an empty list, so tests that expect no result check
    // the optional itself.
    template<typename Records>
    static QStringList names(const std::optional<Records>& records)
    {
        QStringList result;
        if (records)
            for (const auto& record : *records)
                result << record->name.value_or(u"-"_s);
        return result;
    }

    KelvaneWebPtr web;
    KelvaneWebPtr other;
};

TEST_F(UsersAndGroupsTest, UsersAreReadByScopeAndStoredOnceByTheirId)
{
    // All three are saved with the Web scope, yet Adam is found only under Site because his marks
    // say so. Mia has neither mark, so not even All returns her.
    store().saveUserCollection(*web, Scope::Web, nullptr,
                               {user(u"3"_s, u"Zoe"_s, true, false), user(u"1"_s, u"Adam"_s, false, true),
                                user(u"2"_s, u"Mia"_s, false, false)});
    store().saveUserCollection(*other, Scope::Web, nullptr, {user(u"9"_s, u"Elsewhere"_s, true, true)});

    EXPECT_EQ(names(store().getUserCollection(*web, Scope::Web)), QStringList{u"Zoe"_s});
    EXPECT_EQ(names(store().getUserCollection(*web, Scope::Site)), QStringList{u"Adam"_s});
    EXPECT_EQ(names(store().getUserCollection(*web, Scope::All)), (QStringList{u"Adam"_s, u"Zoe"_s}));

    // Fetched again for the other web, the user moves there with its new marks and group.
    store().saveUserCollection(*other, Scope::Web, nullptr, {user(u"3"_s, u"Zoe"_s, true, true, u"Owners"_s)});
    reopen();
    EXPECT_EQ(names(store().getUserCollection(*web, Scope::All)), QStringList{u"Adam"_s});
    const auto moved = store().getUserCollection(*other, Scope::Site);
    // The order is by name: Elsewhere has id 9 and Zoe has id 3, so sorting by id would put Zoe
    // first.
    EXPECT_EQ(names(moved), (QStringList{u"Elsewhere"_s, u"Zoe"_s}));
    EXPECT_EQ(moved->at(1)->loginName, u"CORP\\zoe"_s);
    EXPECT_EQ(moved->at(1)->groupName, u"Owners"_s);
    // Zoe now belongs to the other web but is found when asking with this one, so the search by
    // group name is not limited to the users of the web passed in.
    EXPECT_EQ(names(store().getUserCollectionInGroup(*web, *group(u"5"_s, u"Owners"_s))), QStringList{u"Zoe"_s});
    EXPECT_FALSE(store().getUserCollectionInGroup(*web, *group(u"6"_s, u"Nobody"_s)));

    store().deleteUserCollection({user(u"1"_s, u"Adam"_s, false, true)});
    // Mia is still stored for this web, but without marks she does not count, so the result is no
    // collection.
    EXPECT_FALSE(store().getUserCollection(*web, Scope::All));
}

TEST_F(UsersAndGroupsTest, AFailedRowUndoesTheWholeCollection)
{
    // The users' id column holds integers only.
    EXPECT_THROW(
        store().saveUserCollection(*web, Scope::Web, nullptr,
                                   {user(u"1"_s, u"Good"_s, true, false), user(u"x"_s, u"Bad"_s, true, false)}),
        StoreError);
    EXPECT_FALSE(store().getUserCollection(*web, Scope::Web));
    // The same user can be saved right afterwards, so the failed save leaves no transaction open
    // and no row behind.
    store().saveUserCollection(*web, Scope::Web, nullptr, {user(u"1"_s, u"Good"_s, true, false)});
    EXPECT_EQ(names(store().getUserCollection(*web, Scope::Web)), QStringList{u"Good"_s});
}

TEST_F(UsersAndGroupsTest, AGroupIsFoundByTheScopeThatSavedItLast)
{
    store().saveGroupCollection(*web, Scope::Site, {group(u"1"_s, u"Members"_s)});
    EXPECT_EQ(names(store().getGroupCollection(*web, Scope::Site)), QStringList{u"Members"_s});
    // Saving group 1 again under Web takes it away from Site, since a group keeps one scope and
    // not a set of them.
    store().saveGroupCollection(*web, Scope::Web, {group(u"1"_s, u"Members"_s), group(u"2"_s, u"Admins"_s)});
    EXPECT_EQ(names(store().getGroupCollection(*web, Scope::Web)), (QStringList{u"Admins"_s, u"Members"_s}));
    EXPECT_FALSE(store().getGroupCollection(*web, Scope::Site));
    // For groups, All does not gather the other scopes as it does for users: two groups are stored
    // for Web, and still nothing is found.
    EXPECT_FALSE(store().getGroupCollection(*web, Scope::All));

    store().saveGroupCollection(*web, Scope::All, {group(u"3"_s, u"Everyone"_s)});
    EXPECT_EQ(names(store().getGroupCollection(*web, Scope::All)), QStringList{u"Everyone"_s});
    EXPECT_EQ(store().getGroupCollection(*web, Scope::All)->first()->ownerIsUser, u"False"_s);
    EXPECT_FALSE(store().getGroupCollection(*other, Scope::Web));

    store().deleteGroup(*group(u"2"_s, u"Admins"_s));
    // Everyone was saved under All and is found under Web too, so a group saved for All matches
    // narrower queries, though not the other way round.
    EXPECT_EQ(names(store().getGroupCollection(*web, Scope::Web)), (QStringList{u"Everyone"_s, u"Members"_s}));
}

TEST_F(UsersAndGroupsTest, AnotherScopeIsAnError)
{
    // A value outside the named scopes, to reach the branch that none of them takes.
    const auto unknown = static_cast<Scope>(-1);
    EXPECT_THROW(store().getUserCollection(*web, unknown), ErrorBase);
    EXPECT_THROW(store().getGroupCollection(*web, unknown), ErrorBase);
    EXPECT_THROW(store().saveGroupCollection(*web, unknown, {group(u"1"_s, u"Members"_s)}), ErrorBase);
    // Saving users does not throw for an unknown scope, unlike saving groups: the user's own marks
    // are stored, and inWeb makes it readable under Web.
    store().saveUserCollection(*web, unknown, nullptr, {user(u"1"_s, u"Kept"_s, true, false)});
    EXPECT_TRUE(store().getUserCollection(*web, Scope::Web));
}

} // namespace
} // namespace kelvane
