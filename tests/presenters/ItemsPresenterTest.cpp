/*
 * Drives ItemsPresenter through recording views and checks paging, refresh, failed and late
 * answers, a missing default view and the add menu. The presenter writes what it shows into
 * ItemsView, which makes a fresh TableView for a chosen visualization, and reports progress as
 * events that the fixture logs from the bus. Tests click on the presenter as a screen would, then
 * wait for a page count, a logged failure or a hanging request, because items arrive
 * asynchronously. The listeners are registered in SetUp, before a presenter exists, so that its
 * first PREPARE is logged too.
 */
#include "presenters/items/ItemsPresenter.h"

#include "data/FrameFixture.h"
#include "presenters/base/AppEvent.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "presenters/visualizations/TableVisualizationPresenter.h"
#include "presenters/visualizations/VisualizationsFactory.h"

#include <gmock/gmock.h>

namespace kelvane::testing {
namespace {

/// The table's view: what it was last given.
struct TableView : ITableVisualizationView
{
    void setData(const KelvaneItems& items, bool append, bool more) override
    {
        // Without append the rows are replaced, so the row count tells a restart from a
        // continuation: 50 after a first page, 120 after two appended ones.
        if (!append)
            rows.clear();
        rows.append(items);
        hasMore = more;
        // Counts deliveries, appended or not, so a test can wait for one particular answer by its
        // number.
        ++pages;
    }
    void setPresenter(TableVisualizationPresenter*) override {}
    void setRowSize(const QString&) override {}
    void showOptionsPopup(const QList<DialogOption>& shown) override { options = shown; }

    KelvaneItems rows;
    bool hasMore = false;
    int pages = 0;
    QList<DialogOption> options;
};

/// The items screen: a new table view at every choice of visualization.
struct ItemsView : IItemsView
{
    void setTitle(const QString& text) override { title = text; }
    void setBackVisibility(bool visible) override { back = visible; }
    void setPresenter(ItemsPresenter*) override {}
    void setViewsOptions(const QList<SelectItem>& choices) override { views = choices; }
    void setSelectedView(const std::optional<SelectItem>& choice) override { view = choice; }
    void setVisualizationOptions(const QList<SelectItem>& choices) override { visualizations = choices; }
    // Adds a view even when the kind is unchanged, which is how a refresh shows up as a second
    // entry in tables. Earlier views stay owned here, so a pointer handed out by visualizationUI()
    // remains valid after the next choice.
    void setSelectedVisualization(const SelectItem& choice) override
    {
        kind = choice.value.toString();
        tables.push_back(std::make_unique<TableView>());
    }
    IVisualizationView* visualizationUI() const override { return tables.empty() ? nullptr : tables.back().get(); }
    void showAddOptionsPopup(const QList<DialogOption>& options) override { addMenu = options; }

    // Needs a visualization to have been chosen, as back() on an empty vector is undefined. Use it
    // after a successful prepare.
    TableView& table() { return *tables.back(); }

    QString title;
    bool back = false;
    QList<SelectItem> views;
    std::optional<SelectItem> view;
    QList<SelectItem> visualizations;
    QString kind;
    std::vector<std::unique_ptr<TableView>> tables;
    // Unset means that no menu was shown; an empty list means that one was shown with nothing in
    // it.
    std::optional<QList<DialogOption>> addMenu;
};

class ItemsPresenterTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        for (const QString& type : {PresenterEvent::PREPARE, PresenterEvent::READY, PresenterEvent::ERROR}) {
            bus.addEventListener<PresenterEvent>(type, &bus, [this](const PresenterEvent& event) {
                events << event.type();
                // Text is logged from whichever of the three events carries it. An ERROR without
                // text logs a fixed word instead, so failures grows with every ERROR and a wait on
                // it ends.
                if (const auto* text = std::get_if<QString>(&event.payload()))
                    failures << *text;
                else if (event.type() == PresenterEvent::ERROR)
                    failures << u"error"_qs;
            });
        }
        // Payloads are kept whole because they carry the callbacks that tests run later. Presenter
        // events add to events but not to payloads, so the two lists do not share indices; compare
        // their last entries instead.
        for (const QString& type : {AppEvent::URGENT_ALERT, AppEvent::INPUT_DIALOG, AppEvent::NEW_ITEM}) {
            bus.addEventListener<AppEvent>(type, &bus, [this](const AppEvent& event) {
                events << event.type();
                payloads.push_back(event.payload());
            });
        }
    }

    // A folder makes this the level below the list, with a callable callback where the top level
    // passes an empty one. Presenters of one test share the screen and the bus, so the latest call
    // decides what the screen holds.
    std::unique_ptr<ItemsPresenter> presenter(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {},
                                              std::optional<QString> kind = {})
    {
        return std::make_unique<ItemsPresenter>(
            bus, list, folder, screen, *dataManager, [this](const KelvaneItemPtr& item) { opened.append(item); },
            folder ? Callback<>([] {}) : Callback<>(), [](const KelvaneItemPtr&) {}, nullptr, std::move(kind));
    }

    /// Prepares and waits for the first page.
    void prepare(ItemsPresenter& items)
    {
        items.prepare([this] { ++shown; });
        // A failure ends the wait as well, so the caller has to check failures or shown itself.
        // Neither is reset, so a second call in the same test would return without waiting. A
        // failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(waitFor([&] { return shown > 0 || failures.size() > 0; }));
    }

    EventDispatcher bus;
    ItemsView screen;
    QStringList events;
    QStringList failures;
    std::vector<AppEvent::Payload> payloads;
    KelvaneItems opened;
    int shown = 0;
};

TEST_F(ItemsPresenterTest, ListsOpenInTheTableAndPageOn)
{
    const KelvaneWebPtr web = rootWeb();
    const KelvaneListPtr generated = listNamed(web, u"Generated Items"_qs);
    // Precondition for the request count below: the definition is not there yet, so preparing has
    // to fetch it.
    ASSERT_FALSE(generated->isFullLoaded());
    auto items = presenter(generated);
    prepare(*items);
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u", "_qs).toStdString();
    EXPECT_EQ(requests(u"GetList"_qs), 1U) << "the definition is read once, before the first page";
    EXPECT_EQ(screen.kind, VisualizationsFactory::TABLE_VISUALIZATION);
    EXPECT_EQ(screen.visualizations.size(), 2);
    EXPECT_EQ(screen.title, u"Generated Items"_qs);
    EXPECT_FALSE(screen.back);
    ASSERT_TRUE(screen.view);
    EXPECT_EQ(screen.view->label, items->selectedView()->title.value_or(QString()));
    EXPECT_EQ(screen.table().rows.size(), 50) << "the list's page size";
    EXPECT_TRUE(screen.table().hasMore);
    EXPECT_EQ(events.first(), PresenterEvent::PREPARE);
    EXPECT_EQ(events.last(), PresenterEvent::READY);

    // Taken after the first page, so the difference below counts the following pages alone.
    const std::size_t reads = requests(u"GetListItems"_qs);
    // Waits for one page before asking for the next. With 50 items a page the counts are 50, 100
    // and 120, and the short last page of 20 clears hasMore.
    for (int page = 2; page <= 3; ++page) {
        items->onNextItemsClicked();
        ASSERT_TRUE(waitFor([&] { return screen.table().pages == page; }));
    }
    EXPECT_EQ(screen.table().rows.size(), 120);
    EXPECT_FALSE(screen.table().hasMore);
    EXPECT_EQ(requests(u"GetListItems"_qs), reads + 2);
    items->onNextItemsClicked();
    EXPECT_EQ(requests(u"GetListItems"_qs), reads + 2) << "no page after the last";

    // A refresh starts again in a new table.
    items->onSynchronizeClicked();
    // The table is created before its rows arrive, so its own page count has to be awaited too.
    ASSERT_TRUE(waitFor([&] { return screen.tables.size() == 2 && screen.table().pages == 1; }));
    EXPECT_EQ(screen.table().rows.size(), 50);

    // A folder keeps what the level below chose.
    items->onVisualizationSelected(screen.visualizations.first());
    EXPECT_EQ(items->selectedVisualization(), VisualizationsFactory::GRID_VISUALIZATION);
}

TEST_F(ItemsPresenterTest, AFailedNextPageKeepsTheRowsAndALateAnswerHarmsNothing)
{
    const KelvaneListPtr list = fullList(rootWeb(), u"Office Inventory"_qs);
    auto items = presenter(list);
    prepare(*items);
    ASSERT_EQ(screen.table().pages, 1);
    const qsizetype rows = screen.table().rows.size();

    // The fault is spent on one request, which is why the second click below gets its page.
    server->faults().add({.kind = standin::FaultKind::Status, .operation = u"GetListItems"_qs, .status = 503});
    items->onNextItemsClicked();
    // The page count cannot be awaited here because a failed page leaves it unchanged; the logged
    // failure is the sign that the answer came.
    ASSERT_TRUE(waitFor([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(screen.table().rows.size(), rows);
    EXPECT_TRUE(screen.table().hasMore) << "the paging row stays, and asks again";
    items->onNextItemsClicked();
    ASSERT_TRUE(waitFor([&] { return screen.table().pages == 2; }));
    EXPECT_GT(screen.table().rows.size(), rows);

    // The screen closes while its page is on the way.
    server->faults().add({.kind = standin::FaultKind::Hang, .operation = u"GetListItems"_qs});
    items->onSynchronizeClicked();
    // The request must have reached the server before the presenter goes, or there would be no
    // late answer to test.
    ASSERT_TRUE(waitFor([&] { return server->faults().hanging() == 1; }));
    const int pages = screen.table().pages;
    // Order matters: the presenter is destroyed first, the answer released after it. The screen
    // belongs to the fixture and outlives the presenter, so a page delivered by the late answer
    // would raise the count.
    items.reset();
    server->faults().releaseHangs();
    settle();
    EXPECT_EQ(screen.table().pages, pages);
}

TEST_F(ItemsPresenterTest, AListWithoutADefaultViewIsNotShown)
{
    const KelvaneListPtr list = fullList(rootWeb(), u"Tasks"_qs);
    // value_or copies the list of pointers, but these still point to the list's own views, so the
    // flag is cleared where the presenter reads it.
    for (const KelvaneViewPtr& view : list->views.value_or(KelvaneViews()))
        view->isDefaultView = false;
    auto items = presenter(list);
    prepare(*items);
    // The wait ended through failures, so the ready callback must not have run.
    EXPECT_EQ(shown, 0);
    EXPECT_THAT(failures, ::testing::ElementsAre(u"no default view available"_qs));
}

TEST_F(ItemsPresenterTest, TheAddMenuOffersTheContentTypesOfTheLevel)
{
    const KelvaneWebPtr web = rootWeb();
    const KelvaneListPtr board = fullList(web, u"Team Discussion"_qs);
    auto top = presenter(board);
    // The menu is built at once from the loaded list, so neither prepare nor a wait is needed.
    top->onAddClicked();
    ASSERT_TRUE(screen.addMenu);
    QStringList labels;
    for (const DialogOption& option : *screen.addMenu)
        labels << option.label;
    EXPECT_THAT(labels, ::testing::Contains(u"New Discussion"_qs));
    EXPECT_THAT(labels, ::testing::Not(::testing::Contains(u"New Message"_qs)));
    EXPECT_THAT(labels, ::testing::Not(::testing::Contains(u"New folder"_qs)));

    // A bare item marked as a folder is enough to stand for a level below the list.
    auto thread = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), board);
    thread->isFolder = true;
    auto inside = presenter(board, thread);
    inside->onAddClicked();
    labels.clear();
    for (const DialogOption& option : *screen.addMenu)
        labels << option.label;
    EXPECT_EQ(labels, QStringList{u"New Message"_qs});
    inside->onAddItemSelected(screen.addMenu->first());
    ASSERT_EQ(events.last(), AppEvent::NEW_ITEM);
    // Compares pointers: the event has to carry the very folder the presenter was opened on.
    EXPECT_EQ(payloads.back().folder, thread);
    EXPECT_EQ(payloads.back().contentType->name, u"Message"_qs);

    // A new folder needs a name; blanks are a name and go unchanged.
    const KelvaneListPtr documents = fullList(web, u"Shared Documents"_qs);
    auto library = presenter(documents);
    library->onAddClicked();
    ASSERT_TRUE(screen.addMenu && !screen.addMenu->isEmpty());
    // The folder entry comes last and is recognised by its value, which does not depend on the
    // label.
    EXPECT_EQ(screen.addMenu->last().value, u"new_Folder"_qs);
    library->onAddItemSelected(screen.addMenu->last());
    ASSERT_EQ(events.last(), AppEvent::INPUT_DIALOG);
    payloads.back().textCallBack(QString());
    // An empty answer to the input dialog ends in an alert, whose payload is now the last one
    // logged.
    EXPECT_EQ(events.last(), AppEvent::URGENT_ALERT);
    EXPECT_EQ(payloads.back().title, u"No folder name"_qs);
}

} // namespace
} // namespace kelvane::testing
