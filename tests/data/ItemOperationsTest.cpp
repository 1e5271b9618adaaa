/*
 * Tests the item menu of a GlobalEditorPresenter from the chosen option to the state left on a
 * test server. A test picks an option through choose(), the presenter answers with events on the
 * bus or with calls into an EditorFunctions record, and the fixture writes both into one list of
 * strings, so their relative order can be compared. Server work ends later, so the tests wait for
 * the success count or for an event before they look at the server's model. Check-in and approval
 * take two steps: the menu choice comes first, and the dialog's answer then goes to the presenter
 * without naming the item.
 */
#include "WriteTestFixture.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "demo/DemoSite.h"
#include "domain/enums/EditOptionEnum.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"
#include "presenters/editing/GlobalEditorPresenter.h"
#include "support/Printers.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

/// The item operations against the data manager and the stand-in server, with a bus that answers as the controller
/// would: confirmations are accepted or refused, deletions go back to the presenter, the rest is written down.
class ItemOperationsPresenter : public WriteTestFixture
{
protected:
    // The base set-up comes first because the presenter is built on the data manager that it
    // provides. The listeners are in place before a test body runs, so no event of a test is
    // missed.
    void SetUp() override
    {
        WriteTestFixture::SetUp();
        presenter = &GlobalEditorPresenter::getInstance(dataManager.get(), &bus);
        // Type and title are joined by a space, so an event without a title ends in one: a plain
        // edit is written as "EDIT_ITEM ". The comparisons further down rely on that trailing
        // space.
        for (const QString& type : {AppEvent::URGENT_ALERT, AppEvent::DATAMANAGER_REQUEST_FAILED, AppEvent::EDIT_ITEM,
                                    AppEvent::SHOW_ITEM, AppEvent::SHOW_CHECKIN_DIALOG}) {
            bus.addEventListener<AppEvent>(type, &bus, [this](const AppEvent& event) {
                events << event.type() + u' ' + event.payload().title;
                payloads.push_back(event.payload());
            });
        }
        // The callback runs inside the dispatch, so an accepted operation has already started when
        // choose() returns. With confirming off, the alert is written down and nothing follows.
        bus.addEventListener<AppEvent>(AppEvent::OK_CANCEL_ALERT, &bus, [this](const AppEvent& event) {
            events << u"confirm "_s + event.payload().title;
            if (confirming)
                event.payload().callBack();
        });
        // This closes the loop for deletions: the presenter asks by event, and the item and
        // callback of that event go straight back into it. Without this listener a confirmed
        // deletion would stop here.
        bus.addEventListener<AppEvent>(AppEvent::DELETE_ITEM, &bus, [this](const AppEvent& event) {
            events << u"delete"_s;
            presenter->deleteItem(event.payload().item, event.payload().callBack);
        });
        // These two mark the start and the end of the busy overlay. They are written without a
        // title, hence without the trailing space of the events above.
        for (const QString& type : {PresenterEvent::PREPARE, PresenterEvent::READY}) {
            bus.addEventListener<PresenterEvent>(type, &bus,
                                                 [this](const PresenterEvent& event) { events << event.type(); });
        }
    }

    // Builds the callbacks that a screen would hand over. They write into the fixture, so a test
    // sees them in the same sequence as the bus events. The view name matters, since the presenter
    // treats an edit from a list differently from one on the item's own screen.
    EditorFunctions functions(const QString& view = EditorFunctions::ITEM_LIST)
    {
        EditorFunctions record;
        record.actualView = view;
        // The count goes up before READY is dispatched, and both happen in one call. A wait for
        // the count therefore finds READY already written down.
        record.onOperationSucceed = [this] {
            ++succeeded;
            // As the screens do: the reload ends the busy overlay.
            bus.dispatchEvent(PresenterEvent(PresenterEvent::READY));
        };
        record.showCheckInDialog = [this](const KelvaneItemPtr&) { events << u"check-in dialog"_s; };
        record.showApproveRejectDialog = [this](const KelvaneItemPtr& item) {
            events << u"approval dialog %1"_s.arg(item->moderationStatus);
        };
        record.toogleEditView = [this] { events << u"edit mode"_s; };
        return record;
    }

    // The option's text fills both parts of the DialogOption, so a test can choose an entry
    // without knowing its localized label.
    void choose(const QString& option, const KelvaneItemPtr& item, const EditorFunctions& record)
    {
        presenter->editPopupCallBack({option, option}, item, record);
    }

    // Reads a copy of the record, which stays usable after withModel() has returned. The name may
    // be a file's leaf name or an item's title, so the helper serves libraries and plain lists
    // alike. An unknown name fails the test and gives an empty record.
    standin::ItemRecord onServer(const QString& listTitle, const QString& name)
    {
        return server->withModel([&](standin::SiteModel& model) {
            standin::ListModel* list = model.web(standin::demo::teamSitePath)->list(listTitle);
            for (const auto& [id, item] : list->items)
                if (item.leafName == name || item.values.value(u"Title"_s) == name)
                    return item;
            ADD_FAILURE() << "nothing named " << name.toStdString();
            return standin::ItemRecord();
        });
    }

    // Gives a clone, so the presenter works on its own object as it would from an edit form. The
    // wanted name is put in lower case before it is compared with documentName(). A missing
    // document fails the test and gives null.
    KelvaneItemPtr document(const QString& name)
    {
        for (const KelvaneItemPtr& item : serverItems(list(u"Shared Documents"_s)))
            if (item->documentName() == name.toLower())
                return item->cloneForEdit();
        ADD_FAILURE() << "no document " << name.toStdString();
        return nullptr;
    }

    /// Someone else holds the document.
    void checkedOutByBob(const QString& name)
    {
        // The holder is set in the model itself, so this leaves no check-out request in the
        // server's record and checkRequests() stays free of it.
        server->withModel([&](standin::SiteModel& model) {
            standin::ListModel* library = model.web(standin::demo::teamSitePath)->list(u"Shared Documents"_s);
            for (auto& [id, item] : library->items)
                if (item.leafName == name)
                    item.checkedOutBy = model.userByLogin(u"bob"_s)->id;
        });
    }

    /// The check-in and check-out requests in their order; the transport may send one twice in a row.
    QStringList checkRequests() const
    {
        // Equal neighbours are folded into one: out, out, in, out becomes out, in, out. Two
        // intended requests of the same kind in a row would therefore show as one as well.
        QStringList sequence;
        for (const auto& request : server->record().all()) {
            if ((request.operation == u"CheckInFile" || request.operation == u"CheckOutFile")
                && (sequence.isEmpty() || sequence.last() != request.operation))
                sequence << request.operation;
        }
        return sequence;
    }

    // Looks for the event at any position, including those written before the call. A test that
    // waits for a repeated event has to clear the list first.
    bool waitForEvent(const QString& event)
    {
        return waitUntil([&] { return events.contains(event); });
    }

    EventDispatcher bus;
    // Taken from getInstance() as an address, so the fixture does not own it and must not delete
    // it.
    GlobalEditorPresenter* presenter = nullptr;
    // The answer to the next confirmation. It is read when the alert arrives, so a test sets it
    // before it calls choose().
    bool confirming = true;
    QStringList events;
    // Holds the payloads of the first group of events alone. Confirmations and deletions are not
    // added, so positions here do not match those in events.
    std::vector<AppEvent::Payload> payloads;
    // Counts over the whole test and is not reset with events, which is why a second operation
    // waits for 2 and a third for 3.
    int succeeded = 0;
};

// The login is compared by its end, so a prefix before the user name does no harm. Without such a
// user the result is -1, which the comparisons with a real holder then fail on.
int annasId(standin::StandinServer& server)
{
    return server.withModel([](standin::SiteModel& model) {
        for (const auto& user : model.users)
            if (user.loginName.endsWith(u"anna"_s))
                return user.id;
        return -1;
    });
}

TEST_F(ItemOperationsPresenter, OffersTheOperationsThatFitTheItem)
{
    const auto labels = [](const QList<DialogOption>& options) {
        QStringList values;
        for (const DialogOption& option : options)
            values << option.value;
        return values;
    };
    // Nobody holds this document, so a check-out is offered and neither check-in nor discard. The
    // false asks for the list menu, which begins with the details entry; with true, as below, that
    // entry is missing.
    const KelvaneItemPtr welcome = document(u"Welcome.txt"_s);
    EXPECT_EQ(labels(presenter->getEditOptionsForItem(welcome, false)),
              (QStringList{u"show_details"_s, u"edit"_s, u"checkout"_s, u"delete"_s}));
    EXPECT_EQ(presenter->getEditOptionsForItem(welcome, false).first().label, localized(u"editOptions.ShowItem"_s));

    // The holder has to be set before the document is read, because the options follow from the
    // state that the item carries.
    checkedOutByBob(u"Budget 2014.csv"_s);
    const KelvaneItemPtr plan = document(u"Budget 2014.csv"_s);
    EXPECT_EQ(labels(presenter->getEditOptionsForItem(plan, true)),
              (QStringList{u"edit"_s, u"checkin"_s, u"discard_checkout"_s, u"delete"_s}));

    // A list with approval offers approve in place of the check-out entries. The plain task after
    // it has neither.
    const KelvaneItemPtr release = serverItem(list(u"Press Releases"_s), u"New office in Köln"_s);
    EXPECT_EQ(labels(presenter->getEditOptionsForItem(release, true)),
              (QStringList{u"edit"_s, u"approve"_s, u"delete"_s}));
    const KelvaneItemPtr task = serverItem(list(u"Tasks"_s), u"Order the banners"_s);
    EXPECT_EQ(labels(presenter->getEditOptionsForItem(task, false)),
              (QStringList{u"show_details"_s, u"edit"_s, u"delete"_s}));
}

TEST_F(ItemOperationsPresenter, EditAndDetailsGoWhereTheMenuWasOpened)
{
    const KelvaneItemPtr task = serverItem(list(u"Tasks"_s), u"Order the banners"_s);
    // An empty folder is enough here, since the test compares the pointer that arrives in the
    // payload and not its contents.
    auto folder = std::make_shared<KelvaneItem>();
    EditorFunctions inFolder = functions();
    inFolder.folder = folder;
    choose(EditOptionEnum::EDIT, task, inFolder);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads.back().item, task);
    EXPECT_EQ(payloads.back().folder, folder);

    // On the item's own screen an edit switches the mode through the record and sends no
    // EDIT_ITEM. The unknown option "new_Folder" must leave no trace, so three events remain from
    // four choices.
    choose(EditOptionEnum::EDIT, task, functions(EditorFunctions::SHOW_ITEM));
    choose(EditOptionEnum::SHOW, task, functions());
    choose(u"new_Folder"_s, task, functions());
    EXPECT_EQ(events, (QStringList{u"EDIT_ITEM "_s, u"edit mode"_s, u"SHOW_ITEM "_s}));
}

TEST_F(ItemOperationsPresenter, DeletesAfterTheConfirmationOnly)
{
    const KelvaneListPtr tasks = list(u"Tasks"_s);
    const KelvaneItemPtr task = serverItem(tasks, u"Order the banners"_s);

    // A refused confirmation must stop before the overlay and before the server: the alert is the
    // one event, and no update request is counted.
    confirming = false;
    choose(EditOptionEnum::DELETE, task, functions());
    EXPECT_EQ(events, QStringList{u"confirm "_s + localized(u"confimDeleteItem.title"_s)});
    EXPECT_EQ(requests(u"UpdateListItems"_s), 0u);

    confirming = true;
    events.clear();
    choose(EditOptionEnum::DELETE, task, functions());
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));
    // PREPARE stands before the deletion, so the overlay covers the whole request. The single
    // READY is the one that the record's success callback sends; a second one from the presenter
    // would break this comparison.
    EXPECT_EQ(events,
              (QStringList{u"confirm "_s + localized(u"confimDeleteItem.title"_s), PresenterEvent::PREPARE, u"delete"_s,
                           PresenterEvent::READY}));
    EXPECT_EQ(serverValue(u"Tasks"_s, u"Order the banners"_s, u"Title"_s), std::nullopt);
}

TEST_F(ItemOperationsPresenter, AFailedDeletionEndsInTheErrorAlert)
{
    const KelvaneItemPtr task = serverItem(list(u"Tasks"_s), u"Order the banners"_s);
    // The item was read first because nothing can be read once the server is destroyed. From here
    // on the helpers that go through server must not be called in this test.
    deleteOnServer(u"Tasks"_s, u"Order the banners"_s);
    server.reset();
    choose(EditOptionEnum::DELETE, task, functions());
    // Five events make the full run: confirmation, PREPARE, delete, READY and the failure. READY
    // comes from the presenter this time, since the success callback is not called, and it must
    // come before the alert.
    ASSERT_TRUE(waitUntil([&] { return events.size() >= 5; }));
    EXPECT_EQ(events.mid(1),
              (QStringList{PresenterEvent::PREPARE, u"delete"_s, PresenterEvent::READY,
                           AppEvent::DATAMANAGER_REQUEST_FAILED + u' '}));
    EXPECT_EQ(succeeded, 0);
}

TEST_F(ItemOperationsPresenter, ChecksOutAndDiscards)
{
    choose(EditOptionEnum::CHECKOUT, document(u"Welcome.txt"_s), functions());
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));
    EXPECT_EQ(onServer(u"Shared Documents"_s, u"Welcome.txt"_s).checkedOutBy, annasId(*server));

    // The document is read again, because the clone used for the check-out still describes a
    // document that nobody holds.
    choose(EditOptionEnum::DISCARD_CHECKOUT, document(u"Welcome.txt"_s), functions());
    ASSERT_TRUE(waitUntil([&] { return succeeded == 2; }));
    EXPECT_EQ(onServer(u"Shared Documents"_s, u"Welcome.txt"_s).checkedOutBy, std::nullopt);

    // Another's check-out cannot be discarded: the check-out texts say so, after the overlay went.
    events.clear();
    checkedOutByBob(u"Budget 2014.csv"_s);
    choose(EditOptionEnum::DISCARD_CHECKOUT, document(u"Budget 2014.csv"_s), functions());
    ASSERT_TRUE(waitForEvent(AppEvent::URGENT_ALERT + u' ' + localized(u"checkOut.error.title"_s)));
    EXPECT_EQ(events.mid(1),
              (QStringList{PresenterEvent::PREPARE, PresenterEvent::READY,
                           AppEvent::URGENT_ALERT + u' ' + localized(u"checkOut.error.title"_s)}));
    // Still 2 from the two operations above: the refused discard adds nothing.
    EXPECT_EQ(succeeded, 2);
}

TEST_F(ItemOperationsPresenter, ChecksInAndKeepsTheDocumentCheckedOut)
{
    choose(EditOptionEnum::CHECKOUT, document(u"Welcome.txt"_s), functions());
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));

    // Drops the overlay events of the check-out, so that the last check of this test speaks about
    // check-ins alone.
    events.clear();
    choose(EditOptionEnum::CHECKIN, document(u"Welcome.txt"_s), functions(EditorFunctions::SHOW_ITEM));
    EXPECT_EQ(events, (QStringList{u"confirm "_s + localized(u"confimCheckIn.title"_s), u"check-in dialog"_s}));
    // The dialog's answer names no item, so the presenter has to remember the one from the menu
    // choice. True keeps the document checked out, which takes a check-in followed by a new
    // check-out. The comment holds characters that need escaping in XML.
    presenter->onSaveCheckInDialog(true, u"Done <for now> & \"later\""_s);
    ASSERT_TRUE(waitUntil([&] { return succeeded == 2; }));
    EXPECT_EQ(checkRequests(), (QStringList{u"CheckOutFile"_s, u"CheckInFile"_s, u"CheckOutFile"_s}));
    EXPECT_EQ(onServer(u"Shared Documents"_s, u"Welcome.txt"_s).checkedOutBy, annasId(*server));

    // No new menu choice is made: the presenter still knows the document. False leaves out the
    // second check-out, so the document ends with no holder.
    presenter->onSaveCheckInDialog(false, QString());
    ASSERT_TRUE(waitUntil([&] { return succeeded == 3; }));
    EXPECT_EQ(onServer(u"Shared Documents"_s, u"Welcome.txt"_s).checkedOutBy, std::nullopt);
    EXPECT_FALSE(events.contains(PresenterEvent::PREPARE)) << "a check-in shows no busy overlay";
}

TEST_F(ItemOperationsPresenter, ARefusedCheckInEndsWithItsAlert)
{
    // Bob holds the budget: the check-in is refused, and no check-out follows it.
    checkedOutByBob(u"Budget 2014.csv"_s);
    choose(EditOptionEnum::CHECKIN, document(u"Budget 2014.csv"_s), functions());
    presenter->onSaveCheckInDialog(true, u"mine now"_s);
    ASSERT_TRUE(waitForEvent(AppEvent::URGENT_ALERT + u' ' + localized(u"checkIn.error.title"_s)));
    // The presenter was asked to keep the document checked out, so a CheckOutFile here would mean
    // that it went on after the refusal.
    EXPECT_EQ(checkRequests(), QStringList{u"CheckInFile"_s});
    EXPECT_EQ(succeeded, 0);
    EXPECT_NE(onServer(u"Shared Documents"_s, u"Budget 2014.csv"_s).checkedOutBy, annasId(*server));
}

TEST_F(ItemOperationsPresenter, ApprovesRejectsAndSetsBackToPending)
{
    const QList<ApproveRejectOption> options = presenter->getApproveRejectOptions();
    ASSERT_EQ(options.size(), 3);
    // The dialog hands back an option's value, so value and position must agree: the steps below
    // show 0 as approved, 1 as rejected and 2 as pending.
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(options[position].value, position);
    EXPECT_EQ(options[1].label, localized(u"approveRejectDialog.options.Rejected"_s));

    const KelvaneListPtr press = list(u"Press Releases"_s);
    choose(EditOptionEnum::APPROVE_REJECT, serverItem(press, u"New office in Köln"_s), functions());
    EXPECT_EQ(events, QStringList{u"approval dialog 2"_s});

    // Markup, quotes, a line break and a character beyond 16 bits must all reach the server
    // unchanged, which the comparison with the stored comment shows.
    const QString comment = u"Not yet: <b>&</b> \"soon\"\nLine two 🙂"_s;
    presenter->onApproveRejectDialog(1, comment);
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));
    standin::ItemRecord release = onServer(u"Press Releases"_s, u"New office in Köln"_s);
    EXPECT_EQ(release.moderation, standin::Moderation::Rejected);
    EXPECT_EQ(release.moderationComments, comment);

    // The two further answers reuse the item of the first choice, so the presenter must not forget
    // it after a success.
    presenter->onApproveRejectDialog(0, QString());
    ASSERT_TRUE(waitUntil([&] { return succeeded == 2; }));
    EXPECT_EQ(onServer(u"Press Releases"_s, u"New office in Köln"_s).moderation, standin::Moderation::Approved);
    presenter->onApproveRejectDialog(2, QString());
    ASSERT_TRUE(waitUntil([&] { return succeeded == 3; }));
    EXPECT_EQ(onServer(u"Press Releases"_s, u"New office in Köln"_s).moderation, standin::Moderation::Pending);

    // The value 3 lies outside the three options 0 to 2 and must send nothing. Pending events are
    // run before the count is taken again, so a request started late would still show.
    const std::size_t sent = server->record().size();
    presenter->onApproveRejectDialog(3, QString());
    drainEvents();
    EXPECT_EQ(server->record().size(), sent);
}

} // namespace
} // namespace kelvane::testing
