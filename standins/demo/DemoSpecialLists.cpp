#include "demo/DemoFiles.h"
#include "demo/DemoParts.h"

namespace kelvane::standin::demo {
namespace {

FieldDef field(const QString& name, const QString& type, QList<std::pair<QString, QString>> extra = {})
{
    FieldDef definition = makeField(name, QString(name).replace(u'_', u' '), type);
    definition.extra = std::move(extra);
    return definition;
}

void addEveryFieldType(DemoWriter& writer, WebModel& web, const ListModel& contacts)
{
    ListFactory& factory = writer.factory();
    ListModel& list = factory.addList(web, QStringLiteral("All Field Types"), 100, QStringLiteral("AllFieldTypes"));
    FieldDef choice = field(QStringLiteral("Choice"), QStringLiteral("Choice"));
    choice.choices = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    choice.defaultValue = QStringLiteral("Green");
    FieldDef multi = field(QStringLiteral("MultiChoice"), QStringLiteral("MultiChoice"),
                           {{QStringLiteral("FillInChoice"), QStringLiteral("TRUE")}});
    multi.choices = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QList<FieldDef> fields = {
        field(QStringLiteral("Text"), QStringLiteral("Text"), {{QStringLiteral("MaxLength"), QStringLiteral("255")}}),
        field(QStringLiteral("Plain_Note"), QStringLiteral("Note"),
              {{QStringLiteral("NumLines"), QStringLiteral("6")}}),
        field(QStringLiteral("Rich_Note"), QStringLiteral("Note"),
              {{QStringLiteral("RichText"), QStringLiteral("TRUE")},
               {QStringLiteral("RichTextMode"), QStringLiteral("FullHtml")}}),
        choice,
        multi,
        field(QStringLiteral("Number"), QStringLiteral("Number"),
              {{QStringLiteral("Min"), QStringLiteral("0")},
               {QStringLiteral("Max"), QStringLiteral("1000")},
               {QStringLiteral("Decimals"), QStringLiteral("2")}}),
        field(QStringLiteral("Percent"), QStringLiteral("Number"),
              {{QStringLiteral("Percentage"), QStringLiteral("TRUE")}}),
        field(QStringLiteral("Currency"), QStringLiteral("Currency"),
              {{QStringLiteral("LCID"), QStringLiteral("1033")}}),
        field(QStringLiteral("Integer"), QStringLiteral("Integer")),
        field(QStringLiteral("Day"), QStringLiteral("DateTime"),
              {{QStringLiteral("Format"), QStringLiteral("DateOnly")}}),
        field(QStringLiteral("Moment"), QStringLiteral("DateTime"),
              {{QStringLiteral("Format"), QStringLiteral("DateTime")}}),
        field(QStringLiteral("YesNo"), QStringLiteral("Boolean")),
        field(QStringLiteral("Contact"), QStringLiteral("Lookup"),
              {{QStringLiteral("List"), contacts.id}, {QStringLiteral("ShowField"), QStringLiteral("Title")}}),
        field(QStringLiteral("Contacts"), QStringLiteral("LookupMulti"),
              {{QStringLiteral("List"), contacts.id},
               {QStringLiteral("ShowField"), QStringLiteral("Title")},
               {QStringLiteral("Mult"), QStringLiteral("TRUE")}}),
        field(QStringLiteral("Person"), QStringLiteral("User"),
              {{QStringLiteral("List"), QStringLiteral("UserInfo")},
               {QStringLiteral("UserSelectionMode"), QStringLiteral("PeopleOnly")}}),
        field(QStringLiteral("People"), QStringLiteral("UserMulti"),
              {{QStringLiteral("List"), QStringLiteral("UserInfo")},
               {QStringLiteral("Mult"), QStringLiteral("TRUE")},
               {QStringLiteral("UserSelectionMode"), QStringLiteral("PeopleAndGroups")}}),
        field(QStringLiteral("Link"), QStringLiteral("URL"), {{QStringLiteral("Format"), QStringLiteral("Hyperlink")}}),
        field(QStringLiteral("Calculated_Text"), QStringLiteral("Calculated"),
              {{QStringLiteral("ResultType"), QStringLiteral("Text")}}),
        field(QStringLiteral("Calculated_Flag"), QStringLiteral("Calculated"),
              {{QStringLiteral("ResultType"), QStringLiteral("Boolean")}}),
        field(QStringLiteral("Calculated_Sum"), QStringLiteral("Calculated"),
              {{QStringLiteral("ResultType"), QStringLiteral("Number")}}),
        field(QStringLiteral("Recurring"), QStringLiteral("Recurrence")),
    };
    for (FieldDef definition : fields) {
        // The server works out a calculated value itself; it takes none from a client.
        definition.readOnly = definition.type == u"Calculated";
        factory.addField(list, definition);
    }

    ItemRecord& full = writer.item(
        list,
        {
            {QStringLiteral("Title"), QStringLiteral("Every value set")},
            {QStringLiteral("Text"), QStringLiteral("Plain text, with \"quotes\" & <angles>")},
            {QStringLiteral("Plain_Note"), QStringLiteral("First line\nSecond line")},
            {QStringLiteral("Rich_Note"), QStringLiteral("<div class=\"ExternalClass\"><p>Rich <b>text</b></p></div>")},
            {QStringLiteral("Choice"), QStringLiteral("Blue")},
            {QStringLiteral("MultiChoice"), QStringLiteral(";#A;#C;#")},
            {QStringLiteral("Number"), QStringLiteral("13")},
            {QStringLiteral("Percent"), QStringLiteral("0.25")},
            {QStringLiteral("Currency"), QStringLiteral("1234.5")},
            {QStringLiteral("Integer"), QStringLiteral("42")},
            {QStringLiteral("Day"), DemoWriter::day(6, 0)},
            {QStringLiteral("Moment"), QStringLiteral("2014-09-07T21:20:25Z")},
            {QStringLiteral("YesNo"), QStringLiteral("1")},
            {QStringLiteral("Contact"), QStringLiteral("2;#Müller")},
            {QStringLiteral("Contacts"), QStringLiteral("1;#Berg;#3;#Петров")},
            {QStringLiteral("Person"), writer.person(QStringLiteral("oleg"))},
            {QStringLiteral("People"),
             writer.person(QStringLiteral("anna")) + QStringLiteral(";#") + writer.person(QStringLiteral("liwei"))},
            {QStringLiteral("Link"), QStringLiteral("http://www.team.example/x, The team's page")},
            {QStringLiteral("Calculated_Text"), QStringLiteral("string;#Blue sky")},
            {QStringLiteral("Calculated_Flag"), QStringLiteral("boolean;#0")},
            {QStringLiteral("Calculated_Sum"), QStringLiteral("float;#55")},
        });
    full.attachments[QStringLiteral("notes.txt")] = QByteArray("Attached notes.\n");
    writer.item(list, {{QStringLiteral("Title"), QStringLiteral("Nothing set")}});
    // Real servers let control characters through into rows, and sometimes repeat an attribute.
    ItemRecord& odd = writer.item(list,
                                  {{QStringLiteral("Title"), QStringLiteral("Odd characters")},
                                   {QStringLiteral("Plain_Note"), QStringLiteral("Bell\x01 and tab\tinside")}});
    odd.repeatsAnAttribute = true;
}

void addExternal(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& external =
        factory.addList(web, QStringLiteral("Customers (External)"), 600, QStringLiteral("Customers"));
    external.enableAttachments = false;
    for (const QString& name : {QStringLiteral("CustomerName"), QStringLiteral("Country"), QStringLiteral("Revenue")})
        factory.addField(external,
                         makeField(name, name, name == u"Revenue" ? QStringLiteral("Number") : QStringLiteral("Text")));
    writer.item(external,
                {{QStringLiteral("CustomerName"), QStringLiteral("Contoso Bikes")},
                 {QStringLiteral("Country"), QStringLiteral("Norway")},
                 {QStringLiteral("Revenue"), QStringLiteral("125000")}});
    writer.item(external,
                {{QStringLiteral("CustomerName"), QStringLiteral("株式会社サンプル")},
                 {QStringLiteral("Country"), QStringLiteral("日本")},
                 {QStringLiteral("Revenue"), QStringLiteral("98000.5")}});
}

void addModerated(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& press = factory.addList(web, QStringLiteral("Press Releases"), 100, QStringLiteral("Press Releases"));
    press.enableModeration = true;
    factory.addField(press, makeField(QStringLiteral("Body"), QStringLiteral("Text"), QStringLiteral("Note")));
    const QList<std::pair<QString, Moderation>> releases = {
        {QStringLiteral("We launch in October"), Moderation::Approved},
        {QStringLiteral("New office in Köln"), Moderation::Pending},
        {QStringLiteral("Rumours about a merger"), Moderation::Rejected},
    };
    for (const auto& [title, state] : releases) {
        ItemRecord& release = writer.item(press, {{QStringLiteral("Title"), title}});
        release.moderation = state;
        if (state == Moderation::Rejected)
            release.moderationComments = QStringLiteral("Not to be published.");
    }
}

void addHidden(DemoWriter& writer, WebModel& web)
{
    // Sites keep lists of their own that people do not browse.
    ListModel& history =
        writer.factory().addList(web, QStringLiteral("Workflow History"), 140, QStringLiteral("WorkflowHistory"));
    history.hidden = true;
    writer.item(history, {{QStringLiteral("Title"), QStringLiteral("Approval started")}});
}

void addPaged(DemoWriter& writer, WebModel& web)
{
    ListFactory& factory = writer.factory();
    ListModel& inventory = factory.addList(web, QStringLiteral("Office Inventory"), 100, QStringLiteral("Inventory"));
    factory.addField(inventory, makeField(QStringLiteral("Room"), QStringLiteral("Room"), QStringLiteral("Text")));
    factory.addField(inventory, makeField(QStringLiteral("Count"), QStringLiteral("Count"), QStringLiteral("Integer")));
    static const QStringList things = {QStringLiteral("Chair"), QStringLiteral("Desk"),
                                       QStringLiteral("Lamp"),  QStringLiteral("Monitor"),
                                       QStringLiteral("Plant"), QStringLiteral("Whiteboard")};
    for (int index = 0; index < 137; ++index)
        writer.item(
            inventory,
            {{QStringLiteral("Title"), QStringLiteral("%1 %2").arg(things[index % things.size()]).arg(index + 1)},
             {QStringLiteral("Room"), QStringLiteral("%1.%2").arg(1 + index % 4).arg(10 + index % 7)},
             {QStringLiteral("Count"), QString::number(1 + index % 9)}});
}

} // namespace

void addSpecialLists(DemoWriter& writer, WebModel& web)
{
    addEveryFieldType(writer, web, *web.list(QStringLiteral("Contacts")));
    addExternal(writer, web);
    addModerated(writer, web);
    addPaged(writer, web);
    addHidden(writer, web);
}

void addSubSites(DemoWriter& writer, const QString& parent)
{
    ListFactory& factory = writer.factory();
    SiteModel& site = writer.site();
    WebModel& projects = site.addWeb(parent + QStringLiteral("/projects"), QStringLiteral("Projects"));
    ListModel& milestones = factory.addList(projects, QStringLiteral("Milestones"), 107);
    writer.item(milestones, {{QStringLiteral("Title"), QStringLiteral("Beta")}});
    writer.item(milestones, {{QStringLiteral("Title"), QStringLiteral("Release")}});

    WebModel& apollo = site.addWeb(parent + QStringLiteral("/projects/apollo"), QStringLiteral("Apollo Launch"),
                                   QStringLiteral("The launch of the new product."));
    ListModel& apolloDocs = factory.addList(apollo, QStringLiteral("Shared Documents"), 101);
    writer.document(apolloDocs, QStringLiteral("Timeline.txt"), QByteArray("Week 1: plan\nWeek 2: build\n"));
    apollo.userIds = {site.userByLogin(QStringLiteral("anna"))->id, site.userByLogin(QStringLiteral("carl"))->id};
    apollo.groupIds = {site.group(QStringLiteral("R&D Engineers"))->id};

    WebModel& sales = site.addWeb(parent + QStringLiteral("/ventes"), QStringLiteral("Équipe Ventes — Région Sud"));
    ListModel& leads = factory.addList(sales, QStringLiteral("Prospects à suivre"), 100, QStringLiteral("Prospects"));
    writer.item(leads, {{QStringLiteral("Title"), QStringLiteral("Café de la Gare")}});

    WebModel& moscow = site.addWeb(parent + QStringLiteral("/moscow"), QStringLiteral("Московский офис"));
    ListModel& reports = factory.addList(moscow, QStringLiteral("Отчёты"), 101);
    writer.document(reports, QStringLiteral("Итоги года.txt"), QStringLiteral("Год был хорошим.\n").toUtf8());
}

} // namespace kelvane::standin::demo
