/*
 * Checks the data manager's handling of sites, webs, lists and errors, and the timers of
 * DelayedOperations. The FrameTest cases act through dataManager and then read the store directly
 * through DataAdapter, so that they see what was saved and not just the objects in memory. Store
 * calls such as insertSite return null on success and an error otherwise. Folder removal is
 * finished only by drainEvents, so the order of checks around that call matters. The timer cases
 * need no server and move a test clock by hand.
 */
#include "FrameFixture.h"
#include "data/DelayedOperations.h"
#include "data/sync/SyncManager.h"
#include "sharepoint/http/HttpClient.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"
#include "store/DataAdapter.h"
#include "store/StoreError.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

class FrameTest : public FrameFixture
{
protected:
    // Creates the folder with its parents and puts one small file in it, standing for a download.
    // The braces that callers put in the path are literal text.
    static QString touchFile(const QString& folder)
    {
        QDir().mkpath(folder);
        const QString path = folder + u"/cached.txt"_s;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cached");
        return path;
    }

    static std::optional<KelvaneSites> storedSites() { return DataAdapter::getInstance().getSiteCollection(); }
};

TEST_F(FrameTest, SitesAreListedInOrderAndNothingWhenNoneIsStored)
{
    // SetUp has already stored one site, so it must go before the empty case can be tested.
    ASSERT_EQ(dataManager->deleteSite(site), nullptr);

    Reported<std::optional<KelvaneSites>> none;
    dataManager->getSiteCollection(none.success(), none.failure());
    ASSERT_EQ(none.calls, 1); // before the call returned
    ASSERT_TRUE(none.result);
    // The outer optional says that the success callback ran; the inner one is empty because no
    // site is stored.
    EXPECT_FALSE(none.result->has_value());

    auto first = newSite(u"First"_s);
    auto second = newSite(u"Second"_s);
    second->order = 1;
    EXPECT_EQ(dataManager->insertSite(first), nullptr);
    EXPECT_EQ(dataManager->insertSite(second), nullptr);
    EXPECT_TRUE(first->isStored());
    // Both sites share one address and account, so these do not identify a row; equal sites still
    // get rows of their own.
    EXPECT_NE(first->rowId, second->rowId);

    Reported<std::optional<KelvaneSites>> both;
    dataManager->getSiteCollection(both.success(), both.failure());
    ASSERT_EQ(both.calls, 1);
    ASSERT_TRUE(both.result && both.result->has_value());
    ASSERT_EQ((*both.result)->size(), 2);
    EXPECT_EQ((*both.result)->at(0)->title, u"First"_s);
    EXPECT_EQ((*both.result)->at(1)->title, u"Second"_s);
}

TEST_F(FrameTest, NullCallbacksStillComplete)
{
    dataManager->getSiteCollection({}, {});
    const auto root = rootWeb();
    ASSERT_TRUE(root);
    dataManager->getWebCollection(root, {}, {}); // from the server: the default callbacks take the answer
    // With no callback to wait for, the server's request count is the only sign of progress. It
    // does not show that the answer has been handled, hence the drain that follows.
    EXPECT_TRUE(waitFor([&] { return requests(u"GetWebCollection"_s) == 1; }));
    drainEvents();
}

TEST_F(FrameTest, UpdatingOnlyTheTitleKeepsTheRowAndEverythingStored)
{
    const auto root = rootWeb();
    ASSERT_TRUE(root);
    ASSERT_FALSE(lists(root).isEmpty());
    const double row = site->rowId;

    site->title = u"Renamed"_s;
    // This is the password the site already has. Assigning it again must not count as a change of
    // account, which would replace the row.
    site->password = u"Kelvane-Demo-1"_s;
    ASSERT_EQ(dataManager->updateSite(site), nullptr);

    EXPECT_EQ(site->rowId, row);
    EXPECT_EQ(storedSites()->first()->title, u"Renamed"_s);
    EXPECT_TRUE(DataAdapter::getInstance().getRootWeb(site));
    EXPECT_TRUE(DataAdapter::getInstance().getListCollection(root));
}

TEST_F(FrameTest, ANewAccountStartsTheSiteAfresh)
{
    const auto root = rootWeb();
    ASSERT_TRUE(root);
    ASSERT_FALSE(lists(root).isEmpty());
    site->authMethod = ServiceAuthenticationMethodEnum::Office365;
    ASSERT_EQ(dataManager->updateSite(site), nullptr);
    // updateSite changes the given site in place, including its rowId, so a copy is needed to look
    // up the old row and folder afterwards.
    const auto old = std::make_shared<KelvaneSite>(*site);
    const QString cached = touchFile(site->getLocalFolderPath() + u"/{list}/{item}/1"_s);
    HttpClient::associateCookie(*site->url, u"FedAuth=old-account"_s);

    site->userName = u"bob"_s;
    ASSERT_EQ(dataManager->updateSite(site), nullptr);

    EXPECT_NE(site->rowId, old->rowId);
    // One site means that the old row was replaced, not kept beside the new one.
    ASSERT_EQ(storedSites()->size(), 1);
    EXPECT_EQ(storedSites()->first()->userName, u"bob"_s);
    EXPECT_FALSE(DataAdapter::getInstance().getRootWeb(old));
    EXPECT_FALSE(DataAdapter::getInstance().getListCollection(root));
    EXPECT_FALSE(HttpClient::getCookie(*site->url));
    drainEvents();
    EXPECT_FALSE(QFile::exists(cached)) << "the old account's downloads must not serve the new one";
    EXPECT_FALSE(QDir(old->getLocalFolderPath()).exists());
}

TEST_F(FrameTest, ANewAddressSignsInAgainWithForms)
{
    site->authMethod = ServiceAuthenticationMethodEnum::FormBase;
    ASSERT_EQ(dataManager->updateSite(site), nullptr);
    auto& sessions = SharePointService::getInstance().core().sessions();
    // The key is taken before the url changes, so that the last check asks about the session of
    // the old address.
    const QString oldKey = SiteSessionManager::keyOf(*site);
    sessions.setState(oldKey, SiteSessionManager::STATE_ACTIVE);

    site->url = *site->url + u"/projects"_s;
    ASSERT_EQ(dataManager->updateSite(site), nullptr);

    EXPECT_FALSE(sessions.isActive(oldKey));
}

TEST_F(FrameTest, DeletingASiteRemovesItsRowsThenItsDownloads)
{
    const auto root = rootWeb();
    ASSERT_TRUE(root);
    const QString cached = touchFile(site->getLocalFolderPath() + u"/{list}"_s);

    ASSERT_EQ(dataManager->deleteSite(site), nullptr);

    EXPECT_FALSE(storedSites());
    EXPECT_FALSE(DataAdapter::getInstance().getRootWeb(site));
    // The rows are gone when deleteSite returns, but the file must still be there. Draining first
    // would hide this order.
    EXPECT_TRUE(QFile::exists(cached)) << "the folder goes in the background";
    drainEvents();
    EXPECT_FALSE(QDir(site->getLocalFolderPath()).exists());
}

TEST_F(FrameTest, AStoreFailureIsReturnedAndKeepsTheFolder)
{
    const QString cached = touchFile(site->getLocalFolderPath());
    scope.restart(); // the store of the new run is not open yet
    // The new manager is deliberately left without dataStorageInitialize, so each store call below
    // has to fail.
    dataManager = std::make_unique<DataManager>();

    const auto deleted = dataManager->deleteSite(site);
    ASSERT_NE(deleted, nullptr);
    EXPECT_FALSE(deleted->message.isEmpty());
    // A folder removal queued by mistake would run here, which gives the next check its meaning:
    // downloads stay when their rows could not be deleted.
    drainEvents();
    EXPECT_TRUE(QFile::exists(cached));

    EXPECT_NE(dataManager->insertSite(newSite()), nullptr);
    EXPECT_NE(dataManager->updateSite(site), nullptr);

    Reported<std::optional<KelvaneSites>> sites;
    dataManager->getSiteCollection(sites.success(), sites.failure());
    ASSERT_EQ(sites.calls, 1);
    EXPECT_TRUE(sites.error);
}

TEST_F(FrameTest, ListSettingsOfABackgroundListArmTheEngine)
{
    const auto list = fullList(rootWeb(), u"Generated Items"_s);
    ASSERT_TRUE(list);
    EXPECT_FALSE(SyncManager::getInstance().isScheduled());

    // Being a favourite is not enough to schedule synchronisation; the engine is armed only once
    // the mode is Background and a view is chosen.
    list->syncData->isFavorite = true;
    ASSERT_EQ(dataManager->saveListSettings(list), nullptr);
    EXPECT_FALSE(SyncManager::getInstance().isScheduled());

    list->syncData->syncMode = SyncModeEnum::Background;
    list->syncData->syncView = list->defaultView()->name;
    ASSERT_EQ(dataManager->saveListSettings(list), nullptr);
    EXPECT_TRUE(SyncManager::getInstance().isScheduled());

    // The next run of the program arms it as soon as the store is open.
    dataManager.reset();
    scope.restart();
    dataManager = std::make_unique<DataManager>();
    // Constructing the manager does not arm the engine. The setting has to be read from the store,
    // which opens on the next line.
    EXPECT_FALSE(SyncManager::getInstance().isScheduled());
    dataManager->dataStorageInitialize(std::nullopt);
    EXPECT_TRUE(SyncManager::getInstance().isScheduled());
}

TEST_F(FrameTest, WebSettingsAreStored)
{
    const auto root = rootWeb();
    ASSERT_TRUE(root);
    root->isFavorite = true;
    root->order = 4;
    ASSERT_EQ(dataManager->saveWebSettings(root), nullptr);
    // Reading the web back from the store keeps the test from merely comparing root with itself.
    const auto stored = DataAdapter::getInstance().getRootWeb(site);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isFavorite);
    EXPECT_EQ(stored->order, 4);
}

// Follows each kind of failure through Factory. A remote error puts its page text in errorDetails,
// while other ErrorBase types are kept there whole, behind a shared pointer. For example, the
// store error 19 keeps its code and message at the top and is found again in the details under its
// own name().
TEST(FrameErrorTest, FactoryKeepsCodeAndMessageAndChoosesTheDetails)
{
    const RemoteServiceError remote(401, u"Unauthorized"_s, u"the server's page"_s);
    const auto fromRemote = DataManagerError::Factory(remote);
    EXPECT_EQ(fromRemote->errorID, 401);
    EXPECT_EQ(fromRemote->message, u"Unauthorized"_s);
    EXPECT_EQ(std::get<QString>(fromRemote->errorDetails), u"the server's page"_s);

    const StoreError store(19, u"constraint failed"_s);
    const DataManagerError own(1001, u"not synchronised"_s);
    for (const ErrorBase* given : {static_cast<const ErrorBase*>(&store), static_cast<const ErrorBase*>(&own)}) {
        const auto made = DataManagerError::Factory(*given);
        EXPECT_EQ(made->errorID, given->errorID);
        EXPECT_EQ(made->message, given->message);
        const auto details = std::get<std::shared_ptr<const ErrorBase>>(made->errorDetails);
        EXPECT_EQ(details->name(), given->name());
        EXPECT_EQ(details->errorID, given->errorID);
    }

    const auto foreign = DataManagerError::Factory(std::runtime_error("disk full"));
    EXPECT_EQ(foreign->errorID, static_cast<int>(ErrorCodeEnum::UnknownProblem));
    EXPECT_EQ(foreign->message, u"disk full"_s);

    const auto copy = DataManagerError::Factory(FileCopyFailure{.id = 5, .text = u"cannot write"_s});
    EXPECT_EQ(copy->errorID, 5);
    EXPECT_EQ(copy->message, u"cannot write"_s);

    // The exception holds a plain int, so there is no message to take over. Factory must still
    // return an object, because a null error means success to callers.
    const auto unknown = DataManagerError::Factory(std::make_exception_ptr(42));
    ASSERT_NE(unknown, nullptr) << "a failure must never pass for success";
    EXPECT_EQ(unknown->errorID, static_cast<int>(ErrorCodeEnum::UnknownProblem));
}

// Records the order in which delayed calls run. Members are destroyed in reverse order, so scope
// outlives the two target objects.
class DelayedOperationsTest : public ::testing::Test
{
protected:
    TestScope scope;
    QObject target;
    QObject other;
    QStringList calls;

    Callback<> call(const QString& argument)
    {
        return [this, argument] { calls << argument; };
    }
};

// A timer is identified by its target and name together. "first" is due at 3000 but is replaced at
// 1000, which moves the due time to 4000. At 3999 nothing has run, so the old timer is really
// gone; at 4000 the three remaining calls run in the order they were set. The same name on another
// target, or another name on the same target, replaces nothing.
TEST_F(DelayedOperationsTest, ALaterTimerReplacesTheEarlierWithItsArguments)
{
    auto& delayed = DelayedOperations::instance();
    delayed.setTimer(&target, u"refresh"_s, 3000, call(u"first"_s));
    scope.clock().advance(std::chrono::milliseconds(1000));
    delayed.setTimer(&target, u"refresh"_s, 3000, call(u"second"_s));
    delayed.setTimer(&other, u"refresh"_s, 3000, call(u"other"_s));
    delayed.setTimer(&target, u"another"_s, 3000, call(u"another"_s));

    scope.clock().advance(std::chrono::milliseconds(2999));
    EXPECT_TRUE(calls.isEmpty());
    scope.clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(calls, (QStringList{u"second"_s, u"other"_s, u"another"_s}));
    // A timer fires once: more time adds no calls, and its entry is no longer pending.
    scope.clock().advance(std::chrono::milliseconds(10000));
    EXPECT_EQ(calls.size(), 3);
    EXPECT_FALSE(delayed.isPending(&target, u"refresh"_s));
}

TEST_F(DelayedOperationsTest, ClearingATargetDropsOnlyItsTimers)
{
    auto& delayed = DelayedOperations::instance();
    delayed.clearTimersForTarget(&target); // nothing pending: nothing changes
    delayed.setTimer(&target, u"a"_s, 10, call(u"a"_s));
    delayed.setTimer(&target, u"b"_s, 10, call(u"b"_s));
    delayed.setTimer(&other, u"a"_s, 10, call(u"other"_s));
    delayed.clearTimersForTarget(&target);
    // Clearing does not block the target; a timer set afterwards runs as usual.
    delayed.setTimer(&target, u"c"_s, 10, call(u"c"_s));
    {
        // This object is destroyed before its timer is due, and its call must be dropped with it.
        QObject gone;
        delayed.setTimer(&gone, u"a"_s, 10, call(u"gone"_s));
    }
    scope.clock().advance(std::chrono::milliseconds(10));
    // The order is not under test here, so sorting makes the comparison independent of it.
    calls.sort();
    EXPECT_EQ(calls, (QStringList{u"c"_s, u"other"_s}));
}

TEST_F(DelayedOperationsTest, ACallMaySetItsOwnTimerAgain)
{
    auto& delayed = DelayedOperations::instance();
    int runs = 0;
    std::function<void()> again = [&] {
        // The calls run at 5, 10 and 15; the third makes runs 3 and sets no new timer. Setting the
        // timer from inside its own call must not be undone when the fired entry is removed, and
        // one advance of 100 has to cover timers set along the way.
        if (++runs < 3)
            delayed.setTimer(&target, u"again"_s, 5, again);
    };
    delayed.setTimer(&target, u"again"_s, 5, again);
    scope.clock().advance(std::chrono::milliseconds(100));
    EXPECT_EQ(runs, 3);
}

} // namespace
} // namespace kelvane::testing
