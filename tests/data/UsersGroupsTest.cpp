// Users and groups of a web through the data manager: answered from the store when it holds them, otherwise from the
// server, whose answer is merged into the store.

#include "WriteTestFixture.h"
#include "base/async/SyncManagerEvent.h"
#include "data/sync/SyncManager.h"
#include "store/DataAdapter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

// Reads groups and users through the data manager and judges each read three ways: by the outcome
// its callbacks fill, by the number of requests the server has counted, and by what DataAdapter
// holds afterwards. A read without a context may be answered from the store, while one with the
// context from online() is forced to the server. Order matters in these tests: an earlier read or
// a direct save puts records into the store, the server's model may then be changed, and the next
// read shows how the two are reconciled.
class UsersGroupsTest : public WriteTestFixture
{
protected:
    // A record without a name adds an empty string, so the list keeps one entry per record.
    // Comparing two such lists therefore compares count and order too.
    static QStringList names(const auto& records)
    {
        QStringList result;
        for (const auto& record : records)
            result << record->name.value_or(QString());
        return result;
    }

    static DataManagerContextPtr online()
    {
        auto context = std::make_shared<DataManagerContext>();
        context->setForceOnline(true);
        return context;
    }

    // Waits before returning, so a caller can look at result and error at once. Without an
    // argument the context is null and the data manager decides where the answer comes from.
    Outcome<KelvaneGroups> groupsOfWeb(DataManagerContextPtr context = {})
    {
        Outcome<KelvaneGroups> read;
        dataManager->getGroupCollectionFromWeb(web, read.success(), read.failure(), std::move(context));
        wait(read);
        return read;
    }

    // Matches the end of the login name, so "bob" also finds a name with a domain in front of it.
    // The first match wins. A failed read counts as an empty collection and ends in the same
    // failure as an unknown login. ADD_FAILURE does not stop the test, so the caller has to check
    // for null.
    std::shared_ptr<KelvaneUser> serverUser(const QString& login)
    {
        Outcome<KelvaneUsers> read;
        dataManager->getUserCollectionFromSite(web, read.success(), read.failure(), online());
        wait(read);
        for (const auto& user : read.result.value_or(KelvaneUsers()))
            if (user->loginName && user->loginName->endsWith(login))
                return user;
        ADD_FAILURE() << "no user " << login.toStdString();
        return nullptr;
    }
};

TEST_F(UsersGroupsTest, GroupsAreReadOnceFromTheServerAndThenFromTheStore)
{
    SyncManager& engine = SyncManager::getInstance();
    // If a run were already scheduled here, the check after the first read would prove nothing.
    ASSERT_FALSE(engine.isScheduled());

    const Outcome<KelvaneGroups> first = groupsOfWeb();
    ASSERT_FALSE(first.error) << first.error->toString();
    EXPECT_TRUE(names(*first.result).contains(u"R&D Engineers"_s));
    EXPECT_EQ(requests(u"GetGroupCollectionFromWeb"_s), 1u);
    EXPECT_TRUE(engine.isScheduled()) << "a server answer arms the next synchronisation";

    // The run armed by the answer falls due 30 seconds after it; a store answer arms nothing.
    QObject listener;
    int runs = 0;
    engine.addEventListener<SyncManagerEvent>(SyncManager::SYNC_START, &listener,
                                              [&](const SyncManagerEvent&) { ++runs; });
    // Stops short of the due time: 20 of the 30 seconds have passed when the store is asked.
    scope.clock().advance(std::chrono::seconds(20));
    bool answered = false;
    dataManager->getGroupCollectionFromWeb(web,
                                           [&](const KelvaneGroups& groups) {
                                               answered = true;
                                               EXPECT_EQ(names(groups), names(*first.result));
                                           },
                                           {});
    EXPECT_TRUE(answered) << "the store answers before the call returns";
    EXPECT_EQ(requests(u"GetGroupCollectionFromWeb"_s), 1u);
    // 20 + 10 reaches the 30 seconds counted from the server's answer. Had the store answer armed
    // the run afresh, it would fall due at 20 + 30 = 50 and runs would still be 0 here.
    scope.clock().advance(std::chrono::seconds(10));
    EXPECT_EQ(runs, 1);
}

TEST_F(UsersGroupsTest, AGroupThatTheServerNoLongerListsLeavesTheStore)
{
    // Fills the store while the group still exists, so that the later read has something to
    // remove.
    ASSERT_TRUE(groupsOfWeb().result);
    server->withModel([](standin::SiteModel& model) {
        std::erase_if(model.groups, [](const standin::GroupRecord& group) { return group.name == u"R&D Engineers"; });
    });

    // Has to be forced online: the store holds the web's groups by now and would answer with the
    // old list.
    const Outcome<KelvaneGroups> forced = groupsOfWeb(online());
    ASSERT_TRUE(forced.result);
    EXPECT_FALSE(names(*forced.result).contains(u"R&D Engineers"_s));

    // Asks the store directly, past the data manager, to show that the group is gone there and not
    // just from the answer.
    const auto stored = DataAdapter::getInstance().getGroupCollection(*web, UsersAndGroupsScopeEnum::Web);
    ASSERT_TRUE(stored);
    EXPECT_EQ(names(*stored), names(*forced.result));
}

TEST_F(UsersGroupsTest, UsersMetForTheFirstTimeAreStoredWithoutMarks)
{
    Outcome<KelvaneUsers> first;
    dataManager->getUserCollectionFromWeb(web, first.success(), first.failure());
    wait(first);
    ASSERT_TRUE(first.result);
    EXPECT_TRUE(names(*first.result).contains(u"Bob Miller"_s));

    // Nothing is marked as the web's yet, so the next read asks the server again.
    EXPECT_FALSE(DataAdapter::getInstance().getUserCollection(*web, UsersAndGroupsScopeEnum::Web));
    Outcome<KelvaneUsers> second;
    dataManager->getUserCollectionFromWeb(web, second.success(), second.failure());
    wait(second);
    // One request per read. An answer from the store would have left the count at 1, as it does
    // for groups.
    EXPECT_EQ(requests(u"GetUserCollectionFromWeb"_s), 2u);
}

TEST_F(UsersGroupsTest, StoredUsersKeepTheirMarksAndGainThoseOfTheNewRead)
{
    // Bob is stored as a user of the web; Olga, whom the server does not know, too.
    const auto bob = serverUser(u"bob"_s);
    ASSERT_TRUE(bob);
    // The mark is set by hand, because a read of the site says nothing about membership of the
    // web.
    bob->inWeb = true;
    auto olga = std::make_shared<KelvaneUser>();
    olga->ID = u"9999"_s;
    olga->name = u"Olga Gone"_s;
    olga->inWeb = true;
    DataAdapter::getInstance().saveUserCollection(*web, UsersAndGroupsScopeEnum::Web, nullptr, {bob, olga});

    Outcome<KelvaneUsers> read;
    dataManager->getUserCollectionFromSite(web, read.success(), read.failure(), online());
    wait(read);
    ASSERT_TRUE(read.result);

    const auto inSite = DataAdapter::getInstance().getUserCollection(*web, UsersAndGroupsScopeEnum::Site);
    ASSERT_TRUE(inSite);
    // Bob was stored before this read, so he gains its site mark and keeps the web mark set above.
    // Olga is not in the server's answer and must not appear.
    ASSERT_EQ(names(*inSite), QStringList{u"Bob Miller"_s});
    EXPECT_TRUE(inSite->first()->inWeb);
    EXPECT_TRUE(inSite->first()->inSite);
    const auto all = DataAdapter::getInstance().getUserCollection(*web, UsersAndGroupsScopeEnum::All);
    EXPECT_FALSE(names(*all).contains(u"Olga Gone"_s)) << "a stored user that the server no longer lists is forgotten";

    // Reading Bob's group names it as his.
    auto members = std::make_shared<KelvaneGroup>();
    // The group is built with a name and no ID, so the read and the later lookup in the store both
    // have to work from the name.
    members->name = u"Team Site Members"_s;
    Outcome<KelvaneUsers> group;
    dataManager->getUserCollectionInGroup(web, members, group.success(), group.failure(), online());
    wait(group);
    ASSERT_TRUE(group.result);
    EXPECT_TRUE(names(*group.result).contains(u"Bob Miller"_s));
    const auto ofGroup = DataAdapter::getInstance().getUserCollectionInGroup(*web, *members);
    ASSERT_TRUE(ofGroup);
    EXPECT_EQ(names(*ofGroup), QStringList{u"Bob Miller"_s});
    // The mark from the site read has to survive the group read as well.
    EXPECT_TRUE(ofGroup->first()->inSite);
}

TEST_F(UsersGroupsTest, AServerFailureIsADataManagerError)
{
    server->faults().add({.kind = standin::FaultKind::Status,
                          .operation = u"GetGroupCollectionFromSite"_s,
                          .status = 503,
                          .body = "busy"});
    Outcome<KelvaneGroups> read;
    dataManager->getAllGroupCollection(web, read.success(), read.failure());
    wait(read);
    ASSERT_TRUE(read.error);
    // The HTTP status becomes the error's ID unchanged.
    EXPECT_EQ(read.error->errorID, 503);
    // A failed read must leave no collection behind, or a later read could be answered from it
    // without asking the server.
    EXPECT_FALSE(DataAdapter::getInstance().getGroupCollection(*web, UsersAndGroupsScopeEnum::All));
}

} // namespace
} // namespace kelvane::testing
