/*
 * Checks how a KelvaneList turns string attributes into typed members and how it answers for its
 * template, fields, views, content types and local folder. Small helpers build attribute maps,
 * fields and lists from literals; the tests then query the list or fill in its views and content
 * types by hand. The number in ServerTemplate decides much of the behaviour, so one table pairs it
 * with the expected title key, description key and flags. The last test hangs a list under a web
 * and a site, because the local path is made from that chain.
 */
#include "domain/fields/KelvaneField.h"
#include "domain/records/KelvaneList.h"
#include "support/TestScope.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Values go in as strings, so turning them into numbers or flags is left to the record under test.
AttributesPtr map(std::initializer_list<std::pair<QString, QString>> entries)
{
    auto attributes = std::make_shared<Attributes>();
    for (const auto& [key, value] : entries)
        attributes->insert(key, value);
    return attributes;
}

// The type is fixed to Text, so only the name tells the fields of a test apart.
KelvaneFieldPtr field(const QString& name)
{
    return std::make_shared<KelvaneField>(map({{u"Name"_qs, name}, {u"Type"_qs, u"Text"_qs}}));
}

std::shared_ptr<KelvaneList> listOfTemplate(const QString& serverTemplate, const QStringList& fieldNames = {})
{
    auto list = std::make_shared<KelvaneList>(map({{u"ServerTemplate"_qs, serverTemplate}}));
    KelvaneFields fields;
    for (const QString& name : fieldNames)
        fields.append(field(name));
    // This runs for empty fieldNames too: the list is then handed an empty collection of fields.
    list->setFields(fields);
    return list;
}

TEST(ListRecord, ReadsItsAttributesWithTheServersFlags)
{
    const KelvaneList list(map({{u"Name"_qs, u"{L1}"_qs},
                                {u"Title"_qs, u"Tasks"_qs},
                                {u"ServerTemplate"_qs, u"107"_qs},
                                {u"ItemCount"_qs, u"12"_qs},
                                {u"EnableModeration"_qs, u"True"_qs},
                                {u"EnableAttachments"_qs, u"TRUE"_qs},
                                {u"RootFolder"_qs, u"/Sites/X/Lists/Tasks"_qs}}));
    EXPECT_EQ(list.name, u"{L1}"_qs);
    EXPECT_EQ(list.templateId(), 107);
    EXPECT_EQ(list.itemCount, 12);
    EXPECT_TRUE(list.enableModeration);
    EXPECT_FALSE(list.enableAttachments) << "only True counts on a list";
    EXPECT_FALSE(list.enableVersioning);
    // No attribute above asks for folder creation. The flag follows from the template, as the
    // folders column of the next test shows, where 108 and 302 give false.
    EXPECT_TRUE(list.enableFolderCreation);
    // The leading slash is dropped and the path is lower-cased.
    EXPECT_EQ(list.rootFolder(), u"sites/x/lists/tasks"_qs);
    EXPECT_FALSE(list.isFullLoaded());
    EXPECT_FALSE(list.hasOfflineSupport());
    EXPECT_EQ(list.syncData->rowLimit, 50);

    // No attributes is not the same as an empty ServerTemplate: folder creation is false here but
    // true for the empty template in the next test.
    const KelvaneList bare;
    EXPECT_FALSE(bare.name);
    EXPECT_EQ(bare.templateId(), 0);
    EXPECT_FALSE(bare.enableFolderCreation);
    EXPECT_FALSE(bare.fieldsToShow());
}

TEST(ListRecord, FollowsItsTemplatesRules)
{
    struct Case
    {
        const char16_t* serverTemplate;
        const char16_t* titleKey;
        // A nullptr marks a template without a description field; it is turned into nullopt before
        // the comparison.
        const char16_t* descriptionKey;
        bool library;
        bool folders;
    };
    // The rows 600, empty and abc expect the same fallback: ows_ID as title, no description, no
    // library, folders allowed. A template that is not a number must therefore not fail.
    const Case cases[] = {
        {u"100", u"ows_Title", nullptr, false, true},
        {u"101", u"ows_LinkFilenameNoMenu", u"ows_Title", true, true},
        {u"103", u"ows_URL", u"ows_Title", false, true},
        {u"108", u"ows_Title", nullptr, false, false},
        {u"109", u"ows_NameOrTitle", u"ows_Title", true, true},
        {u"115", u"ows_Title", u"ows_FormDescription", true, true},
        {u"302", u"ows_Title", u"ows_Body", false, false},
        {u"2003", u"ows_Title", u"ows_Title", true, true},
        {u"600", u"ows_ID", nullptr, false, true},
        {u"", u"ows_ID", nullptr, false, true},
        {u"abc", u"ows_ID", nullptr, false, true},
    };
    for (const auto& c : cases) {
        const auto list = listOfTemplate(QString::fromUtf16(c.serverTemplate));
        const QString name = QString::fromUtf16(c.serverTemplate);
        EXPECT_EQ(list->getTitleFieldName(), QString::fromUtf16(c.titleKey)) << name;
        EXPECT_EQ(list->getDescriptionFieldName(),
                  c.descriptionKey ? std::optional(QString::fromUtf16(c.descriptionKey)) : std::nullopt)
            << name;
        EXPECT_EQ(list->isLibrary(), c.library) << name;
        EXPECT_EQ(list->enableFolderCreation, c.folders) << name;
    }
    // With fields present, 600 no longer falls back to ows_ID: LinkFilenameNoMenu wins over ID,
    // although ID comes first, and over Title.
    EXPECT_EQ(listOfTemplate(u"600"_qs, {u"ID"_qs, u"LinkFilenameNoMenu"_qs, u"Title"_qs})->getTitleFieldName(),
              u"ows_LinkFilenameNoMenu"_qs);
    EXPECT_TRUE(listOfTemplate(u"103"_qs)->isLinkLibrary());
    EXPECT_TRUE(listOfTemplate(u"109"_qs)->isPictureLibrary());
}

TEST(ListRecord, FindsFieldsViewsAndContentTypesExactly)
{
    TestScope scope;
    auto list = listOfTemplate(u"100"_qs, {u"Title"_qs, u"ID"_qs, u"Status"_qs});
    // Of Title, ID and Status two remain, which moves Status to index 1. The assertions end the
    // test before a shorter list could be read out of range.
    ASSERT_TRUE(list->fieldsToShow());
    ASSERT_EQ(list->fieldsToShow()->size(), 2) << "ID is one of the server's own fields";
    EXPECT_EQ(list->fieldsToShow()->at(1)->name, u"Status"_qs);
    EXPECT_EQ(list->getField(u"Status"_qs)->name, u"Status"_qs);
    EXPECT_EQ(list->getField(u"status"_qs), nullptr);

    auto view = std::make_shared<KelvaneView>(map({{u"Name"_qs, u"{V}"_qs}, {u"DefaultView"_qs, u"TRUE"_qs}}));
    view->fieldNames = QStringList{u"Status"_qs, u"Missing"_qs, u"ID"_qs};
    // The default view stands second, so simply returning the first view would fail. Its flag is
    // given as TRUE, which counts on a view but not on a list.
    list->views = KelvaneViews{std::make_shared<KelvaneView>(), view};
    EXPECT_EQ(list->defaultView(), view);
    EXPECT_EQ(list->getView(u"{V}"_qs), view);
    // Missing matches no field of the list and is left out, so Status and ID remain. Passing false
    // drops one of these two as well.
    EXPECT_EQ(list->getFieldsInView(*view).size(), 2);
    EXPECT_EQ(list->getFieldsInView(*view, false).size(), 1);

    auto contentType = std::make_shared<KelvaneContentType>(map({{u"ID"_qs, u"0x0100AB"_qs}}));
    // The optional now holds a list, but an empty one; only the append below makes the definition
    // full.
    list->contentTypes = KelvaneContentTypes{};
    EXPECT_FALSE(list->isFullLoaded()) << "an empty list of content types is not a full definition";
    list->contentTypes->append(contentType);
    EXPECT_TRUE(list->isFullLoaded());
    EXPECT_EQ(list->getContentType(u"0x0100AB"_qs), contentType);
    EXPECT_EQ(list->getContentType(u"0x0100ab"_qs), nullptr) << "the list compares ids exactly";

    // LinkTitleNoMenu is not among the list's fields and these objects are built on the spot, so
    // the answer cannot depend on the list holding the field.
    EXPECT_TRUE(list->isTitleField(*field(u"LinkTitleNoMenu"_qs)));
    EXPECT_TRUE(list->isTitleField(*field(u"Title"_qs)));
    EXPECT_FALSE(list->isTitleField(*field(u"Status"_qs)));
}

TEST(ListRecord, KeepsItsLocalFolderInsideItsSite)
{
    TestScope scope;
    auto site = std::make_shared<KelvaneSite>();
    // The rowId becomes the folder between Data and the list's name; the list reaches the site
    // through its web.
    site->rowId = 3;
    auto web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));

    const KelvaneList ordinary(map({{u"Name"_qs, u"{5D3F-11}"_qs}}), web);
    EXPECT_TRUE(ordinary.getLocalFolderPath().endsWith(u"/Data/3/{5D3F-11}")) << ordinary.getLocalFolderPath();

    for (const QString& hostile : {u"../../x"_qs, u".."_qs, u"a/b"_qs, u"a\\..\\b"_qs}) {
        const KelvaneList list(map({{u"Name"_qs, hostile}}), web);
        const QString folder = list.getLocalFolderPath();
        // The folder's parent must be the site's own folder, so the name has to end up as a single
        // path component. If a/b were kept as it is, the parent would be a folder named a below
        // the site and the check would fail.
        EXPECT_EQ(QFileInfo(folder).dir().absolutePath(), QFileInfo(site->getLocalFolderPath()).absoluteFilePath())
            << qPrintable(hostile) << " gave " << qPrintable(folder);
    }
}

} // namespace
} // namespace kelvane
