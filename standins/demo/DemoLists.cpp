/*
 * Fills a web with tasks, contacts, a calendar, links and announcements. Each function follows the
 * same path: the factory makes the list, fields and views are added to it, and the writer then
 * stores items as maps from internal field names to text. The keys of those maps have to match the
 * names given to makeField, not the display names. Tasks also refer to users by short login, so
 * the people must be in the site before these lists are built.
 */
#include "demo/DemoFiles.h"
#include "demo/DemoParts.h"

namespace kelvane::standin::demo {
namespace {

// Makes a Choice field in one expression, so that it can be passed straight to addField. Nothing
// checks that the default is one of the choices; the caller has to see to that, letter for letter.
FieldDef choice(const QString& name, const QString& display, const QStringList& choices, const QString& byDefault)
{
    FieldDef field = makeField(name, display, QStringLiteral("Choice"));
    field.choices = choices;
    field.defaultValue = byDefault;
    return field;
}

// Builds the fields first, then the views that name them, then a folder and the items. Four tasks
// come from a table; a fifth is written separately inside the folder.
void addTasks(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& tasks = factory.addList(web, QStringLiteral("Tasks"), 107);
    tasks.enableFolderCreation = true;
    factory.addField(tasks,
                     choice(QStringLiteral("Priority"), QStringLiteral("Priority"),
                            {QStringLiteral("(1) High"), QStringLiteral("(2) Normal"), QStringLiteral("(3) Low")},
                            QStringLiteral("(2) Normal")));
    factory.addField(tasks,
                     choice(QStringLiteral("Status"), QStringLiteral("Status"),
                            {QStringLiteral("Not Started"), QStringLiteral("In Progress"), QStringLiteral("Completed"),
                             QStringLiteral("Deferred"), QStringLiteral("Waiting on someone else")},
                            QStringLiteral("Not Started")));
    // The value is a fraction, not a number of percent: the limits are 0 and 1, and the row with
    // "0.5" stands for 50 %.
    FieldDef percent =
        makeField(QStringLiteral("PercentComplete"), QStringLiteral("% Complete"), QStringLiteral("Number"));
    percent.extra = {{QStringLiteral("Percentage"), QStringLiteral("TRUE")},
                     {QStringLiteral("Min"), QStringLiteral("0")},
                     {QStringLiteral("Max"), QStringLiteral("1")}};
    factory.addField(tasks, percent);
    FieldDef assigned = makeField(QStringLiteral("AssignedTo"), QStringLiteral("Assigned To"), QStringLiteral("User"));
    // The field refers to the user list and not to a list made here; ShowField names the column of
    // it that is shown.
    assigned.extra = {{QStringLiteral("List"), QStringLiteral("UserInfo")},
                      {QStringLiteral("ShowField"), QStringLiteral("ImnName")},
                      {QStringLiteral("UserSelectionMode"), QStringLiteral("PeopleAndGroups")}};
    factory.addField(tasks, assigned);
    factory.addField(tasks, makeField(QStringLiteral("Body"), QStringLiteral("Description"), QStringLiteral("Note")));
    FieldDef start = makeField(QStringLiteral("StartDate"), QStringLiteral("Start Date"), QStringLiteral("DateTime"));
    start.extra = {{QStringLiteral("Format"), QStringLiteral("DateOnly")}};
    // A token and not a date, so whoever applies the default has to resolve it to the current day.
    start.defaultValue = QStringLiteral("[today]");
    factory.addField(tasks, start);
    FieldDef due = makeField(QStringLiteral("DueDate"), QStringLiteral("Due Date"), QStringLiteral("DateTime"));
    due.extra = {{QStringLiteral("Format"), QStringLiteral("DateOnly")}};
    factory.addField(tasks, due);
    // The filter compares with the exact text "Completed", so renaming that choice means changing
    // the query. Of the four tasks in the table it drops "Review the budget". Ascending is FALSE,
    // which puts the latest due date first.
    factory.addView(tasks, QStringLiteral("Active Tasks"),
                    {QStringLiteral("LinkTitle"), QStringLiteral("AssignedTo"), QStringLiteral("DueDate")},
                    QStringLiteral("<Where><Neq><FieldRef Name=\"Status\"/><Value Type=\"Text\">Completed</Value></Neq>"
                                   "</Where><OrderBy><FieldRef Name=\"DueDate\" Ascending=\"FALSE\"/></OrderBy>"));
    // Groups by person first and by status within each person; Collapse starts the groups closed.
    factory.addView(
        tasks, QStringLiteral("By Assignee"), {QStringLiteral("LinkTitle"), QStringLiteral("Status")},
        QStringLiteral("<GroupBy Collapse=\"TRUE\"><FieldRef Name=\"AssignedTo\"/><FieldRef Name=\"Status\"/>"
                       "</GroupBy>"));
    // This view and the next differ from ordinary ones by a single flag, set on the reference that
    // addView returns. They give clients a view that needs client integration and one that is
    // hidden.
    factory.addView(tasks, QStringLiteral("Datasheet"), {QStringLiteral("LinkTitle")}).requiresClientIntegration = true;
    factory.addView(tasks, QStringLiteral("Workflow Tasks"), {QStringLiteral("LinkTitle")}).hidden = true;

    writer.folder(tasks, QStringLiteral("Sprint 12"));
    // The columns are title, priority, status, fraction done and short login. Priority and status
    // must repeat the choices above exactly, and the logins must be among those added by
    // addPeople.
    const QList<std::tuple<QString, QString, QString, QString, QString>> rows = {
        {QStringLiteral("Prepare the launch"), QStringLiteral("(1) High"), QStringLiteral("In Progress"),
         QStringLiteral("0.5"), QStringLiteral("anna")},
        {QStringLiteral("Order the banners"), QStringLiteral("(2) Normal"), QStringLiteral("Not Started"),
         QStringLiteral("0"), QStringLiteral("bob")},
        {QStringLiteral("Review the budget"), QStringLiteral("(1) High"), QStringLiteral("Completed"),
         QStringLiteral("1"), QStringLiteral("doerte")},
        {QStringLiteral("Übersetzung prüfen"), QStringLiteral("(3) Low"), QStringLiteral("Deferred"),
         QStringLiteral("0.25"), QStringLiteral("liwei")},
    };
    // Starts fall on days 3, 8, 13 and 18, and each task is due 14 days later, on 17, 22, 27 and
    // 32. The numbers pass 31, so they are not bound to the length of a month.
    int day = 3;
    for (const auto& [title, priority, status, done, who] : rows) {
        ItemRecord& task = writer.item(tasks,
                                       {{QStringLiteral("Title"), title},
                                        {QStringLiteral("Priority"), priority},
                                        {QStringLiteral("Status"), status},
                                        {QStringLiteral("PercentComplete"), done},
                                        {QStringLiteral("AssignedTo"), writer.person(who)},
                                        {QStringLiteral("StartDate"), DemoWriter::day(day, 0)},
                                        {QStringLiteral("DueDate"), DemoWriter::day(day + 14, 0)},
                                        {QStringLiteral("Body"), QStringLiteral("Details of: ") + title}});
        day += 5;
        // Only this task gets attachments, a text and an image, keyed by file name. It is found by
        // its title, so a new wording in the table has to be repeated here, or no task has
        // attachments.
        if (title == u"Prepare the launch") {
            task.attachments[QStringLiteral("checklist.txt")] = QByteArray("1. Banners\n2. Press\n3. Party\n");
            task.attachments[QStringLiteral("mock-up.png")] = DemoFiles::png(16, 16, 0x000000, 0xffffff);
        }
    }
    // A sparse item: priority, percentage, dates and body are not given. The last argument puts it
    // in the folder and has to equal the name used when the folder was added.
    writer.item(tasks,
                {{QStringLiteral("Title"), QStringLiteral("Write the sprint notes")},
                 {QStringLiteral("Status"), QStringLiteral("In Progress")},
                 {QStringLiteral("AssignedTo"), writer.person(QStringLiteral("carl"))}},
                QStringLiteral("Sprint 12"));
}

// People with names in Latin, Cyrillic and Chinese script, some lacking a phone number. Surnames
// go under Title, so no separate field is added for them.
void addContacts(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& contacts = factory.addList(web, QStringLiteral("Contacts"), 105);
    // Relies on position 1 of a new list's fields being Title, the key under which the surnames
    // are stored below. Just the label changes; the internal name stays.
    contacts.fields[1].displayName = QStringLiteral("Last Name");
    for (const auto& [name, display] :
         QList<std::pair<QString, QString>>{{QStringLiteral("FirstName"), QStringLiteral("First Name")},
                                            {QStringLiteral("Email"), QStringLiteral("E-mail Address")},
                                            {QStringLiteral("Company"), QStringLiteral("Company")},
                                            {QStringLiteral("JobTitle"), QStringLiteral("Job Title")},
                                            {QStringLiteral("WorkPhone"), QStringLiteral("Business Phone")},
                                            {QStringLiteral("CellPhone"), QStringLiteral("Mobile Number")},
                                            {QStringLiteral("WorkCity"), QStringLiteral("City")}})
        factory.addField(contacts, makeField(name, display, QStringLiteral("Text")));
    // Each row follows the order of keys below. A missing value is written as QString() to hold
    // its place, as with the mobile number of the second row.
    const QList<QStringList> people = {
        {QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("anna.berg@team.example"),
         QStringLiteral("Team Ltd"), QStringLiteral("Manager"), QStringLiteral("+1 555 0100"),
         QStringLiteral("+1 555 0101"), QStringLiteral("Boston")},
        {QStringLiteral("Müller"), QStringLiteral("Dörte"), QStringLiteral("doerte.mueller@team.example"),
         QStringLiteral("Team GmbH"), QStringLiteral("Buchhaltung"), QStringLiteral("+49 30 1234567"), QString(),
         QStringLiteral("Köln")},
        {QStringLiteral("Петров"), QStringLiteral("Олег"), QStringLiteral("oleg.petrov@team.example"),
         QStringLiteral("Команда"), QStringLiteral("Инженер"), QString(), QStringLiteral("+7 495 123-45-67"),
         QStringLiteral("Москва")},
        {QStringLiteral("李"), QStringLiteral("伟"), QStringLiteral("li.wei@team.example"), QStringLiteral("团队"),
         QStringLiteral("工程师"), QStringLiteral("+86 10 1234 5678"), QString(), QStringLiteral("北京")},
    };
    static const QStringList keys = {QStringLiteral("Title"),     QStringLiteral("FirstName"),
                                     QStringLiteral("Email"),     QStringLiteral("Company"),
                                     QStringLiteral("JobTitle"),  QStringLiteral("WorkPhone"),
                                     QStringLiteral("CellPhone"), QStringLiteral("WorkCity")};
    for (const QStringList& person : people) {
        QMap<QString, QString> values;
        // The index pairs a column with its key, so each row needs at least eight entries. Empty
        // ones are skipped and leave no key at all: the second row has an empty entry at index 6
        // and so stores seven values, without CellPhone.
        for (qsizetype index = 0; index < keys.size(); ++index)
            if (!person[index].isEmpty())
                values[keys[index]] = person[index];
        writer.item(contacts, values);
    }
}

// Adds a month view as the default and three events, one of which lasts all day. Start and end are
// separate fields, and both the month view and the items refer to them by internal name.
void addCalendar(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& calendar = factory.addList(web, QStringLiteral("Calendar"), 106);
    factory.addField(calendar,
                     makeField(QStringLiteral("Location"), QStringLiteral("Location"), QStringLiteral("Text")));
    factory.addField(calendar,
                     makeField(QStringLiteral("EventDate"), QStringLiteral("Start Time"), QStringLiteral("DateTime")));
    factory.addField(calendar,
                     makeField(QStringLiteral("EndDate"), QStringLiteral("End Time"), QStringLiteral("DateTime")));
    factory.addField(calendar,
                     makeField(QStringLiteral("Description"), QStringLiteral("Description"), QStringLiteral("Note")));
    factory.addField(
        calendar,
        makeField(QStringLiteral("fAllDayEvent"), QStringLiteral("All Day Event"), QStringLiteral("AllDayEvent")));
    factory.addField(
        calendar, makeField(QStringLiteral("fRecurrence"), QStringLiteral("Recurrence"), QStringLiteral("Recurrence")));
    // The list must already have a view here, since front() on an empty list is undefined. Its
    // default flag is cleared before the month view takes it, so that the two are not both the
    // default.
    calendar.views.front().isDefault = false;
    // The query asks for events whose span from EventDate to EndDate touches the month, so an
    // event that began earlier but runs into it counts as well.
    ViewDef& month = factory.addView(calendar, QStringLiteral("Calendar"),
                                     {QStringLiteral("EventDate"), QStringLiteral("EndDate"), QStringLiteral("Title")},
                                     QStringLiteral("<Where><DateRangesOverlap><FieldRef Name=\"EventDate\"/>"
                                                    "<FieldRef Name=\"EndDate\"/><FieldRef Name=\"RecurrenceID\"/>"
                                                    "<Value Type=\"DateTime\"><Month/></Value></DateRangesOverlap>"
                                                    "</Where>"));
    month.isDefault = true;
    month.type = QStringLiteral("CALENDAR");
    // Title, place, day, starting hour and whether the event lasts all day.
    const QList<std::tuple<QString, QString, int, int, bool>> events = {
        {QStringLiteral("Team meeting"), QStringLiteral("Room 4.12"), 7, 10, false},
        {QStringLiteral("Launch party"), QStringLiteral("Rooftop terrace"), 20, 18, false},
        {QStringLiteral("Tag der offenen Tür"), QStringLiteral("Köln"), 28, 0, true},
    };
    for (const auto& [title, where, day, hour, allDay] : events)
        writer.item(calendar,
                    {{QStringLiteral("Title"), title},
                     {QStringLiteral("Location"), where},
                     {QStringLiteral("EventDate"), DemoWriter::day(day, hour)},
                     {QStringLiteral("EndDate"), DemoWriter::day(day, allDay ? 23 : hour + 2)},
                     {QStringLiteral("fAllDayEvent"), allDay ? QStringLiteral("1") : QStringLiteral("0")},
                     {QStringLiteral("fRecurrence"), QStringLiteral("0")}});
}

// Two small lists in one function: links whose items have no Title, and announcements with an HTML
// body and an expiry date.
void addLinksAndNews(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& links = factory.addList(web, QStringLiteral("Links"), 103);
    factory.addField(links, makeField(QStringLiteral("URL"), QStringLiteral("URL"), QStringLiteral("URL")));
    factory.addField(links, makeField(QStringLiteral("Comments"), QStringLiteral("Notes"), QStringLiteral("Note")));
    // A URL value holds the address and its description in one text, parted by a comma and a
    // blank.
    writer.item(links,
                {{QStringLiteral("URL"), QStringLiteral("http://intranet.team.example/hr, HR portal")},
                 {QStringLiteral("Comments"), QStringLiteral("Holidays and payslips")}});
    // The blank in this address is percent-encoded while the é is left as it is, so a reader meets
    // both forms in one value. It has no Comments, unlike the first link.
    writer.item(links, {{QStringLiteral("URL"), QStringLiteral("http://wiki.team.example/Café%20Menu, Café menu")}});

    ListModel& news = factory.addList(web, QStringLiteral("Announcements"), 104);
    factory.addField(news, makeField(QStringLiteral("Body"), QStringLiteral("Body"), QStringLiteral("Note")));
    factory.addField(news, makeField(QStringLiteral("Expires"), QStringLiteral("Expires"), QStringLiteral("DateTime")));
    writer.item(news,
                {{QStringLiteral("Title"), QStringLiteral("New coffee machine")},
                 {QStringLiteral("Body"), QStringLiteral("<div>It makes <b>espresso</b> too.</div>")},
                 {QStringLiteral("Expires"), DemoWriter::day(60)}});
}

} // namespace

// None of the four parts reads what another has made, so their order decides only the order in
// which the lists are added.
void addTeamLists(DemoWriter& writer, WebModel& web)
{
    addTasks(writer, web);
    addContacts(writer, web);
    addCalendar(writer, web);
    addLinksAndNews(writer, web);
}

} // namespace kelvane::standin::demo
