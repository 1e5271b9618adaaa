/*
 * Checks how a list row, a map of server-style texts, becomes an item with typed members, paths
 * and addresses. Each test builds a row and a list of some server template, constructs a
 * KelvaneItem from them and inspects what was derived, since the same row can give another title
 * or kind in another list. Further tests write values through the typed setters and read back the
 * raw text, clone an item for editing, and feed several rows in succession to show that nothing
 * carries over. The fixture supplies the site and web that paths and addresses are built from.
 */
#include "domain/records/KelvaneItem.h"
#include "support/TestEnvironment.h"
#include "support/TestScope.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

class ItemRecord : public ::testing::Test
{
protected:
    // Declared first, so it is constructed before the site and web and destroyed after them. The
    // web's initializer uses the site, so that order has to stay as well.
    TestScope scope;
    KelvaneSitePtr site = std::make_shared<KelvaneSite>(u"Team"_qs, u"https://host:8443/sites/team"_qs);
    KelvaneWebPtr web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));

    // The row ID appears in local folder paths, as the "1" in "/Data/1/{L}".
    ItemRecord() { site->rowId = 1; }

    // The template is what changes how a row is read: the tests below use 101 for a folder's file
    // name, 103 for links and 108 for threads. The name "{L}" reappears in local paths.
    KelvaneListPtr list(const QString& serverTemplate)
    {
        auto attributes = std::make_shared<Attributes>();
        attributes->insert(u"Name"_qs, u"{L}"_qs);
        attributes->insert(u"ServerTemplate"_qs, serverTemplate);
        auto made = std::make_shared<KelvaneList>(attributes, web);
        made->setFields({});
        return made;
    }

    // Every call makes a new shared map, so a test can change one row without touching another.
    static AttributesPtr row(std::initializer_list<std::pair<QString, QVariant>> entries)
    {
        auto attributes = std::make_shared<Attributes>();
        for (const auto& [key, value] : entries)
            attributes->insert(key, value);
        return attributes;
    }
};

TEST_F(ItemRecord, DerivesItsMembersFromARow)
{
    // Many values have the form "id;#text", and the members take the text: "4;#{ABC-1}" gives
    // "{ABC-1}" and "4;#0" means no folder. A domain in front of a login is dropped as well, so
    // "CORP\jane" becomes "jane". The content type starts with 0x0106, which makes the item a
    // contact.
    const KelvaneItem item(
        row({{u"ows_ID"_qs, u"4"_qs},
             {u"ows_Title"_qs, u"Plan"_qs},
             {u"ows_UniqueId"_qs, u"4;#{ABC-1}"_qs},
             {u"ows_ContentTypeId"_qs, u"0x01060045"_qs},
             {u"ows_FSObjType"_qs, u"4;#0"_qs},
             {u"ows_Author"_qs, u"3;#CORP\\jane"_qs},
             {u"ows_Editor"_qs, u"5;#Bob"_qs},
             {u"ows_CheckoutUser"_qs, u"5;#Bob"_qs},
             {u"ows__ModerationStatus"_qs, u"2"_qs},
             {u"ows_Attachments"_qs,
              u";#http://h/L/Attachments/4/a.gif;#http://h/L/Attachments/4/b c.txt;#http://h/L/Attachments/4/n%232.txt;#"_qs}}),
        list(u"100"_qs));
    EXPECT_EQ(item.ID, u"4"_qs);
    EXPECT_EQ(item.title, u"Plan"_qs);
    EXPECT_EQ(item.uniqueId, u"{ABC-1}"_qs);
    EXPECT_TRUE(item.isContact);
    EXPECT_FALSE(item.isLink || item.isDiscussion || item.isFolder);
    EXPECT_EQ(item.createdByText, u"jane"_qs);
    EXPECT_EQ(item.modifiedByText, u"Bob"_qs);
    EXPECT_EQ(item.checkOutStatus, 1);
    EXPECT_EQ(item.moderationStatus, 2);
    // The addresses lie between ";#" separators, with one at each end; the empty pieces outside
    // them do not count.
    ASSERT_EQ(item.attachments.size(), 3);
    EXPECT_EQ(item.attachments[1]->title, u"b c.txt"_qs);
    EXPECT_EQ(item.attachments[1]->url(), u"http://h/L/Attachments/4/b c.txt"_qs);
    // The server's encoded form is shown by the name it stands for.
    EXPECT_EQ(item.attachments[2]->title, u"n#2.txt"_qs);
    EXPECT_EQ(item.updateCommand, UpdateCommandEnum::NONE);

    // The text "0" stands for no attachments, and a moderation status that is no number reads as
    // 0. Absent keys leave the optional members empty.
    const KelvaneItem bare(row({{u"ows_Attachments"_qs, u"0"_qs}, {u"ows__ModerationStatus"_qs, u"x"_qs}}),
                           list(u"100"_qs));
    EXPECT_TRUE(bare.attachments.isEmpty());
    EXPECT_EQ(bare.moderationStatus, 0);
    EXPECT_EQ(bare.checkOutStatus, 0);
    EXPECT_FALSE(bare.ID || bare.uniqueId || bare.hiddenVersion());

    // A read by ID carries the flag "1" and no addresses.
    const KelvaneItem flagged(row({{u"ows_Attachments"_qs, u"1"_qs}}), list(u"100"_qs));
    EXPECT_TRUE(flagged.attachments.isEmpty());
    EXPECT_FALSE(flagged.hasAttachments());
}

TEST_F(ItemRecord, KeepsItsCreatedTextOnceWrittenAlsoPastMidnight)
{
    // Sets the clock to noon of the day on which the item was created, so that its text begins
    // with "Today".
    scope.clock().setNow(QDateTime(QDate(2014, 9, 7), QTime(12, 0), Qt::LocalTime));
    const KelvaneItem item(row({{u"ows_Created"_qs, u"2014-09-07 08:30:00"_qs}}), list(u"100"_qs));
    const std::optional<QString> today = item.createdTextWithHour();
    ASSERT_TRUE(today);
    EXPECT_TRUE(today->startsWith(u"Today, "_qs)) << today->toStdString();
    scope.clock().setNow(QDateTime(QDate(2014, 9, 8), QTime(1, 0), Qt::LocalTime));
    // The text is built on the first call and kept. The same item therefore still says "Today"
    // after the clock moves to the next day, while a new item from the same row says "Yesterday".
    EXPECT_EQ(item.createdTextWithHour(), today);
    EXPECT_TRUE(KelvaneItem(row({{u"ows_Created"_qs, u"2014-09-07 08:30:00"_qs}}), list(u"100"_qs))
                    .createdTextWithHour()
                    ->startsWith(u"Yesterday, "_qs));
    EXPECT_EQ(KelvaneItem(row({}), list(u"100"_qs)).createdTextWithHour(), std::nullopt);
}

TEST_F(ItemRecord, NamesPeopleThatTheServerExpands)
{
    // An expanded person lists more parts after the name, split by ",#". The name is what stands
    // between ";#" and the first ",#".
    const KelvaneItem item(
        row({{u"ows_Author"_qs,
              u"11;#john doe,#i:0#.f|membership|john.doe@example.com,#john.doe@example.com,#,#john doe"_qs},
             {u"ows_Editor"_qs, u"12;#Anna Berg,#i:0#.w|team\\anna,#anna@team.example,#,#Lead"_qs}}),
        list(u"100"_qs));
    EXPECT_EQ(item.createdByText, u"john doe"_qs);
    EXPECT_EQ(item.modifiedByText, u"Anna Berg"_qs);
}

TEST_F(ItemRecord, TakesItsTitleByKind)
{
    // Builds the row anew for each item, so the two lists compared here do not share a map.
    const auto folderRow = [] {
        return row({{u"ows_FSObjType"_qs, u"9;#1"_qs},
                    {u"ows_FileLeafRef"_qs, u"9;#Reports"_qs},
                    {u"ows_Title"_qs, u"Thread"_qs}});
    };
    const KelvaneItem folder(folderRow(), list(u"101"_qs));
    EXPECT_TRUE(folder.isFolder);
    EXPECT_EQ(folder.title, u"Reports"_qs);
    // The row is the same folder row as before, yet template 108 takes ows_Title instead of
    // ows_FileLeafRef.
    EXPECT_EQ(KelvaneItem(folderRow(), list(u"108"_qs)).title, u"Thread"_qs) << "a thread keeps its subject";

    const auto link = [&](const QString& value) {
        // The value is split at the first comma only. Without a description the address itself is
        // the title, and an empty value falls back to ows_LinkFilename.
        return KelvaneItem(row({{u"ows_URL"_qs, value}, {u"ows_LinkFilename"_qs, u"file"_qs}}), list(u"103"_qs)).title;
    };
    EXPECT_EQ(link(u"http://x, Our wiki, old"_qs), u"Our wiki, old"_qs) << "the description keeps its own commas";
    EXPECT_EQ(link(u"http://x"_qs), u"http://x"_qs);
    EXPECT_EQ(link(u""_qs), u"file"_qs);
}

TEST_F(ItemRecord, ExternalRowsTakeTheListsFirstContentType)
{
    auto external = list(u"600"_qs);
    auto attributes = std::make_shared<Attributes>();
    attributes->insert(u"ID"_qs, u"0x01AB"_qs);
    external->contentTypes = KelvaneContentTypes{std::make_shared<KelvaneContentType>(attributes)};
    // The row has no content type of its own, so the ID comes from the first one that the list
    // holds.
    EXPECT_EQ(KelvaneItem(row({}), external).contentTypeId, u"0x01AB"_qs);
    // Compares shared pointers: the item hands out the list's own content type object, not an
    // equal copy.
    EXPECT_EQ(KelvaneItem(row({}), external).getContentType(), external->contentTypes->first());
}

TEST_F(ItemRecord, ReadsAndWritesTheServersValueForms)
{
    // One item and one key serve the whole test. Each step overwrites the value of the step
    // before, so moving steps can change what a later read sees.
    KelvaneItem item(row({}), list(u"100"_qs));
    const QString key = u"ows_X"_qs;
    // Reads the raw stored text, which shows the form that a setter wrote apart from how the
    // matching getter interprets it.
    const auto text = [&] { return item.getFieldValue(key).toString(); };

    item.setBooleanFieldValue(key, true);
    EXPECT_EQ(text(), u"1"_qs);
    EXPECT_EQ(item.getBooleanFieldValue(key), QVariant(true));
    // An invalid QVariant clears the value to an empty text, which keeps "not set" apart from
    // false.
    item.setBooleanFieldValue(key, {});
    EXPECT_EQ(text(), u""_qs);
    item.attributes->insert(key, u"true"_qs);
    // Only the server's digits are understood here. The word "true" gives an invalid QVariant,
    // neither true nor false.
    EXPECT_FALSE(item.getBooleanFieldValue(key).isValid());

    item.setLookupFieldValue(key, QVariant::fromValue(KelvaneLookUpValue{u"7"_qs, u"A"_qs}));
    EXPECT_EQ(text(), u"7;#A"_qs);
    // A single lookup field that is given several values keeps the first; an empty list clears it.
    item.setLookupFieldValue(key, QVariant::fromValue(KelvaneLookUpValues{{u"7"_qs, u"A"_qs}, {u"8"_qs, u"B"_qs}}));
    EXPECT_EQ(text(), u"7;#A"_qs);
    EXPECT_EQ(item.getLookupFieldValue(key), (KelvaneLookUpValue{u"7"_qs, u"A"_qs}));
    item.setLookupFieldValue(key, QVariant::fromValue(KelvaneLookUpValues{}));
    EXPECT_FALSE(item.getLookupFieldValue(key));

    // For a missing key the result holds an empty string, not an empty list of values, so a caller
    // has to check the type before converting.
    EXPECT_EQ(item.getLookupMultiFieldValue(u"ows_None"_qs), QVariant(QString()));
    // The text is read in pairs of ID and value. The middle pair has an empty ID and is dropped,
    // which leaves 1 and 2.
    item.attributes->insert(key, u"1;#Alpha;#;#Skipped;#2;#Beta"_qs);
    const auto values = item.getLookupMultiFieldValue(key).value<KelvaneLookUpValues>();
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[1], (KelvaneLookUpValue{u"2"_qs, u"Beta"_qs}));
    item.setLookupMultiFieldValue(key, QVariant::fromValue(values));
    EXPECT_EQ(text(), u"1;#Alpha;#2;#Beta"_qs);

    // The separator is written even without a description, so the value reads back with an empty
    // title instead of an absent one.
    item.setURLFieldValue(key, QVariant::fromValue(KelvaneURL{u"http://x"_qs, {}}));
    EXPECT_EQ(text(), u"http://x, "_qs);
    EXPECT_EQ(item.getURLFieldValue(key), (KelvaneURL{u"http://x"_qs, u""_qs}));
    item.setURLFieldValue(key, QVariant::fromValue(KelvaneURL{u"http://x"_qs, u"Docs, 2024"_qs}));
    EXPECT_EQ(item.getURLFieldValue(key)->title, u"Docs, 2024"_qs) << "editing a link keeps its whole description";

    item.setSelectedChoicesFieldValue(key, QStringList{u"Red"_qs, u"Blue"_qs});
    EXPECT_EQ(text(), u";#Red;#Blue;#"_qs);
    EXPECT_EQ(item.getSelectedChoicesFieldValue(key), (QStringList{u"Red"_qs, u"Blue"_qs}));
    // The first and last pieces are taken as lying outside the separators. A text without the
    // outer ";#" therefore loses "Red" and "Green" and keeps just "Blue".
    item.attributes->insert(key, u"Red;#Blue;#Green"_qs);
    EXPECT_EQ(item.getSelectedChoicesFieldValue(key), QStringList{u"Blue"_qs});

    // Numbers are written in their shortest form: 0.1 gets no extra digits, and 1e22 switches to
    // an exponent.
    const std::pair<double, const char16_t*> numbers[] = {
        {0.1, u"0.1"}, {25, u"25"}, {-3.5, u"-3.5"}, {1e22, u"1e+22"}};
    for (const auto& [number, written] : numbers) {
        item.setNumberFieldValue(key, number);
        EXPECT_EQ(text(), QString::fromUtf16(written));
    }
    item.attributes->insert(key, u"12.50"_qs);
    EXPECT_EQ(item.getNumberFieldValue(key), 12.5);
    item.attributes->insert(key, u"13.0000000000000"_qs);
    EXPECT_EQ(item.getNumberFieldValue(key), 13);
    item.attributes->insert(key, u"abc"_qs);
    // Text that is no number gives NaN, while an empty text gives no value. Callers have to tell
    // the two apart, because NaN still counts as a present value.
    EXPECT_TRUE(std::isnan(*item.getNumberFieldValue(key)));
    item.attributes->insert(key, u""_qs);
    EXPECT_FALSE(item.getNumberFieldValue(key));

    const QDateTime moment(QDate(2013, 5, 7), QTime(14, 3, 59), Qt::UTC);
    item.setDateFieldValue(key, moment);
    // Written in UTC with a closing "Z" and without milliseconds, so reading it back gives an
    // equal moment.
    EXPECT_EQ(text(), u"2013-05-07T14:03:59Z"_qs);
    EXPECT_EQ(item.getDateFieldValue(key), moment);
    // A value that cannot be read as a date clears the field rather than leaving the old date in
    // place.
    item.setDateFieldValue(key, u"not a date"_qs);
    EXPECT_EQ(text(), u""_qs);
    EXPECT_FALSE(item.getDateFieldValue(key));
}

TEST_F(ItemRecord, DatesFollowTheLocalDayWestOfUtc)
{
    const ScopedTimeZone zone("America/New_York");
    KelvaneItem item(row({{u"ows_D"_qs, u"2014-09-07T02:20:25Z"_qs}}), list(u"100"_qs));
    // The moment is 02:20 UTC on the 7th, which is 22:20 on the 6th in New York. Converting to
    // local time before taking the date would give the wrong day, so the UTC date is taken first
    // and then set to local midnight.
    const auto dateOnly = item.getDateFieldValue(u"ows_D"_qs, true);
    ASSERT_TRUE(dateOnly);
    EXPECT_EQ(dateOnly->date(), QDate(2014, 9, 7)) << "midnight of the UTC day, in local time";
    EXPECT_EQ(dateOnly->time(), QTime(0, 0));
    EXPECT_EQ(dateOnly->timeSpec(), Qt::LocalTime);
}

TEST_F(ItemRecord, KnowsItsPathsAndAddresses)
{
    KelvaneItem item(row({{u"ows_FileRef"_qs, u"3;#sites/team/Shared Documents/Q1 #2/Report.PNG"_qs},
                          {u"ows_UniqueId"_qs, u"3;#{U-3}"_qs},
                          {u"ows_owshiddenversion"_qs, u"3"_qs}}),
                     list(u"101"_qs));
    // Paths are in lower case, while the addresses below keep the server's spelling.
    EXPECT_EQ(item.getItemPath(), u"sites/team/shared documents/q1 #2/report.png"_qs);
    EXPECT_EQ(item.getFolderPath(), u"sites/team/shared documents/q1 #2"_qs);
    EXPECT_EQ(item.documentName(), u"report.png"_qs);
    // A raw "#" would end the path: the address would name the folder "Q1 " instead.
    EXPECT_EQ(item.getDocumentUrl(), u"https://host:8443/sites/team/Shared%20Documents/Q1%20%232/Report.PNG"_qs);
    EXPECT_EQ(item.getDocumentUrl(true), u"https://host:8443/sites/team/Shared Documents/Q1 #2/Report.PNG"_qs);
    // The thumbnail lies in a subfolder beside the document, and its name turns the dot into an
    // underscore: "Report.PNG" becomes "Report_PNG.jpg". The flags choose between "_t" and "_w"
    // and between an address with and without the host.
    EXPECT_EQ(item.getThumbnailUrl(true, false), u"/sites/team/Shared%20Documents/Q1%20%232/_t/Report_PNG.jpg"_qs);
    EXPECT_EQ(item.getThumbnailUrl(false, true),
              u"https://host:8443/sites/team/Shared%20Documents/Q1%20%232/_w/Report_PNG.jpg"_qs);
    // The local folder is made of the site's row ID, the list name, the item's unique ID and its
    // hidden version, so a new version gets a folder of its own.
    EXPECT_TRUE(item.getLocalFolderPath().endsWith(u"/Data/1/{L}/{U-3}/3"_qs)) << item.getLocalFolderPath();
    EXPECT_TRUE(item.hasAsociatedContent());

    EXPECT_EQ(item.attachmentsStatus(), 0);
    // QFile does not create missing folders, so the path has to exist before the file is opened.
    QDir().mkpath(item.getLocalFolderPath());
    QFile file(item.getLocalFolderPath() + u"/Report.PNG"_qs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Asks a new item made from the same attributes and list, so the answer reflects the file on
    // disk and not anything that the first item may hold.
    EXPECT_EQ(KelvaneItem(item.attributes, item.list()).attachmentsStatus(), 1);

    const KelvaneItem fresh(row({}), list(u"101"_qs));
    // Without a unique ID and version there is nothing to add, and the path is the list's own
    // folder.
    EXPECT_EQ(fresh.getLocalFolderPath(), fresh.list()->getLocalFolderPath());
    EXPECT_FALSE(fresh.getDocumentUrl());
    EXPECT_EQ(fresh.getFolderPath(), u""_qs);

    const KelvaneItem hostile(row({{u"ows_UniqueId"_qs, u"1;#.."_qs}, {u"ows_owshiddenversion"_qs, u"../../.."_qs}}),
                              list(u"101"_qs));
    // cleanPath resolves each ".." in the text, so the check sees where the path really leads. The
    // added slash excludes the list folder itself and neighbours whose names merely begin the same
    // way.
    EXPECT_TRUE(QDir::cleanPath(hostile.getLocalFolderPath()).startsWith(hostile.list()->getLocalFolderPath() + u'/'))
        << hostile.getLocalFolderPath();
}

TEST_F(ItemRecord, ClonesForEditingWithItsPendingChange)
{
    auto stored = std::make_shared<KelvaneItem>(
        row({{u"ows_ID"_qs, u"2"_qs}, {u"ows_Attachments"_qs, u";#http://h/a.txt;#"_qs}, {u"ows_Title"_qs, u"T"_qs}}),
        list(u"100"_qs));
    // The members set from here on differ from what the row holds, which shows what the clone
    // copies from the item and what it derives again from the attributes.
    stored->rowId = 11;
    stored->uniqueId = u"{Q}"_qs;
    stored->updateCommand = UpdateCommandEnum::UPDATE;
    stored->updateAttributes = row({{u"ows_Title"_qs, u"New"_qs}});
    // The row still names one attachment, so a copy that took over this emptied list would have
    // none.
    stored->attachments.clear();

    const auto copy = stored->cloneForEdit();
    // The copy starts with row ID 0 and does not claim the row of the stored item.
    EXPECT_EQ(copy->rowId, 0);
    EXPECT_EQ(copy->uniqueId, u"{Q}"_qs);
    EXPECT_EQ(copy->updateCommand, UpdateCommandEnum::UPDATE);
    // This compares pointers: the pending attributes are shared by both items, unlike the main
    // attribute map, which is copied.
    EXPECT_EQ(copy->updateAttributes, stored->updateAttributes);
    EXPECT_EQ(copy->attachments.size(), 1) << "the copy derives its attachments afresh";
    copy->attributes->insert(u"ows_Title"_qs, u"Changed"_qs);
    EXPECT_EQ(stored->attributes->value(u"ows_Title"_qs), u"T"_qs) << "the copy has a map of its own";

    auto picture =
        row({{u"ows_ImageSize"_qs, u"x"_qs}, {u"ows_ImageWidth"_qs, u"640"_qs}, {u"ows_ImageHeight"_qs, u"480"_qs}});
    // Constructing the item writes into the caller's map: the width 640 and height 480 replace the
    // old "x" in ows_ImageSize. A row that is handed to an item may therefore differ afterwards.
    const KelvaneItem image(picture, list(u"109"_qs));
    EXPECT_EQ(picture->value(u"ows_ImageSize"_qs), u"640;#480"_qs);
}

TEST_F(ItemRecord, TellsItsKindByTheContentTypeInEitherCase)
{
    struct Case
    {
        QString typeId;
        bool contact, link, discussion;
    };
    // The kind follows from how the ID begins, and "0X" counts like "0x". A discussion needs the
    // longer 0x012002; the plain 0x0120 is none of the three kinds.
    for (const auto& [typeId, contact, link, discussion] :
         {Case{u"0x0106AB"_qs, true, false, false}, Case{u"0X0105"_qs, false, true, false},
          Case{u"0x012002AA"_qs, false, false, true}, Case{u"0x0120"_qs, false, false, false},
          Case{u"0x01"_qs, false, false, false}, Case{u"0x0101"_qs, false, false, false}}) {
        const KelvaneItem item(row({{u"ows_ContentTypeId"_qs, typeId}}), list(u"100"_qs));
        EXPECT_EQ(item.isContact, contact) << typeId.toStdString();
        EXPECT_EQ(item.isLink, link) << typeId.toStdString();
        EXPECT_EQ(item.isDiscussion, discussion) << typeId.toStdString();
    }
}

TEST_F(ItemRecord, ReadsEachRowAfreshAfterRowsOfTheSameKeys)
{
    // The same keys in another list, then a key in the place of another, then values that are no texts.
    const auto keys = [](const QVariant& title, const QVariant& url) {
        return row({{u"ows_ID"_qs, u"1"_qs}, {u"ows_Title"_qs, title}, {u"Url"_qs, url}});
    };
    // These four items are built in a row and checked only afterwards, so a key layout remembered
    // from one row and wrongly applied to the next would show up in the results.
    const KelvaneItem first(keys(u"One"_qs, u"u1"_qs), list(u"100"_qs));
    const KelvaneItem second(keys(u"Two"_qs, u"u2"_qs), list(u"103"_qs));
    // Has as many keys as the rows before, but ows_Titles stands where ows_Title stood. It must
    // not be taken for the title.
    const KelvaneItem third(row({{u"ows_ID"_qs, u"3"_qs}, {u"ows_Titles"_qs, u"Three"_qs}, {u"Url"_qs, u"u3"_qs}}),
                            list(u"100"_qs));
    // The numbers are not turned into texts, so title and address stay absent.
    const KelvaneItem fourth(keys(4, 5), list(u"100"_qs));
    EXPECT_EQ(first.title, u"One"_qs);
    EXPECT_EQ(first.url(), u"u1"_qs);
    // A links list takes its title from the address and its description from the title.
    EXPECT_EQ(second.title, std::nullopt);
    EXPECT_EQ(second.description, u"Two"_qs);
    EXPECT_EQ(second.url(), u"u2"_qs);
    EXPECT_EQ(third.title, std::nullopt);
    EXPECT_EQ(third.ID, u"3"_qs);
    EXPECT_EQ(fourth.title, std::nullopt);
    EXPECT_EQ(fourth.url(), std::nullopt);
}

TEST_F(ItemRecord, NamesThePeopleOfEachRowAfterRowsOfOthers)
{
    // The explicit "this" is needed because the new variable hides the method of the same name,
    // even within its own initializer.
    const auto list = this->list(u"100"_qs);
    // Names recur in changing pairs: the same author with another editor, one person in both
    // roles, and an expanded form in between. A name kept from an earlier row would appear in the
    // wrong place.
    const QList<std::pair<QString, QString>> people{
        {u"1;#CORP\\ann"_qs, u"2;#Bob"_qs},
        {u"1;#CORP\\ann"_qs, u"1;#CORP\\ann"_qs},
        {u"3;#Cy,#i:0#.w|corp\\cy,#cy@corp.example,#,#Cy"_qs, u"4;#CORP\\dee"_qs},
        {u"1;#CORP\\ann"_qs, u"4;#CORP\\dee"_qs}};
    QStringList names;
    for (const auto& [author, editor] : people) {
        const KelvaneItem item(row({{u"ows_Author"_qs, author}, {u"ows_Editor"_qs, editor}}), list);
        // A missing name becomes "-", so it shows in the comparison instead of being dereferenced.
        names << item.createdByText.value_or(u"-"_qs) + u'/' + item.modifiedByText.value_or(u"-"_qs);
    }
    EXPECT_EQ(names, (QStringList{u"ann/Bob"_qs, u"ann/ann"_qs, u"Cy/dee"_qs, u"ann/dee"_qs}));
}

TEST_F(ItemRecord, SurvivesMalformedRows)
{
    // About a million characters that form no number; the moderation status has to fall back to 0.
    const QString huge(1 << 20, u'x');
    const KelvaneItem item(row({{u"ows__ModerationStatus"_qs, huge},
                                {u"ows_Created"_qs, u"31/31/31"_qs},
                                {u"ows_Modified"_qs, u"T Z-"_qs},
                                {u"ows_FSObjType"_qs, QVariant(5)},
                                {u"ows_Attachments"_qs, u";#;#;#"_qs},
                                {u"ows_Author"_qs, u";#"_qs},
                                {u"ows_FileRef"_qs, u";#"_qs}}),
                           list(u"101"_qs));
    EXPECT_EQ(item.moderationStatus, 0);
    // The value is an integer 5 and not a text with an ID, and it does not make the item a folder.
    EXPECT_FALSE(item.isFolder);
    // Separators with nothing between them yield no attachments, not empty ones.
    EXPECT_TRUE(item.attachments.isEmpty());
    // Even when the file reference has no text after its separator, an address is returned rather
    // than nothing.
    EXPECT_TRUE(item.getThumbnailUrl(true, true));
}

} // namespace
} // namespace kelvane
