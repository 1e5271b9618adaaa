// The list settings and global settings presenters against the demo site on the stand-in server and a real store.

#include "../data/FrameFixture.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "presenters/base/AppEvent.h"
#include "presenters/settings/GlobalSettingsPresenter.h"
#include "presenters/settings/ListSettingsPresenter.h"
#include "store/key/EncryptionKeyManager.h"
#include "store/sql/SqlConnection.h"

#include <QFile>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

// Logs application events and the presenters' progress in one list, so tests can check their order
// across both kinds. Only application events add a payload, so the indices of types and payloads
// do not match.
struct Bus
{
    Bus()
    {
        for (const QString& type : {AppEvent::URGENT_ALERT, AppEvent::DATAMANAGER_REQUEST_FAILED,
                                    AppEvent::SHOW_ABOUT_US_DIALOG, AppEvent::CHANGE_PASSWORD}) {
            dispatcher.addEventListener<AppEvent>(type, &dispatcher, [this](const AppEvent& event) {
                types << event.type();
                payloads.push_back(event.payload());
            });
        }
        for (const QString& type : {PresenterEvent::PREPARE, PresenterEvent::READY, PresenterEvent::ERROR})
            dispatcher.addEventListener<PresenterEvent>(type, &dispatcher, [this](const PresenterEvent& event) {
                // A quiet event gets a suffix, so comparing the text also checks whether the busy
                // overlay was asked for.
                types << event.type() + (event.quiet() ? u" quiet"_qs : QString());
            });
    }

    // Empty while no application event has arrived, so it can be called at any point in a test.
    QString lastMessage() const { return payloads.empty() ? QString() : payloads.back().message; }

    EventDispatcher dispatcher;
    QStringList types;
    std::vector<AppEvent::Payload> payloads;
};

// Setters and getters share the same fields: the presenter fills them on prepare, a test assigns
// some as a user would, and onSaveClicked reads them back.
struct ListSettingsView : IListDetailsDialog
{
    void setPresenter(ListSettingsPresenter*) override {}
    void setOfflineSupport(bool value) override { offline = value; }
    void setSyncMode(const std::optional<SelectItem>& choice) override { mode = choice; }
    void setSyncModeOptions(const QList<SelectItem>& choices) override { modes = choices; }
    void setSyncListView(const KelvaneViewPtr& chosen) override { view = chosen; }
    void setSyncListViewOptions(const QList<SelectItem>& choices) override { views = choices; }
    void setOnlyWifi(bool value) override { onlyWifi = value; }
    void setDownloadDocuments(bool value) override { download = value; }
    void setMaxDocumentSize(int value) override { maxSize = value; }
    void setMaxQuerySize(int value) override { pageSize = value; }
    bool getOfflineSupport() const override { return offline; }
    std::optional<SelectItem> getSyncMode() const override { return mode; }
    KelvaneViewPtr getSyncListView() const override { return view; }
    bool getOnlyWifi() const override { return onlyWifi; }
    bool getDownloadDocuments() const override { return download; }
    int getMaxDocumentSize() const override { return maxSize; }
    int getMaxQuerySize() const override { return pageSize; }
    void setTitle(const QString& text) override { title = text; }

    // Searches the choices the presenter offered and returns null when the label is not among
    // them, which the presenter then sees as no view chosen.
    KelvaneViewPtr viewTitled(const QString& wanted) const
    {
        for (const SelectItem& choice : views) {
            if (choice.label == wanted)
                return choice.value.value<KelvaneViewPtr>();
        }
        return nullptr;
    }

    bool offline = false, onlyWifi = false, download = false;
    // Starting at -1 makes a size that was never set stand out from a real one.
    int maxSize = -1, pageSize = -1;
    std::optional<SelectItem> mode;
    KelvaneViewPtr view;
    QList<SelectItem> modes, views;
    QString title;
};

class ListSettingsTest : public testing::FrameFixture
{
protected:
    /// A presenter prepared on the list, with the dialog's answers recorded.
    std::unique_ptr<ListSettingsPresenter> open(const KelvaneListPtr& list)
    {
        auto presenter = std::make_unique<ListSettingsPresenter>(bus.dispatcher, *dataManager, list, view,
                                                                 [this](bool saved, const KelvaneListPtr& stored) {
                                                                     closes.push_back(saved);
                                                                     // Keeps the list handed over on closing, so a test
                                                                     // can look at the saved record itself.
                                                                     savedList = stored;
                                                                 });
        bool ready = false;
        presenter->prepare([&] { ready = true; });
        // An error ends the wait too, so a list that cannot load fails an expectation later
        // instead of using up the time limit. The log is not cleared between openings, so an ERROR
        // from an earlier one would end it as well.
        EXPECT_TRUE(waitFor([&] { return ready || bus.types.contains(PresenterEvent::ERROR); }));
        return presenter;
    }

    /// The list as the next opening reads it: from the store.
    KelvaneListPtr storedList(const QString& title) { return listNamed(rootWeb(), title); }

    Bus bus;
    ListSettingsView view;
    std::vector<bool> closes;
    KelvaneListPtr savedList;
};

TEST_F(ListSettingsTest, LoadsTheFullListAndShowsItsSettings)
{
    const KelvaneListPtr list = listNamed(rootWeb(), u"Tasks"_qs);
    // Makes sure that the presenter has something to load; with a full list the check below would
    // prove nothing.
    ASSERT_FALSE(list->isFullLoaded());
    const auto presenter = open(list);
    EXPECT_EQ(bus.types.first(), PresenterEvent::PREPARE) << "not quiet: the busy overlay shows while it loads";
    EXPECT_TRUE(presenter->list()->isFullLoaded());
    EXPECT_EQ(view.title, u"Tasks"_qs);
    ASSERT_EQ(view.modes.size(), 2);
    // The order is part of the contract: value 2 comes first, then 1. Other tests pick modes[1]
    // and expect it to be stored as Background.
    EXPECT_EQ(view.modes[0].value.toInt(), 2);
    EXPECT_EQ(view.modes[0].label, localized(u"SyncModeEnum.2"_qs));
    EXPECT_EQ(view.modes[1].value.toInt(), 1);
    QStringList labels;
    for (const SelectItem& choice : view.views)
        labels << choice.label;
    EXPECT_THAT(labels, ::testing::IsSupersetOf({u"Active Tasks"_qs}));
    // What a list shows before it was ever saved: not offline, no mode or view, 50 items a page
    // and a size of 5. Later tests compare against these numbers.
    EXPECT_FALSE(view.offline);
    EXPECT_FALSE(view.mode);
    EXPECT_FALSE(view.view);
    EXPECT_EQ(view.pageSize, 50);
    EXPECT_EQ(view.maxSize, 5);
}

TEST_F(ListSettingsTest, RefusesEntriesInOrderAndChangesNothing)
{
    const auto presenter = open(fullList(rootWeb(), u"Tasks"_qs));
    // A copy, not a reference, so the comparisons below are made with the state before the first
    // attempt.
    const SyncListData before = *presenter->list()->syncData;

    struct Case
    {
        const char* name;
        int pageSize;
        int maxSize;
        bool offline;
        bool mode;
        bool chosenView;
        QString message;
    };
    // The page size must be above 15: 15 is refused and 16 passes on to the next check. The size
    // must be above 0 even when the list is not offline. Mode and view matter only for an offline
    // list, and with both missing the message is about the mode, so that check comes first.
    const std::vector<Case> cases{
        {"15 items a page", 15, 5, false, false, false,
         localized(u"listSettings.syncData.rowLimit.minValue"_qs, {u"15"_qs})},
        {"an emptied page size", 0, 5, true, true, true,
         localized(u"listSettings.syncData.rowLimit.minValue"_qs, {u"15"_qs})},
        {"no size while not offline", 16, 0, false, false, false,
         localized(u"listSettings.syncData.maxAttachmentSize.positive"_qs)},
        {"offline without a mode or a view", 16, 5, true, false, false,
         localized(u"listSettings.syncData.SyncMode.NoSelection"_qs)},
        {"offline without a view", 16, 5, true, true, false,
         localized(u"listSettings.syncData.SyncView.NoSelection"_qs)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five entries are set anew in each round, so no case inherits a value from the one
        // before.
        view.pageSize = c.pageSize;
        view.maxSize = c.maxSize;
        view.offline = c.offline;
        view.mode = c.mode ? std::optional(view.modes[1]) : std::nullopt;
        view.view = c.chosenView ? view.viewTitled(u"Active Tasks"_qs) : nullptr;
        // Earlier rounds left alerts in the log, so it is the increase by exactly one that counts.
        const qsizetype alerts = bus.types.count(AppEvent::URGENT_ALERT);
        EXPECT_FALSE(presenter->onSaveClicked());
        EXPECT_EQ(bus.types.count(AppEvent::URGENT_ALERT), alerts + 1);
        EXPECT_EQ(bus.payloads.back().title, localized(u"validationError"_qs));
        EXPECT_EQ(bus.lastMessage(), c.message);
        // A refusal has to come before any entry is copied into the record, or cancelling
        // afterwards would leave it changed.
        EXPECT_EQ(presenter->list()->syncData->rowLimit, before.rowLimit);
        EXPECT_EQ(presenter->list()->syncData->syncView, before.syncView);
    }
    presenter->onCancelClicked();
    // The single entry also shows that none of the refused saves closed the dialog.
    EXPECT_EQ(closes, std::vector<bool>{false});
    // Read again from the store, so this covers what was written and not just the record in
    // memory.
    EXPECT_EQ(storedList(u"Tasks"_qs)->syncData->rowLimit, 50);
}

TEST_F(ListSettingsTest, KeepsAListOfflineAndLetsItGoAgain)
{
    auto presenter = open(fullList(rootWeb(), u"Tasks"_qs));
    view.offline = true;
    view.mode = view.modes[1];
    view.view = view.viewTitled(u"Active Tasks"_qs);
    // This and the size below differ from the defaults, 16 against 50 and 7 against 5, so values
    // read back cannot be mistaken for them.
    view.pageSize = 16;
    view.download = true;
    view.onlyWifi = true;
    view.maxSize = 7;
    EXPECT_TRUE(presenter->onSaveClicked());
    EXPECT_EQ(closes, std::vector<bool>{true});
    ASSERT_TRUE(savedList);
    EXPECT_TRUE(savedList->hasOfflineSupport());

    // The next opening reads the stored settings.
    view = {};
    // The view was emptied first, so whatever it holds now was put there by the new presenter. The
    // assignment destroys the old presenter only after the new one is prepared.
    presenter = open(storedList(u"Tasks"_qs));
    EXPECT_TRUE(view.offline);
    ASSERT_TRUE(view.mode);
    // Ties the choice to the enum: modes[1], with value 1, is Background.
    EXPECT_EQ(view.mode->value.toInt(), static_cast<int>(SyncModeEnum::Background));
    ASSERT_TRUE(view.view);
    EXPECT_EQ(view.view->title, u"Active Tasks"_qs);
    EXPECT_EQ(view.pageSize, 16);
    EXPECT_EQ(view.maxSize, 7);
    EXPECT_TRUE(view.download && view.onlyWifi);

    // The view still holds the mode and the view chosen earlier. Saving has to drop the mode
    // because the list is no longer offline, while the size of 7 survives.
    view.offline = false;
    view.pageSize = 20;
    EXPECT_TRUE(presenter->onSaveClicked());
    const KelvaneListPtr stored = storedList(u"Tasks"_qs);
    EXPECT_FALSE(stored->hasOfflineSupport());
    EXPECT_EQ(stored->syncData->syncMode, SyncModeEnum::Undefined);
    EXPECT_EQ(stored->syncData->rowLimit, 20);
    EXPECT_EQ(stored->syncData->maxAttachmentSize, 7) << "what was entered is kept";
}

TEST_F(ListSettingsTest, AViewThatIsGoneShowsNoneAndMustBeChosenAgain)
{
    const KelvaneListPtr list = fullList(rootWeb(), u"Tasks"_qs);
    // Set directly on the record, past the checks of the presenter, so that it names a view the
    // list does not offer.
    list->syncData->syncView = u"{00000000-0000-0000-0000-000000000000}"_qs;
    list->syncData->syncMode = SyncModeEnum::Background;
    const auto presenter = open(list);
    // The list still counts as offline, and its mode is shown; only the view comes up empty.
    EXPECT_TRUE(view.offline);
    EXPECT_TRUE(view.mode);
    EXPECT_FALSE(view.view);
    // The missing view is treated like one never chosen, so the list cannot be saved with the old
    // id by accident.
    EXPECT_FALSE(presenter->onSaveClicked());
    EXPECT_EQ(bus.lastMessage(), localized(u"listSettings.syncData.SyncView.NoSelection"_qs));
}

TEST_F(ListSettingsTest, AFailedSaveOrResetIsReportedAndNotAnnouncedAsDone)
{
    const auto presenter = open(fullList(rootWeb(), u"Tasks"_qs));
    // First the case that works: the alert names the list and is logged before the call returns.
    presenter->onResetListCacheClicked();
    EXPECT_EQ(bus.types.last(), AppEvent::URGENT_ALERT);
    EXPECT_EQ(bus.payloads.back().title, localized(u"resetCache"_qs));
    EXPECT_EQ(bus.lastMessage(), localized(u"resetCacheFinished"_qs, {u"Tasks"_qs}));

    // Another connection holds the store, so that nothing can be written to it.
    const auto key = EncryptionKeyManager::instance().getEncryptionKey(std::nullopt);
    // Opens the store's own file with the same key, because a lock on another file would not
    // hinder the DataManager.
    auto other = SqlConnection::open(scope.path(u"storage/Database30.sqlite3"_qs), *key, SqlConnection::Mode::Existing);
    // In SQLite an exclusive transaction keeps other connections from writing until it ends, so
    // the save and the reset below both fail.
    other->execute(u"BEGIN EXCLUSIVE"_qs);
    view.pageSize = 30;
    EXPECT_FALSE(presenter->onSaveClicked());
    // The failure has to be the last event; no alert about a finished save may follow.
    EXPECT_EQ(bus.types.last(), AppEvent::DATAMANAGER_REQUEST_FAILED);
    EXPECT_TRUE(closes.empty()) << "the dialog stays";
    EXPECT_EQ(presenter->list()->syncData->rowLimit, 50) << "the record keeps what the store has";

    // Resetting needs the store as well. Had it announced success, the finished alert would now be
    // the last event.
    presenter->onResetListCacheClicked();
    EXPECT_EQ(bus.types.last(), AppEvent::DATAMANAGER_REQUEST_FAILED);
    // Ends the lock before the fixture is torn down, as the DataManager still uses the same file.
    other->execute(u"ROLLBACK"_qs);
    settle();
}

TEST_F(ListSettingsTest, AListThatCannotBeLoadedOpensNoDialog)
{
    const KelvaneListPtr list = listNamed(rootWeb(), u"Tasks"_qs);
    // Stopped after the list was found, so that what fails is loading its definition and not the
    // search for it.
    server->stop();
    bool ready = false;
    // Built here and not through open(), because the ready flag itself has to be checked. The
    // empty close callback is never needed, as no dialog opens.
    ListSettingsPresenter presenter(bus.dispatcher, *dataManager, list, view, {});
    presenter.prepare([&] { ready = true; });
    ASSERT_TRUE(waitFor([&] { return bus.types.contains(PresenterEvent::ERROR); }));
    EXPECT_FALSE(ready);
}

struct GlobalSettingsView : IGlobalSettingsView
{
    int connectionTimeout() const override { return timeout; }
    void setConnectionTimeout(int seconds) override { timeout = seconds; }
    bool cleanAfterUpload() const override { return clean; }
    void setCleanAfterUpload(bool value) override { clean = value; }
    int syncIdleTime() const override { return idle; }
    void setSyncIdleTime(int seconds) override { idle = seconds; }
    void setPresenter(GlobalSettingsPresenter*) override {}

    int timeout = -1, idle = -1;
    bool clean = true;
};

class GlobalSettingsTest : public ::testing::Test
{
protected:
    GlobalSettingsManager& manager() { return GlobalSettingsManager::getInstance(); }

    TestScope scope;
    DataManager dataManager;
    Bus bus;
    GlobalSettingsView view;
    int closes = 0;
    // Holds on to the bus, the data manager and the view, so it stays the last member: built after
    // them and destroyed before them.
    GlobalSettingsPresenter presenter{bus.dispatcher, dataManager, view, [this] { ++closes; }};
};

TEST_F(GlobalSettingsTest, ShowsTheFileAsItIsNowAndChecksTheTimeOut)
{
    // The file changed since the settings were read.
    manager().getGlobalSettings();
    // Rewrites the file behind the manager, whose values in memory are now out of date. The
    // presenter has to show 90 and 45 from the file.
    QFile file(manager().filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"(<GlobalSettings><setting name="connectionTimeOut" value="90"/>
        <setting name="removeLocalFilesAfterUpload" value="true"/><setting name="syncIdleTime" value="45"/>
        <setting name="fileOptionsAfterOpenIn" value="false"/></GlobalSettings>)");
    // Closing writes out buffered text; otherwise the presenter could read an incomplete file.
    file.close();

    presenter.prepare({});
    // The exact list also shows that reading the settings raised no alert.
    EXPECT_EQ(bus.types, (QStringList{PresenterEvent::PREPARE + u" quiet"_qs, PresenterEvent::READY + u" quiet"_qs}));
    EXPECT_EQ(view.timeout, 90);
    EXPECT_EQ(view.idle, 45);
    EXPECT_TRUE(view.clean);

    // 14 is the first value below the limit and 0 stands for an emptied field. Unlike the page
    // size of a list, where 15 is refused, the limit of 15 itself is accepted further down.
    for (int refused : {14, 0}) {
        view.timeout = refused;
        EXPECT_FALSE(presenter.onSaveButtonClicked());
        EXPECT_EQ(bus.lastMessage(), localized(u"globalSettings.maxTimeout.minValue"_qs, {u"15"_qs}));
    }
    EXPECT_EQ(closes, 0);
    // Reads the file again, so the 90 below speaks for what is on disk and not for a value held in
    // memory.
    manager().openSettings();
    EXPECT_EQ(manager().getGlobalSettings().maxTimeOut, 90) << "nothing written";

    // The lowest value that is accepted.
    view.timeout = 15;
    EXPECT_TRUE(presenter.onSaveButtonClicked());
    EXPECT_EQ(closes, 1);
    // Loaded again for the same reason: the checks that follow are about the file after the save.
    manager().openSettings();
    const KelvaneGlobalSettings saved = manager().getGlobalSettings();
    EXPECT_EQ(saved.maxTimeOut, 15);
    EXPECT_EQ(saved.syncIdleTime, 45) << "the hidden rows pass through unchanged";
    EXPECT_TRUE(saved.removeLocalFilesAfterUpload);
    // The view has no field for this setting, so saving has to carry it over from the loaded
    // settings; building them from the view alone would lose the false in the file.
    EXPECT_FALSE(saved.showOpenInOptions) << "switched off from the file alert, and kept off";
}

TEST_F(GlobalSettingsTest, LeadsToTheAboutDialogAndThePassword)
{
    // Drops whatever was logged while the presenter was built, so the exact comparison covers the
    // two clicks.
    bus.types.clear();
    presenter.onShowAboutUsClicked();
    presenter.onPasswordButtonClicked();
    EXPECT_EQ(bus.types, (QStringList{AppEvent::SHOW_ABOUT_US_DIALOG, AppEvent::CHANGE_PASSWORD}));
    presenter.onCloseButtonClicked();
    // A count of one shows that neither of the two earlier clicks closed the dialog.
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace kelvane
