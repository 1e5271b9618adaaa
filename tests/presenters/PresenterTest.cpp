/*
 * Checks the presenters for the site list, the site editor, the web list and the password step
 * against views that record what they are told. Calls go straight to a presenter and the results
 * are compared right after, without waiting, as these steps finish before the call returns. The
 * DataManager starts with its store closed: tests that save sites open it first with
 * dataStorageInitialize, and one leaves it closed to make a save fail. Events meant for other
 * parts of the program end in Bus, where a test can also run the callback that an alert carries.
 */
#include "data/DataManager.h"
#include "presenters/base/AppEvent.h"
#include "presenters/dialogs/SiteEditorPresenter.h"
#include "presenters/lists/ListsViewPresenter2.h"
#include "presenters/pwd/PasswordPresenter.h"
#include "presenters/sites/SitesViewPresenter.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

/// Records what the presenters ask of the bus.
struct Bus
{
    Bus()
    {
        // Events of other types leave no trace here. For these five, types and payloads grow
        // together, so the same index in both belongs to one event.
        for (const QString& type : {AppEvent::URGENT_ALERT, AppEvent::OK_CANCEL_ALERT, AppEvent::EDIT_SITE,
                                    AppEvent::DATAMANAGER_REQUEST_FAILED, AppEvent::WEB_SELECTED}) {
            // The listener captures this, so a Bus has to stay where it was built; a copy would
            // still log into the first one.
            dispatcher.addEventListener<AppEvent>(type, &dispatcher, [this](const AppEvent& event) {
                types << event.type();
                payloads.push_back(event.payload());
            });
        }
    }

    EventDispatcher dispatcher;
    QStringList types;
    std::vector<AppEvent::Payload> payloads;
};

struct SitesView : ISitesView
{
    void setPresenter(SitesViewPresenter*) override {}
    void setData(const QList<SitesViewCellData>& shown) override { rows = shown; }
    void setEditModeOn() override { editMode = true; }
    void setEditModeOff() override { editMode = false; }
    void setEditToggleLabel(const QString& label) override { toggleLabel = label; }
    void setEditToggleVisible(bool visible) override { toggleVisible = visible; }

    QList<SitesViewCellData> rows;
    bool editMode = false;
    QString toggleLabel;
    bool toggleVisible = false;
};

// Setters and getters share the same fields, so the presenter reads back what it wrote unless a
// test assigns a field in between, which stands for typing.
struct SiteEditor : ISiteEditorView
{
    void setPresenter(SiteEditorPresenter*) override {}
    void setTitle(const QString& text) override { title = text; }
    void setSiteName(const QString& text) override { name = text; }
    void setSiteUrl(const QString& text) override { url = text; }
    void setSiteDomain(const QString& text) override { domain = text; }
    void setSiteUser(const QString& text) override { user = text; }
    void setSitePassword(const QString& text) override { password = text; }
    QString getSiteName() const override { return name; }
    QString getSiteUrl() const override { return url; }
    std::optional<SelectItem> getAuthenticationModeSelectedItem() const override { return chosen; }
    QString getSiteDomain() const override { return domain; }
    QString getSiteUser() const override { return user; }
    QString getSitePassword() const override { return password; }
    void setAuthenticationSelectItems(const QList<SelectItem>& items) override { choices = items; }
    void setAuthenticationModeSelectedItem(const std::optional<SelectItem>& item) override { chosen = item; }
    // The three enabling calls share one flag, so credentials holds the state given by the last of
    // them.
    void setDomainEnabled(bool enabled) override { credentials = enabled; }
    void setUserNameEnabled(bool enabled) override { credentials = enabled; }
    void setPasswordEnabled(bool enabled) override { credentials = enabled; }

    QString title, name, url, domain, user, password;
    QList<SelectItem> choices;
    std::optional<SelectItem> chosen;
    bool credentials = false;
};

struct ListsView : IListsView2
{
    void setPresenter(ListsViewPresenter2*) override {}
    void setData(const QList<ListsViewCellData>& w, const QList<ListsViewCellData>& l) override
    {
        webs = w;
        lists = l;
    }
    void setFavoritesSkinOn() override {}
    void setFavoritesSkinOff() override {}
    void setMenuTitle(const QString&) override {}
    void setShowFavorites(bool) override {}
    void setBackButtonVisible(bool) override {}
    void setSettingsButtonVisible(bool) override {}
    void setSaveButtonVisible(bool) override {}
    void setAllDocumentsVisible(bool) override {}
    void setFavoriteDocumentsVisible(bool) override {}
    void setSynchronizeButtonVisible(bool) override {}
    void updateItem(const ListsViewCellData&) override {}

    QList<ListsViewCellData> webs;
    QList<ListsViewCellData> lists;
};

class PresenterTest : public testing::Test
{
protected:
    // The store must be open, as a null result from insertSite means that no error occurred.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The user name
    // is the starting point for the test that changes it.
    KelvaneSitePtr storedSite(const QString& title)
    {
        auto site = std::make_shared<KelvaneSite>(title, u"http://127.0.0.1:1/sites/"_qs + title);
        site->userName = u"anna"_qs;
        EXPECT_EQ(dataManager.insertSite(site), nullptr);
        return site;
    }

    // Declared before the DataManager, so it is set up first and torn down last.
    TestScope scope;
    DataManager dataManager;
    Bus bus;
};

TEST_F(PresenterTest, SitesAreSortedByCodeUnitsAndTheToggleFollowsThem)
{
    dataManager.dataStorageInitialize(std::nullopt);
    SitesView view;
    SitesViewPresenter presenter(bus.dispatcher, view, dataManager, {});
    bool ready = false;
    presenter.prepare([&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_TRUE(view.rows.isEmpty());
    EXPECT_FALSE(view.toggleVisible);

    // Inserted out of order and past the presenter, which learns of them through siteAdded().
    storedSite(u"beta"_qs);
    storedSite(u"Alpha"_qs);
    storedSite(u"alpha"_qs);
    presenter.siteAdded();
    QStringList labels;
    for (const SitesViewCellData& row : view.rows)
        labels << row.label;
    // Comparing code units puts capitals first: A is 65, a is 97 and b is 98, which gives Alpha,
    // alpha, beta.
    EXPECT_EQ(labels, (QStringList{u"Alpha"_qs, u"alpha"_qs, u"beta"_qs}));
    EXPECT_TRUE(view.toggleVisible);

    // In edit mode a tap edits the site instead of opening it; deleting down to one site keeps edit mode.
    presenter.onEditModeToggled();
    presenter.onSiteSelected(view.rows.first());
    EXPECT_EQ(bus.types, QStringList{AppEvent::EDIT_SITE});
    presenter.onDeleteSiteSelected(view.rows.first());
    presenter.onDeleteSiteSelected(view.rows.first());
    // Two of three sites are gone and one is left, so there is still something to edit.
    EXPECT_TRUE(view.editMode);
    // Going from one site to none ends edit mode and hides the toggle.
    presenter.onDeleteSiteSelected(view.rows.first());
    EXPECT_FALSE(view.editMode);
    EXPECT_TRUE(view.rows.isEmpty());
    EXPECT_FALSE(view.toggleVisible);
}

TEST_F(PresenterTest, SiteAddressesAreCompletedOnlyWithoutAWebScheme)
{
    struct Case
    {
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {u"  intranet.example  "_qs, u"http://intranet.example"_qs},
        {u" HtTpS://x.example "_qs, u" HtTpS://x.example "_qs},
        {u"http://x"_qs, u"http://x"_qs},
        {u"   "_qs, u"   "_qs},
        {u"ftp://x"_qs, u"http://ftp://x"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SiteEditorPresenter::formatSiteUrl(c.typed), c.shown) << c.typed.toStdString();
}

// A store that refuses the site must not pass for a save: the error is shown and the dialog stays open.
TEST_F(PresenterTest, ASiteTheStoreRefusesKeepsTheDialogOpen)
{
    // The store was never opened, so every write fails.
    SiteEditor view;
    auto site = std::make_shared<KelvaneSite>(QString(), QString());
    // Unset means that the close callback never ran, which differs from a run with false.
    std::optional<bool> closed;
    SiteEditorPresenter presenter(bus.dispatcher, dataManager, view, site, [&](bool saved) { closed = saved; });
    presenter.prepare({});
    EXPECT_EQ(view.title, u"New site"_qs);
    ASSERT_EQ(view.choices.size(), 3);
    view.name = u"Team"_qs;
    view.url = u"http://team.example"_qs;

    // The failed write shows in three ways: a false result, no call to the close callback, and one
    // event reporting the store's error.
    EXPECT_FALSE(presenter.onSaveSiteClicked());
    EXPECT_EQ(closed, std::nullopt);
    EXPECT_EQ(bus.types, QStringList{AppEvent::DATAMANAGER_REQUEST_FAILED});
    // Missing and empty both pass, as the site was made with an empty address. What was typed must
    // not reach the record before the store has accepted it.
    EXPECT_FALSE(site->url.has_value() && !site->url->isEmpty()) << "the record keeps what it held";

    // The same presenter saves once the store is open, so a failed attempt must leave it and the
    // typed values fit for another click.
    dataManager.dataStorageInitialize(std::nullopt);
    EXPECT_TRUE(presenter.onSaveSiteClicked());
    EXPECT_EQ(closed, true);
    EXPECT_TRUE(site->isStored());
}

TEST_F(PresenterTest, AStoredSiteWarnsBeforeItsAddressOrUserChanges)
{
    dataManager.dataStorageInitialize(std::nullopt);
    SiteEditor view;
    KelvaneSitePtr site = storedSite(u"Team"_qs);
    // The close callback is empty, so saving has to work without one.
    SiteEditorPresenter presenter(bus.dispatcher, dataManager, view, site, {});
    presenter.prepare({});
    // A new password alone is saved without a question.
    view.password = u"changed"_qs;
    EXPECT_TRUE(presenter.onSaveSiteClicked());

    // One trailing blank makes a different user, "anna " against "anna", so the comparison must
    // not trim.
    view.user = u"anna "_qs;
    // False here means that the save waits for an answer, not that it failed.
    EXPECT_FALSE(presenter.onSaveSiteClicked());
    ASSERT_EQ(bus.types.last(), AppEvent::OK_CANCEL_ALERT);
    // Running the alert's callback stands for pressing OK and completes the save, with the blank
    // kept.
    bus.payloads.back().callBack();
    EXPECT_EQ(site->userName, u"anna "_qs);

    // Relies on the order of the choices: the third switches the credential fields off, the second
    // switches them on again.
    view.chosen = view.choices.at(2);
    presenter.onAuthenticationMethodChanged(view.chosen);
    EXPECT_FALSE(view.credentials);
    presenter.onAuthenticationMethodChanged(view.choices.at(1));
    EXPECT_TRUE(view.credentials);
}

// Of two webs with one title, the star marks the row's own.
TEST_F(PresenterTest, AFavouriteMarksTheRowsOwnWebAmongNamesakes)
{
    dataManager.dataStorageInitialize(std::nullopt);
    ListsView view;
    auto root = KelvaneWeb::placeholder(storedSite(u"Team"_qs));
    ListsViewPresenter2 presenter(bus.dispatcher, view, dataManager, root, false, true);
    // Neither web has attributes and both get the same title, so only the object itself tells them
    // apart.
    auto first = std::make_shared<KelvaneWeb>(std::make_shared<Attributes>(), root);
    auto second = std::make_shared<KelvaneWeb>(std::make_shared<Attributes>(), root);
    first->title = second->title = u"Archive"_qs;

    // The row points to the second web, so a search by title that stopped at the first match would
    // mark the wrong one.
    ListsViewCellData row{.label = u"Archive"_qs, .element = second, .isSite = true};
    presenter.onToggleWebFavorite(row);
    EXPECT_TRUE(second->isFavorite);
    EXPECT_FALSE(first->isFavorite);
    // The presenter also updates the row it was handed, besides the web behind it.
    EXPECT_TRUE(row.isFavorite);
}

TEST_F(PresenterTest, ThePasswordStepChecksWhatWasTyped)
{
    // Keeps the page shown last and the latest validation text, so a test can follow the steps
    // without a window.
    struct View : IPasswordView
    {
        void setPresenter(PasswordPresenter*) override {}
        void setTitle(const QString&) override {}
        void setMessage(const QString&) override {}
        void showHelp() override { page = u"help"_qs; }
        void showEnterPassword() override { page = u"enter"_qs; }
        void showSetPassword() override { page = u"set"_qs; }
        void showChangePassword() override { page = u"change"_qs; }
        QString oldPassword() const override { return {}; }
        QString password1() const override { return first; }
        QString password2() const override { return second; }
        void showValidation(const QString&, const QString& text) override { message = text; }
        void close() override { closed = true; }
        QString page, first, second, message;
        bool closed = false;
    } view;
    // Stays unset until the presenter reports a result; the pair holds whether to protect and the
    // password.
    std::optional<std::pair<bool, std::optional<QString>>> outcome;
    PasswordPresenter presenter(
        PasswordPresenter::MODE_SET, dataManager, view,
        [&](bool protect, const std::optional<QString>& password) { outcome.emplace(protect, password); });
    presenter.go();
    EXPECT_EQ(view.page, u"help"_qs);
    // The first OK only leaves the help page; entries are checked from the next one on.
    presenter.onOkButtonClicked();
    EXPECT_EQ(view.page, u"set"_qs);

    // The two differ in their last character alone, so the mismatch is the reason for the refusal.
    view.first = u"Kelvane-Local-1"_qs;
    view.second = u"Kelvane-Local-2"_qs;
    presenter.onOkButtonClicked();
    EXPECT_THAT(view.message.toStdString(), testing::HasSubstr("not the same"));
    // Now both agree, so the check for strength is reached and refuses them.
    view.first = view.second = u"Short-1"_qs;
    presenter.onOkButtonClicked();
    EXPECT_THAT(view.message.toStdString(), testing::StartsWith("This password is too weak."));
    // Neither refusal may have reported a result.
    EXPECT_FALSE(outcome);
    // Two empty entries are not refused as weak. They finish the step with protect false, which
    // means going on without a password, and close the view.
    view.first = view.second = QString();
    presenter.onOkButtonClicked();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->first);
    EXPECT_TRUE(view.closed);
}

} // namespace
} // namespace kelvane
