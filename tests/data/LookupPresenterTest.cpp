/*
 * Tests how a LookupPresenter fills a picker with the rows of a lookup list or with people and
 * groups. Each test builds a presenter for one field, gives it a recording view and asks for rows;
 * the answers arrive as deliveries that the view turns into text. The tests wait for a number of
 * deliveries, or drain the event loop where none may come. Failed reads take another path, through
 * an error callback given to the constructor.
 */
#include "presenters/editing/LookupPresenter.h"

#include "WriteTestFixture.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "support/Printers.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

/// Writes down each delivery as "label=value|…", with its flags.
struct RecordingLookupView : ILookupView
{
    void setPresenter(LookupPresenter*) override {}
    // A header becomes "# label" and a row "label=value", joined by bars, with the flags at the
    // end. One row that takes the place of what was shown reads "Müller=2 replace". Deliveries
    // pile up, while labels describe the latest one and leave out headers.
    void setData(const QList<SelectItem>& rows, bool moreItems, bool replace) override
    {
        QStringList shown;
        for (const SelectItem& row : rows)
            shown << (row.isHeader ? u"# "_s + row.label : row.label + u'=' + row.value.toString());
        deliveries << shown.join(u'|') + (moreItems ? u" +more"_s : QString()) + (replace ? u" replace"_s : QString());
        labels.clear();
        for (const SelectItem& row : rows)
            if (!row.isHeader)
                labels << row.label;
    }

    QStringList deliveries;
    QStringList labels;
};

class LookupPresenterTest : public WriteTestFixture
{
protected:
    // Gives a copy of the field, so a test can set its selection scope without changing the field
    // inside the list. A missing field fails the test and gives null.
    KelvaneFieldPtr field(const KelvaneListPtr& list, const QString& name)
    {
        const KelvaneFieldPtr found = list->getField(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found ? std::make_shared<KelvaneField>(*found) : nullptr;
    }
    // The count is the total since the test began, not the number still to come. A failed
    // assertion leaves just this helper, and the test goes on after it.
    void waitForDeliveries(qsizetype count)
    {
        ASSERT_TRUE(waitUntil([&] { return view.deliveries.size() >= count; }));
    }
    // The id is returned as text because that is the form in which a field stores its scope. An
    // unknown group gives no value, which would leave the field without a scope.
    std::optional<QString> groupId(const QString& name)
    {
        return server->withModel([&](standin::SiteModel& model) -> std::optional<QString> {
            for (const auto& group : model.groups)
                if (group.name == name)
                    return QString::number(group.id);
            return std::nullopt;
        });
    }

    // Declared in the fixture, so it outlives the presenter that each test creates locally and
    // that points to it.
    RecordingLookupView view;
};

TEST_F(LookupPresenterTest, PagesThroughTheLookupListAndSearchesIt)
{
    // The variable hides the fixture's method of the same name, hence the explicit this.
    const KelvaneListPtr list = this->list(u"All Field Types"_s);
    LookupPresenter presenter(*dataManager, field(list, u"Contact"_s), list);
    presenter.setView(&view);

    // Nothing has been loaded yet. Draining the loop gives a wrong delivery the chance to arrive
    // before the list is checked.
    presenter.getSearchResults(u"Berg"_s);
    drainEvents();
    EXPECT_TRUE(view.deliveries.isEmpty()) << "a search before the first page has nothing to search";

    presenter.getOptions(true);
    waitForDeliveries(1);
    EXPECT_THAT(view.labels, ::testing::IsSupersetOf({u"Berg"_s, u"Müller"_s, u"Петров"_s}));
    EXPECT_FALSE(view.deliveries.first().endsWith(u" replace"_s)) << "a page follows the rows shown";
    EXPECT_TRUE(view.deliveries.first().contains(u"Müller=2"_s));

    // The search delivers with replace set, whereas the page before it was to be added to the rows
    // shown. Of the names loaded, "Mül" leaves the single row with the id 2.
    presenter.getSearchResults(u"Mül"_s);
    waitForDeliveries(2);
    EXPECT_EQ(view.deliveries.last(), u"Müller=2 replace"_s);
}

TEST_F(LookupPresenterTest, ALookupOfItsOwnListPagesThroughIt)
{
    const KelvaneListPtr tasks = list(u"Tasks"_s);
    // A copy of the title field is turned into a lookup on "Self". That word names no list, so the
    // presenter has to use the list given as its third argument.
    auto self = std::make_shared<KelvaneField>(*tasks->getField(u"Title"_s));
    self->setLookupList(u"Self"_s);
    self->lookupShowField = u"Title"_s;
    LookupPresenter presenter(*dataManager, self, tasks);
    presenter.setView(&view);
    presenter.getOptions(true);
    waitForDeliveries(1);
    EXPECT_THAT(view.labels, ::testing::Contains(u"Order the banners"_s));
    EXPECT_THAT(view.labels, ::testing::Not(::testing::Contains(QString()))) << "empty titles give no row";
}

TEST_F(LookupPresenterTest, OffersPeopleAndGroupsByNameAndThenEverybody)
{
    const KelvaneListPtr list = this->list(u"All Field Types"_s);
    LookupPresenter presenter(*dataManager, field(list, u"People"_s), list);
    presenter.setView(&view);
    presenter.getUsers();
    waitForDeliveries(1);
    const QString first = view.deliveries.last();
    // The first entry is the header for users, so the text begins with it; the header for groups
    // follows a row, hence the bar before it. The ending shows that more can be asked for.
    EXPECT_TRUE(first.startsWith(u"# "_s + localized(u"peopleAndGroupsEditor.users"_s) + u'|')) << first.toStdString();
    EXPECT_TRUE(first.contains(u"|# "_s + localized(u"peopleAndGroupsEditor.groups"_s) + u'|'));
    EXPECT_TRUE(first.endsWith(u" +more replace"_s));
    // The labels in front of this group are the people, as headers are not among them. The copy is
    // sorted by character code, and the presenter's order must already match it.
    QStringList sorted = view.labels.mid(0, view.labels.indexOf(u"R&D Engineers"_s));
    QStringList expected = sorted;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    EXPECT_LT(view.labels.indexOf(u"Anna Berg"_s), view.labels.indexOf(u"R&D Engineers"_s));

    // The second step lists everybody: it replaces the first delivery, offers no further rows, and
    // brings in a person whom this test looks for by name.
    presenter.getAllOptionsForScope(false);
    waitForDeliveries(2);
    EXPECT_TRUE(view.deliveries.last().endsWith(u" replace"_s));
    EXPECT_FALSE(view.deliveries.last().contains(u"+more"_s));
    EXPECT_THAT(view.labels, ::testing::Contains(u"Visiting Auditor"_s));
}

TEST_F(LookupPresenterTest, AScopedPersonFieldOffersTheGroupsMembersOnly)
{
    const KelvaneListPtr list = this->list(u"All Field Types"_s);
    const KelvaneFieldPtr person = field(list, u"Person"_s);
    // Set before the presenter is built, on the field object that it shares with the test. The
    // change to "999" below therefore reaches the same presenter.
    person->userSelectionScope = groupId(u"R&D Engineers"_s);
    LookupPresenter presenter(*dataManager, person, list);
    presenter.setView(&view);
    presenter.getUsers();
    waitForDeliveries(1);
    EXPECT_EQ(view.labels, (QStringList{u"Carl Nguyen"_s, u"李伟"_s}));
    EXPECT_TRUE(view.deliveries.last().endsWith(u" +more replace"_s));

    person->userSelectionScope = u"999"_s;
    // The groups were read once already: the store answers at once.
    presenter.getUsers();
    // There is no delivery to wait for, so the loop is drained and the count must stay at the one
    // from the first call.
    drainEvents();
    EXPECT_EQ(view.deliveries.size(), 1) << "a group the site does not have offers nothing";
}

// A read of the people that fails leaves the picker empty; the failure is handed on to be shown, and nothing is shown.
TEST_F(LookupPresenterTest, AFailedReadOfThePeopleIsHandedOn)
{
    // One row per read that can fail: which field is opened, whether all people are asked for,
    // whether the field is limited to a group, and the operation that the server refuses.
    struct Case
    {
        const char* field;
        bool everybody;
        bool scoped;
        const char* failing;
    };
    // In this order no read that fails has been stored by a case before, from which the store would answer.
    const Case cases[] = {
        {"Person", false, false, "GetUserCollectionFromWeb"},  {"People", false, false, "GetGroupCollectionFromWeb"},
        {"People", true, false, "GetUserCollectionFromSite"},  {"People", true, false, "GetGroupCollectionFromSite"},
        {"Person", false, true, "GetGroupCollectionFromSite"}, {"Person", false, true, "GetUserCollectionFromGroup"},
    };
    const KelvaneListPtr list = this->list(u"All Field Types"_s);
    // Looked up in the server's model before the first fault is set, so none of the faults can
    // affect it.
    const std::optional<QString> engineers = groupId(u"R&D Engineers"_s);
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.field) + " " + one.failing);
        server->faults().add({.kind = standin::FaultKind::Status,
                              .operation = QString::fromLatin1(one.failing),
                              .status = 500,
                              .times = -1});
        // Each case has its own view and failure list, so nothing left from the case before can
        // satisfy the checks.
        RecordingLookupView shown;
        QStringList failures;
        const KelvaneFieldPtr people = field(list, QString::fromLatin1(one.field));
        if (one.scoped)
            people->userSelectionScope = engineers;
        LookupPresenter presenter(*dataManager, people, list,
                                  [&](const DataManagerError& failure) { failures << failure.message; });
        presenter.setView(&shown);
        if (one.everybody)
            presenter.getAllOptionsForScope();
        else
            presenter.getUsers();
        // Expectations are used here and not assertions, so a failed case still reaches the
        // clearing of its fault. Otherwise that fault would spoil the cases after it.
        EXPECT_TRUE(waitUntil([&] { return !failures.isEmpty(); }));
        EXPECT_EQ(failures.size(), 1);
        EXPECT_TRUE(shown.deliveries.isEmpty());
        server->faults().clear();
    }
}

} // namespace
} // namespace kelvane::testing
