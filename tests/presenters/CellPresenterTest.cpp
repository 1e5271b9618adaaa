/*
 * Checks what list items turn into on screen: the kind of table cell, its pairs, titles and
 * footers, and the columns and texts of the grid. Most tests build a list and an item with the
 * fixture's helpers and pass the item to rendered(), which lets the table choose a presenter,
 * fills a row and returns the record that was asked for. The views are stubs that keep the little
 * the tests read back, such as the row size or the column names. The last test repeats the date
 * cells for days of the process's own zone.
 */
#include "RecordsFixture.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/util/Utilities.h"
#include "presenters/visualizations/GridVisualizationPresenter.h"
#include "presenters/visualizations/TableVisualizationPresenter.h"
#include "support/Printers.h"
#include "support/ZoneDays.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

class CellPresenterTest : public RecordsFixture
{
protected:
    /// What the chosen cell presenter fills for the item.
    template<typename Record>
    const Record& rendered(const KelvaneItemPtr& shown)
    {
        // The row is stored before rendering because the returned record belongs to it; a local
        // row would leave the caller with a dangling reference.
        rows.push_back(std::make_unique<ItemData>(shown));
        TableCellPresenter& presenter = table.cellPresenterFor(*shown);
        presenter.render(*shown, *rows.back());
        // The cast gives null both when the presenter asked for another kind of cell and when it
        // asked for none, so either one counts as a failure.
        const auto* record = dynamic_cast<const Record*>(rows.back()->viewRequested());
        EXPECT_TRUE(record) << "a record of another kind";
        // ASSERT_ cannot be used in a function that returns a value. The failure is recorded
        // above, and this empty record lets the caller go on comparing without reading through
        // null. It is static so that the reference outlives the call.
        static const Record none;
        return record ? *record : none;
    }

    // Keeps the row size, which the presenter sets while it is being constructed, and ignores the
    // other calls.
    struct Table : ITableVisualizationView
    {
        void setData(const KelvaneItems&, bool, bool) override {}
        void setPresenter(TableVisualizationPresenter*) override {}
        void setRowSize(const QString& size) override { rowSize = size; }
        void showOptionsPopup(const QList<DialogOption>&) override {}
        QString rowSize;
    };

    // Must stay above the presenter, which takes it by reference: members are built in the order
    // of declaration and destroyed in reverse, so the view is there for the presenter's whole
    // life.
    Table view;
    TableVisualizationPresenter table{nullptr, view, nullptr, nullptr};
    // Held by pointer, so that a row stays at its address when the vector grows. Records from
    // earlier calls of rendered() remain valid until the test ends.
    std::vector<std::unique_ptr<ItemData>> rows;
};

TEST_F(CellPresenterTest, EachKindOfItemTakesItsCell)
{
    struct Case
    {
        const char* what;
        int listTemplate;
        QString contentType;
        bool folder;
        CellKind kind;
    };
    // The two folder cases differ in more than the flag: 0x012002AA also begins with 0x0120 and is
    // marked as a folder, yet a discussion must get the Common cell. Tasks, contacts, issues and
    // generic items share the Details kind, so the table proves the kind of cell and not which
    // presenter filled it.
    const Case cases[] = {
        {"an issue takes the task cell", 1100, u"0x0103AA"_qs, false, CellKind::Details},
        {"a contact in an external list", 600, u"0x0106AA"_qs, false, CellKind::Details},
        {"a task in a generic list", 100, u"0x0108AA"_qs, false, CellKind::Details},
        {"a folder in a generic list", 100, u"0x0120AA"_qs, true, CellKind::Folder},
        {"a discussion is no folder row", 108, u"0x012002AA"_qs, true, CellKind::Common},
        {"a reply", 108, u"0x0107AA"_qs, false, CellKind::BlogPosts},
        {"a post", 301, u"0x0110AA"_qs, false, CellKind::BlogPosts},
        {"a document", 101, u"0x0101AA"_qs, false, CellKind::Common},
        {"an item of a generic list", 100, u"0x0100AA"_qs, false, CellKind::Details},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KelvaneListPtr owner = list(c.listTemplate, {c.contentType});
        // The object type is stored as a lookup, with the value after the ;# mark: 1;#1 is a
        // folder, 1;#0 is not.
        Row entries = {{u"ows_ContentTypeId"_qs, c.contentType},
                       {u"ows_FSObjType"_qs, c.folder ? u"1;#1"_qs : u"1;#0"_qs},
                       {u"ows_Title"_qs, u"T"_qs}};
        const KelvaneItemPtr shown = item(owner, entries);
        ItemData row(shown);
        table.cellPresenterFor(*shown).render(*shown, row);
        // Ends the test on a null view, which the next line would otherwise dereference.
        ASSERT_TRUE(row.viewRequested());
        EXPECT_EQ(row.viewRequested()->kind(), c.kind);
    }
    // One instance of each cell presenter class, whatever the number of rows.
    const std::size_t made = table.cellPresenterCount();
    // The count was taken after the cases above, which had already called for a task cell. Three
    // more tasks, here without a content type of their own, must therefore add nothing to it.
    const KelvaneListPtr tasks = list(107, {u"0x0108AA"_qs});
    for (int i = 0; i < 3; ++i)
        (void)table.cellPresenterFor(*item(tasks, {{u"ows_Title"_qs, u"T"_qs}}));
    EXPECT_EQ(table.cellPresenterCount(), made);
}

TEST_F(CellPresenterTest, TaskPairsFollowTheListAndTheItem)
{
    // The Percentage attribute makes the field a share of one: a stored 0.5 is expected as 50.00%
    // further down.
    const KelvaneFields fields = {
        field(u"PercentComplete"_qs, u"% Complete"_qs, u"Number"_qs, {{u"Percentage"_qs, u"TRUE"_qs}})};
    const KelvaneListPtr tasks = list(107, {u"0x0108AA"_qs}, fields);
    const KelvaneListPtr issues = list(1100, {u"0x0103AA"_qs}, fields);

    // Pair 1 is the priority, 2 the person assigned and 3 the dates. A task without any of them
    // still shows wording for the missing person and for both ends of the period.
    const auto& undated = rendered<DetailsCellData>(item(tasks, {{u"ows_Title"_qs, u"Plan"_qs}}));
    EXPECT_EQ(undated.label(), u"Plan"_qs);
    EXPECT_EQ(undated.getName(3), u"Period"_qs);
    EXPECT_EQ(undated.getValue(3), u"(unknown) to (unknown)"_qs);
    EXPECT_EQ(undated.getValue(2), u"Not assigned"_qs);
    EXPECT_EQ(undated.titleCompanion, QString()) << "no status, no companion";

    // An issue uses pair 3 for its due date alone, where a task shows a period.
    const auto& issue = rendered<DetailsCellData>(item(issues, {{u"ows_DueDate"_qs, u"2014-09-20T10:00:00Z"_qs}}));
    EXPECT_EQ(issue.getName(3), u"Due"_qs);
    // The short form of a date depends on the locale. The digits 14 are found whether the year is
    // written with two digits or four.
    EXPECT_THAT(issue.getValue(3).toStdString(), testing::HasSubstr("14"));

    const auto& started = rendered<DetailsCellData>(item(tasks,
                                                         {{u"ows_Status"_qs, u"In Progress"_qs},
                                                          {u"ows_PercentComplete"_qs, u"0.5"_qs},
                                                          {u"ows_Priority"_qs, u"(1) High"_qs}}));
    EXPECT_EQ(started.titleCompanion, u"(In Progress - 50.00%)"_qs);
    EXPECT_EQ(started.getValue(1), u"(1) High"_qs);
    // A completed task shows its status without the percentage, although 1 is stored: (Completed),
    // not (Completed - 100.00%).
    const auto& done = rendered<DetailsCellData>(
        item(tasks, {{u"ows_Status"_qs, u"Completed"_qs}, {u"ows_PercentComplete"_qs, u"1"_qs}}));
    EXPECT_EQ(done.titleCompanion, u"(Completed)"_qs);

    struct Assignment
    {
        QString stored;
        QString shown;
    };
    // People are stored as id;#name. The domain before the backslash is dropped, and of two people
    // the first is shown. A value without the ;# mark gives an empty text, unlike a missing
    // attribute, which gives "Not assigned".
    for (const Assignment& a :
         {Assignment{u"7;#DOMAIN\\jdoe"_qs, u"jdoe"_qs}, Assignment{u"7;#Jane Doe;#9;#John Roe"_qs, u"Jane Doe"_qs},
          Assignment{u"Jane"_qs, QString()}}) {
        EXPECT_EQ(rendered<DetailsCellData>(item(tasks, {{u"ows_AssignedTo"_qs, a.stored}})).getValue(2), a.shown)
            << a.stored.toStdString();
    }
}

TEST_F(CellPresenterTest, ContactsEventsPostsAndReplies)
{
    const KelvaneListPtr contacts = list(105, {u"0x0106AA"_qs});
    const auto& last =
        rendered<DetailsCellData>(item(contacts, {{u"ows_LastName"_qs, u"Berg"_qs}, {u"ows_Email"_qs, u"anna@x"_qs}}));
    EXPECT_EQ(last.label(), u"Berg"_qs);
    EXPECT_EQ(last.titleCompanion, QString());
    EXPECT_EQ(last.getName(1), u"Email"_qs);
    EXPECT_EQ(last.getValue(1), u"anna@x"_qs);
    // The full name wins over the first name, and the company becomes the companion in brackets.
    // The contact above has no company and so no companion.
    const auto& full = rendered<DetailsCellData>(
        item(contacts,
             {{u"ows_FullName"_qs, u"Anna Berg"_qs}, {u"ows_FirstName"_qs, u"A"_qs}, {u"ows_Company"_qs, u"Team"_qs}}));
    EXPECT_EQ(full.label(), u"Anna Berg"_qs);
    EXPECT_EQ(full.titleCompanion, u"(Team)"_qs);

    const KelvaneListPtr calendar = list(106, {u"0x0102AA"_qs});
    const auto& event = rendered<DetailsCellData>(item(calendar, {{u"ows_Title"_qs, u"Party"_qs}}));
    EXPECT_EQ(event.getValue(2), QString()) << "an event without a start still gets its row";
    // Pair 3 was not filled for this event; asking for it gives empty texts.
    EXPECT_EQ(event.getName(3), QString());
    EXPECT_EQ(event.getValue(3), QString());

    const KelvaneListPtr posts = list(301, {u"0x0110AA"_qs});
    // The body loses its tags, and each run of white space shrinks to one space: the three spaces
    // after "First" and the line break between the blocks both end up as one.
    const auto& post = rendered<BlogPostsCellData>(
        item(posts,
             {{u"ows_Title"_qs, u"Hello"_qs}, {u"ows_Body"_qs, u"<div>First   <b>line</b></div>\n<p>second</p>"_qs}}));
    EXPECT_EQ(post.body, u"First line second"_qs);
    // Only the end is compared; the item stores no number of comments, which counts as 0.
    EXPECT_THAT(post.footer.toStdString(), testing::EndsWith("Comments: 0"));

    const KelvaneListPtr board = list(108, {u"0x0107AA"_qs});
    // The reply has no title of its own, so its title is made from the author, using the name
    // after 3;#.
    const auto& reply = rendered<BlogPostsCellData>(item(board, {{u"ows_Author"_qs, u"3;#Bob Miller"_qs}}));
    EXPECT_EQ(reply.title, u"Bob Miller replied"_qs);
    EXPECT_THAT(reply.footer.toStdString(), testing::EndsWith("by Bob Miller"));
}

TEST_F(CellPresenterTest, DocumentsShowVersionCheckOutAndTheirLastChange)
{
    // Three hours after the document's change, so that it reads "Today". The clock has to be set
    // before the row is rendered, as the text is compared with this moment.
    scope.clock().setNow(QDateTime(QDate(2014, 9, 7), QTime(12, 0), Qt::UTC));
    const KelvaneListPtr library = list(101, {u"0x0101AA"_qs});
    library->enableVersioning = true;
    const Row document = {{u"ows_FileLeafRef"_qs, u"1;#Report.docx"_qs},
                          {u"ows__UIVersionString"_qs, u"3.0"_qs},
                          {u"ows_CheckoutUser"_qs, u"1;#Anna Berg"_qs},
                          {u"ows_Editor"_qs, u"1;#Anna Berg"_qs},
                          {u"ows_Modified"_qs, u"2014-09-07T09:00:00Z"_qs}};
    const auto& shown = rendered<CommonCellData>(item(library, document));
    EXPECT_EQ(shown.versioning, u"v 3.0"_qs);
    EXPECT_TRUE(shown.checkedOut);
    EXPECT_EQ(shown.created, u"Anna Berg | Today"_qs);

    // The list is shared with its items, and the switch is read from it: the same attributes now
    // give no version text.
    library->enableVersioning = false;
    EXPECT_EQ(rendered<CommonCellData>(item(library, document)).versioning, QString());
    // The same attributes once more, check-out included, in a list that is not a library. Any
    // difference in the record comes from the list.
    const KelvaneListPtr announcements = list(104, {u"0x0104AA"_qs});
    const auto& news = rendered<CommonCellData>(item(announcements, document));
    EXPECT_FALSE(news.checkedOut) << "only a library's documents are checked out";
    EXPECT_FALSE(news.iconInteractionEnabled);
}

TEST_F(CellPresenterTest, GenericRowsShowTheFirstFourFieldsOfTheView)
{
    KelvaneFields fields{field(u"Title"_qs, u"Title"_qs, u"Text"_qs)};
    for (int i = 1; i <= 6; ++i)
        fields.append(field(u"F"_qs + QString::number(i), u"Field "_qs + QString::number(i), u"Text"_qs));
    const KelvaneListPtr generic = list(100, {u"0x0100AA"_qs}, fields);
    auto view = std::make_shared<KelvaneView>();
    // Title is passed over and the view's order is kept, which gives F6, F5, F4 and F3. F2 would
    // be the fifth and is cut off.
    view->fieldNames = QStringList{u"Title"_qs, u"F6"_qs, u"F5"_qs, u"F4"_qs, u"F3"_qs, u"F2"_qs};
    GenericCellPresenter presenter;
    presenter.setContext(generic, view);
    QStringList names;
    for (const KelvaneFieldPtr& shown : presenter.fieldsToShow())
        names.append(*shown->displayName);
    EXPECT_EQ(names, (QStringList{u"Field 6"_qs, u"Field 5"_qs, u"Field 4"_qs, u"Field 3"_qs}));

    // With Title passed over this view has nothing left to show, so the fields come from the list
    // itself: the first four of its seven.
    view->fieldNames = QStringList{u"Title"_qs};
    presenter.setContext(generic, view);
    ASSERT_EQ(presenter.fieldsToShow().size(), 4);
    EXPECT_EQ(presenter.fieldsToShow().first()->displayName, u"Title"_qs) << "the list's own fields, Title included";

    view->fieldNames = QStringList{u"F1"_qs, u"F2"_qs};
    presenter.setContext(generic, view);
    ItemData row(item(generic, {{u"ows_F1"_qs, u"one"_qs}}));
    presenter.render(*row.source(), row);
    const auto* record = dynamic_cast<const DetailsCellData*>(row.viewRequested());
    ASSERT_TRUE(record);
    // Pairs are numbered from 0 in the order of the fields shown. F2 has no value in the item but
    // keeps its name, and with two fields in the view pairs 2 and 3 stay empty.
    EXPECT_EQ(record->getValue(0), u"one"_qs);
    EXPECT_EQ(record->getName(1), u"Field 2"_qs);
    EXPECT_EQ(record->getName(2), QString());
    EXPECT_EQ(record->getValue(3), QString());
}

TEST_F(CellPresenterTest, RowsWithoutAnyAttributeOrOfAnUnknownTypeStillGetTheirCell)
{
    for (int listTemplate : {100, 101, 103, 104, 105, 106, 107, 108, 109, 119, 301, 302, 600, 1100, 9999}) {
        SCOPED_TRACE(listTemplate);
        const KelvaneListPtr owner = list(listTemplate, {u"0x0100AA"_qs});
        // The first item has no attributes at all, the second a content type that matches none of
        // the known ones. Each must make its presenter ask for a view; which kind is left open
        // here.
        for (const KelvaneItemPtr& bare :
             {std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), owner),
              item(owner, {{u"ows_ContentTypeId"_qs, u"0x09FF"_qs}, {u"ows_Unknown"_qs, u"x"_qs}})}) {
            ItemData row(bare);
            table.cellPresenterFor(*bare).render(*bare, row);
            EXPECT_TRUE(row.viewRequested());
        }
    }
}

TEST_F(CellPresenterTest, ARowKeepsTheLastRecordAskedFor)
{
    // The row has no item behind it, as the record getters are called directly. Had the row kept
    // the first record, the cast to DetailsCellData would give null.
    ItemData row(nullptr);
    row.getCommonCellView().setTitle(u"first"_qs);
    row.getCellWithDetailsCellView().setTitle(u"second"_qs);
    const auto* record = dynamic_cast<const DetailsCellData*>(row.viewRequested());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->label(), u"second"_qs);
}

TEST_F(CellPresenterTest, TheRowSizeIsLargeForPostsAndInsideADiscussion)
{
    // Each presenter gets a view of its own, so that a size set for one list cannot pass for the
    // other's. Nothing is called after construction, which alone sets the size.
    Table posts;
    TableVisualizationPresenter blog(nullptr, posts, nullptr, list(301));
    EXPECT_EQ(posts.rowSize, u"large"_qs);
    Table board;
    TableVisualizationPresenter topLevel(nullptr, board, nullptr, list(108));
    EXPECT_EQ(board.rowSize, u"normal"_qs);
}

// Remembers the columns handed over last, so that a test can compare them after constructing the
// presenter.
struct Grid : IGridVisualizationView
{
    void setColumns(const QStringList& n, const QList<int>& w) override
    {
        names = n;
        widths = w;
    }
    void setData(const KelvaneItems&, bool, bool) override {}
    void setGridVisualization(GridVisualizationPresenter*) override {}
    void showOptionsPopup(const QList<DialogOption>&) override {}
    QStringList names;
    QList<int> widths;
};

TEST_F(CellPresenterTest, GridColumnsAndCellTexts)
{
    const KelvaneFields fields = {field(u"DocIcon"_qs, u"Type"_qs, u"Computed"_qs),
                                  field(u"LinkTitle"_qs, u"Title"_qs, u"Computed"_qs),
                                  field(u"Attachments"_qs, u"Attachments"_qs, u"Attachments"_qs),
                                  field(u"Modified"_qs, u"Modified"_qs, u"DateTime"_qs),
                                  field(u"Notes"_qs, u"Notes"_qs, u"Note"_qs),
                                  field(u"Other"_qs, u"Notes"_qs, u"Text"_qs)};
    const KelvaneListPtr owner = list(100, {u"0x0100AA"_qs}, fields);
    auto view = std::make_shared<KelvaneView>();
    view->fieldNames =
        QStringList{u"DocIcon"_qs, u"LinkTitle"_qs, u"Attachments"_qs, u"Modified"_qs, u"Notes"_qs, u"Other"_qs};
    Grid grid;
    GridVisualizationPresenter presenter(nullptr, grid, view, owner);
    // Six fields in the view make five columns: the icon column has an empty heading, and
    // Attachments gets no column.
    EXPECT_EQ(grid.names, (QStringList{QString(), u"Title"_qs, u"Modified"_qs, u"Notes"_qs, u"Notes"_qs}));

    const KelvaneField& notes = *fields.at(4);
    EXPECT_EQ(
        presenter.cellText(*item(owner, {{u"ows_Notes"_qs, u"<div>First line</div>\n<div>second</div>"_qs}}), notes),
        u"First line second"_qs);
    // Here the carriage return and the line feed become one space each and are not merged, unlike
    // the white space in a post's body.
    EXPECT_EQ(presenter.cellText(*item(owner, {{u"ows_Notes"_qs, u"a\r\nb"_qs}}), notes), u"a  b"_qs);
    EXPECT_EQ(presenter.cellText(*item(owner, {}), notes), QString());

    // Two columns named alike each keep their own text.
    GridCellData row(grid.names, nullptr);
    presenter.render(item(owner, {{u"ows_Notes"_qs, u"mine"_qs}, {u"ows_Other"_qs, u"theirs"_qs}}), row);
    // texts() has no entry for the icon column, so entries 0 and 1 are Title and Modified, and the
    // two Notes columns follow from 2.
    EXPECT_EQ(row.texts().mid(2), (QStringList{u"mine"_qs, u"theirs"_qs}));
}

/// The cells and the grid over the days of the process's zone: a day alone shows as the day stored, a moment in the
/// local clock.
class ZoneCells : public CellPresenterTest
{
};

TEST_F(ZoneCells, ShowTheDayStoredAndTheLocalClock)
{
    // Marks a field as a day without a time; fields declared without it hold a moment, which is
    // shown in the local clock.
    const Row dayOnly = {{u"Format"_qs, u"DateOnly"_qs}};
    const KelvaneListPtr tasks = list(107, {u"0x0108AA"_qs},
                                      {field(u"StartDate"_qs, u"Start Date"_qs, u"DateTime"_qs, dayOnly),
                                       field(u"DueDate"_qs, u"Due Date"_qs, u"DateTime"_qs, dayOnly)});
    const KelvaneListPtr issues =
        list(1100, {u"0x0103AA"_qs}, {field(u"DueDate"_qs, u"Due Date"_qs, u"DateTime"_qs, dayOnly)});
    const KelvaneListPtr calendar = list(106, {u"0x0102AA"_qs});
    const KelvaneFields columns = {field(u"Day"_qs, u"Day"_qs, u"DateTime"_qs, dayOnly),
                                   field(u"When"_qs, u"When"_qs, u"DateTime"_qs)};
    const KelvaneListPtr generic = list(100, {u"0x0100AA"_qs}, columns);
    auto view = std::make_shared<KelvaneView>();
    view->fieldNames = QStringList{u"Day"_qs, u"When"_qs};
    Grid grid;
    GridVisualizationPresenter gridPresenter(nullptr, grid, view, generic);
    const KelvaneFields eventColumns = {field(u"EventDate"_qs, u"Start Time"_qs, u"DateTime"_qs)};
    const KelvaneListPtr events = list(106, {u"0x0102AA"_qs}, eventColumns);
    auto eventView = std::make_shared<KelvaneView>();
    eventView->fieldNames = QStringList{u"EventDate"_qs};
    Grid eventsGrid;
    GridVisualizationPresenter eventGrid(nullptr, eventsGrid, eventView, events);

    // The expected texts are made with the default locale, so no date format is written out here.
    const QLocale locale;
    for (const ZoneDay& zoneDay : zoneDays()) {
        SCOPED_TRACE(testing::PrintToString(zoneDay));
        // A day is stored as its midnight in UTC. Converted to a zone five hours behind UTC it
        // would be 19:00 on the day before, so a cell that treats it as a moment shows the wrong
        // day.
        const QString stored = zoneDay.day.toString(Qt::ISODate) + u"T00:00:00Z"_qs;
        const QString shortDay = locale.toString(zoneDay.day, QLocale::ShortFormat);
        const QString longDay = locale.toString(zoneDay.day, QLocale::LongFormat);

        const auto& task =
            rendered<DetailsCellData>(item(tasks, {{u"ows_StartDate"_qs, stored}, {u"ows_DueDate"_qs, stored}}));
        EXPECT_EQ(task.getValue(3), shortDay + u" to "_qs + shortDay);
        EXPECT_EQ(rendered<DetailsCellData>(item(issues, {{u"ows_DueDate"_qs, stored}})).getValue(3), shortDay);
        const auto& allDay = rendered<DetailsCellData>(
            item(calendar, {{u"ows_EventDate"_qs, stored}, {u"ows_fAllDayEvent"_qs, u"1"_qs}}));
        EXPECT_EQ(allDay.getValue(2), longDay);
        // EventDate is not declared as a day alone. It is the item's all-day flag that keeps its
        // midnight from being moved into the local clock, in the grid as in the table's cell
        // above.
        const auto allDayEvent = item(events, {{u"ows_EventDate"_qs, stored}, {u"ows_fAllDayEvent"_qs, u"1"_qs}});
        EXPECT_EQ(eventGrid.cellText(*allDayEvent, *eventColumns.at(0)), shortDay);
        EXPECT_EQ(gridPresenter.cellText(*item(generic, {{u"ows_Day"_qs, stored}}), *columns.at(0)), shortDay);

        for (const ClockReading& reading : zoneDay.readings) {
            SCOPED_TRACE(reading.time.toString().toStdString());
            // The moment goes in as UTC text and has to come out in the local clock. With the
            // all-day flag at 0 the time is shown too, after the long day in the table and after
            // the short day in the grid.
            const QString moment = Utilities::dateToUTCString(reading.moment);
            const QString clock = locale.toString(reading.shown(), QLocale::ShortFormat);
            const auto& event = rendered<DetailsCellData>(
                item(calendar, {{u"ows_EventDate"_qs, moment}, {u"ows_fAllDayEvent"_qs, u"0"_qs}}));
            EXPECT_EQ(event.getValue(2), longDay + u' ' + clock);
            EXPECT_EQ(gridPresenter.cellText(*item(generic, {{u"ows_When"_qs, moment}}), *columns.at(1)),
                      shortDay + u' ' + clock);
        }
    }
}

} // namespace
} // namespace kelvane
