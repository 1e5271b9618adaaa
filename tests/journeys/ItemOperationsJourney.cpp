#include "demo/DemoSite.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"
#include "presenters/editing/GlobalEditorPresenter.h"
#include "shell/AppController.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

// One display to run on. The display of "phone" is 360 wide and 640 high, and the two tablets are
// the same size turned by a quarter.
struct Device
{
    // Becomes part of the picture names and of the test name. GoogleTest wants such names unique
    // and made of letters, digits and underscores, hence "tabletLandscape" without a space or
    // hyphen.
    const char* name;
    DeviceDisplay display;
};

/// The item operations as the option menus start them, through the real controller, windows, alerts and dialogs,
/// against the stand-in server. The menus themselves come with the items and item screens.
class ItemOperationsJourney : public testing::TestWithParam<Device>
{
protected:
    QString shotName(const char* step) const
    {
        return QString::fromLatin1(GetParam().name) + u"-item-operations-"_qs + QLatin1String(step);
    }

    /// What an items screen hands over with a menu choice.
    EditorFunctions functions()
    {
        // The callbacks keep a pointer to the fixture, so they may run only while the test lives.
        // Each call gives a new record, but all of them count in the same member.
        EditorFunctions record;
        record.actualView = EditorFunctions::ITEM_LIST;
        record.onOperationSucceed = [this] {
            ++succeeded;
            bus().dispatchEvent(PresenterEvent(PresenterEvent::READY));
        };
        record.showCheckInDialog = [this](const KelvaneItemPtr&) {
            bus().dispatchEvent(AppEvent::showCheckInDialog());
        };
        // The dialog opens with the item's present status and comment, where a missing comment
        // becomes an empty text. What the user enters goes back to the same presenter that asked
        // for the dialog.
        record.showApproveRejectDialog = [this](const KelvaneItemPtr& item) {
            bus().dispatchEvent(AppEvent::showApproveRejectDialog(
                item->moderationStatus, item->moderationComments.value_or(QString()),
                [](int status, const QString& comment) {
                    GlobalEditorPresenter::getInstance().onApproveRejectDialog(status, comment);
                }));
        };
        return record;
    }

    // Usable only after the test has created the driver and started the program; before that there
    // is no controller to ask.
    EventDispatcher& bus() { return driver->mainView().controller()->eventBus(); }
    DataManager& dataManager() { return driver->mainView().controller()->dataManager(); }

    // Goes down from the site to its root web, the lists, the one list and its items, because each
    // request needs the result of the one before. The answers arrive in callbacks, so each step
    // waits until its variable is filled.
    KelvaneItemPtr item(const QString& listTitle, const QString& title)
    {
        KelvaneSitePtr site;
        dataManager().getSiteCollection(
            [&](const std::optional<KelvaneSites>& sites) {
                // The answer may be missing or empty, and both give a null site. Unlike the later
                // steps there is no wait here: the site has to be set when the call returns.
                site = sites && !sites->isEmpty() ? sites->first() : nullptr;
            },
            {});
        EXPECT_TRUE(site);
        KelvaneWebPtr web;
        dataManager().getRootWeb(site, [&](const KelvaneWebPtr& root) { web = root; }, {});
        EXPECT_TRUE(waitUntil([&] { return web != nullptr; }));
        std::optional<KelvaneLists> lists;
        dataManager().getListCollection(web, [&](const KelvaneLists& found) { lists = found; }, {});
        EXPECT_TRUE(waitUntil([&] { return lists.has_value(); }));
        KelvaneListPtr full;
        // The entries of the collection serve only to find the name; the list is then loaded by
        // that name, and this loaded one is used to ask for the items.
        for (const KelvaneListPtr& list : *lists)
            if (list->title == listTitle)
                dataManager().getList(web, *list->name, [&](const KelvaneListPtr& loaded) { full = loaded; }, {});
        EXPECT_TRUE(waitUntil([&] { return full != nullptr; }));
        std::optional<KelvaneItems> items;
        dataManager().getItemCollection(full, [&](const std::optional<KelvaneItems>& page) { items = page; }, {});
        EXPECT_TRUE(waitUntil([&] { return items.has_value(); }));
        // Documents are found by file name, which is compared with the lower-case form of the
        // wanted title: "Welcome.txt" is looked up as "welcome.txt". Other items match by their
        // exact title.
        for (const KelvaneItemPtr& found : items.value_or(KelvaneItems()))
            if (found->title == title || found->documentName() == title.toLower())
                return found;
        ADD_FAILURE() << "no item " << title.toStdString();
        return nullptr;
    }

    // The caller names the result type, as in onServer<std::optional<int>>. It should be a value
    // and not a pointer into the model, since the result is used after the model call has ended.
    template<typename Value, typename Read>
    Value onServer(Read read)
    {
        return driver->server().withModel([&](standin::SiteModel& model) { return read(model); });
    }
    // Finds a record by file name or title, or gives null. The loop takes references, so the
    // pointer leads to the record in the model itself and belongs inside an onServer() call.
    standin::ItemRecord* record(standin::SiteModel& model, const QString& listTitle, const QString& name)
    {
        for (auto& [id, record] : model.web(standin::demo::teamSitePath)->list(listTitle)->items)
            if (record.leafName == name || record.values.value(u"Title"_qs) == name)
                return &record;
        return nullptr;
    }

    std::unique_ptr<ProgramDriver> driver;
    // Counts finished operations over the whole test and is never set back, so the waits below ask
    // for 1, 2, 3, 4 and 5.
    int succeeded = 0;
};

TEST_P(ItemOperationsJourney, ChecksOutChecksInApprovesAndDeletes)
{
    driver = std::make_unique<ProgramDriver>(GetParam().display);
    driver->start();
    ASSERT_TRUE(driver->waitFor(u"passwordDialog"_qs));
    // The test goes on without a local password. No site exists yet, so the first row is the one
    // that opens the site editor.
    ASSERT_TRUE(driver->tap(u"cancel"_qs));
    ASSERT_TRUE(driver->tap(u"siteRow_0"_qs));
    ASSERT_TRUE(driver->type(u"siteName"_qs, u"Team"_qs));
    ASSERT_TRUE(driver->type(u"siteUrl"_qs, driver->teamSiteUrl()));
    ASSERT_TRUE(driver->type(u"siteUser"_qs, ProgramDriver::anna));
    ASSERT_TRUE(driver->type(u"sitePassword"_qs, ProgramDriver::annasPassword));
    ASSERT_TRUE(driver->tap(u"save"_qs));
    ASSERT_TRUE(driver->waitGone(u"siteSettingsDialog"_qs));
    // The server notes a check-out by the user's id, so the login is turned into that id once for
    // the comparisons.
    const int anna = onServer<int>([](standin::SiteModel& model) { return model.userByLogin(u"anna"_qs)->id; });
    const auto checkedOutBy = [&] {
        return onServer<std::optional<int>>([&](standin::SiteModel& model) {
            return record(model, u"Shared Documents"_qs, u"Welcome.txt"_qs)->checkedOutBy;
        });
    };
    GlobalEditorPresenter& operations = GlobalEditorPresenter::getInstance();

    // Check out: a confirmation, then the busy overlay until the server answers.
    operations.editPopupCallBack({{}, u"checkout"_qs}, item(u"Shared Documents"_qs, u"Welcome.txt"_qs), functions());
    ASSERT_TRUE(driver->waitFor(u"alertOk"_qs));
    driver->shoot(shotName("01-confirm-check-out"));
    ASSERT_TRUE(driver->tap(u"alertOk"_qs));
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));
    EXPECT_EQ(checkedOutBy(), anna);

    // Check in, keeping the document checked out, with a comment.
    operations.editPopupCallBack({{}, u"checkin"_qs}, item(u"Shared Documents"_qs, u"Welcome.txt"_qs), functions());
    ASSERT_TRUE(driver->tap(u"alertOk"_qs));
    ASSERT_TRUE(driver->waitFor(u"checkInDialog"_qs));
    ASSERT_TRUE(driver->tap(u"keepCheckOut"_qs));
    // The comment has characters that XML must escape, so a request that copied them in raw would
    // be malformed.
    ASSERT_TRUE(driver->type(u"checkInCommentText"_qs, u"Checked <twice> & \"kept\""_qs));
    driver->shoot(shotName("02-check-in"));
    ASSERT_TRUE(driver->tap(u"save"_qs));
    ASSERT_TRUE(driver->waitGone(u"checkInDialog"_qs));
    ASSERT_TRUE(waitUntil([&] { return succeeded == 2; }));
    EXPECT_EQ(checkedOutBy(), anna);
    // Checked in and out again: the transport may send one request twice in a row, never out of order.
    QStringList sequence;
    // Keeps an operation only when it differs from the one kept last, so a repeated request does
    // not count: out, in, in, out becomes out, in, out. The last check-out comes from keeping the
    // document checked out.
    for (const auto& request : driver->server().record().all()) {
        if ((request.operation == u"CheckInFile" || request.operation == u"CheckOutFile")
            && (sequence.isEmpty() || sequence.last() != request.operation))
            sequence << request.operation;
    }
    EXPECT_EQ(sequence, (QStringList{u"CheckOutFile"_qs, u"CheckInFile"_qs, u"CheckOutFile"_qs}));

    // Discard the check-out.
    operations.editPopupCallBack({{}, u"discard_checkout"_qs}, item(u"Shared Documents"_qs, u"Welcome.txt"_qs),
                                 functions());
    ASSERT_TRUE(driver->tap(u"alertOk"_qs));
    ASSERT_TRUE(waitUntil([&] { return succeeded == 3; }));
    EXPECT_EQ(checkedOutBy(), std::nullopt);

    // Reject a pending press release, with a comment of several lines.
    operations.editPopupCallBack({{}, u"approve"_qs}, item(u"Press Releases"_qs, u"New office in Köln"_qs),
                                 functions());
    ASSERT_TRUE(driver->waitFor(u"approveRejectDialog"_qs));
    driver->shoot(shotName("03-approval"));
    ASSERT_TRUE(driver->tap(u"approveStatus"_qs));
    // The rows count from 0, so this is the second status; the server's record below shows that it
    // means rejected.
    ASSERT_TRUE(driver->tap(u"popOverRow_1"_qs));
    ASSERT_TRUE(driver->type(u"approveCommentText"_qs, u"Wait for the lease."_qs));
    driver->shoot(shotName("04-approval-rejected"));
    ASSERT_TRUE(driver->tap(u"save"_qs));
    ASSERT_TRUE(driver->waitGone(u"approveRejectDialog"_qs));
    ASSERT_TRUE(waitUntil([&] { return succeeded == 4; }));
    const auto release = onServer<std::pair<standin::Moderation, QString>>([&](standin::SiteModel& model) {
        standin::ItemRecord* found = record(model, u"Press Releases"_qs, u"New office in Köln"_qs);
        return std::pair(found->moderation, found->moderationComments);
    });
    EXPECT_EQ(release.first, standin::Moderation::Rejected);
    EXPECT_EQ(release.second, u"Wait for the lease."_qs);

    // Delete, after the confirmation.
    operations.editPopupCallBack({{}, u"delete"_qs}, item(u"Tasks"_qs, u"Order the banners"_qs), functions());
    ASSERT_TRUE(driver->waitFor(u"alertOk"_qs));
    driver->shoot(shotName("05-confirm-delete"));
    ASSERT_TRUE(driver->tap(u"alertOk"_qs));
    ASSERT_TRUE(waitUntil([&] { return succeeded == 5; }));
    // The lookup gives null once the record is gone, so false here means that the task was deleted
    // on the server and not just hidden on the screen.
    EXPECT_FALSE(onServer<bool>(
        [&](standin::SiteModel& model) { return record(model, u"Tasks"_qs, u"Order the banners"_qs) != nullptr; }));
    ASSERT_TRUE(driver->settle());

    EXPECT_THAT(driver->warnings(), testing::IsEmpty());
}

// Runs the whole sequence once for each display, with the device's name at the end of the test
// name, such as "phone".
INSTANTIATE_TEST_SUITE_P(Devices, ItemOperationsJourney,
                         testing::Values(Device{"phone", {360, 640, 160}}, Device{"tabletLandscape", {1024, 768, 160}},
                                         Device{"tabletPortrait", {768, 1024, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvane
