/*
 * Checks how content type objects are chosen by id and how they read titles, descriptions,
 * contacts, tasks, events and posts out of an item. The fixture builds a site, web, lists and
 * items in memory, and each test hands an item to a content type's getter. Item values sit in an
 * attribute row under keys made of "ows_" and the field name, while fields and content types are
 * described by attributes without that prefix. Many cases turn on the difference between an absent
 * value, which reads as nullopt, and an empty text.
 */
#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/records/KelvaneItem.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

// A key left out stays absent, which the tests keep apart from a key holding an empty text.
AttributesPtr attributesOf(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    auto attributes = std::make_shared<Attributes>();
    for (const auto& [key, value] : entries)
        attributes->insert(key, value);
    return attributes;
}

// Takes the bare name: a field made as "Title" answers to the row key "ows_Title".
KelvaneFieldPtr fieldNamed(const QString& name, const QString& type = u"Text"_s)
{
    return std::make_shared<KelvaneField>(attributesOf({{u"Name"_s, name}, {u"Type"_s, type}}));
}

class ContentType : public testing::Test
{
protected:
    // Declared first, so it is set up before the site and web and torn down after them.
    TestScope scope;
    KelvaneSitePtr site = std::make_shared<KelvaneSite>(u"Team"_s, u"https://host/sites/team"_s);
    KelvaneWebPtr web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));

    ContentType() { site->rowId = 1; }

    // The template decides how items are treated: "101" makes a library, whose new items are
    // titled by their file, and "100" a plain list.
    KelvaneListPtr list(const QString& serverTemplate, KelvaneContentTypes contentTypes = {}, KelvaneFields fields = {})
    {
        auto made = std::make_shared<KelvaneList>(
            attributesOf({{u"Name"_s, u"{L}"_s}, {u"ServerTemplate"_s, serverTemplate}}), web);
        made->setFields(std::move(fields));
        made->contentTypes = std::move(contentTypes);
        return made;
    }

    // Without a list given, each call builds a fresh list of template "100" that has no fields or
    // content types.
    KelvaneItem item(std::initializer_list<std::pair<QString, QVariant>> row, const KelvaneListPtr& in = {})
    {
        return KelvaneItem(attributesOf(row), in ? in : list(u"100"_s));
    }
};

// Ids grow by appending to the parent's id, so the start of the id decides. "0x0106004BE7" begins
// with "0x0106" and gives a contact, and "0x010102009A" begins with "0x010102" and gives a
// picture, while its sibling "0x010100AB" stays a plain content type. Letter case does not matter,
// not even in the "0X", and an unknown, empty or null id still gives a plain content type rather
// than null.
TEST_F(ContentType, TheFactoryChoosesTheClassByTheIdPrefix)
{
    const struct
    {
        std::optional<QString> id;
        const char* alias;
    } cases[] = {
        {u"0x0106004BE7"_s, "KelvaneContentTypeContact"},
        {u"0x010102009A"_s, "KelvaneContentTypePicture"},
        {u"0x010100AB"_s, "KelvaneContentType"},
        {u"0x0108003C"_s, "KelvaneContentTypeTask"},
        {u"0X0108003c"_s, "KelvaneContentTypeTask"},
        {u"0x0103"_s, "KelvaneContentTypeIssue"},
        {u"0x0102abcdef"_s, "KelvaneContentTypeEvent"},
        {u"0x0102ABCDEF"_s, "KelvaneContentTypeEvent"},
        {u"0x0110"_s, "KelvaneContentTypePost"},
        {u"0x0107"_s, "KelvaneContentTypeMessage"},
        {u"0x0120"_s, "KelvaneContentType"},
        {u"0x01"_s, "KelvaneContentType"},
        {u""_s, "KelvaneContentType"},
        {std::nullopt, "KelvaneContentType"},
    };
    for (const auto& [id, alias] : cases) {
        SCOPED_TRACE(id.value_or(u"null"_s).toStdString());
        const KelvaneContentTypePtr made = KelvaneContentTypeFactory::instance().getContentType(id, {});
        ASSERT_TRUE(made);
        EXPECT_EQ(made->className(), u"com.quillisk.kelvane."_s + QLatin1StringView(alias));
    }
    // The class name alone cannot show that an issue is also a kind of task, and its id does not
    // start with the task's "0x0108". The cast proves the inheritance that lets the task getters
    // serve issues.
    const auto issue = KelvaneContentTypeFactory::instance().getContentType(u"0x0103"_s, {});
    EXPECT_TRUE(std::dynamic_pointer_cast<KelvaneContentTypeTask>(issue));
}

TEST_F(ContentType, TakesItsTextsFromTheAttributes)
{
    const auto attributes = attributesOf({{u"ID"_s, u"0x0108"_s},
                                          {u"Name"_s, u"Task"_s},
                                          {u"Group"_s, u"Lists"_s},
                                          {u"Version"_s, u"2"_s},
                                          {u"Other"_s, u"x"_s}});

    const auto made = KelvaneContentTypeFactory::instance().getContentType(u"0x0108"_s, attributes);

    EXPECT_EQ(made->ID, u"0x0108"_s);
    EXPECT_EQ(made->name, u"Task"_s);
    EXPECT_EQ(made->group, u"Lists"_s);
    // The attributes hold no description, so it must read as nullopt and not as an empty text.
    EXPECT_EQ(made->description, std::nullopt);
    EXPECT_EQ(made->version, u"2"_s);
    // Fields do not come from these texts; they stay unset, which differs from an empty list.
    EXPECT_EQ(made->fields, std::nullopt);
    const KelvaneContentType empty;
    EXPECT_EQ(empty.ID, std::nullopt);
    EXPECT_EQ(empty.name, std::nullopt);
}

TEST_F(ContentType, FindsItsFieldsByAttributeKeyAndByName)
{
    KelvaneContentType contentType;
    // The fields are still unset here, so the lookup must cope with that and return null.
    EXPECT_EQ(contentType.getField(u"ows_Title"_s), nullptr);

    const auto title = fieldNamed(u"Title"_s);
    // Two fields share the name "Title"; comparing pointers below proves that the first one is
    // returned.
    contentType.fields = KelvaneFields{fieldNamed(u"Body"_s), title, fieldNamed(u"Title"_s)};

    EXPECT_EQ(contentType.getField(u"ows_Title"_s), title);
    EXPECT_EQ(contentType.getFieldbyLookupName(u"Title"_s), title);
    // getField wants the prefixed row key, so the bare name finds nothing; getFieldbyLookupName is
    // the one that takes it.
    EXPECT_EQ(contentType.getField(u"Title"_s), nullptr);
    EXPECT_EQ(contentType.getFieldbyLookupName(u"Missing"_s), nullptr);
}

// The file name stands in for the title only when the item is new and its list is a library. The
// same document marked UPDATE gives its empty title, and a new item in a plain list gives nullopt
// although it has the same attachment.
TEST_F(ContentType, ANewDocumentIsTitledByTheFileItWillSend)
{
    const KelvaneContentType contentType;
    const KelvaneListPtr library = list(u"101"_s);
    KelvaneItem document = item({{u"ows_Title"_s, u""_s}}, library);
    document.title = u""_s;
    document.attachments = {std::make_shared<KelvaneAttachment>(u"report.docx"_s, u"/local/report.docx"_s)};

    document.updateCommand = UpdateCommandEnum::NEW_ITEM;
    EXPECT_EQ(contentType.getTitle(document), u"report.docx"_s);

    document.updateCommand = UpdateCommandEnum::UPDATE;
    EXPECT_EQ(contentType.getTitle(document), u""_s);

    KelvaneItem listItem = item({}, list(u"100"_s));
    listItem.attachments = document.attachments;
    listItem.updateCommand = UpdateCommandEnum::NEW_ITEM;
    EXPECT_EQ(contentType.getTitle(listItem), std::nullopt);
}

// An own title wins only if it has text: empty and unset both fall through to "ows_Title".
TEST_F(ContentType, TheTitleFallsBackOnTheTitleAttribute)
{
    const KelvaneContentType contentType;
    KelvaneItem titled = item({{u"ows_Title"_s, u"From the row"_s}});

    titled.title = u"Own"_s;
    EXPECT_EQ(contentType.getTitle(titled), u"Own"_s);
    titled.title = u""_s;
    EXPECT_EQ(contentType.getTitle(titled), u"From the row"_s);
    titled.title.reset();
    EXPECT_EQ(contentType.getTitle(titled), u"From the row"_s);
}

TEST_F(ContentType, TheDescriptionLosesItsTagsAndFoldsItsWhiteSpace)
{
    const KelvaneContentType contentType;
    KelvaneItem plain = item({});
    // Without tags the text is "\n First\tline\r\nsecond  ". Each run of white space then becomes
    // one space, including those at the ends, which are folded but not trimmed away.
    plain.description = u"\n <div class=\"x\">First\tline</div>\r\n<b>second</b>  "_s;
    EXPECT_EQ(contentType.getDescription(plain), u" First line second "_s);

    plain.description.reset();
    EXPECT_EQ(contentType.getDescription(plain), std::nullopt);

    // A discussion takes its text from "ows_BodyAndMore" even when it has a description. Tags go,
    // but entities such as &amp; are left undecoded.
    KelvaneItem discussion = item({{u"ows_BodyAndMore"_s, u"<p>Hello</p>\n<p>all &amp; you</p>"_s}});
    discussion.isDiscussion = true;
    discussion.description = u"not this"_s;
    EXPECT_EQ(contentType.getDescription(discussion), u"Hello all &amp; you"_s);
}

// The order is full name, then first and last name, then title. A full name that is present but
// empty still wins, so the first row gives "" and not "Ada". The space is added only when both
// parts exist: "Ada" alone has none after it.
TEST_F(ContentType, AContactIsNamedByItsFullNameOrItsParts)
{
    const KelvaneContentTypeContact contact;
    const struct
    {
        std::initializer_list<std::pair<QString, QVariant>> row;
        std::optional<QString> expected;
    } cases[] = {
        {{{u"ows_FullName"_s, u""_s}, {u"ows_FirstName"_s, u"Ada"_s}}, u""_s},
        {{{u"ows_FullName"_s, u"Ada King"_s}}, u"Ada King"_s},
        {{{u"ows_FirstName"_s, u"Ada"_s}, {u"ows_LastName"_s, u"Lovelace"_s}}, u"Ada Lovelace"_s},
        {{{u"ows_FirstName"_s, u"Ada"_s}}, u"Ada"_s},
        {{{u"ows_LastName"_s, u"Lovelace"_s}}, u"Lovelace"_s},
        {{{u"ows_Title"_s, u"Countess"_s}}, u"Countess"_s},
        {{}, std::nullopt},
    };
    for (const auto& [row, expected] : cases) {
        SCOPED_TRACE(expected.value_or(u"null"_s).toStdString());
        KelvaneItem person = item(row);
        person.title = attributeText(person.attributes, u"ows_Title"_s);
        EXPECT_EQ(contact.getFullName(person), expected);
    }
}

TEST_F(ContentType, AContactsTextsComeFromTheirAttributes)
{
    const KelvaneContentTypeContact contact;
    const KelvaneItem person = item({{u"ows_Company"_s, u"Analytical"_s},
                                     {u"ows_JobTitle"_s, u"Programmer"_s},
                                     {u"ows_WorkPhone"_s, u"+44 1"_s},
                                     {u"ows_Email"_s, u"ada@example.org"_s},
                                     {u"ows_CellPhone"_s, u"+44 2"_s}});

    EXPECT_EQ(contact.getCompany(person), u"Analytical"_s);
    EXPECT_EQ(contact.getJobTitle(person), u"Programmer"_s);
    EXPECT_EQ(contact.getWorkPhone(person), u"+44 1"_s);
    EXPECT_EQ(contact.getEmail(person), u"ada@example.org"_s);
    EXPECT_EQ(contact.getMobilePhone(person), u"+44 2"_s);
    EXPECT_EQ(contact.getFirstName(person), std::nullopt);
}

TEST_F(ContentType, AContactPictureComesFromAFieldOfTheItemsOwnContentType)
{
    auto own = std::make_shared<KelvaneContentTypeContact>(attributesOf({{u"ID"_s, u"0x0106AA"_s}}));
    own->fields = KelvaneFields{fieldNamed(u"Photo"_s, u"URL"_s), fieldNamed(u"Foto"_s, u"URL"_s)};
    const KelvaneListPtr contacts = list(u"105"_s, {own});
    const KelvaneContentTypeContact asked;

    const KelvaneItem person = item({{u"ows_ContentTypeId"_s, u"0x0106AA"_s},
                                     {u"ows_Picture"_s, u"http://host/skipped.png, Skipped"_s},
                                     {u"ows_Photo"_s, u""_s},
                                     {u"ows_Foto"_s, u"http://host/ada.png, Ada"_s}},
                                    contacts);
    EXPECT_EQ(asked.getContactPicture(person), (KelvaneURL{u"http://host/ada.png"_s, u"Ada"_s}));

    // No content type in the list has the id "0x0106BB", so there are no fields to search and the
    // filled "ows_Foto" is not used.
    const KelvaneItem stranger =
        item({{u"ows_ContentTypeId"_s, u"0x0106BB"_s}, {u"ows_Foto"_s, u"http://h/x, x"_s}}, contacts);
    EXPECT_EQ(asked.getContactPicture(stranger), std::nullopt);
}

TEST_F(ContentType, ATaskReadsItsStateAndDates)
{
    const KelvaneContentTypeIssue issue;
    // Reads the issue through its base class, so the task getters are shown to work for both.
    const KelvaneContentTypeTask& task = issue;
    const KelvaneItem row = item({{u"ows_Status"_s, u"In Progress"_s},
                                  {u"ows_Priority"_s, u"(1) High"_s},
                                  {u"ows_AssignedTo"_s, u"3;#Ada;#4;#Bob"_s},
                                  {u"ows_DueDate"_s, u"2014-09-07 17:20:25"_s}});

    EXPECT_EQ(task.getStatus(row), u"In Progress"_s);
    EXPECT_EQ(task.getPriority(row), u"(1) High"_s);
    // The assignment is the raw text of ids and names, still joined by ";#", and is not split into
    // people.
    EXPECT_EQ(task.getAssignment(row), u"3;#Ada;#4;#Bob"_s);
    EXPECT_EQ(task.getDueDate(row), row.getDateFieldValue(u"ows_DueDate"_s));
    // Needed beside the comparison above, which would also pass if both sides were nullopt.
    EXPECT_TRUE(task.getDueDate(row));
    EXPECT_EQ(task.getStartDate(row), std::nullopt);
    // The percentage is a QVariant, so a missing one shows as invalid rather than as nullopt.
    EXPECT_FALSE(task.getPercentComplete(row).isValid());
}

// The getter relies on the field definition held by the item's list. Its Percentage attribute is
// what turns the stored fraction 0.5 into 50.
TEST_F(ContentType, ATaskReadsItsPercentCompleteThroughTheListsField)
{
    const KelvaneContentTypeTask task;
    auto percent = std::make_shared<KelvaneField>(
        attributesOf({{u"Name"_s, u"PercentComplete"_s}, {u"Type"_s, u"Number"_s}, {u"Percentage"_s, u"TRUE"_s}}));
    const KelvaneListPtr tasks = list(u"107"_s, {}, {percent});
    const KelvaneItem row = item({{u"ows_PercentComplete"_s, u"0.500000000000000"_s}}, tasks);

    const QVariant value = task.getPercentComplete(row);

    EXPECT_EQ(value, percent->getValue(row));
    EXPECT_EQ(value.toDouble(), 50) << "a percentage reads in percent";
}

// Only the text "1" counts as all day; "0" and an unexpected "yes" do not. The flag also matters
// for the date, since it is passed on to getDateFieldValue: the same "ows_EventDate" text is read
// with true for the first item and with false for the second.
TEST_F(ContentType, AnEventIsAllDayOnlyForAOne)
{
    const KelvaneContentTypeEvent event;
    const KelvaneItem allDay = item({{u"ows_fAllDayEvent"_s, u"1"_s},
                                     {u"ows_EventDate"_s, u"2014-09-07T21:20:25Z"_s},
                                     {u"ows_Location"_s, u"Hall"_s}});
    const KelvaneItem timed = item({{u"ows_fAllDayEvent"_s, u"0"_s}, {u"ows_EventDate"_s, u"2014-09-07T21:20:25Z"_s}});
    const KelvaneItem unknown = item({{u"ows_fAllDayEvent"_s, u"yes"_s}});

    EXPECT_TRUE(event.isAllDay(allDay));
    EXPECT_FALSE(event.isAllDay(timed));
    EXPECT_FALSE(event.isAllDay(unknown));
    EXPECT_EQ(event.getLocation(allDay), u"Hall"_s);
    EXPECT_EQ(event.getDate(allDay), allDay.getDateFieldValue(u"ows_EventDate"_s, true));
    EXPECT_EQ(event.getDate(timed), timed.getDateFieldValue(u"ows_EventDate"_s, false));
    EXPECT_EQ(event.getDate(unknown), std::nullopt);
}

// The comment count arrives as the text "3" and is read as a number, or nullopt if absent. A
// post's body keeps its tags, unlike a description. The message's author comes from the item's
// createdByText, which is set by hand because the row holds no author.
TEST_F(ContentType, PostsAndMessagesReadTheirBodies)
{
    const KelvaneContentTypePost post;
    const KelvaneContentTypeMessage message;
    KelvaneItem row = item({{u"ows_NumComments"_s, u"3"_s}, {u"ows_Body"_s, u"<p>Hi</p>"_s}});
    row.createdByText = u"Ada"_s;

    EXPECT_EQ(post.getNumComments(row), 3.0);
    EXPECT_EQ(post.getBody(row), u"<p>Hi</p>"_s);
    EXPECT_EQ(post.getNumComments(item({})), std::nullopt);
    EXPECT_EQ(message.getMessage(row), row.getBody());
    EXPECT_EQ(message.getAuthor(row), u"Ada"_s);
}

} // namespace
} // namespace kelvane
